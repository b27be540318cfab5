// Writes valid saved games into a folder, to seed the saved-game fuzz corpus.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "persistence/sample_game.h"
#include "persistence/saved_game.h"

// Fills the folder named by the one argument with ten saved games, creating the folder when it is
// missing. Eight come from sampleGame with seeds 1 to 8, one from a plain GameState, and one is
// copied from the test data. A wrong argument count returns 2 and writes nothing.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: saved_game_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int seed = 1; seed <= 8; ++seed) {
        corvale::test::SampleOptions options;
        // Even seeds turn the option on and odd ones leave it off, four files of each.
        options.commasInTexts = seed % 2 == 0;
        std::ofstream out(folder / ("seed" + std::to_string(seed) + ".sav"), std::ios::binary);
        out << corvale::savedGameText(
            corvale::test::sampleGame(static_cast<unsigned>(seed), options));
    }
    // A default world, and the hand-written file with its foreign spellings.
    corvale::GameState plain;
    plain.ludus.arenaLevel = 1;
    plain.match.opponentIndex = 1;
    for (auto& m : plain.rivalMatches) m.sideA = m.sideB = 2;
    plain.ui.combatTextSpeed = 3;
    plain.calendar = {1, 1, 21, ""};
    std::ofstream(folder / "plain.sav", std::ios::binary) << corvale::savedGameText(plain);
    // Overwriting lets a second run into the same folder succeed.
    std::filesystem::copy_file(std::string(CORVALE_TEST_DATA_DIR) + "/persistence/hand_written.sav",
                               folder / "hand_written.sav",
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}
