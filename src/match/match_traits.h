/*
 * Gives the match code its trait and favour keys as compile-time string views, so the text itself
 * is the identifier and nothing here carries the odds or effects it describes. The views point at
 * string literals, which live for the whole program, so they can be copied and kept freely.
 * Equality on them is case-sensitive and covers each space and comma, so an edit that looks
 * cosmetic makes a key stop matching text stored in the old form.
 */
#pragma once

// The traits and favours that act in an arena match. A trait is matched on the warrior's whole
// trait text, a favour on ActiveFavor.name, both exactly.

#include <string_view>

namespace corvale {

// The adjacent literals join into one string with nothing put between them, so the space that ends
// the first piece is part of the key: without it the text would read "statsduring".
inline constexpr std::string_view TraitPrisonHardened =
    "Prison Hardened: Spent time in a royal prison, 2% chance of gaining +5 to all his stats "
    "during combat, which wears off at the end";
// The 3%, 2 WP and 40 WP are only characters in the key; changing them here alters no roll or
// threshold.
inline constexpr std::string_view TraitHealingBlood =
    "Healing Blood: Has natural healing enzymes in his blood, 3% chance of gaining 2 WP between "
    "rounds in a combat, if below 40 WP";
inline constexpr std::string_view TraitBlindAsABat =
    "Blind As A Bat: Born 80% blind, but makes up for it in other ways, 3% chance of an extra "
    "bonus attack during combat, but 2% chance of skipping an attack turn";
inline constexpr std::string_view TraitAmbidextrous =
    "Ambidextrous: Can use both hands with ease, 3% chance of an extra bonus attack during combat";
inline constexpr std::string_view TraitPartyAnimal =
    "Party Animal: Knows how to enjoy his downtime, recovers energy 4% faster than normal when "
    "rested";
inline constexpr std::string_view TraitAtychiphobia =
    "Atychiphobia: Has an unnatural fear of failure, 1% chance of permanently losing 1 to all "
    "their stats after a combat loss";
inline constexpr std::string_view TraitDestructivePersonality =
    "Destructive Personality: Loves violence and winning fights, 1% chance of permanently gaining "
    "1 to all their stats after a combat win";
inline constexpr std::string_view TraitExhaustedRage =
    "Exhausted Rage: Becomes so enraged that it tires him out, if you fall to 6 WP or less during "
    "a combat, your energy loss afterwards is doubled";
// The spelling "sucesses" is part of the key, so changing it on one side only would break the
// match with a warrior's trait text.
inline constexpr std::string_view TraitGloryHound =
    "Glory Hound: Tends to bask in his sucesses when they occur, 4% chance of collecting an extra "
    "League Point when winning a match";

// Favours of the set-up.
inline constexpr std::string_view FavorFearIsAGoodWeapon = "Fear is a Good Weapon";
inline constexpr std::string_view FavorPoisonThemAhead = "Poison Them Ahead of Time";
inline constexpr std::string_view FavorBribeTheArenamaster = "Bribe the Arenamaster";
inline constexpr std::string_view FavorIllegalTactics = "Illegal Tactics";
// Favours of the start of a round.
inline constexpr std::string_view FavorSwigOfGoodAle = "A Swig of Good Ale";
inline constexpr std::string_view FavorFerociousDrive = "Ferocious Drive";
inline constexpr std::string_view FavorSwigTheFinestWine = "Swig The Finest Wine";
inline constexpr std::string_view FavorFightFireWithFire = "Fight Fire With Fire";
inline constexpr std::string_view FavorExtraPadding = "Extra Padding";
// The lower-case "is" matters: "The Fix Is In" would compare as a different favour.
inline constexpr std::string_view FavorTheFixIsIn = "The Fix is In";
inline constexpr std::string_view FavorSlipThemBadFood = "Slip Them Some Bad Food";
inline constexpr std::string_view FavorBloodForGold = "Blood For Gold";
// Favours of the round driver.
inline constexpr std::string_view FavorExpertlyMadeSandals = "Expertly Made Sandals";
inline constexpr std::string_view FavorDrugged = "Drugged";
inline constexpr std::string_view FavorOdorOfTheSkunk = "Odor of the Skunk";
inline constexpr std::string_view FavorMuddyField = "Muddy Field";
// Favours of the outcome.
inline constexpr std::string_view FavorWontMakeThatMistake = "I Won't Make That Mistake Again";
inline constexpr std::string_view FavorSpoilsOfWar = "Spoils of War";
inline constexpr std::string_view FavorConditionalBribes = "Conditional Bribes";
inline constexpr std::string_view FavorBloodIsMyGlory = "Blood is My Glory";

}  // namespace corvale
