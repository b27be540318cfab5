#include "development/brews.h"

#include <gtest/gtest.h>

#include "league/healing.h"
#include "persistence/save_game.h"
#include "state/tables.h"
#include "support/fake_services.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using test::ScriptedRandom;

// The primary fighter in slot 2: every stat current 70 on base 60 (a boost of 10 in force).
struct BrewFixture : ::testing::Test {
    GameState state;
    TextLists lists = test::fixtureLists();
    test::ScriptedDialogs dialogs;
    ScriptedRandom rng;

    void SetUp() override
    {
        RosterWarrior& w = warrior();
        w.name = "Gaius Tull";
        w.injury = "Healthy";
        w.strength = w.speed = w.agility = w.durability = w.intangibles = 70;
        w.baseStrength = w.baseSpeed = w.baseAgility = w.baseDurability = w.baseIntangibles = 60;
        w.potential = 13;
        w.careerWins = 7, w.careerLosses = 2, w.careerKills = 1;
        w.contractSeasons = 1, w.salary = 301;
        state.ludus.primarySlot = 2;
        state.ludus.gold = 1000;
        state.brewOffers[1] = {"Mild", 10, 15, 2, 40};
        state.brewOffers[2] = {"Strong", 25, 30, 5, 100};
        state.brewOffers[3] = {"Wild", 40, 60, 15, 200};
    }
    RosterWarrior& warrior() { return state.roster[2]; }
    DrinkOutcome drink(int offer) { return drinkBrew(state, rng, lists, dialogs, offer); }
    // The boost path of a drink: no fizzle, no intolerance harm, the gate open.
    void scriptBoost(int offer, int percent, int gain)
    {
        const BrewOffer& b = state.brewOffers[offer];
        rng.expect(1, 100, 50);   // fizzle
        rng.expect(1, 100, 100);  // intolerance
        rng.expect(1, 100, 51);   // gate: straight to the boost
        rng.expect(b.bonusMinPercent, b.bonusMaxPercent, percent);
        const BrewIntoleranceGain& g = BrewIntoleranceGains[offer - 1];
        rng.expect(g.min, g.max, gain);
    }
};

TEST_F(BrewFixture, AFizzleStillCostsCountsTheMissionAndMarksTheBrew)
{
    state.mission.kind = MissionDrinkBrews;
    state.mission.progress = 2;
    rng.expect(1, 100, 91);
    rng.expect(1, 2, 2);
    EXPECT_EQ(drink(1), DrinkOutcome::Fizzled);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.ludus.gold, 960);
    EXPECT_EQ(state.mission.progress, 3);
    EXPECT_EQ(warrior().brewTaken, 1);
    EXPECT_EQ(state.dayLedger.brewFizzled, 1);
    EXPECT_EQ(warrior().brewIntolerance, 2);
    EXPECT_EQ(warrior().strength, 70);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BrewFixture, AFizzleRollOfNinetyDoesNotFizzle)
{
    rng.expect(1, 100, 90);
    rng.expect(1, 100, 1);
    rng.expect(1, 100, 51);
    rng.expect(10, 15, 10);
    rng.expect(1, 2, 1);
    EXPECT_EQ(drink(1), DrinkOutcome::Boosted);
    EXPECT_EQ(state.dayLedger.brewFizzled, 0);
}

// Intolerance I harms when the roll is below it: 0 and 1 never do.
TEST_F(BrewFixture, IntoleranceHarmsOnlyBelowItsValue)
{
    struct Case {
        int intolerance, roll;
        bool harmed;
    };
    for (const Case c :
         {Case{0, 1, false}, Case{1, 1, false}, Case{30, 29, true}, Case{30, 30, false}}) {
        SCOPED_TRACE(testing::Message() << c.intolerance << " roll " << c.roll);
        SetUp();
        warrior().brewTaken = 0;
        warrior().brewIntolerance = c.intolerance;
        dialogs.messages.clear();
        rng.expect(1, 100, 10);
        rng.expect(1, 100, c.roll);
        if (c.harmed) {
            rng.expect(1, 19, 19);  // potential halved
        } else {
            rng.expect(1, 100, 51);
            rng.expect(10, 15, 10);
        }
        rng.expect(1, 2, 1);
        EXPECT_EQ(drink(1), c.harmed ? DrinkOutcome::SideEffect : DrinkOutcome::Boosted);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(dialogs.messages.size(), c.harmed ? 1u : 0u);
    }
}

