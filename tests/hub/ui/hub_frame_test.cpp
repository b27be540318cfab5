#include <QFontMetrics>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "platform/controls.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

// Stands in for a hub screen: only the frame.
class BareHubScreen : public Screen {
public:
    BareHubScreen(App& app, QWidget* parent, std::string name) : Screen(app, parent)
    {
        // The name selects the layout, so one class can stand in for every hub screen.
        addHubFrame(*this, name);
    }
    void load() override { fillHubStatusBar(*this); }
};

class BareHelpPage : public Popup {
public:
    using Popup::Popup;
};

// Stand-ins under the real screen names for one test; the latest is undone first.
class ScopedScreens {
public:
    void screen(const std::string& name)
    {
        // The lambda copies the name because the entry outlives this call.
        add(name, {[name](App& a, QWidget* p) -> Screen* { return new BareHubScreen(a, p, name); },
                   nullptr});
    }
    void popup(const std::string& name)
    {
        add(name, {nullptr, [](App& a, QWidget* p) -> Popup* { return new BareHelpPage(a, p); }});
    }
    void absent(const std::string& name) { add(name, test::ScopedScreen::none()); }
    // A vector does not promise to destroy its elements from the back, so they are popped one by
    // one. The order matters when one name is registered twice, as when a test makes a screen
    // absent after SetUp has registered it: the later entry has to go before the earlier one.
    ~ScopedScreens()
    {
        while (!scoped_.empty()) scoped_.pop_back();
    }

private:
    void add(const std::string& name, ScreenEntry entry)
    {
        scoped_.push_back(std::make_unique<test::ScopedScreen>(name, std::move(entry)));
    }
    // Each registration lasts as long as its object, and the pointers keep those objects in place
    // when the vector grows.
    std::vector<std::unique_ptr<test::ScopedScreen>> scoped_;
};

class HubFrameTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        // Every screen is registered before a test switches to one, so that the tabs find their
        // destinations present.
        for (const HubScreenLayout& layout : HubScreens) {
            screens.screen(std::string(layout.screen));
            // A layout with an empty helpPage has no help button and needs no pop-up.
            if (!layout.helpPage.empty()) screens.popup(std::string(layout.helpPage));
        }
        // The label width checks depend on the window size, so it is fixed here.
        app.frame().resize(1366, 768);
    }
    // As a member of the derived fixture this is destroyed before the UiFixture base, so the
    // registrations are undone while the app still exists.
    ScopedScreens screens;
};

// The tool tips of the six tabs, as the player reads them.
std::string expectedTabTooltip(std::string_view destination)
{
    static const std::map<std::string_view, std::string> tips = {
        {"mainrost",
         "This allows you to assign a new fighter as your prime one, and make decisions regarding "
         "your men."},
        {"favors",
         "This allows you to access and get various Favors using your Influence that have effects "
         "on the game."},
        {"gameopt",
         "This displays your overall record and your stats as a manager, and allows you to save "
         "the current season and exit the game."},
        {"nextday",
         "Allows you to view the next warrior you are scheduled to fight, and their stats, and "
         "start the next day of the season."},
        {"notices",
         "Allows you to promote your warriors to the surrounding regions using your Influence, "
         "possibly increasing your earnings and attendance for a match."},
        {"standing",
         "Allows you to read news reports about occurances and events in the league, and view "
         "current league standings."},
    };
    const auto it = tips.find(destination);
    // An unknown destination gives an empty text, so a tab without an entry here fails the
    // comparison unless its tool tip is empty as well.
    return it == tips.end() ? std::string() : it->second;
}

TEST_F(HubFrameTest, EveryTabOfEveryScreenLeadsToItsDestinationInPlace)
{
    for (const HubScreenLayout& layout : HubScreens) {
        for (const HubTab& tab : hubTabsOf(layout.screen)) {
            SCOPED_TRACE(std::string(layout.screen) + " " + std::string(tab.control));
            // The click leaves the screen, so each tab starts with a fresh switch.
            Screen* from = app.switchScreen(std::string(layout.screen));
            ASSERT_NE(from, nullptr);
            // An unusual position and size show that the next screen takes over the geometry of
            // the one it replaces, not a default.
            from->setGeometry(7, 9, 1300, 700);
            auto* label = find<ClickLabel>(std::string(tab.control).c_str());
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->isHidden());
            EXPECT_EQ(label->toolTip().toStdString(), expectedTabTooltip(tab.destination));
            audio.events.clear();
            click(label);
            settle();
            ASSERT_NE(app.currentScreen(), nullptr);
            EXPECT_EQ(app.currentScreen()->objectName().toStdString(), tab.destination);
            EXPECT_EQ(app.currentScreen()->geometry(), QRect(7, 9, 1300, 700));
            EXPECT_TRUE(audio.heard("sound click.wav"));
        }
    }
}

TEST_F(HubFrameTest, NoScreenHasATabToItself)
{
    // On the roster and standings screens these names belong to other labels, never to tabs.
    for (const HubScreenLayout& layout : HubScreens) {
        app.switchScreen(std::string(layout.screen));
        for (const HubTab& tab : HubTabs) {
            // Only the control that would lead to the current screen is looked up. The search is
            // for a ClickLabel, so a label of another type with the same name does not count.
            if (tab.destination != layout.screen) continue;
            auto* label = find<ClickLabel>(std::string(tab.control).c_str());
            EXPECT_EQ(label, nullptr) << layout.screen;
        }
    }
}

