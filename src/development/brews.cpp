/*
 * Resolves a brew from payment to lasting harm. drinkBrew checks and charges, then rolls for a
 * fizzle, an intolerance reaction and the brew's danger in that order; what is left is a boost. A
 * side effect goes through applyBrewSideEffect, which draws a row and shows its message, then
 * applyBrewSideEffectRow, which changes the warrior or hands over to injureByBrew or killByBrew.
 * Everything works directly on the roster in GameState, so a death empties the slot while
 * drinkBrew is still running, and the code after it must allow for that. The draws share one
 * RandomSource, so moving one changes what the later ones receive.
 */
#include "development/brews.h"

#include <string>

#include "newgame/trait_names.h"
#include "persistence/save_game.h"
#include "roster/roster_slots.h"
#include "roster/warrior_stats.h"
#include "state/halls.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

// Rows count from 1 and are read at row - 1. Rows 1-5 take 2 points, 6-10 take 5 and 11-15 halve a
// stat; then come death (16), all stats (17), injury (18) and Potential (19). BrewInjuryRow relies
// on the injury staying in row 18. The messages spell out the losses, so a change to the points
// needs the same change in the text.
const std::array<BrewSideEffect, 19> BrewSideEffects = {{
    {BrewHarm::StatLoss, Stat::Strength, 2,
     "Your warrior suddenly grabs his arms in pain. The potion has caused some minor damage to "
     "his arm muscles. He loses -2 Strength permanently!"},
    {BrewHarm::StatLoss, Stat::Speed, 2,
     "Your warrior suddenly grabs his legs in pain. The potion has caused some minor damage to "
     "his leg muscles. He loses -2 Speed permanently!"},
    {BrewHarm::StatLoss, Stat::Agility, 2,
     "Your warrior suddenly grabs his head and stumbles, looking disoriented. The potion has "
     "caused some minor damage to his inner ear and sense of balance. He loses -2 Agility "
     "permanently!"},
    {BrewHarm::StatLoss, Stat::Durability, 2,
     "Your warrior suddenly grabs his chest in agony and struggles to breathe. The potion has "
     "caused some minor damage to his lungs and heart. He loses -2 Durability permanently!"},
    {BrewHarm::StatLoss, Stat::Intangibles, 2,
     "Your warrior suddenly grabs his head in pain, and develops some small boils on his face. "
     "The potion has caused some minor damage to his face and brain. He loses -2 Intangibles "
     "permanently!"},
    {BrewHarm::StatLoss, Stat::Strength, 5,
     "Your warrior suddenly grabs his arms, crying out in pain. The potion has caused some "
     "damage to his arm muscles. He loses -5 Strength permanently!"},
    {BrewHarm::StatLoss, Stat::Speed, 5,
     "Your warrior suddenly grabs his legs in intense pain, falling to the ground. The potion "
     "has caused some damage to his leg muscles. He loses -5 Speed permanently!"},
    {BrewHarm::StatLoss, Stat::Agility, 5,
     "Your warrior suddenly grabs his head in agony and stumbles and falls, and loses "
     "consciousness briefly. The potion has caused some damage to his inner ear and sense of "
     "balance. He loses -5 Agility permanently!"},
    {BrewHarm::StatLoss, Stat::Durability, 5,
     "Your warrior suddenly grabs his chest in complete agony and struggles to breathe, almost "
     "passing out. The potion has caused moderate damage to his lungs and heart. He loses -5 "
     "Durability permanently!"},
    {BrewHarm::StatLoss, Stat::Intangibles, 5,
     "Your warrior suddenly grabs his head in pain, crying out with pain, and develops some "
     "large boils on his face and arms. The potion has caused some damage to his face and "
     "brain. He loses -5 Intangibles permanently!"},
    {BrewHarm::StatHalved, Stat::Strength, 0,
     "Your warrior suddenly grabs his arms, screaming in pain. His arms shrivel and turn "
     "greyish. The potion has caused major damage to his arm muscles and ligaments. He loses "
     "1/2 his Strength permanently!"},
    {BrewHarm::StatHalved, Stat::Speed, 0,
     "Your warrior suddenly grabs his legs in intense pain, falling to the ground. His legs "
     "shrivel and atrophy slightly. The potion has caused major damage to his leg muscles. He "
     "loses 1/2 his Speed permanently!"},
    {BrewHarm::StatHalved, Stat::Agility, 0,
     "Your warrior suddenly grabs his head in agony and collapses, and loses consciousness for "
     "several hours. The potion has caused some major damage to his inner ear and sense of "
     "balance. He loses 1/2 his Agility permanently!"},
    {BrewHarm::StatHalved, Stat::Durability, 0,
     "Your warrior suddenly grabs his chest in complete agony and chokes briefly, passing out. "
     "The potion has caused major damage to his lungs and heart. He loses 1/2 his Durability "
     "permanently!"},
    {BrewHarm::StatHalved, Stat::Intangibles, 0,
     "Your warrior suddenly grabs his head in pain, screaming with pain, and develops huge "
     "boils all over his body. The potion has caused major damage to his face and brain, "
     "affecting his behavior. He loses 1/2 his Intangibles permanently!"},
    {BrewHarm::Death, Stat::Strength, 0,
     "Your warrior is suddenly wracked with pain, screaming aloud and falls to the ground, "
     "motionless. The potion has KILLED this brave warrior. Your team mourns at his passing."},
    {BrewHarm::AllStatsLoss, Stat::Strength, 10,
     "Your warrior suddenly doubles over with intense, searing pain, his scream of agony "
     "echoing through the room. Your fighter nearly dies, but awakens after several hours, but "
     "his organs and body have been scarred forever. He loses -10 to all stats permanently!"},
    {BrewHarm::Injury, Stat::Strength, 0,
     "Your warrior suddenly grabs his body in intense pain, falling to the ground. The potion "
     "has caused some damage to the fighter's body. He suffers an injury due to the potion's "
     "effects."},
    {BrewHarm::PotentialHalved, Stat::Strength, 0,
     "Your warrior suddenly doubles over with intense pain, yelling in agony. Your fighter "
     "nearly dies, but awakens after several hours, but somehow he has changed forever. He "
     "loses 1/2 his Potential score permanently!"},
}};