// The gate sends 51 and above to the boost; at 50 or below the danger roll decides: at most
// the danger harms. A Chemist's roll is 3 higher, an allergic warrior's 3 lower.
TEST_F(BrewFixture, GateAndDangerRoll)
{
    const int d = 5;  // offer 2
    struct Row {
        std::optional<TraitName> trait;
        int gate, roll;
        bool harmed;
    };
    for (const Row& c :
         {Row{test::NoTrait, 51, 0, false}, Row{test::NoTrait, 50, d, true},
          Row{test::NoTrait, 50, d + 1, false}, Row{TraitChemist, 50, d - 3, true},
          Row{TraitChemist, 50, d - 2, false}, Row{TraitBrewAllergy, 50, d + 3, true},
          Row{TraitBrewAllergy, 50, d + 4, false}}) {
        SCOPED_TRACE(testing::Message() << (c.trait ? c.trait->text().substr(0, 8) : "") << " "
                                        << c.gate << " " << c.roll);
        SetUp();
        test::setTrait(warrior(), c.trait);
        warrior().brewTaken = 0;
        rng.expect(1, 100, 10);
        rng.expect(1, 100, 100);
        rng.expect(1, 100, c.gate);
        if (c.gate <= 50) rng.expect(1, 100, c.roll);
        if (c.harmed)
            rng.expect(1, 19, 19);
        else
            rng.expect(25, 30, 25);
        rng.expect(1, 4, 1);
        EXPECT_EQ(drink(2), c.harmed ? DrinkOutcome::SideEffect : DrinkOutcome::Boosted);
        EXPECT_TRUE(rng.exhausted());
    }
}

// Offer 1 boosts from the base stats, offers 2 and 3 from the current ones; Intangibles and
// the base stats stay.
TEST_F(BrewFixture, BoostFromBaseForOfferOneAndFromCurrentOtherwise)
{
    struct Case {
        int offer, expected;
    };
    for (const Case c : {Case{1, 82}, Case{2, 84}}) {
        SetUp();
        warrior().brewTaken = 0;
        warrior().baseStrength = 60, warrior().strength = 75;
        warrior().baseSpeed = 8, warrior().speed = 8;
        state.brewOffers[c.offer].bonusMinPercent = 12;
        scriptBoost(c.offer, 12, 1);
        EXPECT_EQ(drink(c.offer), DrinkOutcome::Boosted);
        EXPECT_EQ(warrior().strength, c.expected);
        EXPECT_EQ(warrior().brewBoostStrength, c.expected - 75);
        EXPECT_EQ(warrior().baseStrength, 60);
        EXPECT_EQ(warrior().speed, 8);  // 8 x 12% = 0.96: no gain
        EXPECT_EQ(warrior().brewBoostSpeed, 0);
        EXPECT_EQ(warrior().intangibles, 70);
    }
}

TEST_F(BrewFixture, IntoleranceIsCappedAtNinety)
{
    warrior().brewIntolerance = 88;
    rng.expect(1, 100, 95);
    rng.expect(2, 6, 5);
    drink(3);
    EXPECT_EQ(warrior().brewIntolerance, 90);
}

TEST_F(BrewFixture, GoldEqualToThePriceLeavesNothing)
{
    state.ludus.gold = 100;
    scriptBoost(2, 25, 1);
    drink(2);
    EXPECT_EQ(state.ludus.gold, 0);
}

