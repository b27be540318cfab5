/*
 * Drives the title screen through a test application: each test writes save files, opens the
 * screen named "colin", clicks its labels and compares what follows. Opening the title reads
 * "svi.col" to decide whether Label2 answers, writes "hof.sav" and starts the intro, so files and
 * state must be in place before open(). The results are read from the recorded audio events, the
 * current screen's name, the shared state and the quit counter. Screens the title leads to are
 * registered per test through ScopedScreen, which lets a test choose a blank screen, a pop-up or
 * none.
 */
#include "shell/ui/title_screen.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "persistence/slot_index.h"
#include "platform/controls.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

using test::ScopedScreen;

struct TitleScreenTest : public test::UiFixture {
    test::TempFolder saves;
    int quits = 0;

    TitleScreenTest()
    {
        // The folder and the quit hook are set before a test body runs, so open() already works on
        // the temporary folder and an exit is counted in `quits`.
        app.setSaveFolder(saves.path());
        app.quitHook = [this] { ++quits; };
    }
    // Opens the title as the game does, with "svi.col" holding these bytes (none: no file).
    Screen* open(std::optional<std::string> index = "0\r\n")
    {
        // With no index nothing is written, so a test can leave "svi.col" missing while other
        // files, such as "col2.sav", are there.
        if (index) saves.write("svi.col", *index);
        return app.switchScreen("colin");
    }
    QWidget* loadGame() { return find("Label2"); }
    std::string current() { return app.currentScreen()->objectName().toStdString(); }
};

TEST_F(TitleScreenTest, HotSpotsSitAtTheirPlaces)
{
    open();
    struct Spot {
        const char* name;
        QRect place;
    };
    const Spot spots[] = {{"Label1", {640, 56, 377, 49}},
                          {"Label2", {784, 136, 377, 49}},
                          {"Label3", {856, 208, 385, 57}},
                          {"Label4", {944, 288, 377, 57}}};
    for (const Spot& s : spots) {
        QWidget* w = find(s.name);
        // A fatal check, because the next lines dereference the pointer; the other checks let the
        // loop go on to the remaining spots.
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_EQ(w->geometry(), s.place) << s.name;
        EXPECT_NE(w->cursor().shape(), Qt::ArrowCursor) << s.name;
    }
}

TEST_F(TitleScreenTest, LoadRewritesTheHallFileAndStartsTheIntro)
{
    // Set before open(), since the file is written from the state while the title loads.
    state.hall[1].name = "Brutus";
    state.hall[1].careerWins = 3;
    open();
    // The file has 50 rows ending in CRLF: Brutus in row 1, then 49 empty ones for entries 2 to
    // 50.
    std::string expected = "\"Brutus\",3,0,0,0\r\n";
    for (int i = 2; i <= 50; ++i) expected += "\"\",0,0,0,0\r\n";
    EXPECT_EQ(saves.read("hof.sav"), expected);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"media intro.mp3"}));
}

TEST_F(TitleScreenTest, IntroRunsSilentWhenMusicIsOff)
{
    state.ui.musicOff = 1;
    open();
    EXPECT_EQ(audio.events, (std::vector<std::string>{"media-silent intro.mp3"}));
}

struct IndexCase {
    const char* name;
    std::optional<std::string> index;
    bool slotFile;  // "col2.sav" exists
    bool enabled;
};
class TitleLoadGame : public TitleScreenTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(TitleLoadGame, EnabledExactlyWhenASlotIsInUse)
{
    const IndexCase& c = GetParam();
    // The slot file must exist before the title opens, as a rebuilt index is worked out from the
    // saves found then.
    if (c.slotFile) saves.write("col2.sav", "\"Marcus\"\r\n");
    open(c.index);
    EXPECT_EQ(loadGame()->isEnabled(), c.enabled);
}

