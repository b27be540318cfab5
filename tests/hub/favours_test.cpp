/*
 * Buys favours from prepared offers and follows their effect on the warriors until they end. A
 * purchase pays Influence, draws a target slot and sets the active favour; some favours also
 * change stats at once. The lifecycle tests play the same events with and without the favour and
 * compare the two results, so that nothing of a boost is left behind. Random draws come from a
 * script in which each entry gives the low bound, the high bound and the value drawn.
 */
#include "hub/favours.h"

#include <gtest/gtest.h>

#include <array>

#include "match/injury.h"
#include "match/match_day_end.h"
#include "roster/favour_boost.h"
#include "roster/roster_slots.h"
#include "roster/warrior_stats.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "support/favours_and_traits.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// The five stats are consecutive numbers, so a boost applied to the wrong stat or one stat copied
// over another shows up. Current and base values start out equal.
RosterWarrior fighter(const std::string& name, int base)
{
    RosterWarrior w;
    w.name = name;
    w.strength = w.baseStrength = base;
    w.speed = w.baseSpeed = base + 1;
    w.agility = w.baseAgility = base + 2;
    w.durability = w.baseDurability = base + 3;
    w.intangibles = w.baseIntangibles = base + 4;
    w.injury = "Healthy";
    return w;
}

// Gives the current values only, in the order used by the expected arrays; the base values are not
// part of the comparison.
std::array<int, 5> stats(const RosterWarrior& w)
{
    return {w.strength, w.speed, w.agility, w.durability, w.intangibles};
}

// Puts the favour in offer row k. The description is made from the name, so a test can recognise
// whose text was copied.
void offer(GameState& s, int k, FavourName favour, int cost, int days = 4)
{
    const std::string name(favour.text());
    s.favorOffers[k] = {name, name + " helps", days, cost};
}

// --- Purchase -------------------------------------------------------------------------------

struct PurchaseCase {
    const char* what;
    double influence;
    int daysLeft;
    std::optional<FavourName> oldFavour;  // the name still set from an earlier favour
    // Clears the name and description only; days and cost stay, so the refusal has to come from
    // the missing name.
    bool emptied;
    bool buys;
};

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, BuysOnlyAnOfferTheSchoolCanPayWhileNoFavourRuns)
{
    const PurchaseCase& c = GetParam();
    GameState s;
    s.roster[1] = fighter("Varro", 50);
    s.ludus.influence = c.influence;
    s.activeFavor.daysLeft = c.daysLeft;
    test::setFavour(s, c.oldFavour);
    offer(s, 1, FavourExtraPadding, 2, 5);
    offer(s, 2, FavourSpoilsOfWar, 1, 3);
    if (c.emptied) {
        s.favorOffers[1].name.clear();
        s.favorOffers[1].description.clear();
    }
    const GameState before = s;
    test::ScriptedRandom rng;
    // Only a successful purchase draws a target. For the refused cases the script stays empty.
    if (c.buys) rng.expect(1, 3, 1);

    EXPECT_EQ(buyFavour(s, rng, 1), c.buys);
    EXPECT_TRUE(rng.exhausted());
    if (!c.buys) {
        // A refusal must leave the whole state alone, including the Influence and the offer.
        EXPECT_EQ(s, before);
        return;
    }
    EXPECT_TRUE(favourActive(s, FavourExtraPadding));
    EXPECT_EQ(s.activeFavor.description, "Extra Padding helps");
    EXPECT_EQ(s.activeFavor.daysLeft, 5);
    EXPECT_EQ(s.activeFavor.targetSlot, 1);
    EXPECT_EQ(s.ludus.influence, c.influence - 2);
    EXPECT_EQ(s.favorOffers[1], FavorOffer{});
    EXPECT_EQ(s.favorOffers[2], before.favorOffers[2]);  // the other offer stays
    // Extra Padding works without touching the stats, so the target keeps them as they were.
    EXPECT_EQ(stats(s.roster[1]), stats(before.roster[1]));
}

