#pragma once

#include "state/random.h"
#include "state/services.h"

namespace corvale {

struct GameState;

// The welcome screen's music: with music on, one of the six ambient tracks by a roll 1-6;
// with music off nothing is drawn and nothing starts.
void playWelcomeMusic(const GameState& state, RandomSource& rng, Audio& audio);

}  // namespace corvale
