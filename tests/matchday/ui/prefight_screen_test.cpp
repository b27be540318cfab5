#include "matchday/ui/prefight_screen.h"

#include <algorithm>
#include <map>

#include "hub/promotions.h"
#include "matchday/prefight.h"
#include "newgame/new_world.h"
#include "newgame/trait_names.h"
#include "persistence/saved_game.h"
#include "roster/roster_rules.h"
#include "shell/load_game.h"
#include "state/number_format.h"
#include "support/favours_and_traits.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

struct PrefightUi : public test::UiFixture {
    PrefightUi()
    {
        SeededRandom worldRng(77);
        generateNewWorld(state, worldRng, lists);
        state.ludus.primarySlot = 1;
        state.ludus.gold = 1000;
        for (RosterWarrior& w : state.roster) w.daysAway = 0;
    }
    bool chosen(const char* name) { return find(name)->property("chosen").toBool(); }
    int heard(const std::string& event) const
    {
        return static_cast<int>(std::count(audio.events.begin(), audio.events.end(), event));
    }
    // Today's figures as a first entry left them.
    void figuresPaid()
    {
        DayLedger& d = state.dayLedger;
        d.attendance = 12345;
        d.earnings = 2500;
        d.kingAttends = 1;
        d.kingMultiplierText = "5X";
    }
};

TEST_F(PrefightUi, AFearlessFighterIsNeverCautiousAndTheAttitudeInForcePlaysNoSound)
{
    test::setTrait(state.roster[1], TraitTotallyFearless);
    figuresPaid();
    app.switchScreen("newday");
    ASSERT_EQ(app.currentScreen()->objectName(), "newday");
    EXPECT_TRUE(chosen("Image5"));

    click(find("Image4"));  // Cautious: refused
    click(find("Image5"));  // Normal: already in force
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_EQ(heard("sound primf.wav"), 0);

    click(find("Image6"));
    EXPECT_EQ(state.dayLedger.battleAttitude, 3);
    EXPECT_EQ(heard("sound primf.wav"), 1);
    EXPECT_TRUE(chosen("Image6"));
    EXPECT_FALSE(chosen("Image5"));
    EXPECT_FALSE(chosen("Image4"));
}

// A return to the screen shows the figures in memory, the King again, and starts from Normal
// with its border; nothing is paid and the pre-fight music is not started again.
// The longest name a warrior can be given, of its widest letter, with a long career: each
// fighter's line stays one whole line in its box; a short one keeps the full size.
TEST_F(PrefightUi, AFighterLineWithALongNameAndCareerStaysOneLineInItsBox)
{
    RosterWarrior& w = state.roster[1];
    w.name = "WWWWWWWWWWWWWWWWWWWW";
    w.careerWins = 188, w.careerLosses = 177, w.careerKills = 19;
    state.match.opponentIndex = 2;
    LeagueWarrior& o = state.league[2];
    o.name = "Gaius Bo";
    o.careerWins = 3, o.careerLosses = 1, o.careerKills = 0;
    app.switchScreen("newday");
    auto* fighter = find<QLabel>("Label1");
    auto* opponent = find<QLabel>("Label3");
    EXPECT_EQ(caption(fighter), "WWWWWWWWWWWWWWWWWWWW  188-177-19");
    EXPECT_EQ(caption(opponent), "Gaius Bo  3-1-0");
    for (QLabel* line : {fighter, opponent}) {
        const QFontMetrics m(line->font());
        EXPECT_LE(m.horizontalAdvance(line->text()), line->contentsRect().width());
        EXPECT_LE(m.height(), line->contentsRect().height());
    }
    EXPECT_LT(fighter->font().pointSizeF(), opponent->font().pointSizeF());
    EXPECT_EQ(opponent->font().pointSizeF(), 22);
}

