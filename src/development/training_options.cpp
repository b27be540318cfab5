/*
 * Prices a warrior's training plan, changes it by clicks and records stat gains. The
 * TrainingOptions table ties each category to the warrior's plan field and its prices, so the fee
 * and the click work on the same rows. A click writes the warrior's plan first and then sums the
 * whole fee again.
 */
#include "development/training_options.h"

namespace corvale {

int trainingOptionCost(const TrainingOption& option, int plan)
{
    if (plan == TrainingIntensive) return option.intensiveCost;
    return plan > 0 ? option.normalCost : 0;
}

int trainingFee(const RosterWarrior& w)
{
    int fee = 0;
    // The member pointer picks the warrior's own plan field for each row: strength at 1 and speed
    // at 2 cost 25 + 50 = 75. The all-stats row counts too.
    for (const TrainingOption& o : TrainingOptions) fee += trainingOptionCost(o, w.*o.plan);
    return fee;
}

int clickTrainingBox(GameState& state, int slot, int category, bool intensive)
{
    if (slot < 1 || slot > RosterSlots) return -1;
    if (category < 0 || category >= TrainingAllStatsIndex) return -1;
    RosterWarrior& w = state.roster[slot];
    if (w.isEmpty()) return -1;
    // A reference, so the assignment below writes straight into the roster.
    std::int32_t& choice = w.*TrainingOptions[static_cast<std::size_t>(category)].plan;
    const int own = intensive ? TrainingIntensive : TrainingNormal;
    choice = choice == own ? TrainingNone : own;
    // The fee follows the whole plan, so a fee a damaged save left out of step is mended here.
    w.trainingFee = trainingFee(w);
    return choice;
}

std::int32_t& gainMark(GameState& state, Stat stat, int slot)
{
    DayLedger& d = state.dayLedger;
    switch (stat) {
        case Stat::Strength:
            return d.strengthGainMark[slot];
        case Stat::Speed:
            return d.speedGainMark[slot];
        case Stat::Agility:
            return d.agilityGainMark[slot];
        case Stat::Durability:
            return d.durabilityGainMark[slot];
        case Stat::Intangibles:
            break;
    }
    return d.intangiblesGainMark[slot];
}

void recordStatGain(GameState& state, int slot, Stat stat, int points, int mark)
{
    // gainMark() indexes without a check of its own, so the slot is tested here first.
    if (slot < 1 || slot > RosterSlots) return;
    changeLastingStat(state.roster[slot], stat, points);
    gainMark(state, stat, slot) = mark;
}

}  // namespace corvale
