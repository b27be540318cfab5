#include "season/ui/season_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/fake_attacks.h"
#include "match/match_fixture.h"
#include "match/ui/fight_screen.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

// The school's Aulus Varro in roster slot 1 and nine league warriors rated 200 with 10-5-1
// seasons; the orders screen and the funeral notice are closed as a player would.
struct SeasonUi : test::UiFixture {
    test::FakeAttacks attacks;
    // Object names of the modal popups in the order they opened; tests look here to prove that a
    // notice did or did not appear.
    std::vector<std::string> popups;

    SeasonUi()
    {
        test::makeFighters(state);
        for (int i = 1; i <= LeagueSlots; ++i) {
            LeagueWarrior& w = state.league[i];
            w.name = "League " + std::to_string(i);
            w.portrait = static_cast<std::int16_t>(i);
            w.age = 25;
            w.strength = w.speed = w.agility = w.durability = 50;
            w.intangibles = 40;
            w.seasonWins = 10;
            w.seasonLosses = 5;
            w.seasonKills = 1;
            w.injury = "Healthy";
        }
        state.roster[1].age = 25;
        state.roster[1].contractSeasons = 2;
        state.calendar.season = 3;
        // The name is recorded before the click that closes the popup. A popup without an Image1
        // is recorded and left alone.
        app.modalHook = [this](Popup& p) {
            popups.push_back(p.objectName().toStdString());
            if (QWidget* ok = findIn<QWidget>(&p, "Image1")) click(ok);
        };
    }
    // Values 1 to 9 are league slots, 10 is the school's own fighter and 0 is an empty place.
    // Places 1 and 2 meet in one semi-final, 3 and 4 in the other, so seed(4, 2, 10, 7) puts the
    // player in the second against League 7.
    void seed(int a, int b, int c, int d)
    {
        state.championship.seed1 = a;
        state.championship.seed2 = b;
        state.championship.seed3 = c;
        state.championship.seed4 = d;
    }
    bool shown(const char* name)
    {
        // A missing widget counts as not shown. isVisibleTo asks whether the widget would show
        // along with its screen, so the answer does not depend on a real window being open.
        return find(name) && find(name)->isVisibleTo(app.currentScreen());
    }
    std::string current() { return app.currentScreen()->objectName().toStdString(); }
    // Counts who is still in: losers are set to 0, so it falls from 4 to 2 after the semi-finals
    // and to 1 once there is a champion.
    int nonZeroSeeds() const
    {
        const Championship& c = state.championship;
        return (c.seed1 != 0) + (c.seed2 != 0) + (c.seed3 != 0) + (c.seed4 != 0);
    }
    // Fights the match the bracket has just opened on the fight screen.
    void fight()
    {
        // A failed ASSERT here leaves only fight(), not the calling test, which is why callers
        // assert the current screen again afterwards.
        ASSERT_EQ(current(), "fight");
        auto* screen = qobject_cast<FightScreen*>(app.currentScreen());
        ASSERT_NE(screen, nullptr);
        // The scripted attacks must be in place before the click on Image1, which sets the match
        // going.
        screen->setAttacks(attacks);
        click(find("Image1"));
        settle();
    }
};

// A stand-in that counts how often it is built.
test::ScopedScreen countingScreen(const char* name, int& built)
{
    return test::ScopedScreen(name, {[&built](App& a, QWidget* p) -> Screen* {
                                         ++built;
                                         return new Screen(a, p);
                                     },
                                     nullptr});
}

