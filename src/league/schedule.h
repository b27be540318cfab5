#pragma once

// createsched: the donation favours pay, "Rig The Match" moves its weakening on, and the next
// day's schedule is drawn: the primary fighter's next opponent (never today's again) and the
// four league matches of the other eight.

#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The day log's schedule line.
inline constexpr std::string_view ScheduleNotice =
    "Generating new schedule for the next Season Day...";

inline constexpr int DonationChance = 400;  // out of 1000, one roll for whichever favour is on
inline constexpr int RigTheMatchPoints = 5;

// DayLedger.donationMessage is "" unless a donation paid today. With a gold mission the
// donation's amount counts at every day end the favour is in force, paid or not.
void createsched(GameState& state, RandomSource& rng);

}  // namespace corvale
