/*
 * Plays out the end of a match day on one GameState: runDayLog calls the league's rules in turn,
 * hands their lines to the view and opens the pop-ups through the host. The steps share one
 * RandomSource, so moving a step or adding a roll changes the results that follow. Brews drunk and
 * bets are read by the early steps and wiped by varclear near the end, so a step that needs them
 * has to run before it.
 */
#include "league/day_log.h"

#include "league/events.h"
#include "league/gamble_odds.h"
#include "league/healing.h"
#include "league/news.h"
#include "league/schedule.h"
#include "league/training.h"
#include "match/match_day_end.h"
#include "newgame/trait_names.h"
#include "roster/warrior_stats.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

constexpr std::string_view GainInfluenceCode = "gaininfluence";
constexpr std::string_view GainGoldCode = "gaingold";
constexpr int UpgradeGold = 250;
constexpr int IntoleranceFadeChance = 300;  // out of 1000
constexpr int BornAdventurerChance = 20;    // out of 100

int awayCount(const GameState& s)
{
    int away = 0;
    for (const RosterWarrior& w : s.roster)
        if (w.daysAway > 0) ++away;
    return away;
}

}  // namespace

void payUpgradeIncome(GameState& s, RandomSource& rng)
{
    for (const OwnedUpgrade& u : s.ownedUpgrades) {
        if (u.kind == GainInfluenceCode) {
            // The amount is a percentage: 30 pays on rolls 1 to 30. Each owned entry of these two
            // kinds rolls for itself, so two of a kind can both pay on one day.
            if (rng.randomInt(1, 100) <= u.amount) s.ludus.influence += 1;
        } else if (u.kind == GainGoldCode) {
            if (rng.randomInt(1, 100) <= u.amount) s.ludus.gold += UpgradeGold;
        }
    }
}

void drugintol(GameState& s, RandomSource& rng)
{
    for (RosterWarrior& w : s.roster) {
        // Reads brewTaken, so this step has to come before varclear zeroes it; warriors skipped
        // here use no roll.
        if (w.brewTaken > 0 || w.brewIntolerance == 0) continue;
        if (rng.randomInt(1, 1000) <= IntoleranceFadeChance) w.brewIntolerance -= 1;
        if (w.brewIntolerance < 0) w.brewIntolerance = 0;
    }
}

void countDaysAway(GameState& s, RandomSource& rng)
{
    for (RosterWarrior& w : s.roster)
        if (w.daysAway > 0) w.daysAway -= 1;
    // Runs after the common countdown: 3 days become 2 and then 1 on a roll of 15, while 1 day
    // becomes 0 and the test above 0 keeps it there. The roll is drawn trait or not.
    for (RosterWarrior& w : s.roster) {
        const int roll = rng.randomInt(1, 100);
        const bool onQuest = w.questKind == QuestMinor || w.questKind == QuestMajor;
        if (hasTrait(w, TraitBornAdventurer) && w.daysAway > 0 && onQuest &&
            roll <= BornAdventurerChance)
            w.daysAway -= 1;
    }
}

void bookwormStudies(GameState& s, RandomSource& rng)
{
    const int slot = s.ludus.primarySlot;
    if (!s.roster.inRange(slot)) return;
    const int roll = rng.randomInt(1, 100);
    RosterWarrior& w = s.roster[slot];
    if (!hasTrait(w, TraitBookworm) || roll != 1) return;
    for (Stat stat : AllStats) changeLastingStat(w, stat, 1);
}

bool specialEventDue(GameState& s, RandomSource& rng)
{
    int e = rng.randomInt(1, 1000);
    const int slot = s.ludus.primarySlot;
    if (s.roster.inRange(slot)) {
        if (awayCount(s) >= 2) return false;
        const RosterWarrior& w = s.roster[slot];
        // Troublemaker alone turns a roll of 60 into 20, which still counts; Homebody alone turns
        // even a 1 into 31, past the limit of 20.
        if (hasTrait(w, TraitTroublemaker)) e += TroublemakerShift;
        if (hasTrait(w, TraitHomebody)) e += HomebodyShift;
    }
    return e <= SpecialEventChance && canSuspendSomeone(s);
}

void varclear(GameState& s)
{
    for (RosterWarrior& w : s.roster) w.brewTaken = 0;
    DayLedger& d = s.dayLedger;
    d.betsTotal = 0;
    d.bribePaid = 0;
    s.calendar.day += 1;
    d.kingAttends = 0;
    for (RivalMatch& m : s.rivalMatches) {
        m.betPanelOpen = 0;
        m.betSide = 0;
        m.betAmount = 0;
    }
    d.brewFizzled = 0;
    for (RosterWarrior& w : s.roster)
        for (const RosterCombatStat& f : RosterCombatStats) w.*f.brewBoost = 0;
    // The day's promotions end; their bonuses stay until the next payment writes them.
    for (const Promotion& p : Promotions) d.*p.bought = 0;
    clearMatchFigures(s);  // orders, bleeding and the box score's figures
}

void runDayLog(DayLogContext& c)
{
    GameState& s = c.state;
    if (s.ui.musicOff == 0) c.audio.playSound(DayLogMusic);
    c.view.simulationStarted();
    cleanup(s);
    healwar(s, c.rng);
    payUpgradeIncome(s, c.rng);
    LeagueDay day;
    // Taken before the matches and shared by all four, as is the note of whether a death holds the
    // news.
    day.playersNotice = s.dayLog.deathToday == 1;
    // Fought before createsched and gambleodds, because the bets are settled on the pairings and
    // odds still in rivalMatches.
    for (int m = 1; m <= RivalMatchSlots; ++m)
        c.view.showMatch(m, simmat(s, c.rng, c.lists, m, day));
    c.pacer.pause(2);
    drugintol(s, c.rng);
    c.view.showTraining(std::string(TrainingNotice));
    trainw(s, c.rng);
    c.pacer.pause(1);
    newswrit(s, c.rng);
    c.view.showSchedule(std::string(ScheduleNotice));
    createsched(s, c.rng);
    if (!s.dayLedger.donationMessage.empty()) c.view.showDonation(s.dayLedger.donationMessage);
    c.pacer.pause(1);
    gambleodds(s, c.rng);
    c.view.showCleanup();
    c.pacer.pause(5);
    countDaysAway(s, c.rng);
    bookwormStudies(s, c.rng);
    if (specialEventDue(s, c.rng)) c.host.specialEvent();
    // A wager won in today's matches can already have raised the progress. The text test keeps a
    // blank mission, where progress 0 would meet a target of 0, from paying.
    if (!s.mission.text.empty() && s.mission.progress >= s.mission.target) c.host.missionReward();
    varclear(s);
    s.dayLedger.attendance = 0;
    s.dayLedger.bribeOffer = 0;
    if (s.dayLog.deathToday == 1) c.host.funeral();
    // Cleared only after the funeral test has read it, so that the notice does not come back the
    // next day.
    s.dayLog.deathToday = 0;
    s.ui.ambientMusicRequest = AmbientMusicRestart;
}

}  // namespace corvale
