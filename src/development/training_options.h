#pragma once

// The six training categories of a plan, in the order the day end rolls them, and the rules
// the training screen and the day end share: the fee a plan costs and the record of a gain.

#include <array>
#include <cstdint>
#include <optional>

#include "roster/warrior_stats.h"
#include "state/game_state.h"

namespace corvale {

inline constexpr int TrainingNone = 0;
inline constexpr int TrainingNormal = 1;
inline constexpr int TrainingIntensive = 2;

struct TrainingOption {
    std::int32_t RosterWarrior::*plan;      // 0 none, 1 normal, 2 intensive
    std::int32_t RosterWarrior::*progress;  // points gathered by failed rolls since the last gain
    std::optional<Stat> stat;               // the stat a gain raises; none = all five
    int normalCost, intensiveCost;          // gold a day
    int normalChance, intensiveChance;      // base chance of a gain out of 1000
    // The training screen's two boxes of the category and their captions; the all-stats
    // category has one box the screen never shows, and no intensive box.
    const char* normalBox;
    const char* normalCaption;
    const char* intensiveBox;  // nullptr = none
    const char* intensiveCaption;
};

inline constexpr int TrainingAllStatsIndex = 5;
inline constexpr std::array<TrainingOption, 6> TrainingOptions = {{
    {&RosterWarrior::trainingStrength, &RosterWarrior::trainingStrengthProgress, Stat::Strength, 25,
     50, 200, 300, "Check1", "Normal: Weight Lifting - 25 Gold", "Check2",
     "Intensive: Muscle Reconditioning - 50 Gold"},
    {&RosterWarrior::trainingSpeed, &RosterWarrior::trainingSpeedProgress, Stat::Speed, 25, 50, 200,
     300, "Check3", "Normal: Wind Sprints - 25 Gold", "Check4",
     "Intensive: Reaction Drills - 50 Gold"},
    {&RosterWarrior::trainingAgility, &RosterWarrior::trainingAgilityProgress, Stat::Agility, 25,
     50, 200, 300, "Check5", "Normal: Coordination Training - 25 Gold", "Check6",
     "Intensive: Obstacle Course Drills - 50 Gold"},
    {&RosterWarrior::trainingDurability, &RosterWarrior::trainingDurabilityProgress,
     Stat::Durability, 25, 50, 200, 300, "Check7", "Normal: Fitness Training - 25 Gold", "Check8",
     "Intensive: Marathon Running - 50 Gold"},
    {&RosterWarrior::trainingIntangibles, &RosterWarrior::trainingIntangiblesProgress,
     Stat::Intangibles, 25, 50, 200, 300, "Check9", "Normal: Charm School - 25 Gold", "Check10",
     "Intensive: Personality Reprogramming - 50 Gold"},
    {&RosterWarrior::trainingAllStats, &RosterWarrior::trainingAllStatsProgress, std::nullopt, 150,
     300, 250, 400, "Check11", "", nullptr, nullptr},
}};

// The cost of one category's plan value (2 intensive, any other value above 0 normal, else 0).
int trainingOptionCost(const TrainingOption& option, int plan);

// The gold a warrior's plan costs a day: the sum of its chosen options' prices.
int trainingFee(const RosterWarrior& w);

// The per-slot gain mark of one stat in DayLedger (the marks the roster shows until the next
// match day begins).
std::int32_t& gainMark(GameState& state, Stat stat, int slot);

// A click on one box of the training screen for roster slot 1-3: category 0-4 (the five single
// stats of TrainingOptions), the Normal or the Intensive box. The click decides by the stored
// choice: the box's own option when another or none is chosen, none when it is the box's own.
// The fee is then the plan's cost again. Returns the category's new choice; an empty slot, an
// out-of-range slot or category (the all-stats category has no box to click) change nothing
// and return -1.
int clickTrainingBox(GameState& state, int slot, int category, bool intensive);

// A lasting gain of `points` in one stat of roster slot 1-3 (current and base alike), with the
// slot's mark of that stat set to `mark`.
void recordStatGain(GameState& state, int slot, Stat stat, int points, int mark);

}  // namespace corvale
