/*
 * Gives rule code compile-time handles for favours, so that a check such as favourActive compares
 * the stored name in ActiveFavor with text fixed at build time. Each constant passes its literal
 * through FavourName::known while compiling, and the rules read the name back through text().
 * FavourLookup supplies a search over FavorTable and holds no state of its own. Nothing here
 * changes at run time, and no order of calls is needed.
 */
#pragma once

// The favour names the rules ask favourActive about, each typed once and taken from FavorTable:
// a name that is not in the table does not compile, so a typo cannot silently switch an effect
// off. A favour is found by its exact name, case-sensitively.

#include <string_view>

#include "state/favor_table.h"
#include "state/table_name.h"

namespace corvale {

// Has no data members and one static function, so it is used through the type and needs no object.
// Being constexpr, the search can run inside the compiler as well as in play.
struct FavourLookup {
    // FavorTable's text of the favour called `name`; empty if there is no such favour.
    static constexpr std::string_view find(std::string_view name)
    {
        // Rows are tried from the top and the first equal one wins, so if two rows shared a name
        // the later one would never be reached.
        for (const FavorRow& f : FavorTable) {
            // Hands back the row's text rather than the argument, so the result does not depend on
            // how long the caller's string lives. The whole text must be equal: "Rage" does not
            // find "A Little More Rage".
            if (f.name == name) return f.name;
        }
        // An empty view is the only sign of a miss: "royal support" ends here, because the row is
        // spelt "Royal Support".
        return {};
    }
};

// In the order of FavorTable.
inline constexpr FavourName FavourShadowyDonation = FavourName::known("Shadowy Donation");
inline constexpr FavourName FavourTreasurersFavor = FavourName::known("Treasurer's Favor");
inline constexpr FavourName FavourRoyalSupport = FavourName::known("Royal Support");
inline constexpr FavourName FavourSpoilsOfWar = FavourName::known("Spoils of War");
inline constexpr FavourName FavourTheFixIsIn = FavourName::known("The Fix is In");
// The identifier need not follow the text; this one drops "Extra". Only the literal is matched, so
// renaming the constant affects no lookup, while renaming the table row means changing the literal
// here too.
inline constexpr FavourName FavourPractice = FavourName::known("Extra Practice");
inline constexpr FavourName FavourLuck = FavourName::known("A Little More Luck");
inline constexpr FavourName FavourAcid = FavourName::known("A Drop of Acid on the Blade");
inline constexpr FavourName FavourRage = FavourName::known("A Little More Rage");
inline constexpr FavourName FavourConditionalBribes = FavourName::known("Conditional Bribes");
inline constexpr FavourName FavourMuddyField = FavourName::known("Muddy Field");
inline constexpr FavourName FavourOdorOfTheSkunk = FavourName::known("Odor of the Skunk");
// Punctuation counts in the comparison, so the apostrophe and the exclamation mark must stay as in
// the table.
inline constexpr FavourName FavourWhatTheyGet = FavourName::known("That's What They Get!");
inline constexpr FavourName FavourSwigOfGoodAle = FavourName::known("A Swig of Good Ale");
inline constexpr FavourName FavourMoney = FavourName::known("Money Fixes Everything");
inline constexpr FavourName FavourFearIsAGoodWeapon = FavourName::known("Fear is a Good Weapon");
inline constexpr FavourName FavourPoisonThemAhead = FavourName::known("Poison Them Ahead of Time");
inline constexpr FavourName FavourBlessingByAPriest = FavourName::known("Blessing By a Priest");
// Capital "The" here but small "the" in "Bribe the Arenamaster": each literal keeps its own row's
// capitals.
inline constexpr FavourName FavourRigTheMatch = FavourName::known("Rig The Match");
inline constexpr FavourName FavourSlipThemBadFood = FavourName::known("Slip Them Some Bad Food");
inline constexpr FavourName FavourPain = FavourName::known("I Like The Pain");
inline constexpr FavourName FavourWontMakeThatMistake =
    FavourName::known("I Won't Make That Mistake Again");
inline constexpr FavourName FavourCobra = FavourName::known("Cobra Venomed Weapon");
inline constexpr FavourName FavourBloodIsMyGlory = FavourName::known("Blood is My Glory");
inline constexpr FavourName FavourDeathLesson = FavourName::known("Death Has a Lesson");
inline constexpr FavourName FavourCharismaticImage = FavourName::known("Charismatic Image");
inline constexpr FavourName FavourGods = FavourName::known("The Gods Are On My Side");
inline constexpr FavourName FavourPouches = FavourName::known("Pulled Punches, Full Pouches");
inline constexpr FavourName FavourAvengingSpirit = FavourName::known("Avenging Spirit");
inline constexpr FavourName FavourRageNeverDies = FavourName::known("Our Rage Will Never Die");
inline constexpr FavourName FavourUnholyVengeance = FavourName::known("Unholy Vengeance");
inline constexpr FavourName FavourRocks = FavourName::known("Rocks in Their Shoes");
inline constexpr FavourName FavourSecretHealer = FavourName::known("Sneak In a Secret Healer");
inline constexpr FavourName FavourFerociousDrive = FavourName::known("Ferocious Drive");
inline constexpr FavourName FavourExpertlyMadeSandals = FavourName::known("Expertly Made Sandals");
inline constexpr FavourName FavourThornyShield = FavourName::known("Thorny Shield");
inline constexpr FavourName FavourDrugged = FavourName::known("Drugged");
inline constexpr FavourName FavourFireWithFire = FavourName::known("Fight Fire With Fire");
inline constexpr FavourName FavourIllegalTactics = FavourName::known("Illegal Tactics");
inline constexpr FavourName FavourBloodForGold = FavourName::known("Blood For Gold");
inline constexpr FavourName FavourBribeTheArenamaster = FavourName::known("Bribe the Arenamaster");
inline constexpr FavourName FavourSkimFromTheTill = FavourName::known("Skim From The Till");
inline constexpr FavourName FavourExtraPadding = FavourName::known("Extra Padding");
inline constexpr FavourName FavourPlate = FavourName::known("Hidden Plate Shirt");
inline constexpr FavourName FavourSwigTheFinestWine = FavourName::known("Swig The Finest Wine");

}  // namespace corvale
