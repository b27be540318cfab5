#include "shell/startup.h"

#include <gtest/gtest.h>

#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

TEST(KeptRecords, AListedSlotWhoseFileIsGoneIsDroppedAndTheIndexWrittenBack)
{
    test::TempFolder folder;
    GameState saved = test::sampleGame(4);
    ASSERT_TRUE(writeSavedGame(saved, folder.path(), 3, nullptr));
    folder.write(SlotIndexFile, "4\r\n");  // {1, 3}, but only slot 3 has its file
    GameState state;
    readKeptRecords(state, folder.path());
    EXPECT_EQ(state.ui.saveSlotsCode, 7);  // {3}
    EXPECT_EQ(folder.read(SlotIndexFile), "7\r\n");
}

TEST(KeptRecords, AnIndexWhoseFilesAreAllThereIsLeftAlone)
{
    test::TempFolder folder;
    GameState saved = test::sampleGame(5);
    ASSERT_TRUE(writeSavedGame(saved, folder.path(), 1, nullptr));
    ASSERT_TRUE(writeSavedGame(saved, folder.path(), 2, nullptr));
    folder.write(SlotIndexFile, "2\r\n");
    GameState state;
    readKeptRecords(state, folder.path());
    EXPECT_EQ(state.ui.saveSlotsCode, 2);
    EXPECT_EQ(folder.read(SlotIndexFile), "2\r\n");
}

}  // namespace
}  // namespace corvale
