#pragma once

// Fixed tables of the game state. Texts are keys that rules compare exactly and
// case-sensitively: never change their spelling. Tables are std::array, so the entry for
// a game number n (1-based, as rolls and kinds are) is Table[n - 1].

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/day.h"
#include "state/media_names.h"

namespace corvale {

// The five warrior attributes in the order of every stat row; the first four form a
// warrior's combat rating.
inline constexpr std::array<std::string_view, 5> WarriorStats = {"Strength", "Speed", "Agility",
                                                                 "Durability", "Intangibles"};

// The nine special match types of a day (Calendar.matchType; "" = ordinary match).
inline constexpr std::array<std::string_view, 9> MatchTypes = {"glory", "challenge", "flamesword",
                                                               "brew",  "lion",      "royalguest",
                                                               "greed", "endurance", "suddendeath"};

// The ludus-upgrade codes and the range of each one's size.
struct UpgradeKind {
    std::string_view code;  // stored in UpgradeOffer.kind / OwnedUpgrade.kind
    int amountMin;          // smallest size
    int amountMax;          // largest size
};
inline constexpr std::array<UpgradeKind, 9> UpgradeKinds = {{
    {"allstats", 1, 3},         // points to every attribute
    {"onestatstr", 4, 12},      // points to Strength
    {"onestatspe", 4, 12},      // points to Speed
    {"onestatagi", 4, 12},      // points to Agility
    {"onestatdur", 4, 12},      // points to Durability
    {"chancetohit", 2, 8},      // percent added to the chance to hit
    {"gaininfluence", 10, 25},  // percent daily chance of +1 Influence
    {"gaingold", 10, 30},       // percent daily chance of +250 gold
    {"moredamage", 1, 5},       // damage points per hit
}};
inline constexpr int UpgradePriceMin = 1000;
inline constexpr int UpgradePriceMax = 2500;

// Goals of the King's Secret Mission (Mission.kind) and the range of each target.
inline constexpr int MissionCollectGold = 1;
inline constexpr int MissionCollectInfluence = 2;
inline constexpr int MissionWinStraight = 3;
inline constexpr int MissionBribeOpponents = 4;
inline constexpr int MissionDrinkBrews = 5;
struct MissionKind {
    int kind;       // Mission.kind
    int targetMin;  // smallest target
    int targetMax;  // largest target
};
inline constexpr std::array<MissionKind, 5> MissionKinds = {{
    {MissionCollectGold, 3000, 12000},
    {MissionCollectInfluence, 4, 12},
    {MissionWinStraight, 2, 6},
    {MissionBribeOpponents, 3, 6},
    {MissionDrinkBrews, 3, 7},
}};

// Rewards of the King's Secret Mission (Mission.rewardKind) and the range of each amount.
inline constexpr int RewardGold = 1;          // never for a gold goal
inline constexpr int RewardInfluence = 2;     // never for an Influence goal
inline constexpr int RewardLeaguePoints = 3;  // to the roster warrior leading in points
inline constexpr int RewardAllStats = 4;      // to all five stats of every roster warrior
struct MissionRewardKind {
    int kind;       // Mission.rewardKind
    int amountMin;  // smallest amount
    int amountMax;  // largest amount
};
inline constexpr std::array<MissionRewardKind, 4> MissionRewardKinds = {{
    {RewardGold, 1000, 4000},
    {RewardInfluence, 2, 5},
    {RewardLeaguePoints, 2, 4},
    {RewardAllStats, 1, 3},
}};

// The ten odds texts of a league match: the first seven are the favourite's, the last
// three the underdog's. A won bet pays the stake times the number before " to 1".
inline constexpr std::array<std::string_view, 10> OddsTable = {
    "0.5 to 1", "0.7 to 1", "0.8 to 1", "1 to 1", "1.5 to 1",
    "2 to 1",   "2.5 to 1", "3 to 1",   "4 to 1", "5 to 1"};
inline constexpr int OddsFavouriteCount = 7;
inline constexpr int OddsUnderdogCount = 3;

// What a won bet pays per gold staked for an odds text of OddsTable; 0 for any other text.
constexpr double oddsMultiplier(std::string_view odds)
{
    constexpr std::array<double, 10> multipliers = {0.5, 0.7, 0.8, 1, 1.5, 2, 2.5, 3, 4, 5};
    for (std::size_t i = 0; i < OddsTable.size(); ++i) {
        if (OddsTable[i] == odds) return multipliers[i];
    }
    return 0;
}

// The fates written to the Memorial (MemorialEntry.fate).
inline constexpr std::string_view FateKilledInBattle = "Killed in Battle";
inline constexpr std::string_view FateKilledByBrew = "Killed by Brew";
inline constexpr std::string_view FateMagicPoisoning = "Killed - Magic Poisoning";
inline constexpr std::string_view FateRetired = "Retired";
inline constexpr std::string_view FateRetiredChampion = "Retired Champion";
inline constexpr std::array<std::string_view, 5> MemorialCauses = {
    FateKilledInBattle, FateKilledByBrew, FateMagicPoisoning, FateRetired, FateRetiredChampion};

// Looks of a warrior, by roll 1-5.
inline constexpr std::array<std::string_view, 5> HairColors = {"Black", "Brown", "Red", "Blonde",
                                                               "White"};
inline constexpr std::array<std::string_view, 5> EyeColors = {"Blue", "Brown", "Green", "Grey",
                                                              "Hazel"};

// The injury text of a warrior without an injury.
inline constexpr std::string_view InjuryHealthy = "Healthy";

// Quest kinds of RosterWarrior.questKind: offer 1 is minor, offers 2 and 3 major.
inline constexpr std::string_view QuestMinor = "minor";
inline constexpr std::string_view QuestMajor = "major";

// Battle attitudes of DayLedger.battleAttitude.
inline constexpr std::int32_t AttitudeCautious = 1;
inline constexpr std::int32_t AttitudeNormal = 2;
inline constexpr std::int32_t AttitudeAggressive = 3;

// The opponent's displayed attitude (MatchState.opponentAttitude).
inline constexpr std::array<std::string_view, 3> OpponentAttitudes = {"Defensive", "Normal",
                                                                      "Aggressive"};

// Attack orders of MatchState.attackTactic.
inline constexpr std::int32_t TacticNormal = 0;
inline constexpr std::int32_t TacticAllOutAggressive = 1;
inline constexpr std::int32_t TacticPreciseBleeding = 2;

// Kinds of a league news result (DayLog.newsKind): a win, a win by the loser's injury, the
// day's first death and its second. The league's matches and the school's own match write them.
inline constexpr std::string_view NewsWin = "win";
inline constexpr std::string_view NewsWinByInjury = "wininj";
inline constexpr std::string_view NewsKill = "kill";
inline constexpr std::string_view NewsDoubleKill = "2kill";
inline constexpr std::array<std::string_view, 4> NewsKinds = {NewsWin, NewsWinByInjury, NewsKill,
                                                              NewsDoubleKill};

// Stat-gain marks shown on the roster, by points gained 1-3.
inline constexpr std::array<std::string_view, 3> GainMarks = {"[+1]", "[+2]", "[+3]"};

// The King's multiplier texts (DayLedger.kingMultiplierText), smallest first.
inline constexpr std::array<std::string_view, 3> KingMultiplierTexts = {"2X", "3X", "5X"};

// The most one day's payment holds: the base earnings, the attendance bonus and the earnings
// (the top arena, the fullest crowd, every promotion at its best, the King's largest
// multiplier, Skim From The Till and Godlike Beauty). The load refuses more; the earnings'
// tables are checked against these when they are built (matchday/earnings.cpp).
inline constexpr std::int32_t DayBaseEarningsMost = 1000;
inline constexpr std::int32_t DayAttendanceBonusMost = 1100;
inline constexpr std::int32_t DayEarningsMost = 67548;

// The most points one stat-gain mark holds (a quest's or training's 2).
inline constexpr std::int32_t GainMarkMost = 2;

// Day-end messages of a favour donation (DayLedger.donationMessage).
inline constexpr std::array<std::string_view, 3> DonationMessages = {
    "You gain 100 Gold from a Shadowy Donation!", "You gain 250 Gold from the local Treasury!",
    "You gain 500 Gold from a secret Royal source!"};

// An inclusive range of whole numbers, one randomInt draw.
struct IntRange {
    int min;
    int max;
};

// The six promotions of a match day, by check box 1-6 in screen order. Each row is the whole
// promotion: every screen, rule and file that handles promotions goes through this table.
struct Promotion {
    std::string_view name;             // the promotion screen's and the earnings tally's name
    int influenceCost;                 // paid when bought, given back when unticked
    std::int32_t DayLedger::*bought;   // 1 while bought for the coming match day
    std::int32_t DayLedger::*bonus;    // the gold it added to today's earnings
    std::string_view picture;          // the promotion screen's picture of its name and figures
    IntRange attendance;               // percent the match day adds to the crowd
    std::optional<IntRange> earnings;  // percent it adds to the earnings, or ByDrinksRoll
    std::optional<IntRange> kingCut;   // how far it lowers the King's roll, or NoKingCut

