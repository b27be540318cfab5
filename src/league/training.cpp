/*
 * Runs one training day in three passes: trainw takes the fees, then the energy tolls, then lets
 * rollCategory decide each planned category. Gains, progress and Potential are written straight
 * into the warriors. An earlier category can therefore change the odds of a later one on the same
 * day.
 */
#include "league/training.h"

#include "development/training_options.h"
#include "roster/warrior_stats.h"

namespace corvale {

namespace {

constexpr int ToughnessRoll = 220;  // a roll at most the Durability spares a point of the toll

void payEnergyToll(RosterWarrior& w, RandomSource& rng)
{
    // Durability 110 spares the point in 110 of 220 rolls, an even chance; a toll of 1 then
    // becomes 0.
    int toll = rng.randomInt(1, 3);
    if (rng.randomInt(1, ToughnessRoll) <= w.durability) toll -= 1;
    w.energy -= toll;
    if (w.energy < 0) w.energy = 0;
}

// One roll of one category of one slot.
void rollCategory(GameState& s, RandomSource& rng, const TrainingOption& option, int slot)
{
    RosterWarrior& w = s.roster[slot];
    const int plan = w.*option.plan;
    std::int32_t& progress = w.*option.progress;
    int chance = plan == TrainingIntensive ? option.intensiveChance : option.normalChance;
    // All three numbers are drawn before any is compared; each passed test then adds 25 to 100 to
    // a chance out of 1000. At progress 40 the first passes 40 times in 100.
    const int d = rng.randomInt(1, 50);
    const int p = rng.randomInt(1, 100);
    const int q = rng.randomInt(1, 200);
    if (p <= progress) chance += rng.randomInt(25, 100);
    if (d <= s.manager.development) chance += rng.randomInt(25, 100);
    if (q <= w.potential) chance += rng.randomInt(25, 100);
    if (rng.randomInt(1, 1000) > chance) {
        progress += rng.randomInt(10, 25);
        return;
    }
    const int g = rng.randomInt(1, 100);
    progress = 0;
    if (option.stat) {
        recordStatGain(s, slot, *option.stat, g <= 10 ? 2 : 1, 1);
        if (rng.randomInt(1, 100) <= 60) w.potential -= 1;
        return;
    }
    const int points = g <= 5 ? 2 : 1;
    for (Stat stat : AllStats) changeLastingStat(w, stat, points);
    s.dayLedger.allStatsGainMark[slot] = points;
    w.potential -= 1;
}

}  // namespace

void trainw(GameState& s, RandomSource& rng)
{
    long long fees = 0;
    for (const RosterWarrior& w : s.roster) fees += w.trainingFee;
    // Fees equal to the gold are still paid. Above it the day ends here, before any energy toll.
    if (static_cast<double>(fees) > s.ludus.gold) return;  // nobody trains today
    s.ludus.gold -= static_cast<double>(fees);
    for (RosterWarrior& w : s.roster)
        if (w.trainingFee != 0) payEnergyToll(w, rng);
    for (const TrainingOption& option : TrainingOptions) {
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const RosterWarrior& w = s.roster[slot];
            if (w.*option.plan != TrainingNone && canGainStats(w))
                rollCategory(s, rng, option, slot);
        }
    }
}

}  // namespace corvale
