/*
 * Checks which slot saveGame writes, what it leaves on disk and in ui.saveSlotsCode, and what the
 * player is told. A test fills a temporary folder with slot files and a slot index, calls saveGame
 * with recorded audio and dialogs, and reads the files back. The expected results fix the order of
 * work: the slot file first, then the index, then the hall of fame. A failure in the first two
 * gives Failed, while one in the hall of fame still gives Saved, with one more message.
 */
#include "persistence/save_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "persistence/hall_of_fame_file.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "state/game_state.h"
#include "support/fake_services.h"
#include "support/scoped_disk_flush.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

using test::TempFolder;

// Slots count from 1, so 0 can stand for "no slot written" without clashing with a real one.
constexpr int AllFull = 0;
const char* const None = nullptr;  // no file in the slot

// Code in "svi.col" and the manager names stored in slots 1-3 → where "Marcus" is saved.
struct SlotChoice {
    const char* name;
    int code;
    // stored[k - 1] belongs to slot k. A null entry means no file, even if the code lists that
    // slot.
    const char* stored[3];
    int target;   // AllFull for the delete-only path
    int newCode;  // code in "svi.col" afterwards
};

// The code names a set of slots: 0 none, 1 slot 1, 2 slots 1 and 2, 3 all three, 4 slots 1 and 3,
// 5 slots 2 and 3, 6 slot 2, 7 slot 3. The lowest slot holding the manager's own name wins, even
// over a free lower slot; failing that, the lowest free slot is taken. In other_in_3_only, code 7
// gains slot 1 and becomes 4; in own_in_3_of_1_3, slot 3 is reused although slot 2 is free, so 4
// stays.
const SlotChoice kChoices[] = {
    {"first_save", 0, {None, None, None}, 1, 1},
    {"own_slot_1", 1, {"Marcus", None, None}, 1, 1},
    {"other_in_1", 1, {"Brutus", None, None}, 2, 2},
    {"case_differs", 1, {"marcus", None, None}, 2, 2},
    {"own_slot_2_of_2", 2, {"Brutus", "Marcus", None}, 2, 2},
    {"others_in_1_2", 2, {"Brutus", "Cato", None}, 3, 3},
    {"own_in_2_and_3", 3, {"Brutus", "Marcus", "Marcus"}, 2, 3},
    {"all_others", 3, {"Brutus", "Cato", "Livia"}, AllFull, 3},
    {"others_in_1_3", 4, {"Brutus", None, "Cato"}, 2, 3},
    {"own_in_3_of_1_3", 4, {"Brutus", None, "Marcus"}, 3, 4},
    {"others_in_2_3", 5, {None, "Brutus", "Cato"}, 1, 3},
    {"own_in_2_only", 6, {None, "Marcus", None}, 2, 6},
    {"other_in_2_only", 6, {None, "Brutus", None}, 1, 2},
    {"other_in_3_only", 7, {None, None, "Brutus"}, 1, 4},
    {"own_in_3_only", 7, {None, None, "Marcus"}, 3, 7},
    // A listed slot whose file has gone is free again.
    {"listed_file_gone", 1, {None, None, None}, 1, 1},
    {"two_listed_one_gone", 2, {"Brutus", None, None}, 2, 2},
    // An unusable index is rebuilt from the files there are.
    {"bad_code_rebuilt", 9, {"Brutus", None, "Cato"}, 2, 3},
};

class SaveSlotChoice : public ::testing::TestWithParam<SlotChoice> {};

