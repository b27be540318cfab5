#include "league/day_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/headless_day_log.h"
#include "league_fixture.h"
#include "match/match_day_end.h"
#include "match/range_random.h"
#include "newgame/new_world.h"
#include "newgame/trait_names.h"
#include "support/event_log.h"
#include "support/fake_services.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Everything the driver shows, waits for and opens, in one list.
struct Recorder final : public DayLogView, public DayLogHost, public Pacer {
    GameState* state = nullptr;
    std::vector<std::string> log;

    void simulationStarted() override { log.push_back("start"); }
    void showMatch(int m, const LeagueMatchLine& line) override
    {
        log.push_back("match " + std::to_string(m) + ": " + line.result);
    }
    void showTraining(const std::string& t) override { log.push_back(t); }
    void showSchedule(const std::string& t) override { log.push_back(t); }
    void showDonation(const std::string& t) override { log.push_back(t); }
    void showCleanup() override { log.push_back("cleanup"); }
    void specialEvent() override { log.push_back("specev day " + day()); }
    void missionReward() override { log.push_back("specev2 day " + day()); }
    void funeral() override { log.push_back("funeral day " + day()); }
    void waitSeconds(double) override { log.push_back("wait"); }
    void waitForContinue() override { log.push_back("continue"); }
    void pause(double s) override { log.push_back("pause " + std::to_string(int(s))); }
    bool quitting() const override { return false; }
    std::string day() const { return std::to_string(state->calendar.day); }
};

// A day on which every league match is won by side A without news, today's opponent is 9 and
// the next draws are slot 1 and then the sides 2-9 in order; the special event's roll is 1.
test::RangeRandom plainDay()
{
    test::RangeRandom rng;
    rng.script(50, 300, {300, 50, 300, 50, 300, 50, 300, 50});
    rng.script(1, 1000,
               {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1});
    rng.script(1, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    return rng;
}

GameState dayEnd()
{
    GameState s = test::leagueDay();
    s.calendar.day = 7;
    for (RosterWarrior& r : s.roster) r.injury = "Healthy";
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.intangibles = 60;
    s.ludus.primarySlot = 1;
    s.mission.text = "Collect gold";
    s.mission.target = 5;
    s.mission.progress = 5;
    s.dayLog.deathToday = 1;
    s.dayLog.victimName = "Brutus Kane";
    s.dayLog.killerName = "Aulus Varro";
    s.ui.musicOff = 0;
    s.dayLedger.attendance = 4000;
    s.dayLedger.bribeOffer = 120;
    s.dayLedger.bribePaid = 10;
    s.dayLedger.betsTotal = 350;
    s.dayLedger.kingAttends = 1;
    s.dayLedger.brewFizzled = 1;
    for (std::size_t i = 0; i < Promotions.size(); ++i) {  // all bought, each with its bonus
        s.dayLedger.*Promotions[i].bought = 1;
        s.dayLedger.*Promotions[i].bonus = 80 + static_cast<int>(i);
    }
    s.rivalMatches[3].betPanelOpen = 1;
    s.match.tacticLocked = 1;
    s.match.attackTactic = 2;
    s.match.playerBleeding = 3;
    s.boxScore.playerName = "Aulus Varro";
    s.boxScore.playerHits = 9;
    s.boxScore.opponentHitDamage[4] = 7;
    w.brewTaken = 2;
    w.brewBoostStrength = 12;
    return s;
}

TEST(DayLog, RunsItsStepsInOrderWithThePausesAndPopUps)
{
    GameState s = dayEnd();
    test::RangeRandom rng = plainDay();
    const TextLists lists = test::fixtureLists();
    Recorder rec;
    rec.state = &s;
    test::RecordingAudio audio;
    DayLogContext ctx{s, rng, lists, rec, audio, rec, rec};
    runDayLog(ctx);
    const std::vector<std::string> expected = {
        "start",
        "match 1: Warrior1 defeated Warrior2",
        "match 2: Warrior3 defeated Warrior4",
        "match 3: Warrior5 defeated Warrior6",
        "match 4: Warrior7 defeated Warrior8",
        "pause 2",
        "Deducting fees/processing training this turn...",
        "pause 1",
        "Generating new schedule for the next Season Day...",
        "pause 1",
        "cleanup",
        "pause 5",
        "specev day 7",
        "specev2 day 7",
        "funeral day 8",
    };
    EXPECT_EQ(rec.log, expected);
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound simtheme.wav"});
    EXPECT_EQ(s.calendar.day, 8);
    EXPECT_EQ(s.dayLedger.attendance, 0);
    EXPECT_EQ(s.dayLedger.bribeOffer, 0);
    EXPECT_EQ(s.dayLog.deathToday, 0);
    EXPECT_EQ(s.ui.ambientMusicRequest, AmbientMusicRestart);
    // varclear
    EXPECT_EQ(s.roster[1].brewTaken, 0);
    EXPECT_EQ(s.roster[1].brewBoostStrength, 0);
    EXPECT_EQ(s.dayLedger.bribePaid, 0);
    EXPECT_EQ(s.dayLedger.betsTotal, 0);
    EXPECT_EQ(s.dayLedger.kingAttends, 0);
    EXPECT_EQ(s.dayLedger.brewFizzled, 0);
    for (std::size_t i = 0; i < Promotions.size(); ++i) {
        const Promotion& p = Promotions[i];
        EXPECT_EQ(s.dayLedger.*p.bought, 0) << p.name;
        // bonuses are overwritten when next computed
        EXPECT_EQ(s.dayLedger.*p.bonus, 80 + static_cast<int>(i)) << p.name;
    }
    EXPECT_EQ(s.rivalMatches[3].betPanelOpen, 0);
    EXPECT_EQ(s.match.tacticLocked, 0);
    EXPECT_EQ(s.match.attackTactic, 0);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.boxScore.playerHits, 0);
    EXPECT_EQ(s.boxScore.opponentHitDamage[4], 0);
    EXPECT_EQ(s.boxScore.playerName, "Aulus Varro");
    // the next schedule
    EXPECT_EQ(s.match.opponentIndex, 1);
    EXPECT_EQ(s.rivalMatches[1].sideA, 2);
    EXPECT_EQ(s.rivalMatches[4].sideB, 9);
    EXPECT_EQ(s.league[1].leaguePoints, 1);
}

