#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits a list file into items the way the game's list reader does: items end at a comma
// or a line end, blanks before an item are skipped, and a quoted item runs to the next quote.
std::vector<std::string> readItems(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        std::string item;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            item =
                text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? text.size() : close + 1;
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                item += text[i++];
            }
        }
        if (i < text.size() && text[i] == ',') {
            ++i;
        } else if (i < text.size() && text[i] == '\r') {
            ++i;
            if (i < text.size() && text[i] == '\n') ++i;
        } else if (i < text.size() && text[i] == '\n') {
            ++i;
        }
        items.push_back(item);
    }
    return items;
}

struct ListCase {
    const char* file;
    std::size_t count;
};

class TextListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(TextListTest, HoldsItsCountOfDistinctCleanNames)
{
    const ListCase list = GetParam();
    const auto items = readItems(std::string(CORVALE_SOURCE_DATA_DIR) + "/" + list.file);
    ASSERT_GE(items.size(), list.count) << list.file;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.count; ++i) {
        const std::string& item = items[i];
        EXPECT_FALSE(item.empty()) << list.file << " item " << i + 1;
        EXPECT_EQ(item.find_first_of(",\""), std::string::npos) << item;
        EXPECT_NE(item.back(), ' ') << item;
        // Names go into labels and saved games; keep them short and printable.
        EXPECT_LE(item.size(), 40u) << item;
        for (const char c : item) EXPECT_TRUE(c >= ' ' && c <= '~') << item;
        EXPECT_TRUE(seen.insert(item).second) << list.file << " repeats " << item;
    }
    // A healthy warrior's injury reads "Healthy"; no injury may look like one.
    if (std::string(list.file) == "inj.txt") EXPECT_EQ(seen.count("Healthy"), 0u);
}

INSTANTIATE_TEST_SUITE_P(GameLists, TextListTest,
                         ::testing::Values(ListCase{"firstnames.txt", 207},
                                           ListCase{"names.txt", 223}, ListCase{"potions.txt", 100},
                                           ListCase{"arenacity.txt", 309},
                                           ListCase{"clan.txt", 100}, ListCase{"qloc.txt", 262},
                                           ListCase{"inj.txt", 119}));

}  // namespace
