#pragma once

// The day end's two events: a warrior suspended for a few days, and the King's reward for a
// completed Secret Mission.

#include <optional>
#include <string>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// Whether the suspension event has anybody to choose: a roster warrior who is named, not away
// (days away 0 or less) and below 240 Intangibles (from 240 on, no roll ever accepts him).
bool canSuspendSomeone(const GameState& state);

struct Suspension {
    int slot = 0;         // the roster slot suspended
    std::string message;  // what the event pop-up tells the player
};

// The suspension event: the incident 1-25, then slot 1-3 and a roll (1-240 from 190
// Intangibles on, else 1-200) until a named warrior who is not away rolls above his
// Intangibles, then his days away from the incident's range. He stops being the primary
// fighter and his training plan ends. With nobody to choose, nothing is drawn or changed.
std::optional<Suspension> suspendWarrior(GameState& state, RandomSource& rng);

// The roster slot that leads the school in league points: the strict leader, else the lower
// slot of a two-way tie at the top, else (all three equal) the primary fighter's slot while
// it holds a warrior; 0 when none of these names a slot. Empty slots take part with the
// points they hold.
int leadingRosterSlot(const GameState& state);

// Pays the Secret Mission's reward and returns the message: gold, Influence, league points to
// the leading warrior (the first occupied slot when no slot leads), or points to the five
// current and base stats of every roster slot. The mission itself stays until
// startNextMission.
std::string payMissionReward(GameState& state);

// After the reward: progress back to 0 and a new mission drawn.
void startNextMission(GameState& state, RandomSource& rng);

}  // namespace corvale
