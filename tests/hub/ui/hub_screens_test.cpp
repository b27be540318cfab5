// The hub screens favors, notices, standing and gameopt, and the day end's event pop-ups,
// with the real screens they lead to.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <set>

#include "hub/hub_frame_table.h"
#include "newgame/new_world.h"
#include "persistence/saved_game.h"
#include "platform/controls.h"
#include "roster/favour_boost.h"
#include "state/favour_names.h"
#include "state/tables.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class HubScreenTest : public test::UiFixture {
protected:
    // Both warriors start with current and base values equal, so a later change in a stat comes
    // from the action under test. Roster slot 3 gets no name. All league warriors are healthy, so
    // an injury mark appears only where a test sets one.
    HubScreenTest()
    {
        state.manager.name = "Marcus";
        state.calendar.day = 3;
        state.calendar.season = 2;
        state.calendar.seasonEndDay = 21;
        state.ludus.gold = 1250;
        for (int slot = 1; slot <= 2; ++slot) {
            RosterWarrior& w = state.roster[slot];
            w.name = slot == 1 ? "Varro" : "Crixus";
            w.strength = w.baseStrength = 50;
            w.intangibles = w.baseIntangibles = 40;
            w.injury = "Healthy";
        }
        for (int j = 1; j <= LeagueSlots; ++j) state.league[j].injury = "Healthy";
    }
    QLabel* label(const char* name) { return find<QLabel>(name); }
    std::string text(const char* name) { return caption(label(name)).toStdString(); }
    // The result is empty when no screen is shown, so a comparison fails instead of reading
    // through a null pointer.
    std::string current() const
    {
        return app.currentScreen() ? app.currentScreen()->objectName().toStdString() : "";
    }
};

// --- favors ---------------------------------------------------------------------------------

TEST_F(HubScreenTest, FavoursShowsTheFavourInForceAndBothOffers)
{
    // The third value is the number of days and the fourth the Influence price, as the labels
    // below show: 3 days remaining here, 4 days for the first offer and a price of 2 for the
    // second.
    state.activeFavor = {"Extra Padding", "No injuries", 3, 1};
    state.favorOffers[1] = {"Spoils of War", "Gold on deaths", 4, 1};
    state.favorOffers[2] = {"Blood is My Glory", "Bonus point", 0, 2};
    app.switchScreen("favors");
    EXPECT_EQ(text("Label24"), "Extra Padding - Days Remaining: 3");
    EXPECT_EQ(label("Label24")->toolTip(), "No injuries");
    EXPECT_EQ(text("Label7"), "Spoils of War");
    EXPECT_EQ(text("Label6"), "Bonus point");
    EXPECT_FALSE(label("Label22")->isHidden());
    EXPECT_EQ(text("Label22"), "4");
    EXPECT_TRUE(label("Label9")->isHidden());  // days 0 show no number
    EXPECT_TRUE(label("Image3")->isHidden());  // nor the hourglass beside it
    EXPECT_FALSE(label("Image1")->isHidden());
    EXPECT_EQ(text("Label8"), "2");
    EXPECT_FALSE(label("Image4")->isHidden());
    EXPECT_EQ(text("Label1"), "Day 3, Season 2 - Praetor Marcus");
}

TEST_F(HubScreenTest, BuyingAFavourPaysWithInfluenceAndLeavesTheOtherOffer)
{
    // The Influence equals the price of the first offer, so buying it must succeed and leave
    // exactly 0.
    state.ludus.influence = 2;
    state.favorOffers[1] = {std::string(FavourBlessingByAPriest.text()), "Stats +3", 3, 2};
    state.favorOffers[2] = {"Spoils of War", "Gold on deaths", 4, 1};
    app.switchScreen("favors");
    audio.events.clear();
    click(label("Label5"));
    // The list is compared as a whole, so the click has to come before the spell and nothing else
    // may sound.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync click.wav", "sound spell.wav"}));
    EXPECT_EQ(state.ludus.influence, 0);
    // The favour adds 3 to the starting strength of 50 as soon as it is bought.
    EXPECT_EQ(state.roster[1].strength, 53);
    EXPECT_EQ(text("Label24"), "Blessing By a Priest - Days Remaining: 3");
    EXPECT_EQ(text("Label13"), "0");
    EXPECT_EQ(text("Label7"), "");
    EXPECT_TRUE(label("Label22")->isHidden());
    EXPECT_TRUE(label("Label19")->isHidden());
    // The bought side is blank: no hourglass or Influence mark without their numbers.
    EXPECT_TRUE(label("Image1")->isHidden());
    EXPECT_TRUE(label("Image2")->isHidden());
    EXPECT_FALSE(label("Image3")->isHidden());
    EXPECT_FALSE(label("Image4")->isHidden());
    EXPECT_EQ(text("Label4"), "Spoils of War");
    EXPECT_EQ(text("Label9"), "4");
    // The purchase refreshes the screen's texts, and the status line must come through unchanged.
    EXPECT_EQ(text("Label1"), "Day 3, Season 2 - Praetor Marcus");

    // A favour in force refuses the other offer, silently.
    state.ludus.influence = 5;
    audio.events.clear();
    click(label("Label6"));
    EXPECT_TRUE(audio.events.empty());
    EXPECT_EQ(state.favorOffers[2].name, "Spoils of War");
    EXPECT_EQ(state.ludus.influence, 5);
}

