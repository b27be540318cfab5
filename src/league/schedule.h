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
// donation's amount counts at every day end the favour is in force, paid or not. Under Rig The
// Match today's weakened opponent gets his points back and the next one loses them, except at
// the favour's last day end and at the season's last regular one.
void createsched(GameState& state, RandomSource& rng);

// While Rig The Match is in force: today's opponent loses 5 on his five stats and his slot is
// noted (DayLedger.riggedSlot) so exactly he gets them back. Otherwise nothing changes.
void rigTodaysOpponent(GameState& state);
// Gives the noted slot its 5 points back, unless the player killed him today (his successor
// never lost any), and clears the note.
void unrigOpponent(GameState& state);

}  // namespace corvale