TEST_F(SeasonUi, TheBracketOffersOnlyThePlayersSemiFinalAndShowsInjuries)
{
    seed(4, 2, 10, 7);
    state.league[2].injury = "Broken Rib";
    state.league[2].injuryPercent = 12;
    state.roster[1].injury = "Sprained Ankle";
    state.roster[1].injuryPercent = 7;
    app.switchScreen("champ");
    EXPECT_EQ(caption(find("Label2")), "League 4");
    EXPECT_EQ(caption(find("Label3")), "League 2");
    EXPECT_EQ(caption(find("Label5")), "Aulus Varro");
    EXPECT_EQ(caption(find("Label12")), "League 7");
    EXPECT_FALSE(shown("Label10"));
    EXPECT_TRUE(shown("Label1"));
    EXPECT_EQ(caption(find("Label1")), "Broken Rib 12%");
    EXPECT_EQ(caption(find("Label4")), "Sprained Ankle 7%");
    EXPECT_FALSE(shown("Label11"));
    EXPECT_FALSE(shown("Image1"));
    EXPECT_TRUE(shown("Image3"));
    EXPECT_FALSE(shown("Image4"));
    EXPECT_EQ(find("Image3")->toolTip(), "Begin championship semi-final match.");
    // The point is there as soon as the bracket has opened, before a match is fought.
    EXPECT_EQ(state.manager.ratingPointsNextSeason, 1);
    EXPECT_TRUE(audio.heard("media champfan.mp3"));
}

TEST_F(SeasonUi, ADoubleClickOnTheBracketStartsOneMatch)
{
    seed(10, 4, 2, 7);
    int built = 0;
    auto fightStandIn = countingScreen("fight", built);
    app.switchScreen("champ");
    QWidget* button = find("Image1");
    click(button);
    click(button);  // the bracket is still there until the event loop gets back
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(std::count(audio.events.begin(), audio.events.end(), "sync train.wav"), 1);
    // The player holds place 1, so his match is the first semi-final.
    EXPECT_EQ(state.championship.playerSemiFinal, 1);
    EXPECT_EQ(state.championship.semiFinalMatch, 1);
}

TEST_F(SeasonUi, TheFinalViewNamesBothFinalists)
{
    // The state after the semi-finals: places 1 and 4 have lost, and playerInFinal turns the
    // bracket to its final view.
    seed(0, 4, 10, 0);
    state.championship.playerInFinal = 1;
    // Set beforehand so that the check for 0 below proves the click on the final clears it.
    state.match.tacticLocked = 1;
    int built = 0;
    auto fightStandIn = countingScreen("fight", built);
    app.switchScreen("champ");
    EXPECT_EQ(caption(find("Label2")), "");
    EXPECT_EQ(caption(find("Label3")), "League 4");
    EXPECT_EQ(caption(find("Label7")), "League 4");
    EXPECT_EQ(caption(find("Label15")), "Aulus Varro");
    EXPECT_TRUE(shown("Image4"));
    EXPECT_FALSE(shown("Image1") || shown("Image3"));
    EXPECT_TRUE(audio.heard("media crowd2.mp3"));
    click(find("Image4"));
    // There is no settle() before this check: the next screen is built within the click itself,
    // and only the change over to it waits.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(state.championship.finalMatch, 1);
    EXPECT_EQ(state.match.tacticLocked, 0);
}