// --- notices --------------------------------------------------------------------------------

TEST_F(HubScreenTest, PromotionBoxesShowTheFlagsAndBuyOnlyOnTheClick)
{
    state.ludus.influence = 5;
    // These three flags belong to rows 1, 3 and 5.
    state.dayLedger.smallParchmentBought = 1;
    state.dayLedger.silkBannerBought = 1;
    state.dayLedger.courtDrinksBought = 1;
    app.switchScreen("notices");
    for (int row = 1; row <= 6; ++row) {
        auto* box = find<QCheckBox>(QString("Check%1").arg(row).toUtf8().constData());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), row == 1 || row == 3 || row == 5) << row;
    }
    EXPECT_EQ(state.ludus.influence, 5);  // the load charges nothing
    EXPECT_EQ(audio.events, std::vector<std::string>{}) << "the load sounds no purchase";
    // The load ticks boxes from the flags, which must not count as purchases, and the counter that
    // marks the loading has to be back at 0 afterwards or later clicks would still look like part
    // of it.
    EXPECT_EQ(state.ui.promotionChecksLoading, 0);

    auto* party = find<QCheckBox>("Check6");
    // The party takes all 5 Influence, and a second click takes the purchase back and returns the
    // 5.
    click(party);
    EXPECT_TRUE(party->isChecked());
    EXPECT_EQ(state.dayLedger.courtPartyBought, 1);
    EXPECT_EQ(text("Label13"), "0");
    EXPECT_EQ(audio.events.back(), "sound adsound.wav");
    click(party);  // the refund needs no Influence
    EXPECT_FALSE(party->isChecked());
    EXPECT_EQ(text("Label13"), "5");

    // A refused click puts its box back at once.
    state.ludus.influence = 1;
    audio.events.clear();
    auto* large = find<QCheckBox>("Check2");
    click(large);
    EXPECT_FALSE(large->isChecked());
    EXPECT_EQ(state.dayLedger.largeParchmentBought, 0);
    EXPECT_TRUE(audio.events.empty());

    // Once the earnings are paid no box changes.
    state.dayLedger.attendance = 900;
    auto* small = find<QCheckBox>("Check1");
    click(small);
    EXPECT_TRUE(small->isChecked());
    EXPECT_EQ(state.dayLedger.smallParchmentBought, 1);
    EXPECT_EQ(state.ludus.influence, 1);
}

// Each box has its own promotion's name as its tool tip and its own picture beside it.
TEST_F(HubScreenTest, EachPromotionBoxShowsItsOwnPromotion)
{
    app.switchScreen("notices");
    // The boxes and pictures count from 1 and the table from 0, so row 1 belongs to Promotions[0].
    for (int row = 1; row <= static_cast<int>(Promotions.size()); ++row) {
        const Promotion& p = Promotions[static_cast<std::size_t>(row - 1)];
        auto* box = find<QCheckBox>(QString("Check%1").arg(row).toUtf8().constData());
        ASSERT_NE(box, nullptr) << row;
        EXPECT_EQ(box->toolTip().toStdString(), p.name) << row;
        auto* picture = find<QLabel>(QString("Image%1").arg(row).toUtf8().constData());
        ASSERT_NE(picture, nullptr) << row;
        const QImage own = app.picture(QString("promo%1.png").arg(row)).toImage();
        ASSERT_FALSE(own.isNull()) << row;
        // The pictures are compared by their pixels, so two boxes with exchanged pictures would be
        // noticed even though both show one.
        EXPECT_EQ(picture->pixmap().toImage(), own) << row;
    }
}

