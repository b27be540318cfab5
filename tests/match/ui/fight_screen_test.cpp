/*
 * Plays matches on the fight screen by clicking its pictures and answering its pop-ups, then
 * checks captions, layout, sounds, pacing and the state left behind. A click on the start picture
 * runs the whole match before it returns, so the app's modal hook must be set beforehand to answer
 * what opens on the way. The path leads from the orders pop-up through the box score and the day
 * log to the roster screen. The orders and the box score are also opened on their own, to check
 * their effects without a match.
 */
#include "match/ui/fight_screen.h"

#include <QPointer>

#include "match/fake_attacks.h"
#include "match/match_fixture.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

// Holds two fighters, a full league and a hook that plays the user. The default order, picture 1,
// does not lock the tactic, so the orders pop-up comes back in later rounds; a test that wants
// none sets tacticLocked first.
struct FightUi : public test::UiFixture {
    test::FakeAttacks attacks;
    std::vector<std::string> popups;
    int orderToPick = 1;
    QString funeralNotice;

    FightUi()
    {
        test::makeFighters(state);
        state.roster[1].weaponName = "Mace";
        state.roster[1].weaponDamageMin = 3;
        state.roster[1].weaponDamageMax = 9;
        state.roster[1].weaponDurability = 10;
        // A quarter of the opponent's 40 WP, so one attack does not end the match. The kill test
        // raises it to 40.
        attacks.playerDamage = 10;
        // The rest of the league, for the day log's four matches.
        const std::array<int, 8> rivals = {1, 2, 3, 5, 6, 7, 8, 9};
        // Slot 4 is left out because it holds the player's opponent.
        for (int slot : rivals) {
            LeagueWarrior& w = state.league[slot];
            w.name = "Rival" + std::to_string(slot);
            w.strength = w.speed = w.agility = w.durability = 40 + slot;
            w.intangibles = 50;
            w.injury = "Healthy";
        }
        // Matches count from 1 and the array from 0: match 1 takes entries 0 and 1, slots 1 and 2;
        // match 2 takes entries 2 and 3, slots 3 and 5; match 4 ends with slots 8 and 9.
        for (int m = 1; m <= 4; ++m) {
            state.rivalMatches[m].sideA = rivals[static_cast<std::size_t>(2 * m - 2)];
            state.rivalMatches[m].sideB = rivals[static_cast<std::size_t>(2 * m - 1)];
            state.rivalMatches[m].oddsA = "1 to 1";
            state.rivalMatches[m].oddsB = "3 to 1";
        }
        state.calendar.seasonEndDay = 16;
        app.modalHook = [this](Popup& p) {
            // Noted before the click, because a click can open the next pop-up from inside this
            // call. Noting it afterwards would put the inner pop-up ahead of the outer one.
            popups.push_back(p.objectName().toStdString());
            if (p.objectName() == "warmod") {
                click(findIn<QWidget>(&p, ("Image" + std::to_string(orderToPick)).c_str()));
            } else if (p.objectName() == "aflog") {
                click(findIn<QWidget>(&p, "Command1"));  // runs the rest of the day
            } else {
                // The caption has to be read before the click below closes the notice.
                if (p.objectName() == "funeral")
                    funeralNotice = caption(findIn<QWidget>(&p, "Label1"));
                click(findIn<QWidget>(&p, "Image1"));
            }
        };
    }
    // Puts the fake attacks in place after the switch and before the match starts; a test that
    // switches screens itself keeps the game's own. Returns null when the current screen is not a
    // FightScreen.
    FightScreen* open()
    {
        app.switchScreen("fight");
        auto* fight = qobject_cast<FightScreen*>(app.currentScreen());
        if (fight) fight->setAttacks(attacks);
        return fight;
    }
};