// A day end on which every step of the day log has work: the primary fighter is injured, an
// upgrade pays, slot 2 trains and loses a point of intolerance, a donation completes the
// gold mission, everybody is at home for the special event, and somebody died today.
GameState everyStepDay()
{
    GameState s = test::leagueDay();
    s.calendar.day = 7;
    s.calendar.seasonEndDay = 21;
    s.ui.musicOff = 0;
    s.ludus.gold = 1000;
    s.ludus.primarySlot = 1;
    RosterWarrior& primary = s.roster[1];
    primary.name = "Aulus Varro";
    primary.intangibles = 60;
    primary.injury = "Broken Wrist";
    primary.injuryDays = 5;
    RosterWarrior& trainee = s.roster[2];
    trainee.name = "Brutus Kane";
    trainee.intangibles = 60;
    trainee.injury = std::string(InjuryHealthy);
    trainee.durability = 60;
    trainee.energy = 80;
    trainee.potential = 50;
    trainee.brewIntolerance = 2;
    trainee.trainingFee = 25;
    trainee.trainingStrength = 1;
    s.roster[3].injury = std::string(InjuryHealthy);
    s.league[9].injury = "Cut";  // heals a day without a draw
    s.league[9].injuryDays = 3;
    s.ownedUpgrades[1] = {"gaingold", 30};
    s.manager.healing = 10;
    s.activeFavor = {std::string(FavourShadowyDonation.text()), "Random: + 100 Gold", 3, 0};
    s.mission.text = "Collect 5,000 Gold = Gain 2 League Pts (Leader)";
    s.mission.kind = MissionCollectGold;
    s.mission.target = 5000;
    s.mission.progress = 4950;
    s.dayLog.newsKind = "win";
    s.dayLog.winnerName = "Warrior1";
    s.dayLog.loserName = "Warrior2";
    s.dayLog.deathToday = 1;
    return s;
}

