/*
 * Holds the favours as a compile-time table and declares the lookup that finds a row by name.
 * There are two ways in: a roll from 1 to 45 picks a row by position, and findFavor() picks one by
 * its text. Both the order and the spelling of the rows therefore carry meaning: moving a row
 * changes which favour a roll gives, and renaming one changes the key it answers to. The table is
 * constant and lives as long as the program, so a row pointer from findFavor() stays valid and
 * must not be freed.
 */
#pragma once

// The favours the school can buy with Influence. A favour's name is the key its effects are
// found by (compared exactly, case-sensitively); the description is what the player reads.

#include <array>
#include <string_view>

namespace corvale {

// A plain aggregate filled by position in FavorTable, so the field order must match the order in
// each row. Swapping the two text fields would still compile and would turn the descriptions into
// keys. A new row also needs the array size of 45 raised, or the build fails; a size larger than
// the number of rows compiles and leaves blank rows with a cost of 0 at the end.
struct FavorRow {
    // Names must be unique, since the lookup returns the first match. Punctuation and capitals
    // count: "Rig The Match" is found, "Rig the Match" is not. The view points at a string
    // literal, so it owns nothing and never dangles.
    std::string_view name;         // the key of the favour's effects
    // Plain text: the figures in it are not read from here by the lookup, so editing a number
    // changes only the wording. Long texts are split into adjacent literals that the compiler
    // joins, so the space at the break must be kept.
    std::string_view description;  // what the player reads
    int influenceCost;             // Influence it costs: 1 or 2
};

// The 45 favours; the favour of roll r is FavorTable[r - 1].
inline constexpr std::array<FavorRow, 45> FavorTable = {{
    {"Shadowy Donation", "Random: + 100 Gold", 1},
    {"Treasurer's Favor", "Random: + 250 Gold", 1},
    {"Royal Support", "Random: + 500 Gold", 2},
    {"Spoils of War", "Anytime any warrior dies, you collect 1,000 Gold", 1},
    {"The Fix is In",
     "Your fighter automatically wins a match if the opponent reaches 5 WP or less", 2},
    {"Extra Practice", "Your fighters get a + 10% chance to hit in combat", 2},
    {"A Little More Luck", "Your fighters get a + 5% chance to hit in combat", 1},
    {"A Drop of Acid on the Blade", "All damage dealt by your warriors in combat is +1", 1},
    {"A Little More Rage", "Random: Adds +1-3 to all damage dealt by your warriors in combat", 1},
    {"Conditional Bribes", "Random: When your warrior wins a match, gain +50-250 Gold", 1},
    {"Muddy Field", "All opponents of your warriors get only 1 attack per round in combat", 2},
    {"Odor of the Skunk", "Random: An opponent of your warrior takes 1-2 WP damage when attacking",
     1},
    {"That's What They Get!",
     "All opponents of your warriors suffer -1 WP after a successful attack in combat", 1},
    {"A Swig of Good Ale", "Your warrior gains +1 WP in combat each round (if below 40)", 1},
    {"Money Fixes Everything",
     "Random: When your warrior is damaged, multiply X2 and deduct it from Gold instead of WP", 1},
    {"Fear is a Good Weapon", "All your opponents start matches at 35 instead of 40", 1},
    {"Poison Them Ahead of Time", "All your opponents start matches at 30 instead of 40", 2},
    {"Blessing By a Priest", "All your warriors gain +3 to their stats", 1},
    {"Rig The Match", "All your opponents lose -5 to their stats until end of combat", 1},
    {"Slip Them Some Bad Food", "Random: Your opponent in combat suffers 1-10 WP damage", 1},
    {"I Like The Pain",
     "Random: Adds damage done to your warrior to his WP total instead of deducting the damage", 1},
    {"I Won't Make That Mistake Again",
     "Anytime one of your warriors loses a match, that warrior gains +1 to all his stats "
     "permanently",
     1},
    {"Cobra Venomed Weapon", "Random: Adds +5 to your warrior's damage during combat", 2},
    {"Blood is My Glory", "Random: Gain 1 bonus league point when your warrior wins a match", 2},
    {"Death Has a Lesson",
     "If one of your warriors dies, the remaining warriors gain a permanent +2 to all their stats",
     1},
    {"Charismatic Image", "Increases average match attendance + 20%", 1},
    {"The Gods Are On My Side", "Random: Doubles your warrior's damage in combat", 2},
    {"Pulled Punches, Full Pouches", "Random: -50 Gold, reduce opponent damage by 1/2", 1},
    {"Avenging Spirit",
     "Randomly selected: One of your warriors gains +15 to all their stats until this wears off",
     1},
    {"Our Rage Will Never Die", "Prevents your warriors from dying while in effect", 1},
    {"Unholy Vengeance",
     "Random warrior gets +30 to all stats, but also has a 2% slightly higher chance of death "
     "during combat",
     1},
    {"Rocks in Their Shoes",
     "Opponents of your warriors have their chance to hit -20% and their damage reduced by 1", 2},
    {"Sneak In a Secret Healer", "Injuries to your warriors heal 25% faster than normal", 1},
    {"Ferocious Drive", "Your warrior gains +2 WP in combat each round (if below 40)", 2},
    {"Expertly Made Sandals", "Random: Gives your warrior a possible extra attack in combat", 1},
    {"Thorny Shield", "Whenever an opponent successfully attacks you, they suffer 3 damage", 2},
    {"Drugged", "Random: Your opponent skips his attack phase", 2},
    {"Fight Fire With Fire",
     "You do +2-5 extra damage with your attacks, but you suffer 1 damage at start of each round",
     1},
    {"Illegal Tactics",
     "Random: Your opponent starts the match at 10 WP; your warrior may not fight the next day", 2},
    {"Blood For Gold", "Random: Deals 10 WP damage to your opponent; -75 Gold when this occurs", 1},
    {"Bribe the Arenamaster", "Your opponent starts at 20 WP; your earnings from matches are -30%",
     1},
    {"Skim From The Till", "Your earnings from matches are +25%", 1},
    {"Extra Padding",
     "Your warriors cannot be injured in combat; does not heal existing conditions", 1},
    {"Hidden Plate Shirt", "Random: Reduce opponent damage to 1", 2},
    {"Swig The Finest Wine", "Random: Adds +10 to your warrior's WP during combat", 1},
}};

// How long an offered favour lasts once bought.
inline constexpr int FavorDaysMin = 2;
// Must not fall below FavorDaysMin, or the two no longer describe a range. With both ends counted,
// 2 to 6 gives five possible lengths.
inline constexpr int FavorDaysMax = 6;

// The row of a favour by its exact name; nullptr for a name that is no favour.
const FavorRow* findFavor(std::string_view name);

}  // namespace corvale