// The cost is 2, so 2 Influence is just enough and 1 is one short. An old favour blocks a purchase
// by its days left and not by its name: with 0 days it is replaced, with 1 day it refuses even 10
// Influence.
INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    ::testing::Values(PurchaseCase{"exact cost", 2, 0, test::NoFavour, false, true},
                      PurchaseCase{"old favour out of days", 3, 0, FavourSpoilsOfWar, false, true},
                      PurchaseCase{"one short", 1, 0, test::NoFavour, false, false},
                      PurchaseCase{"favour running", 10, 1, FavourSpoilsOfWar, false, false},
                      PurchaseCase{"emptied offer", 10, 0, test::NoFavour, true, false}));

TEST(BuyFavour, RigTheMatchLowersAllFiveStatsOfTodaysOpponent)
{
    GameState s;
    s.roster[1] = fighter("Varro", 50);
    s.match.opponentIndex = 6;
    s.league[6].strength = 40;
    s.league[6].speed = 41;
    s.league[6].agility = 42;
    s.league[6].durability = 43;
    s.league[6].intangibles = 44;
    s.ludus.influence = 1;
    offer(s, 2, FavourRigTheMatch, 1);
    // A target slot is drawn even though this favour acts on the opponent and not on the roster.
    test::ScriptedRandom rng{{1, 3, 1}};
    ASSERT_TRUE(buyFavour(s, rng, 2));
    const LeagueWarrior& o = s.league[6];
    EXPECT_EQ((std::array<int, 5>{o.strength, o.speed, o.agility, o.durability, o.intangibles}),
              (std::array<int, 5>{35, 36, 37, 38, 39}));
    EXPECT_EQ(s.dayLedger.riggedSlot, 6);  // the day end gives exactly him his points back
    // The neighbouring league entry keeps its 0, so only the opponent's index was lowered.
    EXPECT_EQ(s.league[5].strength, 0);
}

TEST(BuyFavour, TheTargetIsDrawnAgainPastEmptySlots)
{
    GameState s;
    s.roster[3] = fighter("Varro", 50);
    s.ludus.influence = 2;
    offer(s, 1, FavourAvengingSpirit, 2);
    // Draws 1 and 2 hit empty slots and are thrown away, and 3 finds Varro. His stats then rise by
    // 15, from 50 to 65 for strength.
    test::ScriptedRandom rng{{1, 3, 1}, {1, 3, 2}, {1, 3, 3}};
    ASSERT_TRUE(buyFavour(s, rng, 1));
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.activeFavor.targetSlot, 3);
    EXPECT_EQ(stats(s.roster[3]), (std::array<int, 5>{65, 66, 67, 68, 69}));
}

TEST(BuyFavour, WithNobodyOnTheRosterOneDrawNamesTheTarget)
{
    GameState s;
    s.ludus.influence = 2;
    offer(s, 1, FavourUnholyVengeance, 2);
    // Drawing until an occupied slot came up could never end on an empty roster, so the first draw
    // has to stand.
    test::ScriptedRandom rng{{1, 3, 2}};
    ASSERT_TRUE(buyFavour(s, rng, 1));
    EXPECT_EQ(s.activeFavor.targetSlot, 2);
    EXPECT_EQ(s.roster[2].strength, 0);  // an empty slot gets nothing
}

// --- Boost lifecycle ------------------------------------------------------------------------

enum class Meanwhile { Nothing, TargetReplaced, SignedIntoEmptySlot, PrimaryBrewReset, Injury };

// One favour together with the one thing that happens to the roster while it runs.
struct LifecycleCase {
    FavourName favour;
    Meanwhile meanwhile;
};

