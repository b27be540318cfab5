// The day log pop-up "aflog": its controls before the click, the lines the one click fills, the
// driver's pauses and sound, and the three pop-ups it opens by name.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "hub/hub_frame_table.h"
#include "league/league_fixture.h"
#include "match/range_random.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

struct Place {
    const char* name;
    int left, top, width, height;  // twips
};

// The controls at their places on the 16485 x 9225 twip screen.
constexpr Place Places[] = {
    {"Command1", 6240, 840, 4335, 495},  {"Label1", 4560, 1280, 7575, 495},
    {"Label2", 3720, 2160, 9135, 375},   {"Label5", 3720, 4320, 9135, 375},
    {"Label9", 4920, 2445, 6855, 255},   {"Label12", 4920, 4605, 6855, 255},
    {"Label14", 11265, 2145, 1695, 375}, {"Label17", 11265, 4305, 1695, 375},
    {"Label6", 3720, 5280, 9135, 375},   {"Label8", 3720, 5880, 9135, 375},
    {"Label7", 3720, 6480, 9135, 375},   {"Label13", 3720, 7080, 9135, 375},
    {"Command2", 13560, 10080, 15, 135},
};

// Every league match won by side A (the weaker side: an upset) with no news and no death, the
// donation roll and the special event's roll 1, the next opponent slot 1 and sides 2-9.
test::RangeRandom scriptedDay()
{
    test::RangeRandom rng;
    rng.script(50, 300, {300, 50, 300, 50, 300, 50, 300, 50});
    rng.script(1, 1000,
               {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1, 1});
    rng.script(1, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    return rng;
}

class DayLogPopupTest : public test::UiFixture {
protected:
    test::RangeRandom day = scriptedDay();
    App dayApp{state, day, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR};
    std::vector<std::string> opened;
    std::function<void(Popup&)> atAflog;

    DayLogPopupTest()
    {
        state = test::leagueDay();
        state.calendar.day = 7;
        state.calendar.seasonEndDay = 21;
        for (RosterWarrior& w : state.roster) w.injury = "Healthy";
        state.roster[1].name = "Aulus Varro";
        state.roster[1].intangibles = 60;
        state.ludus.primarySlot = 1;
        state.ludus.gold = 1000;
        test::setFavour(state, FavourRoyalSupport);
        state.mission.text = "Collect gold";
        state.mission.target = 5;
        state.mission.progress = 5;
        state.dayLog.deathToday = 1;
        state.dayLog.victimName = "Brutus Kane";
        state.dayLog.killerName = "Aulus Varro";
        state.rivalMatches[1].betSide = 1;
        state.rivalMatches[1].betAmount = 100;
        state.dayLedger.attendance = 4000;
        dayApp.modalHook = [this](Popup& p) {
            opened.push_back(p.objectName().toStdString());
            if (p.objectName() == "aflog" && atAflog) atAflog(p);
        };
    }
    // A pop-up that notes the day and the pending notice it was opened on, then closes.
    ScreenEntry standIn(std::string name)
    {
        return test::ScopedScreen::popup([this, name](Popup&) {
            seen.push_back(name + " day " + std::to_string(state.calendar.day) + " notice " +
                           std::to_string(state.dayLog.deathToday));
        });
    }
    std::vector<std::string> seen;

    static QLabel* label(Popup& p, const char* name) { return findIn<QLabel>(&p, name); }
    static std::string text(Popup& p, const char* name)
    {
        return caption(label(p, name)).toStdString();
    }
    static bool shown(Popup& p, const char* name)
    {
        return findIn<QWidget>(&p, name)->isVisibleTo(&p);
    }
};

TEST_F(DayLogPopupTest, BeforeTheClickOnlyTheButtonAndTheEmptyLinesShow)
{
    atAflog = [](Popup& p) {
        EXPECT_EQ(p.size(), QSize(twipsToPixels(16485), twipsToPixels(9225)));
        for (const Place& c : Places) {
            SCOPED_TRACE(c.name);
            QWidget* w = findIn<QWidget>(&p, c.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), QRect(twipsToPixels(c.left), twipsToPixels(c.top),
                                           twipsToPixels(c.width), twipsToPixels(c.height)));
        }
        auto* button = findIn<QPushButton>(&p, "Command1");
        EXPECT_EQ(button->text(), "Click to sim the remainder of the Day.");
        EXPECT_TRUE(button->isVisibleTo(&p));
        for (const char* hidden : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7",
                                   "Label14", "Label15", "Label16", "Label17"})
            EXPECT_FALSE(shown(p, hidden)) << hidden;
        for (const char* empty : {"Label9", "Label10", "Label11", "Label12", "Label13"})
            EXPECT_EQ(text(p, empty), "") << empty;
        // Left without a click: the day stays as it is. The pop-up ends by its own button only,
        // so the test closes it by hand.
        p.accept();
    };
    ASSERT_TRUE(dayApp.showPopup("aflog"));
    EXPECT_EQ(state.calendar.day, 7);
    EXPECT_TRUE(pacer.calls.empty());
}

