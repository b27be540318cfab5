/*
 * Fills a fresh GameState by running the offer, warrior and day-one steps in a fixed order. The
 * drawing steps share one RandomSource, so moving, adding or dropping a draw shifts the numbers
 * the later steps get. Each step writes its results straight into the state and returns nothing.
 */
#include "newgame/new_world.h"

#include "newgame/day_one.h"
#include "newgame/offers_gen.h"
#include "newgame/warrior_gen.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"
#include "state/world_tables.h"

namespace corvale {

void setDayOneValues(GameState& state, RandomSource& rng)
{
    state.calendar.day = 1;
    state.calendar.season = 1;
    state.ui.combatTextSpeed = StartingCombatTextSpeed;
    state.ludus.influence = StartingInfluence;
    state.ludus.arenaLevel = 1;
    state.ludus.gold = rng.randomInt(StartingGold.min, StartingGold.max);
    // Drawn after the gold; swapping the two lines would hand each of them the other's place in
    // the random sequence.
    state.match.opponentIndex = rng.randomInt(1, LeagueSlots);
    for (RosterWarrior& w : state.roster) w.injury = std::string(InjuryHealthy);
    for (LeagueWarrior& w : state.league) w.injury = std::string(InjuryHealthy);
    for (RosterWarrior& w : state.roster) w.contractSeasons = 1;
    for (RosterWarrior& w : state.roster) w.energy = 100;
}

void generateNewWorld(GameState& state, RandomSource& rng, const TextLists& lists)
{
    for (RosterWarrior& w : state.roster)
        w.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    for (FreeAgent& a : state.freeAgents)
        a.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    drawShopWeapons(state, rng);
    drawUpgradeOffers(state, rng);
    setDayOneValues(state, rng);
    drawMatchType(state, rng);
    drawArenaLevels(state, rng, lists);
    drawMission(state, rng);
    generateNewGameWarriors(state, rng, lists);
    generateNewGameFreeAgents(state, rng, lists);
    drawBrewOffers(state, rng, lists);
    drawClanNames(state, rng, lists);
    drawLeaguePairings(state, rng);
    drawFavorOffers(state, rng);
    drawQuestOffers(state, rng, lists);
    drawBribeOffer(state, rng);
    drawDayOneOdds(state, rng);
    // Takes no RandomSource, so it can stand last without shifting a draw; by then the brew offers
    // and warriors are in the state.
    applyBrewMatchBonus(state);
}

}  // namespace corvale
