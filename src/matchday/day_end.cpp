/*
 * Takes the game from the end of a regular match to the next screen. runRegularDayEnd() calls the
 * steps in a fixed order on one shared GameState and leaves whatever is shown to the host, whose
 * calls also change that state between the steps. Rewards therefore come before the box score and
 * the day log, and the preparations for the next day come after them. The primary slot links many
 * of the steps: the season ranking, the Illegal Tactics bar and Sore Loser can each change who
 * holds it.
 */
#include "matchday/day_end.h"

#include "development/quest_outcome.h"
#include "newgame/day_one.h"
#include "newgame/offers_gen.h"
#include "newgame/trait_names.h"
#include "roster/favour_boost.h"
#include "season/season_ranking.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr double FinalCommentaryPause = 4;
constexpr int EnergyMax = 100;
constexpr int SoreLoserChance = 2;

bool validRosterSlot(int slot)
{
    return slot >= 1 && slot <= RosterSlots;
}
bool validLeagueSlot(int slot)
{
    return slot >= 1 && slot <= LeagueSlots;
}

// Any positive value is a win; a kill has its own value, WonByKill, which applyMatchTypeResults()
// looks for.
bool playerWon(const GameState& s)
{
    return s.match.playerWon > 0;
}

}  // namespace

void payMatchRewards(GameState& s, RandomSource& rng)
{
    if (playerWon(s)) {
        int gained = rng.randomInt(1, 2);
        s.match.influenceGained = gained;
        s.ludus.influence += gained;
        if (s.calendar.matchType == MatchTypeRoyalGuest) {
            s.ludus.influence += 2;
            // The bonus goes into both counts, so a roll of 2 in such a match gives 4 in the
            // school's influence and 4 in the match's own figure, which the mission then reads.
            s.match.influenceGained += 2;
        }
    }
    if (s.mission.kind == MissionCollectInfluence) s.mission.progress += s.match.influenceGained;
}

void applyMatchTypeResults(GameState& s)
{
    const std::string& type = s.calendar.matchType;
    if (type == MatchTypeGlory) {
        // The school's winner gains on his current stats only: the next reset of his current
        // stats to base (a cure, an injury, the day log's end of a brew's or the Performance
        // bonus's day) ends it on four of them, and Intangibles, which none resets, keeps it.
        // The league's winner has one set of stats and keeps it.
        if (playerWon(s) && validRosterSlot(s.ludus.primarySlot))
            addToAllStats(s.roster[s.ludus.primarySlot], GloryBonus, false);
        else if (!playerWon(s) && validLeagueSlot(s.match.opponentIndex))
            addToAllStats(s.league[s.match.opponentIndex], GloryBonus);
    }
    if (type == MatchTypeGreed && playerWon(s)) {
        s.ludus.gold += GreedPrize;
        if (s.mission.kind == MissionCollectGold) s.mission.progress += GreedPrize;
    }
    DayLedger& d = s.dayLedger;
    if (d.brewBonusSlot != 0) {
        const int slot = d.brewBonusSlot;
        // A killed opponent's slot already belongs to a successor, and taking the bonus back there
        // would lower stats that were not raised.
        const bool killed = s.match.playerWon == WonByKill && slot == s.match.opponentIndex;
        if (validLeagueSlot(slot) && !killed) endBrewMatchBonus(s.league[slot]);
        // The mark is cleared even when nothing was taken back, so the bonus cannot be removed a
        // second time on a later day.
        d.brewBonusSlot = 0;
    }
}

void runFavourClock(GameState& s, RandomSource& rng)
{
    ActiveFavor& f = s.activeFavor;
    // A favour with 1 day left drops to 0 and ends in this same call. With 0 at the start nothing
    // is taken off, but new offers are still drawn, so they change at each day end without a
    // favour.
    if (f.daysLeft > 0) f.daysLeft -= 1;
    if (f.daysLeft != 0) return;
    endFavour(s);
    drawFavorOffers(s, rng);
}

