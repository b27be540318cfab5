#pragma once

// The rules of the manager set-up: the manager's name, the 20 rating points and the season
// length.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvale {

struct GameState;
struct Manager;

inline constexpr int StartingRatingPoints = 20;

// A name OK accepts: 1 to 20 characters of valid UTF-8, each one isNameCharacter
// (state/text_rules.h) takes, not all blanks. The name is the identity of a saved game and is
// written between double quotes.
bool isValidManagerName(std::string_view utf8);

// OK: stores a valid name as the manager's and hands out the 20 rating points. False (and
// nothing changed) for an invalid name.
bool acceptManagerName(GameState& state, const std::string& utf8Name);

enum class ManagerRating { Loyalty, Performance, Development, Healing };
std::int32_t& ratingField(Manager& manager, ManagerRating rating);

// + of a rating: one point from the points left (UiState.scratchIndex), if any are left.
bool raiseRating(GameState& state, ManagerRating rating);
// - of a rating: one point back to the points left, if the rating is above 0.
bool lowerRating(GameState& state, ManagerRating rating);

}  // namespace corvale
