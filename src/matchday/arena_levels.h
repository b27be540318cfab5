#pragma once

// The arena levels the school climbs, one promotion at a time.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

// What the arena map shows, levels 1-4.
struct ArenaMapView {
    std::array<std::string, 4> city;
    std::array<std::string, 4> capacity;   // "Maximum Capacity: 7,000"
    std::array<std::string, 3> wins;       // promotions 1-3: "Career Wins for Promotion: 10"
    std::array<std::string, 3> price;      // promotions 1-3: "5,000"
    std::array<bool, 3> promotionShown{};  // a promotion already passed is gone
    std::array<bool, 4> tick{};            // every level reached carries the tick
};
ArenaMapView arenaMapView(const GameState& state);

// Promotion k (1-3, from level k to k+1): allowed at level k with the career wins and the
// gold it asks.
bool canPromoteArena(const GameState& state, int k);
// Moves the school up and pays the price when allowed; false (nothing changes) otherwise.
bool promoteArena(GameState& state, int k);

}  // namespace corvale
