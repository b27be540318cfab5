/*
 * Checks the text rules in three layers: decodeUtf8 reads one character at a byte offset,
 * characterCount walks a whole text, and isNameCharacter decides whether a code point may stand in
 * a name. Decoding returns the number of bytes used, with 0 meaning the sequence is refused. The
 * tables run as parameterized tests, one test per row.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/text_rules.h"

namespace corvale {
namespace {

struct DecodeCase {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits or underscores.
    const char* label;
    std::string text;
    int length;          // what decodeUtf8 returns at byte 0
    char32_t codePoint;  // the character, when length > 0
};

class DecodeUtf8 : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8, ReadsOneCharacterOrRefusesTheSequence)
{
    const DecodeCase& c = GetParam();
    char32_t cp = 0;
    EXPECT_EQ(decodeUtf8(c.text, 0, cp), c.length);
    // A refused sequence has no character, so the content of cp is checked only on success.
    if (c.length > 0) {
        EXPECT_EQ(cp, c.codePoint);
    }
}

// Refused rows sit just outside the valid forms. F4 90 80 80 would be 0x110000, one past the
// highest code point, and ED A0 80 would be the surrogate 0xD800. The overlong C0 A2 would decode
// to 0x22, a double quote, giving that character a second spelling. The literal before "A" is
// split because a hex escape would otherwise swallow the letter as another digit.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeUtf8,
                         ::testing::Values(DecodeCase{"Ascii", "A", 1, U'A'},
                                           DecodeCase{"TwoBytes", "\xC3\xA9", 2, 0xE9},
                                           DecodeCase{"ThreeBytes", "\xE2\x80\xA8", 3, 0x2028},
                                           DecodeCase{"FourBytes", "\xF0\x9F\x97\xA1", 4, 0x1F5E1},
                                           DecodeCase{"Highest", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
                                           DecodeCase{"AboveHighest", "\xF4\x90\x80\x80", 0, 0},
                                           DecodeCase{"StrayContinuation", "\x80", 0, 0},
                                           DecodeCase{"InvalidLeadByte", "\xFF", 0, 0},
                                           DecodeCase{"CutOffAtTheEnd", "\xE2\x80", 0, 0},
                                           DecodeCase{"MissingContinuation",
                                                      "\xC3"
                                                      "A",
                                                      0, 0},
                                           DecodeCase{"OverlongTwoBytes", "\xC0\xA2", 0, 0},
                                           DecodeCase{"OverlongThreeBytes", "\xE0\x81\x81", 0, 0},
                                           DecodeCase{"Surrogate", "\xED\xA0\x80", 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Has its own suite name because googletest does not let a plain TEST share a suite with the
// TEST_P fixture above. Offsets count bytes: the two-byte character starts at 1, the cut-off one
// at 3.
TEST(DecodeUtf8Offset, ReadsAtTheGivenOffsetAndStopsAtTheTextsEnd)
{
    const std::string text = "a\xC3\xA9\xE2\x82";
    char32_t cp = 0;
    EXPECT_EQ(decodeUtf8(text, 1, cp), 2);
    EXPECT_EQ(cp, 0xE9u);
    EXPECT_EQ(decodeUtf8(text, 3, cp), 0);  // three-byte lead with one byte left
}

TEST(CharacterCount, CountsCharactersNotBytesAndABadByteAsOne)
{
    EXPECT_EQ(characterCount(""), 0);
    EXPECT_EQ(characterCount("Varro"), 5);
    // Eight bytes but seven characters, as the first letter takes two bytes.
    EXPECT_EQ(characterCount("\xC3\x86milius"), 7);
    // Counts a, FF, b, E2 and 82. The cut-off sequence is not one unit: after its lead byte is
    // refused, the count moves on by a single byte, so the leftover 82 counts too.
    EXPECT_EQ(characterCount("a\xFF"
                             "b\xE2\x82"),
              5);
}

struct CharacterCase {
    const char* label;
    char32_t c;
    bool allowed;
};

class NameCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(NameCharacter, RefusesQuotesControlsAndLineBreaks)
{
    EXPECT_EQ(isNameCharacter(GetParam().c), GetParam().allowed);
}

// The rows mark the edges of the refused ranges: 0x1F is refused and the blank after it allowed,
// 0x7F and 0x9F are refused and 0xA0 allowed. The two Unicode separators are refused as line
// breaks although they lie far above the control codes. A single quote is allowed, a double quote
// is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameCharacter,
    ::testing::Values(CharacterCase{"Letter", U'a', true}, CharacterCase{"Blank", U' ', true},
                      CharacterCase{"Comma", U',', true}, CharacterCase{"SingleQuote", U'\'', true},
                      CharacterCase{"Tilde", U'~', true}, CharacterCase{"NoBreakSpace", 0xA0, true},
                      CharacterCase{"Accented", 0xE9, true}, CharacterCase{"Astral", 0x1F5E1, true},
                      CharacterCase{"DoubleQuote", U'"', false}, CharacterCase{"Nul", 0x00, false},
                      CharacterCase{"Tab", U'\t', false}, CharacterCase{"LineFeed", U'\n', false},
                      CharacterCase{"CarriageReturn", U'\r', false},
                      CharacterCase{"UnitSeparator", 0x1F, false},
                      CharacterCase{"Delete", 0x7F, false}, CharacterCase{"NextLine", 0x85, false},
                      CharacterCase{"LastC1", 0x9F, false},
                      CharacterCase{"LineSeparator", 0x2028, false},
                      CharacterCase{"ParagraphSeparator", 0x2029, false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace corvale