TEST_F(BrewFixture, NothingHappensWithoutAPrimaryAfterABrewOrAboveTheGold)
{
    auto expectNothing = [&](const char* why) {
        SCOPED_TRACE(why);
        const GameState before = state;
        EXPECT_EQ(drink(3), DrinkOutcome::NotDrunk);  // the script is empty: no draw at all
        EXPECT_EQ(state, before);
    };
    state.ludus.gold = 199;
    expectNothing("too dear");
    state.ludus.gold = 1000;
    warrior().brewTaken = 1;
    expectNothing("a brew today");
    warrior().brewTaken = 0;
    state.ludus.primarySlot = 0;
    expectNothing("no primary");
    state.ludus.primarySlot = 1;
    expectNothing("primary slot empty");
}

TEST_F(BrewFixture, ABrewThatKillsLeavesTheSchoolWithoutAPrimary)
{
    rng.expect(1, 100, 90);
    rng.expect(1, 100, 100);
    rng.expect(1, 100, 1);
    rng.expect(1, 100, 1);
    rng.expect(1, 19, 16);
    rng.expect(1, 2, 2);
    EXPECT_EQ(drink(1), DrinkOutcome::SideEffect);
    EXPECT_TRUE(warrior().isEmpty());
    EXPECT_EQ(warrior().brewIntolerance, 0);
    EXPECT_EQ(state.ludus.primarySlot, 0);
    EXPECT_EQ(state.memorial[1].name, "Gaius Tull");
    EXPECT_EQ(state.memorial[1].fate, FateKilledByBrew);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, GameTitle);
}

// Every row on current 70 over base 60: its message first, then its change.
TEST_F(BrewFixture, TheNineteenSideEffects)
{
    struct Expect {
        int current, base;  // of the stats the row touches
    };
    for (int row = 1; row <= 19; ++row) {
        SCOPED_TRACE(row);
        SetUp();
        dialogs.messages.clear();
        rng.expect(1, 19, row);
        if (row == BrewInjuryRow) {  // the light variant: the name, the band, the days
            rng.expect(1, 119, 7);
            rng.expect(1, 100, 70);
            rng.expect(2, 4, 3);
        }
        EXPECT_EQ(applyBrewSideEffect(state, rng, lists, dialogs, 2, 2), row);
        EXPECT_TRUE(rng.exhausted());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, BrewSideEffects[row - 1].message);
        const RosterWarrior& w = warrior();
        if (row <= 15) {
            const Stat s = AllStats[(row - 1) % 5];
            const Expect e = row <= 5    ? Expect{68, 58}
                             : row <= 10 ? Expect{65, 55}
                                         : Expect{40, 30};
            EXPECT_EQ(currentStat(w, s), e.current);
            EXPECT_EQ(baseStat(w, s), e.base);
            for (Stat other : AllStats)
                if (other != s) EXPECT_EQ(currentStat(w, other), 70);
        } else if (row == 16) {
            EXPECT_TRUE(w.isEmpty());
            EXPECT_EQ(state.memorial[1].careerWins, 7);
        } else if (row == 17) {
            for (Stat s : AllStats) {
                EXPECT_EQ(currentStat(w, s), 60);
                EXPECT_EQ(baseStat(w, s), 50);
            }
        } else if (row == 18) {
            EXPECT_EQ(w.injury, "Injury7");
            EXPECT_EQ(w.injuryDays, 3);
            EXPECT_EQ(w.injuryPercent, 0);
            EXPECT_EQ(w.strength, 70);  // light: days out only
            EXPECT_EQ(w.baseStrength, 60);
        } else {
            EXPECT_EQ(w.potential, 6);
        }
    }
}

TEST_F(BrewFixture, HalvingDropsTheRemainderTowardZero)
{
    for (const auto& [base, expected] : {std::pair{15, 7}, std::pair{-3, -1}}) {
        SetUp();
        warrior().baseStrength = warrior().strength = base;
        applyBrewSideEffectRow(state, rng, lists, 2, 1, 11);
        EXPECT_EQ(warrior().baseStrength, expected);
        EXPECT_EQ(warrior().strength, expected);
    }
}