namespace {

// Roster slots count from 1; slot 0, which stands for no primary fighter, fails this test too.
bool validSlot(int slot)
{
    return slot >= 1 && slot <= RosterSlots;
}

// Returns the first tier whose rollMax reaches the roll, so the tiers must be in ascending order.
// With the limits 60, 80 and 100, a roll of 60 takes the first tier and 61 the second. A roll
// above the last limit gets the last tier.
const InjuryTier& tierFor(const InjuryTier (&tiers)[3], int roll)
{
    for (const InjuryTier& t : tiers)
        if (roll <= t.rollMax) return t;
    return tiers[2];
}

// The danger roll as the warrior's trait moves it.
int traitShiftedDangerRoll(const RosterWarrior& w, int roll)
{
    // Harm needs a roll at or below the danger, so a higher roll protects. Against a danger of 22,
    // a Chemist's 20 becomes 23 and spares him, while an allergic warrior's 25 becomes 22 and
    // harms him. The result is not clamped and can leave 1-100, for example 1 - 3 = -2.
    if (hasTrait(w, TraitChemist)) return roll + BrewTraitShift;
    if (hasTrait(w, TraitBrewAllergy)) return roll - BrewTraitShift;
    return roll;
}

// Raises each combat stat by a percentage, with the fraction dropped: 15 percent of 55 is 8.25, so
// 8 points, and 15 percent of 5 gives nothing. Offer 1 reckons from the base value; offers 2 and 3
// reckon from the current one, so whatever already moves that value also moves the gain.
void boost(RosterWarrior& w, int offer, int percent)
{
    for (const RosterCombatStat& f : RosterCombatStats) {
        const int from = offer == 1 ? w.*f.base : w.*f.current;
        // The product is formed in long long so that it cannot overflow before the division.
        const int points = static_cast<int>(static_cast<long long>(from) * percent / 100);
        // The points are kept beside the raised stat, so the brew's share of the current value
        // remains known.
        w.*f.brewBoost = points;
        w.*f.current += points;
    }
}

}  // namespace

