/*
 * Drives the off-season screens as a player would: widgets are found by name and clicked, and the
 * captions, sounds, dialogs and game state are checked afterwards. The contract phase (eos)
 * settles the roster and leads to the draft (eos2) or straight to the new season (nextse). Popups
 * for negotiation, free agents, cards, retirement and help are answered inside app.modalHook,
 * which runs while the popup is open. Popups learn whom they concern from state.ui.handOverValue,
 * so a test that opens one directly must set it first. A screen change is complete only after
 * settle().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/hall_of_fame_file.h"
#include "personnel/contract_replies.h"
#include "personnel/negotiation.h"
#include "roster/roster_rules.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale::test {
namespace {

// Slot 1: Gaius, expired; slot 2: Marcus, injured, two seasons at 300 left; slot 3 empty.
struct OffSeason : UiFixture {
    // The tests' sums start from these figures: 2000 gold, Marcus's salary of 300 for two more
    // seasons, and Gaius at 250 with no season left.
    void SetUp() override
    {
        state.calendar.season = 3;
        state.manager.loyalty = 10;
        state.ludus.gold = 2000;
        RosterWarrior& g = state.roster[1];
        g.name = "Gaius Varro";
        g.age = 24;
        g.strength = 55;
        g.speed = 48;
        g.agility = 61;
        g.durability = 50;
        g.intangibles = 40;
        g.seasonWins = 12;
        g.seasonLosses = 3;
        g.seasonKills = 1;
        g.injury = "Healthy";
        g.salary = 250;
        g.contractSeasons = 0;
        RosterWarrior& m = state.roster[2];
        m.name = "Marcus Tullo";
        m.age = 31;
        m.injury = "Broken Rib";
        m.injuryPercent = 12;
        m.salary = 300;
        m.contractSeasons = 2;
    }
    QString text(const char* name) { return caption(find<QLabel>(name)); }
    // isVisibleTo asks whether the widget would be visible if its screen were, so the result does
    // not depend on a window being open. A name that no widget has also counts as not shown.
    bool shown(const char* name)
    {
        QWidget* w = find(name);
        return w && w->isVisibleTo(app.currentScreen());
    }
};

// A row's buttons follow its contract. Gaius's has expired, so Image1, which opens his
// negotiation, is there; Marcus has seasons left and gets Image10, his release; the empty third
// row shows nothing.
TEST_F(OffSeason, ContractPhaseRowsAndARelease)
{
    app.switchScreen("eos");
    EXPECT_TRUE(audio.heard("media conmusic.mp3"));
    EXPECT_EQ(text("Label2"), "2,000");
    EXPECT_EQ(text("Label71"), "Gaius Varro  12-3-1");
    EXPECT_EQ(text("Label1"), "Contract Expired");
    EXPECT_EQ(text("Label65"), "Healthy");
    EXPECT_EQ(text("Label68"), "24");
    EXPECT_EQ(text("Label19"), "61");
    EXPECT_EQ(text("Label5"), "2 Seasons (300)");
    EXPECT_EQ(text("Label6"), "Broken Rib 12%");
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(shown("Image3"));
    EXPECT_FALSE(shown("Image4"));
    EXPECT_TRUE(shown("Image10"));
    EXPECT_FALSE(shown("Label8"));
    EXPECT_FALSE(shown("Image11"));
    EXPECT_FALSE(shown("Image13"));

    // The roster's own question: saying No keeps him; Yes pays out his 600 and empties the row.
    dialogs.answers = {false, true};
    // The question is built before the clicks, because the release empties the slot it is made
    // from.
    const std::string question = releaseQuestion(state.roster[2]);
    click(find("Image10"));
    EXPECT_EQ(state.roster[2].name, "Marcus Tullo");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Confirmation");
    EXPECT_EQ(dialogs.messages[0].text, question);
    // The second click takes the second scripted answer, Yes. Two seasons at 300 are paid out, so
    // 2,000 falls to 1,400.
    click(find("Image10"));
    EXPECT_TRUE(state.roster[2].isEmpty());
    EXPECT_EQ(state.ludus.gold, 1400);
    EXPECT_EQ(text("Label2"), "1,400");
    EXPECT_FALSE(shown("Label4"));
    EXPECT_FALSE(shown("Image10"));
    EXPECT_TRUE(audio.heard("sound release.wav"));
}

// Every column heading, and the longest injury the game draws, is shown whole in its label.
TEST_F(OffSeason, ContractPhaseHeadingsAndHealthFitTheirLabels)
{
    // Label6 shows the injury and its percentage together, so the widest text needs both a long
    // name and two digits.
    state.roster[2].injury = "Fractured Shoulder Blade";
    state.roster[2].injuryPercent = 15;
    app.switchScreen("eos");
    for (const char* name : {"Label3", "Label13", "Label14", "Label15", "Label16", "Label6"}) {
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        // The text is measured in the label's own font against contentsRect, the area left inside
        // the frame and margins. Anything wider would be cut off on screen.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << name << " '" << label->text().toStdString() << "'";
    }
    // Fitting is not enough by itself: a shortened heading would fit too, so the longest is
    // checked word for word.
    EXPECT_EQ(text("Label16"), "Intangibles");
}

// Each row's age box stands beside its name and contract bars: where its picture lies over a
// bar it is clear, and it is painted behind the age.
TEST_F(OffSeason, ContractPhaseAgeBoxesLeaveTheBarsClear)
{
    app.switchScreen("eos");
    struct RowPictures {
        const char* plate;
        std::array<const char*, 2> bars;
        const char* age;
    };
    // One entry for each of the three rows: the age box's picture, the two bars it may lie over,
    // and the age label in front of it.
    const RowPictures rows[] = {{"Image6", {"Image5", "Image2"}, "Label68"},
                                {"Image14", {"Image12", "Image8"}, "Label7"},
                                {"Image17", {"Image16", "Image15"}, "Label11"}};
    for (const RowPictures& row : rows) {
        auto* plate = find<QLabel>(row.plate);
        ASSERT_NE(plate, nullptr) << row.plate;
        // The picture as it is shown: stretched over the label.
        const QImage shown = plate->pixmap().toImage().scaled(plate->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
        ASSERT_FALSE(shown.isNull()) << row.plate;
        // Turns a point on the screen into a point of the picture by taking off the label's
        // corner. geometry() is relative to the parent, so plate, bars and age must share one
        // parent for this to work.
        const auto alphaAt = [&](QPoint onScreen) {
            return qAlpha(shown.pixel(onScreen - plate->geometry().topLeft()));
        };
        for (const char* bar : row.bars) {
            const QRect overlap = plate->geometry() & find(bar)->geometry();
            // Without an overlap the pixel loop below would check nothing and still pass.
            ASSERT_FALSE(overlap.isEmpty()) << bar;
            // QRect's bottom() and right() are the last row and column inside the rectangle, so
            // the loops include them.
            for (int y = overlap.top(); y <= overlap.bottom(); ++y)
                for (int x = overlap.left(); x <= overlap.right(); ++x)
                    ASSERT_EQ(alphaAt({x, y}), 0) << row.plate << " over " << bar << " at " << x;
        }
        // Alpha 255 at the middle of the age label means the box is solid there, so the number has
        // its background.
        EXPECT_EQ(alphaAt(find(row.age)->geometry().center()), 255) << row.age;
    }
}

// The mood comes from the fixture's random numbers, so the warrior may make offers or refuse. The
// hook notes which it was, and the checks afterwards follow that branch.
TEST_F(OffSeason, NegotiationShowsItsOffersAndAnAcceptanceSettlesTheRow)
{
    app.switchScreen("eos");
    bool offered = false;
    app.modalHook = [&](Popup& p) {
        EXPECT_EQ(p.objectName(), "contneg");
        auto* decline = findIn<QLabel>(&p, "Label8");
        auto* one = findIn<QLabel>(&p, "Label3");
        // Enabled offer labels are the sign that offers were made; the 1-season label stands for
        // all five.
        offered = one->isEnabled();
        if (offered) {
            EXPECT_EQ(one->text(), QString("1 Season - %1 Gold per season")
                                       .arg(state.contractOffers[1].goldPerSeason));
            EXPECT_EQ(findIn<QLabel>(&p, "Label6")->text(),
                      QString("5 Seasons - %1 Gold per season")
                          .arg(state.contractOffers[5].goldPerSeason));
            EXPECT_EQ(decline->text(), "Choose Not to Resign Warrior");
            // Clicking an offer's label accepts it; Label6 is the one for five seasons.
            click(findIn(&p, "Label6"));
        } else {
            EXPECT_EQ(decline->text(), "Exit Contract Screen");
            click(decline);
        }
    };
    // The click returns only after the popup has closed, so the results can be checked straight
    // away.
    click(find("Image1"));
    // The hook holds a reference to the local variable offered, while the app belongs to the
    // fixture and outlives the test body. It is removed before that reference can dangle.
    app.modalHook = nullptr;
    // The talk counts as settled whether he signed or not, which takes both buttons off the row,
    // so there is no second try.
    EXPECT_EQ(state.roster[1].contractSettled, 1);
    EXPECT_FALSE(shown("Image1"));
    EXPECT_FALSE(shown("Image3"));
    if (offered) {
        EXPECT_EQ(state.roster[1].contractSeasons, 5);
        // The first season is paid at signing: one season's gold goes, not five.
        EXPECT_EQ(state.ludus.gold, 2000 - state.contractOffers[5].goldPerSeason);
        EXPECT_EQ(text("Label1"),
                  QString("5 Seasons (%1)").arg(state.contractOffers[5].goldPerSeason));
    } else {
        EXPECT_EQ(text("Label1"), "Contract Expired");
    }
}

// With scripted draws: Gaius is glad and asks 180, 160, 140, 120 and 100 a season. The offers
// are shown all five or none, as the gold covers the dearest; then the refusal shows no offer
// and the exit caption.
TEST_F(OffSeason, NegotiationCaptionsFollowTheGold)
{
    ScriptedRandom script;
    // A second App runs on the scripted numbers but shares the fixture's state, so the results are
    // read from state as usual.
    App talkApp{state, script, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR};
    // Queues the draws that set his mood. The two adjustments of 25 cancel out, so the scripted
    // score is the final one: 100 makes him glad, 471 makes him refuse.
    auto mood = [&](int score) {
        script.expect(1, 500, score);
        script.expect(1, 220, 1);  // Intangibles 40: calmed by 25
        script.expect(25, 50, 25);
        script.expect(1, 40, 40);  // Loyalty 10: annoyed by 25
        script.expect(25, 50, 25);
    };
    // The round with 179 gold must leave the salary as it was. It also runs first, because the
    // acceptance at 180 gold overwrites the salary with 120.
    const std::int32_t salaryBefore = state.roster[1].salary;
    // One gold below the dearest offer, then exactly that offer: 179 hides all five, even the 100
    // a season he would take for five seasons.
    for (const double gold : {179.0, 180.0}) {
        SCOPED_TRACE(gold);
        const bool shown = gold >= 180;
        mood(100);
        // Picks his reply out of forty. Replies are counted from 1, so the 3 drawn here is
        // ContractRepliesGlad[2] below.
        script.expect(1, 40, 3);
        script.expect(50, 120, 100);
        for (int i = 0; i < 5; ++i) script.expect(1, 220, 220);
        script.expect(1, 50, 50);
        // One draw for each season beyond the first. All at their lowest, 20, they match the steps
        // between the offers: 180, 160, 140, 120, 100.
        for (int i = 0; i < 4; ++i) script.expect(20, 60, 20);
        // The round before settled the contract, and a warrior with seasons left gets no talk, so
        // both fields go back to expired and unsettled.
        state.roster[1].contractSeasons = 0;
        state.roster[1].contractSettled = 0;
        state.ludus.gold = gold;
        state.ui.handOverValue = 1;
        talkApp.modalHook = [&](Popup& p) {
            // Labels, frames and captions run in parallel from one to five seasons; the widget
            // numbers do not follow that order.
            const std::array<const char*, 5> labels = {"Label3", "Label1", "Label4", "Label5",
                                                       "Label6"};
            const std::array<const char*, 5> frames = {"Image4", "Image1", "Image2", "Image3",
                                                       "Image5"};
            const std::array<const char*, 5> captions = {
                "1 Season - 180 Gold per season", "2 Seasons - 160 Gold per season",
                "3 Seasons - 140 Gold per season", "4 Seasons - 120 Gold per season",
                "5 Seasons - 100 Gold per season"};
            for (std::size_t i = 0; i < labels.size(); ++i) {
                SCOPED_TRACE(labels[i]);
                auto* label = findIn<QLabel>(&p, labels[i]);
                EXPECT_EQ(label->isEnabled(), shown);
                EXPECT_EQ(label->text(), shown ? captions[i] : "");
                EXPECT_EQ(findIn(&p, frames[i])->isVisibleTo(&p), shown);
            }
            EXPECT_EQ(caption(findIn(&p, "Label2")),
                      QString::fromStdString(std::string(ContractRepliesGlad[2])));
            EXPECT_TRUE(findIn(&p, "Image9")->isVisibleTo(&p));
            EXPECT_EQ(caption(findIn(&p, "Label8")), "Choose Not to Resign Warrior");
            click(findIn(&p, "Label5"));  // the 4-season offer: taken only when shown
            // With the offers hidden the click before this must do nothing, so the popup is still
            // open and has to be left by the decline.
            if (!shown) click(findIn(&p, "Label8"));
        };
        EXPECT_TRUE(talkApp.showPopup("contneg"));
        // All the draws must be used up here, or a leftover would be met by the next round's first
        // request.
        EXPECT_TRUE(script.exhausted());
        // Four seasons at 120 take one season's pay: 180 - 120 = 60. The round without offers
        // costs nothing.
        EXPECT_EQ(state.ludus.gold, shown ? 60 : 179);
        EXPECT_EQ(state.roster[1].contractSeasons, shown ? 4 : 0);
        EXPECT_EQ(state.roster[1].salary, shown ? 120 : salaryBefore);
        EXPECT_EQ(state.roster[1].contractSettled, 1);
    }

    state.roster[1].contractSeasons = 0;
    state.roster[1].contractSettled = 0;
    // With 5000 gold the missing offers can only come from his refusal, not from the price.
    state.ludus.gold = 5000;
    mood(471);
    // A refusal draws only its wording, out of 19; none of the draws for the offers follow.
    script.expect(1, 19, 7);
    talkApp.modalHook = [&](Popup& p) {
        for (const char* name : {"Label3", "Label1", "Label4", "Label5", "Label6"})
            EXPECT_FALSE(findIn<QLabel>(&p, name)->isEnabled()) << name;
        EXPECT_EQ(caption(findIn(&p, "Label2")),
                  "I fear I must decline to resign with you, sir. Good luck in your future "
                  "endeavors.");
        EXPECT_EQ(caption(findIn(&p, "Label8")), "Exit Contract Screen");
        click(findIn(&p, "Label8"));
    };
    EXPECT_TRUE(talkApp.showPopup("contneg"));
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(state.ludus.gold, 5000);
    EXPECT_EQ(state.roster[1].contractSeasons, 0);
    EXPECT_EQ(state.roster[1].contractSettled, 1);
}

// Slot 2 is Marcus, with two seasons left. No hook is set to close the popup, so it has to close
// by itself, and it must leave even handOverValue as it was.
TEST_F(OffSeason, NegotiationForAnUnexpiredContractClosesUnseen)
{
    state.ui.handOverValue = 2;
    const GameState before = state;
    EXPECT_TRUE(app.showPopup("contneg"));
    EXPECT_EQ(state, before);
}

TEST_F(OffSeason, CloseLeadsToTheDraftThenTheNewSeason)
{
    // A blank nextse stands in for the real screen while this object lives, so the state after the
    // exit is not touched by what the new season would do.
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    app.switchScreen("eos");
    click(find("Image7"));
    settle();
    // Gaius's expired contract lets him go, Marcus is paid 300, two slots are free.
    EXPECT_TRUE(state.roster[1].isEmpty());
    EXPECT_EQ(state.ludus.gold, 1700);
    EXPECT_TRUE(audio.heard("stop"));
    // Closing the contract phase does not raise the season while the draft is still to come; the
    // way out of the draft does that.
    EXPECT_EQ(state.calendar.season, 3);
    ASSERT_NE(find("Label4"), nullptr);  // the draft screen's first name
    // Spot checks on recruits 1 and 5, the two ends of the list, show that the rows match the
    // recruits in the state.
    EXPECT_EQ(text("Label4"), QString::fromStdString(state.draftRecruits[1].name));
    EXPECT_EQ(text("Label7"), QString("Age: %1").arg(state.draftRecruits[1].age));
    EXPECT_EQ(text("Label39"), QString::fromStdString(state.draftRecruits[5].scoutingNote));

    click(find("Image2"));  // recruit 2
    settle();
    // He takes the lowest free slot, which is Gaius's old one, at a salary of 100 that is paid at
    // once: 1700 - 100 = 1600.
    EXPECT_EQ(state.roster[1].name, state.draftRecruits[2].name);
    EXPECT_EQ(state.roster[1].salary, 100);
    EXPECT_EQ(state.ludus.gold, 1600);
    EXPECT_EQ(state.calendar.season, 4);
    EXPECT_EQ(find("Label4"), nullptr);  // on to the new season
}

TEST_F(OffSeason, CloseNamesTheUnpaidAndGoesStraightToTheNewSeason)
{
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    // The salaries are paid in slot order. Gaius's 250 takes all the gold, so neither Marcus's 300
    // nor Titus's 250 can be paid, and both names go into a single message.
    state.ludus.gold = 250;
    // A season left keeps Gaius under contract, so his salary falls due instead of his leaving
    // with an expired one.
    state.roster[1].contractSeasons = 1;
    state.roster[3] = state.roster[1];
    state.roster[3].name = "Titus Arvo";
    app.switchScreen("eos");
    click(find("Image7"));
    settle();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Marcus Tullo could not be paid next season's salary of 300 Gold and has left the "
              "school.\nTitus Arvo could not be paid next season's salary of 250 Gold and has "
              "left the school.");
    EXPECT_EQ(state.ludus.gold, 0);
    // Two slots are free, but no gold is left for a recruit's 100, so the draft is passed over and
    // the season rises here.
    EXPECT_EQ(state.calendar.season, 4);
    EXPECT_EQ(find("Image7"), nullptr);
}

TEST_F(OffSeason, ExitsWithoutTheirTargetChangeNothing)
{
    // Takes nextse away, so the exits that lead to it have nowhere to go.
    ScopedScreen next("nextse", ScopedScreen::none());
    state.roster[3] = state.roster[2];
    state.roster[3].name = "Titus Arvo";
    state.roster[1].contractSeasons = 1;
    app.switchScreen("eos");
    const GameState before = state;
    click(find("Image7"));  // full roster: the new season is the only way on
    // The salaries must not be charged when the next screen cannot open; otherwise another click
    // would charge them again.
    EXPECT_EQ(state, before);
    EXPECT_NE(find("Image7"), nullptr);

    app.switchScreen("eos2");
    // The snapshot for the draft is taken only after the screen has settled, so anything its
    // opening changes is not blamed on the clicks.
    settle();
    // With slot 3 free the draft has room for a recruit, so only the missing screen can hold back
    // the two clicks below.
    state.roster[3].name.clear();
    const GameState beforeDraft = state;
    click(find("Image1"));
    click(find("Image7"));
    EXPECT_EQ(state, beforeDraft);
}

// Skipping the draft costs nothing and signs nobody: apart from the season number the state must
// equal the snapshot.
TEST_F(OffSeason, SkipRaisesTheSeasonOnce)
{
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    app.switchScreen("eos2");
    const GameState before = state;
    click(find("Image7"));
    settle();
    GameState expected = before;
    expected.calendar.season = 4;
    EXPECT_EQ(state, expected);
}

// The way through the draft passes two exits, and either can raise the season on its own route.
// Together they must raise it once, from 3 to 4.
TEST_F(OffSeason, CloseToTheDraftThenTheSkipRaisesTheSeasonOnce)
{
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    app.switchScreen("eos");
    click(find("Image7"));
    settle();
    EXPECT_EQ(state.calendar.season, 3);
    ASSERT_NE(find("Label46"), nullptr);  // on the draft
    const GameState drafted = state;
    click(find("Image7"));
    settle();
    GameState expected = drafted;
    expected.calendar.season = 4;
    EXPECT_EQ(state, expected);
    EXPECT_EQ(find("Label46"), nullptr);
}

// A second click that reaches a screen on its way out changes nothing more: one settlement,
// one draft, one season.
TEST_F(OffSeason, ExitsRunOnce)
{
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    state.roster[3] = state.roster[2];
    state.roster[3].name = "Titus Arvo";
    state.roster[1].contractSeasons = 1;
    app.switchScreen("eos");
    // The pointer is taken before the first click, and there is no settle() between the clicks, so
    // the second one reaches the same button while its screen is being left.
    QWidget* close = find("Image7");
    click(close);
    click(close);
    settle();
    EXPECT_EQ(state.calendar.season, 4);
    // Each salary is paid once, which leaves 1150; a second settlement would take another 850.
    EXPECT_EQ(state.ludus.gold, 2000 - 250 - 300 - 300);

    state.roster[3].name.clear();
    // A recruit named beforehand is still there after the draft opens, so the name can be checked
    // at the end.
    state.draftRecruits[1].name = "Kaeso Drusus";
    app.switchScreen("eos2");
    settle();
    QWidget* draft = find("Image1");
    QWidget* skip = find("Image7");
    const double gold = state.ludus.gold;
    // The first click decides. The skip and the second draft that follow must neither raise the
    // season again nor take another 100 gold.
    click(draft);
    click(skip);
    click(draft);
    settle();
    EXPECT_EQ(state.calendar.season, 5);
    EXPECT_EQ(state.ludus.gold, gold - 100);
    EXPECT_EQ(state.roster[3].name, "Kaeso Drusus");
}

// The off-season as a player meets it, on the real screens: a roster and a league notice, a
// release and a declined negotiation on the contract phase, the close to the draft, a draft,
// and the new-season screen naming the season that follows.
TEST_F(OffSeason, FromTheNoticesToTheNewSeason)
{
    RosterWarrior& old = state.roster[3];
    old.name = "Old Titus";
    old.age = 60;
    // Ten career wins, like the five of the league warrior below, are too few for the Hall, so the
    // notices end the same way whatever is rolled.
    old.careerWins = 10;
    old.contractSeasons = 1;
    old.salary = 200;
    state.league[2].name = "Old Brennus";
    state.league[2].careerWins = 5;
    std::vector<std::string> shownPopups;
    // Answers the popups in passing and keeps their order. Label8 declines the negotiation; on the
    // notices and the help page Image1 closes.
    app.modalHook = [&](Popup& p) {
        const std::string name = p.objectName().toStdString();
        shownPopups.push_back(name);
        if (name == "contneg")
            click(findIn(&p, "Label8"));
        else
            click(findIn(&p, "Image1"));
    };
    // For ygretire the number is a roster slot and for oretire a league slot, so it is set anew
    // before each.
    state.ui.handOverValue = 3;
    app.showPopup("ygretire");
    state.ui.handOverValue = 2;
    app.showPopup("oretire");
    EXPECT_TRUE(state.roster[3].isEmpty());
    EXPECT_EQ(state.memorial[1].name, "Old Titus");
    // The league slot is filled again by a successor, so the change of name shows that he left;
    // the roster slot stays empty.
    EXPECT_NE(state.league[2].name, "Old Brennus");

    app.switchScreen("eos");
    click(find("Image9"));  // the help page changes nothing
    dialogs.answers = {true};
    click(find("Image10"));  // Marcus: two seasons at 300 paid out
    EXPECT_EQ(state.ludus.gold, 1400);
    click(find("Image1"));  // Gaius: let go
    EXPECT_EQ(state.roster[1].contractSettled, 1);
    click(find("Image7"));
    settle();
    app.modalHook = nullptr;
    // The release question is not in this list, because it goes through dialogs and not through a
    // popup.
    EXPECT_EQ(shownPopups, (std::vector<std::string>{"ygretire", "oretire", "help13", "contneg"}));
    // Three ways out have emptied the roster: Titus retired, Marcus was released, and Gaius left
    // at the close with no new contract.
    for (const RosterWarrior& w : state.roster) EXPECT_TRUE(w.isEmpty());
    ASSERT_NE(find("Label46"), nullptr);  // the draft
    const std::string recruit = state.draftRecruits[1].name;
    click(find("Image1"));
    settle();
    EXPECT_EQ(state.roster[1].name, recruit);
    EXPECT_EQ(state.ludus.gold, 1300);
    EXPECT_EQ(state.calendar.season, 4);
    EXPECT_EQ(app.currentScreen()->objectName(), "nextse");
    // The real new-season screen is used here; the season was raised before it opened, so it
    // already names Season 4.
    EXPECT_EQ(text("Label2"),
              "Click the OK button to process the off-season, including the effects of aging and "
              "complete cleanup from last year, and begin Season 4 of the Corvale League.");
}

TEST_F(OffSeason, FreeAgentSignedFromTheRoster)
{
    state.calendar.day = 4;
    state.roster[1].contractSeasons = 1;
    state.ludus.gold = 700;
    for (int k = 1; k <= 5; ++k) {
        FreeAgent& a = state.freeAgents[k];
        a.name = "Agent " + std::to_string(k);
        a.age = 30;
        // The fees rise from 400 for agent 2 to 1000 for agent 5, so 700 gold covers agents 2 and
        // 3 but not 4.
        a.signingFee = 200 * k;
        a.strength = 60;
    }
    // Agents keep their own rows. With the first one gone his row is blank, and agent 2 stays in
    // the second row instead of moving up.
    state.freeAgents[1].name.clear();
    app.switchScreen("mainrost");
    app.modalHook = [&](Popup& p) {
        // The hook runs for any popup the app opens, so others are left alone.
        if (p.objectName() != "freepool") return;
        EXPECT_FALSE(findIn(&p, "Label71")->isVisibleTo(&p));
        EXPECT_FALSE(findIn(&p, "Label20")->isVisibleTo(&p));
        EXPECT_EQ(caption(findIn(&p, "Label4")), "Agent 2  0-0-0");
        EXPECT_EQ(caption(findIn(&p, "Label2")), "Signing Fee: 400 Gold");
        EXPECT_TRUE(findIn(&p, "Label21")->isVisibleTo(&p));
        EXPECT_TRUE(findIn(&p, "Image3")->isVisibleTo(&p));
        EXPECT_TRUE(findIn(&p, "Image4")->isVisibleTo(&p));   // 600 of 700
        EXPECT_FALSE(findIn(&p, "Image6")->isVisibleTo(&p));  // 800
        click(findIn(&p, "Image4"));
    };
    click(find("Image2"));
    app.modalHook = nullptr;
    // Slot 3 is the only free one, and the fee of 600 leaves 100 of the 700 gold.
    EXPECT_EQ(state.roster[3].name, "Agent 3");
    EXPECT_EQ(state.ludus.gold, 100);
    EXPECT_EQ(state.freeAgents[3].name, "");
    EXPECT_EQ(caption(find("Label63")).left(7), "Agent 3");
}

// Nobody can fight and every agent of the season is signed: the pool draws one agent, whom
// the school signs for what gold it has.
TEST_F(OffSeason, AnEmptyPoolDrawsTheRescueAgent)
{
    state.calendar.day = 4;
    // Gaius is away for days and Marcus on a quest, so nobody can fight. With slot 3 free and no
    // agent named, both conditions for drawing a rescue agent are met.
    state.roster[1].daysAway = 2;
    state.roster[2].questKind = "major";
    state.ludus.gold = 120;
    app.switchScreen("mainrost");
    // The checks inside the hook would be skipped without a failure if the pool never opened, so
    // the flag proves that it did.
    bool pooled = false;
    app.modalHook = [&](Popup& p) {
        if (p.objectName() != "freepool") return;
        pooled = true;
        EXPECT_TRUE(findIn(&p, "Label71")->isVisibleTo(&p));
        EXPECT_FALSE(findIn(&p, "Label4")->isVisibleTo(&p));
        // The price is capped at the gold in hand, here 120, and signing him takes all of it.
        EXPECT_EQ(caption(findIn(&p, "Label65")), "Signing Fee: 120 Gold");
        click(findIn(&p, "Image2"));
    };
    click(find("Image2"));
    app.modalHook = nullptr;
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(state.roster[3].isEmpty());
    // rfind with position 0 tests whether the name begins with the text. The agent's first name
    // can still be read after signing, although his row counts as empty.
    EXPECT_EQ(state.roster[3].name.rfind(state.freeAgents[1].firstName + " ", 0), 0u);
    // The cap applies to the price alone: his salary lies between 250 and 490 although only 120
    // was paid for him.
    EXPECT_GE(state.roster[3].salary, 250);
    EXPECT_LE(state.roster[3].salary, 490);
    EXPECT_EQ(state.ludus.gold, 0);
    EXPECT_TRUE(state.freeAgents[1].isEmpty());
}

// An agent's card names the price his row in the pool names, which is what signing him
// charges: his fee, or for the rescue agent his fee capped at the gold.
TEST_F(OffSeason, TheAgentsCardNamesThePriceHisRowCharges)
{
    struct Case {
        const char* what;
        std::int32_t gaiusDaysAway;
        const char* fee;
    };
    for (const Case c : {Case{"nobody can fight: the rescue", 2, "Signing Fee: 300 Gold"},
                         Case{"Gaius can fight", 0, "Signing Fee: 360 Gold"}}) {
        SCOPED_TRACE(c.what);
        state.calendar.day = 4;
        state.ludus.gold = 300;
        // This alone switches between the cases. With Gaius away the fee of 360 is capped at the
        // 300 gold; with him at home it is named in full, although the gold does not cover it.
        state.roster[1].daysAway = c.gaiusDaysAway;
        state.roster[2].daysAway = 2;
        state.freeAgents[2].name = "Decimus Arro";
        state.freeAgents[2].signingFee = 360;
        app.switchScreen("mainrost");
        QString row, card;
        // Clicking the card button opens recfree from inside the pool's own hook, so the hook is
        // entered a second time and fills card before the pool is closed.
        app.modalHook = [&](Popup& p) {
            if (p.objectName() == "freepool") {
                row = caption(findIn(&p, "Label2"));
                click(findIn(&p, "Image8"));  // his card
                click(findIn(&p, "Image1"));  // close
            } else if (p.objectName() == "recfree") {
                card = caption(findIn(&p, "Label14"));
                click(findIn(&p, "Image2"));
            }
        };
        click(find("Image2"));
        app.modalHook = nullptr;
        EXPECT_EQ(row, c.fee);
        EXPECT_EQ(card, c.fee);
        // Looking at the price costs nothing.
        EXPECT_EQ(state.ludus.gold, 300);
    }
}

TEST_F(OffSeason, RetirementNoticeKeepsTheHallAtOnce)
{
    TempFolder folder;
    app.setSaveFolder(folder.path());
    // So many wins enter the Hall on any roll, so the result does not hang on the random numbers.
    state.roster[1].careerWins = 150;
    state.ui.handOverValue = 1;
    QString shownText;
    app.modalHook = [&](Popup& p) {
        shownText = caption(findIn(&p, "Label1"));
        click(findIn(&p, "Image1"));
    };
    app.showPopup("ygretire");
    EXPECT_TRUE(shownText.startsWith("Gaius Varro announced his retirement"));
    EXPECT_TRUE(audio.heard("sound retire.wav"));
    EXPECT_TRUE(audio.heard("sound train.wav"));
    EXPECT_TRUE(state.roster[1].isEmpty());
    EXPECT_EQ(state.hall[1].name, "Gaius Varro");
    // Reading the file into a fresh state proves that the new member was on disk as soon as the
    // notice closed, with no save by the player.
    GameState reread;
    EXPECT_EQ(readHallOfFameFile(reread, folder.path()), HallOfFameRead::Loaded);
    EXPECT_EQ(reread.hall[1], state.hall[1]);

    // An empty slot: nothing to announce, the notice closes by itself.
    app.modalHook = nullptr;
    const GameState before = state;
    app.showPopup("ygretire");
    app.showPopup("oretire");
    state.ui.handOverValue = 12;
    app.showPopup("oretire");
    // The number is put back because it is part of the state compared below.
    state.ui.handOverValue = 1;
    EXPECT_EQ(state, before);
}

TEST_F(OffSeason, RecruitCardsAndTheHelpChangeNothingOnTheDraft)
{
    ScopedScreen next("nextse", ScopedScreen::blankScreen());
    state.roster[3].name.clear();
    state.draftRecruits[2].name = "Kaeso Drusus";
    state.draftRecruits[2].age = 17;
    app.switchScreen("eos2");
    settle();
    std::vector<std::string> opened;
    QString cardName;
    app.modalHook = [&](Popup& p) {
        opened.push_back(p.objectName().toStdString());
        if (p.objectName() == "recdraft") {
            cardName = caption(findIn(&p, "Label1"));
            click(findIn(&p, "Image2"));
        } else {
            click(findIn(&p, "Image1"));
        }
    };
    const GameState before = state;
    click(find("Image6"));  // recruit 2's card
    click(find("Image9"));  // help
    app.modalHook = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"recdraft", "help14"}));
    EXPECT_EQ(cardName, "Kaeso Drusus");
    GameState expected = before;
    // Opening a card leaves the recruit's number behind in handOverValue; that is the one trace
    // allowed.
    expected.ui.handOverValue = 2;
    EXPECT_EQ(state, expected);
    EXPECT_EQ(text("Label22"), "Kaeso Drusus");
    EXPECT_EQ(text("Label12"), "Age: 17");
}

TEST_F(OffSeason, AgentCardAndHelpFromThePool)
{
    for (int k = 1; k <= 5; ++k) {
        state.freeAgents[k].name = "Agent " + std::to_string(k);
        state.freeAgents[k].signingFee = 100;
    }
    app.switchScreen("mainrost");
    std::vector<std::string> opened;
    // The card and the help open while the pool is still up, so this hook calls itself through the
    // clicks. The pool is noted first because its name is pushed before anything is clicked.
    app.modalHook = [&](Popup& p) {
        opened.push_back(p.objectName().toStdString());
        if (p.objectName() == "freepool") {
            click(findIn(&p, "Image9"));  // agent 3's card
            click(findIn(&p, "Image5"));  // help
            click(findIn(&p, "Image1"));  // close
        } else if (p.objectName() == "recfree") {
            EXPECT_EQ(caption(findIn(&p, "Label1")), "Agent 3");
            click(findIn(&p, "Image2"));
        } else {
            click(findIn(&p, "Image1"));
        }
    };
    const GameState before = state;
    click(find("Image2"));
    app.modalHook = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"freepool", "recfree", "help10"}));
    GameState expected = before;
    // The 3 is the number of the agent whose card was opened; nobody was signed, so the rest must
    // be equal.
    expected.ui.handOverValue = 3;
    EXPECT_EQ(state, expected);
}

TEST_F(OffSeason, CloseWithoutTheDraftScreenChangesNothing)
{
    // Only the draft screen is missing here. The close must find that out before it pays Marcus or
    // lets Gaius go.
    ScopedScreen draft("eos2", ScopedScreen::none());
    app.switchScreen("eos");
    const GameState before = state;
    click(find("Image7"));  // a slot is free and the gold is there: the draft is due
    EXPECT_EQ(state, before);
    EXPECT_NE(find("Image7"), nullptr);
}

TEST_F(OffSeason, AHallMemberWhoCannotBeKeptIsReported)
{
    TempFolder folder;
    // A plain file is given as the save folder, so nothing can be written inside it and the save
    // is bound to fail.
    const std::filesystem::path notAFolder = std::filesystem::path(folder.path()) / "plain";
    // The temporary stream is closed at the end of the statement, so the file exists before the
    // app is pointed at it.
    std::ofstream(notAFolder) << "x";
    app.setSaveFolder(notAFolder.string());
    state.ui.musicOff = 1;
    state.league[3].name = "Old Brennus";
    state.league[3].careerWins = 150;
    state.ui.handOverValue = 3;
    app.modalHook = [&](Popup& p) { click(findIn(&p, "Image1")); };
    app.showPopup("oretire");
    app.modalHook = nullptr;
    // The failed save does not undo the entry: he stays in the Hall in memory, and the player gets
    // a single message.
    EXPECT_EQ(state.hall[1].name, "Old Brennus");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The Hall of Champions (\"hof.sav\") could not be written.");
    // Music off: no retirement fanfare, but OK still sounds.
    EXPECT_FALSE(audio.heard("sound retire.wav"));
    EXPECT_TRUE(audio.heard("sound train.wav"));
}

}  // namespace
}  // namespace corvale::test
