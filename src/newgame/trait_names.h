#pragma once

// The traits the rules ask hasTrait about, each named once and taken whole from TraitList: a
// name that is not in the list does not compile, so a typo cannot silently switch an effect
// off. A trait is found by its whole name, the part of its text before ": ", case-sensitively.

#include <string_view>

#include "newgame/traits.h"
#include "state/table_name.h"

namespace corvale {

struct TraitLookup {
    // The whole text of the trait whose name (the part before ": ") is `name`; empty if none.
    static constexpr std::string_view find(std::string_view name)
    {
        for (std::string_view t : TraitList) {
            if (t.size() > name.size() && t.substr(0, name.size()) == name && t[name.size()] == ':')
                return t;
        }
        return {};
    }
};

// In the order of TraitList.
inline constexpr TraitName TraitAdhd = TraitName::known("ADHD");
inline constexpr TraitName TraitAllBrawn = TraitName::known("All Brawn, No Brain");
inline constexpr TraitName TraitAmbidextrous = TraitName::known("Ambidextrous");
inline constexpr TraitName TraitAtychiphobia = TraitName::known("Atychiphobia");
inline constexpr TraitName TraitBookworm = TraitName::known("Bookworm");
inline constexpr TraitName TraitBlindAsABat = TraitName::known("Blind As A Bat");
inline constexpr TraitName TraitBloodRage = TraitName::known("Blood Rage");
inline constexpr TraitName TraitTroublemaker = TraitName::known("Troublemaker");
inline constexpr TraitName TraitGreedyPig = TraitName::known("Greedy Pig");
inline constexpr TraitName TraitDestructivePersonality =
    TraitName::known("Destructive Personality");
inline constexpr TraitName TraitTotallyFearless = TraitName::known("Totally Fearless");
inline constexpr TraitName TraitGodlikeBeauty = TraitName::known("Godlike Beauty");
inline constexpr TraitName TraitTimelessSoul = TraitName::known("Timeless Soul");
inline constexpr TraitName TraitHighSociety = TraitName::known("High Society");
inline constexpr TraitName TraitChemist = TraitName::known("Chemist");
inline constexpr TraitName TraitMasterManipulator = TraitName::known("Master Manipulator");
inline constexpr TraitName TraitSoreLoser = TraitName::known("Sore Loser");
inline constexpr TraitName TraitWellKnownShowman = TraitName::known("Well Known Showman");
inline constexpr TraitName TraitBornAdventurer = TraitName::known("Born Adventurer");
inline constexpr TraitName TraitHomebody = TraitName::known("Homebody");
inline constexpr TraitName TraitPartyAnimal = TraitName::known("Party Animal");
inline constexpr TraitName TraitPrisonHardened = TraitName::known("Prison Hardened");
inline constexpr TraitName TraitInfamousFamily = TraitName::known("Infamous Family");
inline constexpr TraitName TraitBrewAllergy = TraitName::known("Brew Allergy");
inline constexpr TraitName TraitHardOfHearing = TraitName::known("Hard of Hearing");
inline constexpr TraitName TraitExhaustedRage = TraitName::known("Exhausted Rage");
inline constexpr TraitName TraitFastHealer = TraitName::known("Fast Healer");
inline constexpr TraitName TraitGloryHound = TraitName::known("Glory Hound");
inline constexpr TraitName TraitCongenitalHeartDefect = TraitName::known("Congenital Heart Defect");
inline constexpr TraitName TraitRareAgingDisorder = TraitName::known("Rare Aging Disorder");
inline constexpr TraitName TraitHealingBlood = TraitName::known("Healing Blood");

}  // namespace corvale
