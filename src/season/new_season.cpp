#include "season/new_season.h"

#include "league/gamble_odds.h"
#include "league/healing.h"
#include "league/schedule.h"
#include "match/injury.h"
#include "newgame/day_one.h"
#include "newgame/offers_gen.h"
#include "newgame/trait_names.h"
#include "newgame/warrior_gen.h"
#include "roster/roster_slots.h"
#include "season/development.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr int HealingRoll = 1000;
constexpr int HealingRollMax = 400;  // the first Healing roll must be at most this
constexpr int HealingRatingRoll = 50;
constexpr int HealingDays = 3;

void pauseSeconds(GameState& state, Pacer& pacer, int seconds)
{
    state.ui.handOverValue = seconds;
    pacer.waitSeconds(state.ui.handOverValue);
}

void showLine(GameState& state, Pacer& pacer, NewSeasonHost& host, NewSeasonLine line, int seconds)
{
    host.showProgressLine(line);
    pauseSeconds(state, pacer, seconds);
}

void healRosterSlot(GameState& state, RandomSource& rng, int slot)
{
    RosterWarrior& w = state.roster[slot];
    if (w.isHealthy()) return;
    w.injuryDays -= HealingDays;
    const int a = rng.randomInt(1, HealingRoll);
    const int b = rng.randomInt(1, HealingRatingRoll);
    if (b < state.manager.healing && a <= HealingRollMax) --w.injuryDays;
    if (secretHealerDay(state, rng)) --w.injuryDays;
    if (w.injuryDays >= 1) return;
    cureInjury(state, slot);
}

void healLeagueWarrior(LeagueWarrior& w)
{
    if (w.isHealthy()) return;
    w.injuryDays -= HealingDays;
    if (w.injuryDays > 0) return;
    cureInjury(w);
}

}  // namespace

void ageWarriors(GameState& state, RandomSource& rng)
{
    for (RosterWarrior& w : state.roster) {
        ++w.age;
        const int roll = rng.randomInt(1, 100);
        if (hasTrait(w, TraitTimelessSoul) && roll <= TimelessSoulChance) --w.age;
        if (hasTrait(w, TraitRareAgingDisorder) && roll <= RareAgingDisorderChance) ++w.age;
    }
    for (LeagueWarrior& w : state.league) ++w.age;
}

void resetSeasonRecords(GameState& state)
{
    for (RosterWarrior& w : state.roster) w.leaguePoints = 0;
    for (LeagueWarrior& w : state.league) w.leaguePoints = 0;
    for (RosterWarrior& w : state.roster) {
        w.seasonWins = 0;
        w.seasonLosses = 0;
        w.seasonKills = 0;
    }
    for (LeagueWarrior& w : state.league) {
        w.seasonWins = 0;
        w.seasonLosses = 0;
        w.seasonKills = 0;
    }
    state.calendar.day = 1;
    for (RosterWarrior& w : state.roster) clearTrainingPlan(w);
}

void openNewSeason(GameState& state, RandomSource& rng)
{
    state.match.opponentIndex = rng.randomInt(1, LeagueSlots);
    state.ludus.primarySlot = 0;
    state.championship.playerSemiFinal = 0;
    state.championship.playerInFinal = 0;
    for (RosterWarrior& w : state.roster) w.energy = 100;
    for (RosterWarrior& w : state.roster) w.contractSettled = 0;
    // A bar from the championship is served by the off-season: kept, it would leave a school
    // of one warrior without a fighter on day 1.
    state.ludus.barredSlot = 0;
    state.ludus.illegalTacticsFired = 0;
    ageWarriors(state, rng);
}

void renewFavourOffers(GameState& state, RandomSource& rng)
{
    for (FavorOffer& o : state.favorOffers) o.influenceCost = 0;
    if (anyFavourNamed(state)) return;
    drawFavorOffers(state, rng);
}

void renewSeasonOffers(GameState& state, RandomSource& rng, const TextLists& lists)
{
    drawUpgradeOffers(state, rng);
    drawShopWeapons(state, rng);
    refillFreeAgentPool(state, rng, lists);
    renewFavourOffers(state, rng);
    drawBrewOffers(state, rng, lists);
}

void healNewSeasonInjuries(GameState& state, RandomSource& rng)
{
    for (int slot = 1; slot <= RosterSlots; ++slot) healRosterSlot(state, rng, slot);
    for (LeagueWarrior& w : state.league) healLeagueWarrior(w);
}

void runNewSeasonRollover(GameState& state, RandomSource& rng, const TextLists& lists, Pacer& pacer,
                          Audio& audio, NewSeasonHost& host)
{
    audio.playSoundSync(NewSeasonSound);
    audio.playMedia(NewSeasonMusic, state.ui.musicOff != 0);
    openNewSeason(state, rng);
    showLine(state, pacer, host, NewSeasonLine::Birthdays, NewSeasonStepPause);

    resetSeasonRecords(state);
    showLine(state, pacer, host, NewSeasonLine::SeasonRecords, NewSeasonStepPause);

    renewSeasonOffers(state, rng, lists);
    showLine(state, pacer, host, NewSeasonLine::Offers, NewSeasonStepPause);

    drawLeaguePairings(state, rng);
    // The last regular day's "brew" bonus was taken back at its day end.
    state.dayLedger.brewBonusSlot = 0;
    healNewSeasonInjuries(state, rng);
    showLine(state, pacer, host, NewSeasonLine::Healing, NewSeasonStepPause);

    // Value-initialised: Debian 12's clang 14 crashes on a default-initialised SlotArray of arrays.
    SlotArray<DevelopmentChanges, RosterSlots> changes{};
    for (int slot = 1; slot <= RosterSlots; ++slot)
        changes[slot] = developRosterSlot(state, rng, slot);
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = state.roster[slot];
        if (w.isEmpty()) continue;
        host.showDevelopmentLine(slot, rosterDevelopmentLine(w.name, changes[slot]));
        pauseSeconds(state, pacer, DevelopmentLinePause);
    }

    developLeague(state, rng);
    // Rig The Match still in force weakens day 1's opponent like any day's.
    rigTodaysOpponent(state);
    // Day 1's odds are drawn for day 1's own pairs, from the ratings it is fought with.
    gambleodds(state, rng);
    showLine(state, pacer, host, NewSeasonLine::LeagueDevelopment, LeagueDevelopmentPause);

    state.dayLog.headline.clear();
    // The last regular day's match type stays for day 1; a "brew" day strengthens day 1's
    // opponent as a new game's first day does.
    applyBrewMatchBonus(state);
}

}  // namespace corvale
