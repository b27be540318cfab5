/*
 * Checks how the memorial, tome and hall lists hand out entries. claimHallEntry returns the lowest
 * entry with a blank name, or blanks entry 1 and returns it when the list is full. The caller then
 * writes the entry; addMemorialEntry does both steps and returns the index used.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/halls.h"
#include "state/tables.h"

namespace corvale {
namespace {

// Entries count from 1, and a name alone makes one used, so setting the names up to N is enough to
// fill a list.
template <typename Entry, int N>
void fillAll(SlotArray<Entry, N>& list)
{
    for (int i = 1; i <= N; ++i) list[i].name = "Warrior " + std::to_string(i);
}

TEST(ClaimHallEntry, EmptyListGivesEntryOne)
{
    GameState state;
    EXPECT_EQ(claimHallEntry(state.memorial), 1);
    EXPECT_EQ(claimHallEntry(state.tome), 1);
    EXPECT_EQ(claimHallEntry(state.hall), 1);
}

TEST(ClaimHallEntry, TakesLowestFreeEntryEvenWithLeftoverNumbers)
{
    GameState state;
    for (int i = 1; i <= 4; ++i) state.tome[i].name = "Champion";
    state.tome[3].name.clear();
    state.tome[3].season = 7;  // leftovers of a blank entry do not make it used
    EXPECT_EQ(claimHallEntry(state.tome), 3);
    EXPECT_EQ(state.tome[3].season, 7);  // the claim touches nothing but a full list's entry 1
}

TEST(ClaimHallEntry, FullListReusesEntryOneEveryTime)
{
    GameState state;
    fillAll(state.hall);
    EXPECT_EQ(claimHallEntry(state.hall), 1);
    // The claim itself blanks the old entry. It stays free until its caller sets a name.
    EXPECT_TRUE(state.hall[1].isEmpty());
    state.hall[1].name = "Newcomer";
    // With Newcomer written the list is full again, and the next claim takes entry 1 rather than
    // moving on to entry 2.
    EXPECT_EQ(claimHallEntry(state.hall), 1);
    for (int i = 2; i <= HallSlots; ++i)
        EXPECT_EQ(state.hall[i].name, "Warrior " + std::to_string(i));
}

TEST(AddMemorialEntry, WritesEveryFieldAndOverwritesEntryOneWhenFull)
{
    GameState state;
    EXPECT_EQ(addMemorialEntry(state, "Marcus Varo", 5, 2, 1, std::string(FateKilledInBattle)), 1);
    EXPECT_EQ(addMemorialEntry(state, "Titus Ruso", 0, 1, 0, std::string(FateKilledByBrew)), 2);
    const MemorialEntry& second = state.memorial[2];
    EXPECT_EQ(second.name, "Titus Ruso");
    EXPECT_EQ(second.careerWins, 0);
    EXPECT_EQ(second.careerLosses, 1);
    EXPECT_EQ(second.careerKills, 0);
    EXPECT_EQ(second.fate, "Killed by Brew");

    fillAll(state.memorial);
    // A copy by value, so the loop below can compare whole entries and catch a change to any
    // compared field, not just to the name.
    const GameState before = state;
    EXPECT_EQ(addMemorialEntry(state, "Late Death", 9, 8, 7, std::string(FateRetired)), 1);
    EXPECT_EQ(addMemorialEntry(state, "Later Death", 1, 1, 1, std::string(FateRetired)), 1);
    EXPECT_EQ(state.memorial[1].name, "Later Death");
    EXPECT_EQ(state.memorial[1].careerWins, 1);
    for (int i = 2; i <= HallSlots; ++i) EXPECT_EQ(state.memorial[i], before.memorial[i]);
}

}  // namespace
}  // namespace corvale