// Slots 1 and 2 hold warriors, slot 3 is empty; slot 2 is the primary fighter and, when the
// favour is bought, its target.
GameState runDays(const LifecycleCase& c, bool withFavour)
{
    GameState s;
    s.roster[1] = fighter("Varro", 50);
    s.roster[2] = fighter("Crixus", 60);
    s.ludus.primarySlot = 2;
    s.ludus.influence = 5;
    if (withFavour) {
        offer(s, 1, c.favour, 2);
        test::ScriptedRandom rng{{1, 3, 2}};
        // EXPECT_TRUE is needed because the ASSERT macros return without a value and cannot be
        // used in a function that returns a GameState.
        EXPECT_TRUE(buyFavour(s, rng, 1));
    }
    switch (c.meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::TargetReplaced:
            // The slot is released before the new warrior is signed, since the release is what
            // ends the boost tied to its target.
            emptyRosterSlot(s, 2);
            fillRosterSlot(s, 2, fighter("Gannicus", 70));
            break;
        case Meanwhile::SignedIntoEmptySlot:
            fillRosterSlot(s, 3, fighter("Oenomaus", 80));
            break;
        // Puts 7 extra points on two stats as a taken brew, then runs the match reset while the
        // boost is still on. Ending the favour afterwards must not take off points the reset has
        // already removed.
        case Meanwhile::PrimaryBrewReset: {
            RosterWarrior& w = s.roster[2];
            w.brewTaken = 1;
            w.strength += 7;
            w.speed += 7;
            clearMatchLeftovers(s);
            break;
        }
        case Meanwhile::Injury: {
            RosterWarrior& w = s.roster[2];
            injure(w, "Broken Rib", 10, 3);
            // Restores the injured warrior's current stats during the favour, so the later end has
            // to match what the restore left in place.
            restoreCurrentStats(s, 2);
            break;
        }
    }
    // Comes last, so that each event above falls inside the favour's run.
    if (withFavour) endFavour(s);
    return s;
}

class BoostLifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(BoostLifecycle, TheEndLeavesEveryWarriorAsIfNoFavourHadBeenBought)
{
    const GameState with = runDays(GetParam(), true);
    const GameState without = runDays(GetParam(), false);
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(with.roster[slot].name, without.roster[slot].name);
        // For an empty slot only the name is compared, as its stats belong to nobody.
        if (!with.roster[slot].isEmpty())
            EXPECT_EQ(stats(with.roster[slot]), stats(without.roster[slot]));
    }
    EXPECT_FALSE(anyFavourNamed(with));
}

// Pairs each of the three stat-raising favours with each of the five events, which gives 15 cases.
std::vector<LifecycleCase> lifecycleCases()
{
    std::vector<LifecycleCase> cases;
    for (FavourName f : {FavourBlessingByAPriest, FavourAvengingSpirit, FavourUnholyVengeance})
        for (Meanwhile m :
             {Meanwhile::Nothing, Meanwhile::TargetReplaced, Meanwhile::SignedIntoEmptySlot,
              Meanwhile::PrimaryBrewReset, Meanwhile::Injury})
            cases.push_back({f, m});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Favours, BoostLifecycle, ::testing::ValuesIn(lifecycleCases()));

TEST(BoostLifecycle, WhileTheFavourRunsTheSlotsHoldTheirBoost)
{
    GameState s;
    s.roster[1] = fighter("Varro", 50);
    s.roster[2] = fighter("Crixus", 60);
    s.ludus.influence = 5;
    offer(s, 1, FavourBlessingByAPriest, 2);
    test::ScriptedRandom rng{{1, 3, 1}};
    ASSERT_TRUE(buyFavour(s, rng, 1));
    EXPECT_EQ(stats(s.roster[1]), (std::array<int, 5>{53, 54, 55, 56, 57}));
    EXPECT_EQ(stats(s.roster[2]), (std::array<int, 5>{63, 64, 65, 66, 67}));
    EXPECT_EQ(s.roster[3].strength, 0);  // Blessing raises occupied slots only
    // A warrior signed while Blessing runs gets its 3 points on joining: 80 becomes 83.
    fillRosterSlot(s, 3, fighter("Oenomaus", 80));
    EXPECT_EQ(stats(s.roster[3]), (std::array<int, 5>{83, 84, 85, 86, 87}));
}

TEST(BoostLifecycle, ReleasingTheTargetEndsHisSlotsBoost)
{
    GameState s;
    s.roster[2] = fighter("Crixus", 60);
    test::setFavour(s, FavourAvengingSpirit);
    s.activeFavor.daysLeft = 3;
    s.activeFavor.targetSlot = 2;
    emptyRosterSlot(s, 2);
    EXPECT_EQ(s.activeFavor.targetSlot, 0);
    // Slot 2 is empty by now, and releasing it again must compare slot numbers before it clears
    // the target.
    s.activeFavor.targetSlot = 1;
    emptyRosterSlot(s, 2);
    EXPECT_EQ(s.activeFavor.targetSlot, 1);  // another slot's release leaves the target
}

}  // namespace
}  // namespace corvale