// A lasting loss stops where the lower of base and current reaches 0, and both lose the same.
TEST_F(BrewFixture, ALossNeverTakesAStatBelowZero)
{
    struct Case {
        int row, base, current, baseAfter, currentAfter;
    };
    for (const Case& c : {Case{6, 3, 13, 0, 10}, Case{6, 0, 9, 0, 9}, Case{17, 4, 4, 0, 0},
                          Case{17, 25, 35, 15, 25}}) {
        SCOPED_TRACE(c.row);
        SetUp();
        warrior().baseStrength = c.base;
        warrior().strength = c.current;
        applyBrewSideEffectRow(state, rng, lists, 2, 1, c.row);
        EXPECT_EQ(warrior().baseStrength, c.baseAfter);
        EXPECT_EQ(warrior().strength, c.currentAfter);
    }
}

// An injured warrior's lasting value includes what the injury holds and gives back when it
// heals: a loss reaches that far, and healing returns only what is left of it.
TEST_F(BrewFixture, ALossOfAnInjuredWarriorLastsThroughTheHealing)
{
    struct Case {
        int row, base, held, current;                    // the injury holds `held` of a base
        int baseAfter, heldAfter, currentAfter, healed;  // healed: the base once it heals
    };
    for (const Case& c :
         {Case{17, 5, 5, 5, 0, 0, 0, 0}, Case{6, 5, 5, 5, 0, 5, 0, 5}, Case{6, 3, 7, 3, 0, 5, 0, 5},
          Case{1, 20, 5, 24, 18, 5, 22, 23}, Case{17, 5, 5, 9, 0, 0, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " base " << c.base);
        SetUp();
        state.ownedUpgrades[1] = {"onestatstr", static_cast<std::int16_t>(c.current - c.base)};
        RosterWarrior& w = warrior();
        w.injury = "Torn Tendon";
        w.injuryPercent = 50;
        w.injuryDays = 1;
        w.baseStrength = c.base;
        w.injuryStrengthLoss = c.held;
        w.strength = c.current;
        applyBrewSideEffectRow(state, rng, lists, 2, 1, c.row);
        EXPECT_EQ(w.baseStrength, c.baseAfter);
        EXPECT_EQ(w.injuryStrengthLoss, c.heldAfter);
        EXPECT_EQ(w.strength, c.currentAfter);

        state.ludus.primarySlot = 0;  // a warrior who does not fight heals a day for sure
        SeededRandom heal(3);
        healwar(state, heal);
        ASSERT_EQ(w.injury, "Healthy");
        EXPECT_EQ(w.baseStrength, c.healed);
        EXPECT_EQ(w.strength, c.healed + c.current - c.base);
    }
}

TEST_F(BrewFixture, AnInjuredWarriorIsNeverInjuredAgain)
{
    warrior().injury = "Broken Toe";
    rng.expect(1, 19, 18);
    rng.expect(1, 19, 18);
    rng.expect(1, 19, 5);
    EXPECT_EQ(applyBrewSideEffect(state, rng, lists, dialogs, 2, 1), 5);
    EXPECT_EQ(warrior().injury, "Broken Toe");
    EXPECT_EQ(warrior().intangibles, 68);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, BrewSideEffects[4].message);
}

// The severe injury of offer 1 takes its share of the base with the remainder dropped, puts
// the current values back over the school's upgrades, and heals back to the old base.
TEST_F(BrewFixture, SevereInjuryTakesItsShareAndEndsTheDaysBoost)
{
    state.ownedUpgrades[1] = {"onestatstr", 4};
    warrior().baseStrength = 80, warrior().strength = 95;
    warrior().baseSpeed = 25;
    rng.expect(1, 119, 119);
    rng.expect(1, 100, 81);
    rng.expect(15, 50, 50);
    rng.expect(11, 20, 20);
    injureByBrew(state, rng, lists, 2, 1);
    const RosterWarrior& w = warrior();
    EXPECT_EQ(w.injury, "Injury119");
    EXPECT_EQ(w.injuryPercent, 50);
    EXPECT_EQ(w.injuryDays, 20);
    EXPECT_EQ(w.injuryStrengthLoss, 40);
    EXPECT_EQ(w.baseStrength, 40);
    EXPECT_EQ(w.baseStrength + w.injuryStrengthLoss, 80);
    EXPECT_EQ(w.strength, 44);
    EXPECT_EQ(w.injurySpeedLoss, 12);  // 12.5: the remainder dropped
    EXPECT_EQ(w.baseSpeed, 13);
    EXPECT_EQ(w.speed, 13);
    EXPECT_EQ(w.intangibles, 70);
}

