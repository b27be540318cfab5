#pragma once

// The current match day, the match being fought and the season-end championship.

#include <cstdint>
#include <string>

#include "state/slot_array.h"

namespace corvale {

// One of the day's four league matches, matches 1 to 4, with the player's bet on it.
struct RivalMatch {
    std::int32_t sideA = 0;         // league slot of side A
    std::int32_t sideB = 0;         // league slot of side B
    std::string oddsA;              // odds text of side A (OddsTable)
    std::string oddsB;              // odds text of side B (OddsTable)
    std::int32_t betSide = 0;       // player's bet: 0 none, 1 side A, 2 side B
    std::int32_t betAmount = 0;     // stake in gold: 0, 100, 250 or 500
    std::int32_t betPanelOpen = 0;  // 1 = the schedule shows this match's stake buttons

    bool operator==(const RivalMatch&) const = default;
};

// The current day's money, crowd and choices.
struct DayLedger {
    std::int32_t attendance = 0;            // today's attendance, 0 = not worked out and paid yet
    std::int32_t earnings = 0;              // gold earned by today's match
    std::int32_t baseEarnings = 0;          // today's base earnings before bonuses
    std::int32_t attendanceBonus = 0;       // gold for the attendance band (never reset)
    std::int32_t kingAttends = 0;           // 1 = the King attends today's match
    std::string kingMultiplierText;         // "2X", "3X", "5X": his latest visit's multiplier
    std::int32_t battleAttitude = 0;        // 1 cautious, 2 normal, 3 aggressive
    std::int32_t betsTotal = 0;             // gold staked today on the rival matches
    std::int32_t smallParchmentBought = 0;  // 1 = "Small Parchment on Wall" bought today
    std::int32_t smallParchmentBonus = 0;   // gold it added to today's earnings
    std::int32_t largeParchmentBought = 0;  // 1 = "Large Parchment on Wall" bought today
    std::int32_t largeParchmentBonus = 0;   // gold it added
    std::int32_t silkBannerBought = 0;      // 1 = "Silk Banner on Tavern Door" bought today
    std::int32_t silkBannerBonus = 0;       // gold it added
    std::int32_t roundOfDrinksBought = 0;   // 1 = "Round of Drinks" bought today
    std::int32_t roundOfDrinksBonus = 0;    // gold it added
    std::int32_t courtDrinksBought = 0;     // 1 = "Round of Drinks for King's Court" bought
    std::int32_t courtDrinksBonus = 0;      // gold it added
    std::int32_t courtPartyBought = 0;      // 1 = "Party for King's Court" bought today
    std::int32_t courtPartyBonus = 0;       // gold it added
    std::int32_t bribeOffer = 0;            // gold the next opponent asks, 0 = no offer
    std::int32_t bribePaid = 0;             // 10 = today's opponent has been bribed
    std::string donationMessage;            // day-end message of a favour donation
    std::int32_t brewFizzled = 0;           // 1 = a brew drunk today had no effect
    std::int32_t brewBonusSlot = 0;  // league slot holding a "brew" day's +25, 0 = none (not saved)
    std::int32_t riggedSlot = 0;     // league slot Rig The Match weakened, 0 = none (not saved)
    SlotArray<std::int32_t, 3> strengthGainMark;     // per roster slot: Strength gained
    SlotArray<std::int32_t, 3> speedGainMark;        // per roster slot: Speed gained
    SlotArray<std::int32_t, 3> agilityGainMark;      // per roster slot: Agility gained
    SlotArray<std::int32_t, 3> durabilityGainMark;   // per roster slot: Durability gained
    SlotArray<std::int32_t, 3> intangiblesGainMark;  // per roster slot: Intangibles gained
    SlotArray<std::int32_t, 3> allStatsGainMark;     // per roster slot: all-stats gain

    bool operator==(const DayLedger&) const = default;
};

// What the day-end screens report.
struct DayLog {
    std::string newsKind;                           // latest news kind (NewsKinds), "" = none yet
    std::string winnerName;                         // first name slot of the news
    std::string loserName;                          // second name slot of the news
    std::string headline;                           // the league news sentence
    SlotArray<std::string, 3> clanName;             // the league's three clans
    std::int16_t deathToday = 0;                    // 1 = a funeral notice is still to be shown
    std::string killerName;                         // winner of the latest death match
    std::string victimName;                         // warrior who died in it
    SlotArray<std::string, 9> generatedFirstNames;  // name generator scratch, not game data