void injureByBrew(GameState& state, RandomSource& rng, const TextLists& lists, int slot, int offer)
{
    if (!validSlot(slot)) return;
    RosterWarrior& w = state.roster[slot];
    // The name and band are drawn before the variants part, so both offer kinds use the same first
    // two draws.
    const std::string name = lists.injuries.pick(rng);
    const int band = rng.randomInt(1, 100);
    if (offer == 1) {
        // A band roll of 85 falls in the third tier: severity 15-50 percent and 11-20 days.
        const InjuryTier& t = tierFor(SevereBrewInjuryTiers, band);
        const int percent = rng.randomInt(t.percentMin, t.percentMax);
        const int days = rng.randomInt(t.daysMin, t.daysMax);
        injure(w, name, percent, days, LossRounding::DropRemainder);
        // The injury ends the day's boosts; the school's upgrades and a favour stay.
        restoreCurrentStats(state, slot);
        return;
    }
    // A band roll of 70 falls in the second tier, 2 to 4 days out.
    const InjuryTier& t = tierFor(LightBrewInjuryTiers, band);
    // Days out only: no severity is drawn, the stats and the day's boosts stay.
    injureWithoutLoss(w, name, rng.randomInt(t.daysMin, t.daysMax));
}

void killByBrew(GameState& state, int slot)
{
    if (!validSlot(slot)) return;
    const RosterWarrior& w = state.roster[slot];
    // An empty slot has nobody to mourn or pay for, so no memorial entry is made and no gold is
    // taken.
    if (w.isEmpty()) return;
    // The entry and the payout below both read the warrior through w, which refers to the slot
    // itself, so they have to come before the slot is emptied.
    addMemorialEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills,
                     std::string(FateKilledByBrew));
    // Half the rest of the contract, paid in full: the gold may fall below 0 until the day
    // end, which the day's earnings may pay off before the end sets what is left to 0.
    state.ludus.gold -= static_cast<double>(deathContractPayout(w));
    emptyRosterSlot(state, slot);
    if (state.ludus.primarySlot == slot) state.ludus.primarySlot = 0;
}

void applyBrewSideEffectRow(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                            int offer, int row)
{
    // A bad slot or row changes nothing; the row check also guards the table lookup below.
    if (!validSlot(slot) || row < 1 || row > static_cast<int>(BrewSideEffects.size())) return;
    RosterWarrior& w = state.roster[slot];
    const BrewSideEffect& e = BrewSideEffects[static_cast<std::size_t>(row - 1)];
    switch (e.harm) {
        case BrewHarm::StatLoss:
            changeLastingStat(w, e.stat, -e.points);
            break;
        case BrewHarm::StatHalved: {
            // Half the lasting value goes, the remainder dropped toward zero; the current
            // value loses the same points, so a boost of the day stays a boost.
            const int base = baseStat(w, e.stat);
            // For a base of 7, half is 3, so 7 - 3 = 4 points go and 3 remain: an odd value loses
            // the larger half.
            changeLastingStat(w, e.stat, -(base - base / 2));
            break;
        }
        case BrewHarm::Death:
            // The slot is empty after this, so a caller that goes on using the warrior has to test
            // for that.
            killByBrew(state, slot);
            break;
        case BrewHarm::AllStatsLoss:
            for (Stat s : AllStats) changeLastingStat(w, s, -e.points);
            break;
        case BrewHarm::Injury:
            injureByBrew(state, rng, lists, slot, offer);
            break;
        case BrewHarm::PotentialHalved:
            // Integer division drops the remainder: a Potential of 7 becomes 3.
            w.potential /= 2;
            break;
    }
}

