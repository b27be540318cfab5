// Saving and loading a full save slot, beside writing and reading the same bytes raw in the
// same folder.

#include <benchmark/benchmark.h>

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

// The same bytes written and read back with no formatting, no parsing and no checks.
void BM_RawWriteAndRead(benchmark::State& st)
{
    BenchFolder folder;
    const std::string bytes = savedGameText(fullSlot());
    const std::string path = (folder.path / "raw.sav").string();
    for (auto _ : st) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream back;
        back << in.rdbuf();
        benchmark::DoNotOptimize(back.str());
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) *
                         static_cast<std::int64_t>(bytes.size()) * 2);
}
BENCHMARK(BM_RawWriteAndRead);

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
