#pragma once

// The saved-game file of one save slot ("col1.sav" .. "col3.sav"): the saved part of the game
// state as 134 statements on 232 lines of comma-separated items, CR LF after every line.
// Texts are written between double quotes with nothing escaped, numbers in plain decimal with
// a full stop whatever the locale. The same statement order is used for writing and reading.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvale {

struct GameState;

inline constexpr int SavedGameLines = 232;
inline constexpr int SavedGameItems = 1268;

// A text as it can be written: the encoding has no escape, so double quotes, carriage returns
// and line feeds are dropped.
std::string savedGameSafeText(std::string_view text);

// The kind of one item of the file.
enum class SavedItemKind { Text, Int16, Int32, Real, Empty };

// The kinds of the items of each line of the file, line 1 first (232 lines).
std::vector<std::vector<SavedItemKind>> savedGameLayout();

// What a saved game of the state holds: the state without what the day's draw gave for today
// alone. A "brew" day's +25 comes off the four stats of the warrior who holds it
// (DayLedger.brewBonusSlot), and the note goes with it; the file's day notes say it was taken
// off, and the load gives it back (parseSavedGame).
GameState savedGameState(const GameState& state);

// The bytes of the file for a game state: the statements of savedGameState(state).
std::string savedGameText(const GameState& state);

// Reads a whole file into a game state, all or nothing: the items are read into a copy of
// `state`, the number of items, every number (it must fit its field), the day's notes
// (day_notes.h), the line end after the last line, and the values (savedGameValueProblem,
// savedGameDayProblem) are checked, and only then is `state` replaced. A "brew" day whose
// notes say its +25 was taken off for the file gets it back through applyBrewMatchBonus, as
// the day's draw gave it. Fields that the file does not hold keep their values. False, with a
// reason in *error, when the bytes are not a saved game; `state` is then unchanged.
bool parseSavedGame(std::string_view bytes, GameState& state, std::string* error);

// Reads the items of a whole file into a copy of `state` and replaces `state` with it when
// every item is there and readable as its kind, the day's notes read and the last line is
// ended; the values are not checked (parseSavedGame does both).
bool parseSavedGameItems(std::string_view bytes, GameState& state, std::string* error);

// Why a state holds a value that no game of the rules writes, or nothing: slot numbers,
// switches and keys the rules look up; stats, records, prices, costs and texts beyond what
// their rules draw or any game reaches; hall entries out of their order. parseSavedGame
// applies it; so does the soak after every step of its games.
std::optional<std::string> savedGameValueProblem(const GameState& state);

// Why a state is not a day the manager screen saves, or nothing. It saves between match days
// only: a regular day before the season's last (whose end is the championship's), with
// today's opponent and the four league matches nine different league warriors, the "brew"
// day's +25 held by today's opponent on a "brew" day and by nobody on another, and no screen
// half-way through its load. parseSavedGame applies it after savedGameValueProblem.
std::optional<std::string> savedGameDayProblem(const GameState& state);

// Writes the slot's file in `folder` from the state, through replaceFile (file_write.h): a
// temporary file flushed to disk, renamed over the old one, then the folder flushed, so that
// neither a failed write nor a power cut leaves a broken slot, and a failed write or flush
// leaves the old save as it was. False and a reason in *error when it could not be written.
bool writeSavedGame(const GameState& state, const std::string& folder, int slot,
                    std::string* error);

// Loads the slot's file in `folder` into the state (see parseSavedGame). False and a message
// naming the slot in *error for a missing, unreadable, damaged or foreign file; the state is
// then unchanged. The file's name is "col<slot>.sav" (slotFileName).
bool readSavedGame(GameState& state, const std::string& folder, int slot, std::string* error);

// The manager name stored as the file's first item; nothing when the file is missing or
// cannot be read or holds no item.
std::optional<std::string> readSavedManagerName(const std::string& folder, int slot);

}  // namespace corvale
