#pragma once

// The title's load: a saved game read into the state, then what the file does not hold.

#include <string>

namespace corvale {

struct GameState;
class RandomSource;
struct TextLists;

// Battle attitude and ambient-music request a loaded game starts with.
inline constexpr int LoadedBattleAttitude = 2;  // Normal

// Loads save slot `slot` from `folder` as the load dialog does: the whole file or nothing
// (readSavedGame), the day's notes with it; then battle attitude Normal, the request for a
// fresh ambient track, and, for a file from before the day's notes, three clan names drawn
// again. False, with a message naming the slot in *error and the state unchanged, when the
// file cannot be loaded.
bool loadSavedGame(GameState& state, RandomSource& rng, const TextLists& lists,
                   const std::string& folder, int slot, std::string* error);

}  // namespace corvale