    bool operator==(const DayLog&) const = default;
};

// The arena match being fought. Only opponentIndex outlives the match.
struct MatchState {
    std::int32_t opponentIndex = 0;           // league slot of today's opponent
    std::int32_t playerWp = 0;                // wound points of the player's warrior
    std::int32_t opponentWp = 0;              // wound points of the opponent
    std::int32_t playerWon = 0;               // 0 not yet, 1 won, 2 won by a kill
    std::int32_t playerLost = 0;              // 0 not yet, 1 lost, 2 the warrior died
    std::int32_t roundOrder = 0;              // 0 player first, 1 opponent first, 2 player done
    std::int32_t playerSpeedRating = 0;       // Agility + Speed of the player's warrior
    std::int32_t opponentSpeedRating = 0;     // Agility + Speed of the opponent
    std::int32_t playerHit = 0;               // 1 = the player's last attack hit
    std::int32_t opponentHit = 0;             // 1 = the opponent's last attack hit
    std::int16_t playerAttackSkipped = 0;     // 11 = the player's attack skipped by a trait
    std::int16_t playerInjuryForfeit = 0;     // 1 = the player's warrior forfeited, injured
    std::int16_t opponentInjuryForfeit = 0;   // 1 = the opponent forfeited, injured
    std::int16_t playerMagicDeath = 0;        // 1 = the player's warrior died of magic poisoning
    std::int32_t prisonHardenedBoost = 0;     // points the Prison Hardened trait added this match
    std::int16_t playerBleeding = 0;          // bleeding damage the player takes each round
    std::int16_t opponentBleeding = 0;        // bleeding damage the opponent takes each round
    std::int32_t roundDamage = 0;             // wound points lost this round by the side hit
    std::int32_t playerRoundStartWp = 0;      // player's wound points at the round's start
    std::int32_t opponentRoundStartWp = 0;    // opponent's wound points at the round's start
    std::string commentaryLine1;              // first half of the commentary line
    std::string commentaryLine2;              // second half of the commentary line
    std::string opponentAttitude;             // "Defensive", "Normal" or "Aggressive"
    std::int32_t attackTactic = 0;            // 0 normal, 1 all-out aggressive, 2 precise
    std::int32_t cautiousTactic = 0;          // 1 = cautious order
    std::int32_t tacticLocked = 0;            // 1 = the order holds to the end of the match
    std::int32_t tacticJustLocked = 0;        // 1 = such an order was just given
    std::int16_t continueRequested = 0;       // -1 = continue asked during a manual wait
    std::int16_t upgradeHitBonus = 0;         // sum of owned "chancetohit" upgrades
    std::int16_t upgradeDamageBonus = 0;      // sum of owned "moredamage" upgrades
    std::int32_t performanceBonusActive = 0;  // 1 = the performance bonus fired this match
    SlotArray<std::int32_t, 4> performanceBonus;  // points added to Str, Spe, Agi, Dur
    std::int32_t influenceGained = 0;             // Influence gained by today's match

    bool operator==(const MatchState&) const = default;
};

// The figures shown by the box score after a regular match.
struct BoxScore {
    SlotArray<std::int32_t, 50> playerHitDamage;    // damage of each player hit (1-49 used)
    SlotArray<std::int32_t, 50> opponentHitDamage;  // damage of each opponent hit (1-49 used)
    std::int32_t playerAttacks = 0;                 // attacks made by the player's warrior
    std::int32_t playerHits = 0;                    // hits landed by the player's warrior
    std::int32_t opponentAttacks = 0;               // attacks made by the opponent
    std::int32_t opponentHits = 0;                  // hits landed by the opponent
    std::string playerName;                         // player's fighter
    std::string opponentName;                       // opponent
    std::int32_t playerWinner = 0;                  // 1 = the player's side won
    std::int32_t opponentWinner = 0;                // 1 = the opponent won

    bool operator==(const BoxScore&) const = default;
};

// The four-warrior tournament at the end of a season.
struct Championship {
    // A seed is a league slot 1-9, ChampionshipPlayerSeed for the school's warrior,
    // 0 once eliminated. Semi-final 1 is seed 1 v seed 2, semi-final 2 seed 3 v seed 4.
    std::int32_t seed1 = 0;               // first contender
    std::int32_t seed2 = 0;               // second contender
    std::int32_t seed3 = 0;               // third contender
    std::int32_t seed4 = 0;               // fourth contender
    std::int16_t semiFinalMatch = 0;      // 1 = the match fought is the player's semi-final
    std::int16_t finalMatch = 0;          // 1 = the match fought is the final
    std::int32_t playerSemiFinal = 0;     // the player's semi-final, 1 or 2
    std::int32_t playerInFinal = 0;       // 1 = the player's warrior won his semi-final
    std::int32_t simulatedFinalist1 = 0;  // league slot winning semi-final 1 without the player
    std::int32_t simulatedFinalist2 = 0;  // league slot winning semi-final 2 without the player

    bool operator==(const Championship&) const = default;
};

// The seed value that stands for the school's best warrior.
inline constexpr std::int32_t ChampionshipPlayerSeed = 10;

}  // namespace corvale
