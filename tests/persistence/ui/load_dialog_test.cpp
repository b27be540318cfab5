/*
 * Drives the "savegame" popup with real clicks and checks what it shows, what it does to the slot
 * files and the index, and what it leaves in the game state. Each test writes saves and an index
 * code into a temporary folder, then opens the popup through open(), whose callback acts while the
 * popup is up. The result is read from state.ui.handOverValue, which is 1 after a cancel, a
 * deletion or a refused load and 0 after a successful load.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <string>

#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "platform/controls.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class LoadDialogTest : public test::UiFixture {
protected:
    test::TempFolder folder;

    // The app must know the folder before the popup opens, since saves and index are looked up
    // there.
    LoadDialogTest() { app.setSaveFolder(folder.path()); }

    void saveAs(int slot, const std::string& manager, std::uint64_t seed = 1)
    {
        GameState game = test::sampleGame(seed);
        game.manager.name = manager;
        // Writes the slot file only; the index stays as it is until setCode, which lets a test
        // have a file that is not listed. A failed ASSERT here leaves just this helper, not the
        // calling test.
        ASSERT_TRUE(writeSavedGame(game, folder.path(), slot, nullptr));
    }
    void setCode(int code) { folder.write(SlotIndexFile, std::to_string(code) + "\r\n"); }

    // Opens the dialog and runs `act` in it once it is shown; the dialog must be closed by then.
    bool open(const std::function<void(Popup&)>& act)
    {
        bool closed = false;
        // The hook runs while showPopup is still busy, so visibility is noted here, while the
        // popup surely exists. A popup that `act` left open is rejected so that the test can go
        // on, and open() then returns false.
        app.modalHook = [&](Popup& popup) {
            act(popup);
            closed = !popup.isVisible();
            if (!closed) popup.reject();
        };
        EXPECT_TRUE(app.showPopup("savegame"));
        settle();
        return closed;
    }
    static QLabel* control(Popup& popup, const char* name) { return findIn<QLabel>(&popup, name); }
};

TEST_F(LoadDialogTest, ControlsSitWhereTheDesignPutsThem)
{
    struct Place {
        const char* name;
        int x, y, w, h;
        const char* tip;
    };
    // Labels and frames repeat every 96 pixels, but the delete buttons do not: their y values are
    // 154, 251 and 346. Do not replace the table with a computed step.
    const Place places[] = {
        {"Image1", 32, 32, 32, 32, "Cancel and close Save Game screen"},
        {"Image2", 184, 152, 178, 38, ""},
        {"Label1", 200, 164, 145, 17, "Load Save Game"},
        {"Image5", 144, 154, 31, 31, "Delete saved game (not recoverable!)"},
        {"Image3", 184, 248, 178, 38, ""},
        {"Label2", 200, 260, 145, 17, "Load Save Game"},
        {"Image6", 144, 251, 31, 31, "Delete saved game (not recoverable!)"},
        {"Image4", 184, 344, 178, 38, ""},
        {"Label3", 200, 356, 145, 17, "Load Save Game"},
        {"Image7", 144, 346, 31, 31, "Delete saved game (not recoverable!)"},
    };
    // With no slot listed the rows need not be visible, yet their geometry and tips must already
    // be right.
    setCode(0);
    open([&](Popup& popup) {
        EXPECT_EQ(popup.size(), QSize(901, 609));
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            QLabel* c = control(popup, p.name);
            // Inside the lambda a failed ASSERT returns from the lambda only; open() then closes
            // the popup.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->geometry(), QRect(p.x, p.y, p.w, p.h));
            EXPECT_EQ(c->toolTip().toStdString(), p.tip);
        }
        click(control(popup, "Image1"));
    });
}

TEST_F(LoadDialogTest, ShowsTheListedSlotsWithAName)
{
    // Slot 1 has a good file, but code 5 does not list it, so its whole row must stay hidden.
    saveAs(1, "Not Listed");
    saveAs(2, "Aurelia");
    saveAs(3, "Brutus");
    setCode(5);  // slots 2 and 3
    open([&](Popup& popup) {
        EXPECT_FALSE(control(popup, "Label1")->isVisible());
        EXPECT_FALSE(control(popup, "Image2")->isVisible());
        EXPECT_FALSE(control(popup, "Image5")->isVisible());
        for (const char* n : {"Label2", "Image3", "Image6", "Label3", "Image4", "Image7"})
            EXPECT_TRUE(control(popup, n)->isVisible()) << n;
        EXPECT_EQ(caption(control(popup, "Label2")), "Aurelia");
        EXPECT_EQ(caption(control(popup, "Label3")), "Brutus");
        // The name is free text from a file; as plain text, any markup in it is displayed
        // literally rather than interpreted by the label.
        EXPECT_EQ(control(popup, "Label2")->textFormat(), Qt::PlainText);
        click(control(popup, "Image1"));
    });
    EXPECT_EQ(state.ui.handOverValue, 1);
}

TEST_F(LoadDialogTest, SlotWithAnEmptyStoredNameIsOfferedForDeletionAndOneWithoutAFileNot)
{
    // No manager can ever match an empty stored name, so the slot could never be used again
    // unless it can be deleted.
    saveAs(1, "");
    setCode(2);  // slot 2 listed, but its file is gone: its row stays hidden
    open([&](Popup& popup) {
        ASSERT_TRUE(control(popup, "Label1")->isVisible());
        EXPECT_EQ(control(popup, "Label1")->text(), "(damaged save)");
        ASSERT_TRUE(control(popup, "Image5")->isVisible());
        // Label2 is hidden because its file is gone, Label3 because code 2 does not list slot 3.
        for (const char* n : {"Label2", "Image6", "Label3"})
            EXPECT_FALSE(control(popup, n)->isVisible()) << n;
        click(control(popup, "Image5"));
    });
    EXPECT_FALSE(folder.exists(slotFileName(1)));
}

TEST_F(LoadDialogTest, SlotFileWithoutANameIsOfferedForDeletion)
{
    saveAs(1, "Aurelia");
    folder.write(slotFileName(2), "");  // a save cut short before its first item
    setCode(2);                         // slots 1 and 2
    open([&](Popup& popup) {
        EXPECT_EQ(control(popup, "Label1")->text(), "Aurelia");
        ASSERT_TRUE(control(popup, "Label2")->isVisible());
        EXPECT_EQ(control(popup, "Label2")->text(), "(damaged save)");
        ASSERT_TRUE(control(popup, "Image6")->isVisible());
        click(control(popup, "Image6"));
    });
    EXPECT_FALSE(folder.exists(slotFileName(2)));
    // Removing slot 2 from code 2 leaves code 1, and slot 1 keeps its file.
    EXPECT_EQ(folder.read(SlotIndexFile), "1\r\n");
    EXPECT_TRUE(folder.exists(slotFileName(1)));
}

TEST_F(LoadDialogTest, CancelLeavesOneAndChangesNothingElse)
{
    saveAs(1, "Aurelia");
    setCode(1);
    // The expected state is the present one plus the two permitted changes: the code read from the
    // index on opening, and the 1 left by closing. Comparing whole states catches a change to any
    // other compared field.
    const GameState before = [&] {
        GameState s = state;
        s.ui.saveSlotsCode = 1;
        s.ui.handOverValue = 1;
        return s;
    }();
    EXPECT_TRUE(open([&](Popup& popup) { click(control(popup, "Image1")); }));
    EXPECT_TRUE(state == before);
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound train.wav"});
}

// One deletion: the index code before it, the slot to delete, the code expected afterwards, and
// the hand-over value the popup is opened with.
struct DeleteCase {
    const char* name;
    int code;
    int slot;
    int newCode;
    int handOver;  // 100: opened by the save with all slots full
};

class LoadDialogDelete : public LoadDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(LoadDialogDelete, DeletesTheFileAndTheIndexEntryAtOnce)
{
    const DeleteCase& c = GetParam();
    const SlotSet used = slotsInUse(c.code);
    // Creates a file for each slot the code lists, so the index and the folder agree before the
    // click. The slot number doubles as the seed, which gives the saves different contents.
    for (int k = 1; k <= 3; ++k)
        if (used[k - 1]) saveAs(k, "Manager " + std::to_string(k), k);
    setCode(c.code);
    state.ui.handOverValue = c.handOver;
    EXPECT_TRUE(open([&](Popup& popup) {
        // The delete buttons start at Image5 for slot 1, so slot 3 is Image7.
        const std::string del = "Image" + std::to_string(4 + c.slot);
        click(control(popup, del.c_str()));
    }));
    EXPECT_FALSE(folder.exists(slotFileName(c.slot)));
    for (int k = 1; k <= 3; ++k) {
        if (k != c.slot && used[k - 1]) EXPECT_TRUE(folder.exists(slotFileName(k)));
    }
    EXPECT_EQ(folder.read(SlotIndexFile), std::to_string(c.newCode) + "\r\n");
    // The deletion has to reach the file, the index on disk and the code in memory together; if
    // one lagged behind, a later save could pick the wrong slot.
    EXPECT_EQ(state.ui.saveSlotsCode, c.newCode);
    // Holds for the case opened with 100 too: the delete-only mark must not outlive the popup.
    EXPECT_EQ(state.ui.handOverValue, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The new codes follow the slot sets: 3 (all) without slot 2 is 4 (slots 1 and 3), and 4 without
// slot 1 is 7 (slot 3 alone). The last argument turns each case's name into the test name, so
// names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoadDialogDelete,
                         ::testing::Values(DeleteCase{"slot2_of_three", 3, 2, 4, 0},
                                           DeleteCase{"only_game", 7, 3, 0, 0},
                                           DeleteCase{"slot1_of_1_and_3", 4, 1, 7, 0},
                                           DeleteCase{"delete_only_mode", 3, 1, 5, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadDialogTest, LoadingReplacesTheGameAndAsksForAmbientMusic)
{
    saveAs(2, "Aurelia", 21);
    setCode(6);
    // Differs from the 2 expected after loading, so the check below proves that loading sets the
    // field.
    state.dayLedger.battleAttitude = 3;
    EXPECT_TRUE(open([&](Popup& popup) { click(control(popup, "Label2")); }));

    GameState expected = test::sampleGame(21);
    expected.manager.name = "Aurelia";
    // Compares the text each state would be saved as; fields the load sets for the running program
    // are checked one by one below.
    EXPECT_EQ(savedGameText(state), savedGameText(expected));
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    // A request for the next screen to start a track; the popup itself plays only its click sound.
    EXPECT_EQ(state.ui.ambientMusicRequest, 9999);
    EXPECT_EQ(state.ui.handOverValue, 0);                        // as the title screen left it
    EXPECT_EQ(state.dayLog.clanName, expected.dayLog.clanName);  // the file's, not drawn again
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound train.wav"});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadDialogTest, DeleteOnlyModeIgnoresAClickOnAName)
{
    saveAs(1, "Aurelia");
    setCode(1);
    state.ui.handOverValue = 100;
    // Copied after the 100 was set, so the comparison inside the popup also proves that a click on
    // a name leaves the delete-only mark in place.
    const GameState before = [&] {
        GameState s = state;
        s.ui.saveSlotsCode = 1;
        return s;
    }();
    bool stayedOpen = false;
    open([&](Popup& popup) {
        click(control(popup, "Label1"));
        // Kept in a local because the popup is closed by the time open() returns.
        stayedOpen = popup.isVisible();
        EXPECT_TRUE(state == before);
        EXPECT_TRUE(audio.events.empty());
        click(control(popup, "Image1"));
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(state.ui.handOverValue, 1);
    EXPECT_TRUE(folder.exists(slotFileName(1)));
}

TEST_F(LoadDialogTest, DamagedSlotIsRefusedWithAMessageAndNothingLoaded)
{
    saveAs(3, "Aurelia");
    const std::string bytes = folder.read(slotFileName(3));
    // Keeps the first third of the bytes: the file exists and has content, but ends too early to
    // be a full game.
    folder.write(slotFileName(3), bytes.substr(0, bytes.size() / 3));
    setCode(7);
    state.manager.name = "before";
    // A refused load must end just like a cancel: index code read, hand-over value 1, and the game
    // in memory, with its manager "before", untouched.
    const GameState before = [&] {
        GameState s = state;
        s.ui.saveSlotsCode = 7;
        s.ui.handOverValue = 1;
        return s;
    }();
    EXPECT_TRUE(open([&](Popup& popup) { click(control(popup, "Label3")); }));
    EXPECT_TRUE(state == before);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Corvale");
    EXPECT_NE(dialogs.messages[0].text.find("Save slot 3 (\"col3.sav\")"), std::string::npos)
        << dialogs.messages[0].text;
    EXPECT_TRUE(folder.exists(slotFileName(3)));  // kept, so nothing is lost
}

TEST_F(LoadDialogTest, ClosingByOtherMeansIsNotALoad)
{
    setCode(0);
    // Rejecting the popup without a click on any control has to leave the same 1 as the cancel
    // image.
    open([&](Popup& popup) { popup.reject(); });
    EXPECT_EQ(state.ui.handOverValue, 1);
}

}  // namespace
}  // namespace corvale
