#include "matchday/day_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/healing.h"
#include "match/injury.h"
#include "match/match_day_end.h"
#include "match/match_fixture.h"
#include "newgame/trait_names.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "roster/favour_boost.h"
#include "season/new_season.h"
#include "season/season_ranking.h"
#include "shell/load_game.h"
#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

using test::ScriptedRandom;

// Records what the day end asks of its host, with the state as it stood then.
class RecordingHost final : public DayEndHost {
public:
    explicit RecordingHost(GameState& s) : s_(s) {}
    std::vector<std::string> calls;
    double influenceAtBoxScore = -1;
    std::function<void(GameState&)> dayLog;  // what the day log does, when set

    void pause(double seconds) override
    {
        calls.push_back("pause " + std::to_string(int(seconds)));
    }
    void showBoxScore() override
    {
        calls.push_back("boxscore");
        influenceAtBoxScore = s_.match.influenceGained;
    }
    void runDayLog() override
    {
        calls.push_back("daylog");
        if (dayLog) dayLog(s_);
    }
    void stopMusic() override { calls.push_back("stop"); }
    void showQuestResult(int slot) override
    {
        calls.push_back("quest " + std::to_string(slot) + " hand-over " +
                        std::to_string(s_.ui.handOverValue));
        s_.roster[slot].questKind.clear();  // what the result's close does
    }

private:
    GameState& s_;
};

// A regular day: day 5 of 16, a favour with days left, the primary in slot 1 against slot 4.
GameState dayState()
{
    GameState s;
    test::makeFighters(s);
    s.calendar.seasonEndDay = 16;
    s.calendar.season = 1;
    s.ludus.gold = 500;
    s.ludus.influence = 10;
    test::setFavour(s, FavourPractice);
    s.activeFavor.daysLeft = 3;
    return s;
}

// The draws of a day end after a win with no favour running out: Influence 1-2, an ordinary
// next day, no bribe offer (a roll at most the opponent's 44 Intangibles), the Sore Loser roll.
void winDraws(ScriptedRandom& rng, int influence = 1)
{
    rng.expect(1, 2, influence);
}
void closingDraws(ScriptedRandom& rng, int bribeMax = 120)
{
    rng.expect(1, 100, 90);       // no special match
    rng.expect(1, bribeMax, 10);  // no bribe
    rng.expect(1, 100, 50);       // Sore Loser
}

TEST(RegularDayEnd, StepsAndPopUpsInOrder)
{
    GameState s = dayState();
    s.match.playerWon = WonByDefeat;
    s.roster[1].questKind = "minor";  // came back today
    s.roster[3].name = "Gaius Tullus";
    s.roster[3].questKind = "major";
    RecordingHost host(s);
    host.dayLog = [](GameState& g) {
        EXPECT_EQ(g.activeFavor.daysLeft, 3);  // the favour clock runs after the day log
        g.calendar.day += 1;
        g.match.opponentIndex = 6;
        g.dayLog.deathToday = 0;
    };
    ScriptedRandom rng;
    winDraws(rng, 2);
    closingDraws(rng);
    s.calendar.matchType = "royalguest";
    s.league[6].intangibles = 50;
    EXPECT_EQ(runRegularDayEnd(s, rng, host), "mainrost");
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pause 4", "boxscore", "daylog", "stop",
                                                    "quest 1 hand-over 1", "quest 3 hand-over 3"}));
    EXPECT_EQ(host.influenceAtBoxScore, 4);  // 2 + the royal guest's 2
    EXPECT_DOUBLE_EQ(s.ludus.influence, 14);
    EXPECT_EQ(s.activeFavor.daysLeft, 2);
    EXPECT_EQ(s.calendar.matchType, "");
    EXPECT_EQ(s.calendar.day, 6);
}