TEST_F(FightUi, SetUpShowsBothFightersAndWaitsForTheStart)
{
    FightScreen* fight = open();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(caption(find("Label1")), "Aulus Varro");
    EXPECT_EQ(caption(find("Label4")), "Brutus Kane");
    EXPECT_EQ(caption(find("Label3")), "40");
    EXPECT_EQ(caption(find("Label6")), "40");
    EXPECT_TRUE(
        caption(find("Label8"))
            .startsWith(
                "Welcome to today's Gladiator match, featuring Aulus Varro vs. Brutus Kane"));
    EXPECT_TRUE(caption(find("Label14")).startsWith("Current Attitude: "));
    // isVisibleTo asks whether the widget would show if the fight screen did, so the frame need
    // not be on the display.
    EXPECT_TRUE(find("Image1")->isVisibleTo(fight));
    EXPECT_FALSE(find("Image3")->isVisibleTo(fight));
    EXPECT_FALSE(find("Label2")->isVisibleTo(fight));
    EXPECT_TRUE(find("Image2")->isVisibleTo(fight));
    EXPECT_EQ(find("Image2")->toolTip(), "Mace  Damage: 3-9");
    EXPECT_TRUE(audio.heard("media roarhard.mp3"));
}

TEST_F(FightUi, AWholeMatchEndsOnTheRosterAndTheFightScreenGoesAfterItsHandler)
{
    // At this speed the pacer is asked for "continue" steps; the test with the game's own attacks
    // leaves the speed alone and gets timed waits.
    state.ui.combatTextSpeed = 8;
    // QPointer turns null when the screen is destroyed, which lets the end of the test tell a
    // living screen from a deleted one.
    QPointer<FightScreen> fight = open();
    ASSERT_TRUE(fight);
    click(find("Image1"));
    // The match has run inside the click: box score, day log, then the roster.
    ASSERT_NE(app.currentScreen(), nullptr);
    EXPECT_EQ(app.currentScreen()->objectName(), "mainrost");
    EXPECT_EQ(popups.front(), "warmod");
    ASSERT_GE(popups.size(), 2u);
    // Counted from the back, since the number of orders pop-ups before it depends on the rounds
    // fought.
    EXPECT_EQ(popups[popups.size() - 2], "boxscore");
    EXPECT_EQ(popups.back(), "aflog");
    EXPECT_EQ(state.calendar.day, 6);
    EXPECT_EQ(state.match.playerWon, 1);
    EXPECT_EQ(state.roster[1].careerWins, 1);
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_GE(state.ludus.influence, 1);
    EXPECT_LE(state.roster[1].weaponDurability, 9);  // worn when the box score closed
    EXPECT_TRUE(audio.heard("sync sword.wav"));
    EXPECT_TRUE(std::count(pacer.calls.begin(), pacer.calls.end(), "continue") > 0);
    EXPECT_TRUE(fight);  // still alive until the event loop gets back
    // The switch to the roster happens inside a click on the fight screen's own picture, so
    // deleting the screen at once would pull it from under its running handler. The deletion waits
    // for the event loop, which runs here.
    settle();
    EXPECT_FALSE(fight);
}

TEST_F(FightUi, AKillShowsTheFuneralNotice)
{
    state.calendar.matchType = "suddendeath";
    attacks.playerDamage = 40;
    // A locked tactic keeps the orders pop-up away, so the list of pop-ups below can be compared
    // as a whole.
    state.match.tacticLocked = 1;
    open();
    click(find("Image1"));
    // The day log shows the notice; the day end shows none of its own.
    EXPECT_EQ(popups, (std::vector<std::string>{"boxscore", "aflog", "funeral"}));
    EXPECT_EQ(
        funeralNotice,
        "Warrior Brutus Kane was tragically killed in an arena match against Aulus Varro. The league "
        "mourns at his passing, and pauses for a moment of silence to acknowledge the death of this "
        "brave fighter.");
    EXPECT_EQ(state.dayLog.deathToday, 0);
    EXPECT_TRUE(audio.heard("media deaththe.mp3"));
    EXPECT_EQ(state.memorial[1].name, "Brutus Kane");
    EXPECT_EQ(state.calendar.matchType, "");
}

