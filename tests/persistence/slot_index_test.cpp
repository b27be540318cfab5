/*
 * Checks the code that packs the use of three save slots into one number from 0 to 7, and the
 * small text file that keeps this number. A table first pins the pure functions for each code,
 * then fixture tests write, read and rebuild the file in a temporary folder. In those tests
 * readSlotIndex puts its result in state.ui.saveSlotsCode and returns true only when it had to
 * rebuild the index from the slot files.
 */
#include "persistence/slot_index.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "state/game_state.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

// Stands in for an empty optional; slots count from 1, so -1 cannot be mistaken for a real one.
constexpr int None = -1;

// The codes are not a bit mask: 2 means slots 1 and 2, while 6 means slot 2 alone. Removing a free
// slot or adding a used one must give the same code back, so row 6 has remove1 = 6 and add2 = 6.
struct SlotRow {
    int code;
    SlotSet inUse;
    int remove1, remove2, remove3;
    int add1, add2, add3;
    int lowestFree;  // None when full
};

// Every code with every operation, as saves and the load dialog rely on them.
const SlotRow kRows[] = {
    {0, {false, false, false}, 0, 0, 0, 1, 6, 7, 1},
    {1, {true, false, false}, 0, 1, 1, 1, 2, 4, 2},
    {2, {true, true, false}, 6, 1, 2, 2, 2, 3, 3},
    {3, {true, true, true}, 5, 4, 2, 3, 3, 3, None},
    {4, {true, false, true}, 7, 4, 1, 4, 3, 4, 2},
    {5, {false, true, true}, 5, 7, 6, 3, 5, 5, 1},
    {6, {false, true, false}, 6, 0, 6, 2, 6, 5, 1},
    {7, {false, false, true}, 7, 7, 0, 4, 5, 7, 1},
};

TEST(SlotCode, OperationsOverEveryCode)
{
    for (const SlotRow& r : kRows) {
        SCOPED_TRACE("code " + std::to_string(r.code));
        EXPECT_EQ(slotsInUse(r.code), r.inUse);
        EXPECT_EQ(slotCode(r.inUse), r.code);
        EXPECT_EQ(removeSlot(r.code, 1), r.remove1);
        EXPECT_EQ(removeSlot(r.code, 2), r.remove2);
        EXPECT_EQ(removeSlot(r.code, 3), r.remove3);
        EXPECT_EQ(addSlot(r.code, 1), r.add1);
        EXPECT_EQ(addSlot(r.code, 2), r.add2);
        EXPECT_EQ(addSlot(r.code, 3), r.add3);
        const auto free = lowestFreeSlot(r.code);
        EXPECT_EQ(free.value_or(None), r.lowestFree);
    }
}

TEST(SlotCode, SaveTakesTheLowestFreeSlot)
{
    // addSlot(code, lowestFreeSlot(code)): 0->1, 1->2, 2->3, 4->3, 5->3, 6->2, 7->4.
    const std::pair<int, int> next[] = {{0, 1}, {1, 2}, {2, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 4}};
    // Code 3 is left out because all its slots are used: lowestFreeSlot is empty there and must
    // not be dereferenced.
    for (auto [code, expected] : next) EXPECT_EQ(addSlot(code, *lowestFreeSlot(code)), expected);
}

TEST(SlotCode, ValuesOutsideTheTableOfferNoSlot)
{
    // -1 and 8 lie just outside 0..7. Such a code reads as no slots in use yet offers none to save
    // in, and add and remove hand it back unchanged.
    for (int bad : {-1, 8, 100}) {
        EXPECT_EQ(slotsInUse(bad), (SlotSet{false, false, false}));
        EXPECT_FALSE(lowestFreeSlot(bad).has_value());
        EXPECT_EQ(addSlot(bad, 1), bad);
        EXPECT_EQ(removeSlot(bad, 1), bad);
    }
}

struct SlotIndexFileTest : public ::testing::Test {
    test::TempFolder folder;
    GameState state;
};

