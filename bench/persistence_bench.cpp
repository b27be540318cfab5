// Saving and loading a full save slot, beside writing and reading the same bytes raw in the
// same folder with the same flushes to disk.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../tests/persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "state/game_state.h"

namespace {

using namespace corvale;

// A folder of its own under the system's temporary folder, removed at the end.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("corvale-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// A full slot: every field filled, all 50 Memorial and Tome entries used.
GameState fullSlot()
{
    GameState s = test::sampleGame(2024);
    for (int i = 1; i <= HallSlots; ++i) {
        s.memorial[i] = {"Fallen Warrior " + std::to_string(i), 30 + i, 10, i % 7,
                         "Killed in Battle"};
        s.tome[i] = {"Champion " + std::to_string(i), 60 + i, 12, i % 5, i};
    }
    return s;
}

void BM_SaveSlot(benchmark::State& st)
{
    BenchFolder folder;
    const GameState game = fullSlot();
    for (auto _ : st)
        benchmark::DoNotOptimize(writeSavedGame(game, folder.path.string(), 1, nullptr));
}
BENCHMARK(BM_SaveSlot);

void BM_LoadSlot(benchmark::State& st)
{
    BenchFolder folder;
    writeSavedGame(fullSlot(), folder.path.string(), 1, nullptr);
    GameState loaded;
    for (auto _ : st)
        benchmark::DoNotOptimize(readSavedGame(loaded, folder.path.string(), 1, nullptr));
}
BENCHMARK(BM_LoadSlot);

void BM_SaveAndLoadSlot(benchmark::State& st)
{
    BenchFolder folder;
    const GameState game = fullSlot();
    GameState loaded;
    for (auto _ : st) {
        writeSavedGame(game, folder.path.string(), 1, nullptr);
        benchmark::DoNotOptimize(readSavedGame(loaded, folder.path.string(), 1, nullptr));
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) *
                         static_cast<std::int64_t>(savedGameText(game).size()) * 2);
}
BENCHMARK(BM_SaveAndLoadSlot);

// The same bytes written and read back raw, by the bare system calls: no formatting, no
// parsing, no checks, no second name for the old file. `Replace` writes them as a save must
// to survive a power cut, with the save's two flushes: a temporary file flushed to disk,
// renamed over the old one, the folder flushed. `Rewrite` writes them over the old file in
// place with the same two flushes (what the rename costs; a power cut can tear such a file).
enum class RawWrite { Replace, Rewrite };

void writeAndFlush(const std::string& path, const std::string& bytes)
{
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(out, bytes.data(), bytes.size()));
    ::fsync(out);
    ::close(out);
}

void BM_RawWriteAndRead(benchmark::State& st, RawWrite how)
{
    BenchFolder folder;
    const std::string bytes = savedGameText(fullSlot());
    const std::string path = (folder.path / "raw.sav").string();
    const std::string temporary = path + ".tmp";
    for (auto _ : st) {
        if (how == RawWrite::Replace) {
            writeAndFlush(temporary, bytes);
            ::rename(temporary.c_str(), path.c_str());
        } else {
            writeAndFlush(path, bytes);
        }
        const int dir = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream back;
        back << in.rdbuf();
        benchmark::DoNotOptimize(back.str());
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) *
                         static_cast<std::int64_t>(bytes.size()) * 2);
}
BENCHMARK_CAPTURE(BM_RawWriteAndRead, Replace, RawWrite::Replace);
BENCHMARK_CAPTURE(BM_RawWriteAndRead, Rewrite, RawWrite::Rewrite);

}  // namespace

namespace {

// The formatting and the parsing alone, without the files.
void BM_FormatSlot(benchmark::State& st)
{
    const GameState game = fullSlot();
    for (auto _ : st) benchmark::DoNotOptimize(savedGameText(game));
}
BENCHMARK(BM_FormatSlot);

void BM_ParseSlot(benchmark::State& st)
{
    const std::string bytes = savedGameText(fullSlot());
    GameState loaded;
    for (auto _ : st) benchmark::DoNotOptimize(parseSavedGame(bytes, loaded, nullptr));
}
BENCHMARK(BM_ParseSlot);

}  // namespace