// Runs one row of the table. Besides the chosen slot, it checks that the other slots keep their
// bytes or stay absent, since overwriting another manager's save would lose it.
TEST_P(SaveSlotChoice, WritesTheChosenSlotOnly)
{
    const SlotChoice& c = GetParam();
    TempFolder folder;
    folder.write(SlotIndexFile, std::to_string(c.code) + "\r\n");
    // The bytes of the slots filled below, kept to compare after the save. Entries for empty slots
    // stay unused.
    std::string before[3];
    for (int k = 1; k <= 3; ++k) {
        if (!c.stored[k - 1]) continue;
        GameState other = test::sampleGame(100 + k);
        other.manager.name = c.stored[k - 1];
        ASSERT_TRUE(writeSavedGame(other, folder.path(), k, nullptr));
        before[k - 1] = folder.read(slotFileName(k));
    }
    GameState state = test::sampleGame(1);
    state.manager.name = "Marcus";
    // Puts an entry of this test's own in the hall, so the hall of fame file has to be written
    // from this state.
    state.hall[3] = HallEntry{"Spartacus", 40, 2, 11, 33};
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    int dialogShown = 0;
    int handOverInDialog = 0;

    // The callback stands for the delete dialog. It copies handOverValue while it runs, because
    // the value counts at the moment the dialog opens and the dialog may change it.
    const SaveOutcome outcome = saveGame(state, audio, dialogs, folder.path(), [&] {
        ++dialogShown;
        handOverInDialog = state.ui.handOverValue;
    });

    // Stops here if nothing was recorded, as front() on an empty container is undefined. The same
    // goes for the message count before messages[0].
    ASSERT_FALSE(audio.events.empty());
    EXPECT_EQ(audio.events.front(), "sound click.wav");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Corvale");
    if (c.target == AllFull) {
        EXPECT_EQ(outcome, SaveOutcome::AllSlotsFull);
        EXPECT_EQ(dialogs.messages[0].text,
                  "Your 3 saved game slots are already full. To save this manager, you must "
                  "delete one of your current save games.");
        EXPECT_EQ(dialogShown, 1);
        EXPECT_EQ(handOverInDialog, 100);
        // With no slot to write, the save ends before it reaches the hall of fame.
        EXPECT_FALSE(folder.exists(HallOfFameFile));
    } else {
        EXPECT_EQ(outcome, SaveOutcome::Saved);
        EXPECT_EQ(dialogs.messages[0].text, "Current Season saved!");
        EXPECT_EQ(dialogShown, 0);
        // The expected text is built from the state after the call, so it includes whatever
        // saveGame changed in it.
        EXPECT_EQ(folder.read(slotFileName(c.target)), savedGameText(state));
        EXPECT_EQ(folder.read(HallOfFameFile), hallOfFameText(state));
    }
    for (int k = 1; k <= 3; ++k) {
        // When the target is AllFull this matches no k, so all three slots are checked as
        // untouched.
        if (k == c.target) continue;
        SCOPED_TRACE("slot " + std::to_string(k));
        if (c.stored[k - 1])
            EXPECT_EQ(folder.read(slotFileName(k)), before[k - 1]);
        else
            EXPECT_FALSE(folder.exists(slotFileName(k)));
    }
    // The state and the index file must agree after the save. For others_in_2_3 the code goes from
    // 5 to 3, as slot 1 joins slots 2 and 3.
    EXPECT_EQ(state.ui.saveSlotsCode, c.newCode);
    EXPECT_EQ(folder.read(SlotIndexFile), std::to_string(c.newCode) + "\r\n");
    EXPECT_FALSE(folder.exists(slotFileName(1) + ".tmp"));
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SaveSlotChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty name is still a name. If it did not match the empty one stored in slot 1, the save
// would go to slot 2 and the code would become 2.
TEST(SaveGame, EmptyManagerNameMatchesAStoredEmptyName)
{
    TempFolder folder;
    GameState state = test::sampleGame(2);
    state.manager.name.clear();
    ASSERT_TRUE(writeSavedGame(state, folder.path(), 1, nullptr));
    folder.write(SlotIndexFile, "1\r\n");
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Saved);
    EXPECT_EQ(state.ui.saveSlotsCode, 1);
    EXPECT_FALSE(folder.exists(slotFileName(2)));
}

