#pragma once

// The ludus upgrades: the texts of the two offers and of the owned list, and the purchase.

#include <array>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace corvale {

// How one kind of upgrade reads: the prefix and the amount, then the offer's text and its
// price, or the owned line's text.
struct UpgradeText {
    std::string_view code;
    std::string_view prefix;
    std::string_view offerText;  // the price follows
    std::string_view ownedText;
};
inline constexpr std::array<UpgradeText, 9> UpgradeTexts = {{
    {"allstats", "+", " to all Warrior stats - Gold: ", " to all Warrior stats"},
    {"onestatstr", "+", " to all Warrior Strength - Gold: ", " to all Warrior Strength"},
    {"onestatspe", "+", " to all Warrior Speed - Gold: ", " to all Warrior Speed"},
    {"onestatagi", "+", " to all Warrior Agility - Gold: ", " to all Warrior Agility"},
    {"onestatdur", "+", " to all Warrior Durability - Gold: ", " to all Warrior Durability"},
    {"chancetohit", "+", "% Chance to Hit - Gold: ", "% Chance to Hit"},
    {"gaininfluence", "", "% Chance of +1 Influence - Gold: ", "% Chance of +1 Influence"},
    {"gaingold", "", "% Chance of +250 Gold - Gold: ", "% Chance of +250 Gold"},
    {"moredamage", "+", " to all Warrior Damage - Gold: ", " to all Warrior Damage"},
}};

// The texts of an upgrade code; nullptr for a code outside the nine kinds.
const UpgradeText* upgradeText(std::string_view code);

// "+2 to all Warrior stats - Gold: 1,500"; "" for no offer or an unknown kind.
std::string upgradeOfferCaption(const UpgradeOffer& offer);
// "15% Chance of +250 Gold"; "" for a free slot or an unknown kind.
std::string ownedUpgradeLine(const OwnedUpgrade& owned);

// How many of the ten owned slots are taken.
int ownedUpgradeCount(const GameState& state);
bool ownedUpgradesFull(const GameState& state);

// Offer 1-2 can be bought now, gold aside: it is open, of a known kind, and a slot is free.
bool upgradeOfferOpen(const GameState& state, int k);

// Buys offer k: the gold covers the price (exactly, a price equal to the gold will do), the
// lowest free owned slot takes the upgrade, a stat upgrade raises the current stats of roster
// slots 1-3 at once (never the base), and the offer is emptied with its price kept.
bool buyUpgrade(GameState& state, int k);

// What the ludus upgrades screen shows.
struct LudusUpgradesView {
    std::array<bool, UpgradeOfferSlots> offerShown{};
    std::array<std::string, UpgradeOfferSlots> offerCaptions;
    std::array<std::string, OwnedUpgradeSlots> ownedLines;
};
LudusUpgradesView ludusUpgradesView(const GameState& state);

}  // namespace corvale
