#pragma once

// The pre-fight screen's rules: the battle attitude, the two fighters' lines and the earnings
// breakdown.

#include <array>
#include <string>

#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"

namespace corvale {

// Entering the pre-fight screen: every entry starts from the Normal attitude, and the day's
// earnings are computed and paid on the first (a return shows the same figures). True on the
// day's first entry.
bool enterPrefight(GameState& state, RandomSource& rng);

// Sets the attitude when it changes and is allowed (a Totally Fearless primary fighter is
// never cautious); false when nothing changes.
bool chooseAttitude(GameState& state, std::int32_t attitude);

// "Name  12-3-4": a name with the career record.
std::string careerLine(const std::string& name, std::int32_t wins, std::int32_t losses,
                       std::int32_t kills);

// What the pre-fight screen shows.
struct PrefightView {
    std::string fighter;     // Label1
    std::string opponent;    // Label3
    std::string location;    // Label5: "Location: The Arena in Rome"
    std::string crowdTip;    // Label6's tool tip
    std::string attendance;  // Label6: grouped
    std::string earnings;    // Label4: grouped
    std::string matchPicture;
    bool kingShown = false;

    bool operator==(const PrefightView&) const = default;
};
PrefightView prefightView(const GameState& state);

// The lines of the earnings breakdown: Label1, Label2 .. Label8 (shown when not empty),
// Label13 and Label12.
struct EarningsBreakdown {
    std::string base;             // Label1
    std::string attendanceBonus;  // Label2, "" = hidden
    // One line per row of Promotions, from Label3 on; "" = hidden.
    std::array<std::string, Promotions.size()> promotion;
    std::string king;   // Label13, "" when the King stays away
    std::string total;  // Label12

    bool operator==(const EarningsBreakdown&) const = default;
};
EarningsBreakdown earningsBreakdown(const GameState& state);

}  // namespace corvale
