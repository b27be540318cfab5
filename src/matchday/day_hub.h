#pragma once

// The day hub: what it shows of today's opponent, the bribe and the roster, the bribe itself
// and the start of the day.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

// What the bribe controls show.
enum class BribeControls {
    None,     // an offer above the gold: no control at all
    Offer,    // the bribe button and the amount
    NoBribe,  // no offer: the button greyed out and "No Bribe"
    Paid,     // today's opponent is bribed: only the paid mark
};
BribeControls bribeControls(const GameState& state);

// One roster row of the hub.
struct HubRosterRow {
    bool occupied = false;  // an empty slot hides its bars, name, injury and head-to-head
    std::string nameLine, injuryLine;
    std::array<std::string, 5> stats;  // Strength .. Intangibles; also for an empty slot
    std::string headToHead;            // "Career Versus: 2-1"
    bool primary = false;

    bool operator==(const HubRosterRow&) const = default;
};

struct HubView {
    std::string opponentLine, opponentInjury;
    std::array<std::string, 5> opponentStats;
    std::string matchPicture;  // "" = no special match
    BribeControls bribe = BribeControls::None;
    std::string bribeAmount;  // the offer, or "No Bribe"
    std::array<HubRosterRow, 3> rows;

    bool operator==(const HubView&) const = default;
};
HubView dayHubView(const GameState& state);

// The five current stats of a roster slot as the hub shows them.
std::array<std::string, 5> rosterStatTexts(const RosterWarrior& w);

// Pays today's bribe when there is an offer and the gold covers it: the paid mark, the gold
// down by the offer, the offer gone, and a bribe counted for a bribe mission. False (nothing
// changes) otherwise.
bool payBribe(GameState& state);

// Whether a regular match day can start: a primary fighter and an opponent (matchCanBegin),
// and a regular day left in the season.
bool dayCanBegin(const GameState& state);
// Starts the day when it can: the stat-gain marks of all three slots go back to 0.
bool beginDay(GameState& state);

}  // namespace corvale
