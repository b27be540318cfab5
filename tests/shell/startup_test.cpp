#include "shell/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persistence/hall_of_fame_file.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

const std::string DamagedHall = "\"A\",1,2\r\n";

struct KeptCase {
    const char* name;
    std::optional<std::string> index;         // "svi.col" (none: no file)
    std::vector<int> slotFiles;               // the slots whose file is there
    bool damagedHall;                         // "hof.sav" holds DamagedHall
    int code;                                 // the slot code read
    std::optional<std::string> indexWritten;  // "svi.col" as the writes leave it
};

class KeptRecords : public ::testing::TestWithParam<KeptCase> {};

// The reads leave the folder byte for byte as it was; the writes they hand back make exactly
// the files the start-up has always made, with their bytes, and touch nothing else.
TEST_P(KeptRecords, AreReadWithoutAWriteAndTheWritesTheyCallForMakeTheFiles)
{
    const KeptCase& c = GetParam();
    test::TempFolder folder;
    const GameState saved = test::sampleGame(4);
    for (int slot : c.slotFiles) ASSERT_TRUE(writeSavedGame(saved, folder.path(), slot, nullptr));
    if (c.index) folder.write(SlotIndexFile, *c.index);
    if (c.damagedHall) folder.write(HallOfFameFile, DamagedHall);
    const auto before = folder.files();

    GameState state;
    state.hall[1].name = "left over";
    const KeptRecordWrites writes = readKeptRecords(state, folder.path());
    EXPECT_EQ(folder.files(), before);
    EXPECT_EQ(state.ui.saveSlotsCode, c.code);
    EXPECT_EQ(state.hall, GameState{}.hall);

    writeKeptRecords(state, folder.path(), writes);
    auto expected = before;
    if (c.indexWritten) expected[SlotIndexFile] = *c.indexWritten;
    if (c.damagedHall) expected[DamagedHallOfFameFile] = DamagedHall;
    EXPECT_EQ(folder.files(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, KeptRecords,
    ::testing::Values(
        KeptCase{"NewFolder", std::nullopt, {}, false, 0, "0\r\n"},
        KeptCase{"IndexMissingRebuiltFromTheSlots", std::nullopt, {1, 3}, false, 4, "4\r\n"},
        KeptCase{"IndexDamagedRebuilt", "9\r\n", {2}, false, 6, "6\r\n"},
        // {1, 3} listed, but only slot 3 has its file: {3}.
        KeptCase{"AListedSlotWhoseFileIsGoneIsDropped", "4\r\n", {3}, false, 7, "7\r\n"},
        KeptCase{
            "AnIndexWhoseFilesAreAllThereIsLeftAlone", "2\r\n", {1, 2}, false, 2, std::nullopt},
        KeptCase{"ADamagedHallIsKept", "0\r\n", {}, true, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
