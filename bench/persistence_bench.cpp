// Saving and loading a full save slot, beside writing and reading the same bytes raw in the
// same folder with the same flushes to disk; and the same side by side, on the disk and in
// memory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../tests/persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "side_by_side.h"
#include "state/game_state.h"

namespace {

using namespace corvale;

// Where the files go: the system's temporary folder, on the disk, or a folder in memory
// (/dev/shm, where a flush returns at once), to time everything but the disk's own latency.
enum class Medium { Disk, Memory };

// A folder of its own, removed at the end.
struct BenchFolder {
    std::filesystem::path path;
    explicit BenchFolder(Medium medium = Medium::Disk)
    {
        static int made = 0;
        const std::filesystem::path memory = "/dev/shm";
        std::error_code ec;
        const bool inMemory = medium == Medium::Memory && std::filesystem::is_directory(memory, ec);
        path = (inMemory ? memory : std::filesystem::temp_directory_path()) /
               ("corvale-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(path);
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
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

// A full slot saved into slot 1 and loaded back.
class SaveAndLoad final : public bench::Batch {
public:
    explicit SaveAndLoad(int n, Medium medium = Medium::Disk) : n_(n), folder_(medium) {}
    int size() const override { return n_; }
    void prepare() override {}
    void play(int) override
    {
        writeSavedGame(game_, folder_.path.string(), 1, nullptr);
        benchmark::DoNotOptimize(readSavedGame(loaded_, folder_.path.string(), 1, nullptr));
    }
    std::int64_t bytes() const { return static_cast<std::int64_t>(savedGameText(game_).size()); }

private:
    int n_;
    BenchFolder folder_;
    const GameState game_ = fullSlot();
    GameState loaded_;
};

void BM_SaveAndLoadSlot(benchmark::State& st)
{
    SaveAndLoad saves(1);
    for (auto _ : st) saves.play(0);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * saves.bytes() * 2);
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

class RawWriteAndRead final : public bench::Batch {
public:
    RawWriteAndRead(RawWrite how, int n, Medium medium = Medium::Disk)
        : how_(how), n_(n), folder_(medium)
    {
    }
    int size() const override { return n_; }
    void prepare() override {}
    void play(int) override
    {
        if (how_ == RawWrite::Replace) {
            writeAndFlush(temporary_, bytes_);
            ::rename(temporary_.c_str(), path_.c_str());
        } else {
            writeAndFlush(path_, bytes_);
        }
        const int dir = ::open(folder_.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream back;
        back << in.rdbuf();
        benchmark::DoNotOptimize(back.str());
    }
    std::int64_t bytes() const { return static_cast<std::int64_t>(bytes_.size()); }

private:
    RawWrite how_;
    int n_;
    BenchFolder folder_;
    const std::string bytes_ = savedGameText(fullSlot());
    const std::string path_ = (folder_.path / "raw.sav").string();
    const std::string temporary_ = path_ + ".tmp";
};

void BM_RawWriteAndRead(benchmark::State& st, RawWrite how)
{
    RawWriteAndRead raw(how, 1);
    for (auto _ : st) raw.play(0);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * raw.bytes() * 2);
}
BENCHMARK_CAPTURE(BM_RawWriteAndRead, Replace, RawWrite::Replace);
BENCHMARK_CAPTURE(BM_RawWriteAndRead, Rewrite, RawWrite::Rewrite);

// A save and load against the raw write and read of the same bytes, side by side: on the disk
// one of each to a round, in memory (where each takes a tenth of the time) eight.
[[maybe_unused]] const bool SaveAndLoadOverRawReplace = bench::registerSideBySide(
    {"save/replace", [] { return std::make_unique<SaveAndLoad>(1); },
     [] { return std::make_unique<RawWriteAndRead>(RawWrite::Replace, 1); }, 50});
[[maybe_unused]] const bool SaveAndLoadOverRawRewrite = bench::registerSideBySide(
    {"save/rewrite", [] { return std::make_unique<SaveAndLoad>(1); },
     [] { return std::make_unique<RawWriteAndRead>(RawWrite::Rewrite, 1); }, 50});
[[maybe_unused]] const bool SaveAndLoadOverRawReplaceInMemory = bench::registerSideBySide(
    {"save/replace in memory", [] { return std::make_unique<SaveAndLoad>(8, Medium::Memory); },
     [] { return std::make_unique<RawWriteAndRead>(RawWrite::Replace, 8, Medium::Memory); }, 100});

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
