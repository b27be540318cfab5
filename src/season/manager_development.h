#pragma once

// The manager's development at a new season: the rating points the championship granted,
// spent one at a time on Loyalty, Performance, Development and Healing, none above 20, and the
// new King's Secret Mission the season begins with.

#include "newgame/manager_setup.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The points to spend while the development screen is open (UiState.scratchIndex), from the
// points the championship granted. Manager.ratingPointsNextSeason itself stays.
void startManagerDevelopment(GameState& state);

// What a click on a rating's button did.
enum class RatingPointResult {
    AtMaximum,     // the rating is already 20: nothing happens, not even a sound
    NoPointsLeft,  // the click sounds, nothing changes
    Spent,         // the rating + 1, one point fewer left
};
RatingPointResult spendRatingPoint(GameState& state, ManagerRating rating);

// The mission in force is complete and still unpaid: its reward is due before the new season's
// mission replaces it.
bool missionRewardDue(const GameState& state);

// The new season's mission: progress 0 and a fresh draw.
void drawNewSeasonMission(GameState& state, RandomSource& rng);

}  // namespace corvale
