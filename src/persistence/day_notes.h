#pragma once

// The day's notes: what a player sees of the day, and the next steps read, that the file's
// fixed statements have no item for. They travel as one text in the place of `Ludus.spareText`
// (statement 22, a quoted text that no file before them used), so the layout keeps its 134
// statements, 232 lines and 1,268 items and a file from before them holds the empty text.
//
// The text is a version tag and then the fields, each after a semicolon, in a fixed order:
// a number in plain decimal, a text as its length in bytes, a colon and its bytes (so a name
// may hold any character the file can carry, semicolons and colons included). Version "N1":
//   the day's special match type (`Calendar.matchType`); 1 when the "brew" day's +25 was taken
//   off today's opponent for the file, else 0; the three clan names (`DayLog.clanName`); the
//   news's winner and loser (`DayLog.winnerName`, `DayLog.loserName`); the day's payment:
//   `DayLedger.kingAttends`, `DayLedger.kingMultiplierText`, `DayLedger.baseEarnings`,
//   `DayLedger.attendanceBonus`, `DayLedger.earnings`; the stat-gain marks of roster slots 1-3,
//   Strength, Speed, Agility, Durability, Intangibles and all stats, the three slots of one
//   mark together.
// A new value is added at the end under a new version tag; the reader keeps reading the older
// versions.

#include <string>
#include <string_view>

namespace corvale {

struct GameState;

inline constexpr std::string_view DayNotesVersion = "N1";

// Where the notes stand in the file: statement 22, its third item.
inline constexpr int DayNotesLine = 22;
inline constexpr int DayNotesItem = 3;

// The notes of a state as the file holds them; `brewBonusTakenBack` says that the writer took
// the "brew" day's +25 off today's opponent (savedGameState), so the load gives it back.
std::string dayNotesText(const GameState& state, bool brewBonusTakenBack);

// Reads notes into the state. The empty text (a file from before the notes) gives a day as the
// title's load has always begun it: an ordinary match, no clans, no news names, no payment's
// figures and no marks. False, with the reason in *why and the state partly written, for a
// text that is not notes of a known version.
bool readDayNotes(std::string_view text, GameState& state, bool& brewBonusTakenBack,
                  std::string* why);

}  // namespace corvale
