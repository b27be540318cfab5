/*
 * Drives the setup screen through its own controls and checks what reaches the game state, the
 * captions and the audio log. The steps build on one another: a name taken by OK hands out twenty
 * points, spending them all shows the accept image, and accepting builds the world and opens the
 * welcome screen. The points left are kept in state.ui.scratchIndex and shown in Label7.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class SetupScreenTest : public test::UiFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on the screen
    // being open.
    void SetUp() override { ASSERT_NE(app.switchScreen("setu"), nullptr); }
    QLineEdit* nameBox() { return find<QLineEdit>("Text1"); }
    void pressEnter() { QTest::keyClick(nameBox(), Qt::Key_Return); }
    void enterName(const char* name)
    {
        nameBox()->setText(name);
        pressEnter();
    }
    bool shown(const char* control) { return !find(control)->isHidden(); }
    void clickTimes(const char* control, int times)
    {
        for (int i = 0; i < times; ++i) click(find(control));
    }
};

TEST_F(SetupScreenTest, OpensWithItsMusicTheDefaultSeasonAndOnlyTheNameStep)
{
    EXPECT_EQ(audio.events, std::vector<std::string>{"media cremus.mp3"});
    EXPECT_EQ(state.calendar.seasonEndDay, 21);
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(nameBox()->maxLength(), 20);
    // The rating, points and accept controls stay hidden until a name is taken.
    for (const char* c : {"Image2", "Label2", "Image10", "Image14", "Label7", "Image9", "Image3"})
        EXPECT_FALSE(shown(c)) << c;
}

TEST_F(SetupScreenTest, NameBoxRefusesDoubleQuotesAndControlCharacters)
{
    QTest::keyClicks(nameBox(), "Va\"rro");
    EXPECT_EQ(nameBox()->text(), "Varro");
    // Keys arrive one at a time, so above only the quote is lost. An insert is a single edit and
    // is refused whole: neither the x and y nor the a gets in.
    nameBox()->insert("x\ny");
    nameBox()->insert(QString("a") + QChar(0x07));
    EXPECT_EQ(nameBox()->text(), "Varro");
}

TEST_F(SetupScreenTest, OkIgnoresAnEmptyOrBlankName)
{
    // A name of blanks counts as empty: OK stays enabled for another try and no points are handed
    // out.
    for (const char* name : {"", "   "}) {
        enterName(name);
        EXPECT_TRUE(find<QPushButton>("Command1")->isEnabled()) << '"' << name << '"';
        EXPECT_FALSE(shown("Label7"));
        EXPECT_TRUE(state.manager.name.empty());
    }
}

TEST_F(SetupScreenTest, EnterInTheNameBoxRunsOkOnce)
{
    // The blank name has to come first, because OK is disabled once a name is taken. A single
    // click sound shows that Enter ran OK once; reaching it by two routes would log two.
    for (const char* name : {"   ", "Varro"}) {
        audio.events.clear();
        enterName(name);
        EXPECT_EQ(audio.events, std::vector<std::string>{"sound click.wav"}) << '"' << name << '"';
    }
    EXPECT_EQ(state.manager.name, "Varro");
}

TEST_F(SetupScreenTest, OkTakesTheNameOnceAndHandsOutTwentyPoints)
{
    enterName("Varro");
    EXPECT_EQ(state.manager.name, "Varro");
    EXPECT_EQ(state.ui.scratchIndex, 20);
    EXPECT_EQ(caption(find("Label7")), "20");
    EXPECT_EQ(caption(find("Label2")), "0");
    EXPECT_TRUE(shown("Image17"));
    EXPECT_FALSE(shown("Image3"));
    EXPECT_FALSE(find<QPushButton>("Command1")->isEnabled());
    // Later typing, random names and Enter no longer change the manager.
    nameBox()->setText("Marcus");
    pressEnter();
    // The random name image may still be clicked, but the manager's name and the points are
    // settled by now.
    click(find("Image18"));
    EXPECT_EQ(state.manager.name, "Varro");
    EXPECT_EQ(state.ui.scratchIndex, 20);
}

TEST_F(SetupScreenTest, PlusAndMinusKeepEveryRatingInRangeAndAcceptStaysOnceShown)
{
    enterName("Varro");
    clickTimes("Image14", 1);  // minus at 0: nothing but the click
    EXPECT_EQ(state.manager.loyalty, 0);
    EXPECT_EQ(state.ui.scratchIndex, 20);
    // Nineteen of twenty points are spent, so one is left and the accept image stays hidden.
    clickTimes("Image10", 19);
    EXPECT_FALSE(shown("Image3"));
    // Cleared here so that the log checked below holds just two clicks: the twentieth plus and the
    // refused one.
    audio.events.clear();
    clickTimes("Image10", 1);  // the twentieth point shows the accept image
    EXPECT_TRUE(shown("Image3"));
    EXPECT_EQ(caption(find("Label2")), "20");
    EXPECT_EQ(caption(find("Label7")), "0");
    clickTimes("Image11", 1);  // plus without points left: nothing but the click
    EXPECT_EQ(state.manager.performance, 0);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav", "sound click.wav"}));
    // Minus hands the point back: loyalty goes from 20 to 19 and the points left from 0 to 1. The
    // accept image stays although a point is unspent again.
    clickTimes("Image14", 1);
    EXPECT_EQ(state.manager.loyalty, 19);
    EXPECT_EQ(caption(find("Label7")), "1");
    EXPECT_TRUE(shown("Image3"));
    clickTimes("Image13", 1);
    EXPECT_EQ(state.manager.healing, 1);
    EXPECT_EQ(caption(find("Label4")), "1");
}

TEST_F(SetupScreenTest, RandomNameComesFromTheFirstNameList)
{
    click(find("Image18"));
    const std::string drawn = nameBox()->text().toStdString();
    const auto& items = lists.firstNames.items;
    EXPECT_NE(std::find(items.begin(), items.end(), drawn.substr(0, 20)), items.end()) << drawn;
    // The draw fills only the box; the manager has no name until OK takes it.
    EXPECT_TRUE(state.manager.name.empty());
}

TEST_F(SetupScreenTest, SeasonOptionsSetTheEndDay)
{
    // Option2 is the choice on opening, so it is clicked last, when its 21 is a change from the 16
    // set before it.
    const std::pair<const char*, int> options[] = {
        {"Option5", 11}, {"Option1", 16}, {"Option2", 21}};
    for (const auto& [option, endDay] : options) {
        audio.events.clear();
        click(find(option));
        EXPECT_EQ(state.calendar.seasonEndDay, endDay) << option;
        EXPECT_EQ(audio.events, std::vector<std::string>{"sound train.wav"});
    }
}

TEST_F(SetupScreenTest, AcceptBuildsTheWorldAndOpensTheWelcomeScreen)
{
    enterName("Varro");
    click(find("Option5"));
    // All twenty points must be spent, here on development alone, before the accept image can be
    // clicked.
    clickTimes("Image12", 20);
    audio.events.clear();
    click(find("Image3"));
    settle();
    ASSERT_NE(app.currentScreen(), nullptr);
    EXPECT_EQ(app.currentScreen()->objectName(), "mainint");
    // Guards the three indexed reads below. Their order matters: the setup music stops, the sword
    // sounds, then the welcome screen starts its own track, which is drawn, so only the beginning
    // of its name is compared.
    ASSERT_GE(audio.events.size(), 3u);
    EXPECT_EQ(audio.events[0], "stop");
    EXPECT_EQ(audio.events[1], "sound sword.wav");
    EXPECT_EQ(audio.events[2].rfind("media ambient", 0), 0u) << audio.events[2];
    EXPECT_EQ(state.manager.development, 20);
    EXPECT_EQ(state.calendar.seasonEndDay, 11);
    EXPECT_EQ(state.calendar.day, 1);
    EXPECT_GE(state.ludus.gold, 1000);
    EXPECT_FALSE(state.roster[1].name.empty());
    EXPECT_EQ(caption(find("Label1")), "Day 1, Season 1 - Praetor Varro");
    EXPECT_EQ(caption(find("Label13")), "15");
}

}  // namespace
}  // namespace corvale

namespace corvale {
namespace {

TEST_F(SetupScreenTest, HelpImageShowsTheRatingsPageAndTheScreenGoesOn)
{
    enterName("Varro");
    // This local string hides the fixture's shown() for the rest of the test.
    std::string shown;
    // The hook notes which page opened and accepts it at once, so no user is needed to close it.
    app.modalHook = [&shown](Popup& page) {
        shown = page.objectName().toStdString();
        page.accept();
    };
    audio.events.clear();
    click(find("Image4"));
    settle();
    // The hook holds a reference to the local string, so it is removed before that string goes out
    // of scope.
    app.modalHook = nullptr;
    EXPECT_EQ(shown, "help1");
    EXPECT_EQ(audio.events.front(), "sound click.wav");
    EXPECT_EQ(app.currentScreen()->objectName(), "setu");
    EXPECT_EQ(state.ui.scratchIndex, 20);
}

}  // namespace
}  // namespace corvale
