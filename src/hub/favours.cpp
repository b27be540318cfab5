#include "hub/favours.h"

#include "league/schedule.h"
#include "roster/favour_boost.h"

namespace corvale {

namespace {

bool anyRosterWarrior(const GameState& state)
{
    for (const RosterWarrior& w : state.roster)
        if (!w.isEmpty()) return true;
    return false;
}

}  // namespace

bool canBuyFavour(const GameState& state, int k)
{
    if (k < 1 || k > FavorOfferSlots) return false;
    const FavorOffer& offer = state.favorOffers[k];
    return !offer.isEmpty() && state.ludus.influence >= offer.influenceCost &&
           state.activeFavor.daysLeft <= 0;
}

bool buyFavour(GameState& state, RandomSource& rng, int k)
{
    if (!canBuyFavour(state, k)) return false;
    FavorOffer& offer = state.favorOffers[k];
    ActiveFavor& favour = state.activeFavor;
    // A favour whose days ran out but whose name was never cleared still holds its boost;
    // it goes before the new one takes its place.
    takeBackFavourBoosts(state);
    favour.name = offer.name;
    favour.description = offer.description;
    state.ludus.influence -= offer.influenceCost;
    favour.daysLeft = offer.days;

    rigTodaysOpponent(state);
    // Every purchase draws the target, even for favours that never use it; it never names an
    // empty slot while somebody can take the boost.
    const bool someone = anyRosterWarrior(state);
    favour.targetSlot = rng.randomInt(1, RosterSlots);
    while (someone && state.roster[favour.targetSlot].isEmpty())
        favour.targetSlot = rng.randomInt(1, RosterSlots);
    // Blessing By a Priest, Avenging Spirit and Unholy Vengeance: each occupied slot gets
    // the boost the favour now gives it.
    giveFavourBoosts(state);

    offer = FavorOffer{};
    return true;
}

}  // namespace corvale
