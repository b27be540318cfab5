/*
 * Looks upgrade codes up in UpgradeTexts to build captions, and carries out a purchase. An offer's
 * kind decides both whether it is open and which stats it raises, so buyUpgrade reads the kind
 * throughout and empties it last.
 */
#include "armory/ludus_upgrades.h"

#include "roster/owned_upgrades.h"
#include "roster/warrior_stats.h"
#include "state/number_format.h"

namespace corvale {

const UpgradeText* upgradeText(std::string_view code)
{
    for (const UpgradeText& t : UpgradeTexts)
        if (t.code == code) return &t;
    return nullptr;
}

std::string upgradeOfferCaption(const UpgradeOffer& offer)
{
    const UpgradeText* t = upgradeText(offer.kind);
    if (!t) return {};
    // A "chancetohit" offer of 5 at 800 gold reads "+5% Chance to Hit - Gold: 800".
    return std::string(t->prefix) + std::to_string(offer.amount) + std::string(t->offerText) +
           groupThousands(offer.price);
}

std::string ownedUpgradeLine(const OwnedUpgrade& owned)
{
    const UpgradeText* t = upgradeText(owned.kind);
    if (!t) return {};
    return std::string(t->prefix) + std::to_string(owned.amount) + std::string(t->ownedText);
}

int ownedUpgradeCount(const GameState& state)
{
    int count = 0;
    for (const OwnedUpgrade& u : state.ownedUpgrades)
        if (!u.isEmpty()) ++count;
    return count;
}

bool ownedUpgradesFull(const GameState& state)
{
    return ownedUpgradeCount(state) >= OwnedUpgradeSlots;
}

bool upgradeOfferOpen(const GameState& state, int k)
{
    if (!state.upgradeOffers.inRange(k)) return false;
    // A full owned list closes both offers, whatever gold there is.
    return upgradeText(state.upgradeOffers[k].kind) != nullptr && !ownedUpgradesFull(state);
}

bool buyUpgrade(GameState& state, int k)
{
    if (!upgradeOfferOpen(state, k)) return false;
    UpgradeOffer& offer = state.upgradeOffers[k];
    if (state.ludus.gold < static_cast<double>(offer.price)) return false;
    // Slots count from 1, so 0 stands for none found; the loop stops at the first empty one.
    int free = 0;
    for (int i = 1; i <= OwnedUpgradeSlots && free == 0; ++i)
        if (state.ownedUpgrades[i].isEmpty()) free = i;
    if (free == 0) return false;

    state.ludus.gold -= static_cast<double>(offer.price);
    // The kind and amount go into the owned list before the offer is emptied below.
    state.ownedUpgrades[free] = {offer.kind, offer.amount};
    // Every slot is raised, an empty one too: filling a slot writes its stats anew.
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        RosterWarrior& w = state.roster[slot];
        if (offer.kind == AllStatsUpgradeCode) {
            for (Stat s : AllStats) currentStat(w, s) += offer.amount;
            continue;
        }
        // A kind that matches no combat stat's code raises nothing here and takes effect only as
        // an owned entry.
        for (Stat s : CombatStats)
            if (offer.kind == statUpgradeCode(s)) currentStat(w, s) += offer.amount;
    }
    // Without a known kind upgradeOfferOpen refuses the offer, so it cannot be bought twice.
    offer.kind.clear();
    offer.amount = 0;
    return true;
}

LudusUpgradesView ludusUpgradesView(const GameState& state)
{
    LudusUpgradesView view;
    for (int k = 1; k <= UpgradeOfferSlots; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        view.offerShown[i] = upgradeOfferOpen(state, k);
        // The caption is filled even for a closed offer; offerShown alone tells whether to display
        // it.
        view.offerCaptions[i] = upgradeOfferCaption(state.upgradeOffers[k]);
    }
    for (int i = 1; i <= OwnedUpgradeSlots; ++i)
        view.ownedLines[static_cast<std::size_t>(i - 1)] = ownedUpgradeLine(state.ownedUpgrades[i]);
    return view;
}

}  // namespace corvale