// Two quests end on the same day. Each result pop-up learns its warrior from handOverValue, so
// that value must be set anew for each one and still be right when the pop-up opens.
TEST_F(FightUi, QuestsEndingTodayEachShowTheirResultInSlotOrder)
{
    state.match.tacticLocked = 1;
    for (int slot : {2, 3}) {
        RosterWarrior& w = state.roster[slot];
        w.name = "Quester" + std::to_string(slot);
        w.injury = "Healthy";
        w.daysAway = 1;  // back when the day log counts the day
        w.questKind = slot == 2 ? "major" : "minor";
        w.questDanger = 1;
        w.questGlory = 1;
    }
    std::vector<int> handedOver;
    // Copied before the hook is replaced; the new one calls the copy, which still notes and closes
    // each pop-up.
    auto hook = app.modalHook;
    app.modalHook = [&, hook](Popup& p) {
        if (p.objectName() == "questres") handedOver.push_back(state.ui.handOverValue);
        hook(p);
    };
    open();
    click(find("Image1"));
    EXPECT_EQ(app.currentScreen()->objectName(), "mainrost");
    EXPECT_EQ(handedOver, (std::vector<int>{2, 3}));
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "questres"), 2);
    // Each result was told once: the quests are over.
    for (int slot : {2, 3}) EXPECT_EQ(state.roster[slot].questKind, "") << slot;
}

TEST_F(FightUi, TheGamesOwnAttacksFightAWholeMatchOnTheScreen)
{
    // Switches directly instead of calling open(), which would install the fake attacks. The
    // outcome is left to the game, so the checks below accept a win or a loss.
    app.switchScreen("fight");
    QWidget* fight = app.currentScreen();
    ASSERT_NE(fight, nullptr);
    click(find("Image1"));
    EXPECT_EQ(app.currentScreen()->objectName(), "mainrost");
    // Comparing the two truth values with != demands exactly one of them: neither a draw nor both
    // flags set will pass.
    EXPECT_TRUE((state.match.playerWon != 0) != (state.match.playerLost != 0));
    const auto attackSounds =
        std::count_if(audio.events.begin(), audio.events.end(), [](const std::string& e) {
            return e.starts_with("sync miss") || e.starts_with("sync swordhit") ||
                   e.starts_with("sync fisthit") || e.starts_with("sync swordblock");
        });
    EXPECT_GT(attackSounds, 0);
    ASSERT_GE(popups.size(), 2u);
    // A death adds a funeral notice after the day log, which moves the log from the last place to
    // the one before.
    const std::size_t log = popups.back() == "funeral" ? popups.size() - 2 : popups.size() - 1;
    EXPECT_EQ(popups[log], "aflog");
    EXPECT_EQ(popups[log - 1], "boxscore");
    // Timed pacing at the chosen speed.
    EXPECT_TRUE(std::find(pacer.calls.begin(), pacer.calls.end(), "wait 3") != pacer.calls.end());
}

TEST_F(FightUi, TheAttackersNameIsYellow)
{
    FightScreen* fight = open();
    auto colour = [&](const char* name) {
        QWidget* w = find(name);
        // Style sheet colours reach the palette when the widget is polished, which may not have
        // happened yet for a widget that was never shown.
        w->ensurePolished();
        return w->palette().color(QPalette::WindowText).name();
    };
    fight->showAttacker(Side::Opponent);
    EXPECT_EQ(colour("Label4"), "#ffff00");
    EXPECT_EQ(colour("Label1"), "#ffffff");
    fight->showNoAttacker();
    EXPECT_EQ(colour("Label4"), "#ffffff");
}

TEST_F(FightUi, WithoutAPrimaryFighterTheStartPictureLeadsBackToTheRoster)
{
    // Slot 0 means that no fighter is chosen. The start picture stays as the way out, and leaving
    // must record neither a box score nor a win or loss.
    state.ludus.primarySlot = 0;
    FightScreen* fight = open();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(caption(find("Label7")), "There is no primary fighter for today's match.");
    ASSERT_TRUE(find("Image1")->isVisibleTo(fight));
    click(find("Image1"));
    settle();
    EXPECT_EQ(app.currentScreen()->objectName(), "mainrost");
    EXPECT_TRUE(state.boxScore.playerName.empty());
    EXPECT_EQ(state.roster[1].seasonWins + state.roster[1].seasonLosses, 0);
}

