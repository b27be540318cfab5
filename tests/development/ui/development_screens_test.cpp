/*
 * Opens the training, brew, quest assignment and quest outcome pop-ups on a prepared GameState and
 * works them as a player would. Most tests go through inPopup, which shows a pop-up by name and
 * runs the test's callback while it is on screen. What the callback clicked is then checked in
 * three places: the labels, the shared state and the list of recorded audio events. Tests that
 * must change nothing copy the state first and compare the whole of it afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <array>
#include <functional>
#include <utility>

#include "development/training_options.h"
#include "support/ui_fixture.h"

namespace corvale::test {
namespace {

// Slot 1 holds Varro, the primary fighter; slot 3 holds Kaeso, back from a quest.
struct DevelopmentScreens : UiFixture {
    void SetUp() override
    {
        RosterWarrior& v = state.roster[1];
        v.name = "Varro Tull";
        v.injury = "Healthy";
        // Strength is above its base of 60, so a label that showed the base value instead of the
        // current one would be noticed.
        v.strength = 72, v.speed = 55, v.agility = 61, v.durability = 80, v.intangibles = 40;
        v.baseStrength = 60, v.baseSpeed = 55, v.baseAgility = 61, v.baseDurability = 80;
        v.baseIntangibles = 40;
        v.potential = 10;
        v.contractSeasons = 2, v.salary = 300;
        state.ludus.primarySlot = 1;
        // Exactly the price of the first brew and one short of the second's 41, so the lab is
        // tested on both sides of the limit.
        state.ludus.gold = 40;
        state.brewOffers[1] = {"Bull Draught", 9, 15, 2, 40};
        state.brewOffers[2] = {"Swift Elixir", 25, 30, 5, 41};
        state.brewOffers[3] = {"Dragon Blood", 40, 60, 15, 200};
        // The figures after the name are days, danger and glory, and no two of the three quests
        // share one, so a label filled from the wrong row or column fails its check.
        state.questOffers[1] = {"Caves of Arpad", 3, 7, 20};
        state.questOffers[2] = {"Sunken Temple", 6, 25, 44};
        state.questOffers[3] = {"Black Marsh", 10, 70, 90};
        RosterWarrior& k = state.roster[3];
        k.name = "Kaeso Dun";
        k.injury = "Healthy";
        k.strength = k.baseStrength = 50;
        k.potential = 0;
        k.questKind = "major";
        k.questDanger = 20;
        k.questGlory = 50;
    }
    // Shows the pop-up and acts in it; closes it when the action did not. Returns whether the
    // action left it open.
    bool inPopup(const std::string& name, const std::function<void(Popup&)>& act)
    {
        // Stays false if the pop-up never appears, but then the check on showPopup fails as well.
        bool leftOpen = false;
        app.modalHook = [&](Popup& p) {
            // The hook is called for every pop-up, also for a help page opened from inside act.
            // Such a page is noted and accepted here, because act looks for controls that only the
            // named pop-up has.
            if (p.objectName() != QString::fromStdString(name)) {  // a help page over it
                helpShown = p.objectName().toStdString();
                p.accept();
                return;
            }
            act(p);
            // Must be read before done(0), which hides the pop-up and would make every action look
            // as if it had closed it.
            leftOpen = p.isVisible();
            if (leftOpen) p.done(0);
        };
        EXPECT_TRUE(app.showPopup(name));
        settle();
        // The hook holds references to leftOpen and act, which end with this call. Left in place,
        // it would reach through them at the next pop-up.
        app.modalHook = nullptr;
        return leftOpen;
    }
    // Counts exact matches of the whole event text, so a test can tell one sound from the same
    // sound played twice.
    int heard(const std::string& event) const
    {
        return static_cast<int>(std::count(audio.events.begin(), audio.events.end(), event));
    }
    std::string helpShown;
};

TEST_F(DevelopmentScreens, TrainingShowsTheStoredPlanAndChangesNothingUntilAClick)
{
    RosterWarrior& v = state.roster[1];
    v.trainingStrength = 2, v.trainingDurability = 1, v.trainingAllStats = 1;
    // Strength at 2 costs 50, durability at 1 costs 25 and the all-stats plan at 1 costs 150,
    // which makes the 225 expected in Label8.
    v.trainingFee = trainingFee(v);
    state.ui.trainingSlot = 1;
    // The screen has to load the same way whether the guard was left at 0 or at 1 by an earlier
    // visit.
    for (int guard : {0, 1}) {
        SCOPED_TRACE(guard);
        state.ui.trainingChecksBusy = guard;
        audio.events.clear();
        // v refers to the live slot, so a real copy is needed to compare against once the screen
        // has closed.
        const RosterWarrior before = v;
        inPopup("train", [&](Popup& p) {
            EXPECT_EQ(caption(findIn<QLabel>(&p, "Label2")), "Assign Training: Varro Tull");
            EXPECT_EQ(caption(findIn<QLabel>(&p, "Label3")), "Current Strength: 72");
            EXPECT_EQ(caption(findIn<QLabel>(&p, "Label7")), "Current Intangibles: 40");
            EXPECT_EQ(caption(findIn<QLabel>(&p, "Label8")), "225");
            EXPECT_FALSE(findIn<QCheckBox>(&p, "Check1")->isChecked());
            // Each category owns two neighbouring boxes, normal then intensive: category c has
            // Check(2c + 1) and Check(2c + 2). Strength, category 0, at 2 ticks Check2;
            // durability, category 3, at 1 ticks Check7.
            EXPECT_TRUE(findIn<QCheckBox>(&p, "Check2")->isChecked());
            EXPECT_TRUE(findIn<QCheckBox>(&p, "Check7")->isChecked());
            EXPECT_EQ(findIn<QCheckBox>(&p, "Check3")->text(), "Normal: Wind Sprints - 25 Gold");
            // The all-stats plan is stored and paid for, yet its box is not offered.
            EXPECT_TRUE(findIn<QCheckBox>(&p, "Check11")->isHidden());
            EXPECT_EQ(state.ui.trainingChecksBusy, 0);
        });
        EXPECT_EQ(state.roster[1], before);
        // Ticking the boxes from the stored plan while loading must not count as clicks, or the
        // sound would play and the plan would change.
        EXPECT_EQ(heard("sound train.wav"), 0);
        EXPECT_EQ(state.ui.trainingChecksBusy, 1);  // set as the screen closes
    }
}

// The two boxes of a category exclude each other, so one click may change both. The fee goes 0,
// 25, 50, 25 for strength and then 75 when intensive intangibles add 50.
TEST_F(DevelopmentScreens, EachTrainingClickPlaysOnceAndMovesTheCategory)
{
    state.ui.trainingSlot = 1;
    inPopup("train", [&](Popup& p) {
        auto* normal = findIn<QCheckBox>(&p, "Check1");
        auto* intensive = findIn<QCheckBox>(&p, "Check2");
        auto* fee = findIn<QLabel>(&p, "Label8");
        EXPECT_EQ(caption(fee), "0");
        normal->click();
        EXPECT_EQ(caption(fee), "25");
        intensive->click();
        EXPECT_FALSE(normal->isChecked());
        EXPECT_TRUE(intensive->isChecked());
        EXPECT_EQ(caption(fee), "50");
        normal->click();
        EXPECT_TRUE(normal->isChecked());
        EXPECT_FALSE(intensive->isChecked());
        EXPECT_EQ(caption(fee), "25");
        findIn<QCheckBox>(&p, "Check10")->click();
        EXPECT_EQ(caption(fee), "75");
        // Four clicks give four sounds: unticking the partner box must not be handled as a click
        // of its own.
        EXPECT_EQ(heard("sound train.wav"), 4);
        // The help page passes through the same hook, which closes it, and the training screen
        // below keeps its fee.
        click(findIn<QLabel>(&p, "Image5"));  // help, over the screen
        EXPECT_EQ(caption(fee), "75");
        click(findIn<QLabel>(&p, "Image1"));
    });
    EXPECT_EQ(helpShown, "help9");
    EXPECT_EQ(state.roster[1].trainingStrength, 1);
    EXPECT_EQ(state.roster[1].trainingIntangibles, 2);
    EXPECT_EQ(state.roster[1].trainingFee, 75);
    EXPECT_EQ(audio.events.back(), "sound click.wav");
}

TEST_F(DevelopmentScreens, BrewLabEnablesOnlyWhatTheGoldBuys)
{
    const GameState before = state;
    // With 40 gold the first brew is enabled, while those for 41 and 200 are disabled. The
    // disabled name is clicked all the same, to show that the click buys nothing and does not
    // close the lab.
    const bool leftOpen = inPopup("potion", [&](Popup& p) {
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label14")), "Bull Draught");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label7")), "25-30%");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label10")), "15");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label9")), "200");
        EXPECT_TRUE(findIn<QLabel>(&p, "Label14")->isEnabled());
        EXPECT_FALSE(findIn<QLabel>(&p, "Label1")->isEnabled());
        EXPECT_FALSE(findIn<QLabel>(&p, "Label8")->isEnabled());
        click(findIn<QLabel>(&p, "Label8"));  // refused: too dear
        click(findIn<QLabel>(&p, "Image5"));
    });
    EXPECT_TRUE(leftOpen);
    EXPECT_EQ(helpShown, "help3");
    EXPECT_EQ(state, before);
}

// The figures are bare numbers: each column carries its heading just above the first row.
TEST_F(DevelopmentScreens, BrewLabHeadsEachFigureColumn)
{
    inPopup("potion", [&](Popup& p) {
        const std::array<std::pair<const char*, const char*>, 3> columns = {
            {{"headingBonus", "Label4"}, {"headingDanger", "Label5"}, {"headingPrice", "Label6"}}};
        const std::array<const char*, 3> captions = {"Bonus", "Danger", "Gold"};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            QLabel* heading = findIn<QLabel>(&p, columns[c].first);
            QLabel* figure = findIn<QLabel>(&p, columns[c].second);
            // ASSERT_NE leaves only the lambda, which is enough to keep a null heading from being
            // used below.
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(caption(heading), captions[c]);
            EXPECT_TRUE(heading->isVisibleTo(&p));
            // Matching centres tie the heading to its column whatever the two widths are. The next
            // two checks keep it between the help button and the first figure.
            EXPECT_EQ(heading->geometry().center().x(), figure->geometry().center().x());
            EXPECT_LE(heading->geometry().bottom(), figure->geometry().top());
            EXPECT_GT(heading->geometry().top(), findIn(&p, "Image5")->geometry().bottom());
        }
    });
}

TEST_F(DevelopmentScreens, ADrinkClosesTheLab)
{
    const bool leftOpen =
        inPopup("potion", [&](Popup& p) { click(findIn<QLabel>(&p, "Label14")); });
    EXPECT_FALSE(leftOpen);
    // The drink's own sound has to come first, with no click sound ahead of it.
    EXPECT_EQ(audio.events.front(), "sound potion.wav");
    EXPECT_EQ(state.roster[1].brewTaken, 1);
    // The brew costs all of the 40 gold, so a price equal to the purse is accepted.
    EXPECT_EQ(state.ludus.gold, 0);
}

TEST_F(DevelopmentScreens, QuestAssignmentSendsTheWarriorAndCloses)
{
    // The screen takes the roster slot to send from handOverValue, so it must be set before the
    // pop-up is shown.
    state.ui.handOverValue = 1;
    const bool leftOpen = inPopup("questset", [&](Popup& p) {
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label6")), "Varro Tull");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label2")), "Sunken Temple");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label5")), "25");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label1")), "44");
        EXPECT_EQ(caption(findIn<QLabel>(&p, "Label13")), "10");
        // Clicking a quest's name picks that row: the second offer's 6 days and 44 glory end up on
        // the warrior.
        click(findIn<QLabel>(&p, "Label2"));
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(state.roster[1].questKind, "major");
    EXPECT_EQ(state.roster[1].daysAway, 6);
    EXPECT_EQ(state.roster[1].questGlory, 44);
    EXPECT_TRUE(audio.heard("sound spell.wav"));
}

TEST_F(DevelopmentScreens, QuestAssignmentExitAndHelpChangeNothing)
{
    state.ui.handOverValue = 1;
    // Copied after handOverValue is set, so that this preparation does not count as a change.
    const GameState before = state;
    inPopup("questset", [&](Popup& p) {
        click(findIn<QLabel>(&p, "Image5"));
        click(findIn<QLabel>(&p, "Image1"));
    });
    EXPECT_EQ(helpShown, "help15");
    EXPECT_EQ(state, before);
    EXPECT_EQ(audio.events.back(), "sound train.wav");
}

TEST_F(DevelopmentScreens, QuestOutcomeTellsPlaysAndClearsTheQuest)
{
    state.ui.handOverValue = 3;
    inPopup("questres", [&](Popup& p) {
        const QString text = caption(findIn<QLabel>(&p, "Label1"));
        EXPECT_TRUE(text.startsWith("Kaeso Dun ")) << text.toStdString();
        // The quest is settled before the player presses anything, so closing the pop-up has
        // nothing left to apply.
        EXPECT_TRUE(state.roster[3].questKind.empty());  // resolved as the screen loaded
        EXPECT_EQ(audio.events.front(), "media questmus.mp3");
        click(findIn<QLabel>(&p, "Image1"));
    });
    // Closing stops the music first and plays the button's sound second; the other way round, the
    // stop would follow the sound. Taking the last two entries needs at least two recorded events.
    const std::vector<std::string> tail(audio.events.end() - 2, audio.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"stop", "sound train.wav"}));
}

TEST_F(DevelopmentScreens, QuestOutcomeWithNothingDueChangesNothing)
{
    // Slot 1 has no quest, so there is no outcome to tell: the second label stays hidden and the
    // quest music is not started.
    state.ui.handOverValue = 1;
    const GameState before = state;
    inPopup("questres", [&](Popup& p) {
        EXPECT_TRUE(findIn<QLabel>(&p, "Label2")->isHidden());
        click(findIn<QLabel>(&p, "Image1"));
    });
    EXPECT_EQ(state, before);
    EXPECT_FALSE(audio.heard("media questmus.mp3"));
}

// The hook is set by hand here, since the pop-up is opened by a click on the roster and not by
// showPopup as in inPopup.
TEST_F(DevelopmentScreens, TheRosterOpensTheTrainingScreenForItsRow)
{
    state.roster[1].questKind.clear();
    state.ludus.primarySlot = 0;
    app.switchScreen("mainrost");
    // Slots count from 1, so a 0 that is still here afterwards means that no training screen was
    // shown.
    int shownFor = 0;
    app.modalHook = [&](Popup& p) {
        shownFor = state.ui.trainingSlot;
        // The normal box of agility, category 2, which adds 25 to the fee.
        findIn<QCheckBox>(&p, "Check5")->click();
        p.done(0);
    };
    click(find<QLabel>("Image12"));
    settle();
    app.modalHook = nullptr;
    EXPECT_EQ(shownFor, 1);
    EXPECT_EQ(state.roster[1].trainingAgility, 1);
    EXPECT_EQ(state.roster[1].trainingFee, 25);
    EXPECT_FALSE(find<QLabel>("Image26")->isHidden());  // stop training shown now
}

}  // namespace
}  // namespace corvale::test
