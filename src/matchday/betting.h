#pragma once

// The bets of the day on the four league matches. Placing or cancelling a bet moves no gold:
// the day's matches settle them.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

inline constexpr std::array<std::int32_t, 3> BetStakes = {100, 250, 500};
inline constexpr std::int32_t BetSideA = 1;
inline constexpr std::int32_t BetSideB = 2;
inline constexpr double LeastGoldToBet = 100;

// Whether a stake of this size fits beside the bets already placed today.
bool stakeAffordable(const GameState& state, std::int32_t stake);

// What a match's panel shows: whether it is open (the cancel picture) and which of its six
// stake buttons (side A 100, 250, 500, side B 100, 250, 500) are shown.
struct BetPanel {
    bool open = false;
    std::array<bool, 6> stakes{};
};
inline constexpr std::size_t stakeButton(std::int32_t side, std::size_t stakeIndex)
{
    return static_cast<std::size_t>(side - 1) * 3 + stakeIndex;
}

// The panel of match 1-4 as the schedule shows it when it opens: a bet in force shows its
// button with the cancel picture; anything else (an open panel without a bet too) looks closed.
BetPanel loadedBetPanel(const GameState& state, int match);
// Whether the bet icons are shown at all: only with 100 gold or more.
bool betIconsShown(const GameState& state);

// The bet icon of match 1-4: a closed panel opens and offers the stakes that fit; an open
// one closes, cancelling its bet. Returns what the panel shows now.
BetPanel toggleBetPanel(GameState& state, int match);

// A stake button: places the bet (side, stake) on an open panel when it is not the bet in
// force already and fits beside the other bets at this moment; true when a bet was placed.
bool placeBet(GameState& state, int match, std::int32_t side, std::int32_t stake);

// "Name  3-1-0": a league warrior with his season record.
std::string scheduleNameLine(const LeagueWarrior& w);

}  // namespace corvale