// --- standing -------------------------------------------------------------------------------

TEST_F(HubScreenTest, StandingsFollowTheLeaguePoints)
{
    // With these points the rows hold slots 2, 5, 1, 3, 9, 6, 4, 7 and 8. Row 1 is therefore L2
    // with strength 10 + 2 = 12, and the injured L3 stands in row 4.
    const std::array<int, 9> points{3, 5, 3, 0, 5, 1, 0, 0, 2};
    for (int j = 1; j <= LeagueSlots; ++j) {
        state.league[j].name = "L" + std::to_string(j);
        state.league[j].leaguePoints = points[static_cast<std::size_t>(j - 1)];
        state.league[j].strength = 10 + j;
    }
    state.league[3].injury = "Broken Arm";
    state.league[3].injuryPercent = 30;
    // Varro has no points, so Crixus leads the roster and fills the top row.
    state.roster[2].leaguePoints = 4;
    app.switchScreen("standing");
    EXPECT_TRUE(label("Image1")->isHidden());
    EXPECT_EQ(text("Label27"), "");
    EXPECT_EQ(text("Label8"), "L2  0-0-0 (0-0-0)  Age:0");
    EXPECT_EQ(text("Label9"), "12");
    EXPECT_EQ(text("Label22"), "5");
    EXPECT_EQ(text("Label46"), "L3  0-0-0 (0-0-0)  Age:0");  // row 4
    EXPECT_FALSE(label("Image14")->isHidden());
    EXPECT_EQ(label("Image14")->toolTip(), "Broken Arm 30%");
    EXPECT_TRUE(label("Image13")->isHidden());
    EXPECT_EQ(text("Label39"), "Crixus  0-0-0 (0-0-0)");
    EXPECT_EQ(text("Label40"), "4");
    EXPECT_TRUE(label("Label3")->isHidden());  // no mission

    state.dayLog.headline = "Titus fell today.";
    // The third value is the target and the fourth the progress, which gives 1/3 in the status
    // bar.
    state.mission = {"Drink 3 Brews = Gain 2 League Pts (Leader)", 5, 3, 1, 0, 2, 3};
    // The headline and mission are read when the screen loads, so it is opened again.
    app.switchScreen("standing");
    EXPECT_FALSE(label("Image1")->isHidden());
    EXPECT_EQ(text("Label27"), "Titus fell today.");
    EXPECT_EQ(text("Label3"), "Progress: 1/3");
}

// --- gameopt --------------------------------------------------------------------------------

TEST_F(HubScreenTest, ManagerScreenShowsTheSeasonLengthAndTheCareer)
{
    // The season is shown one day shorter than its end day: 21 gives 20 days, 16 gives 15 and 11
    // gives 10.
    for (const auto& [endDay, shown] : std::vector<std::pair<int, std::string>>{
             {21, "(20 Day Season)"}, {16, "(15 Day Season)"}, {11, "(10 Day Season)"}}) {
        state.calendar.seasonEndDay = endDay;
        app.switchScreen("gameopt");
        EXPECT_EQ(text("Label22"), shown);
    }
    EXPECT_EQ(text("Label23"), "Win/Loss Record: 0-0");
    EXPECT_EQ(text("Label3"), "Kills: 0");
    EXPECT_EQ(text("Label5"), "Championships Won: 0");
    state.manager.loyalty = 12;
    state.manager.careerWins = 14;
    state.manager.careerLosses = 3;
    app.switchScreen("gameopt");
    EXPECT_EQ(text("Label36"), "Loyalty: 12");
    EXPECT_EQ(text("Label23"), "Win/Loss Record: 14-3");
}