TEST_F(PrefightUi, AReturnShowsTheSameFiguresTheKingAndTheNormalAttitude)
{
    figuresPaid();
    state.dayLedger.battleAttitude = 3;  // chosen before going back to the hub
    app.switchScreen("newday");
    EXPECT_EQ(caption(find("Label6")), "12,345");
    EXPECT_EQ(caption(find("Label4")), "2,500");
    EXPECT_TRUE(find("Image8")->isVisibleTo(app.currentScreen()));
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_TRUE(chosen("Image5"));
    EXPECT_FALSE(chosen("Image6"));
    EXPECT_DOUBLE_EQ(state.ludus.gold, 1000);
    EXPECT_EQ(heard("media prefightmus.mp3"), 0);
}

// A King's "glory" day saved after its payment and loaded through the title's load into a
// fresh run: the pre-fight screen shows the day as the running game did, the King and the
// match picture among it, and pays nothing again.
TEST_F(PrefightUi, ADayLoadedAfterItsPaymentShowsItsFiguresTheKingAndItsMatch)
{
    GameState running;
    SeededRandom runningRng(2);
    test::startNewGame(running, runningRng, lists, SeasonEndDayDefault);
    choosePrimary(running, 1);
    for (int row = 1; row <= 6; ++row) togglePromotion(running, row);
    running.calendar.matchType = "glory";
    ASSERT_TRUE(enterPrefight(running, runningRng));
    ASSERT_EQ(running.dayLedger.kingAttends, 1);
    test::TempFolder saves;
    std::string error;
    ASSERT_TRUE(writeSavedGame(running, saves.path(), 1, &error)) << error;

    state = GameState{};
    ASSERT_TRUE(loadSavedGame(state, rng, lists, saves.path(), 1, &error)) << error;
    app.switchScreen("newday");
    EXPECT_EQ(caption(find("Label6")),
              QString::fromStdString(groupThousands(running.dayLedger.attendance)));
    EXPECT_EQ(caption(find("Label4")),
              QString::fromStdString(groupThousands(running.dayLedger.earnings)));
    EXPECT_NE(running.dayLedger.earnings, 0);
    EXPECT_TRUE(find("Image8")->isVisibleTo(app.currentScreen()));
    EXPECT_TRUE(find("Image14")->isVisibleTo(app.currentScreen()));
    EXPECT_DOUBLE_EQ(state.ludus.gold, running.ludus.gold);
    EXPECT_EQ(heard("media prefightmus.mp3"), 0);
}

TEST_F(PrefightUi, TheBreakdownShowsTheBaseTheBonusesBoughtTheKingAndTheTotal)
{
    figuresPaid();
    DayLedger& d = state.dayLedger;
    d.baseEarnings = 400;
    d.attendanceBonus = 0;  // no band today: no line
    d.smallParchmentBought = 1;
    d.smallParchmentBonus = 30;
    d.courtPartyBought = 1;
    d.courtPartyBonus = 167;
    d.silkBannerBonus = 55;  // another day's bonus of a promotion not bought today
    d.kingMultiplierText = "3X";
    d.earnings = 1791;
    struct Line {
        bool shown;
        QString text;
    };
    std::map<std::string, Line> lines;
    app.modalHook = [&](Popup& p) {
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                 "Label7", "Label8", "Label12", "Label13"}) {
            QWidget* w = findIn<QWidget>(&p, name);
            lines[name] = {w && w->isVisibleTo(&p), caption(w)};
        }
        click(findIn<QWidget>(&p, "Image1"));
    };
    app.switchScreen("newday");
    click(find("Label4"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines["Label1"].text, "Base Earnings Total: 400");
    EXPECT_FALSE(lines["Label2"].shown);
    EXPECT_TRUE(lines["Label3"].shown);
    EXPECT_EQ(lines["Label3"].text, "Small Parchment on Wall Bonus: 30");
    for (const char* hidden : {"Label4", "Label5", "Label6", "Label7"})
        EXPECT_FALSE(lines[hidden].shown) << hidden;
    EXPECT_TRUE(lines["Label8"].shown);
    EXPECT_EQ(lines["Label8"].text, "Party for King's Court Bonus: 167");
    EXPECT_EQ(lines["Label13"].text, "The King's Multiplier: 3X");
    EXPECT_EQ(lines["Label12"].text, "Final Earnings Total: 1791");
    EXPECT_EQ(heard("sound train.wav"), 2);  // the figure's click and the close
}

}  // namespace
}  // namespace corvale
