#pragma once

// What the title screen's choices do to the game state before the next screen opens.

namespace corvale {

struct GameState;

// New Game: the working counter at 2 and a normal battle attitude for the coming season.
void prepareNewGame(GameState& state);

// A game loaded from the title: the working counter at 2.
void prepareLoadedGame(GameState& state);

// Whether the load dialog closed without loading; the answer is taken (UiState.handOverValue
// back to 0), so the next opening starts clean. A load leaves the value as it was.
bool takeClosedWithoutLoading(GameState& state);

}  // namespace corvale
