/*
 * Checks that the Hall of Fame goes to hof.sav and comes back unchanged, one line for each of its
 * fifty entries. Writing is compared byte for byte, reading through the three results Loaded,
 * Missing and Damaged. A read that does not end in Loaded must leave an empty hall, whatever the
 * state held before. Damaged bytes are handed back to the caller, and keepDamagedHallOfFame then
 * stores them in a separate step.
 */
#include "persistence/hall_of_fame_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "state/game_state.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

// Gives the lines of n unused entries, each an empty quoted name and four zeros; 0 gives an empty
// string.
std::string freeLines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) text += "\"\",0,0,0,0\r\n";
    return text;
}

struct HallOfFameFileTest : public ::testing::Test {
    test::TempFolder folder;
    GameState state;
};

TEST_F(HallOfFameFileTest, FreshHallIsFiftyFreeLines)
{
    ASSERT_TRUE(writeHallOfFameFile(state, folder.path()));
    EXPECT_EQ(folder.read("hof.sav"), freeLines(50));
    EXPECT_FALSE(folder.exists("hof.sav.tmp"));
}

TEST_F(HallOfFameFileTest, EntriesAreWrittenInOrderWithTheirFields)
{
    // Entries count from 1, and the last number of each is the age.
    state.hall[1] = {"Brutus Maximus", 40, 3, 12, 31};
    state.hall[3] = {"Old Crixus", 7, 20, -1, 38};
    writeHallOfFameFile(state, folder.path());
    // Entry 2 stays free between the two names and entries 4 to 50 after them: 1 + 1 + 1 + 47 = 50
    // lines.
    const std::string expected = "\"Brutus Maximus\",40,3,12,31\r\n" + freeLines(1) +
                                 "\"Old Crixus\",7,20,-1,38\r\n" + freeLines(47);
    EXPECT_EQ(folder.read("hof.sav"), expected);
}

TEST_F(HallOfFameFileTest, QuotesInANameCannotBreakTheLine)
{
    state.hall[1] = {"The \"Bull\"", 1, 2, 3, 4};
    writeHallOfFameFile(state, folder.path());
    GameState back;
    ASSERT_EQ(readHallOfFameFile(back, folder.path()), HallOfFameRead::Loaded);
    // A double quote would end the name early in the file, so the writer turns it into a single
    // one. The age is checked too, since it is the last item and would shift if the line broke.
    EXPECT_EQ(back.hall[1].name, "The 'Bull'");
    EXPECT_EQ(back.hall[1].age, 4);
}

TEST_F(HallOfFameFileTest, HallSurvivesARestart)
{
    // The comma must stay part of the name, and entry 50 below covers the last line of the file.
    state.hall[1] = {"Brutus, the Elder", 40, 3, 12, 31};
    state.hall[50] = {"Last", 1, 1, 1, 20};
    writeHallOfFameFile(state, folder.path());
    GameState restarted;
    EXPECT_EQ(readHallOfFameFile(restarted, folder.path()), HallOfFameRead::Loaded);
    EXPECT_EQ(restarted.hall, state.hall);
}

TEST_F(HallOfFameFileTest, ReadsLfOnlyLines)
{
    std::string text = "\"A\",1,2,3,4\n";
    for (int i = 0; i < 49; ++i) text += "\"\",0,0,0,0\n";
    folder.write("hof.sav", text);
    EXPECT_EQ(readHallOfFameFile(state, folder.path()), HallOfFameRead::Loaded);
    EXPECT_EQ(state.hall[1].name, "A");
}

TEST_F(HallOfFameFileTest, MissingFileIsAnEmptyHall)
{
    // Filled beforehand to prove that the read clears the hall rather than leaving it alone.
    state.hall[2].name = "left over";
    EXPECT_EQ(readHallOfFameFile(state, folder.path()), HallOfFameRead::Missing);
    EXPECT_EQ(state.hall, GameState{}.hall);
}

// The read writes nothing; the damaged bytes come back whole, and kept they are the file's.
TEST_F(HallOfFameFileTest, DamagedFileIsAnEmptyHallAndIsKept)
{
    // Apart from the empty and the short file, each case has the full 50 lines, so only its first
    // line can be the reason for refusal. The short one stops after 11.
    const std::string damaged[] = {
        "",                                             // empty
        "\"A\",1,2,3,4\r\n" + freeLines(10),            // short
        "\"A\",1,2,x,4\r\n" + freeLines(49),            // not a number
        "\"A\",1,2,3\r\n" + freeLines(49),              // missing item
        "\"A\",1,2,3,4,5\r\n" + freeLines(49),          // extra item
        "\"A\",1,2,3,99999999999\r\n" + freeLines(49),  // beyond 32 bits
        // Names the Hall could not write back as they were read.
        "A\"B,1,2,3,4\r\n" + freeLines(49),      // a double quote
        "\"A\rB\",1,2,3,4\r\n" + freeLines(49),  // a line end
        "\"A\" B,1,2,3,4\r\n" + freeLines(49),   // more after the closing quote
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 20));
        folder.write("hof.sav", bytes);
        GameState s;
        s.hall[1].name = "left over";
        // Also filled beforehand, since otherwise the empty file's case would pass even if the
        // read never set it.
        std::string kept = "left over";
        EXPECT_EQ(readHallOfFameFile(s, folder.path(), &kept), HallOfFameRead::Damaged);
        EXPECT_EQ(s.hall, GameState{}.hall);
        EXPECT_EQ(kept, bytes);
        EXPECT_FALSE(folder.exists("hof.sav.damaged"));
        ASSERT_TRUE(keepDamagedHallOfFame(kept, folder.path()));
        EXPECT_EQ(folder.read("hof.sav.damaged"), bytes);
        // Keeping makes a copy: hof.sav itself stays in place with the same bytes.
        EXPECT_EQ(folder.read("hof.sav"), bytes);
        // The next round expects no kept file after its read, so this one has to go.
        std::filesystem::remove(folder.file("hof.sav.damaged"));
    }
}

}  // namespace
}  // namespace corvale
