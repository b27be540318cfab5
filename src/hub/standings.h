#pragma once

// What the standings screen shows: the news, the school's leading warrior and the league
// table ordered by league points.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

struct StandingsRow {
    int slot = 0;                // the league slot shown (1-9)
    std::string caption;         // "Name  3-1-0 (10-4-2)  Age:27"
    std::array<int, 5> stats{};  // Strength, Speed, Agility, Durability, Intangibles
    int leaguePoints = 0;
    bool injured = false;   // the injury mark shows
    std::string injuryTip;  // "Broken Arm 30%"
};

struct StandingsTopRow {
    bool shown = false;   // false: the row stays blank
    int slot = 0;         // roster slot 1-3
    std::string caption;  // "Name  3-1-0 (10-4-2)", no age
    std::array<int, 5> stats{};
    int leaguePoints = 0;
};

struct StandingsView {
    std::string headline;  // "" = no news
    StandingsTopRow top;
    std::array<StandingsRow, LeagueSlots> rows;  // table rows 1-9
};

// On day 1 the table follows league slots 1-9; from day 2 on it is ordered by league points,
// most first, equal points in slot order. The top row is leadingRosterSlot's warrior, blank
// when it names no slot or an empty one.
StandingsView standingsView(const GameState& state);

}  // namespace corvale
