/*
 * Strict UTF-8 decoding in one step: the lead byte fixes the length, each continuation byte adds
 * six bits, and range checks come last. characterCount walks a text with that step, while
 * isNameCharacter judges a code point already decoded.
 */
#include "state/text_rules.h"

namespace corvale {

int decodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int length = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to text[i + length - 1]. From here on a 0 result
    // can leave partial bits in cp.
    if (i + static_cast<std::size_t>(length) > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length: C0 80 decodes to 0, below 0x80, so it is refused as overlong.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

int characterCount(std::string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const int length = decodeUtf8(text, i, cp);
        i += static_cast<std::size_t>(length > 0 ? length : 1);
        ++count;
    }
    return count;
}

bool isNameCharacter(char32_t c)
{
    if (c == U'"') return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    if (c == 0x2028 || c == 0x2029) return false;  // line and paragraph separators
    return true;
}

}  // namespace corvale
