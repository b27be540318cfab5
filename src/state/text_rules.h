#pragma once

// Reading typed text: the UTF-8 decoder and the one rule for the characters a typed name may
// hold, shared by the manager's name on the set-up screen and a warrior's new name on the
// roster screen.

#include <cstddef>
#include <string_view>

namespace corvale {

// Decodes the code point that starts at text[i] (i < text.size()) into cp and returns its
// length in bytes (1 to 4). Returns 0 for a sequence that is not valid UTF-8: a stray or
// missing continuation byte, a sequence cut off by the end of the text, an overlong form, a
// surrogate or a value above U+10FFFF.
int decodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Number of characters (code points) of a text; a byte that starts no valid sequence counts
// as one.
int characterCount(std::string_view text);

// A character a typed name may hold: anything but a double quote, a control character
// (C0, DEL and C1: carriage return and line feed among them) and the line and paragraph
// separators. A name is written between double quotes in a saved game, and shown on one line.
bool isNameCharacter(char32_t c);

}  // namespace corvale
