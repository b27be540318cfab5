/*
 * Works out a favour's stat points from the current state, then adds or subtracts them over the
 * roster. No amount is stored, so giving and taking back cancel out only while the favour, its
 * target and the slot's occupancy stay the same.
 */
#include "roster/favour_boost.h"

#include "state/favour_names.h"
#include "state/match_state.h"

namespace corvale {

int favourStatBoost(const GameState& state, int slot)
{
    if (slot < 1 || slot > RosterSlots || state.roster[slot].isEmpty()) return 0;
    // Tested before the target slot because the blessing reaches every occupied slot.
    if (favourActive(state, FavourBlessingByAPriest)) return BlessingBoost;
    if (state.activeFavor.targetSlot != slot) return 0;
    if (favourActive(state, FavourAvengingSpirit)) return AvengingSpiritBoost;
    if (favourActive(state, FavourUnholyVengeance)) return UnholyVengeanceBoost;
    return 0;
}

void giveFavourBoosts(GameState& state)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        addToAllStats(state.roster[slot], favourStatBoost(state, slot), false);
}

void takeBackFavourBoosts(GameState& state)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        addToAllStats(state.roster[slot], -favourStatBoost(state, slot), false);
}

void endFavour(GameState& state)
{
    // Must run before the name is cleared, since the boost is worked out from the favour still in
    // force.
    takeBackFavourBoosts(state);
    state.activeFavor.name.clear();
    for (FavorOffer& o : state.favorOffers) o.influenceCost = 0;
}

}  // namespace corvale