TEST_F(HubScreenTest, SpeedOptionsSelectTheSpeedAndOnlyAChangeSounds)
{
    // The names follow the order of the CombatTextSpeeds table, not their own numbers, so that
    // names[i] and CombatTextSpeeds[i] describe the same option.
    const std::array<const char*, 7> names = {"Option5", "Option1", "Option2", "Option3",
                                              "Option4", "Option6", "Option7"};
    // A stored speed that matches no option must leave all the buttons off instead of choosing a
    // near one.
    state.ui.combatTextSpeed = 6;  // not offered
    app.switchScreen("gameopt");
    for (const char* n : names) EXPECT_FALSE(find<QRadioButton>(n)->isChecked()) << n;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // Each round starts again from speed 3, which is Option2 at index 2. Clicking that one
        // changes nothing and is silent, while each of the other six sounds once.
        state.ui.combatTextSpeed = 3;
        app.switchScreen("gameopt");
        EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
        audio.events.clear();
        auto* option = find<QRadioButton>(names[i]);
        EXPECT_EQ(option->text().toStdString(), CombatTextSpeeds[i].caption);
        click(option);
        EXPECT_EQ(state.ui.combatTextSpeed, CombatTextSpeeds[i].value);
        EXPECT_EQ(audio.events.size(), i == 2 ? 0u : 1u);
        audio.events.clear();
        click(option);  // a repeated click is silent
        EXPECT_TRUE(audio.events.empty());
    }
    EXPECT_EQ(find<QRadioButton>("Option7")->toolTip(),
              "The commentary waits after each line for the Space Bar or the continue picture.");
}

TEST_F(HubScreenTest, MusicToggleStopsTheTrackAndNeverStartsOne)
{
    app.switchScreen("gameopt");
    auto* music = find<ClickLabel>("Image1");
    // The picture's file name is kept in a property, which lets the test tell the two pictures
    // apart without comparing pixels.
    EXPECT_EQ(music->property("corvalePicture").toString(), "muson.gif");
    audio.events.clear();
    click(music);
    // The click sound comes before the stop, so that silencing the track does not cut it off.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync click.wav", "stop"}));
    EXPECT_EQ(state.ui.musicOff, 1);
    EXPECT_EQ(music->property("corvalePicture").toString(), "musoff.gif");
    // Opening the screen again shows that the picture is chosen from the state and not just
    // changed by the click.
    app.switchScreen("gameopt");
    EXPECT_EQ(find<ClickLabel>("Image1")->property("corvalePicture").toString(), "musoff.gif");
    audio.events.clear();
    click(find<ClickLabel>("Image1"));
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync click.wav"}));
    EXPECT_EQ(state.ui.musicOff, 0);
    // Turning the music on leaves a restart request in the state. No start is heard from this
    // screen.
    EXPECT_EQ(state.ui.ambientMusicRequest, AmbientMusicRestart);
}

// Both music pictures are round medallions like the buttons beside them: the parchment shows
// at their corners, with no square behind the medallion.
TEST_F(HubScreenTest, TheMusicPicturesAreRoundWithNothingBehindThem)
{
    for (const std::int16_t off : {0, 1}) {
        state.ui.musicOff = off;
        app.switchScreen("gameopt");
        auto* music = find<ClickLabel>("Image1");
        const QImage shown = music->pixmap().toImage();
        ASSERT_FALSE(shown.isNull()) << off;
        const int w = shown.width() - 1, h = shown.height() - 1;
        // The last two points lie a tenth of the way in along the diagonal. In a square picture
        // they are about 0.57 of the width from the centre, beyond a circle's radius of 0.5, so
        // they must be as transparent as the corners.
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h),
                                    QPoint(w / 10, h / 10), QPoint(w - w / 10, h - h / 10)})
            EXPECT_EQ(qAlpha(shown.pixel(corner)), 0)
                << off << " at " << corner.x() << "," << corner.y();
        // The solid centre rules out a picture that is transparent throughout.
        EXPECT_EQ(qAlpha(shown.pixel(w / 2, h / 2)), 255) << off;
    }
}

TEST_F(HubScreenTest, QuitAsksAndEndsTheGameOnlyOnYes)
{
    int quits = 0;
    // The hook counts the requests to quit, so the test can go on after a yes.
    app.quitHook = [&quits] { ++quits; };
    app.switchScreen("gameopt");
    // The whole state is copied, so a change in any field it compares would show after the
    // refusal.
    const GameState before = state;
    // Each answer is queued before the click, because the question is asked and answered within
    // it.
    dialogs.answers = {false};
    audio.events.clear();
    click(find<QLabel>("Image11"));
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(state, before);
    EXPECT_EQ(current(), "gameopt");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QuitQuestionTitle);
    EXPECT_EQ(dialogs.messages[0].text, QuitQuestionText);
    EXPECT_EQ(dialogs.messages[0].icon, DialogIcon::Critical);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav", "sound click.wav"}));
    dialogs.answers = {true};
    click(find<QLabel>("Image11"));
    EXPECT_EQ(quits, 1);
}

