#pragma once

// A match in progress for the attack tests: the primary fighter in roster slot 1 against the
// league warrior of slot 3, both at 40 WP, nothing in force that changes an attack.

#include <initializer_list>

#include "state/game_state.h"
#include "support/scripted_random.h"

namespace corvale::test {

inline GameState attackMatch()
{
    GameState s;
    s.ludus.primarySlot = 1;
    s.ludus.gold = 1000;
    RosterWarrior& w = s.roster[1];
    w.name = "Marcus Varro";
    w.trait = "Nothing Special: Just a normal warrior";
    w.energy = 100;
    w.strength = 60;
    w.durability = 50;
    w.injury = "Healthy";
    s.roster[2].name = "Titus Brenn";
    s.match.opponentIndex = 3;
    LeagueWarrior& o = s.league[3];
    o.name = "Gaius Rufo";
    o.strength = 50;
    o.durability = 60;
    o.portrait = 17;
    o.injury = "Healthy";
    s.match.playerWp = 40;
    s.match.opponentWp = 40;
    s.match.playerSpeedRating = 100;
    s.match.opponentSpeedRating = 90;
    s.dayLedger.battleAttitude = 2;
    s.ui.combatTextSpeed = 3;
    return s;
}

inline ScriptedRandom script(std::initializer_list<ScriptedRandom::Draw> draws)
{
    return ScriptedRandom(draws);
}

}  // namespace corvale::test
