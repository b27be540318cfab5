#pragma once

#include <string>

#include "state/game_state.h"
#include "state/tables.h"

namespace corvale::test {

// A league of nine healthy warriors "Warrior1".."Warrior9", each of combat rating 4 x base
// (base 40 + slot unless given), today's opponent in slot 9 and the four matches 1v2, 3v4,
// 5v6 and 7v8.
inline GameState leagueDay()
{
    GameState s;
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        LeagueWarrior& w = s.league[slot];
        w.name = "Warrior" + std::to_string(slot);
        w.strength = w.speed = w.agility = w.durability = 40 + slot;
        w.intangibles = 50;
        w.injury = std::string(InjuryHealthy);
        w.portrait = static_cast<std::int16_t>(slot);
    }
    s.match.opponentIndex = 9;
    for (int m = 1; m <= RivalMatchSlots; ++m) {
        s.rivalMatches[m].sideA = 2 * m - 1;
        s.rivalMatches[m].sideB = 2 * m;
        s.rivalMatches[m].oddsA = "1 to 1";
        s.rivalMatches[m].oddsB = "3 to 1";
    }
    return s;
}

}  // namespace corvale::test