// The file drops the double quotes, so comparing the name in the state directly with the stored
// one would find no match. The second save would then take slot 2 and turn code 1 into 2; both
// saves have to end in slot 1.
TEST(SaveGame, NameWithACharacterTheFileCannotHoldKeepsItsSlot)
{
    TempFolder folder;
    folder.write(SlotIndexFile, "0\r\n");
    GameState state = test::sampleGame(12);
    state.manager.name = "Marcus \"the Bold\"";
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    ASSERT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Saved);
    ASSERT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Saved);
    EXPECT_EQ(state.ui.saveSlotsCode, 1);
    EXPECT_FALSE(folder.exists(slotFileName(2)));
    EXPECT_EQ(readSavedManagerName(folder.path(), 1), "Marcus the Bold");
}

// The call that opens the dialog reports AllSlotsFull even if a slot is freed in it, and does not
// try again by itself. Only the next call saves, into the freed slot.
TEST(SaveGame, AfterDeletingInTheFullDialogTheNextClickSaves)
{
    TempFolder folder;
    for (int k = 1; k <= 3; ++k) {
        GameState other = test::sampleGame(10 + k);
        other.manager.name = "Other " + std::to_string(k);
        writeSavedGame(other, folder.path(), k, nullptr);
    }
    folder.write(SlotIndexFile, "3\r\n");
    GameState state = test::sampleGame(3);
    state.manager.name = "Marcus";
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    // The player deletes slot 2 in the dialog.
    auto deleteSlot2 = [&] {
        // The new code goes to disk through a separate state, so the running state's saveSlotsCode
        // is not touched by the deletion.
        GameState scratch;
        // Taking slot 2 from code 3 leaves slots 1 and 3, which is code 4 in the table above. The
        // next save fills slot 2 and brings the code back to 3.
        scratch.ui.saveSlotsCode = removeSlot(3, 2);
        std::filesystem::remove(folder.file(slotFileName(2)));
        writeSlotIndex(scratch, folder.path());
        // Replaces the 100 that saveGame puts here before the dialog, so the second save starts
        // from another value.
        state.ui.handOverValue = 1;
    };
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), deleteSlot2),
              SaveOutcome::AllSlotsFull);
    EXPECT_FALSE(folder.exists(slotFileName(2)));
    EXPECT_FALSE(folder.exists(HallOfFameFile));
    ASSERT_EQ(dialogs.messages.size(), 1u);

    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Saved);
    EXPECT_EQ(folder.read(slotFileName(2)), savedGameText(state));
    EXPECT_EQ(state.ui.saveSlotsCode, 3);
    EXPECT_EQ(dialogs.messages.back().text, "Current Season saved!");
}

// A failed write: an error message, never "Current Season saved!", the old slot and the index
// as they were. Both blockers hold for every user, root included (a read-only folder stops
// only the others): the slot is written through a path whose folder is a regular file, or its
// temporary file's place is taken by a folder that holds files.
enum class Blocker { FolderIsAFile, TemporaryFileBlocked };

class SaveWriteFails : public ::testing::TestWithParam<Blocker> {};

