#include "match/injury.h"

#include "roster/warrior_stats.h"
#include "state/tables.h"

namespace corvale {

namespace {

template <typename W>
void markHealthy(W& w)
{
    w.injury = std::string(InjuryHealthy);
    w.injuryDays = 0;
    w.injuryPercent = 0;
}

}  // namespace

const InjuryTier& injuryTierFor(int roll)
{
    for (const InjuryTier& t : InjuryTiers)
        if (roll <= t.rollMax) return t;
    return InjuryTiers[2];
}

int injuryLoss(int stat, int percent, LossRounding rounding)
{
    const long long product = static_cast<long long>(stat) * percent;
    if (rounding == LossRounding::HalfEven) return roundHundredthsHalfEven(product);
    return static_cast<int>(product / 100);
}

void strike(std::int32_t& stat, std::int32_t& loss, int percent, LossRounding rounding)
{
    loss = injuryLoss(stat, percent, rounding);
    stat -= loss;
}

void cureInjury(LeagueWarrior& w)
{
    markHealthy(w);
    w.strength += w.injuryStrengthLoss;
    w.speed += w.injurySpeedLoss;
    w.agility += w.injuryAgilityLoss;
    w.durability += w.injuryDurabilityLoss;
}

void cureInjury(GameState& state, int slot)
{
    RosterWarrior& w = state.roster[slot];
    markHealthy(w);
    w.baseStrength += w.injuryStrengthLoss;
    w.baseSpeed += w.injurySpeedLoss;
    w.baseAgility += w.injuryAgilityLoss;
    w.baseDurability += w.injuryDurabilityLoss;
    restoreCurrentStats(state, slot);
}

}  // namespace corvale