TEST_F(FightUi, TheEventLineIsNeverCoveredByTheContinuePicture)
{
    FightScreen* fight = open();
    ASSERT_NE(fight, nullptr);
    // geometry() is relative to the parent, so the comparison holds as long as these widgets share
    // one.
    const QRect line = find("Label9")->geometry();
    for (const char* other : {"Image3", "Image1", "Label7"})
        EXPECT_FALSE(line.intersects(find(other)->geometry())) << other;
}

// The orders pop-up opens over the fight in every round: both WP must stay in view beside it.
TEST_F(FightUi, TheOrdersPopUpLeavesBothWpInView)
{
    // The frame is shown because this test compares real positions on the screen.
    app.frame().show();
    FightScreen* fight = open();
    ASSERT_NE(fight, nullptr);
    int seen = 0;
    const auto pick = app.modalHook;
    app.modalHook = [&](Popup& p) {
        // Just the first orders pop-up is measured, but each one is counted and then passed on to
        // the fixture's hook, which must still click an order for the match to go on.
        if (p.objectName() == "warmod" && seen++ == 0) {
            for (const char* name : {"Label3", "Label6"}) {
                QWidget* wp = find(name);
                // The pop-up is a window of its own, so the label's corner is turned into screen
                // coordinates before the two rectangles are compared.
                const QRect onScreen(wp->mapToGlobal(QPoint(0, 0)), wp->size());
                EXPECT_FALSE(onScreen.intersects(p.frameGeometry())) << name;
                EXPECT_TRUE(wp->isVisibleTo(fight)) << name;
            }
        }
        pick(p);
    };
    click(find("Image1"));
    EXPECT_GE(seen, 1);
}

// The box score opens over the fight screen at the match's end: the last commentary line and
// the event line, which tell how the match ended, stay in view beside it.
TEST_F(FightUi, TheBoxScoreLeavesTheMatchsLastLinesInView)
{
    app.frame().show();
    FightScreen* fight = open();
    ASSERT_NE(fight, nullptr);
    bool seen = false;
    const auto pick = app.modalHook;
    app.modalHook = [&](Popup& p) {
        if (p.objectName() == "boxscore") {
            seen = true;
            for (const char* name : {"Label7", "Label9"}) {
                QWidget* line = find(name);
                const QRect onScreen(line->mapToGlobal(QPoint(0, 0)), line->size());
                EXPECT_FALSE(onScreen.intersects(p.frameGeometry())) << name;
                EXPECT_TRUE(line->isVisibleTo(fight)) << name;
                // An empty label would pass the overlap check while telling the player nothing.
                EXPECT_FALSE(caption(line).isEmpty()) << name;
            }
            // Still on the frame, across its middle.
            EXPECT_TRUE(app.frame().geometry().contains(p.frameGeometry()));
            // One pixel of play, because the centre of a rectangle is rounded to whole pixels.
            EXPECT_NEAR(p.frameGeometry().center().x(), app.frame().geometry().center().x(), 1);
        }
        pick(p);
    };
    click(find("Image1"));
    EXPECT_TRUE(seen);
}

TEST_F(FightUi, ContinuePictureAsksToGoOn)
{
    open();
    // The picture is hidden at set-up, so the test shows it by hand instead of fighting up to a
    // point where it appears.
    find("Image3")->show();
    click(find("Image3"));
    EXPECT_EQ(state.match.continueRequested, -1);
}

// Gives a picture's number, the tactic values it must leave behind and its sounds in playing
// order, without the "sync " prefix.
struct OrderCase {
    const char* name;
    int button;
    int attack, cautious, locked;
    std::vector<std::string> sounds;
};