// Slot 1 holds Marcus's own older save, so saveGame picks it and meets the blocker there. The
// blocker stops the temporary file from being written, and the old save must survive that.
TEST_P(SaveWriteFails, ShowsAnErrorAndKeepsTheOldSave)
{
    TempFolder folder;
    GameState state = test::sampleGame(4);
    state.manager.name = "Marcus";
    GameState older = state;
    // Gives the older save a gold value of its own, by which an overwritten slot can be told from
    // a kept one.
    older.ludus.gold = 10;
    ASSERT_TRUE(writeSavedGame(older, folder.path(), 1, nullptr));
    GameState other = test::sampleGame(5);
    other.manager.name = "Brutus";
    ASSERT_TRUE(writeSavedGame(other, folder.path(), 3, nullptr));
    // Code 4 lists slots 1 and 3, matching the two files just written, so the index needs no
    // rebuilding.
    folder.write(SlotIndexFile, "4\r\n");
    const std::string old1 = folder.read(slotFileName(1));

    namespace fs = std::filesystem;
    if (GetParam() == Blocker::FolderIsAFile) {
        folder.write("plain", "a file, not a folder");
        // Opening the temporary file follows the link to a path below "plain". As "plain" is a
        // regular file, the path cannot be resolved, whatever the user's rights.
        fs::create_symlink(folder.file("plain") + "/" + slotFileName(1) + ".tmp",
                           folder.file(slotFileName(1) + ".tmp"));
    } else {
        // The inner folder x keeps the blocker from being empty, so a plain remove cannot clear it
        // out of the way.
        fs::create_directories(folder.file(slotFileName(1) + ".tmp/x"));
    }

    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    const SaveOutcome outcome = saveGame(state, audio, dialogs, folder.path(), {});

    EXPECT_EQ(outcome, SaveOutcome::Failed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("NOT saved"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("Save slot 1"), std::string::npos);
    EXPECT_EQ(folder.read(slotFileName(1)), old1);
    EXPECT_EQ(folder.read(SlotIndexFile), "4\r\n");
    EXPECT_EQ(state.ui.saveSlotsCode, 4);
}

INSTANTIATE_TEST_SUITE_P(Blockers, SaveWriteFails,
                         ::testing::Values(Blocker::FolderIsAFile, Blocker::TemporaryFileBlocked),
                         [](const auto& info) {
                             return std::string(info.param == Blocker::FolderIsAFile
                                                    ? "FolderIsAFile"
                                                    : "TemporaryFileBlocked");
                         });

// These blockers hold for every user, the privileged one included.
TEST(SaveGame, SlotThatCannotBeReplacedIsNotListedAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    folder.write(SlotIndexFile, "0\r\n");
    // The temporary file is written, but nothing can be renamed over a folder that holds files.
    std::filesystem::create_directories(folder.file(slotFileName(1) + "/x"));
    GameState state = test::sampleGame(7);
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Failed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("NOT saved"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("Save slot 1"), std::string::npos);
    // Here the failure comes after the temporary file was written, so saveGame has to remove that
    // file itself.
    EXPECT_FALSE(folder.exists(slotFileName(1) + ".tmp"));
    EXPECT_EQ(folder.read(SlotIndexFile), "0\r\n");
    EXPECT_EQ(state.ui.saveSlotsCode, 0);
}

// Brutus holds slot 1, so Marcus's save goes to slot 2 and would change the code from 1 to 2. As
// the index cannot be replaced, both the file and the state must stay at 1, and the message names
// the index rather than a slot.
TEST(SaveGame, IndexThatCannotBeWrittenIsReportedAndTheCodeStays)
{
    TempFolder folder;
    GameState other = test::sampleGame(8);
    other.manager.name = "Brutus";
    ASSERT_TRUE(writeSavedGame(other, folder.path(), 1, nullptr));
    folder.write(SlotIndexFile, "1\r\n");
    std::filesystem::create_directories(folder.file(std::string(SlotIndexFile) + ".tmp/x"));
    GameState state = test::sampleGame(9);
    state.manager.name = "Marcus";
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Failed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("NOT saved"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find(SlotIndexFile), std::string::npos);
    EXPECT_EQ(folder.read(SlotIndexFile), "1\r\n");
    EXPECT_EQ(state.ui.saveSlotsCode, 1);
    EXPECT_EQ(readSavedManagerName(folder.path(), 1), "Brutus");
}

// Unlike the blocked overwrite above, there is no old save here: slot 1 must stay absent and the
// code 0, or the index would list a slot without a file.
TEST(SaveGame, NewSlotThatCannotBeWrittenIsNotListed)
{
    TempFolder folder;
    folder.write(SlotIndexFile, "0\r\n");
    std::filesystem::create_directories(folder.file(slotFileName(1) + ".tmp/x"));
    GameState state = test::sampleGame(6);
    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), SaveOutcome::Failed);
    EXPECT_EQ(folder.read(SlotIndexFile), "0\r\n");
    EXPECT_EQ(state.ui.saveSlotsCode, 0);
    EXPECT_FALSE(folder.exists(slotFileName(1)));
}