int applyBrewSideEffect(GameState& state, RandomSource& rng, const TextLists& lists,
                        Dialogs& dialogs, int slot, int offer)
{
    if (!validSlot(slot)) return 0;
    // Read once before the draw, since nothing in the redraw loop changes his health. Redrawing
    // leaves the other eighteen rows equally likely for an injured warrior.
    const bool injured = !state.roster[slot].isHealthy();
    int row = rng.randomInt(1, static_cast<int>(BrewSideEffects.size()));
    // An injured warrior never gets a second injury from a brew.
    while (row == BrewInjuryRow && injured)
        row = rng.randomInt(1, static_cast<int>(BrewSideEffects.size()));
    dialogs.message(GameTitle,
                    std::string(BrewSideEffects[static_cast<std::size_t>(row - 1)].message));
    applyBrewSideEffectRow(state, rng, lists, slot, offer, row);
    return row;
}

DrinkOutcome drinkBrew(GameState& state, RandomSource& rng, const TextLists& lists,
                       Dialogs& dialogs, int offer)
{
    const int slot = state.ludus.primarySlot;
    if (!validSlot(slot) || offer < 1 || offer > BrewOfferSlots) return DrinkOutcome::NotDrunk;
    // brewTaken holds the number of the offer drunk, so any value above 0 means he has had his
    // brew.
    if (state.roster[slot].isEmpty() || state.roster[slot].brewTaken > 0)
        return DrinkOutcome::NotDrunk;
    // brewOffers is indexed by the offer number itself, unlike BrewIntoleranceGains below, which
    // starts at 0.
    const BrewOffer& brew = state.brewOffers[offer];
    // A price equal to the gold is still affordable.
    if (brew.price > state.ludus.gold) return DrinkOutcome::NotDrunk;

    // The mission counts the drink before its outcome is known, so fizzled and harmful brews count
    // as well.
    if (state.mission.kind == MissionDrinkBrews) ++state.mission.progress;
    state.roster[slot].brewTaken = offer;
    state.ludus.gold -= brew.price;

    DrinkOutcome outcome = DrinkOutcome::Boosted;
    // Rolls 91-100 fizzle, one drink in ten. Each later test makes a fresh roll and is reached
    // only when the one before it did not decide.
    if (rng.randomInt(1, 100) > 90) {
        state.dayLedger.brewFizzled = 1;
        outcome = DrinkOutcome::Fizzled;
    } else if (rng.randomInt(1, 100) < state.roster[slot].brewIntolerance) {
        // The intolerance roll must be strictly below the value: at 90, the rolls 1-89 harm him,
        // and at 0 or 1 none does.
        outcome = DrinkOutcome::SideEffect;
    } else if (rng.randomInt(1, 100) <= 50) {
        // Only half of the remaining drinks face the danger roll. For a warrior with neither
        // trait, a danger of 20 therefore harms about 10 percent of the drinks that get this far.
        // The others keep the Boosted outcome set at the start.
        const int danger = traitShiftedDangerRoll(state.roster[slot], rng.randomInt(1, 100));
        if (danger <= brew.danger) outcome = DrinkOutcome::SideEffect;
    }
    if (outcome == DrinkOutcome::SideEffect)
        applyBrewSideEffect(state, rng, lists, dialogs, slot, offer);
    else if (outcome == DrinkOutcome::Boosted)
        boost(state.roster[slot], offer, rng.randomInt(brew.bonusMinPercent, brew.bonusMaxPercent));

    // The gain comes after the effect and is drawn whatever the outcome, even for a warrior who
    // has just died.
    RosterWarrior& w = state.roster[slot];
    const BrewIntoleranceGain& gain = BrewIntoleranceGains[offer - 1];
    w.brewIntolerance += rng.randomInt(gain.min, gain.max);
    // With offer 3, an intolerance of 88 and a gain of 6 would make 94, which is cut to 90.
    if (w.brewIntolerance > BrewIntoleranceCap) w.brewIntolerance = BrewIntoleranceCap;
    if (w.isEmpty()) {
        // He died of it: the slot keeps no intolerance, the school no primary fighter.
        w.brewIntolerance = 0;
        state.ludus.primarySlot = 0;
    }
    return outcome;
}

}  // namespace corvale
