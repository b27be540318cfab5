#include "league/healing.h"

#include "newgame/trait_names.h"
#include "roster/warrior_stats.h"
#include "state/favour_names.h"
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

void healRosterSlot(GameState& s, RandomSource& rng, int slot)
{
    RosterWarrior& w = s.roster[slot];
    int daysOff = 0;
    const int base = rng.randomInt(1, 1000);
    if (s.ludus.primarySlot != slot || base <= 500) daysOff += 1;
    const int trait = rng.randomInt(1, 100);
    if (w.trait == TraitFastHealer && trait <= 25) daysOff += 1;
    const int manager = rng.randomInt(1, 1000);
    const int rating = rng.randomInt(1, 40);
    if (rating < s.manager.healing && manager <= 400) daysOff += 1;
    const int favour = rng.randomInt(1, 1000);
    if (s.activeFavor.name == FavourSecretHealer && favour <= 500) daysOff += 1;
    w.injuryDays -= daysOff;
    if (w.injuryDays >= 1) return;
    markHealthy(w);
    w.baseStrength += w.injuryStrengthLoss;
    w.baseSpeed += w.injurySpeedLoss;
    w.baseAgility += w.injuryAgilityLoss;
    w.baseDurability += w.injuryDurabilityLoss;
    // Back to base plus what lasts (owned upgrades, the favour's boost): a cure ends the day's
    // boosts but never takes a paid upgrade away.
    restoreCurrentStats(s, slot);
}

}  // namespace

void healwar(GameState& s, RandomSource& rng)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (s.roster[slot].injury != InjuryHealthy) healRosterSlot(s, rng, slot);
    for (LeagueWarrior& w : s.league) {
        if (w.injury == InjuryHealthy) continue;
        w.injuryDays -= 1;
        // Also a count already at 0 or below (a saved game may hold one): never injured for good.
        if (w.injuryDays > 0) continue;
        markHealthy(w);
        w.strength += w.injuryStrengthLoss;
        w.speed += w.injurySpeedLoss;
        w.agility += w.injuryAgilityLoss;
        w.durability += w.injuryDurabilityLoss;
    }
}

}  // namespace corvale
