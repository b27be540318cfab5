/*
 * Drives the sending of a warrior on a quest and the settling of his return, with the dice fixed
 * by a script. A test queues draws as lower bound, upper bound and result, in the order the code
 * under test must ask for them. Settling draws six new danger and glory values first, then rolls
 * for death, injury and gold, then one branch roll, then tries at stat gains. A step that doesn't
 * apply draws nothing, so a script left exhausted proves which steps ran. Cases in a loop share
 * one state and one script and call SetUp again between them.
 */
#include <gtest/gtest.h>

#include "development/quest_outcome.h"
#include "state/tables.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using test::ScriptedRandom;

// The warrior in slot 3 is home from a major quest of danger 20 and glory 50. Every stat is 50 in
// both base and current, so a gain or loss shows as a distance from 50.
struct QuestFixture : ::testing::Test {
    GameState state;
    TextLists lists = test::fixtureLists();
    ScriptedRandom rng;

    // Also called by hand between loop cases. It restores the warrior, the gold and the offers,
    // but not the mission, the day ledger, the upgrades or the script, so a case that relies on
    // those must set them itself.
    void SetUp() override
    {
        RosterWarrior& w = warrior();
        // Wipes what an earlier case left behind, such as injury losses, days away or an emptied
        // slot, before the fields below are filled in.
        w = RosterWarrior{};
        w.name = "Kaeso Dun";
        w.injury = "Healthy";
        w.strength = w.speed = w.agility = w.durability = w.intangibles = 50;
        w.baseStrength = w.baseSpeed = w.baseAgility = w.baseDurability = w.baseIntangibles = 50;
        w.potential = 20;
        w.salary = 400, w.contractSeasons = 3;
        w.questKind = "major";
        w.questDanger = 20;
        w.questGlory = 50;
        state.ludus.gold = 1000;
        state.questOffers[1] = {"Here", 3, 5, 15};
        state.questOffers[2] = {"There", 6, 20, 40};
        state.questOffers[3] = {"Far", 10, 60, 80};
    }
    RosterWarrior& warrior() { return state.roster[3]; }
    void scriptNewDangerGlory()
    {
        // The three dangers come first, for offers 1 to 3, then the three glories. So the 12
        // becomes the danger of offer 2 and the 66 the glory of offer 3.
        rng.expect(1, 10, 4);
        rng.expect(11, 31, 12);
        rng.expect(35, 89, 40);
        rng.expect(10, 25, 11);
        rng.expect(30, 60, 33);
        rng.expect(65, 95, 66);
    }
    // No death, no injury, no gold.
    void scriptSoundReturn(int danger = 200, int gold = 90)
    {
        scriptNewDangerGlory();
        // 1000 lies above every death band, 200 is not below the danger and 90 is not below the
        // glory, so all three rolls miss.
        rng.expect(1, 1000, 1000);
        rng.expect(1, 200, danger);
        rng.expect(1, 90, gold);
    }
    // A pass in which Strength gains one point, spending no Potential, and nothing else gains.
    void scriptStrengthPass()
    {
        rng.expect(1, 200, 200);  // no bonus chance
        rng.expect(1, 1000, 1);   // Strength gains
        rng.expect(1, 100, 100);  // one point
        rng.expect(1, 100, 100);  // Potential kept
        // A failed try costs two draws, the bonus roll and the gain roll. The point and Potential
        // rolls follow a gain alone.
        for (int s = 0; s < 4; ++s) {
            rng.expect(1, 200, 200);
            rng.expect(1, 1000, 1000);
        }
    }
    QuestOutcome resolve() { return resolveQuestOutcome(state, rng, lists, 3); }
};

TEST_F(QuestFixture, TheChosenOfferIsCopiedBeforeTheTwelveDraws)
{
    for (int offer = 1; offer <= 3; ++offer) {
        SCOPED_TRACE(offer);
        SetUp();
        // SetUp leaves the kind at major, which would hide a missing assignment for offers 2 and
        // 3.
        warrior().questKind.clear();
        // Copied before the call, because assignQuest overwrites all three offers with new ones.
        const QuestOffer taken = state.questOffers[offer];
        // Twelve draws in all: three places, three lengths in days, then the six of danger and
        // glory.
        for (int i = 0; i < 3; ++i) rng.expect(1, 262, 10 + i);
        rng.expect(2, 4, 4);
        rng.expect(5, 7, 5);
        rng.expect(8, 12, 12);
        scriptNewDangerGlory();
        assignQuest(state, rng, lists, 3, offer);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(warrior().daysAway, taken.days);
        EXPECT_EQ(warrior().questDanger, taken.danger);
        EXPECT_EQ(warrior().questGlory, taken.glory);
        EXPECT_EQ(warrior().questKind, offer == 1 ? QuestMinor : QuestMajor);
        EXPECT_EQ(state.questOffers[1].place, "Place10");
        EXPECT_EQ(state.questOffers[3].days, 12);
        EXPECT_EQ(state.questOffers[3].glory, 66);
    }
}

