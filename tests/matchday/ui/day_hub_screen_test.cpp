#include "matchday/ui/day_hub_screen.h"

#include <QPointer>
#include <algorithm>

#include "hub/hub_frame_table.h"
#include "league/headless_day_log.h"
#include "match/fake_attacks.h"
#include "match/ui/fight_screen.h"
#include "newgame/new_world.h"
#include "state/number_format.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

// The world comes from the fixed seed 77, so every test starts from the same one. The primary slot
// and the days away are set after generateNewWorld, so they hold whatever it wrote there.
struct DayHubUi : public test::UiFixture {
    DayHubUi()
    {
        state.manager.name = "Aurelius";
        state.manager.performance = 5;
        state.calendar.seasonEndDay = 16;
        state.dayLedger.battleAttitude = 2;
        SeededRandom worldRng(77);
        generateNewWorld(state, worldRng, lists);
        state.ludus.primarySlot = 1;
        for (RosterWarrior& w : state.roster) w.daysAway = 0;
    }
    // Asks about visibility relative to the current screen, so the answer does not depend on the
    // window itself being on display. A name that is not found also gives false, so a false result
    // does not tell a hidden widget from an absent one.
    bool shown(const char* name)
    {
        QWidget* w = find(name);
        return w && w->isVisibleTo(app.currentScreen());
    }
    // Takes the pop-up as its root because pop-ups reuse the hub's widget names: Image2 exists on
    // the hub, in the schedule and on the arena map.
    static bool shownIn(QWidget* root, const char* name)
    {
        QWidget* w = findIn<QWidget>(root, name);
        return w && w->isVisibleTo(root);
    }
    QString goldShown() { return caption(find("Label2")); }
    static QString gold(double g) { return QString::fromStdString(goldText(g)); }
    // Counts only events that start with "sound " or "sync "; others, such as music, are left out.
    // The index must be an earlier audio.events.size(), so that it never lies past the end.
    std::size_t soundsAfter(std::size_t from) const
    {
        return static_cast<std::size_t>(
            std::count_if(audio.events.begin() + static_cast<std::ptrdiff_t>(from),
                          audio.events.end(), [](const std::string& e) {
                              return e.starts_with("sound ") || e.starts_with("sync ");
                          }));
    }
};

