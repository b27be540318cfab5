/*
 * Clicks training boxes on a bare GameState and checks that the warrior's stored plan and his fee
 * move together. clickTrainingBox returns the new choice, or -1 when it refuses.
 */
#include <gtest/gtest.h>

#include "development/training_options.h"

namespace corvale {
namespace {

// Each click moves a category by the stored choice, and the fee follows the plan.
TEST(ClickTrainingBox, TransitionTable)
{
    struct Case {
        int stored;
        bool intensive;
        int choice, fee;
    };
    // A click on the box that is already chosen clears it, while the other box replaces the
    // choice: stored 2 with an intensive click gives 0, stored 2 with a normal one gives 1.
    for (const Case c : {Case{0, false, 1, 25}, Case{0, true, 2, 50}, Case{1, false, 0, 0},
                         Case{1, true, 2, 50}, Case{2, false, 1, 25}, Case{2, true, 0, 0}}) {
        for (int category = 0; category < TrainingAllStatsIndex; ++category) {
            SCOPED_TRACE(testing::Message() << "stored " << c.stored << " intensive " << c.intensive
                                            << " category " << category);
            GameState state;
            RosterWarrior& w = state.roster[2];
            w.name = "Varro";
            w.*TrainingOptions[category].plan = c.stored;
            w.trainingFee = trainingFee(w);
            EXPECT_EQ(clickTrainingBox(state, 2, category, c.intensive), c.choice);
            EXPECT_EQ(w.*TrainingOptions[category].plan, c.choice);
            EXPECT_EQ(w.trainingFee, c.fee);
        }
    }
}

// The fee is summed again from the plans, not adjusted by a difference. Normal strength training
// adds 25 to the 300 of the all-stats plan, the second click takes it off, and five intensive
// plans give 5 * 50 + 300 = 550.
TEST(ClickTrainingBox, TheFeeIsThePlansCostWhateverItWasBefore)
{
    GameState state;
    RosterWarrior& w = state.roster[1];
    w.name = "Varro";
    w.trainingAllStats = 2;  // no box shows it, and it keeps its cost
    w.trainingFee = 9999;    // a damaged save
    clickTrainingBox(state, 1, 0, false);
    EXPECT_EQ(w.trainingFee, 325);
    w.trainingFee = -40;
    clickTrainingBox(state, 1, 0, false);
    EXPECT_EQ(w.trainingFee, 300);
    EXPECT_EQ(w.trainingAllStats, 2);
    for (int category = 0; category < TrainingAllStatsIndex; ++category)
        clickTrainingBox(state, 1, category, true);
    EXPECT_EQ(w.trainingFee, 550);
}

TEST(ClickTrainingBox, EmptySlotsAndTheAllStatsCategoryAreLeftAlone)
{
    GameState state;
    EXPECT_EQ(clickTrainingBox(state, 1, 0, false), -1);
    EXPECT_EQ(state.roster[1].trainingStrength, 0);
    // With the slot now named, only the category can be the reason for the refusal.
    state.roster[1].name = "Varro";
    EXPECT_EQ(clickTrainingBox(state, 1, TrainingAllStatsIndex, false), -1);
    EXPECT_EQ(clickTrainingBox(state, 4, 0, false), -1);
    EXPECT_EQ(state.roster[1].trainingAllStats, 0);
    EXPECT_EQ(state.roster[1].trainingFee, 0);
}

}  // namespace
}  // namespace corvale