TEST_F(QuestFixture, AnEmptySlotIsNotSentAndNothingIsDrawn)
{
    warrior().name.clear();
    const GameState before = state;
    // No draw is scripted, and the whole state is compared, so the old offers must survive as
    // well.
    assignQuest(state, rng, lists, 3, 2);
    EXPECT_EQ(state, before);
}

TEST_F(QuestFixture, OutcomeIsDueOnlyForAWarriorBackFromAQuest)
{
    // Due needs both a quest kind and no days left away. The steps below break one condition at a
    // time, and slot 0 stands for no warrior.
    EXPECT_TRUE(questOutcomeDue(state, 3));
    warrior().daysAway = 1;
    EXPECT_FALSE(questOutcomeDue(state, 3));
    warrior().daysAway = 0;
    warrior().questKind.clear();  // a suspension
    EXPECT_FALSE(questOutcomeDue(state, 3));
    EXPECT_FALSE(questOutcomeDue(state, 0));
}

TEST_F(QuestFixture, DeathBands)
{
    struct Case {
        int danger, roll;
        bool dies;
    };
    // The highest deadly roll out of 1000 is 3 up to danger 10, 6 from 11 to 34, and 9 from 35.
    // The cases sit on both sides of each edge.
    for (const Case c : {Case{10, 3, true}, Case{10, 4, false}, Case{11, 6, true},
                         Case{11, 7, false}, Case{34, 6, true}, Case{34, 7, false},
                         Case{35, 9, true}, Case{35, 10, false}, Case{1, 3, true}}) {
        SCOPED_TRACE(testing::Message() << "danger " << c.danger << " roll " << c.roll);
        SetUp();
        warrior().questDanger = static_cast<std::int16_t>(c.danger);
        // Without Potential the gains end after the branch roll, which keeps the script short.
        warrior().potential = 0;
        scriptNewDangerGlory();
        rng.expect(1, 1000, c.roll);
        // A death ends the draws at once: no injury, gold or branch roll follows.
        if (!c.dies) {
            rng.expect(1, 200, 200);
            rng.expect(1, 90, 90);
            rng.expect(1, 100, 100);
        }
        const QuestOutcome out = resolve();
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(out.fate, c.dies ? QuestFate::Died : QuestFate::Sound);
    }
}

TEST_F(QuestFixture, ADeathEmptiesTheSlotAndPaysNothing)
{
    state.ludus.primarySlot = 3;  // a quest that ran out over the off-season
    // The record of the slot must be cleared along with the warrior who held it.
    state.headToHead[3][4].wins = 2;
    scriptNewDangerGlory();
    rng.expect(1, 1000, 1);
    const QuestOutcome out = resolve();
    EXPECT_EQ(out.text,
              "News reaches you that Kaeso Dun has tragically been killed in the course of his "
              "quest.");
    EXPECT_TRUE(out.goldText.empty());
    EXPECT_TRUE(warrior().isEmpty());
    EXPECT_TRUE(warrior().questKind.empty());
    EXPECT_EQ(warrior().questDanger, 0);
    EXPECT_EQ(state.headToHead[3][4].wins, 0);
    EXPECT_EQ(state.ludus.primarySlot, 0);
    // The contract still has three seasons to run, yet nothing is paid off. Nor does the death
    // enter the memorial, unlike a death by brew.
    EXPECT_EQ(state.ludus.gold, 1000);
    EXPECT_TRUE(state.memorial[1].name.empty());
    EXPECT_EQ(state.questOffers[2].danger, 12);  // drawn all the same
    // The emptied slot has no quest kind, so a second call returns before its first draw.
    EXPECT_EQ(resolve().fate, QuestFate::NothingDue);
}

