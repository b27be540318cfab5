#pragma once

// The favour names the rules compare with ActiveFavor.name, each typed once and taken from
// FavorTable: a name that is not in the table leaves its constant empty, and the assert below
// it stops the build, so a typo cannot silently switch an effect off. Every rule that gives a
// favour its effect compares one of these, exactly and case-sensitively.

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

// In the order of FavorTable.
inline constexpr std::string_view FavourShadowyDonation = favourNamed("Shadowy Donation");
static_assert(!FavourShadowyDonation.empty());
inline constexpr std::string_view FavourTreasurersFavor = favourNamed("Treasurer's Favor");
static_assert(!FavourTreasurersFavor.empty());
inline constexpr std::string_view FavourRoyalSupport = favourNamed("Royal Support");
static_assert(!FavourRoyalSupport.empty());
inline constexpr std::string_view FavourSpoilsOfWar = favourNamed("Spoils of War");
static_assert(!FavourSpoilsOfWar.empty());
inline constexpr std::string_view FavourTheFixIsIn = favourNamed("The Fix is In");
static_assert(!FavourTheFixIsIn.empty());
inline constexpr std::string_view FavourPractice = favourNamed("Extra Practice");
static_assert(!FavourPractice.empty());
inline constexpr std::string_view FavourLuck = favourNamed("A Little More Luck");
static_assert(!FavourLuck.empty());
inline constexpr std::string_view FavourAcid = favourNamed("A Drop of Acid on the Blade");
static_assert(!FavourAcid.empty());
inline constexpr std::string_view FavourRage = favourNamed("A Little More Rage");
static_assert(!FavourRage.empty());
inline constexpr std::string_view FavourConditionalBribes = favourNamed("Conditional Bribes");
static_assert(!FavourConditionalBribes.empty());
inline constexpr std::string_view FavourMuddyField = favourNamed("Muddy Field");
static_assert(!FavourMuddyField.empty());
inline constexpr std::string_view FavourOdorOfTheSkunk = favourNamed("Odor of the Skunk");
static_assert(!FavourOdorOfTheSkunk.empty());
inline constexpr std::string_view FavourWhatTheyGet = favourNamed("That's What They Get!");
static_assert(!FavourWhatTheyGet.empty());
inline constexpr std::string_view FavourSwigOfGoodAle = favourNamed("A Swig of Good Ale");
static_assert(!FavourSwigOfGoodAle.empty());
inline constexpr std::string_view FavourMoney = favourNamed("Money Fixes Everything");
static_assert(!FavourMoney.empty());
inline constexpr std::string_view FavourFearIsAGoodWeapon = favourNamed("Fear is a Good Weapon");
static_assert(!FavourFearIsAGoodWeapon.empty());
inline constexpr std::string_view FavourPoisonThemAhead = favourNamed("Poison Them Ahead of Time");
static_assert(!FavourPoisonThemAhead.empty());
inline constexpr std::string_view FavourBlessingByAPriest = favourNamed("Blessing By a Priest");
static_assert(!FavourBlessingByAPriest.empty());
inline constexpr std::string_view FavourRigTheMatch = favourNamed("Rig The Match");
static_assert(!FavourRigTheMatch.empty());
inline constexpr std::string_view FavourSlipThemBadFood = favourNamed("Slip Them Some Bad Food");
static_assert(!FavourSlipThemBadFood.empty());
inline constexpr std::string_view FavourPain = favourNamed("I Like The Pain");
static_assert(!FavourPain.empty());
inline constexpr std::string_view FavourWontMakeThatMistake =
    favourNamed("I Won't Make That Mistake Again");
static_assert(!FavourWontMakeThatMistake.empty());
inline constexpr std::string_view FavourCobra = favourNamed("Cobra Venomed Weapon");
static_assert(!FavourCobra.empty());
inline constexpr std::string_view FavourBloodIsMyGlory = favourNamed("Blood is My Glory");
static_assert(!FavourBloodIsMyGlory.empty());
inline constexpr std::string_view FavourDeathLesson = favourNamed("Death Has a Lesson");
static_assert(!FavourDeathLesson.empty());
inline constexpr std::string_view FavourCharismaticImage = favourNamed("Charismatic Image");
static_assert(!FavourCharismaticImage.empty());
inline constexpr std::string_view FavourGods = favourNamed("The Gods Are On My Side");
static_assert(!FavourGods.empty());
inline constexpr std::string_view FavourPouches = favourNamed("Pulled Punches, Full Pouches");
static_assert(!FavourPouches.empty());
inline constexpr std::string_view FavourAvengingSpirit = favourNamed("Avenging Spirit");
static_assert(!FavourAvengingSpirit.empty());
inline constexpr std::string_view FavourRageNeverDies = favourNamed("Our Rage Will Never Die");
static_assert(!FavourRageNeverDies.empty());
inline constexpr std::string_view FavourUnholyVengeance = favourNamed("Unholy Vengeance");
static_assert(!FavourUnholyVengeance.empty());
inline constexpr std::string_view FavourRocks = favourNamed("Rocks in Their Shoes");
static_assert(!FavourRocks.empty());
inline constexpr std::string_view FavourSecretHealer = favourNamed("Sneak In a Secret Healer");
static_assert(!FavourSecretHealer.empty());
inline constexpr std::string_view FavourFerociousDrive = favourNamed("Ferocious Drive");
static_assert(!FavourFerociousDrive.empty());
inline constexpr std::string_view FavourExpertlyMadeSandals = favourNamed("Expertly Made Sandals");
static_assert(!FavourExpertlyMadeSandals.empty());
inline constexpr std::string_view FavourThornyShield = favourNamed("Thorny Shield");
static_assert(!FavourThornyShield.empty());
inline constexpr std::string_view FavourDrugged = favourNamed("Drugged");
static_assert(!FavourDrugged.empty());
inline constexpr std::string_view FavourFireWithFire = favourNamed("Fight Fire With Fire");
static_assert(!FavourFireWithFire.empty());
inline constexpr std::string_view FavourIllegalTactics = favourNamed("Illegal Tactics");
static_assert(!FavourIllegalTactics.empty());
inline constexpr std::string_view FavourBloodForGold = favourNamed("Blood For Gold");
static_assert(!FavourBloodForGold.empty());
inline constexpr std::string_view FavourBribeTheArenamaster = favourNamed("Bribe the Arenamaster");
static_assert(!FavourBribeTheArenamaster.empty());
inline constexpr std::string_view FavourSkimFromTheTill = favourNamed("Skim From The Till");
static_assert(!FavourSkimFromTheTill.empty());
inline constexpr std::string_view FavourExtraPadding = favourNamed("Extra Padding");
static_assert(!FavourExtraPadding.empty());
inline constexpr std::string_view FavourPlate = favourNamed("Hidden Plate Shirt");
static_assert(!FavourPlate.empty());
inline constexpr std::string_view FavourSwigTheFinestWine = favourNamed("Swig The Finest Wine");
static_assert(!FavourSwigTheFinestWine.empty());

}  // namespace corvale
