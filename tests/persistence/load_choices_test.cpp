/*
 * Checks which save slots the load screen offers and what deleting one does. The slot index file
 * holds a single code that stands for a set of slots; loadChoices reads it into the state and
 * combines it with the slot files found in the folder. deleteSavedGame removes the file, updates
 * the code and writes the index, returning a message when a step fails.
 */
#include "persistence/load_choices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "state/game_state.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

class LoadChoicesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    GameState state;

    // The slot number doubles as the seed, so different slots hold different games. A failed
    // assertion in here ends only this helper, not the test that called it.
    void saveAs(int slot, const std::string& manager)
    {
        GameState game = test::sampleGame(static_cast<std::uint64_t>(slot));
        game.manager.name = manager;
        ASSERT_TRUE(writeSavedGame(game, folder.path(), slot, nullptr));
    }
    void setCode(int code) { folder.write(SlotIndexFile, std::to_string(code) + "\r\n"); }
};

TEST_F(LoadChoicesTest, OffersTheSlotsOfTheCodeUnderTheirManagerNames)
{
    saveAs(1, "Aurelia");
    saveAs(3, "Brutus Maximus");
    setCode(4);  // {1, 3}
    const LoadChoices choices = loadChoices(state, folder.path());
    EXPECT_EQ(state.ui.saveSlotsCode, 4);
    // Choices count from 0 and slots from 1: choices[0] is slot 1.
    EXPECT_TRUE(choices[0].offered);
    EXPECT_FALSE(choices[0].damaged);
    EXPECT_EQ(choices[0].caption, "Aurelia");
    EXPECT_FALSE(choices[1].offered);
    EXPECT_EQ(choices[1].caption, "");
    EXPECT_TRUE(choices[2].offered);
    EXPECT_EQ(choices[2].caption, "Brutus Maximus");
}

TEST_F(LoadChoicesTest, ASlotOutsideTheCodeIsNotOfferedEvenWithItsFile)
{
    saveAs(1, "Aurelia");
    saveAs(2, "Cassia");
    setCode(6);  // {2}
    const LoadChoices choices = loadChoices(state, folder.path());
    EXPECT_FALSE(choices[0].offered);
    EXPECT_TRUE(choices[1].offered);
    EXPECT_EQ(choices[1].caption, "Cassia");
}

TEST_F(LoadChoicesTest, AFileWithoutANameIsOfferedAsDamagedAndAMissingOneNotAtAll)
{
    saveAs(1, "Aurelia");
    // An empty file exists but yields no manager name, which separates the damaged slot 2 from
    // slot 3, where there is no file at all.
    folder.write(slotFileName(2), "");
    setCode(3);  // {1, 2, 3}, but slot 3 has no file
    const LoadChoices choices = loadChoices(state, folder.path());
    EXPECT_TRUE(choices[1].offered);
    EXPECT_TRUE(choices[1].damaged);
    EXPECT_EQ(choices[1].caption, DamagedSlotCaption);
    EXPECT_FALSE(choices[2].offered);
    EXPECT_FALSE(choices[2].damaged);
}

TEST_F(LoadChoicesTest, DeletingASlotRemovesItsFileAndTakesItOutOfTheIndex)
{
    saveAs(1, "Aurelia");
    saveAs(2, "Cassia");
    // The code is set in the state directly, as deleteSavedGame works from it and no index file
    // exists yet.
    state.ui.saveSlotsCode = 2;  // {1, 2}
    EXPECT_EQ(deleteSavedGame(state, folder.path(), 1), std::nullopt);
    EXPECT_FALSE(folder.exists(slotFileName(1)));
    EXPECT_TRUE(folder.exists(slotFileName(2)));
    EXPECT_EQ(state.ui.saveSlotsCode, 6);  // {2}
    EXPECT_EQ(folder.read(SlotIndexFile), "6\r\n");
}

TEST_F(LoadChoicesTest, ASlotThatCannotBeDeletedStaysListedWithAMessage)
{
    // A folder in the slot file's place cannot be removed as a file.
    std::filesystem::create_directories(folder.file(slotFileName(2)) + "/inside");
    state.ui.saveSlotsCode = 6;
    const auto problem = deleteSavedGame(state, folder.path(), 2);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "Save slot 2 (\"col2.sav\") could not be deleted.");
    // The file is still there, so the code must go on listing the slot.
    EXPECT_EQ(state.ui.saveSlotsCode, 6);
}

TEST_F(LoadChoicesTest, AnIndexThatCannotBeWrittenIsReported)
{
    saveAs(1, "Aurelia");
    // A folder under the index's name makes writing it fail, while the slot file itself can still
    // be deleted.
    std::filesystem::create_directories(folder.file(SlotIndexFile));
    state.ui.saveSlotsCode = 1;
    const auto problem = deleteSavedGame(state, folder.path(), 1);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "The list of saved games (\"svi.col\") could not be written.");
    // The save is gone, so the state drops the slot even though the index on disk could not
    // follow.
    EXPECT_EQ(state.ui.saveSlotsCode, 0);
}

}  // namespace
}  // namespace corvale
