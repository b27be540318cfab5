#pragma once

// The fixed ranges of a new world's warriors, offers, arenas, quests and day-one odds.
// Every range is inclusive at both ends and is one randomInt draw.

#include <array>
#include <string_view>

#include "state/random.h"

namespace corvale {

struct Range {
    int min;
    int max;
};
// One draw over a range.
inline int draw(RandomSource& rng, Range r)
{
    return rng.randomInt(r.min, r.max);
}

// The ranges a warrior is made with; every caller that creates warriors passes its own.
struct WarriorRanges {
    int ageMin;
    int ageMax;
    int statMin;  // one range for all five attributes
    int statMax;
    int potentialMin;
    int potentialMax;
};
inline constexpr WarriorRanges NewGameRosterRanges{17, 21, 25, 75, 25, 195};
inline constexpr WarriorRanges NewGameLeagueRanges{17, 21, 35, 95, 25, 195};

// Height bands: one roll 1-260 picks the row by its highest roll; the row gives the whole
// feet and the weight range.
struct HeightBand {
    int rollMax;  // the band holds the rolls above the previous band's rollMax up to this
    int feet;
    Range weight;
};
inline constexpr int HeightBandRoll = 260;
inline constexpr std::array<HeightBand, 4> HeightBands = {{
    {40, 4, {80, 190}},
    {200, 5, {90, 210}},
    {240, 6, {100, 250}},
    {260, 7, {150, 400}},
}};
inline constexpr Range HeightInches{1, 11};
// The band of a roll 1-260.
constexpr const HeightBand& heightBandOf(int roll)
{
    for (const HeightBand& band : HeightBands) {
        if (roll <= band.rollMax) return band;
    }
    return HeightBands.back();
}

// The free-agent pool.
inline constexpr Range FreeAgentAge{22, 42};
inline constexpr Range FreeAgentStat{30, 80};
inline constexpr Range FreeAgentPotential{20, 65};
inline constexpr Range FreeAgentWins{3, 10};
inline constexpr Range FreeAgentLosses{2, 7};
inline constexpr Range FreeAgentVeteranBonus{1, 3};  // added to wins and to losses past 27
inline constexpr int FreeAgentVeteranAge = 27;       // older than this gets the bonuses
inline constexpr int FreeAgentBaseFee = 250;
inline constexpr Range FreeAgentFeeStep{15, 40};  // added per attribute (and potential) test won

// Weapon kinds of the armory; the damage minimum of a kind with a fixed minimum has
// min == max and is not drawn.
struct WeaponKind {
    std::string_view name;
    Range damageMin;
    Range damageMax;
    Range durability;
    Range price;
    bool fixedDamageMin;
};
inline constexpr std::array<WeaponKind, 13> WeaponKinds = {{
    {"Hand Axe", {1, 1}, {3, 4}, {10, 17}, {400, 650}, true},
    {"Battle Axe", {4, 6}, {12, 18}, {30, 40}, {2000, 4000}, false},
    {"Cleaver", {1, 2}, {7, 10}, {15, 20}, {800, 1200}, false},
    {"Brass Knuckles", {3, 4}, {7, 8}, {9, 15}, {400, 600}, false},
    {"Mace", {1, 3}, {5, 10}, {15, 20}, {600, 1000}, false},
    {"Flail", {2, 4}, {7, 12}, {20, 25}, {1000, 1500}, false},
    {"Scythe", {1, 3}, {8, 15}, {15, 25}, {1500, 2000}, false},
    {"Broadsword", {2, 5}, {8, 13}, {20, 30}, {1500, 2200}, false},
    {"Greatsword", {5, 7}, {12, 22}, {30, 40}, {2500, 4500}, false},
    {"War Hammer", {2, 5}, {10, 16}, {25, 35}, {2000, 2800}, false},
    {"Trident", {1, 3}, {10, 17}, {15, 20}, {1500, 2500}, false},
    {"Spear", {2, 3}, {6, 12}, {12, 17}, {1200, 1600}, false},
    {"Stiletto", {1, 2}, {5, 8}, {10, 15}, {500, 900}, false},
}};

// Brew offers by slot: price, bonus minimum, the spread added for the bonus maximum, danger.
struct BrewOfferRange {
    Range price;
    Range bonusMin;
    Range spread;
    Range danger;
};
inline constexpr std::array<BrewOfferRange, 3> BrewOfferRanges = {{
    {{30, 60}, {9, 13}, {1, 11}, {1, 2}},
    {{65, 125}, {24, 31}, {1, 9}, {3, 8}},
    {{140, 250}, {39, 59}, {1, 21}, {9, 20}},
}};

// Arena levels: capacity, and the career wins and gold to move up (level 4 has none).
struct ArenaLevelRange {
    Range capacity;
    Range promotionWins;
    Range promotionPrice;
};
inline constexpr std::array<ArenaLevelRange, 4> ArenaLevelRanges = {{
    {{3000, 7000}, {20, 40}, {750, 2000}},
    {{10000, 20000}, {60, 100}, {2500, 4000}},
    {{25000, 50000}, {125, 200}, {6000, 12000}},
    {{60000, 100000}, {0, 0}, {0, 0}},
}};

// Quest offers by slot: one short and safe, one middling, one long and dangerous.
struct QuestOfferRange {
    Range days;
    Range danger;
    Range glory;
};
inline constexpr std::array<QuestOfferRange, 3> QuestOfferRanges = {{
    {{2, 4}, {1, 10}, {10, 25}},
    {{5, 7}, {11, 31}, {30, 60}},
    {{8, 12}, {35, 89}, {65, 95}},
}};

// The special match type of a day: a roll 1-100 of at most 25 makes the day special, then a
// roll 1-22 picks the key by its highest roll (MatchTypes holds the keys in this order).
inline constexpr int SpecialMatchChance = 25;
inline constexpr std::array<int, 9> MatchTypeRollMax = {3, 6, 9, 12, 14, 17, 19, 21, 22};
inline constexpr std::string_view MatchTypeBrew = "brew";
inline constexpr int BrewMatchBonus = 25;  // Strength, Speed, Agility, Durability of the opponent

// Pictures shown for a day's special match, in the order of MatchTypes.
inline constexpr std::array<std::string_view, 9> MatchTypePictures = {
    "glorymatch.jpg",     "challengematch.jpg", "flamingswordmatch.jpg",
    "brewcheatmatch.jpg", "lionmatch.jpg",      "royalguestmatch.jpg",
    "greedmatch.jpg",     "endurancematch.jpg", "suddendeathmatch.jpg"};

// Odds of a league match: the favourite's text by a roll 1-7 (the first seven of OddsTable),
// the underdog's by a roll 1-100 in three bands ("3 to 1", "4 to 1", "5 to 1").
struct UnderdogBands {
    int threeToOneMax;  // rolls 1..this give "3 to 1"
    int fourToOneMax;   // then up to this "4 to 1", above it "5 to 1"
};
inline constexpr UnderdogBands DayOneUnderdogBands{85, 95};

// The bribe offer of today's opponent: a roll above his Intangibles makes one.
inline constexpr int DayOneBribeRoll = 120;
inline constexpr Range BribeOfferRange{75, 400};

// Day-one values of a new world.
inline constexpr Range StartingGold{1000, 2000};
inline constexpr int StartingInfluence = 15;
inline constexpr int StartingCombatTextSpeed = 3;
inline constexpr int PortraitCount = 90;  // "glad1.jpg" .. "glad90.jpg"

}  // namespace corvale