class OrdersUi : public test::UiFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrdersUi, EachPictureGivesItsOrder)
{
    const OrderCase& c = GetParam();
    // Values from an earlier round are planted so that an order must also clear what it does not
    // use: picture 1 has to bring both back to 0.
    state.match.attackTactic = 2;  // an order of the round before
    state.match.cautiousTactic = 1;
    app.modalHook = [&](Popup& p) {
        click(findIn<QWidget>(&p, ("Image" + std::to_string(c.button)).c_str()));
    };
    ASSERT_TRUE(app.showPopup("warmod"));
    EXPECT_EQ(state.match.attackTactic, c.attack);
    EXPECT_EQ(state.match.cautiousTactic, c.cautious);
    EXPECT_EQ(state.match.tacticLocked, c.locked);
    EXPECT_EQ(state.match.tacticJustLocked, c.locked);
    // The whole list is compared, so an extra sound fails as surely as a missing one or a wrong
    // order.
    std::vector<std::string> expected;
    for (const auto& s : c.sounds) expected.push_back("sync " + s);
    EXPECT_EQ(audio.events, expected);
}

// Even and odd pictures differ among the first four: 2 and 4 give the order of 1 and 3 but lock it
// to the end. Pictures 5 and 6 set attack 1 and 2 and lock nothing.
INSTANTIATE_TEST_SUITE_P(
    Match, OrdersUi,
    ::testing::Values(OrderCase{"normal", 1, 0, 0, 0, {"train.wav"}},
                      OrderCase{"normal_to_the_end", 2, 0, 0, 1, {"train.wav", "coach.wav"}},
                      OrderCase{"defensive", 3, 0, 1, 0, {"train.wav"}},
                      OrderCase{"defensive_to_the_end", 4, 0, 1, 1, {"train.wav"}},
                      OrderCase{"lunge", 5, 1, 0, 0, {"train.wav", "coach.wav"}},
                      OrderCase{"precision_vein", 6, 2, 0, 0, {"train.wav", "coach.wav"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the box score on a hand-made state, without a match. What it shows is read inside the
// hook, before the click that closes it; the clean-up is checked after that.
TEST_F(FightUi, BoxScoreShowsTheFiguresAndClosingClearsTheLeftovers)
{
    state.calendar.day = 18;
    state.calendar.season = 15;
    state.dayLedger.attendance = 134567;
    state.dayLedger.battleAttitude = 3;
    state.boxScore.playerName = "Aulus Varro";
    state.boxScore.opponentName = "Brutus Kane";
    state.boxScore.opponentWinner = 1;
    // Five attacks and no hits give the rate .000, written without a leading zero.
    state.boxScore.playerAttacks = 5;
    state.match.playerBleeding = 3;
    state.match.upgradeDamageBonus = 2;
    QString heading, rate, winnerLeft, winnerRight;
    // Starts as true so that the check for false fails if the hook never runs.
    bool influenceShown = true;
    app.modalHook = [&](Popup& p) {
        heading = caption(findIn<QWidget>(&p, "Label3"));
        rate = caption(findIn<QWidget>(&p, "Label11"));
        winnerLeft = findIn<QWidget>(&p, "Label5")->isVisibleTo(&p) ? "shown" : "hidden";
        winnerRight = findIn<QWidget>(&p, "Label1")->isVisibleTo(&p) ? "shown" : "hidden";
        influenceShown = findIn<QWidget>(&p, "Image2")->isVisibleTo(&p);
        click(findIn<QWidget>(&p, "Image1"));
    };
    ASSERT_TRUE(app.showPopup("boxscore"));
    EXPECT_EQ(heading, "Match #18 - Season 15     Attendance: 134,567");
    EXPECT_EQ(rate, "Hit Percentage: .000");
    EXPECT_EQ(winnerLeft, "hidden");
    EXPECT_EQ(winnerRight, "shown");
    EXPECT_FALSE(influenceShown);
    // Closing also changes the state: the attitude goes from 3 to 2, and bleeding and the damage
    // bonus return to 0 so that they do not reach the next match.
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_EQ(state.match.playerBleeding, 0);
    EXPECT_EQ(state.match.upgradeDamageBonus, 0);
    EXPECT_TRUE(audio.heard("sound primf.wav"));
}

}  // namespace
}  // namespace corvale
