#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvale {
namespace {

// The core's texts are UTF-8 bytes: each character of one, two, three or four bytes comes out
// as the one character it encodes, never as one character a byte.
TEST(GameText, DecodesUtf8)
{
    struct Case {
        const char* bytes;
        QString shown;
    };
    const Case cases[] = {
        {"Gaius Varro", QStringLiteral("Gaius Varro")},
        {"\xC3\x9E\xC3\xB3rr \xC3\x86lfsson", QStringLiteral(u"\u00DE\u00F3rr \u00C6lfsson")},
        {"\xE2\x88\x92"
         "5",
         QStringLiteral(u"\u22125")},
        {"\xF0\x9F\x97\xA1", QString::fromUcs4(U"\U0001F5E1")},
    };
    for (const Case& c : cases) EXPECT_EQ(toQString(c.bytes), c.shown) << c.bytes;
}

// A view into a longer text ends where the view ends, not at the text's end or at a zero byte.
TEST(GameText, EndsWhereTheViewEnds)
{
    const std::string line("Veravan Calarinus\0won", 21);
    EXPECT_EQ(toQString(std::string_view(line).substr(0, 7)), "Veravan");
    EXPECT_EQ(toQString(line).size(), 21);
}

}  // namespace
}  // namespace corvale
