#pragma once

// The traits the rules compare with a warrior's trait, each named once and taken whole from
// TraitList: a name that is not in the list does not compile, so a typo cannot silently switch
// an effect off. Every trait rule compares one of these whole texts, exactly and
// case-sensitively.

#include <string_view>

#include "newgame/traits.h"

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

// The whole text of a trait of TraitList, for the constants below; only evaluated while
// compiling, where a name the list lacks stops the build.
consteval std::string_view knownTrait(std::string_view name)
{
    const std::string_view found = traitNamed(name);
    if (found.empty()) throw "not the name of a trait of TraitList";
    return found;
}

// In the order of TraitList.
inline constexpr std::string_view TraitAdhd = knownTrait("ADHD");
inline constexpr std::string_view TraitAllBrawn = knownTrait("All Brawn, No Brain");
inline constexpr std::string_view TraitAmbidextrous = knownTrait("Ambidextrous");
inline constexpr std::string_view TraitAtychiphobia = knownTrait("Atychiphobia");
inline constexpr std::string_view TraitBookworm = knownTrait("Bookworm");
inline constexpr std::string_view TraitBlindAsABat = knownTrait("Blind As A Bat");
inline constexpr std::string_view TraitBloodRage = knownTrait("Blood Rage");
inline constexpr std::string_view TraitTroublemaker = knownTrait("Troublemaker");
inline constexpr std::string_view TraitGreedyPig = knownTrait("Greedy Pig");
inline constexpr std::string_view TraitDestructivePersonality =
    knownTrait("Destructive Personality");
inline constexpr std::string_view TraitTotallyFearless = knownTrait("Totally Fearless");
inline constexpr std::string_view TraitGodlikeBeauty = knownTrait("Godlike Beauty");
inline constexpr std::string_view TraitTimelessSoul = knownTrait("Timeless Soul");
inline constexpr std::string_view TraitHighSociety = knownTrait("High Society");
inline constexpr std::string_view TraitChemist = knownTrait("Chemist");
inline constexpr std::string_view TraitMasterManipulator = knownTrait("Master Manipulator");
inline constexpr std::string_view TraitSoreLoser = knownTrait("Sore Loser");
inline constexpr std::string_view TraitWellKnownShowman = knownTrait("Well Known Showman");
inline constexpr std::string_view TraitBornAdventurer = knownTrait("Born Adventurer");
inline constexpr std::string_view TraitHomebody = knownTrait("Homebody");
inline constexpr std::string_view TraitPartyAnimal = knownTrait("Party Animal");
inline constexpr std::string_view TraitPrisonHardened = knownTrait("Prison Hardened");
inline constexpr std::string_view TraitInfamousFamily = knownTrait("Infamous Family");
inline constexpr std::string_view TraitBrewAllergy = knownTrait("Brew Allergy");
inline constexpr std::string_view TraitHardOfHearing = knownTrait("Hard of Hearing");
inline constexpr std::string_view TraitExhaustedRage = knownTrait("Exhausted Rage");
inline constexpr std::string_view TraitFastHealer = knownTrait("Fast Healer");
inline constexpr std::string_view TraitGloryHound = knownTrait("Glory Hound");
inline constexpr std::string_view TraitCongenitalHeartDefect =
    knownTrait("Congenital Heart Defect");
inline constexpr std::string_view TraitRareAgingDisorder = knownTrait("Rare Aging Disorder");
inline constexpr std::string_view TraitHealingBlood = knownTrait("Healing Blood");

}  // namespace corvale
