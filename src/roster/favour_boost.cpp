#include "roster/favour_boost.h"

#include "state/favour_names.h"
#include "state/match_state.h"

namespace corvale {

int favourStatBoost(const GameState& state, int slot)
{
    if (slot < 1 || slot > RosterSlots || state.roster[slot].isEmpty()) return 0;
    const ActiveFavor& f = state.activeFavor;
    if (f.name == FavourBlessingByAPriest) return BlessingBoost;
    if (f.targetSlot != slot) return 0;
    if (f.name == FavourAvengingSpirit) return AvengingSpiritBoost;
    if (f.name == FavourUnholyVengeance) return UnholyVengeanceBoost;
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
    takeBackFavourBoosts(state);
    state.activeFavor.name.clear();
    for (FavorOffer& o : state.favorOffers) o.influenceCost = 0;
}

}  // namespace corvale
