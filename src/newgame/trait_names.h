#pragma once

// The traits the rules compare with a warrior's trait, each named once and taken whole from
// TraitList: a name that is not in the list leaves its constant empty, and the assert below
// it stops the build, so a typo cannot silently switch an effect off. Every trait rule
// compares one of these whole texts, exactly and case-sensitively.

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

// In the order of TraitList.
inline constexpr std::string_view TraitAdhd = traitNamed("ADHD");
static_assert(!TraitAdhd.empty());
inline constexpr std::string_view TraitAllBrawn = traitNamed("All Brawn, No Brain");
static_assert(!TraitAllBrawn.empty());
inline constexpr std::string_view TraitAmbidextrous = traitNamed("Ambidextrous");
static_assert(!TraitAmbidextrous.empty());
inline constexpr std::string_view TraitAtychiphobia = traitNamed("Atychiphobia");
static_assert(!TraitAtychiphobia.empty());
inline constexpr std::string_view TraitBookworm = traitNamed("Bookworm");
static_assert(!TraitBookworm.empty());
inline constexpr std::string_view TraitBlindAsABat = traitNamed("Blind As A Bat");
static_assert(!TraitBlindAsABat.empty());
inline constexpr std::string_view TraitBloodRage = traitNamed("Blood Rage");
static_assert(!TraitBloodRage.empty());
inline constexpr std::string_view TraitTroublemaker = traitNamed("Troublemaker");
static_assert(!TraitTroublemaker.empty());
inline constexpr std::string_view TraitGreedyPig = traitNamed("Greedy Pig");
static_assert(!TraitGreedyPig.empty());
inline constexpr std::string_view TraitDestructivePersonality =
    traitNamed("Destructive Personality");
static_assert(!TraitDestructivePersonality.empty());
inline constexpr std::string_view TraitTotallyFearless = traitNamed("Totally Fearless");
static_assert(!TraitTotallyFearless.empty());
inline constexpr std::string_view TraitGodlikeBeauty = traitNamed("Godlike Beauty");
static_assert(!TraitGodlikeBeauty.empty());
inline constexpr std::string_view TraitTimelessSoul = traitNamed("Timeless Soul");
static_assert(!TraitTimelessSoul.empty());
inline constexpr std::string_view TraitHighSociety = traitNamed("High Society");
static_assert(!TraitHighSociety.empty());
inline constexpr std::string_view TraitChemist = traitNamed("Chemist");
static_assert(!TraitChemist.empty());
inline constexpr std::string_view TraitMasterManipulator = traitNamed("Master Manipulator");
static_assert(!TraitMasterManipulator.empty());
inline constexpr std::string_view TraitSoreLoser = traitNamed("Sore Loser");
static_assert(!TraitSoreLoser.empty());
inline constexpr std::string_view TraitWellKnownShowman = traitNamed("Well Known Showman");
static_assert(!TraitWellKnownShowman.empty());
inline constexpr std::string_view TraitBornAdventurer = traitNamed("Born Adventurer");
static_assert(!TraitBornAdventurer.empty());
inline constexpr std::string_view TraitHomebody = traitNamed("Homebody");
static_assert(!TraitHomebody.empty());
inline constexpr std::string_view TraitPartyAnimal = traitNamed("Party Animal");
static_assert(!TraitPartyAnimal.empty());
inline constexpr std::string_view TraitPrisonHardened = traitNamed("Prison Hardened");
static_assert(!TraitPrisonHardened.empty());
inline constexpr std::string_view TraitInfamousFamily = traitNamed("Infamous Family");
static_assert(!TraitInfamousFamily.empty());
inline constexpr std::string_view TraitBrewAllergy = traitNamed("Brew Allergy");
static_assert(!TraitBrewAllergy.empty());
inline constexpr std::string_view TraitHardOfHearing = traitNamed("Hard of Hearing");
static_assert(!TraitHardOfHearing.empty());
inline constexpr std::string_view TraitExhaustedRage = traitNamed("Exhausted Rage");
static_assert(!TraitExhaustedRage.empty());
inline constexpr std::string_view TraitFastHealer = traitNamed("Fast Healer");
static_assert(!TraitFastHealer.empty());
inline constexpr std::string_view TraitGloryHound = traitNamed("Glory Hound");
static_assert(!TraitGloryHound.empty());
inline constexpr std::string_view TraitCongenitalHeartDefect =
    traitNamed("Congenital Heart Defect");
static_assert(!TraitCongenitalHeartDefect.empty());
inline constexpr std::string_view TraitRareAgingDisorder = traitNamed("Rare Aging Disorder");
static_assert(!TraitRareAgingDisorder.empty());
inline constexpr std::string_view TraitHealingBlood = traitNamed("Healing Blood");
static_assert(!TraitHealingBlood.empty());

}  // namespace corvale
