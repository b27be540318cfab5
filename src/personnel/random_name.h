#pragma once

// Made-up first names for the young league warriors who take a retiree's place: a window of a
// fixed vowel and consonant pattern filled from two weighted letter strings.

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// "v" a vowel, "c" a consonant; 27 places.
inline constexpr std::string_view RandomNamePattern = "vcvcvvccvccvcvccvcvcvvcvcvc";
// Letters carry their weight by repetition; x and y never occur.
inline constexpr std::string_view RandomNameVowels = "aaeeeeioooou";
inline constexpr std::string_view RandomNameConsonants =
    "bccccddddfghjklllllmmmmnnnnpppqrrrrrrsssssstttttttttvwz";

// A first name of `length` letters (clamped to 1..27), the first upper case: the window start
// randomInt(1, 2 * (27 - length)) / 2 + 1 (no draw for 27 letters), then one letter draw per
// place, left to right. The name is also left in DayLog.generatedFirstNames element 1.
std::string sRandomName(GameState& state, RandomSource& rng, int length);

// The length of a successor's first name, 4 to 7 with 5 and 6 twice as likely:
// 4 + randomInt(1, 6) / 2.
int drawSuccessorNameLength(RandomSource& rng);

}  // namespace corvale