TEST_F(SeasonUi, TheRivalsChampionshipIsWatchedToItsChampion)
{
    // Without a primary fighter and with 9 in place of 10, all four places belong to the league,
    // so the championship is watched.
    state.ludus.primarySlot = 0;
    seed(4, 2, 9, 7);
    app.switchScreen("playsim");
    EXPECT_EQ(caption(find("Label1")), "League 4  10-5-1");
    EXPECT_EQ(caption(find("Label4")), "League 7  10-5-1");
    EXPECT_FALSE(shown("Image3"));
    EXPECT_FALSE(shown("Label8"));
    // Drops the sounds of the opening, so the count of 9 below is one roar, seven "sync" sounds
    // and a closing roar. A second run of the semi-finals would raise it.
    audio.events.clear();
    click(find("Image2"));
    click(find("Image2"));  // played once
    ASSERT_EQ(audio.events.size(), 9u);
    EXPECT_EQ(audio.events.front(), "media roarhard.mp3");
    EXPECT_EQ(audio.events.back(), "media roarhard.mp3");
    for (std::size_t k = 1; k <= 7; ++k) EXPECT_TRUE(audio.events[k].starts_with("sync "));
    EXPECT_EQ(nonZeroSeeds(), 2);
    EXPECT_FALSE(shown("Image2"));
    EXPECT_FALSE(shown("Label1"));
    EXPECT_TRUE(shown("Image3"));
    EXPECT_TRUE(shown("Label8"));
    const int finalist1 = state.championship.simulatedFinalist1;
    // The finalist's record already includes his semi-final: 10 wins become 11, with losses and
    // kills unchanged.
    EXPECT_EQ(caption(find("Label7")).toStdString(), state.league[finalist1].name + "  11-5-1");

    click(find("Image3"));
    settle();
    EXPECT_EQ(current(), "winner");
    EXPECT_EQ(nonZeroSeeds(), 1);
    EXPECT_EQ(state.manager.ratingPointsNextSeason, 2);
    // The winner is not fixed in advance, so the caption is compared with the name just entered in
    // the tome.
    EXPECT_EQ(caption(find("Label3")).toStdString(), state.tome[1].name);
    EXPECT_EQ(state.tome[1].season, 3);
}

TEST_F(SeasonUi, TheChampionScreenClosesTheSeasonOnceAndOpensTheContracts)
{
    // The one place that is not 0 names the champion, here League 6.
    seed(0, 0, 6, 0);
    // With nine warriors at 40 % the chance that at least one retires is 1 - 0.6^9, about 99 %,
    // which the check for notices below relies on.
    for (int i = 1; i <= LeagueSlots; ++i) state.league[i].age = 99;  // 40 % each
    std::vector<std::string> notices;
    test::ScopedScreen oretire("oretire", test::ScopedScreen::popup([&](Popup& p) {
                                   GameState& s = p.app().state();
                                   // Each notice is kept as "slot/injury flag", for example "4/0";
                                   // the ending "/0" checked below means the retirement was not
                                   // for an injury.
                                   notices.push_back(std::to_string(s.ui.handOverValue) + "/" +
                                                     std::to_string(s.ui.retirementForInjury));
                                   s.league[s.ui.handOverValue].age = 18;
                               }));
    test::ScopedScreen ygretire("ygretire", test::ScopedScreen::none());
    test::ScopedScreen eos("eos", test::ScopedScreen::blankScreen());
    app.switchScreen("winner");
    EXPECT_EQ(caption(find("Label2")),
              "The Victor and Ultimate Gladiator Champion of Season 3 is:");
    EXPECT_EQ(caption(find("Label3")), "League 6");
    EXPECT_TRUE(audio.heard("media winfanfare.mp3"));
    EXPECT_EQ(state.tome[1].name, "League 6");
    EXPECT_TRUE(state.tome[2].isEmpty());
    QWidget* close = find("Image2");
    click(close);
    click(close);
    settle();
    EXPECT_EQ(current(), "eos");
    // It started at 2, so a second close taking effect would leave 0.
    EXPECT_EQ(state.roster[1].contractSeasons, 1);  // shortened once
    EXPECT_EQ(std::count(audio.events.begin(), audio.events.end(), "sound sword.wav"), 1);
    ASSERT_FALSE(notices.empty());
    for (const std::string& n : notices) EXPECT_TRUE(n.ends_with("/0")) << n;
    EXPECT_TRUE(state.tome[2].isEmpty());
}

TEST_F(SeasonUi, WithoutTheContractPhaseTheCloseEndsOnTheRoster)
{
    seed(10, 0, 0, 0);
    test::ScopedScreen eos("eos", test::ScopedScreen::none());
    test::ScopedScreen ygretire("ygretire", test::ScopedScreen::none());
    test::ScopedScreen oretire("oretire", test::ScopedScreen::none());
    // Read before the screen opens, because the prize of 1000 is paid on opening and is checked
    // before the close is clicked.
    const double gold = state.ludus.gold;
    app.switchScreen("winner");
    EXPECT_EQ(caption(find("Label3")), "Aulus Varro");
    EXPECT_EQ(state.ludus.gold, gold + 1000);
    click(find("Image2"));
    settle();
    EXPECT_EQ(current(), "mainrost");
}

