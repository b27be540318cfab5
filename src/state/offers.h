#pragma once

// What the school can buy or choose and what it owns: the armory, the brew lab, the ludus
// upgrades, the quests, the favours, the contract terms of a negotiation and the arenas.

#include <cstdint>
#include <string>

namespace corvale {

// A weapon of the armory, slots 1 to 4; "" name = sold.
struct ShopWeapon {
    std::string name;             // one of the weapon kinds' names; "" = sold
    std::int16_t damageMin = 0;   // minimum damage per hit
    std::int16_t damageMax = 0;   // maximum damage per hit
    std::int16_t durability = 0;  // durability, the bought weapon's current and maximum
    std::int16_t price = 0;       // price in gold

    bool isEmpty() const { return name.empty(); }
    bool operator==(const ShopWeapon&) const = default;
};

// A brew of the brew lab, slots 1 to 3 (1 mild .. 3 strong). Drinking does not use it up.
struct BrewOffer {
    std::string name;                  // brew name from the brew-name list
    std::int32_t bonusMinPercent = 0;  // lower end of the attribute bonus in percent
    std::int32_t bonusMaxPercent = 0;  // upper end of the attribute bonus in percent
    std::int32_t danger = 0;           // risk of side effects
    std::int32_t price = 0;            // price in gold

    bool operator==(const BrewOffer&) const = default;
};

// A ludus upgrade on offer, slots 1 and 2; "" kind = bought.
struct UpgradeOffer {
    std::string kind;         // upgrade code (UpgradeKinds); "" = bought
    std::int16_t amount = 0;  // the upgrade's size
    std::int16_t price = 0;   // price in gold, kept after the purchase

    bool isEmpty() const { return kind.empty(); }
    bool operator==(const UpgradeOffer&) const = default;
};

// A ludus upgrade the school owns, slots 1 to 10; "" kind = free slot.
struct OwnedUpgrade {
    std::string kind;         // upgrade code (UpgradeKinds); "" = free slot
    std::int16_t amount = 0;  // the upgrade's size

    bool isEmpty() const { return kind.empty(); }
    bool operator==(const OwnedUpgrade&) const = default;
};

// A quest on offer, slots 1 to 3 (1 minor, 2 and 3 major).
struct QuestOffer {
    std::string place;        // the quest's place from the quest-place list
    std::int32_t days = 0;    // days away
    std::int16_t danger = 0;  // danger 1-100: chances of death and injury
    std::int16_t glory = 0;   // glory 1-100: gold and stat gains

    bool operator==(const QuestOffer&) const = default;
};

// A favour on offer, offers 1 and 2; "" name = bought.
struct FavorOffer {
    std::string name;                // favour's name, the key of its effects; "" = bought
    std::string description;         // favour's description, the purchase line
    std::int32_t days = 0;           // duration in days
    std::int32_t influenceCost = 0;  // Influence cost

    bool isEmpty() const { return name.empty(); }
    bool operator==(const FavorOffer&) const = default;
};

// The favour in force; "" name = none.
struct ActiveFavor {
    std::string name;             // favour in force; "" = none
    std::string description;      // its description (tool tip), kept after expiry
    std::int32_t daysLeft = 0;    // days remaining; >0 = no other favour can be bought
    std::int32_t targetSlot = 0;  // roster slot 1-3 drawn at purchase (may be empty)

    bool isEmpty() const { return name.empty(); }
    bool operator==(const ActiveFavor&) const = default;
};

// One term of a contract negotiation, offers 1 to 5: offer k is a k-season contract.
struct ContractOffer {
    std::int32_t goldPerSeason = 0;  // gold per season of the contract

    bool operator==(const ContractOffer&) const = default;
};

// An arena the school can fight in, levels 1 to 4. Level k's wins and price are what it
// takes to move up to level k+1; level 4 has none.
struct ArenaLevel {
    std::string city;                 // the arena's city
    std::int32_t capacity = 0;        // largest attendance
    std::int16_t promotionWins = 0;   // manager career wins needed to move up
    std::int32_t promotionPrice = 0;  // gold paid to move up

    bool operator==(const ArenaLevel&) const = default;
};

}  // namespace corvale