TEST_F(HubScreenTest, TheSavedSeasonIsListedByTheTitleScreensLoad)
{
    if (!app.hasScreen("colin")) GTEST_SKIP() << "title screen missing";
    test::TempFolder folder;
    // The save folder is set before saving, so the file lands in the temporary folder.
    app.setSaveFolder(folder.path());
    generateNewWorld(state, rng, lists);
    // The name and speed are set after the world is generated, so the checks after loading know
    // what to expect.
    state.manager.name = "Aurelia";
    state.ui.combatTextSpeed = 5;
    // The copy is taken before saving and is what the loaded season is compared with at the end.
    const GameState saved = state;
    app.switchScreen("gameopt");
    click(find<QLabel>("Image10"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, "Current Season saved!");
    EXPECT_TRUE(folder.exists("col1.sav"));

    // The code for the save slots is carried over while everything else returns to its defaults.
    // The name and speed found later can then only come from the file.
    const std::int32_t slotCode = state.ui.saveSlotsCode;
    state = GameState{};
    state.ui.saveSlotsCode = slotCode;
    app.switchScreen("colin");
    settle();
    bool listed = false;
    // The hook is set before the click that opens the list. Clicking the listed name inside it
    // loads the season.
    app.modalHook = [&](Popup& popup) {
        EXPECT_EQ(popup.objectName(), "savegame");
        // The season went to the first free slot.
        listed = caption(findIn<QLabel>(&popup, "Label1")) == "Aurelia";
        click(findIn<QLabel>(&popup, "Label1"));
    };
    click(find<QLabel>("Label2"));
    settle();
    EXPECT_TRUE(listed);
    EXPECT_EQ(state.manager.name, "Aurelia");
    EXPECT_EQ(state.ui.combatTextSpeed, 5);
    // The two states are compared in their saved form, so just what a save holds has to match.
    // EXPECT_TRUE keeps both long texts out of a failure message.
    EXPECT_TRUE(savedGameText(state) == savedGameText(saved));
}

TEST_F(HubScreenTest, MemorialAndTomeOpenAndComeBack)
{
    for (const auto& [picture, screen] : std::vector<std::pair<const char*, std::string>>{
             {"Image15", "memor"}, {"Image16", "tomechamp"}}) {
        SCOPED_TRACE(screen);
        app.switchScreen("gameopt");
        audio.events.clear();
        click(find<QLabel>(picture));
        settle();
        EXPECT_EQ(current(), screen);
        EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav"}));
        // Both screens use the same control name for the way back.
        click(find<QLabel>("Image2"));
        settle();
        EXPECT_EQ(current(), "gameopt");
    }
}

// --- events ---------------------------------------------------------------------------------

TEST_F(HubScreenTest, SuspensionPopupTellsWhoWasSuspended)
{
    // Each entry gives the lowest and highest value of a draw and then its result. The 2 drawn
    // from 1 to 3 points to Crixus in slot 2, and the 4 drawn from 3 to 7 becomes his days of
    // suspension.
    test::ScriptedRandom scripted{{1, 25, 14}, {1, 3, 2}, {1, 200, 150}, {3, 7, 4}};
    // A second app is needed to use the scripted draws. It shares the state, audio and dialogs
    // with the fixture, so those can be checked as usual.
    App scriptedApp{state, scripted, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR};
    std::string message;
    scriptedApp.modalHook = [&](Popup& popup) {
        auto* close = findIn<QLabel>(&popup, "Image1");
        EXPECT_EQ(close->toolTip(), "Close Special Event Screen");
        message = caption(findIn<QLabel>(&popup, "Label2")).toStdString();
        // The sounds of the opening are dropped here, so the final check sees just the one that
        // closing makes.
        audio.events.clear();
        click(close);
    };
    ASSERT_TRUE(scriptedApp.showPopup("specev"));
    EXPECT_EQ(message,
              "Crixus was reportedly arrested for disruptive drunken conduct near the local "
              "tavern. He was released, but Arenamasters have suspended him for 4 regular season "
              "days as punishment for this incident.");
    EXPECT_EQ(state.roster[2].daysAway, 4);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound train.wav"}));
}

TEST_F(HubScreenTest, MissionRewardPaysThenTheCloseDrawsTheNextMission)
{
    // The mission is complete at 3 of 3 and pays 2,500, which raises the starting gold of 1,250 to
    // 3,750.
    state.mission = {"Bribe 3 Opponents = Collect 2,500 Gold", 4, 3, 3, 0, 2500, 1};
    // The 6 drawn from 3 to 7 becomes the new target and the 2 drawn from 2 to 4 the new reward,
    // as in the mission text checked at the end.
    test::ScriptedRandom scripted{{1, 5, 5}, {3, 7, 6}, {1, 4, 3}, {2, 4, 2}};
    App scriptedApp{state, scripted, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR};
    std::string message;
    std::vector<std::string> atLoad;
    scriptedApp.modalHook = [&](Popup& popup) {
        message = caption(findIn<QLabel>(&popup, "Label2")).toStdString();
        // The sounds are copied before the list is cleared, which separates those of the load from
        // those of the close.
        atLoad = audio.events;
        audio.events.clear();
        click(findIn<QLabel>(&popup, "Image1"));
    };
    ASSERT_TRUE(scriptedApp.showPopup("specev2"));
    EXPECT_EQ(message, "You collected 2,500 Gold for completing the Secret Objective.");
    EXPECT_EQ(state.ludus.gold, 3750);
    EXPECT_EQ(atLoad, (std::vector<std::string>{"media questmus.mp3"}));
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sound sword.wav"}));
    // No scripted draw may be left over, so closing the pop-up must have drawn the complete next
    // mission.
    EXPECT_TRUE(scripted.exhausted());

    scriptedApp.switchScreen("notices");
    // The label is looked up on the second app's own screen, since the notices screen was opened
    // there and not in the fixture's app.
    auto* progress = scriptedApp.currentScreen()->findChild<QLabel*>("Label11");
    EXPECT_EQ(progress->text(), "Progress: 0/6");
    EXPECT_EQ(scriptedApp.currentScreen()->findChild<QLabel*>("Label49")->text(),
              "Drink 6 Brews = Gain 2 League Pts (Leader)");
}

// --- the whole frame ------------------------------------------------------------------------

TEST_F(HubScreenTest, EveryTabOfEveryRealHubScreenReachesItsRealDestination)
{
    for (const HubScreenLayout& layout : HubScreens) {
        const std::string from(layout.screen);
        // A screen that is not registered is skipped both as a start and as a destination, so the
        // loop covers the tabs whose two ends exist.
        if (!app.hasScreen(from)) continue;
        for (const HubTab& tab : hubTabsOf(from)) {
            const std::string to(tab.destination);
            if (!app.hasScreen(to)) continue;
            SCOPED_TRACE(from + " -> " + to);
            app.switchScreen(from);
            auto* t = find<ClickLabel>(std::string(tab.control).c_str());
            ASSERT_NE(t, nullptr);
            EXPECT_FALSE(t->isHidden());
            click(t);
            settle();
            EXPECT_EQ(current(), to);
        }
    }
    // Without this check the skipping above could let the test pass with one of these four screens
    // missing.
    for (const char* name : {"favors", "notices", "standing", "gameopt"})
        EXPECT_TRUE(app.hasScreen(name)) << name;
}

TEST_F(HubScreenTest, NoScreenHoldsTwoControlsWithOneName)
{
    for (const char* name :
         {"favors", "notices", "standing", "gameopt", "mainrost", "mainint", "nextday", "newday"}) {
        if (!app.hasScreen(name)) continue;
        SCOPED_TRACE(name);
        Screen* screen = app.switchScreen(name);
        std::set<QString> seen;
        // Lookups by name find one control, so a duplicate name would make the other unreachable.
        // Unnamed widgets are passed over, and the children of composite widgets do not count
        // because only direct children are listed.
        for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty()) continue;
            // insert reports false in second when the name is already in the set.
            EXPECT_TRUE(seen.insert(w->objectName()).second) << w->objectName().toStdString();
        }
    }
    for (const char* name : {"specev", "specev2"}) {
        SCOPED_TRACE(name);
        // A pop-up exists only while it is shown, so its controls are examined from the hook,
        // which then accepts it to let showPopup return.
        app.modalHook = [](Popup& popup) {
            std::set<QString> seen;
            for (QWidget* w : popup.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->objectName().isEmpty()) continue;
                EXPECT_TRUE(seen.insert(w->objectName()).second) << w->objectName().toStdString();
            }
            popup.accept();
        };
        // Varro is made available before each pop-up, whatever an earlier event did to him.
        state.roster[1].daysAway = 0;
        app.showPopup(name);
    }
}

}  // namespace
}  // namespace corvale