TEST(RegularDayEnd, ALossGivesNoInfluenceAndAnInfluenceMissionCountsWhatTheBoxShows)
{
    for (int won : {Undecided, WonByKill}) {
        GameState s = dayState();
        s.match.playerWon = won;
        s.mission.kind = 2;
        s.mission.progress = 3;
        RecordingHost host(s);
        ScriptedRandom rng;
        if (won) winDraws(rng, 2);
        closingDraws(rng);
        runRegularDayEnd(s, rng, host);
        EXPECT_EQ(host.influenceAtBoxScore, won ? 2 : 0);
        EXPECT_EQ(s.mission.progress, won ? 5 : 3);
    }
}

struct TypeCase {
    const char* name;
    const char* type;
    std::int32_t won;
    int primaryGain, opponentGain;
    double gold;
    int missionProgress;
};

class MatchTypeResults : public ::testing::TestWithParam<TypeCase> {};

TEST_P(MatchTypeResults, GloryAndGreed)
{
    const TypeCase& c = GetParam();
    GameState s = dayState();
    s.calendar.matchType = c.type;
    s.match.playerWon = c.won;
    s.mission.kind = 1;
    const RosterWarrior me = s.roster[1];
    const LeagueWarrior him = s.league[4];
    applyMatchTypeResults(s);
    EXPECT_EQ(s.roster[1].strength, me.strength + c.primaryGain);
    EXPECT_EQ(s.roster[1].intangibles, me.intangibles + c.primaryGain);
    EXPECT_EQ(s.roster[1].baseStrength, me.baseStrength);  // current stats only
    EXPECT_EQ(s.league[4].speed, him.speed + c.opponentGain);
    EXPECT_EQ(s.league[4].intangibles, him.intangibles + c.opponentGain);
    EXPECT_DOUBLE_EQ(s.ludus.gold, c.gold);
    EXPECT_EQ(s.mission.progress, c.missionProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchTypeResults,
    ::testing::Values(TypeCase{"GloryWon", "glory", WonByDefeat, 3, 0, 500, 0},
                      TypeCase{"GloryWonByKill", "glory", WonByKill, 3, 0, 500, 0},
                      TypeCase{"GloryLost", "glory", Undecided, 0, 3, 500, 0},
                      TypeCase{"GreedWon", "greed", WonByDefeat, 0, 0, 2500, 2000},
                      TypeCase{"GreedLost", "greed", Undecided, 0, 0, 500, 0},
                      TypeCase{"Ordinary", "", WonByDefeat, 0, 0, 500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A glory win's +3 is on the school's warrior's current stats only. The next reset of his
// current stats to base ends it on Strength, Speed, Agility and Durability; Intangibles, which
// none of them resets, keeps it; a day without a reset keeps it on all five.
struct GloryReset {
    const char* name;
    void (*reset)(GameState&);
    bool ends;
};

class GloryWin : public ::testing::TestWithParam<GloryReset> {};

TEST_P(GloryWin, StaysOnHisCurrentStatsUntilTheyAreReset)
{
    const GloryReset& c = GetParam();
    GameState s = dayState();
    s.calendar.matchType = "glory";
    s.match.playerWon = WonByDefeat;
    const RosterWarrior before = s.roster[1];
    applyMatchTypeResults(s);
    c.reset(s);
    const RosterWarrior& w = s.roster[1];
    const int kept = c.ends ? 0 : GloryBonus;
    EXPECT_EQ(w.strength, before.strength + kept);
    EXPECT_EQ(w.speed, before.speed + kept);
    EXPECT_EQ(w.agility, before.agility + kept);
    EXPECT_EQ(w.durability, before.durability + kept);
    EXPECT_EQ(w.intangibles, before.intangibles + GloryBonus);
    EXPECT_EQ(w.baseStrength, before.baseStrength);
    EXPECT_EQ(w.baseSpeed, before.baseSpeed);
    EXPECT_EQ(w.baseAgility, before.baseAgility);
    EXPECT_EQ(w.baseDurability, before.baseDurability);
    EXPECT_EQ(w.baseIntangibles, before.baseIntangibles);
}

void injuredForOneDay(GameState& s)
{
    RosterWarrior& w = s.roster[1];
    w.injury = "Torn Tendon";
    w.injuryDays = 1;
    w.injuryStrengthLoss = w.injurySpeedLoss = w.injuryAgilityLoss = w.injuryDurabilityLoss = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Resets, GloryWin,
    ::testing::Values(GloryReset{"AnOrdinaryDaysCleanUp", [](GameState& s) { cleanup(s); }, false},
                      GloryReset{"TheEndOfABrewsDay",
                                 [](GameState& s) {
                                     s.roster[1].brewTaken = 1;
                                     cleanup(s);
                                 },
                                 true},
                      GloryReset{"TheEndOfThePerformanceBonussDay",
                                 [](GameState& s) {
                                     s.match.performanceBonusActive = 1;
                                     cleanup(s);
                                 },
                                 true},
                      GloryReset{"ACureAtTheDayEnd",
                                 [](GameState& s) {
                                     injuredForOneDay(s);
                                     s.ludus.primarySlot =
                                         0;  // not tomorrow's fighter: the day comes off
                                     SeededRandom rng(2);
                                     healwar(s, rng);
                                     ASSERT_EQ(s.roster[1].injury, "Healthy");
                                 },
                                 true},
                      GloryReset{"ACureAtTheNewSeason",
                                 [](GameState& s) {
                                     injuredForOneDay(s);
                                     SeededRandom rng(2);
                                     healNewSeasonInjuries(s, rng);
                                     ASSERT_EQ(s.roster[1].injury, "Healthy");
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrewMatch, TheBonusIsTakenBackOnceFromTheSlotThatHadIt)
{
    GameState s = dayState();
    s.calendar.matchType = "brew";
    applyBrewMatchBonus(s);
    EXPECT_EQ(s.league[4].strength, 77);
    EXPECT_EQ(s.dayLedger.brewBonusSlot, 4);
    s.match.playerWon = WonByDefeat;
    applyMatchTypeResults(s);
    EXPECT_EQ(s.league[4].strength, 52);
    EXPECT_EQ(s.league[4].durability, 47);
    EXPECT_EQ(s.league[4].intangibles, 44);
    EXPECT_EQ(s.dayLedger.brewBonusSlot, 0);
    applyMatchTypeResults(s);  // once only
    EXPECT_EQ(s.league[4].strength, 52);
}

TEST(BrewMatch, AKilledOpponentsSuccessorNeverHadIt)
{
    GameState s = dayState();
    s.calendar.matchType = "brew";
    applyBrewMatchBonus(s);
    s.league[4].strength = 40;  // the successor in the slot
    s.match.playerWon = WonByKill;
    applyMatchTypeResults(s);
    EXPECT_EQ(s.league[4].strength, 40);
    EXPECT_EQ(s.dayLedger.brewBonusSlot, 0);
}

// An opponent injured in a "brew" match lost his share of his boosted stats; the day end takes
// the +25 back from each stat down to 0 and the rest from what the injury holds, so no stat
// ends below 0 and his cure gives back exactly his own stats (and what an injury he already
// carried holds).
struct InjuredOnABrewDay {
    const char* name;
    std::array<int, 4> own;      // Strength, Speed, Agility, Durability without the bonus
    std::array<int, 4> held;     // what an injury he came with holds of them (none: all 0)
    int percent;                 // the match's injury (0: none, he came injured)
    std::array<int, 4> dayEnd;   // his stats after the day end
    std::array<int, 4> dayLoss;  // what the injury holds then
};

class BrewInjury : public ::testing::TestWithParam<InjuredOnABrewDay> {};

std::array<int, 4> combatStats(const LeagueWarrior& w)
{
    return {w.strength, w.speed, w.agility, w.durability};
}
std::array<int, 4> injuryLosses(const LeagueWarrior& w)
{
    return {w.injuryStrengthLoss, w.injurySpeedLoss, w.injuryAgilityLoss, w.injuryDurabilityLoss};
}

TEST_P(BrewInjury, NoStatEndsBelowZeroAndTheCureGivesBackHisOwn)
{
    const InjuredOnABrewDay& c = GetParam();
    GameState s = dayState();
    LeagueWarrior& o = s.league[4];
    o.strength = c.own[0] - c.held[0];
    o.speed = c.own[1] - c.held[1];
    o.agility = c.own[2] - c.held[2];
    o.durability = c.own[3] - c.held[3];
    if (c.percent == 0) {
        o.injury = "Cracked Rib";
        o.injuryDays = 3;
        o.injuryPercent = 20;
        o.injuryStrengthLoss = c.held[0];
        o.injurySpeedLoss = c.held[1];
        o.injuryAgilityLoss = c.held[2];
        o.injuryDurabilityLoss = c.held[3];
    }
    s.calendar.matchType = "brew";
    applyBrewMatchBonus(s);
    if (c.percent > 0)  // as the match injures the opponent: from the stats he fights with
        injure(o, "Broken Leg", c.percent, 12);
    s.match.playerWon = WonByDefeat;  // he forfeited
    s.match.opponentInjuryForfeit = c.percent > 0 ? 1 : 0;
    applyMatchTypeResults(s);

    EXPECT_EQ(combatStats(o), c.dayEnd);
    EXPECT_EQ(injuryLosses(o), c.dayLoss);
    EXPECT_EQ(o.intangibles, 44);
    SeededRandom rng(3);
    for (int day = 0; day < 40 && o.injury != "Healthy"; ++day) {
        healwar(s, rng);
        for (int stat : combatStats(o)) EXPECT_GE(stat, 0) << "day " << day;
    }
    ASSERT_EQ(o.injury, "Healthy");
    EXPECT_EQ(combatStats(o), c.own);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrewInjury,
    ::testing::Values(
        // 35/37/33/30 at 46 %: losses 16/17/15/14, all four below 25.
        InjuredOnABrewDay{
            "AWeakOpponentBadlyHurt", {10, 12, 8, 5}, {}, 46, {0, 0, 0, 0}, {10, 12, 8, 5}},
        // 55 at 40 % keeps 33, above the bonus; 35 keeps 21, below it.
        InjuredOnABrewDay{
            "OneStatBelowTheBonus", {30, 10, 40, 20}, {}, 40, {8, 0, 14, 2}, {22, 10, 26, 18}},
        // A strong one keeps more than the bonus on every stat: the take-back is the whole 25.
        InjuredOnABrewDay{
            "AStrongOpponent", {70, 60, 50, 40}, {}, 20, {51, 43, 35, 27}, {19, 17, 15, 13}},
        // Injured before the day (the match strikes no one twice): his own stats carry the
        // bonus and give it all back.
        InjuredOnABrewDay{
            "InjuredBeforeTheDay", {10, 12, 8, 5}, {4, 5, 3, 2}, 0, {6, 7, 5, 3}, {4, 5, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file from before the day's notes holds neither the day's special match nor the bonus: the
// loaded day is an ordinary one, and a note left in memory from before the load takes nothing
// from anybody.
TEST(BrewMatch, ADayLoadedFromAnOlderFileIsOrdinaryAndALeftoverNoteTakesNothing)
{
    GameState saved = savedGameState(test::sampleGame(12));
    saved.calendar.matchType = "brew";
    saved.calendar.season = std::max(saved.calendar.season, 3);
    saved.calendar.day = 6;
    const int opponent = saved.match.opponentIndex;
    applyBrewMatchBonus(saved);
    test::TempFolder folder;
    folder.write("col2.sav", test::withDayNotes(savedGameText(saved), ""));

    GameState loaded;
    loaded.dayLedger.brewBonusSlot = opponent;  // left in memory from before the load
    SeededRandom rng(5);
    const TextLists lists = test::fixtureLists();
    std::string error;
    ASSERT_TRUE(loadSavedGame(loaded, rng, lists, folder.path(), 2, &error)) << error;
    EXPECT_EQ(loaded.calendar.matchType, "");
    EXPECT_EQ(loaded.dayLedger.brewBonusSlot, 0);
    const auto& clans = loaded.dayLog.clanName;  // drawn again, three different ones
    EXPECT_FALSE(clans[1].empty());
    EXPECT_NE(clans[1], clans[2]);
    EXPECT_NE(clans[2], clans[3]);
    EXPECT_NE(clans[1], clans[3]);
    const LeagueWarrior before = loaded.league[opponent];
    loaded.match.playerWon = WonByDefeat;
    applyMatchTypeResults(loaded);
    EXPECT_EQ(loaded.league[opponent], before);
}

TEST(BrewMatch, ANextBrewDayStrengthensTheNextOpponent)
{
    GameState s = dayState();
    RecordingHost host(s);
    host.dayLog = [](GameState& g) { g.match.opponentIndex = 7; };
    s.league[7].strength = 60;
    s.league[7].intangibles = 200;
    ScriptedRandom rng;
    rng.expect(1, 100, 25);  // special
    rng.expect(1, 22, 10);   // "brew"
    rng.expect(1, 120, 10);
    rng.expect(1, 100, 50);
    runRegularDayEnd(s, rng, host);
    EXPECT_EQ(s.calendar.matchType, "brew");
    EXPECT_EQ(s.league[7].strength, 85);
    EXPECT_EQ(s.dayLedger.brewBonusSlot, 7);
}

// The favour offers' draws: rows r1 and r2 (r2 drawn again while it equals r1), then days.
void offerDraws(ScriptedRandom& rng, int r1, std::vector<int> r2s, int d1 = 3, int d2 = 4)
{
    rng.expect(1, 45, r1);
    rng.expect(2, 6, d1);
    for (int r : r2s) rng.expect(1, 45, r);
    rng.expect(2, 6, d2);
}

TEST(FavourClock, ATwoDayFavourRunsTwoDayEndsThenTwoNewOffers)
{
    GameState s = dayState();
    s.activeFavor.daysLeft = 2;
    ScriptedRandom none;
    runFavourClock(s, none);
    EXPECT_EQ(s.activeFavor.daysLeft, 1);
    EXPECT_TRUE(favourActive(s, FavourPractice));
    ScriptedRandom rng;
    offerDraws(rng, 1, {1, 1, 11});  // row 1 twice more, then row 11
    runFavourClock(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_FALSE(anyFavourNamed(s));
    EXPECT_EQ(s.favorOffers[1].name, FavourShadowyDonation.text());
    EXPECT_EQ(s.favorOffers[1].influenceCost, 1);
    EXPECT_EQ(s.favorOffers[1].days, 3);
    EXPECT_EQ(s.favorOffers[2].name, FavourMuddyField.text());
    EXPECT_EQ(s.favorOffers[2].influenceCost, 2);
    EXPECT_EQ(s.favorOffers[2].days, 4);
    // With no favour in force the offers are drawn again at every day end.
    ScriptedRandom again;
    offerDraws(again, 3, {2});
    runFavourClock(s, again);
    EXPECT_EQ(s.favorOffers[1].name, FavourRoyalSupport.text());
    EXPECT_EQ(s.favorOffers[2].name, FavourTreasurersFavor.text());
}

struct ExpiryCase {
    const char* name;
    FavourName favour;
    int target;
    std::array<int, 3> loss;  // per slot, on each of the five stats
};

class FavourExpiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(FavourExpiry, EachSlotLosesWhatTheFavourGaveIt)
{
    const ExpiryCase& c = GetParam();
    GameState s = dayState();
    s.roster[2].name = "Decimus Rufus";
    s.roster[2].strength = 30;
    s.roster[2].intangibles = 20;
    s.roster[3].name = "Gaius Tullus";
    s.roster[3].strength = 40;
    s.roster[3].intangibles = 35;
    test::setFavour(s, c.favour);
    s.activeFavor.daysLeft = 1;
    s.activeFavor.targetSlot = c.target;
    const GameState before = s;
    ScriptedRandom rng;
    offerDraws(rng, 5, {6});
    runFavourClock(s, rng);
    for (int slot = 1; slot <= 3; ++slot) {
        const int loss = c.loss[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(s.roster[slot].strength, before.roster[slot].strength - loss) << slot;
        EXPECT_EQ(s.roster[slot].intangibles, before.roster[slot].intangibles - loss) << slot;
    }
    EXPECT_FALSE(anyFavourNamed(s));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FavourExpiry,
    ::testing::Values(ExpiryCase{"Blessing", FavourBlessingByAPriest, 0, {3, 3, 3}},
                      ExpiryCase{"AvengingSpirit", FavourAvengingSpirit, 2, {0, 15, 0}},
                      ExpiryCase{"UnholyVengeance", FavourUnholyVengeance, 3, {0, 0, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegularDayEnd, GoldNeverStaysBelowZero)
{
    for (double gold : {-250.0, 0.0}) {
        GameState s = dayState();
        s.ludus.gold = gold;
        RecordingHost host(s);
        ScriptedRandom rng;
        closingDraws(rng);
        runRegularDayEnd(s, rng, host);
        EXPECT_DOUBLE_EQ(s.ludus.gold, 0);
    }
}

// The last regular day: league slot i holds i league points (keys 10 to 90, no tie at the
// fourth seed); the school's slot 1 holds the given points and slot 3 a second warrior.
GameState lastDayState(int slot1Points, int slot3Points = -1)
{
    GameState s = dayState();
    for (int i = 1; i <= LeagueSlots; ++i) {
        s.league[i].name = "League " + std::to_string(i);
        s.league[i].leaguePoints = i;
    }
    s.roster[1].leaguePoints = slot1Points;
    if (slot3Points >= 0) {
        s.roster[3].name = "Gaius Tullus";
        s.roster[3].leaguePoints = slot3Points;
        s.roster[3].energy = 40;
    }
    s.calendar.matchType = "lion";
    s.roster[1].questKind = "minor";
    return s;
}

std::array<int, 4> seedsOf(const GameState& s)
{
    const Championship& c = s.championship;
    return {c.seed1, c.seed2, c.seed3, c.seed4};
}

TEST(SeasonEnd, ASeededContenderGetsHisBonusesAndTheBracketOpens)
{
    GameState s = lastDayState(7);
    s.roster[1].careerKills = 5;  // key 75: third behind league slots 9 and 8
    s.roster[1].energy = 95;
    RecordingHost host(s);
    host.dayLog = [](GameState& g) { g.calendar.day = g.calendar.seasonEndDay; };
    ScriptedRandom rng{{3, 12, 12}};  // one warrior, no tie at the fourth seed: only the energy
    EXPECT_EQ(runRegularDayEnd(s, rng, host), "champ");
    EXPECT_TRUE(rng.exhausted());
    // Nothing of the regular day's close: no quest result, next match type, bribe or Sore Loser.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pause 4", "boxscore", "daylog"}));
    EXPECT_EQ(seedsOf(s), (std::array<int, 4>{9, 8, SchoolEntry, 7}));
    EXPECT_EQ(s.ludus.primarySlot, 1);
    EXPECT_EQ(s.roster[1].energy, 100);  // 95 + 12, at most 100
    EXPECT_EQ(s.manager.championshipsReached, 1);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 750);
    EXPECT_EQ(s.calendar.matchType, "lion");  // the last day's match type stays in force
    EXPECT_EQ(s.activeFavor.daysLeft, 2);     // the favour clock still ran
    EXPECT_EQ(s.calendar.day, 16);
}

TEST(SeasonEnd, AnUnseededSchoolWatchesTheRivalsWithoutBonuses)
{
    GameState s = lastDayState(5);  // key 50: fifth, below league slot 6's 60
    RecordingHost host(s);
    host.dayLog = [](GameState& g) { g.calendar.day = g.calendar.seasonEndDay; };
    ScriptedRandom rng;  // no draw at all
    EXPECT_EQ(runRegularDayEnd(s, rng, host), "playsim");
    EXPECT_EQ(seedsOf(s), (std::array<int, 4>{9, 8, 7, 6}));
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_EQ(s.roster[1].energy, 90);
    EXPECT_EQ(s.manager.championshipsReached, 0);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 500);
}

TEST(SeasonEnd, TheRankingsDrawsComeBeforeTheEnergy)
{
    // Slots 1 and 3 tie on key 60 with league slot 6 for the fourth seed: the roster tie, then
    // the fourth seed, then the contender's energy.
    GameState s = lastDayState(6, 6);
    ScriptedRandom rng{{1, 2, 2}, {6, 7, 7}, {3, 12, 3}};
    EXPECT_EQ(enterChampionship(s, rng), "champ");
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.ludus.primarySlot, 3);
    EXPECT_EQ(seedsOf(s)[3], SchoolEntry);  // position 7: the heap sort ranks the school 4th
    EXPECT_EQ(s.roster[3].energy, 43);
    EXPECT_EQ(s.roster[1].energy, 90);

    GameState other = lastDayState(6, 6);
    ScriptedRandom flip{{1, 2, 1}, {6, 7, 6}};  // position 6: league slot 6, 5th-ranked
    EXPECT_EQ(enterChampionship(other, flip), "playsim");
    EXPECT_TRUE(flip.exhausted());
    EXPECT_EQ(seedsOf(other)[3], 6);
    EXPECT_EQ(other.ludus.primarySlot, 0);
    EXPECT_EQ(other.manager.championshipsReached, 0);
}

TEST(SeasonEnd, AnEmptyRosterGoesToTheRivalsChampionship)
{
    GameState s = lastDayState(0);
    s.roster[1] = RosterWarrior{};
    s.roster[1].leaguePoints = 99;  // an emptied slot's leftovers count for nothing
    ScriptedRandom rng;
    EXPECT_EQ(enterChampionship(s, rng), "playsim");
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 500);
}

TEST(QuestResults, NegativeDaysAwayGiveNoResultAndBecomeZero)
{
    GameState s = dayState();
    s.roster[1].questKind = "major";
    s.roster[1].daysAway = -1;
    RecordingHost host(s);
    ScriptedRandom rng;
    closingDraws(rng);
    runRegularDayEnd(s, rng, host);
    EXPECT_EQ(host.calls.back(), "stop");
    EXPECT_EQ(s.roster[1].daysAway, 0);
}

struct BribeCase {
    const char* name;
    int season;
    bool manipulator;
    int rollMax, roll, intangibles;
    bool offered;
};

class NextBribe : public ::testing::TestWithParam<BribeCase> {};

TEST_P(NextBribe, BandsAndTheManipulatorsThreePercent)
{
    const BribeCase& c = GetParam();
    GameState s = dayState();
    s.calendar.season = c.season;
    s.league[4].intangibles = c.intangibles;
    if (c.manipulator) test::setTrait(s.roster[1], TraitMasterManipulator);
    ScriptedRandom rng{{1, c.rollMax, c.roll}};
    if (c.offered) rng.expect(75, 400, 333);
    drawNextBribeOffer(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.dayLedger.bribeOffer, c.offered ? 333 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextBribe,
    ::testing::Values(BribeCase{"SeasonOneNeverAbove120", 1, false, 120, 120, 120, false},
                      BribeCase{"SeasonTwo", 2, false, 120, 101, 100, true},
                      BribeCase{"SeasonThree", 3, false, 150, 150, 149, true},
                      BribeCase{"SeasonNine", 9, false, 150, 10, 20, false},
                      BribeCase{"SeasonTen", 10, false, 150, 130, 120, true},
                      BribeCase{"SeasonEleven", 11, false, 220, 151, 150, true},
                      // 103 * 100 = 10300 > 100 * 102, but not > 100 * 103
                      BribeCase{"ManipulatorJustAbove", 1, true, 120, 100, 102, true},
                      BribeCase{"ManipulatorExactlyEqual", 1, true, 120, 100, 103, false},
                      BribeCase{"WithoutManipulator", 1, false, 120, 100, 102, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BarCase {
    const char* name;
    int barred, fired;
    bool barredThere;
    int barredAway;
    int primaryAfter, barredAfter;
};

class IllegalTactics : public ::testing::TestWithParam<BarCase> {};

TEST_P(IllegalTactics, TheBarredWarriorComesBackWhenHeCan)
{
    const BarCase& c = GetParam();
    GameState s = dayState();
    s.ludus.primarySlot = 1;
    s.ludus.barredSlot = c.barred;
    s.ludus.illegalTacticsFired = c.fired;
    if (c.barredThere) s.roster[2].name = "Decimus Rufus";
    s.roster[2].daysAway = c.barredAway;
    applyAvailability(s);
    EXPECT_EQ(s.ludus.primarySlot, c.primaryAfter);
    EXPECT_EQ(s.ludus.barredSlot, c.barredAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, IllegalTactics,
                         ::testing::Values(BarCase{"FiredToday", 2, 1, true, 0, 0, 2},
                                           BarCase{"DayAfterGivesHimBack", 2, 0, true, 0, 2, 0},
                                           BarCase{"DayAfterButAway", 2, 0, true, 2, 1, 0},
                                           BarCase{"DayAfterEmptySlot", 2, 0, false, 0, 1, 0},
                                           BarCase{"NegativeAwayCountsAsBack", 2, 0, true, -1, 2,
                                                   0},
                                           BarCase{"NoBar", 0, 0, true, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SoreCase {
    const char* name;
    bool sore;
    int daysAway, roll;
    bool hit;
};

class SoreLoser : public ::testing::TestWithParam<SoreCase> {};

TEST_P(SoreLoser, TwoInAHundredWhateverTheOutcome)
{
    const SoreCase& c = GetParam();
    GameState s = dayState();
    s.match.playerWon = WonByDefeat;  // a win: the trait's chance holds after wins too
    if (c.sore) test::setTrait(s.roster[1], TraitSoreLoser);
    s.roster[1].daysAway = c.daysAway;
    ScriptedRandom rng{{1, 100, c.roll}};
    rollSoreLoser(s, rng);
    EXPECT_EQ(s.ludus.primarySlot, c.hit ? 0 : 1);
    EXPECT_EQ(s.roster[1].daysAway, c.hit ? 1 : c.daysAway);
}

INSTANTIATE_TEST_SUITE_P(Table, SoreLoser,
                         ::testing::Values(SoreCase{"RollTwo", true, 0, 2, true},
                                           SoreCase{"RollThree", true, 0, 3, false},
                                           SoreCase{"AlreadyAway", true, 1, 1, false},
                                           SoreCase{"OtherTrait", false, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoreLoser, TheRollIsDrawnWithoutAPrimaryFighter)
{
    GameState s = dayState();
    s.ludus.primarySlot = 0;
    ScriptedRandom rng{{1, 100, 1}};
    rollSoreLoser(s, rng);
    EXPECT_TRUE(rng.exhausted());
}

}  // namespace
}  // namespace corvale
