#pragma once

// The trait and favour texts the day end acts on, taken from their tables so a text is typed
// once. Each is compared with a warrior's trait or ActiveFavor.name exactly.

#include <string_view>

#include "newgame/traits.h"
#include "state/favor_table.h"

namespace corvale {

// The whole text of the trait whose name (the part before ": ") is `name`; empty if none.
constexpr std::string_view traitNamed(std::string_view name)
{
    for (std::string_view t : TraitList) {
        if (t.size() > name.size() && t.substr(0, name.size()) == name && t[name.size()] == ':')
            return t;
    }
    return {};
}

// The name of a favour of FavorTable; empty if there is no such favour.
constexpr std::string_view favourNamed(std::string_view name)
{
    for (const FavorRow& f : FavorTable) {
        if (f.name == name) return f.name;
    }
    return {};
}

inline constexpr std::string_view TraitFastHealer = traitNamed("Fast Healer");
inline constexpr std::string_view TraitBornAdventurer = traitNamed("Born Adventurer");
inline constexpr std::string_view TraitBookworm = traitNamed("Bookworm");
inline constexpr std::string_view TraitTroublemaker = traitNamed("Troublemaker");
inline constexpr std::string_view TraitHomebody = traitNamed("Homebody");

inline constexpr std::string_view FavourSecretHealer = favourNamed("Sneak In a Secret Healer");
inline constexpr std::string_view FavourRigTheMatch = favourNamed("Rig The Match");
inline constexpr std::string_view FavourSpoilsOfWar = favourNamed("Spoils of War");
inline constexpr std::string_view FavourShadowyDonation = favourNamed("Shadowy Donation");
inline constexpr std::string_view FavourTreasurersFavor = favourNamed("Treasurer's Favor");
inline constexpr std::string_view FavourRoyalSupport = favourNamed("Royal Support");

static_assert(!TraitFastHealer.empty() && !TraitBornAdventurer.empty() && !TraitBookworm.empty() &&
              !TraitTroublemaker.empty() && !TraitHomebody.empty());
static_assert(!FavourSecretHealer.empty() && !FavourRigTheMatch.empty() &&
              !FavourSpoilsOfWar.empty() && !FavourShadowyDonation.empty() &&
              !FavourTreasurersFavor.empty() && !FavourRoyalSupport.empty());

}  // namespace corvale