TEST_F(HubFrameTest, ATabToAScreenThatDoesNotExistIsHidden)
{
    screens.absent("favors");
    app.switchScreen("mainint");
    auto* favors = find<ClickLabel>("Label14");
    ASSERT_NE(favors, nullptr);
    EXPECT_TRUE(favors->isHidden());
    // Another tab on the same screen stays visible, so the hiding concerns just the missing
    // destination.
    EXPECT_FALSE(find<ClickLabel>("Label12")->isHidden());
}

TEST_F(HubFrameTest, HelpButtonOpensTheScreensPageAndLeavesTheScreen)
{
    for (const HubScreenLayout& layout : HubScreens) {
        SCOPED_TRACE(std::string(layout.screen));
        Screen* screen = app.switchScreen(std::string(layout.screen));
        auto* help = find<ClickLabel>("Image34");
        if (layout.helpPage.empty()) {
            EXPECT_EQ(help, nullptr);
            continue;
        }
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->toolTip(), "View Help about this screen.");
        std::string shown;
        // The hook notes which page opened and accepts it at once, so that the modal call returns.
        app.modalHook = [&shown](Popup& page) {
            shown = page.objectName().toStdString();
            page.accept();
        };
        audio.events.clear();
        click(help);
        settle();
        EXPECT_EQ(shown, layout.helpPage);
        EXPECT_EQ(audio.events.front(), "sound click.wav");
        // The pointer is compared, not the name: the very same screen object must still be there,
        // not a new one of the same kind.
        EXPECT_EQ(app.currentScreen(), screen);
        app.modalHook = nullptr;
    }
}

TEST_F(HubFrameTest, StatusBarShowsTheMissionStripOnlyWhileAMissionIsSet)
{
    state.calendar.day = 3;
    state.calendar.season = 2;
    state.manager.name = "Varro";
    state.ludus.gold = 1500;
    state.ludus.influence = 15;
    app.switchScreen("nextday");
    EXPECT_EQ(caption(find("Label1")), "Day 3, Season 2 - Praetor Varro");
    EXPECT_EQ(caption(find("Label2")), "1,500");
    EXPECT_EQ(caption(find("Label13")), "15");
    // The progress label has a different name on each screen: Label11 on nextday, Label3 on
    // standing and Label12 on mainrost.
    for (const char* name : {"Image35", "Label49", "Label11"}) EXPECT_TRUE(find(name)->isHidden());

    state.mission.text = "Bribe 3 Opponents = Gain 2 to All Warrior Stats";
    state.mission.target = 3;
    state.mission.progress = 2;
    // The switch is what brings the new mission into the status bar.
    app.switchScreen("standing");
    for (const char* name : {"Image35", "Label49", "Label3"}) EXPECT_FALSE(find(name)->isHidden());
    EXPECT_EQ(caption(find("Label3")), "Progress: 2/3");
    EXPECT_EQ(caption(find("Label49")), "Bribe 3 Opponents = Gain 2 to All Warrior Stats");

    // The welcome screen has no mission strip at all.
    app.switchScreen("mainint");
    EXPECT_EQ(find("Image35"), nullptr);
    EXPECT_EQ(find("Label49"), nullptr);
}

TEST_F(HubFrameTest, LongStatusTextsStayOnOneLineWithinTheirLabels)
{
    state.manager.name = "Maximilianus Severus";  // the longest name the set-up takes
    state.calendar.day = 20;
    state.calendar.season = 12;
    state.ludus.gold = 123456789;
    state.mission.text = "Win 6 Straight Matches = Gain 3 to All Warrior Stats";
    state.mission.target = 6;
    app.switchScreen("favors");
    for (const char* name : {"Label1", "Label2", "Label49", "Label11"}) {
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->wordWrap()) << name;
        // The text is measured in the font the label has after loading, so a size reduced to fit
        // is already counted.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << name;
    }
    EXPECT_EQ(caption(find("Label49")), "Win 6 Straight Matches = Gain 3 to All Warrior Stats");
    // A short text keeps the size it was designed with.
    EXPECT_DOUBLE_EQ(find<QLabel>("Label11")->font().pointSizeF(), 12.75);
    // The longest mission beside a long count ends before the progress text begins.
    state.mission.text = "Collect 4,870 Gold = Gain 4 League Pts (Leader)";
    state.mission.target = 4870;
    state.mission.progress = 1698;
    app.switchScreen("mainrost");
    auto* mission = find<QLabel>("Label49");
    auto* progress = find<QLabel>("Label12");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(progress, nullptr);
    const int progressWidth = QFontMetrics(progress->font()).horizontalAdvance(progress->text());
    // The progress text is centred in its label, so it begins after half of the unused width. In a
    // label 200 wide with a text of 120 it would start 40 to the right of the label's edge, and
    // the mission text must end before that point.
    EXPECT_LT(mission->x() + QFontMetrics(mission->font()).horizontalAdvance(mission->text()),
              progress->x() + (progress->width() - progressWidth) / 2);
}

TEST_F(HubFrameTest, TabsAndHelpButtonShowTheGamesHandPointer)
{
    app.switchScreen("nextday");
    for (const char* name : {"Label12", "Label14", "Label15", "Label17", "Label18", "Image34"}) {
        auto* control = find<ClickLabel>(name);
        ASSERT_NE(control, nullptr) << name;
        // Qt reports BitmapCursor for a cursor made from a picture, so a standard shape such as
        // the pointing hand would fail here.
        EXPECT_EQ(control->cursor().shape(), Qt::BitmapCursor) << name;
    }
}

}  // namespace
}  // namespace corvale