TEST_F(BrewFixture, InjuryBandsOfBothVariants)
{
    struct Case {
        int offer, band, percentLo, percentHi, daysLo, daysHi;
    };
    for (const Case c :
         {Case{1, 60, 3, 8, 2, 4}, Case{1, 61, 5, 15, 5, 10}, Case{1, 80, 5, 15, 5, 10},
          Case{1, 100, 15, 50, 11, 20}, Case{2, 60, 0, 0, 1, 2}, Case{3, 61, 0, 0, 2, 4},
          Case{3, 81, 0, 0, 3, 10}}) {
        SCOPED_TRACE(testing::Message() << c.offer << " band " << c.band);
        SetUp();
        rng.expect(1, 119, 1);
        rng.expect(1, 100, c.band);
        if (c.offer == 1) rng.expect(c.percentLo, c.percentHi, c.percentLo);
        rng.expect(c.daysLo, c.daysHi, c.daysHi);
        injureByBrew(state, rng, lists, 2, c.offer);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(warrior().injuryDays, c.daysHi);
    }
}

// The light injury of offers 2 and 3 keeps the warrior out for days only: his stats and the
// day's boost stay, and it holds nothing, so its cure gives nothing back, whatever an earlier
// injury, given back at its own cure, left in the loss fields.
TEST_F(BrewFixture, ALightInjuryHoldsNothingSoItsCureGivesNothingBack)
{
    RosterWarrior& w = warrior();
    w.injuryStrengthLoss = 4, w.injurySpeedLoss = 3, w.injuryAgilityLoss = 2;
    w.injuryDurabilityLoss = 1;
    rng.expect(1, 119, 7);
    rng.expect(1, 100, 60);
    rng.expect(1, 2, 1);
    injureByBrew(state, rng, lists, 2, 3);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(w.injury, "Injury7");
    EXPECT_EQ(w.injuryDays, 1);
    EXPECT_EQ(w.injuryPercent, 0);
    for (Stat s : AllStats) {
        EXPECT_EQ(currentStat(w, s), 70);
        EXPECT_EQ(baseStat(w, s), 60);
    }

    state.ludus.primarySlot = 0;  // a warrior who does not fight heals a day for sure
    SeededRandom heal(3);
    healwar(state, heal);
    ASSERT_TRUE(w.isHealthy());
    for (Stat s : AllStats) EXPECT_EQ(baseStat(w, s), 60);
}

TEST_F(BrewFixture, DeathPaysHalfTheRestOfTheContract)
{
    for (const auto& [seasons, paid] : {std::pair{3, 301}, std::pair{2, 150}, std::pair{1, 0}}) {
        SetUp();
        warrior().contractSeasons = seasons;
        killByBrew(state, 2);
        EXPECT_EQ(state.ludus.gold, 1000 - paid);
        EXPECT_TRUE(warrior().isEmpty());
        EXPECT_EQ(state.ludus.primarySlot, 0);
    }
    // Paid in full: the debt stands until the day end, whose earnings may pay it off.
    SetUp();
    state.ludus.gold = 100;
    warrior().contractSeasons = 3;
    killByBrew(state, 2);
    EXPECT_EQ(state.ludus.gold, -201);
}

TEST_F(BrewFixture, AFullMemorialLosesItsFirstEntry)
{
    for (int e = 1; e <= HallSlots; ++e) state.memorial[e].name = "Old" + std::to_string(e);
    killByBrew(state, 2);
    EXPECT_EQ(state.memorial[1].name, "Gaius Tull");
    EXPECT_EQ(state.memorial[1].fate, FateKilledByBrew);
    EXPECT_EQ(state.memorial[2].name, "Old2");
}

}  // namespace
}  // namespace corvale
