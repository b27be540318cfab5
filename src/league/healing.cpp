#include "league/healing.h"

#include "match/injury.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

// Each day's chances for a roster warrior, every roll drawn whether or not it can count.
constexpr int BaseDayRoll = 1000;
constexpr int PrimaryBaseDayMax = 500;  // the primary fighter's base day comes at this or less
constexpr int FastHealerRoll = 100;
constexpr int FastHealerMax = 25;
constexpr int ManagerDayRoll = 1000;
constexpr int ManagerDayMax = 400;     // the manager's day needs this or less ...
constexpr int ManagerRatingRoll = 40;  // ... and this roll below his Healing

void healRosterSlot(GameState& s, RandomSource& rng, int slot)
{
    RosterWarrior& w = s.roster[slot];
    int daysOff = 0;
    const int base = rng.randomInt(1, BaseDayRoll);
    if (s.ludus.primarySlot != slot || base <= PrimaryBaseDayMax) daysOff += 1;
    const int trait = rng.randomInt(1, FastHealerRoll);
    if (hasTrait(w, TraitFastHealer) && trait <= FastHealerMax) daysOff += 1;
    const int manager = rng.randomInt(1, ManagerDayRoll);
    const int rating = rng.randomInt(1, ManagerRatingRoll);
    if (rating < s.manager.healing && manager <= ManagerDayMax) daysOff += 1;
    if (secretHealerDay(s, rng)) daysOff += 1;
    w.injuryDays -= daysOff;
    if (w.injuryDays >= 1) return;
    cureInjury(s, slot);
}

}  // namespace

bool secretHealerDay(const GameState& s, RandomSource& rng)
{
    const int roll = rng.randomInt(1, SecretHealerRoll);
    return favourActive(s, FavourSecretHealer) && roll <= SecretHealerMax;
}

void healwar(GameState& s, RandomSource& rng)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (!s.roster[slot].isHealthy()) healRosterSlot(s, rng, slot);
    for (LeagueWarrior& w : s.league) {
        if (w.isHealthy()) continue;
        w.injuryDays -= 1;
        // Also a count already at 0 or below (a saved game may hold one): never injured for good.
        if (w.injuryDays > 0) continue;
        cureInjury(w);
    }
}

}  // namespace corvale