// The day log's steps in their order, every draw among the lines, pauses and pop-ups. A line
// is logged where the driver shows it, after the step that wrote it has made all its draws;
// no pause comes between, so the player sees them in the same order.
test::ExpectedLog everyStepDayLog()
{
    test::ExpectedLog e;
    e.event("sound simtheme.wav").event("start");
    // The boosts end (no brew, no Performance bonus: nothing to do). Healing: the injured
    // primary's base day, Fast Healer, manager (two rolls) and Secret Healer rolls, none of
    // them taking a day; the league warrior heals with no roll.
    e.draw(1, 1000, 600).draw(1, 100, 90).draw(1, 1000, 900).draw(1, 40, 40).draw(1, 1000, 900);
    e.draw(1, 100, 10);  // the gold upgrade pays
    // The four league matches: no injury, side A scores higher, nobody dies, no news.
    for (int m = 1; m <= RivalMatchSlots; ++m) {
        e.draw(1, 1000, 500).draw(50, 300, 300).draw(50, 300, 50).draw(1, 1000, 1000);
        e.draw(1, 1000, 1000);
        e.event("match " + std::to_string(m) + ": Warrior" + std::to_string(2 * m - 1) +
                " defeated Warrior" + std::to_string(2 * m));
    }
    e.event("pause 2");
    e.draw(1, 1000, 300);  // slot 2's intolerance fades
    e.event("Deducting fees/processing training this turn...");
    // Slot 2 pays, loses energy, and his Strength roll fails.
    e.draw(1, 3, 2).draw(1, 220, 220);
    e.draw(1, 50, 50).draw(1, 100, 100).draw(1, 200, 200).draw(1, 1000, 1000).draw(10, 25, 10);
    e.event("pause 1");
    e.draw(1, 53, 1);  // the headline of the kept "win"
    e.event("Generating new schedule for the next Season Day...");
    e.draw(1, 1000, 400);           // the donation pays
    e.draw(1, 9, 9).draw(1, 9, 4);  // the next opponent, never today's again
    for (int side : {4, 1, 2, 3, 5, 6, 7, 8, 1, 9}) e.draw(1, 9, side);  // the pairings
    e.event("You gain 100 Gold from a Shadowy Donation!");
    e.event("pause 1");
    for (auto [favourite, underdog] : {std::pair{1, 80}, {2, 81}, {3, 95}, {7, 100}})
        e.draw(1, 7, favourite).draw(1, 100, underdog);  // the odds of the new pairs
    e.event("cleanup").event("pause 5");
    e.draw(1, 100, 50).draw(1, 100, 50).draw(1, 100, 50);  // Born Adventurer, slot by slot
    e.draw(1, 100, 50);                                    // Bookworm
    e.draw(1, 1000, 20);                                   // the special event comes
    e.event("specev day 7").event("specev2 day 7");
    e.event("funeral day 8");  // after the day has moved on
    return e;
}

TEST(DayLog, DrawsShowsAndWaitsInTheOrderOfItsSteps)
{
    GameState s = everyStepDay();
    const test::ExpectedLog expected = everyStepDayLog();
    test::ScriptedRandom answers = expected.answers();
    const TextLists lists = test::fixtureLists();
    Recorder rec;
    rec.state = &s;
    test::RecordingRandom rng(answers, rec.log);
    test::RecordingAudio audio;
    audio.log = &rec.log;
    DayLogContext ctx{s, rng, lists, rec, audio, rec, rec};
    test::runLogged(rec.log, [&] { runDayLog(ctx); });
    EXPECT_EQ(test::joined(rec.log), test::joined(expected.lines()));
    EXPECT_EQ(s.roster[1].injuryDays, 5);
    EXPECT_EQ(s.roster[2].brewIntolerance, 1);
    EXPECT_EQ(s.roster[2].trainingStrengthProgress, 10);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 1000 + 250 - 25 + 100);
    EXPECT_EQ(s.match.opponentIndex, 4);
    EXPECT_EQ(s.rivalMatches[4].sideB, 9);
}

TEST(DayLog, WithMusicOffAndNothingPendingNoPopUpOpens)
{
    GameState s = dayEnd();
    s.ui.musicOff = 1;
    s.dayLog.deathToday = 0;
    s.mission.progress = 4;
    s.roster[1].daysAway = 3;  // nobody left to suspend
    test::RangeRandom rng = plainDay();
    const TextLists lists = test::fixtureLists();
    Recorder rec;
    rec.state = &s;
    test::RecordingAudio audio;
    DayLogContext ctx{s, rng, lists, rec, audio, rec, rec};
    runDayLog(ctx);
    EXPECT_TRUE(audio.events.empty());
    EXPECT_EQ(rec.log.back(), "pause 5");
    EXPECT_EQ(s.roster[1].daysAway, 2);
}