TEST_F(QuestFixture, InjuryRollIsBelowTheDangerAndSparesTheInjured)
{
    struct Case {
        int danger, roll;
        std::string injury;
        bool injured;
    };
    // The comparison is strict: at danger 1 even the lowest roll, 1, does no harm, and at danger
    // 20 a 19 injures while a 20 does not.
    for (const Case& c : {Case{1, 1, "Healthy", false}, Case{20, 19, "Healthy", true},
                          Case{20, 20, "Healthy", false}, Case{20, 1, "Sprain", false}}) {
        SCOPED_TRACE(testing::Message() << c.danger << " " << c.roll << " " << c.injury);
        SetUp();
        warrior().questDanger = static_cast<std::int16_t>(c.danger);
        warrior().injury = c.injury;
        warrior().injuryDays = c.injury == "Healthy" ? 0 : 4;
        warrior().potential = 0;
        scriptNewDangerGlory();
        rng.expect(1, 1000, 1000);
        // Drawn for the injured warrior too; his roll of 1 is below the danger but leaves his old
        // injury and its days as they were.
        rng.expect(1, 200, c.roll);
        if (c.injured) {
            // Four draws make an injury: its name, the severity band, the percentage and the days.
            // A band roll of 1 gives the lightest tier, 3 to 8 percent and 2 to 6 days.
            rng.expect(1, 119, 5);
            rng.expect(1, 100, 1);
            rng.expect(3, 8, 6);
            rng.expect(2, 6, 6);
        }
        rng.expect(1, 90, 90);
        rng.expect(1, 100, 100);
        const QuestOutcome out = resolve();
        EXPECT_TRUE(rng.exhausted());
        if (c.injured) {
            EXPECT_EQ(out.text,
                      "Kaeso Dun returned from his quest, but suffered a Injury5 in the course of "
                      "the adventure.");
            EXPECT_EQ(warrior().injury, "Injury5");
            EXPECT_EQ(warrior().injuryDays, 6);
        } else {
            EXPECT_EQ(out.text,
                      "Kaeso Dun has successfully returned from his quest, telling tales of "
                      "adventure and danger.");
            EXPECT_EQ(warrior().injury, c.injury);
            EXPECT_EQ(warrior().injuryDays, c.injury == "Healthy" ? 0 : 4);
        }
    }
}

// The losses are rounded half to even; the new base is what is left, so healing gives back
// exactly what was taken. The current values drop the day's boost but keep the upgrades.
TEST_F(QuestFixture, InjuryLossesRoundHalfToEven)
{
    struct Case {
        int base, percent, loss;
    };
    // Every loss falls on a half: 25 at 6% is 1.5 and gives 2, 75 at 50% is 37.5 and gives 38. The
    // 81 at 50% is 40.5 and gives 40, the one case that tells this rule from rounding halves up.
    for (const Case c :
         {Case{25, 6, 2}, Case{81, 50, 40}, Case{75, 50, 38}, Case{30, 5, 2}, Case{50, 15, 8}}) {
        SCOPED_TRACE(testing::Message() << c.base << " at " << c.percent);
        SetUp();
        state.ownedUpgrades[1] = {"allstats", 1};
        warrior().baseStrength = c.base;
        // Of these 9 points 1 comes from the upgrade and 8 are the day's boost, so after the
        // injury current stands 1 above the new base.
        warrior().strength = c.base + 9;
        warrior().potential = 0;
        scriptNewDangerGlory();
        rng.expect(1, 1000, 1000);
        rng.expect(1, 200, 1);
        rng.expect(1, 119, 1);
        // Picks a band roll whose tier allows the wanted percentage: 1 for the first tier, 70 for
        // the second, 90 for the third.
        const int band = c.percent <= 8 ? 1 : c.percent <= 15 ? 70 : 90;
        const InjuryTier& t = QuestInjuryTiers[band == 1 ? 0 : band == 70 ? 1 : 2];
        rng.expect(1, 100, band);
        rng.expect(t.percentMin, t.percentMax, c.percent);
        rng.expect(t.daysMin, t.daysMax, t.daysMin);
        rng.expect(1, 90, 90);
        rng.expect(1, 100, 100);
        resolve();
        EXPECT_EQ(warrior().injuryStrengthLoss, c.loss);
        EXPECT_EQ(warrior().baseStrength, c.base - c.loss);
        EXPECT_EQ(warrior().strength, c.base - c.loss + 1);
        EXPECT_EQ(warrior().intangibles, 50);
    }
}

TEST_F(QuestFixture, GoldIsFoundBelowTheGloryAndCountsForAGoldMission)
{
    for (const auto& [roll, found] : {std::pair{49, true}, std::pair{50, false}}) {
        SCOPED_TRACE(roll);
        SetUp();
        warrior().potential = 0;
        // Set anew in each case, since SetUp does not undo the progress made by the one before.
        state.mission.kind = MissionCollectGold;
        state.mission.progress = 100;
        scriptNewDangerGlory();
        rng.expect(1, 1000, 1000);
        rng.expect(1, 200, 200);
        rng.expect(1, 90, roll);
        // The amount is drawn only after a find, and the same 1234 goes to both the gold and the
        // mission: 1000 becomes 2234, 100 becomes 1334.
        if (found) rng.expect(500, 2500, 1234);
        rng.expect(1, 100, 100);
        const QuestOutcome out = resolve();
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(out.goldText, found ? "Gold Found: 1,234" : "");
        EXPECT_EQ(state.ludus.gold, found ? 2234 : 1000);
        EXPECT_EQ(state.mission.progress, found ? 1334 : 100);
    }
}