    constexpr bool boughtIn(const DayLedger& d) const { return d.*bought == 1; }
};
// A promotion that earns by the Round of Drinks roll (RoundOfDrinksBands, matchday/earnings.h)
// instead of a percent range, and one that leaves the King's roll as it is.
inline constexpr std::optional<IntRange> ByDrinksRoll = std::nullopt;
inline constexpr std::optional<IntRange> NoKingCut = std::nullopt;
// clang-format off
inline constexpr std::array<Promotion, 6> Promotions = {{
    {"Small Parchment on Wall", 1, &DayLedger::smallParchmentBought,
     &DayLedger::smallParchmentBonus, "promo1.png", {3, 8}, IntRange{3, 9}, NoKingCut},
    {"Large Parchment on Wall", 2, &DayLedger::largeParchmentBought,
     &DayLedger::largeParchmentBonus, "promo2.png", {5, 10}, IntRange{6, 15}, NoKingCut},
    {"Silk Banner on Tavern Door", 3, &DayLedger::silkBannerBought,
     &DayLedger::silkBannerBonus, "promo3.png", {8, 20}, IntRange{8, 24}, NoKingCut},
    {"Round of Drinks", 1, &DayLedger::roundOfDrinksBought,
     &DayLedger::roundOfDrinksBonus, "promo4.png", {2, 30}, ByDrinksRoll, NoKingCut},
    {"Round of Drinks for King's Court", 4, &DayLedger::courtDrinksBought,
     &DayLedger::courtDrinksBonus, "promo5.png", {11, 31}, IntRange{10, 30}, IntRange{1, 20}},
    {"Party for King's Court", 5, &DayLedger::courtPartyBought,
     &DayLedger::courtPartyBonus, "promo6.png", {15, 40}, IntRange{15, 40}, IntRange{15, 100}},
}};
// clang-format on
static_assert(std::all_of(Promotions.begin(), Promotions.end(),
                          [](const Promotion& p) { return media::hasPicture(p.picture); }));

// The manager's name (characters) and the most any of his four ratings reaches.
inline constexpr int ManagerNameMaxLength = 20;
inline constexpr int ManagerRatingMax = 20;

// Season lengths: the regular match days, stored as Calendar.seasonEndDay = days + 1.
inline constexpr std::int32_t SeasonEndDayDefault = 21;  // 20 days
inline constexpr std::int32_t SeasonEndDayMedium = 16;   // 15 days
inline constexpr std::int32_t SeasonEndDayQuick = 11;    // 10 days

// Brew intolerance (RosterWarrior.brewIntolerance) never rises above this.
inline constexpr int BrewIntoleranceCap = 90;

// The combat-text speed options (UiState.combatTextSpeed); 8 waits for the space bar.
struct CombatTextSpeed {
    std::string_view caption;
    std::int32_t value;
};
inline constexpr std::int32_t CombatTextManual = 8;
inline constexpr std::array<CombatTextSpeed, 7> CombatTextSpeeds = {{
    {"1 second", 1},
    {"2 seconds", 2},
    {"3 seconds (Default)", 3},
    {"4 seconds", 4},
    {"5 seconds", 5},
    {"7 seconds", 7},
    {"Manual (Space Bar)", CombatTextManual},
}};

// UiState.ambientMusicRequest: the roster screen restarts the ambient music.
inline constexpr std::int16_t AmbientMusicRestart = 9999;

// The question asked before the game ends on the player's request (Yes/No, critical icon).
inline constexpr std::string_view QuitQuestionTitle = "Confirmation - Quit Corvale";
inline constexpr std::string_view QuitQuestionText =
    "Are you sure you wish to quit Corvale and exit to your operating system? Also, you will "
    "lose any unsaved data from your current season if you have not saved the game already.";

}  // namespace corvale
