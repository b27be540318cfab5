// From the title screen through the load dialog to the roster screen, and through the Hall of
// Champions back to the title, with the real screens.

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "persistence/hall_of_fame_file.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class TitleToGame : public test::UiFixture {
protected:
    test::TempFolder folder;
    TitleToGame() { app.setSaveFolder(folder.path()); }
    // Gives the object name of the screen now shown, or an empty string when there is none, so a
    // comparison fails instead of crashing.
    std::string current() const
    {
        return app.currentScreen() ? app.currentScreen()->objectName().toStdString() : "";
    }
};

TEST_F(TitleToGame, LoadGameOpensTheSavedGameOnTheRosterScreen)
{
    if (!app.hasScreen("colin") || !app.hasScreen("mainrost"))
        GTEST_SKIP() << "title or roster screen missing";
    GameState saved = test::sampleGame(31);
    saved.manager.name = "Aurelia";
    saved.ui.musicOff = 0;
    ASSERT_TRUE(writeSavedGame(saved, folder.path(), 2, nullptr));
    // Code 6 lists slot 2 alone, matching the file written above.
    folder.write(SlotIndexFile, "6\r\n");

    app.switchScreen("colin");
    settle();
    // Has to be set before the click on the title's Label2, because that click opens the popup and
    // the hook runs inside it. The popup has a Label2 of its own, hence the search within the
    // popup.
    app.modalHook = [&](Popup& popup) {
        EXPECT_EQ(popup.objectName(), "savegame");
        EXPECT_EQ(caption(findIn<QLabel>(&popup, "Label2")), "Aurelia");
        click(findIn<QLabel>(&popup, "Label2"));
    };
    // Drops what the title screen played, so that the ambient track found below belongs to the
    // steps after the click.
    audio.events.clear();
    click(find<QLabel>("Label2"));
    settle();

    EXPECT_EQ(current(), "mainrost");
    EXPECT_EQ(savedGameText(state), savedGameText(saved));
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_FALSE(state.dayLog.clanName[1].empty());
    // The roster screen answered the request for a fresh ambient track.
    bool ambient = false;
    // rfind with position 0 matches only at the start of the text, making this a prefix test.
    for (const auto& e : audio.events) ambient = ambient || e.rfind("media ambient", 0) == 0;
    EXPECT_TRUE(ambient);
    EXPECT_EQ(state.ui.ambientMusicRequest, 0);
}

TEST_F(TitleToGame, DamagedSaveKeepsTheTitleScreen)
{
    if (!app.hasScreen("colin")) GTEST_SKIP() << "title screen missing";
    // The name is there, so the slot can be clicked, but almost all of the game after it is
    // missing.
    folder.write(slotFileName(1), "\"Aurelia\",1,2\r\n");
    folder.write(SlotIndexFile, "1\r\n");
    app.switchScreen("colin");
    settle();
    app.modalHook = [&](Popup& popup) { click(findIn<QLabel>(&popup, "Label1")); };
    click(find<QLabel>("Label2"));
    settle();
    EXPECT_EQ(current(), "colin");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("Save slot 1"), std::string::npos);
    // Still empty, although the damaged file held "Aurelia": nothing of a refused file may reach
    // the state.
    EXPECT_EQ(state.manager.name, "");
    EXPECT_EQ(state.ui.handOverValue, 0);  // the title reset it
}

TEST_F(TitleToGame, HallOfChampionsAndBack)
{
    if (!app.hasScreen("colin")) GTEST_SKIP() << "title screen missing";
    // The last number is shown as the age and the three before it as the record, in the order
    // given.
    state.hall[2] = {"Spartacus", 40, 2, 11, 33};
    app.switchScreen("colin");
    settle();
    click(find<QLabel>("Label3"));
    settle();
    ASSERT_EQ(current(), "hallfame");
    EXPECT_EQ(caption(find<QLabel>("Label2")), "Spartacus, Age: 33, Career Record: 40-2-11");
    click(find<QLabel>("Image2"));
    settle();
    EXPECT_EQ(current(), "colin");
    // By the time the title is back, the file on disk must match the hall in memory.
    EXPECT_EQ(folder.read(HallOfFameFile), hallOfFameText(state));
}

}  // namespace
}  // namespace corvale
