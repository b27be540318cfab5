/*
 * Checks how names and draft recruits are built from random draws. sRandomName picks a start place
 * in a fixed pattern of vowels and consonants, draws a letter for each place of that window and
 * also stores the result in the day log. generateRecruits fills the five draft entries in groups
 * of fields, so the order of its draws decides which recruit gets which value. Scripted draws pin
 * that order, and seeded runs check that the rules hold over many names and recruits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "newgame/traits.h"
#include "personnel/random_name.h"
#include "personnel/recruits.h"
#include "personnel/scouting_notes.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale::test {
namespace {

bool isVowel(char c)
{
    return RandomNameVowels.find(static_cast<char>(std::tolower(c))) != std::string_view::npos;
}

TEST(RandomName, FollowsAWindowOfThePattern)
{
    GameState state;
    for (int length : {1, 4, 7, 26, 27}) {
        for (int seed = 1; seed <= 60; ++seed) {
            SeededRandom rng{static_cast<std::uint64_t>(seed * 31 + length)};
            const std::string name = sRandomName(state, rng, length);
            ASSERT_EQ(static_cast<int>(name.size()), length);
            ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
            ASSERT_EQ(state.dayLog.generatedFirstNames[1], name);
            std::string marks;
            for (std::size_t i = 0; i < name.size(); ++i) {
                ASSERT_NE(std::tolower(name[i]), 'x');
                ASSERT_NE(std::tolower(name[i]), 'y');
                if (i > 0) ASSERT_TRUE(std::islower(static_cast<unsigned char>(name[i])));
                // Turns the name back into marks, as "Abuz" into "vcvc"; the result must then
                // occur as one unbroken stretch of the pattern.
                marks += isVowel(name[i]) ? 'v' : 'c';
            }
            ASSERT_NE(RandomNamePattern.find(marks), std::string_view::npos) << name;
        }
    }
}

TEST(RandomName, BothEndsOfTheStartDraw)
{
    // The start draw comes first, then one draw per letter, 1 to 12 for a vowel and 1 to 55 for a
    // consonant. The rolls are places in the letter tables: vowel 1 is a, 3 is e and 12 is u;
    // consonant 1 is b, 2 is c and 55 is z. Reordering a table changes the names expected here.
    GameState state;
    // Length 4: a draw of 1 starts at place 1 ("vcvc"), 46 at place 24 ("vcvc" too, the last
    // four places); a draw of 2 starts at place 2 ("cvcv").
    ScriptedRandom first{{1, 46, 1}, {1, 12, 1}, {1, 55, 1}, {1, 12, 12}, {1, 55, 55}};
    EXPECT_EQ(sRandomName(state, first, 4), "Abuz");
    ScriptedRandom last{{1, 46, 46}, {1, 12, 3}, {1, 55, 1}, {1, 12, 1}, {1, 55, 2}};
    EXPECT_EQ(sRandomName(state, last, 4), "Ebac");
    ScriptedRandom second{{1, 46, 2}, {1, 55, 1}, {1, 12, 1}, {1, 55, 1}, {1, 12, 1}};
    EXPECT_EQ(sRandomName(state, second, 4), "Baba");
    // 27 letters: no start draw, the whole pattern.
    ScriptedRandom whole;
    for (char mark : RandomNamePattern) whole.expect(1, mark == 'v' ? 12 : 55, 1);
    EXPECT_EQ(sRandomName(state, whole, 27).size(), 27u);
    EXPECT_TRUE(whole.exhausted());
}

TEST(RandomName, LengthIsClampedAndSuccessorLengthsRunFourToSeven)
{
    GameState state;
    SeededRandom rng{5};
    // Lengths outside 1 to 27 are pulled to the nearer end, 27 being the whole pattern.
    EXPECT_EQ(sRandomName(state, rng, 0).size(), 1u);
    EXPECT_EQ(sRandomName(state, rng, 40).size(), 27u);
    // Two of the six rolls give 5 and two give 6, so these lengths are twice as likely as 4 or 7.
    const std::array<int, 6> expected = {4, 5, 5, 6, 6, 7};
    for (int roll = 1; roll <= 6; ++roll) {
        ScriptedRandom r{{1, 6, roll}};
        EXPECT_EQ(drawSuccessorNameLength(r), expected[static_cast<std::size_t>(roll - 1)]);
    }
}

TEST(Recruits, DrawsInTheirOrder)
{
    GameState state;
    const TextLists lists = fixtureLists();
    ScriptedRandom rng;
    for (int i = 1; i <= 5; ++i) rng.expect(1, 207, i);           // first names
    for (int i = 1; i <= 5; ++i) rng.expect(1, 90, 10 + i);       // portraits
    for (int i = 1; i <= 5; ++i) rng.expect(1, 60, 25 + i);       // traits
    for (int i = 1; i <= 5; ++i) rng.expect(1, 223, 100 + i);     // surnames
    for (int i = 1; i <= 5; ++i) rng.expect(16, 19, 16 + i % 4);  // ages
    for (int i = 1; i <= 5; ++i) {                                // bodies
        // The first roll settles the height, and the weight range depends on it: 241 gives 7 feet,
        // hence 150 to 400. The three body draws run together for one recruit before the next
        // begins.
        rng.expect(1, 260, 241);
        rng.expect(150, 400, 150 + i);
        rng.expect(1, 11, i);
    }
    for (int i = 1; i <= 5; ++i) {  // looks
        rng.expect(1, 5, i);
        rng.expect(1, 5, 6 - i);
    }
    // One stat for all five recruits, then the next: recruit 2 gets 22, 32, 42, 52 and 62.
    for (int stat = 0; stat < 5; ++stat)
        for (int i = 1; i <= 5; ++i) rng.expect(20, 80, 20 + 10 * stat + i);
    for (int i = 1; i <= 5; ++i) rng.expect(15, 190, 185 + i);
    for (int i = 1; i <= 5; ++i) rng.expect(1, 116, 111 + i);
    generateRecruits(state, rng, lists);
    EXPECT_TRUE(rng.exhausted());

    // Recruit 2 holds the second value of each group. Rolls count from 1 but the trait and note
    // arrays from 0, so trait roll 27 is entry 26 and note roll 113 is entry 112.
    const DraftRecruit& r = state.draftRecruits[2];
    EXPECT_EQ(r.name, lists.firstNames.item(2) + " " + lists.surnames.item(102));
    EXPECT_EQ(r.portrait, 12);
    EXPECT_EQ(r.trait, TraitList[26]);
    EXPECT_EQ(r.age, 18);
    EXPECT_EQ(r.heightFeet, 7);
    EXPECT_EQ(r.weight, 152);
    EXPECT_EQ(r.heightInches, 2);
    EXPECT_EQ(r.hairColor, "Brown");
    EXPECT_EQ(r.eyeColor, "Grey");
    EXPECT_EQ(r.strength, 22);
    EXPECT_EQ(r.speed, 32);
    EXPECT_EQ(r.intangibles, 62);
    EXPECT_EQ(r.potential, 187);
    EXPECT_EQ(r.scoutingNote, ScoutingNotes[112]);
    EXPECT_EQ(state.draftRecruits[5].scoutingNote,
              "Quick and agile; good natural fighting instincts");
}

TEST(Recruits, EveryValueInItsRange)
{
    const TextLists lists = fixtureLists();
    for (int seed = 1; seed <= 100; ++seed) {
        GameState state;
        SeededRandom rng{static_cast<std::uint64_t>(seed)};
        generateRecruits(state, rng, lists);
        for (const DraftRecruit& r : state.draftRecruits) {
            ASSERT_FALSE(r.isEmpty());
            ASSERT_GE(r.age, 16);
            ASSERT_LE(r.age, 19);
            ASSERT_GE(r.portrait, 1);
            ASSERT_LE(r.portrait, 90);
            ASSERT_GE(r.heightFeet, 4);
            ASSERT_LE(r.heightFeet, 7);
            ASSERT_GE(r.heightInches, 1);
            ASSERT_LE(r.heightInches, 11);
            // The weight lies in the range of his height band.
            const std::array<std::array<int, 2>, 4> weights = {
                {{80, 190}, {90, 210}, {100, 250}, {150, 400}}};
            // The height was asserted to be 4 to 7 before this, so the index stays within 0 to 3;
            // a failed assert leaves the test first.
            const auto& band = weights[static_cast<std::size_t>(r.heightFeet - 4)];
            ASSERT_GE(r.weight, band[0]) << r.heightFeet;
            ASSERT_LE(r.weight, band[1]) << r.heightFeet;
            for (int v : {r.strength, r.speed, r.agility, r.durability, r.intangibles}) {
                ASSERT_GE(v, 20);
                ASSERT_LE(v, 80);
            }
            ASSERT_GE(r.potential, 15);
            ASSERT_LE(r.potential, 190);
            ASSERT_NE(std::find(ScoutingNotes.begin(), ScoutingNotes.end(), r.scoutingNote),
                      ScoutingNotes.end());
            ASSERT_NE(std::find(TraitList.begin(), TraitList.end(), r.trait), TraitList.end());
        }
    }
}

TEST(Recruits, NotesTableHoldsTheReliableNoteTwice)
{
    EXPECT_EQ(ScoutingNotes.size(), 116u);
    // Rolls of 1 to 116 pick from this table, so a repeated note comes up twice as often as one
    // listed once. Removing the repeat would shift the entries after it and leave the roll range
    // too long.
    EXPECT_EQ(ScoutingNotes[28], ScoutingNotes[92]);
    EXPECT_EQ(ScoutingNotes[0], "Focused and intense, a real gamer");
}

}  // namespace
}  // namespace corvale::test
