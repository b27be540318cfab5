/*
 * Starts the track that ambientTrack gives for a roll, testing musicOff first so muted games spend
 * no draw.
 */
#include "newgame/welcome_music.h"

#include "roster/roster_rules.h"
#include "state/game_state.h"

namespace corvale {

void playWelcomeMusic(const GameState& state, RandomSource& rng, Audio& audio)
{
    if (state.ui.musicOff != 0) return;
    const int roll = rng.randomInt(1, 6);
    audio.playMedia(ambientTrack(roll), false);
}

}  // namespace corvale
