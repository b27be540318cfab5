/*
 * Checks how ItemReader cuts text into items at commas and line ends, and what it records about
 * each one: its line, whether it was quoted, and whether text followed the closing quote.
 */
#include <gtest/gtest.h>

#include "persistence/item_reader.h"

namespace corvale {
namespace {

// Reads until next() gives nothing and keeps only the texts.
std::vector<std::string> texts(std::string_view s)
{
    std::vector<std::string> out;
    ItemReader r(s);
    while (auto i = r.next()) out.push_back(i->text);
    return out;
}

TEST(ItemReader, SeparatorsQuotesAndBlanks)
{
    struct Case {
        const char* input;
        std::vector<std::string> expected;
    };
    // A comma promises another item, so "a,\r\nb" gives an empty one in the middle, while the
    // blank lines in "a\r\n\r\n\r\nb\r\n" give none.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"  Marcus ,  Tullia", {"Marcus", "Tullia"}},
        {"\"Veii, the old\",Roma", {"Veii, the old", "Roma"}},
        {"\"quoted\" tail skipped,next", {"quoted", "next"}},
        {"Flavius Crassus, the Elder", {"Flavius Crassus", "the Elder"}},
        {"1,,3", {"1", "", "3"}},
        {"\"\",0,0,0,\"\"\r\n", {"", "0", "0", "0", ""}},
        {"a,\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\nb\r\n", {"a", "b"}},
        {"-12.5,3.25", {"-12.5", "3.25"}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(c.input), c.expected) << c.input;
}

TEST(ItemReader, TracksLinesAndQuotedFlag)
{
    ItemReader r("\"x\",1\r\n2");
    // Declarators are evaluated from left to right, so a, b and c are the items in reading order.
    auto a = r.next(), b = r.next(), c = r.next();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->quoted);
    EXPECT_FALSE(b->quoted);
    EXPECT_EQ(a->line, 1);
    EXPECT_EQ(c->line, 2);
    EXPECT_FALSE(r.next());
}

TEST(ItemReader, MarksTextAfterTheClosingQuote)
{
    const auto items = splitItems("\"ab\"cd,\"ef\"  ,\"gh\"");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "ab");
    EXPECT_TRUE(items[0].textAfterQuote);
    EXPECT_FALSE(items[1].textAfterQuote);  // blanks only
    EXPECT_FALSE(items[2].textAfterQuote);
}

}  // namespace
}  // namespace corvale
