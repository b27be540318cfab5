/*
 * Gives a test real files on disk, with names resolved against one path fixed at construction and
 * bytes passed through unchanged in both directions.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace corvale::test {

// A fresh empty folder under the system's temporary folder, removed with its content at the
// end of the test.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        // A number whose folder already exists is drawn again, since the destructor would delete
        // whatever that folder held.
        do {
            path_ = base / ("corvale-test-" + std::to_string(seed()));
        } while (std::filesystem::exists(path_));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        // The error_code overload reports a failed removal here; an exception leaving a destructor
        // would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, the first deletion while the other object
    // still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file that cannot be opened reads as an empty string; exists() tells the two apart.
    std::string read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    // Every file of the folder by its name, with its bytes.
    std::map<std::string, std::string> files() const
    {
        // The map orders by name, as directory iteration order is unspecified.
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            all[entry.path().filename().string()] = read(entry.path().filename().string());
        return all;
    }

private:
    std::filesystem::path path_;
};

}  // namespace corvale::test