// A flush to disk that fails for one of the three files: that file is kept as it was, byte
// for byte, nothing else is left in the folder, and the player is told as for a failed write.
struct FlushFails {
    const char* name;
    const char* file;
    DiskFlush fails;
    // The hall of fame rows expect Saved: once the slot and the index are written, the game counts
    // as saved.
    SaveOutcome outcome;
    bool slotWritten;  // the game reached slot 1 before the failure
};

// The slotWritten column follows the order of writing: false where the slot itself fails, true
// where the index or the hall of fame fails after it. The index rows expect Failed although the
// code stays 1, so the index is written even when its code does not change.
const FlushFails kFlushFails[] = {
    {"slot_bytes", "col1.sav", DiskFlush::FileBytes, SaveOutcome::Failed, false},
    {"slot_folder", "col1.sav", DiskFlush::FolderEntry, SaveOutcome::Failed, false},
    {"index_bytes", "svi.col", DiskFlush::FileBytes, SaveOutcome::Failed, true},
    {"index_folder", "svi.col", DiskFlush::FolderEntry, SaveOutcome::Failed, true},
    {"hall_bytes", "hof.sav", DiskFlush::FileBytes, SaveOutcome::Saved, true},
    {"hall_folder", "hof.sav", DiskFlush::FolderEntry, SaveOutcome::Saved, true},
};

class SaveFlushFails : public ::testing::TestWithParam<FlushFails> {};

TEST_P(SaveFlushFails, KeepsThatFileAsItWasAndSaysSo)
{
    const FlushFails& c = GetParam();
    TempFolder folder;
    GameState state = test::sampleGame(12);
    state.manager.name = "Marcus";
    state.hall[2] = HallEntry{"Spartacus", 40, 2, 11, 33};
    GameState older = state;
    older.ludus.gold = 10;
    // Another entry in the same place makes the old hall of fame file differ from the one this
    // save would write.
    older.hall[2] = HallEntry{"Crixus", 30, 5, 7, 29};
    ASSERT_TRUE(writeSavedGame(older, folder.path(), 1, nullptr));
    ASSERT_TRUE(writeHallOfFameFile(older, folder.path()));
    folder.write(SlotIndexFile, "1\r\n");
    const std::string before = folder.read(c.file);
    const std::string oldSlot = folder.read(slotFileName(1));
    // Set up only after the older files are written, because those writes use the same file names
    // and would fail too.
    test::ScopedDiskFlush failing(test::failingFlush(c.fails, c.file));

    test::RecordingAudio audio;
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(saveGame(state, audio, dialogs, folder.path(), {}), c.outcome);

    EXPECT_EQ(folder.read(c.file), before);
    // With slot_bytes the old text must remain; with index_bytes slot 1 already holds the new
    // game, and it is not rolled back.
    EXPECT_EQ(folder.read(slotFileName(1)), c.slotWritten ? savedGameText(state) : oldSlot);
    // Comparing the full set of names also catches a leftover temporary file, whatever it is
    // called.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{slotFileName(1), SlotIndexFile, HallOfFameFile}));
    EXPECT_EQ(state.ui.saveSlotsCode, 1);
    ASSERT_FALSE(dialogs.messages.empty());
    // The failure is told first. In the hall of fame rows the usual saved message follows as the
    // second one.
    const std::string& told = dialogs.messages[0].text;
    EXPECT_NE(told.find(c.file), std::string::npos) << told;
    if (c.outcome == SaveOutcome::Failed) {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(told.rfind("Current Season NOT saved. ", 0), 0u) << told;
    } else {
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(told, hallOfFameNotWrittenMessage());
        EXPECT_EQ(dialogs.messages[1].text, SavedMessage);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFlushFails, ::testing::ValuesIn(kFlushFails),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
