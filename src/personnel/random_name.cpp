/*
 * Makes up a first name by cutting a window out of the letter pattern and drawing a weighted vowel
 * or consonant for each place.
 */
#include "personnel/random_name.h"

#include <algorithm>
#include <cctype>

namespace corvale {
namespace {

char pickLetter(RandomSource& rng, std::string_view letters)
{
    const int n = static_cast<int>(letters.size());
    return letters[static_cast<std::size_t>(rng.randomInt(1, n) - 1)];
}

}  // namespace

std::string sRandomName(GameState& state, RandomSource& rng, int length)
{
    const int places = static_cast<int>(RandomNamePattern.size());
    length = std::clamp(length, 1, places);
    // For 5 letters the draw is 1 to 44: 1 gives start 1 and 44 gives start 23, each half as
    // likely as a start between them. At full length the range would be 1 to 0, so nothing is
    // drawn.
    const int start = length == places ? 1 : rng.randomInt(1, 2 * (places - length)) / 2 + 1;
    std::string name(RandomNamePattern.substr(static_cast<std::size_t>(start - 1),
                                              static_cast<std::size_t>(length)));
    for (char& c : name) c = pickLetter(rng, c == 'v' ? RandomNameVowels : RandomNameConsonants);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    state.dayLog.generatedFirstNames[1] = name;
    return name;
}

int drawSuccessorNameLength(RandomSource& rng)
{
    return 4 + rng.randomInt(1, 6) / 2;
}

}  // namespace corvale