// Potential gates every try: 0 or below gives nothing; a gain may spend the last point,
// after which the pass stops.
TEST_F(QuestFixture, GainsNeedPotentialAndStopWhenItIsSpent)
{
    for (int potential : {0, -2}) {
        SCOPED_TRACE(potential);
        SetUp();
        warrior().potential = potential;
        scriptSoundReturn();
        // A branch roll of 1 is below the glory and so the generous one, but it still brings no
        // try at a gain.
        rng.expect(1, 100, 1);
        resolve();
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(warrior().potential, potential);
        EXPECT_EQ(warrior().baseStrength, 50);
    }
    SetUp();
    warrior().potential = 1;
    scriptSoundReturn();
    rng.expect(1, 100, 100);  // plain branch
    rng.expect(1, 200, 1);    // bonus chance: 1 <= Potential 1
    // The bonus is added to the plain chance of 300, so the 325 below is the highest roll that
    // still gains.
    rng.expect(25, 100, 25);
    rng.expect(1, 1000, 325);  // 300 + 25: a gain
    rng.expect(1, 100, 20);    // two points
    rng.expect(1, 100, 60);    // Potential spent
    resolve();
    // The other four stats have no draws scripted: the pass must break off as soon as Potential
    // reaches 0.
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(warrior().potential, 0);
    EXPECT_EQ(warrior().baseStrength, 52);
    EXPECT_EQ(warrior().strength, 52);
    // The mark holds the points gained, not just the fact of a gain.
    EXPECT_EQ(state.dayLedger.strengthGainMark[3], 2);
}

TEST_F(QuestFixture, PassesRepeatUntilAStatGainsAndMarkOnlyTheGains)
{
    state.dayLedger.speedGainMark[3] = 1;  // from the day's training
    scriptSoundReturn();
    // One branch roll serves all passes; the second pass below starts straight with its bonus
    // roll.
    rng.expect(1, 100, 100);
    for (int s = 0; s < 5; ++s) {  // a whole pass without a gain
        rng.expect(1, 200, 200);
        rng.expect(1, 1000, 1000);
    }
    // A gain by Strength does not cut the pass short. The other four stats still get their tries,
    // and then no third pass begins.
    scriptStrengthPass();
    resolve();
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(warrior().baseStrength, 51);
    EXPECT_EQ(state.dayLedger.strengthGainMark[3], 1);
    EXPECT_EQ(state.dayLedger.speedGainMark[3], 1);
    EXPECT_EQ(state.dayLedger.agilityGainMark[3], 0);
    EXPECT_EQ(warrior().potential, 20);
}

// A branch roll below the glory (50) is generous: chance 700 and two points at 40 or less.
TEST_F(QuestFixture, GenerousBranchBelowTheGlory)
{
    struct Case {
        int branch;
        int expectedStrength;  // 700 gains in the generous branch only; its 40 gives two points
    };
    for (const Case c : {Case{49, 52}, Case{50, 50}}) {
        SCOPED_TRACE(c.branch);
        SetUp();
        scriptSoundReturn();
        rng.expect(1, 100, c.branch);
        rng.expect(1, 200, 200);
        // 700 is the edge of the generous chance and far above the plain 300, so the same roll
        // gains in one branch and misses in the other.
        rng.expect(1, 1000, 700);
        if (c.branch < 50) {
            rng.expect(1, 100, 40);
            rng.expect(1, 100, 100);
        }
        for (int s = 0; s < 4; ++s) {
            rng.expect(1, 200, 200);
            // In the plain case the other stats must gain, or the pass would count as empty and a
            // further one would draw beyond the script.
            rng.expect(1, 1000, c.branch < 50 ? 1000 : 1);
            if (c.branch >= 50) {
                rng.expect(1, 100, 21);  // one point: above the plain 20
                rng.expect(1, 100, 100);
            }
        }
        resolve();
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(warrior().baseStrength, c.expectedStrength);
        EXPECT_EQ(warrior().baseSpeed, c.branch < 50 ? 50 : 51);
    }
}

TEST_F(QuestFixture, TheQuestEndsWithTheOutcomeAndIsNeverResolvedTwice)
{
    warrior().potential = 0;
    scriptSoundReturn();
    rng.expect(1, 100, 1);
    EXPECT_EQ(resolve().fate, QuestFate::Sound);
    EXPECT_TRUE(warrior().questKind.empty());
    EXPECT_EQ(warrior().questDanger, 0);
    EXPECT_EQ(warrior().questGlory, 0);
    // Taken after the first outcome, so the comparison shows that a repeated call alters nothing,
    // the offers included.
    const GameState after = state;
    EXPECT_EQ(resolve().fate, QuestFate::NothingDue);
    EXPECT_EQ(state, after);
}

}  // namespace
}  // namespace corvale