TEST_F(DayLogPopupTest, TheClickFillsTheLinesPausesAndOpensThePopUpsInOrder)
{
    test::ScopedScreen specev("specev", standIn("specev"));
    test::ScopedScreen specev2("specev2", standIn("specev2"));
    test::ScopedScreen funeral("funeral", standIn("funeral"));
    atAflog = [](Popup& p) {
        click(findIn<QWidget>(&p, "Command1"));
        EXPECT_FALSE(shown(p, "Command1"));
        EXPECT_TRUE(shown(p, "Label1"));
        EXPECT_EQ(text(p, "Label1"), "Simmed Match Results:");
        EXPECT_EQ(text(p, "Label2"), "Warrior1 defeated Warrior2");
        EXPECT_EQ(text(p, "Label5"), "Warrior7 defeated Warrior8");
        EXPECT_TRUE(shown(p, "Label2"));
        EXPECT_EQ(text(p, "Label9"), "Wager won! + 100 Gold");
        EXPECT_EQ(text(p, "Label10"), "");  // no bet on match 2
        EXPECT_TRUE(shown(p, "Label14"));
        EXPECT_EQ(text(p, "Label14"), "Upset!");
        EXPECT_EQ(text(p, "Label6"), "Deducting fees/processing training this turn...");
        EXPECT_EQ(text(p, "Label8"), "Generating new schedule for the next Season Day...");
        EXPECT_EQ(text(p, "Label13"), "You gain 500 Gold from a secret Royal source!");
        EXPECT_TRUE(shown(p, "Label7"));
        EXPECT_EQ(text(p, "Label7"),
                  "Updating injuries, win/loss records and doing final Day cleanup....");
    };
    ASSERT_TRUE(dayApp.showPopup("aflog"));
    EXPECT_EQ(opened, (std::vector<std::string>{"aflog", "specev", "specev2", "funeral"}));
    // The events come before the day moves on, the funeral after it, its notice still pending.
    EXPECT_EQ(seen, (std::vector<std::string>{"specev day 7 notice 1", "specev2 day 7 notice 1",
                                              "funeral day 8 notice 1"}));
    EXPECT_EQ(pacer.calls, (std::vector<std::string>{"pause 2", "pause 1", "pause 1", "pause 5"}));
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound simtheme.wav"});
    EXPECT_EQ(state.calendar.day, 8);
    EXPECT_EQ(state.dayLog.deathToday, 0);
    EXPECT_EQ(state.dayLedger.attendance, 0);
    EXPECT_EQ(state.ui.ambientMusicRequest, AmbientMusicRestart);
    EXPECT_DOUBLE_EQ(state.ludus.gold, 1600);  // the bet and the donation
    EXPECT_EQ(state.rivalMatches[1].betSide, 0);
}

// The blue wager line and the red "Upset!" mark stand on a dark ground once written; the
// empty wager line of a match without a bet leaves the stone bare.
TEST_F(DayLogPopupTest, WagerLinesAndUpsetMarksStandOnADarkGround)
{
    test::ScopedScreen specev("specev", test::ScopedScreen::none());
    test::ScopedScreen specev2("specev2", test::ScopedScreen::none());
    test::ScopedScreen funeral("funeral", test::ScopedScreen::none());
    auto groundGrey = [](const QImage& shot, QWidget* w) {
        // The ends of the line, clear of its centred text.
        const QRect r = w->geometry();
        long sum = 0, n = 0;
        for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
            for (int x : {r.left() + 4, r.left() + 6, r.right() - 6, r.right() - 4}) {
                sum += qGray(shot.pixel(x, y));
                ++n;
            }
        return n ? sum / n : 255L;
    };
    long bare = 0, wager = 0, upset = 0;
    atAflog = [&](Popup& p) {
        const long before = groundGrey(p.grab().toImage(), label(p, "Label9"));
        click(findIn<QWidget>(&p, "Command1"));
        const QImage shot = p.grab().toImage();
        bare = groundGrey(shot, label(p, "Label10"));  // no bet on match 2
        wager = groundGrey(shot, label(p, "Label9"));
        upset = groundGrey(shot, label(p, "Label14"));
        EXPECT_GT(before, 40);  // the stone itself
    };
    ASSERT_TRUE(dayApp.showPopup("aflog"));
    EXPECT_GT(bare, 40);
    EXPECT_LT(wager, 30);
    EXPECT_LT(upset, 30);
}

TEST_F(DayLogPopupTest, WithMusicOffNoThemeAndAPopUpNotBuiltIsSkipped)
{
    state.ui.musicOff = 1;
    test::ScopedScreen specev("specev", test::ScopedScreen::none());
    test::ScopedScreen specev2("specev2", standIn("specev2"));
    test::ScopedScreen funeral("funeral", standIn("funeral"));
    atAflog = [](Popup& p) { click(findIn<QWidget>(&p, "Command1")); };
    ASSERT_TRUE(dayApp.showPopup("aflog"));
    EXPECT_EQ(opened, (std::vector<std::string>{"aflog", "specev2", "funeral"}));
    EXPECT_TRUE(audio.events.empty());
    EXPECT_EQ(state.calendar.day, 8);
}

TEST_F(DayLogPopupTest, NothingPendingOpensNoPopUp)
{
    state.dayLog.deathToday = 0;
    state.mission.progress = 4;
    state.roster[1].daysAway = 2;  // nobody left to suspend
    test::ScopedScreen specev("specev", standIn("specev"));
    test::ScopedScreen specev2("specev2", standIn("specev2"));
    test::ScopedScreen funeral("funeral", standIn("funeral"));
    atAflog = [](Popup& p) { click(findIn<QWidget>(&p, "Command1")); };
    ASSERT_TRUE(dayApp.showPopup("aflog"));
    EXPECT_EQ(opened, std::vector<std::string>{"aflog"});
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace corvale
