#pragma once

// The day's notes: what a player sees of the day, and the next steps read, that the file's
// fixed statements have no item for. They travel as one text in the place of `Ludus.spareText`
// (statement 22, a quoted text that no file before them used), so the layout keeps its 134
// statements, 232 lines and 1,268 items and a file from before them holds the empty text.
//
// The text is a version tag and then the fields, each after a semicolon, in a fixed order:
// a number in plain decimal, a text as its length in bytes, a colon and its bytes (so a name
// may hold any character the file can carry, semicolons and colons included). Which fields a
// version holds, in what order and of what kind, is the walk's (`walkDayNotes`, day_notes.cpp).
// A new value is added at the end of the walk under a new version tag; the reader keeps
// reading the older versions, and a field an older file lacks keeps its start-up value.

#include <string>
#include <string_view>

namespace corvale {

struct GameState;

// The version this game writes.
inline constexpr std::string_view DayNotesVersion = "N1";

// How many fields the notes of DayNotesVersion hold.
int dayNotesFieldCount();

// Where the notes stand in the file: statement 22, its third item.
inline constexpr int DayNotesLine = 22;
inline constexpr int DayNotesItem = 3;

// The notes of a state as the file holds them; `brewBonusTakenBack` says that the writer took
// the "brew" day's +25 off today's opponent (savedGameState), so the load gives it back.
std::string dayNotesText(const GameState& state, bool brewBonusTakenBack);

// Reads notes into the state: first every field of the notes back to its start-up value
// (the empty text, 0, as a new GameState holds them), then the fields the text's version
// holds. So the empty text (a file from before the notes) gives a day as the title's load has
// always begun it: an ordinary match, no clans, no news names, no payment's figures and no
// marks; and nothing of the running game's notes outlives the load. False, with the reason in
// *why and the state partly written, for a text that is not notes of a known version.
bool readDayNotes(std::string_view text, GameState& state, bool& brewBonusTakenBack,
                  std::string* why);

}  // namespace corvale
