#pragma once

// The texts of the warrior cards: a roster warrior, a free agent and an academy recruit.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

struct CardView {
    std::string name;
    std::string height;                // "Height: 6'4"
    std::string weight;                // "Weight: 210"
    std::string age;                   // "Age: 24"
    std::array<std::string, 5> stats;  // "Strength: 55" .. "Intangibles: 40"
    std::string trait;                 // the whole trait text
    std::string money;                 // contract, signing fee or the draft terms
    std::string portrait;              // "glad12.jpg"
};

CardView rosterCard(const RosterWarrior& w);
// `price` is what signing him charges (signingPrice): his fee, or for the pool's rescue agent
// the fee capped at the gold, as his row in the pool says.
CardView freeAgentCard(const FreeAgent& a, int price);
CardView draftCard(const DraftRecruit& r);

}  // namespace corvale
