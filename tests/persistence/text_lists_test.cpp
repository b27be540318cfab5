/*
 * Checks how text files are split into a fixed number of items and how a whole set of lists is
 * accepted or refused. The tests write small files through the fixture, load them with
 * readTextList or loadTextLists, and look at the items or at the error text, which has to name the
 * file at fault.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <fstream>

#include "persistence/text_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

namespace fs = std::filesystem;

class TextListTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart; within one process the
    // folder is made and removed around each test.
    fs::path dir = fs::temp_directory_path() / ("corvale_lists_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& body)
    {
        // Binary mode keeps \r\n and a lone \r exactly as given. The unnamed stream closes at the
        // end of this statement, so the file is complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << body;
        return (dir / name).string();
    }
};

TEST_F(TextListTest, ReadsExactlyCountItemsAndIgnoresTheRest)
{
    std::string body;
    for (int i = 1; i <= 230; ++i) body += "Name" + std::to_string(i) + "\r\n";
    std::string error;
    auto list = readTextList(write("names.txt", body), "names.txt", 223, &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->items.size(), 223u);
    // item() counts from 1, so item(223) is the last of the 223 kept, not one past the end.
    EXPECT_EQ(list->item(223), "Name223");
    test::ScriptedRandom rng{{1, 223, 223}};
    EXPECT_EQ(list->pick(rng), "Name223");
}

TEST_F(TextListTest, ItemsEndAtCommasAndLineEndsAndQuotesKeepTheirCommas)
{
    std::string error;
    // Covers each way to end an item: comma, \r\n, \n and a lone \r. Blanks around plain items go,
    // the comma in quotes stays, and " tail" after the closing quote is dropped. Were \r\n two
    // ends, an empty item would follow Aurelius. "Never" is the sixth item and only five are asked
    // for.
    const std::string body = "  Marcus, Aurelius\r\n\"Rome, Old\" tail\nLast\rOne\r\nNever";
    auto list = readTextList(write("arenacity.txt", body), "arenacity.txt", 5, &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->items,
              (std::vector<std::string>{"Marcus", "Aurelius", "Rome, Old", "Last", "One"}));
}

TEST_F(TextListTest, MissingOrShortListNamesTheFile)
{
    std::string error;
    EXPECT_FALSE(readTextList((dir / "inj.txt").string(), "inj.txt", 119, &error));
    EXPECT_NE(error.find("inj.txt"), std::string::npos);
    // Two items where 100 are wanted is an error, not a shorter list.
    EXPECT_FALSE(readTextList(write("clan.txt", "a,b"), "clan.txt", 100, &error));
    EXPECT_NE(error.find("clan.txt"), std::string::npos);
}

TEST_F(TextListTest, ShippedListsLoadAndClansAreDistinctEnough)
{
    std::string error;
    if (!fs::exists(fs::path(CORVALE_SOURCE_DATA_DIR) / "clan.txt")) GTEST_SKIP();
    auto lists = loadTextLists(CORVALE_SOURCE_DATA_DIR, &error);
    ASSERT_TRUE(lists) << error;
    EXPECT_EQ(lists->injuries.items.size(), 119u);
}

TEST_F(TextListTest, ClanListWithFewerThanThreeDistinctNamesIsRefused)
{
    auto many = [](const std::string& stem, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += stem + std::to_string(i) + "\n";
        return s;
    };
    // These six lists are long enough to load, as the last check shows, so the refusals before it
    // come from clan.txt alone.
    write("firstnames.txt", many("F", 207));
    write("names.txt", many("S", 223));
    write("potions.txt", many("P", 100));
    write("arenacity.txt", many("A", 309));
    write("qloc.txt", many("Q", 262));
    write("inj.txt", many("I", 119));
    std::string clans;
    // Gives 50 Blue and 50 Red in turn: the full count of 100, but only two distinct names.
    for (int i = 0; i < 100; ++i) clans += (i % 2 ? "Red\n" : "Blue\n");
    write("clan.txt", clans);
    std::string error;
    EXPECT_FALSE(loadTextLists(dir.string(), &error));
    EXPECT_NE(error.find("clan.txt"), std::string::npos);
    write("clan.txt", clans + "Green\n");  // the 101st item is never read
    EXPECT_FALSE(loadTextLists(dir.string(), &error));
    // Green in front pushes the final Red out of the first 100 items, leaving Green, 50 Blue and
    // 49 Red, which is three distinct names and enough.
    write("clan.txt", "Green\n" + clans);
    EXPECT_TRUE(loadTextLists(dir.string(), &error)) << error;
}

}  // namespace
}  // namespace corvale