TEST_F(DayHubUi, EveryPopUpOfTheHubCanBeOpened)
{
    app.switchScreen("nextday");
    for (const char* name : {"Image2", "Image11", "Image18", "Image6"}) {
        ASSERT_NE(find(name), nullptr) << name;
        EXPECT_TRUE(find(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(shown("Image34"));  // help8
    std::vector<std::string> opened;
    // Accepting each pop-up at once closes it, so the next click reaches the hub again.
    app.modalHook = [&](Popup& p) {
        opened.push_back(p.objectName().toStdString());
        p.accept();
    };
    // Image6 is checked above but not clicked here, because it leaves the hub for the pre-fight
    // screen.
    for (const char* name : {"Image2", "Image11", "Image18", "Image34"}) click(find(name));
    EXPECT_EQ(opened, (std::vector<std::string>{"sched", "arenamap", "ludusup", "help8"}));
}

// The stat headings over the opponent's and the roster's columns are narrow: each must show
// its whole word, never a clipped one.
TEST_F(DayHubUi, EveryStatHeadingFitsItsColumn)
{
    app.switchScreen("nextday");
    for (const char* name :
         {"Label8", "Label9", "Label10", "Label21", "Label52", "OpponentHeading1",
          "OpponentHeading2", "OpponentHeading3", "OpponentHeading4", "OpponentHeading5"}) {
        auto* heading = find<QLabel>(name);
        ASSERT_NE(heading, nullptr) << name;
        EXPECT_FALSE(heading->text().isEmpty()) << name;
        EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()),
                  heading->contentsRect().width())
            << name << " " << heading->text().toStdString();
    }
    // Pins the full word, since a shortened caption would pass the width check as well.
    EXPECT_EQ(caption(find("Label52")), "Intangibles");
}

// The four flags are what the hub must show before any click: Image5 visible, Image5 enabled,
// Label27 visible, Image16 visible. amountText is read only when amount is true. The two
// AfterClick values also hold for cases where the button is hidden and no click is made.
struct BribeCase {
    const char* name;
    int offer;
    int paid;
    double gold;
    bool button, enabled, amount, paidMark;
    const char* amountText;
    double goldAfterClick;
    int progressAfterClick;
};

class DayHubBribe : public DayHubUi, public ::testing::WithParamInterface<BribeCase> {};

TEST_P(DayHubBribe, ShowsTheControlsAndPaysOnlyWhatTheGoldCovers)
{
    const BribeCase& c = GetParam();
    state.dayLedger.bribeOffer = c.offer;
    state.dayLedger.bribePaid = c.paid;
    state.ludus.gold = c.gold;
    // With this mission kind a paid bribe moves progress from 0 to 1, so progress later tells
    // whether the click paid.
    state.mission.kind = 4;
    state.mission.progress = 0;
    app.switchScreen("nextday");
    EXPECT_EQ(shown("Image5"), c.button);
    EXPECT_EQ(find("Image5")->isEnabled(), c.enabled);
    EXPECT_EQ(shown("Label27"), c.amount);
    if (c.amount) EXPECT_EQ(caption(find("Label27")), c.amountText);
    EXPECT_EQ(shown("Image16"), c.paidMark);

    // In the no_offer case the button is visible but disabled, so this click must change nothing.
    if (c.button) click(find("Image5"));
    EXPECT_DOUBLE_EQ(state.ludus.gold, c.goldAfterClick);
    EXPECT_EQ(state.mission.progress, c.progressAfterClick);
    const bool paidNow = c.progressAfterClick == 1;
    EXPECT_EQ(audio.heard("sound bet.wav"), paidNow);
    if (paidNow) {
        EXPECT_TRUE(shown("Image16"));
        EXPECT_FALSE(shown("Image5"));
        EXPECT_FALSE(shown("Label27"));
        EXPECT_EQ(goldShown(), gold(c.goldAfterClick));
        // Built again the same day, the hub shows only the mark.
        app.switchScreen("nextday");
        EXPECT_TRUE(shown("Image16"));
        EXPECT_FALSE(shown("Image5"));
    }
}

// An offer of 300 against 300 gold can be paid and leaves 0, so the limit includes equality; at
// 301 the button and the amount both vanish. No offer looks different: the button stays, disabled,
// beside "No Bribe". The paid case differs from no_offer only in bribePaid, which alone swaps the
// controls for the mark. The case names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bribes, DayHubBribe,
    ::testing::Values(
        BribeCase{"offer_equal_to_the_gold", 300, 0, 300, true, true, true, false, "300", 0, 1},
        BribeCase{"offer_one_above_the_gold", 301, 0, 300, false, false, false, false, "", 300, 0},
        BribeCase{"no_offer", 0, 0, 300, true, false, true, false, "No Bribe", 300, 0},
        BribeCase{"paid", 0, 10, 300, false, false, false, true, "", 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayHubUi, GoldSpentOnUpgradesRedrawsTheGoldTheStatsAndTheBribe)
{
    state.ludus.gold = 1000;
    state.dayLedger.bribeOffer = 400;
    state.dayLedger.bribePaid = 0;
    state.roster[3] = RosterWarrior{};
    state.roster[3].strength = 12;  // an empty slot's stored values still show
    // Stands in for the upgrades pop-up and changes the state directly, so what is tested is the
    // hub's own redraw once the pop-up closes.
    test::ScopedScreen upgrades("ludusup", test::ScopedScreen::popup([this](Popup&) {
                                    state.ludus.gold = 300;
                                    state.roster[1].speed += 7;
                                    state.roster[3].strength += 7;
                                }));
    app.switchScreen("nextday");
    ASSERT_TRUE(shown("Image5"));
    click(find("Image18"));
    EXPECT_EQ(goldShown(), gold(300));
    EXPECT_EQ(caption(find("Label26")), QString::number(state.roster[1].speed));
    // 12 stored plus the 7 added in the pop-up.
    EXPECT_EQ(caption(find("Label51")), "19");
    EXPECT_TRUE(shown("Label51"));
    // The offer is above the gold now: no bribe control, and a click pays nothing.
    EXPECT_FALSE(shown("Image5"));
    EXPECT_FALSE(shown("Label27"));
    // The offer itself is kept; it is only hidden, because 400 is more than the 300 left.
    EXPECT_EQ(state.dayLedger.bribeOffer, 400);
}

TEST_F(DayHubUi, APromotionOnTheArenaMapRedrawsTheGoldAndTheBribe)
{
    // The requirements sit on the level being left: 5 wins meet the 5 asked, and the price of 800
    // leaves 200 of the 1000 gold. That is below the offer of 300, so the promotion must also hide
    // the bribe button.
    state.ludus.arenaLevel = 1;
    state.arenaLevels[1].promotionWins = 5;
    state.arenaLevels[1].promotionPrice = 800;
    state.manager.careerWins = 5;
    state.ludus.gold = 1000;
    state.dayLedger.bribeOffer = 300;
    state.dayLedger.bribePaid = 0;
    app.modalHook = [](Popup& p) {
        if (p.objectName() == "arenamap") click(findIn<QWidget>(&p, "Image2"));
    };
    app.switchScreen("nextday");
    click(find("Image11"));
    EXPECT_EQ(state.ludus.arenaLevel, 2);
    EXPECT_EQ(goldShown(), gold(200));
    EXPECT_FALSE(shown("Image5"));
    EXPECT_TRUE(audio.heard("sound sword.wav"));
}

TEST_F(DayHubUi, WithoutAPrimaryFighterTheBeginButtonDoesNothing)
{
    state.ludus.primarySlot = 0;
    app.switchScreen("nextday");
    for (const char* mark : {"Image14", "Image15", "Image17"}) EXPECT_FALSE(shown(mark)) << mark;
    const std::size_t before = audio.events.size();
    click(find("Image6"));
    EXPECT_EQ(app.currentScreen()->objectName(), "nextday");
    // An equal count means that not even a click sound was played.
    EXPECT_EQ(audio.events.size(), before);
}

// The whole day as a player meets it, with a stand-in day log.
TEST_F(DayHubUi, FromTheRosterThroughTheMatchToTheNextDaysRoster)
{
    test::FakeAttacks attacks;
    attacks.playerDamage = 60;  // the first hit decides it
    state.ui.combatTextSpeed = 1;
    state.match.tacticLocked = 1;  // no orders asked
    // No attendance has been drawn yet, so the first visit to newday has to produce one.
    state.dayLedger.attendance = 0;
    const int day = state.calendar.day;
    std::vector<std::string> popups;
    std::size_t eventsAtDayLog = 0;
    // Replaces the day log with its screenless run and notes how many audio events there were when
    // it ended, so that later sounds can be told apart.
    test::ScopedScreen dayLog("aflog", test::ScopedScreen::popup([&](Popup&) {
                                  runDayLogHeadless(state, rng, lists);
                                  eventsAtDayLog = audio.events.size();
                              }));
    // Closes each pop-up after the match by its own button. Which ones follow the box score is
    // left open; only the first name is checked.
    app.modalHook = [&](Popup& p) {
        popups.push_back(p.objectName().toStdString());
        if (p.objectName() == "boxscore") click(findIn<QWidget>(&p, "Image1"));
        if (p.objectName() == "funeral") click(findIn<QWidget>(&p, "Image1"));
        if (p.objectName() == "questres") click(findIn<QWidget>(&p, "Image1"));
    };

    app.switchScreen("mainrost");
    click(find("Label16"));
    ASSERT_EQ(app.currentScreen()->objectName(), "nextday");
    click(find("Image6"));
    ASSERT_EQ(app.currentScreen()->objectName(), "newday");
    // Taken after the first entry, as the measure for the second one below.
    const double goldPaid = state.ludus.gold;
    const int attendance = state.dayLedger.attendance;
    const QString earnings = caption(find("Label4"));
    EXPECT_GT(attendance, 0);
    EXPECT_EQ(caption(find("Label6")), QString::fromStdString(groupThousands(attendance)));

    click(find("Image13"));  // back to the hub, then begin again
    ASSERT_EQ(app.currentScreen()->objectName(), "nextday");
    click(find("Image6"));
    ASSERT_EQ(app.currentScreen()->objectName(), "newday");
    EXPECT_EQ(state.dayLedger.attendance, attendance);
    EXPECT_DOUBLE_EQ(state.ludus.gold, goldPaid);  // paid once
    EXPECT_EQ(caption(find("Label4")), earnings);

    click(find("Image7"));
    // The cast gives null if the current screen is not the fight.
    auto* fight = qobject_cast<FightScreen*>(app.currentScreen());
    ASSERT_NE(fight, nullptr);
    // The attacks have to be in place before the next click starts the fight, and the object is
    // declared at the top of the test so that it outlives it.
    fight->setAttacks(attacks);
    // The fight, its pop-ups and the day log all run within this click, so the lines after it
    // already see the next day's roster.
    click(find("Image1"));

    ASSERT_NE(app.currentScreen(), nullptr);
    EXPECT_EQ(app.currentScreen()->objectName(), "mainrost");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.front(), "boxscore");
    EXPECT_EQ(state.calendar.day, day + 1);
    EXPECT_EQ(state.dayLedger.attendance, 0);
    // Above zero shows that the day log was reached; otherwise the count below would start from
    // the first event of the test.
    ASSERT_GT(eventsAtDayLog, 0u);
    // The switch to the roster plays no sound.
    EXPECT_EQ(soundsAfter(eventsAtDayLog), 0u);
    settle();
}

// --- the schedule ---------------------------------------------------------------------------

struct ScheduleUi : public DayHubUi {
    // Opens the schedule, runs `act` in it, closes it.
    template <typename F>
    void inSchedule(F act)
    {
        // The hook holds its own copy of act, because it stays set in app after this function has
        // returned.
        app.modalHook = [act](Popup& p) {
            act(p);
            p.accept();
        };
        // A fatal assertion returns only from this helper, which must therefore return void; the
        // calling test goes on.
        ASSERT_TRUE(app.showPopup("sched"));
    }
};

TEST_F(ScheduleUi, TwoPanelsOpenedFirstCannotStakeMoreThanTheGoldTogether)
{
    state.ludus.gold = 600;
    state.dayLedger.betsTotal = 0;
    for (RivalMatch& m : state.rivalMatches) m.betPanelOpen = m.betSide = m.betAmount = 0;
    // The stake pictures run six to a match from Image7, so Image13 and Image15 are match 2's
    // counterparts of Image7 and Image9. Both panels open while nothing is staked, so each offers
    // sums that no longer fit together, and the limit has to be checked again at the click: 500 +
    // 500 is above 600 and refused, while 500 + 100 equals 600 and is taken.
    inSchedule([](Popup& p) {
        click(findIn<QWidget>(&p, "Image2"));  // match 1 open: all six offered
        click(findIn<QWidget>(&p, "Image3"));  // match 2 open: all six offered too
        EXPECT_TRUE(shownIn(&p, "Image9"));
        EXPECT_TRUE(shownIn(&p, "Image15"));
        click(findIn<QWidget>(&p, "Image9"));   // 500 on match 1, side A
        click(findIn<QWidget>(&p, "Image15"));  // 500 on match 2: refused
        EXPECT_TRUE(shownIn(&p, "Image15"));    // still offered, nothing placed
        click(findIn<QWidget>(&p, "Image13"));  // 100 on match 2 fits: 600
    });
    EXPECT_EQ(state.rivalMatches[1].betAmount, 500);
    EXPECT_EQ(state.rivalMatches[2].betAmount, 100);
    EXPECT_EQ(state.rivalMatches[2].betSide, 1);
    EXPECT_EQ(state.dayLedger.betsTotal, 600);
    EXPECT_DOUBLE_EQ(state.ludus.gold, 600);  // betting moves no gold

    // Opened again: each bet in force shows its own button and cancels by its icon.
    inSchedule([this](Popup& p) {
        EXPECT_TRUE(shownIn(&p, "Image9"));
        EXPECT_FALSE(shownIn(&p, "Image7"));
        EXPECT_TRUE(shownIn(&p, "Image13"));
        // The same icon that opened the panel now cancels the bet of 500, which takes the total
        // from 600 to 100.
        click(findIn<QWidget>(&p, "Image2"));
        EXPECT_FALSE(shownIn(&p, "Image9"));
        EXPECT_EQ(state.dayLedger.betsTotal, 100);
    });
    EXPECT_EQ(state.rivalMatches[1].betSide, 0);
    EXPECT_DOUBLE_EQ(state.ludus.gold, 600);
}

TEST_F(ScheduleUi, UnderAHundredGoldTheBetIconsHide)
{
    // Gold can hold fractions: 99.5 must not be rounded up to the 100 at which the icons appear.
    state.ludus.gold = 99.5;
    inSchedule([](Popup& p) {
        for (const char* icon : {"Image2", "Image3", "Image4", "Image6"})
            EXPECT_FALSE(shownIn(&p, icon)) << icon;
    });
    state.ludus.gold = 100;
    inSchedule([](Popup& p) {
        for (const char* icon : {"Image2", "Image3", "Image4", "Image6"})
            EXPECT_TRUE(shownIn(&p, icon)) << icon;
    });
}

// The 24 stake pictures are 750 twips square, and each shows its picture unstretched.
TEST_F(ScheduleUi, EveryStakePictureIsSquare)
{
    inSchedule([](Popup& p) {
        // Six stakes for each of four matches: 7 to 30.
        for (int n = 7; n <= 30; ++n) {
            const std::string name = "Image" + std::to_string(n);
            auto* stake = findIn<QLabel>(&p, name.c_str());
            ASSERT_NE(stake, nullptr) << name;
            EXPECT_EQ(stake->width(), twipsToPixels(750)) << name;
            EXPECT_EQ(stake->height(), twipsToPixels(750)) << name;
            // The label's size is checked above; a square picture in a square label keeps its
            // proportions.
            const QPixmap shown = stake->pixmap();
            ASSERT_FALSE(shown.isNull()) << name;
            EXPECT_EQ(shown.width(), shown.height()) << name;
        }
    });
}

// --- the arena map --------------------------------------------------------------------------

TEST_F(DayHubUi, TheArenaMapShowsOnlyThePromotionsStillAheadAndTicksEveryLevelReached)
{
    state.manager.careerWins = 0;
    for (int level = 1; level <= 4; ++level) {
        state.ludus.arenaLevel = static_cast<std::int16_t>(level);
        app.modalHook = [&](Popup& p) {
            // Button k leads from level k to k + 1, so at level 2 the first is gone and the other
            // two remain. At level 4 none is left, which is why the click below is skipped: index
            // 3 would lie past the end of this array.
            const std::array<const char*, 3> buttons = {"Image2", "Image10", "Image11"};
            const std::array<const char*, 3> prices = {"Label10", "Label15", "Label16"};
            for (int k = 1; k <= 3; ++k) {
                const bool ahead = level <= k;
                EXPECT_EQ(shownIn(&p, buttons[static_cast<std::size_t>(k - 1)]), ahead)
                    << level << " " << k;
                EXPECT_EQ(shownIn(&p, prices[static_cast<std::size_t>(k - 1)]), ahead);
            }
            const std::array<const char*, 4> ticks = {"Image3", "Image4", "Image7", "Image9"};
            for (int l = 1; l <= 4; ++l)
                EXPECT_EQ(shownIn(&p, ticks[static_cast<std::size_t>(l - 1)]), l <= level)
                    << level << " " << l;
            // Not enough wins: the click changes nothing and the map stays open.
            if (level < 4) click(findIn<QWidget>(&p, buttons[static_cast<std::size_t>(level - 1)]));
            EXPECT_TRUE(p.isVisible());
            p.accept();
        };
        ASSERT_TRUE(app.showPopup("arenamap"));
        // With no career wins the click must not have raised the level.
        EXPECT_EQ(state.ludus.arenaLevel, level);
    }
}

}  // namespace
}  // namespace corvale