struct EventCase {
    const char* name;
    int primary;
    int away;  // slots 2 and 3 away when 2, slot 2 when 1
    std::optional<TraitName> trait;
    int roll;
    bool due;
};

class SpecialEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(SpecialEvent, RollsAlwaysAndOpensUnderTheGate)
{
    const EventCase& c = GetParam();
    GameState s;
    for (int slot = 1; slot <= 3; ++slot) s.roster[slot].name = "W" + std::to_string(slot);
    s.ludus.primarySlot = c.primary;
    if (c.away >= 1) s.roster[2].daysAway = 2;
    if (c.away >= 2) s.roster[3].daysAway = 2;
    test::setTrait(s.roster[1], c.trait);
    test::ScriptedRandom rng{{1, 1000, c.roll}};
    EXPECT_EQ(specialEventDue(s, rng), c.due);
    EXPECT_TRUE(rng.exhausted());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialEvent,
    ::testing::Values(EventCase{"TwoPercent", 1, 0, test::NoTrait, 20, true},
                      EventCase{"AboveTwenty", 1, 0, test::NoTrait, 21, false},
                      EventCase{"TwoAwayWithAPrimary", 1, 2, test::NoTrait, 1, false},
                      EventCase{"TwoAwayWithoutAPrimary", 0, 2, test::NoTrait, 1, true},
                      EventCase{"OneAway", 1, 1, test::NoTrait, 1, true},
                      EventCase{"TroublemakerAddsFourPercent", 1, 0, TraitTroublemaker, 60, true},
                      EventCase{"TroublemakerLimit", 1, 0, TraitTroublemaker, 61, false},
                      EventCase{"HomebodyIsNeverCalledOut", 1, 0, TraitHomebody, 1, false},
                      EventCase{"TraitsActOnlyForAPrimary", 0, 0, TraitTroublemaker, 60, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpecialEvent, NobodyToSuspendMeansNoEvent)
{
    GameState s;
    s.roster[1].name = "W1";
    s.roster[1].intangibles = 240;
    test::ScriptedRandom rng{{1, 1000, 1}};
    EXPECT_FALSE(specialEventDue(s, rng));
}

TEST(DayLog, BrewsEndForEveryDrinkerAndThePrimaryKeepsHisUpgrades)
{
    GameState s;
    for (int slot = 1; slot <= 3; ++slot) {
        RosterWarrior& w = s.roster[slot];
        w.name = "W" + std::to_string(slot);
        w.baseStrength = 50;
        w.strength = 70;
        w.intangibles = 30;
    }
    s.ludus.primarySlot = 1;
    s.roster[1].brewTaken = 0;
    s.match.performanceBonusActive = 1;
    s.roster[2].brewTaken = 3;  // drank, then lost his place as the primary
    s.ownedUpgrades[1] = {"onestatstr", 4};
    cleanup(s);
    EXPECT_EQ(s.roster[1].strength, 54);
    EXPECT_EQ(s.roster[2].strength, 54);
    EXPECT_EQ(s.roster[3].strength, 70);  // no brew, not the primary
    EXPECT_EQ(s.roster[1].intangibles, 30);
    EXPECT_EQ(s.match.performanceBonusActive, 0);
}

TEST(DayLog, IncomeIntoleranceQuestDaysAndBookworm)
{
    GameState s;
    s.ownedUpgrades[1] = {"gaingold", 100};
    s.ownedUpgrades[2] = {"gaininfluence", 0};
    s.ownedUpgrades[3] = {"allstats", 3};
    s.ownedUpgrades[4] = {"gaingold", 30};
    test::ScriptedRandom income{{1, 100, 100}, {1, 100, 1}, {1, 100, 31}};
    payUpgradeIncome(s, income);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 250);
    EXPECT_DOUBLE_EQ(s.ludus.influence, 0);

    s.roster[1].brewIntolerance = 1;
    s.roster[2].brewIntolerance = 5;
    s.roster[2].brewTaken = 1;  // drank today: keeps it
    s.roster[3].brewIntolerance = 4;
    test::ScriptedRandom fade{{1, 1000, 300}, {1, 1000, 301}};
    drugintol(s, fade);
    EXPECT_EQ(s.roster[1].brewIntolerance, 0);
    EXPECT_EQ(s.roster[2].brewIntolerance, 5);
    EXPECT_EQ(s.roster[3].brewIntolerance, 4);

    s.roster[1] = {};
    test::setTrait(s.roster[1], TraitBornAdventurer);
    s.roster[1].daysAway = 1;  // reaches 0: no extra day
    s.roster[1].questKind = "minor";
    test::setTrait(s.roster[2], TraitBornAdventurer);
    s.roster[2].daysAway = 2;
    s.roster[2].questKind = "major";
    test::setTrait(s.roster[3], TraitBornAdventurer);
    s.roster[3].daysAway = 3;  // suspended, not on a quest
    test::ScriptedRandom quest{{1, 100, 1}, {1, 100, 20}, {1, 100, 1}};
    countDaysAway(s, quest);
    EXPECT_EQ(s.roster[1].daysAway, 0);
    EXPECT_EQ(s.roster[2].daysAway, 0);
    EXPECT_EQ(s.roster[3].daysAway, 2);

    test::setTrait(s.roster[2], TraitBookworm);
    s.roster[2].strength = s.roster[2].baseStrength = 10;
    test::ScriptedRandom none;
    bookwormStudies(s, none);  // no primary: no draw
    s.ludus.primarySlot = 2;
    test::ScriptedRandom study{{1, 100, 1}};
    bookwormStudies(s, study);
    EXPECT_EQ(s.roster[2].strength, 11);
    EXPECT_EQ(s.roster[2].baseStrength, 11);
}

TEST(HeadlessDayLog, RunsTheEventsRulesWhereTheyAreSet)
{
    GameState s = dayEnd();
    test::RangeRandom rng = plainDay();
    const TextLists lists = test::fixtureLists();
    HeadlessDayLogHost host(s, rng);
    std::vector<std::string> ran;
    host.suspendWarrior = [&](GameState& st, RandomSource&) {
        ran.push_back("suspend");
        st.roster[1].daysAway = 4;
    };
    runDayLogHeadless(s, rng, lists, host);
    EXPECT_EQ(ran, std::vector<std::string>{"suspend"});  // the reward's rule is not set
    EXPECT_EQ(s.roster[1].daysAway, 4);
    EXPECT_EQ(s.calendar.day, 8);
}

std::unique_ptr<GameState> newWorld(std::uint64_t seed, const TextLists& lists)
{
    auto s = std::make_unique<GameState>();
    s->manager.name = "Varro";
    s->calendar.seasonEndDay = 21;
    SeededRandom rng(seed);
    generateNewWorld(*s, rng, lists);
    return s;
}

std::unique_ptr<GameState> headlessDays(std::uint64_t seed, const TextLists& lists, int days)
{
    auto s = newWorld(seed, lists);
    SeededRandom rng(seed + 1);
    for (int d = 0; d < days; ++d) {
        const int day = s->calendar.day;
        s->rivalMatches[1].betSide = 1;
        s->rivalMatches[1].betAmount = 100;
        runDayLogHeadless(*s, rng, lists);
        EXPECT_EQ(s->calendar.day, day + 1);
        EXPECT_EQ(s->dayLedger.attendance, 0);
        EXPECT_EQ(s->dayLedger.bribeOffer, 0);
        EXPECT_EQ(s->ui.ambientMusicRequest, AmbientMusicRestart);
        EXPECT_EQ(s->dayLog.deathToday, 0);
        EXPECT_EQ(s->rivalMatches[1].betSide, 0);
        std::set<int> slots{s->match.opponentIndex};
        for (const RivalMatch& m : s->rivalMatches) {
            slots.insert(m.sideA);
            slots.insert(m.sideB);
        }
        EXPECT_EQ(slots.size(), 9u);
    }
    return s;
}

TEST(HeadlessDayLog, TwentyDaysFromOneSeedGiveEqualStates)
{
    const TextLists lists = test::fixtureLists();
    const auto first = headlessDays(77, lists, 20);
    const auto second = headlessDays(77, lists, 20);
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->calendar.day, 21);
    EXPECT_FALSE(first->dayLog.headline.empty());
}

}  // namespace
}  // namespace corvale
