#pragma once

// The school's own records and the three halls of record.
// At program start every number is 0 and every text empty; rules rely on that.

#include <cstdint>
#include <string>

namespace corvale {

// The player's manager, addressed as "Praetor".
struct Manager {
    std::string name;                         // manager's name, at most 20 characters
    std::int32_t loyalty = 0;                 // rating 0-20: eases contract talks
    std::int32_t performance = 0;             // rating 0-20: chance of the match-start bonus
    std::int32_t development = 0;             // rating 0-20: raises training gains
    std::int32_t healing = 0;                 // rating 0-20: extra injury recovery
    std::int32_t careerWins = 0;              // matches won in the manager's career
    std::int32_t careerLosses = 0;            // matches lost in the career
    std::int32_t careerKills = 0;             // opponents killed in the career
    std::int32_t championshipsReached = 0;    // seasons with a championship contender
    std::int32_t championshipsWon = 0;        // championship finals won
    std::int32_t ratingPointsNextSeason = 0;  // rating points handed out next new season

    bool operator==(const Manager&) const = default;
};

// The player's school.
struct Ludus {
    double gold = 0;                       // gold of the school
    double influence = 0;                  // Influence points (favours, promotions)
    std::int32_t primarySlot = 0;          // roster slot of the Primary Fighter, 0 = none
    std::int16_t arenaLevel = 0;           // arena the school fights in, 1-4
    std::int32_t barredSlot = 0;           // slot barred for a day by "Illegal Tactics"
    std::int32_t illegalTacticsFired = 0;  // 1 = "Illegal Tactics" fired in the latest match

    bool operator==(const Ludus&) const = default;
};

struct Calendar {
    std::int32_t day = 0;           // day of the season, from 1
    std::int32_t season = 0;        // season number, from 1
    std::int32_t seasonEndDay = 0;  // regular match days + 1: 21, 16 or 11
    std::string matchType;          // special match type of the day, "" = ordinary

    bool operator==(const Calendar&) const = default;
};

// The King's Secret Mission.
struct Mission {
    std::string text;                 // goal and reward as shown in the footers, "" = none
    std::int32_t kind = 0;            // goal kind 1-5 (MissionKinds)
    std::int32_t target = 0;          // goal amount in the unit of the kind
    std::int32_t progress = 0;        // progress towards the target
    std::int32_t lastResultMark = 0;  // latest match: 10 won, 5 lost (ResultMarkWon/Lost), 0 none
    std::int32_t rewardAmount = 0;    // reward amount in the unit of the reward kind
    std::int32_t rewardKind = 0;      // reward kind 1-4 (MissionRewardKinds)

    bool operator==(const Mission&) const = default;
};

// Values that are not game data but that screens pass to each other.
// The media player itself belongs to the platform layer and is not held here.
struct UiState {
    std::int32_t saveSlotsCode = 0;           // subset of save slots in use (slot-index code)
    std::int32_t handOverValue = 0;           // argument left for the pop-up opened next
    std::int32_t scratchIndex = 0;            // shared working counter and index
    std::int16_t ambientMusicRequest = 0;     // 9999 = roster screen restarts ambient music
    std::int16_t musicOff = 0;                // 0 = music on, 1 = music off
    std::int32_t combatTextSpeed = 0;         // seconds per commentary line; 8 = manual
    std::int32_t promotionChecksLoading = 0;  // guard: promotion screen sets its boxes
    std::int32_t trainingChecksBusy = 0;      // guard: training screen sets its boxes
    std::int32_t trainingSlot = 0;            // roster slot shown by the training screen
    std::int32_t retirementForInjury = 0;     // 1 = retirement shown is by injury, 0 = by age
    std::int32_t contractTalkSlot = 0;        // roster slot whose talk priced the offers; 0 none

    bool operator==(const UiState&) const = default;
};

// A warrior who died or retired from the school, or a league warrior who died.
struct MemorialEntry {
    std::string name;               // warrior's name, "" = free entry
    std::int32_t careerWins = 0;    // career wins when the entry was made
    std::int32_t careerLosses = 0;  // career losses then
    std::int32_t careerKills = 0;   // career kills then
    std::string fate;               // how he left (MemorialCauses)

    bool isEmpty() const { return name.empty(); }
    bool operator==(const MemorialEntry&) const = default;
};

// A season champion in the Tome of Champions.
struct TomeEntry {
    std::string name;               // champion's name, "" = free entry
    std::int32_t careerWins = 0;    // career wins when he took the title
    std::int32_t careerLosses = 0;  // career losses then
    std::int32_t careerKills = 0;   // career kills then
    std::int32_t season = 0;        // season of the title

    bool isEmpty() const { return name.empty(); }
    bool operator==(const TomeEntry&) const = default;
};

// A member of the Hall of Champions (lives for one run, never saved with a game).
struct HallEntry {
    std::string name;               // warrior's name, "" = free entry
    std::int32_t careerWins = 0;    // career wins at retirement
    std::int32_t careerLosses = 0;  // career losses at retirement
    std::int32_t careerKills = 0;   // career kills at retirement
    std::int32_t age = 0;           // age at retirement

    bool isEmpty() const { return name.empty(); }
    bool operator==(const HallEntry&) const = default;
};

}  // namespace corvale
