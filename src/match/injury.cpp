#include "match/injury.h"

namespace corvale {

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

}  // namespace corvale
