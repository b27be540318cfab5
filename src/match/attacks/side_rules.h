#pragma once

// The numbers in which the two fighters' attacks differ: the terms of the hit roll and their
// order, the favour thresholds of a hit, the crowd-roar chance and the death roll. The attack
// engine (attack_engine.h) reads them from here and holds each step once for both sides.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "match/attacks/attack_tables.h"
#include "match/attacks/attack_texts.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"

namespace corvale::attacks {

// The flaming-sword match ("suddendeath" is the match's own MatchTypeSuddenDeath).
inline constexpr std::string_view MatchFlameSword = "flamesword";

// One term of the hit roll: when it applies, and what it adds (sign +1) or takes away (-1).
enum class When {
    SpeedRoll,           // a roll 1..410 at most the attacker's speed rating (drawn every time)
    CautiousAttitude,    // DayLedger.battleAttitude 1
    AggressiveAttitude,  // DayLedger.battleAttitude 3
    AllOutOrder,         // MatchState.attackTactic 1
    CautiousOrder,       // MatchState.cautiousTactic 1
    Favour,              // ActiveFavor.name is the term's favour
    Bribed,              // DayLedger.bribePaid 10
    Always,
};
enum class Amount {
    Roll,             // a roll over the term's range
    EnergyShortfall,  // 100 minus the player's warrior's energy
    UpgradeHitBonus,  // MatchState.upgradeHitBonus
};
struct HitTerm {
    When when;
    int sign;
    Amount amount;
    Range range{0, 0};                   // for Amount::Roll
    std::optional<FavourName> favour{};  // for When::Favour
};

inline constexpr Range HitRollStart{1, 420};
inline constexpr Range SpeedTermRoll{1, 410};

// The miss test counts the defender's speed rating up to 400, the top of the initiative roll:
// beyond it a warrior is no harder to hit. Warriors with stats up to 200 never rate above it,
// so their matches are measured whole. Counted whole, a rating past what a roll of 1..420 and
// its bonuses can reach makes its warrior impossible to hit, and two such warriors would fight
// without end: no blow, so no bleeding, no injury and no surrender. Against 400 the two sides'
// best rolls add up to more than 800 whatever the orders, attitude, energy, bribe and favour,
// so one side or the other can land a blow in every round.
inline constexpr int HardestToHitRating = 400;

// The player's warrior's hit roll, after its start roll 1..420, in this order.
inline constexpr std::array<HitTerm, 10> PlayerHitTerms = {{
    {When::SpeedRoll, +1, Amount::Roll, {10, 20}},
    {When::CautiousAttitude, +1, Amount::Roll, {5, 20}},
    {When::AggressiveAttitude, -1, Amount::Roll, {5, 20}},
    {When::AllOutOrder, +1, Amount::Roll, {20, 60}},
    {When::CautiousOrder, -1, Amount::Roll, {10, 20}},
    {When::Favour, +1, Amount::Roll, {5, 15}, FavourLuck},
    {When::Favour, +1, Amount::Roll, {10, 50}, FavourPractice},
    {When::Always, -1, Amount::EnergyShortfall},
    {When::Bribed, +1, Amount::Roll, {20, 60}},
    {When::Always, +1, Amount::UpgradeHitBonus},
}};

// The opponent's hit roll: a tired warrior of the school is easier to hit, a bribed
// opponent strikes worse.
inline constexpr std::array<HitTerm, 8> OpponentHitTerms = {{
    {When::SpeedRoll, +1, Amount::Roll, {10, 20}},
    {When::CautiousAttitude, -1, Amount::Roll, {5, 20}},
    {When::AggressiveAttitude, +1, Amount::Roll, {5, 20}},
    {When::Favour, -1, Amount::Roll, {5, 20}, FavourRocks},
    {When::AllOutOrder, +1, Amount::Roll, {20, 60}},
    {When::CautiousOrder, -1, Amount::Roll, {10, 30}},
    {When::Always, +1, Amount::EnergyShortfall},
    {When::Bribed, -1, Amount::Roll, {20, 60}},
}};

inline std::span<const HitTerm> hitTerms(Side side)
{
    if (side == Side::Player) return PlayerHitTerms;
    return OpponentHitTerms;
}

// A favour that fires on a roll 1..100 at most its threshold.
struct FavourChance {
    FavourName favour;
    int roundThreshold;  // in the attack of the round
    int extraThreshold;  // in an extra attack
    int threshold(Attack attack) const
    {
        return attack == Attack::Round ? roundThreshold : extraThreshold;
    }
};
// The player's warrior's damage favours.
inline constexpr FavourChance CobraChance{FavourCobra, 30, 20};
inline constexpr int CobraBonus = 5;
inline constexpr int AcidBonus = 1;
inline constexpr FavourChance RageChance{FavourRage, 35, 25};
inline constexpr Range RageAmount{1, 3};
inline constexpr Range FireWithFireAmount{2, 5};
inline constexpr FavourChance GodsChance{FavourGods, 25, 25};
inline constexpr int AllBrawnChance = 3;
inline constexpr int AllBrawnBonus = 3;
inline constexpr int BloodRageChance = 2;
inline constexpr int BloodRageBonus = 5;
inline constexpr int BloodRageWp = 7;  // at this many WP or fewer
// The opponent's hit and the school's defensive favours.
inline constexpr int WhatTheyGetWp = 1;
inline constexpr int ThornyShieldWp = 3;
inline constexpr FavourChance PainChance{FavourPain, 20, 20};
inline constexpr int PainKindOneExtraThreshold = 25;  // kind 1 of the extra attack only
inline constexpr int RocksGift = 1;
inline constexpr FavourChance PouchesChance{FavourPouches, 30, 30};
inline constexpr int PouchesGold = 50;
inline constexpr FavourChance MoneyChance{FavourMoney, 30, 30};
inline constexpr FavourChance PlateChance{FavourPlate, 25, 25};

// The "I Like The Pain" threshold of a kind in one attack.
inline int painThreshold(Attack attack, int kind)
{
    return attack == Attack::Extra && kind == 1 ? PainKindOneExtraThreshold
                                                : PainChance.threshold(attack);
}

// Shared by both sides.
inline constexpr Range SeverityRoll{1, 6};
inline constexpr Range StrengthRoll{1, 200};
inline constexpr Range StrengthBonus{1, 4};
inline constexpr Range FlameRoll{2, 5};
inline constexpr int AdhdChance = 3;
inline constexpr int RoarChance = 20;  // the crowd roars after this share of 100 of the hits

// The death roll of a defender at 1 to 30 WP: a roll 1..1000 at most the threshold of his WP
// band kills, when his durability save (1..200, or 1..220 from Durability 190) beats his
// Durability as well. The same numbers hold for both fighters.
inline constexpr int DeathRollWp = 30;         // no roll above this
inline constexpr int DeathRollLowBandWp = 15;  // 1 to 15 WP: the higher threshold
inline constexpr Range DeathRoll{1, 1000};
inline constexpr int DeathThresholdHighWp = 3;  // at 16 to 30 WP
inline constexpr int DeathThresholdLowWp = 6;   // at 1 to 15 WP
inline constexpr int StrongSaveDurability = 190;
inline constexpr Range DurabilitySave{1, 200};
inline constexpr Range StrongDurabilitySave{1, 220};
// A warrior of the school with a weak heart, and the favoured warrior under "Unholy
// Vengeance", die a little more easily: the death roll counts lower by this much.
inline constexpr int HeartDefectShift = 10;      // a 1-in-100 share of the roll's range
inline constexpr int UnholyVengeanceShift = 20;  // a 2-in-100 share

}  // namespace corvale::attacks