// ---- whole championships on the real screens -----------------------------------------------

TEST_F(SeasonUi, ThePlayerWinsHisSemiFinalAndTheFinalOnTheFightScreen)
{
    seed(10, 4, 2, 7);
    test::ScopedScreen eos("eos", test::ScopedScreen::blankScreen());
    attacks.playerDamage = 40;  // every hit ends a match
    const double gold = state.ludus.gold;
    app.switchScreen("champ");
    click(find("Image1"));
    settle();
    fight();
    ASSERT_EQ(current(), "champ");
    EXPECT_EQ(state.match.playerWon, 1);
    EXPECT_EQ(state.championship.playerInFinal, 1);
    EXPECT_EQ(state.championship.seed1, 10);
    EXPECT_EQ(state.championship.seed2, 0);
    // Either warrior of the other semi-final may win it, so the test asks only that exactly one of
    // the two is out.
    EXPECT_EQ((state.championship.seed3 == 0) + (state.championship.seed4 == 0), 1);
    EXPECT_EQ(caption(find("Label7")), "Aulus Varro");
    EXPECT_TRUE(shown("Image4"));
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "boxscore"), 0);

    click(find("Image4"));
    settle();
    fight();
    ASSERT_EQ(current(), "winner");
    EXPECT_EQ(caption(find("Label3")), "Aulus Varro");
    EXPECT_EQ(state.manager.championshipsWon, 1);
    EXPECT_EQ(state.ludus.gold, gold + 1000);
    EXPECT_EQ(state.tome[1].name, "Aulus Varro");
    // One win for the semi-final and one for the final, both counted before the tome entry is
    // written.
    EXPECT_EQ(state.tome[1].careerWins, 2);
    EXPECT_EQ(state.boxScore.playerAttacks, 0);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "boxscore"), 0);
    click(find("Image2"));
    settle();
    EXPECT_EQ(current(), "eos");
}

TEST_F(SeasonUi, ThePlayersWarriorDiesInHisSemiFinal)
{
    seed(4, 2, 10, 7);
    // The player's own attacks do no damage, so the match cannot end before the scripted death
    // below.
    attacks.playerDamage = 0;
    // Plays the opponent's fatal blow by hand: it empties the player's wp, marks the loss as a
    // death and records League 7 as the killer, which together lead to the funeral notice.
    attacks.his.push_back([](MatchContext& c) {
        MatchState& m = c.state.match;
        c.state.boxScore.opponentAttacks += 1;
        m.playerWp = 0;
        m.playerLost = LostByDeath;
        recordArenaDeath(c.state, c.state.league[7].name, c.state.roster[1].name);
    });
    app.switchScreen("champ");
    click(find("Image3"));
    settle();
    fight();
    ASSERT_EQ(current(), "winner");
    EXPECT_EQ(popups.back(), "funeral");
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "boxscore"), 0);
    EXPECT_EQ(state.ludus.primarySlot, 0);
    EXPECT_TRUE(state.roster[1].isEmpty());
    EXPECT_EQ(nonZeroSeeds(), 1);
    // One place is left, so the sum is the champion's own number: 4 + 0 or 0 + 2. League 7, who
    // won the player's semi-final, is not accepted as champion.
    const int champion = state.championship.seed1 + state.championship.seed2;
    EXPECT_TRUE(champion == 4 || champion == 2);
    EXPECT_EQ(caption(find("Label3")).toStdString(), state.league[champion].name);
    // 10 season wins plus the semi-final and the final.
    EXPECT_EQ(state.league[champion].seasonWins, 12);
    EXPECT_EQ(state.dayLog.deathToday, 0);
}

}  // namespace
}  // namespace corvale
