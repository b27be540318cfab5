#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <map>
#include <string>

#include "persistence/hall_of_fame_file.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "shell/ui/run_game.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

using test::ScopedScreen;

std::string freeHall()
{
    std::string text;
    for (int i = 0; i < 50; ++i) text += "\"\",0,0,0,0\r\n";
    return text;
}

const std::string DamagedHall = "\"Crixus\",3,1\r\n";

// A save folder whose start-up calls for every write it can: slot 1 holds a game but the
// index is gone (rebuilt as {1}), and the Hall is damaged (kept, then rewritten empty).
struct OpenTitleTest : public test::UiFixture {
    test::TempFolder saves;
    std::map<std::string, std::string> before, expected;
    int quits = 0;

    OpenTitleTest()
    {
        app.setSaveFolder(saves.path());
        app.quitHook = [this] { ++quits; };
        writeSavedGame(test::sampleGame(9), saves.path(), 1, nullptr);
        saves.write(HallOfFameFile, DamagedHall);
        before = saves.files();
        expected = before;
        expected[SlotIndexFile] = "1\r\n";
        expected[DamagedHallOfFameFile] = DamagedHall;
        expected[HallOfFameFile] = freeHall();
    }
};

// Counts the paint events a widget gets.
class PaintCount final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Nothing is written before the title's first frame; on the turn after it the start goes on
// (the audio), then every file is written with its bytes.
TEST_F(OpenTitleTest, TheFilesAreWrittenAfterTheTitlesFirstFrame)
{
    PaintCount titlePaints;
    int shown = 0, paintsWhenShown = 0;
    std::map<std::string, std::string> filesWhenShown;
    Screen* title = openTitle(app, [&] {
        ++shown;
        paintsWhenShown = titlePaints.paints;
        filesWhenShown = saves.files();
    });
    ASSERT_NE(title, nullptr);
    title->installEventFilter(&titlePaints);
    EXPECT_EQ(app.currentScreen(), title);
    EXPECT_EQ(saves.files(), before);
    EXPECT_TRUE(find("Label2")->isEnabled());  // by the slot code read

    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.holding(); }, 10000));
    EXPECT_EQ(shown, 1);
    EXPECT_GE(paintsWhenShown, 1) << "started before the title was painted";
    EXPECT_EQ(filesWhenShown, before);
    EXPECT_EQ(saves.files(), expected);
    EXPECT_TRUE(find("Label2")->isEnabled());
    EXPECT_EQ(audio.events, (std::vector<std::string>{"media intro.mp3"}));
}

struct ActCase {
    const char* name;
    const char* spot;  // the hot spot clicked; none: the frame is closed
};

class FirstActOnTheTitle : public OpenTitleTest, public ::testing::WithParamInterface<ActCase> {};

// Whatever the player does first on the title, before its first frame has been painted, finds
// every file on the disk with its bytes: the screen it opens as it is built, the load dialog
// as it shows, the quit as it ends the game.
TEST_P(FirstActOnTheTitle, FindsEveryFileWritten)
{
    std::map<std::string, std::string> seen;
    const auto look = [&] { seen = saves.files(); };
    const auto standIn = [&look](App& a, QWidget* p) -> Screen* {
        look();
        return new Screen(a, p);
    };
    ScopedScreen setu("setu", {standIn, nullptr});
    ScopedScreen hall("hallfame", {standIn, nullptr});
    ScopedScreen dialog("savegame", ScopedScreen::popup([&](Popup&) { look(); }));
    app.quitHook = [&] { look(); };

    openTitle(app, [] {});
    ASSERT_TRUE(app.holding());
    ASSERT_EQ(saves.files(), before);
    if (const char* spot = GetParam().spot) {
        click(find(spot));
    } else {
        QCloseEvent close;
        QCoreApplication::sendEvent(&app.frame(), &close);
    }
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Acts, FirstActOnTheTitle,
                         ::testing::Values(ActCase{"NewGame", "Label1"},
                                           ActCase{"LoadGame", "Label2"},
                                           ActCase{"HallOfChampions", "Label3"},
                                           ActCase{"Exit", "Label4"},
                                           ActCase{"CloseTheWindow", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
