/*
 * Sweeps the attack text and rule tables, counting kinds, severities and text numbers from 1 up to
 * the tables' own counts. The sweeps hold the rules of form that let separate pieces join into one
 * commentary: where a placeholder may stand, how a piece opens and how it closes. Other tests pin
 * exact wording where sides or attacks differ, the entry taken for a number out of range, and the
 * spelling of the trait and favour names.
 */
#include "match/attacks/attack_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "match/attacks/attack_tables.h"
#include "match/attacks/side_rules.h"
#include "newgame/trait_names.h"
#include "newgame/traits.h"
#include "state/favor_table.h"
#include "state/favour_names.h"

namespace corvale::attacks {
namespace {

// Counts matches that do not overlap, since the search resumes behind the whole match. The
// searched word must not be empty: the search would then resume where it stood and never end.
int count(std::string_view text, std::string_view what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++n;
    return n;
}

bool startsWith(std::string_view t, std::string_view p)
{
    // substr cuts the length to what is there, so a text shorter than the prefix compares unequal
    // instead of throwing.
    return t.substr(0, p.size()) == p;
}
bool endsWith(std::string_view t, std::string_view s)
{
    // The size test has to come first: with a shorter text the unsigned subtraction would wrap and
    // substr would throw.
    return t.size() >= s.size() && t.substr(t.size() - s.size()) == s;
}

struct Variant {
    Side side;
    Attack attack;
};
constexpr Variant Variants[] = {{Side::Player, Attack::Round},
                                {Side::Player, Attack::Extra},
                                {Side::Opponent, Attack::Round},
                                {Side::Opponent, Attack::Extra}};

TEST(AttackTextSweep, EveryLineOneNamesTheAttackerFirstAndTheDefenderOnce)
{
    for (const Variant v : Variants) {
        for (int kind = 1; kind <= KindCount; ++kind) {
            const std::string_view t = lineOneTemplate(v.side, v.attack, kind);
            // The view is copied into a string so that a failure below prints the text it
            // concerns.
            SCOPED_TRACE(std::string(t));
            EXPECT_TRUE(startsWith(t, "{attacker} "));
            // Together with the opening test this means the leading placeholder is the only one
            // for the attacker.
            EXPECT_EQ(count(t, "{attacker}"), 1);
            EXPECT_EQ(count(t, "{defender}"), 1);
            // Kind 20 goes on past the defender's name and closes with a comma.
            if (kind == 20) {
                // Either closing is accepted for each of the four variants; the test does not pin
                // which variant has which.
                EXPECT_TRUE(
                    endsWith(t, "{defender} with his sword held high in a killing position,") ||
                    endsWith(t, "{defender} with his sword held high, ready to strike,"));
            } else {
                // No full stop may follow the name, because the miss and hit texts begin with
                // "and" and carry the sentence on.
                EXPECT_TRUE(endsWith(t, " {defender}"));
            }
        }
    }
}

TEST(AttackTextSweep, EveryMissTextIsAPlainSentenceWithoutNamesOrNumbers)
{
    for (const Variant v : Variants) {
        for (int kind = 1; kind <= KindCount; ++kind) {
            for (int miss = 1; miss <= MissTextCount; ++miss) {
                const std::string_view t = missText(v.side, v.attack, kind, miss);
                SCOPED_TRACE(std::string(t));
                EXPECT_TRUE(startsWith(t, "and the opponent "));
                EXPECT_TRUE(endsWith(t, "."));
                // An opening brace anywhere would mean a placeholder, so this one search rules out
                // both names.
                EXPECT_EQ(t.find('{'), std::string_view::npos);
                EXPECT_EQ(t.find_first_of("0123456789"), std::string_view::npos);
            }
        }
    }
}

TEST(AttackTextSweep, EveryHitTextEndsInTheDamageOpeningAndNamesTheDefenderOnlyAtSeverityTwo)
{
    for (int kind = 1; kind <= KindCount; ++kind) {
        for (int severity = 1; severity <= SeverityCount; ++severity) {
            const std::string_view t = hitText(kind, severity);
            SCOPED_TRACE(std::string(t));
            EXPECT_TRUE(startsWith(t, "and "));
            // The text stops at an open bracket and minus sign, ready for the damage figure. The
            // count in the next check keeps that mark from turning up earlier in the text as well.
            EXPECT_TRUE(endsWith(t, "(-"));
            EXPECT_EQ(count(t, "(-"), 1);
            EXPECT_EQ(count(t, "{attacker}"), 0);
            // The condition groups as (severity is 2 and kind is not 17), then 1 or 0. Kind 5 at
            // severity 2 must name the defender once; kind 17 at severity 2, like kind 5 at
            // severity 3, not at all.
            const int names = severity == 2 && kind != 17 ? 1 : 0;
            EXPECT_EQ(count(t, "{defender}"), names);
            if (names == 1) {
                // The name has to open a second sentence, not merely appear somewhere in the text.
                EXPECT_NE(t.find(". {defender} "), std::string_view::npos);
            }
        }
    }
}

TEST(AttackTextSweep, SurrenderAndDeathTextsCarryNoPlaceholder)
{
    for (int r = 1; r <= SurrenderTextCount; ++r) {
        // The player's first attack is left out here; the test of numbers outside their tables
        // compares its first surrender text with that of his extra attack.
        for (auto [side, attack] :
             {Variant{Side::Player, Attack::Extra}, Variant{Side::Opponent, Attack::Round},
              Variant{Side::Opponent, Attack::Extra}}) {
            const std::string_view t = surrenderText(side, attack, r);
            // Checked first because an empty text would pass the search for a brace without
            // proving anything.
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(t.find('{'), std::string_view::npos) << t;
        }
    }
    for (int r = 1; r <= DeathTextCount; ++r) {
        for (Side side : {Side::Player, Side::Opponent}) {
            const std::string_view t = deathText(side, r);
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(t.find('{'), std::string_view::npos) << t;
            // The weapon is to be called a sword in these texts: the fall of an opponent shows the
            // weapon's own name where the table says "sword".
            EXPECT_EQ(count(t, "blade"), 0) << t;
        }
    }
}

TEST(AttackTextSweep, TheBlanksOfTheDeathTextsAreKept)
{
    // The leading blank here, the double blanks in texts 6 and 12 and the trailing blank below
    // belong to the texts, so trimming the table breaks this test.
    EXPECT_TRUE(startsWith(deathText(Side::Player, 19), " Your fighter charges forward"));
    for (int r : {6, 12}) {
        EXPECT_EQ(count(deathText(Side::Player, r), "stopping.  You"), 1) << r;
        EXPECT_EQ(count(deathText(Side::Opponent, r), "stopping.  The opponent"), 1) << r;
    }
    EXPECT_TRUE(endsWith(deathText(Side::Opponent, 15), "the opponent has won! "));
}

TEST(AttackTextSweep, TheWeaponDeathTextsOfThePlayersWarriorSaySword)
{
    // Entry r - 1 belongs to text r: text 10 says "sword" once, text 19 three times, text 20
    // twice. With fewer than 21 death texts the list would not compile; added texts would be
    // expected to have none.
    const int swords[DeathTextCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                        0, 1, 1, 1, 0, 1, 1, 3, 2, 1};
    for (int r = 1; r <= DeathTextCount; ++r)
        EXPECT_EQ(count(deathText(Side::Player, r), "sword"), swords[r - 1]) << r;
}

TEST(AttackTextSweep, TheSidesShareTheirMissTextsButForTheBlocksAndTwoExtraAttackTexts)
{
    // The player's warrior is blocked by the opponent's sword; the opponent by "your" sword.
    EXPECT_EQ(missText(Side::Player, Attack::Round, 1, 4),
              "and the opponent quickly blocks your swing with his sword.");
    EXPECT_EQ(missText(Side::Opponent, Attack::Round, 1, 4),
              "and the opponent quickly blocks his swing with your sword.");
    EXPECT_EQ(missText(Side::Player, Attack::Round, 7, 1),
              "and the opponent reacts, ducking away from the deadly weapon.");
    EXPECT_EQ(missText(Side::Player, Attack::Extra, 7, 1),
              "and the opponent reacts, ducking away from the deadly steel.");
    EXPECT_EQ(missText(Side::Opponent, Attack::Round, 7, 1),
              "and the opponent reacts, ducking away from the deadly steel.");
    EXPECT_EQ(missText(Side::Player, Attack::Round, 9, 4),
              "and the opponent brings his sword up to meet the spinning thrust, the clang of "
              "weapons cutting the air.");
    EXPECT_EQ(missText(Side::Player, Attack::Extra, 9, 4),
              "and the opponent brings his sword up to meet the spinning thrust, the clang of "
              "steel on steel cutting the air.");
    // Everything else the sides share, and the opponent's two attacks read alike.
    int differing = 0;
    for (int kind = 1; kind <= KindCount; ++kind) {
        for (int miss = 1; miss <= MissTextCount; ++miss) {
            // As the opponent's two attacks agree everywhere, comparing the player's first attack
            // with just one of them covers both.
            EXPECT_EQ(missText(Side::Opponent, Attack::Round, kind, miss),
                      missText(Side::Opponent, Attack::Extra, kind, miss));
            // Only first attacks are counted, so the changed wording of the player's extra attack
            // in kinds 7 and 9 does not enter the total.
            if (missText(Side::Player, Attack::Round, kind, miss) !=
                missText(Side::Opponent, Attack::Round, kind, miss))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 8);  // kind 7's first miss and the blocks of kinds 1-3, 8-10 and 20
}

TEST(AttackTextSweep, OnlyFourOfTheOpponentsExtraSurrenderTextsDiffer)
{
    for (int r = 1; r <= SurrenderTextCount; ++r) {
        const bool own = r == 3 || r == 4 || r == 6 || r == 8;
        // Compares two truth values, so the test fails both when one of the four texts loses its
        // difference and when another text gains one.
        EXPECT_EQ(surrenderText(Side::Opponent, Attack::Round, r) !=
                      surrenderText(Side::Opponent, Attack::Extra, r),
                  own)
            << r;
    }
    EXPECT_TRUE(
        endsWith(surrenderText(Side::Opponent, Attack::Extra, 3), "He has won the battle!"));
}

TEST(AttackTextSweep, ANumberOutsideItsTableTakesTheNearestEntryAndNeverThrows)
{
    // Each number lies one step past an end of its table: kind 0 reads as 1, kind 21 as 20, miss 5
    // as 4, severity 7 as 6, surrender 9 as 8 and death 22 as 21.
    EXPECT_EQ(lineOneTemplate(Side::Player, Attack::Round, 0),
              lineOneTemplate(Side::Player, Attack::Round, 1));
    EXPECT_EQ(lineOneTemplate(Side::Player, Attack::Round, 21),
              lineOneTemplate(Side::Player, Attack::Round, 20));
    EXPECT_EQ(missText(Side::Opponent, Attack::Round, 1, 5),
              missText(Side::Opponent, Attack::Round, 1, 4));
    EXPECT_EQ(hitText(1, 7), hitText(1, 6));
    EXPECT_EQ(surrenderText(Side::Opponent, Attack::Round, 9),
              surrenderText(Side::Opponent, Attack::Round, 8));
    EXPECT_EQ(deathText(Side::Player, 22), deathText(Side::Player, 21));
    EXPECT_EQ(surrenderText(Side::Player, Attack::Round, 1),
              surrenderText(Side::Player, Attack::Extra, 1));
}

TEST(AttackKindTable, ClassesAndDamageGroupsFollowTheKinds)
{
    for (int kind = 1; kind <= KindCount; ++kind) {
        const bool weapon = kind <= 10 || kind == 17 || kind == 20;
        EXPECT_EQ(isWeaponKind(kind), weapon) << kind;
        // Kinds that are not weapon kinds are sorted out first, so 11 to 16, 18 and 19 fall into
        // group 4. Kind 17 lands in group 3, while kinds 8 and 20 drop through to group 1.
        const int group = !weapon                                  ? 4
                          : (kind == 5 || kind == 6)               ? 2
                          : (kind == 7 || kind == 9 || kind == 17) ? 3
                                                                   : 1;
        EXPECT_EQ(kindInfo(kind).damageGroup, group) << kind;
    }
    // Samples one kind from each damage group: 1 from group 1, 5 from group 2, 9 from group 3 and
    // 19 from group 4.
    EXPECT_EQ(baseDamageRange(1, 1).lo, 6);
    EXPECT_EQ(baseDamageRange(1, 1).hi, 17);
    EXPECT_EQ(baseDamageRange(5, 6).hi, 2);
    EXPECT_EQ(baseDamageRange(9, 3).hi, 12);
    EXPECT_EQ(baseDamageRange(19, 5).lo, 1);
    EXPECT_EQ(baseDamageRange(19, 5).hi, 4);
}

TEST(AttackKeys, TheTraitsAndFavoursTheAttacksTestAreTheGamesOwn)
{
    for (TraitName trait : {TraitAdhd, TraitAllBrawn, TraitBlindAsABat, TraitBloodRage,
                            TraitHardOfHearing, TraitCongenitalHeartDefect}) {
        bool found = false;
        // Names are compared by their exact text, so a single differing letter leaves the key
        // unfound and the message prints it.
        for (std::string_view t : TraitList) found = found || t == trait.text();
        EXPECT_TRUE(found) << trait.text();
    }
    for (FavourName favour :
         {FavourLuck, FavourPractice, FavourCobra, FavourAcid, FavourRage, FavourFireWithFire,
          FavourGods, FavourRocks, FavourWhatTheyGet, FavourThornyShield, FavourPain, FavourPouches,
          FavourMoney, FavourPlate, FavourRageNeverDies, FavourUnholyVengeance,
          FavourDeathLesson}) {
        bool found = false;
        for (const FavorRow& row : FavorTable) found = found || row.name == favour.text();
        EXPECT_TRUE(found) << favour.text();
    }
}

}  // namespace
}  // namespace corvale::attacks
