#pragma once

// The favour names the rules compare with ActiveFavor.name, each typed once and taken from
// FavorTable: a name that is not in the table does not compile, so a typo cannot silently
// switch an effect off. Every rule that gives a favour its effect compares one of these,
// exactly and case-sensitively.

#include <string_view>

#include "state/favor_table.h"

namespace corvale {

// The name of a favour of FavorTable; empty if there is no such favour.
constexpr std::string_view favourNamed(std::string_view name)
{
    for (const FavorRow& f : FavorTable) {
        if (f.name == name) return f.name;
    }
    return {};
}

// The name of a favour of FavorTable, for the constants below; only evaluated while compiling,
// where a name the table lacks stops the build.
consteval std::string_view knownFavour(std::string_view name)
{
    const std::string_view found = favourNamed(name);
    if (found.empty()) throw "not the name of a favour of FavorTable";
    return found;
}

// In the order of FavorTable.
inline constexpr std::string_view FavourShadowyDonation = knownFavour("Shadowy Donation");
inline constexpr std::string_view FavourTreasurersFavor = knownFavour("Treasurer's Favor");
inline constexpr std::string_view FavourRoyalSupport = knownFavour("Royal Support");
inline constexpr std::string_view FavourSpoilsOfWar = knownFavour("Spoils of War");
inline constexpr std::string_view FavourTheFixIsIn = knownFavour("The Fix is In");
inline constexpr std::string_view FavourPractice = knownFavour("Extra Practice");
inline constexpr std::string_view FavourLuck = knownFavour("A Little More Luck");
inline constexpr std::string_view FavourAcid = knownFavour("A Drop of Acid on the Blade");
inline constexpr std::string_view FavourRage = knownFavour("A Little More Rage");
inline constexpr std::string_view FavourConditionalBribes = knownFavour("Conditional Bribes");
inline constexpr std::string_view FavourMuddyField = knownFavour("Muddy Field");
inline constexpr std::string_view FavourOdorOfTheSkunk = knownFavour("Odor of the Skunk");
inline constexpr std::string_view FavourWhatTheyGet = knownFavour("That's What They Get!");
inline constexpr std::string_view FavourSwigOfGoodAle = knownFavour("A Swig of Good Ale");
inline constexpr std::string_view FavourMoney = knownFavour("Money Fixes Everything");
inline constexpr std::string_view FavourFearIsAGoodWeapon = knownFavour("Fear is a Good Weapon");
inline constexpr std::string_view FavourPoisonThemAhead = knownFavour("Poison Them Ahead of Time");
inline constexpr std::string_view FavourBlessingByAPriest = knownFavour("Blessing By a Priest");
inline constexpr std::string_view FavourRigTheMatch = knownFavour("Rig The Match");
inline constexpr std::string_view FavourSlipThemBadFood = knownFavour("Slip Them Some Bad Food");
inline constexpr std::string_view FavourPain = knownFavour("I Like The Pain");
inline constexpr std::string_view FavourWontMakeThatMistake =
    knownFavour("I Won't Make That Mistake Again");
inline constexpr std::string_view FavourCobra = knownFavour("Cobra Venomed Weapon");
inline constexpr std::string_view FavourBloodIsMyGlory = knownFavour("Blood is My Glory");
inline constexpr std::string_view FavourDeathLesson = knownFavour("Death Has a Lesson");
inline constexpr std::string_view FavourCharismaticImage = knownFavour("Charismatic Image");
inline constexpr std::string_view FavourGods = knownFavour("The Gods Are On My Side");
inline constexpr std::string_view FavourPouches = knownFavour("Pulled Punches, Full Pouches");
inline constexpr std::string_view FavourAvengingSpirit = knownFavour("Avenging Spirit");
inline constexpr std::string_view FavourRageNeverDies = knownFavour("Our Rage Will Never Die");
inline constexpr std::string_view FavourUnholyVengeance = knownFavour("Unholy Vengeance");
inline constexpr std::string_view FavourRocks = knownFavour("Rocks in Their Shoes");
inline constexpr std::string_view FavourSecretHealer = knownFavour("Sneak In a Secret Healer");
inline constexpr std::string_view FavourFerociousDrive = knownFavour("Ferocious Drive");
inline constexpr std::string_view FavourExpertlyMadeSandals = knownFavour("Expertly Made Sandals");
inline constexpr std::string_view FavourThornyShield = knownFavour("Thorny Shield");
inline constexpr std::string_view FavourDrugged = knownFavour("Drugged");
inline constexpr std::string_view FavourFireWithFire = knownFavour("Fight Fire With Fire");
inline constexpr std::string_view FavourIllegalTactics = knownFavour("Illegal Tactics");
inline constexpr std::string_view FavourBloodForGold = knownFavour("Blood For Gold");
inline constexpr std::string_view FavourBribeTheArenamaster = knownFavour("Bribe the Arenamaster");
inline constexpr std::string_view FavourSkimFromTheTill = knownFavour("Skim From The Till");
inline constexpr std::string_view FavourExtraPadding = knownFavour("Extra Padding");
inline constexpr std::string_view FavourPlate = knownFavour("Hidden Plate Shirt");
inline constexpr std::string_view FavourSwigTheFinestWine = knownFavour("Swig The Finest Wine");

}  // namespace corvale
