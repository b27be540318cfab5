#pragma once

#include <string>
#include <string_view>

namespace corvale {

struct GameState;

// "hof.sav": the 50 Hall of Champions entries, one line each in order 1 to 50:
// "name",careerWins,careerLosses,careerKills,age and CR LF; a free entry is "",0,0,0,0.
inline constexpr const char* HallOfFameFile = "hof.sav";

// The bytes of the file for the current Hall of Champions.
std::string hallOfFameText(const GameState& state);

// Writes "hof.sav" in `folder` (created or replaced). False when it could not be written.
bool writeHallOfFameFile(const GameState& state, const std::string& folder);

// Reads the bytes of "hof.sav" into the Hall of Champions: true when they hold the 50 lines,
// each name one the file writes back as it is (no double quote or line end in it, nothing
// after its closing quote); else false with the Hall as it was.
bool parseHallOfFame(std::string_view bytes, GameState& state);

// What reading the file back found.
enum class HallOfFameRead { Loaded, Missing, Damaged };

// Reads "hof.sav" from `folder` into the Hall of Champions, so the Hall survives a restart.
// A missing or damaged file leaves an empty Hall; a damaged one is first kept as
// "hof.sav.damaged" so that nothing is lost when the title rewrites the file.
HallOfFameRead readHallOfFameFile(GameState& state, const std::string& folder);

}  // namespace corvale
