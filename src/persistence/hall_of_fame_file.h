#pragma once

#include <string>
#include <string_view>

namespace corvale {

struct GameState;

// "hof.sav": the 50 Hall of Champions entries, one line each in order 1 to 50:
// "name",careerWins,careerLosses,careerKills,age and CR LF; a free entry is "",0,0,0,0.
inline constexpr const char* HallOfFameFile = "hof.sav";
// Where a damaged "hof.sav" is kept.
inline constexpr const char* DamagedHallOfFameFile = "hof.sav.damaged";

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
// A missing or damaged file leaves an empty Hall. Reads only: a damaged file's bytes are handed
// back in `damagedBytes` (when given), for keepDamagedHallOfFame.
HallOfFameRead readHallOfFameFile(GameState& state, const std::string& folder,
                                  std::string* damagedBytes = nullptr);

// Keeps the bytes of a damaged "hof.sav" as "hof.sav.damaged" in `folder`, so that nothing is
// lost when the title rewrites the file. False when it could not be written.
bool keepDamagedHallOfFame(std::string_view bytes, const std::string& folder);

}  // namespace corvale