std::string enterChampionship(GameState& s, RandomSource& rng)
{
    // The ranking has to come first: it sets the primary slot that is used as an index below, and
    // the contender check guards that use.
    rankSeason(s, rng);
    if (!schoolHasContender(s)) return "playsim";
    RosterWarrior& w = s.roster[s.ludus.primarySlot];
    w.energy += rng.randomInt(3, 12);
    if (w.energy > EnergyMax) w.energy = EnergyMax;
    s.manager.championshipsReached += 1;
    s.ludus.gold += ChampionshipEntryGold;
    return "champ";
}

int bribeRollMax(int season)
{
    // The bands are tested from the top down, so season 11 gives 220, season 3 gives 150 and
    // season 2 falls through to 120.
    if (season > 10) return 220;
    if (season > 2) return 150;  // season 10 too, between its neighbours' bands
    return 120;
}

void drawNextBribeOffer(GameState& s, RandomSource& rng)
{
    const int p = s.ludus.primarySlot;
    const bool manipulator = validRosterSlot(p) && hasTrait(s.roster[p], TraitMasterManipulator);
    drawBribeOffer(s, rng, bribeRollMax(s.calendar.season), manipulator);
}

void applyAvailability(GameState& s)
{
    for (RosterWarrior& w : s.roster)
        if (w.daysAway < 0) w.daysAway = 0;
    Ludus& l = s.ludus;
    if (l.barredSlot <= 0) return;
    if (l.illegalTacticsFired == 1) {
        // Returning here keeps barredSlot set, so a later call, once the fired mark is no longer
        // 1, can still put the warrior back.
        l.primarySlot = 0;
        return;
    }
    if (validRosterSlot(l.barredSlot)) {
        const RosterWarrior& w = s.roster[l.barredSlot];
        if (!w.isEmpty() && !w.isAway()) l.primarySlot = l.barredSlot;
    }
    l.barredSlot = 0;
}

void rollSoreLoser(GameState& s, RandomSource& rng)
{
    // Drawn before the checks so that the random sequence advances by the same amount whoever is
    // primary.
    const int roll = rng.randomInt(1, 100);
    const int p = s.ludus.primarySlot;
    if (!validRosterSlot(p)) return;
    RosterWarrior& w = s.roster[p];
    if (w.daysAway < 1 && hasTrait(w, TraitSoreLoser) && roll <= SoreLoserChance) {
        w.daysAway = 1;
        s.ludus.primarySlot = 0;
    }
}

std::string runRegularDayEnd(GameState& s, RandomSource& rng, DayEndHost& host)
{
    host.pause(FinalCommentaryPause);
    // Both reward steps read the match's result and opponent. Closing the box score clears the
    // fight values and the day log picks the next opponent, so neither may run earlier.
    payMatchRewards(s, rng);
    applyMatchTypeResults(s);
    host.showBoxScore();
    host.runDayLog();
    runFavourClock(s, rng);
    // A debt is wiped before the championship's entry gold is added, so a contender's school
    // enters with at least that amount.
    if (s.ludus.gold <= 0) s.ludus.gold = 0;

    // The day log has already moved the day on, so this compares the new day with the season's
    // end. Nothing below runs when the season ends.
    if (s.calendar.day == s.calendar.seasonEndDay) return enterChampionship(s, rng);

    s.dayLog.deathToday = 0;
    s.calendar.matchType.clear();
    host.stopMusic();
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        if (!questOutcomeDue(s, slot)) continue;
        // The slot is handed over in the state as well, and must be set before the host shows the
        // result.
        s.ui.handOverValue = slot;
        host.showQuestResult(slot);
    }
    drawMatchType(s, rng);
    applyBrewMatchBonus(s);
    drawNextBribeOffer(s, rng);
    applyAvailability(s);
    // Runs after the bar is dealt with, so a warrior just made primary again is also subject to
    // the roll.
    rollSoreLoser(s, rng);
    return "mainrost";
}

}  // namespace corvale
