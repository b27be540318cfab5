#pragma once

// Games saved at a moment of play worth testing from (tests/fixtures), loaded as the load
// dialog loads a slot.

#include <fstream>
#include <iterator>
#include <string>

#include "shell/load_game.h"
#include "support/temp_folder.h"

namespace corvale::test {

// Loads the saved game tests/fixtures/<file> into `state`; false, with the reason in *error,
// when it cannot be read or loaded.
inline bool loadFixtureGame(GameState& state, RandomSource& rng, const TextLists& lists,
                            const std::string& file, std::string* error)
{
    std::ifstream in(std::string(CORVALE_TEST_DATA_DIR) + "/" + file, std::ios::binary);
    if (!in) {
        *error = "no fixture " + file;
        return false;
    }
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    TempFolder folder;
    folder.write("col1.sav", bytes);
    return loadSavedGame(state, rng, lists, folder.path(), 1, error);
}

// Season 5, day 6 of a played game: all three slots taken, every warrior away (a major quest
// with 2 days left, suspensions of 1 and 4 days), 238 gold; contracts of 1 season at 401, 3
// at 273 and 5 at 79; five agents in the pool.
inline constexpr const char* NobodyCanFightGame = "personnel/nobody_can_fight.sav";

}  // namespace corvale::test