TEST_F(SlotIndexFileTest, WritesOneLineWithCrLf)
{
    state.ui.saveSlotsCode = 3;
    ASSERT_TRUE(writeSlotIndex(state, folder.path()));
    EXPECT_EQ(folder.read("svi.col"), "3\r\n");
    // No temporary file may remain beside the index after a successful write.
    EXPECT_FALSE(folder.exists("svi.col.tmp"));
}

TEST_F(SlotIndexFileTest, ReadsBackEveryCode)
{
    for (int code = 0; code <= 7; ++code) {
        state.ui.saveSlotsCode = code;
        writeSlotIndex(state, folder.path());
        // -5 is no valid code, so the value checked below can only have come from the file.
        state.ui.saveSlotsCode = -5;
        EXPECT_FALSE(readSlotIndex(state, folder.path()));
        EXPECT_EQ(state.ui.saveSlotsCode, code);
    }
}

TEST_F(SlotIndexFileTest, FileIsTheAuthorityWhenValid)
{
    folder.write("col1.sav", "a saved game");
    // A rebuild would find col1.sav and give 1; a valid 0 in the index must win over that.
    folder.write("svi.col", "0\r\n");
    EXPECT_FALSE(readSlotIndex(state, folder.path()));
    EXPECT_EQ(state.ui.saveSlotsCode, 0);
    folder.write("svi.col", "6");  // no line end, still one number
    readSlotIndex(state, folder.path());
    EXPECT_EQ(state.ui.saveSlotsCode, 6);
}

TEST_F(SlotIndexFileTest, BadIndexIsRebuiltFromTheSlotFiles)
{
    struct Case {
        const char* content;  // nullptr: no file
        bool files[3];
        int expected;
    };
    // Text that is absent, empty, out of range or not a whole number forces a rebuild. In the last
    // case truncating 2.5 would also give 2, so the true result and the rewritten "2\r\n" are what
    // prove the rebuild.
    const Case cases[] = {
        {nullptr, {false, false, false}, 0}, {nullptr, {true, false, false}, 1},
        {nullptr, {true, false, true}, 4},   {"", {false, true, true}, 5},
        {"9\r\n", {false, true, false}, 6},  {"-1\r\n", {false, false, true}, 7},
        {"abc\r\n", {true, true, true}, 3},  {"2.5\r\n", {true, true, false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(missing)");
        // Each case needs its own folder, or slot files and the rebuilt index from the previous
        // case would change the result.
        test::TempFolder f;
        if (c.content) f.write("svi.col", c.content);
        for (int k = 1; k <= 3; ++k)
            if (c.files[k - 1]) f.write(slotFileName(k), "\"Manager\"\r\n");
        GameState s;
        EXPECT_TRUE(readSlotIndex(s, f.path()));
        EXPECT_EQ(s.ui.saveSlotsCode, c.expected);
        EXPECT_EQ(f.read("svi.col"), std::to_string(c.expected) + "\r\n");
    }
}

TEST_F(SlotIndexFileTest, EmptyOrUnreadableSlotFilesDoNotCount)
{
    // Only slot 3 has a file with content, so the rebuilt code is 7.
    folder.write("col1.sav", "");
    std::filesystem::create_directory(folder.file("col2.sav"));  // not a file
    folder.write("col3.sav", "\"Manager\"\r\n");
    readSlotIndex(state, folder.path());
    EXPECT_EQ(state.ui.saveSlotsCode, 7);
}

TEST_F(SlotIndexFileTest, UnreadableIndexIsRebuilt)
{
    // The directory blocks both the read and the later rewrite, yet the call must still report a
    // rebuild.
    std::filesystem::create_directory(folder.file("svi.col"));  // cannot be read as a file
    folder.write("col2.sav", "x");
    EXPECT_TRUE(readSlotIndex(state, folder.path()));
    EXPECT_EQ(state.ui.saveSlotsCode, 6);  // kept in memory though the file cannot be replaced
}

TEST_F(SlotIndexFileTest, WriteFailsCleanlyInAMissingFolder)
{
    state.ui.saveSlotsCode = 1;
    EXPECT_FALSE(writeSlotIndex(state, folder.file("no/such/folder")));
}

}  // namespace
}  // namespace corvale
