/*
 * Works out what an injury takes from a warrior's stats and gives it back when he is cured. Both
 * injure overloads record the injury, then run strike over the stat table of their warrior type,
 * and strike gets its amount from injuryLoss. The loss fields it fills are what cureInjury adds
 * back, so they hold one injury at a time and a cure belongs after its injure, once.
 */
#include "match/injury.h"

#include "roster/warrior_stats.h"
#include "state/tables.h"

namespace corvale {

namespace {

// The cure's record: "Healthy", 0 percent and 0 days; the losses stay for the cure to give back.
template <typename W>
void markHealthy(W& w)
{
    recordInjury(w, InjuryHealthy, 0, 0);
}

}  // namespace

const InjuryTier& injuryTierFor(int roll)
{
    // The bands rise by rollMax, so the first that fits is the right one: 60 gives the first, 61
    // the second.
    for (const InjuryTier& t : InjuryTiers)
        if (roll <= t.rollMax) return t;
    return InjuryTiers[2];
}

int injuryLoss(int stat, int percent, LossRounding rounding)
{
    // Widened before the multiplication, so a large stat cannot overflow int.
    const long long product = static_cast<long long>(stat) * percent;
    // A stat of 70 at 5 percent gives 350 hundredths: 3.5 becomes 4 here, but 3 with the remainder
    // dropped.
    if (rounding == LossRounding::HalfEven) return roundHundredthsHalfEven(product);
    return static_cast<int>(product / 100);
}

void strike(std::int32_t& stat, std::int32_t& loss, int percent, LossRounding rounding)
{
    // The loss comes from the stat before it drops: 70 loses 4 and keeps 66, and 66 + 4 restores
    // 70.
    loss = injuryLoss(stat, percent, rounding);
    stat -= loss;
}

void injure(RosterWarrior& w, const std::string& name, int percent, int days, LossRounding rounding)
{
    recordInjury(w, name, percent, days);
    for (const RosterCombatStat& f : RosterCombatStats)
        strike(w.*f.base, w.*f.injuryLoss, percent, rounding);
}

void injure(LeagueWarrior& w, const std::string& name, int percent, int days, LossRounding rounding)
{
    recordInjury(w, name, percent, days);
    for (const LeagueCombatStat& f : LeagueCombatStats)
        strike(w.*f.current, w.*f.injuryLoss, percent, rounding);
}

void cureInjury(LeagueWarrior& w)
{
    markHealthy(w);
    for (const LeagueCombatStat& f : LeagueCombatStats) w.*f.current += w.*f.injuryLoss;
}

void cureInjury(GameState& state, int slot)
{
    RosterWarrior& w = state.roster[slot];
    markHealthy(w);
    for (const RosterCombatStat& f : RosterCombatStats) w.*f.base += w.*f.injuryLoss;
    // Runs after the base stats have risen, because the current ones are rebuilt from them.
    restoreCurrentStats(state, slot);
}

}  // namespace corvale