// A usable index decides alone: 1, 3 and 7 enable the label although no slot file exists. A
// missing, negative or too large index is rebuilt from the saves, so 9 with "col2.sav" enables it
// and -1 without a save does not.
INSTANTIATE_TEST_SUITE_P(
    Codes, TitleLoadGame,
    ::testing::Values(IndexCase{"NoSlot", "0\r\n", false, false},
                      IndexCase{"One", "1\r\n", false, true},
                      IndexCase{"All", "3\r\n", false, true},
                      IndexCase{"OnlyThird", "7\r\n", false, true},
                      IndexCase{"MissingIndexNoSaves", std::nullopt, false, false},
                      IndexCase{"MissingIndexRebuiltFromSaves", std::nullopt, true, true},
                      IndexCase{"OutOfRangeRebuilt", "9\r\n", true, true},
                      IndexCase{"NegativeRebuilt", "-1\r\n", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreenTest, DisabledLoadGameDoesNotAnswer)
{
    int shown = 0;
    ScopedScreen dialog("savegame", ScopedScreen::popup([&](Popup&) { ++shown; }));
    open("0\r\n");
    click(loadGame());
    EXPECT_EQ(shown, 0);
}

TEST_F(TitleScreenTest, NewGameStopsTheIntroAndOpensSetUp)
{
    ScopedScreen setu("setu", ScopedScreen::blankScreen());
    open();
    // Drops the intro's own event, so the list compared below holds what the click caused and
    // nothing earlier.
    audio.events.clear();
    click(find("Label1"));
    EXPECT_EQ(current(), "setu");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sound sword.wav"}));
    EXPECT_EQ(state.ui.scratchIndex, 2);
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
}

TEST_F(TitleScreenTest, HallOfChampionsStopsTheIntroAndOpensTheHall)
{
    ScopedScreen hall("hallfame", ScopedScreen::blankScreen());
    open();
    audio.events.clear();
    click(find("Label3"));
    EXPECT_EQ(current(), "hallfame");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sound sword.wav"}));
}

TEST_F(TitleScreenTest, TargetsNotYetBuiltLeaveTheTitleAsItIs)
{
    // With none() there is no screen to go to, and the click must have no effect: the title stays
    // and the intro is not stopped.
    ScopedScreen setu("setu", ScopedScreen::none());
    ScopedScreen hall("hallfame", ScopedScreen::none());
    ScopedScreen dialog("savegame", ScopedScreen::none());
    // Index 1 keeps Label2 enabled, so its click gets as far as the dialog that is not there
    // instead of being ignored.
    open("1\r\n");
    audio.events.clear();
    // Label4 is left out because it ends the program rather than opening a screen.
    for (const char* spot : {"Label1", "Label2", "Label3"}) click(find(spot));
    EXPECT_EQ(current(), "colin");
    EXPECT_TRUE(audio.events.empty());
}

TEST_F(TitleScreenTest, LoadDialogClosedWithoutLoadingKeepsTheTitle)
{
    // The only saved game is deleted in the dialog, which then closes.
    ScopedScreen dialog("savegame", ScopedScreen::popup([&](Popup&) {
                            state.ui.handOverValue = 1;
                            saves.write("svi.col", "0\r\n");
                        }));
    open("1\r\n");
    audio.events.clear();
    click(loadGame());
    EXPECT_EQ(current(), "colin");
    EXPECT_EQ(state.ui.handOverValue, 0);
    EXPECT_FALSE(loadGame()->isEnabled());
    EXPECT_TRUE(audio.events.empty());  // the intro goes on
}

TEST_F(TitleScreenTest, LoadedGameGoesToTheRoster)
{
    // The pop-up leaves handOverValue alone, and the title takes that as a loaded game and moves
    // on to "mainrost".
    ScopedScreen dialog("savegame", ScopedScreen::popup([&](Popup&) {}));
    ScopedScreen roster("mainrost", ScopedScreen::blankScreen());
    open("2\r\n");
    audio.events.clear();
    click(loadGame());
    EXPECT_EQ(current(), "mainrost");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sound sword.wav"}));
    EXPECT_EQ(state.ui.scratchIndex, 2);
}

TEST_F(TitleScreenTest, ExitPlaysTheWholeSwordThenEnds)
{
    open();
    audio.events.clear();
    click(find("Label4"));
    // The sword is recorded as "sync" here, where a change of screen records "sound": it has to
    // play out before the quit.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sync sword.wav"}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.quitting());
}

TEST_F(TitleScreenTest, WindowCloseOnTheTitleIsItsExit)
{
    open();
    audio.events.clear();
    QCloseEvent close;
    // sendEvent delivers the event before it returns, so the results can be checked at once and
    // the event can live on the stack.
    QCoreApplication::sendEvent(&app.frame(), &close);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sync sword.wav"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(TitleScreenTest, WindowCloseElsewhereAsksFirst)
{
    ScopedScreen setu("setu", ScopedScreen::blankScreen());
    open();
    // Leaves the title first, because there a close would end the program without a question.
    click(find("Label1"));
    settle();
    // One answer for each close, used in order: the first is refused and the event stays
    // unaccepted, the second quits.
    dialogs.answers = {false, true};
    QCloseEvent first;
    QCoreApplication::sendEvent(&app.frame(), &first);
    EXPECT_FALSE(first.isAccepted());
    EXPECT_EQ(quits, 0);
    QCloseEvent second;
    QCoreApplication::sendEvent(&app.frame(), &second);
    EXPECT_EQ(quits, 1);
    // Two closes must have asked twice; the check is fatal because the lines below index into the
    // list.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Confirmation - Quit Corvale");
    EXPECT_EQ(dialogs.messages[0].icon, DialogIcon::Critical);
}

TEST_F(TitleScreenTest, ReturnFromTheHallReloadsTheTitle)
{
    ScopedScreen hall("hallfame", ScopedScreen::blankScreen());
    open("0\r\n");
    click(find("Label3"));
    settle();
    // Both files change while the hall is showing, so the checks pass only if the return loads the
    // title anew instead of showing its earlier state.
    saves.write("svi.col", "5\r\n");
    saves.write("hof.sav", "");
    audio.events.clear();
    app.switchScreen("colin", "sword.wav");
    EXPECT_TRUE(loadGame()->isEnabled());
    // An empty row is 12 bytes with its CRLF, so the 50 rows make 600 bytes out of the emptied
    // file.
    EXPECT_EQ(saves.read("hof.sav").size(), 50u * std::string("\"\",0,0,0,0\r\n").size());
    // The sound handed to switchScreen comes before the intro that the loading title starts.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound sword.wav", "media intro.mp3"}));
}

}  // namespace
}  // namespace corvale
