#pragma once

// trainw: one day of the school's training. The three slots' fees are paid together or not at
// all; each slot in training pays an energy toll; then every planned category of every slot
// with Potential left is rolled for a lasting gain, its progress making the next roll likelier
// after each failure.

#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The day log's training line, shown whether or not anybody trains.
inline constexpr std::string_view TrainingNotice =
    "Deducting fees/processing training this turn...";

void trainw(GameState& state, RandomSource& rng);

}  // namespace corvale
