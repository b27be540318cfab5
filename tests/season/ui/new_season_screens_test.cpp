/*
 * Clicks through the two screens between seasons: "nextse", which runs the rollover, and "setu2",
 * where rating points are spent before the roster screen "mainrost" opens. The tests find controls
 * by name, click them and then compare captions, the shared GameState and the recorded audio
 * events. Most put a blank screen or a counting popup in place of the screen that follows, so just
 * the screen under test acts. A click may leave the old screen alive until settle(), so what is
 * read from it has to be read before that call. The last test goes through both screens and checks
 * the result against the same rollover run without any screen.
 */
#include <QFontMetrics>
#include <algorithm>

#include "matchday/day_end.h"
#include "newgame/new_world.h"
#include "season/new_season.h"
#include "state/world_tables.h"
#include "support/fake_services.h"
#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

// A world at the end of its off-season: season 5 about to begin, roster slot 2 released.
struct NewSeasonScreensTest : public test::UiFixture {
    // The season, the day and the released slot are set after generateNewWorld, so that nothing it
    // writes can undo them.
    NewSeasonScreensTest()
    {
        state.manager.name = "Varro";
        state.calendar.seasonEndDay = 21;
        generateNewWorld(state, rng, lists);
        state.calendar.season = 5;
        state.calendar.day = 21;
        // A slot without a name counts as empty, which is why the development line of slot 2,
        // Label7, stays hidden in the tests below.
        state.roster[2].name.clear();
        state.manager.ratingPointsNextSeason = 2;
    }
    std::string current() { return app.currentScreen()->objectName().toStdString(); }
    // Looks at the control's own hidden flag. isVisible() would also be false whenever a parent
    // window is not on show.
    bool shown(const char* control) { return !find(control)->isHidden(); }
    // A failed assertion in a helper leaves just the helper: the test itself would carry on with
    // the screen it had before.
    void openNextSeason() { ASSERT_NE(app.switchScreen("nextse"), nullptr); }
    void openDevelopment() { ASSERT_NE(app.switchScreen("setu2"), nullptr); }
};

TEST_F(NewSeasonScreensTest, PromptNamesTheSeasonAboutToBeginAndTheLinesWait)
{
    openNextSeason();
    EXPECT_EQ(caption(find("Label2")),
              "Click the OK button to process the off-season, including the effects of aging and "
              "complete cleanup from last year, and begin Season 5 of the Corvale League.");
    for (const char* line :
         {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"})
        EXPECT_FALSE(shown(line)) << line;
    EXPECT_TRUE(shown("Image2"));
    // The caption is in place although the line is still hidden, so the rollover need only reveal
    // it.
    EXPECT_EQ(caption(find("Label4")),
              "Reset Free Warrior Pool, Favors, Ludus Upgrades, Items and Brews...");
    EXPECT_TRUE(audio.events.empty());
}

TEST_F(NewSeasonScreensTest, OkRunsTheRolloverOnceAndHandsOverWithTheMusicPlaying)
{
    // Takes the place of the real development screen for this test, so no sound or change of state
    // from that screen mixes with the rollover's.
    test::ScopedScreen development("setu2", test::ScopedScreen::blankScreen());
    openNextSeason();
    std::vector<std::string> shownLines;
    // Fetched before the click, since the app may count another screen as current afterwards.
    QWidget* screen = app.currentScreen();
    click(find("Image2"));
    // The lines stay on the old screen until it is deleted.
    for (const char* line :
         {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
        auto* label = screen->findChild<QLabel*>(line);
        if (!label->isHidden()) shownLines.push_back(line);
    }
    // Labels 6 to 8 belong to roster slots 1 to 3. Label7 is missing because slot 2 is empty, so
    // no line is shown for it.
    EXPECT_EQ(shownLines, (std::vector<std::string>{"Label1", "Label3", "Label4", "Label5",
                                                    "Label6", "Label8", "Label9"}));
    EXPECT_TRUE(screen->findChild<QWidget*>("Image2")->isHidden());
    EXPECT_TRUE(screen->findChild<QLabel*>("Label6")->text().startsWith(
        QString::fromStdString(state.roster[1].name + ": Strength: ")));
    // Lets the event loop finish the change of screen. The pointer taken above must not be used
    // after this.
    settle();
    EXPECT_EQ(current(), "setu2");
    // No "stop" follows the music: it plays on into the development screen, whose accept ends it.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync primf.wav", "media nextsemusic.mp3"}));
    EXPECT_EQ(state.calendar.season, 5);
    EXPECT_EQ(state.calendar.day, 1);
    // One pause for each of the seven lines shown; the empty roster slot costs none.
    EXPECT_EQ(pacer.calls.size(), 7u);
}

// A warrior renamed to the longest name a player can type still gets his whole development
// line on its one line, set smaller.
TEST_F(NewSeasonScreensTest, ALongRenamedNameKeepsTheDevelopmentLineOnOneLine)
{
    test::ScopedScreen development("setu2", test::ScopedScreen::blankScreen());
    state.roster[1].name = std::string(20, 'W');  // the most a rename allows, of the widest letter
    // A short name for comparison, so that one run shows both a line that must shrink and one that
    // must not.
    state.roster[3].name = "Gaius";
    openNextSeason();
    QWidget* screen = app.currentScreen();
    click(find("Image2"));
    for (const char* line : {"Label6", "Label8"}) {
        auto* label = screen->findChild<QLabel*>(line);
        ASSERT_FALSE(label->isHidden()) << line;
        EXPECT_TRUE(label->text().contains("Durability: ")) << line;
        // Measured with the label's own font after any shrinking. The text must fit inside the
        // contents rectangle, or it would be cut off.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << line;
    }
    // A short line keeps the screen's own size.
    EXPECT_DOUBLE_EQ(screen->findChild<QLabel*>("Label8")->font().pointSizeF(), 14.25);
    // The 14.25 points are the size the short line keeps, so this proves that the long line fits
    // because its font was reduced.
    EXPECT_LT(screen->findChild<QLabel*>("Label6")->font().pointSizeF(), 14.25);
    // The change to "setu2" is still pending here and has to happen while the blank screen is
    // registered.
    settle();
}

TEST_F(NewSeasonScreensTest, DevelopmentPointsStopAtTwentyAndWhenSpent)
{
    test::ScopedScreen roster("mainrost", test::ScopedScreen::blankScreen());
    // Loyalty starts one short of the limit of 20, so a single click reaches it and leaves one of
    // the two points for performance.
    state.manager.loyalty = 19;
    state.manager.performance = 7;
    state.manager.development = 3;
    openDevelopment();
    EXPECT_EQ(caption(find("Label2")), "19");
    EXPECT_EQ(caption(find("Label6")), "7");
    // Label7 shows the points left to spend, taken from ratingPointsNextSeason.
    EXPECT_EQ(caption(find("Label7")), "2");
    EXPECT_TRUE(shown("Image3"));

    click(find("Image10"));
    EXPECT_EQ(state.manager.loyalty, 20);
    EXPECT_EQ(caption(find("Label2")), "20");
    EXPECT_EQ(caption(find("Label7")), "1");
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound click.wav"});
    click(find("Image10"));  // at 20: nothing, not even the click
    EXPECT_EQ(state.manager.loyalty, 20);
    EXPECT_EQ(audio.events.size(), 1u);
    click(find("Image11"));
    EXPECT_EQ(state.manager.performance, 8);
    EXPECT_EQ(caption(find("Label7")), "0");
    // The two refusals differ: a rating at 20 ignores the click silently, while spent points still
    // give the click sound. That makes three sounds for four clicks.
    click(find("Image12"));  // no points left: the click sounds, nothing changes
    EXPECT_EQ(state.manager.development, 3);
    EXPECT_EQ(caption(find("Label3")), "3");
    EXPECT_EQ(audio.events.size(), 3u);
    // The screen counts down a number of its own, and the stored points stay as they were.
    EXPECT_EQ(state.manager.ratingPointsNextSeason, 2);
}

TEST_F(NewSeasonScreensTest, EveryRatingAtTwentyStillBeginsTheSeason)
{
    test::ScopedScreen roster("mainrost", test::ScopedScreen::blankScreen());
    // No point can be spent with all four ratings at 20, so the accept must not wait for the
    // points to reach 0.
    state.manager.loyalty = state.manager.performance = state.manager.development =
        state.manager.healing = 20;
    openDevelopment();
    for (const char* button : {"Image10", "Image11", "Image12", "Image13"}) click(find(button));
    EXPECT_TRUE(audio.events.empty());
    EXPECT_EQ(caption(find("Label7")), "2");
    click(find("Image3"));
    settle();
    EXPECT_EQ(current(), "mainrost");
    EXPECT_EQ(state.manager.healing, 20);
}

TEST_F(NewSeasonScreensTest, AcceptAtOnceDropsThePointsAndDrawsAFreshMission)
{
    test::ScopedScreen roster("mainrost", test::ScopedScreen::blankScreen());
    // 1 of 5 is unfinished, so the mission is replaced without a reward.
    state.mission.progress = 1;
    state.mission.target = 5;
    // A full copy, so the comparison below covers every manager field that its == looks at, not
    // just the four ratings.
    const Manager manager = state.manager;
    openDevelopment();
    click(find("Image3"));
    settle();
    EXPECT_EQ(current(), "mainrost");
    EXPECT_TRUE(state.manager == manager);
    EXPECT_EQ(state.mission.progress, 0);
    EXPECT_FALSE(state.mission.text.empty());
    // The off-season music is stopped before the sword sounds.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "sound sword.wav"}));
}

TEST_F(NewSeasonScreensTest, MissionCompletedInTheChampionshipIsPaidOnceBeforeItIsReplaced)
{
    test::ScopedScreen roster("mainrost", test::ScopedScreen::blankScreen());
    int rewards = 0;
    // Does what a reward has to do to the mission: it clears the progress and sets the next text.
    // The counter shows how often it was opened.
    test::ScopedScreen reward("specev2", test::ScopedScreen::popup([&](Popup& popup) {
                                  ++rewards;
                                  GameState& s = popup.app().state();
                                  s.mission.progress = 0;
                                  s.mission.text = "the reward's next mission";
                              }));
    state.mission.progress = 4;
    state.mission.target = 4;
    openDevelopment();
    click(find("Image3"));
    settle();
    EXPECT_EQ(rewards, 1);
    // The accept must see that the reward has already supplied a mission. Drawing another would
    // overwrite this text.
    EXPECT_EQ(state.mission.text, "the reward's next mission");
    EXPECT_EQ(current(), "mainrost");
}

TEST_F(NewSeasonScreensTest, ADoubleClickOnTheAcceptBeginsTheSeasonOnce)
{
    int built = 0;
    // A builder that counts its calls, since the name of the current screen would look the same
    // after a second switch.
    test::ScopedScreen roster("mainrost", {[&built](App& a, QWidget* p) -> Screen* {
                                               ++built;
                                               return new Screen(a, p);
                                           },
                                           nullptr});
    int rewards = 0;
    test::ScopedScreen reward("specev2", test::ScopedScreen::popup([&](Popup& popup) {
                                  ++rewards;
                                  // With the progress back at 0 the mission no longer counts as
                                  // complete, as after a real reward.
                                  popup.app().state().mission.progress = 0;
                              }));
    state.mission.progress = 4;
    state.mission.target = 4;
    openDevelopment();
    // Looked up once, so both clicks go to the same button even if the first has already started
    // the change of screen.
    QWidget* accept = find("Image3");
    click(accept);
    click(accept);  // the screen is still there until the event loop gets back
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(rewards, 1);
    // The sound is counted too, as a second accept could play it without building another screen.
    EXPECT_EQ(std::count(audio.events.begin(), audio.events.end(), "sound sword.wav"), 1);
}

TEST_F(NewSeasonScreensTest, WithoutTheRewardScreenACompletedMissionIsStillReplaced)
{
    test::ScopedScreen roster("mainrost", test::ScopedScreen::blankScreen());
    // Makes "specev2" unavailable. Nothing then clears the finished mission, so the accept has to
    // replace it by itself.
    test::ScopedScreen reward("specev2", test::ScopedScreen::none());
    state.mission.text = "old";
    state.mission.progress = 4;
    state.mission.target = 4;
    openDevelopment();
    click(find("Image3"));
    settle();
    EXPECT_NE(state.mission.text, "old");
    EXPECT_EQ(state.mission.progress, 0);
}

// The whole hand-over after a season whose last day was a "brew" day: the match type stays
// for day 1, and day 1's opponent holds the bonus, which day 1's end takes back.
TEST_F(NewSeasonScreensTest, NewSeasonToTheRosterScreenOnDayOne)
{
    state.calendar.matchType = "brew";
    state.ludus.primarySlot = 1;
    state.dayLog.headline = "Old news";
    // Must not survive the rollover: the record has to name the new opponent, or the day end would
    // take the bonus from the wrong warrior.
    state.dayLedger.brewBonusSlot = 4;  // a "brew" bonus record of the old season
    // The same rollover run headless, from the same state and seed, gives the league as it
    // must stand on day 1.
    GameState headless = state;
    // The same seed as the screen's generator below. The leagues can match just if both runs make
    // the same draws in the same order, so a draw added to the screen path alone would show up
    // here.
    SeededRandom sameRng(4321);
    rng = SeededRandom(4321);
    // A pacer and an audio of its own keep this run's pauses and sounds out of the fixture's
    // records.
    test::InstantPacer quietPacer;
    test::RecordingAudio quietAudio;
    // Shows nothing. The rollover's effect on the state must not depend on what its host does with
    // the lines.
    struct NoHost final : NewSeasonHost {
        void showProgressLine(NewSeasonLine) override {}
        void showDevelopmentLine(int, const std::string&) override {}
    } host;
    runNewSeasonRollover(headless, sameRng, lists, quietPacer, quietAudio, host);

    openNextSeason();
    click(find("Image2"));
    settle();
    ASSERT_EQ(current(), "setu2");
    // Spends one point on healing. That is the single difference from the headless run in the
    // ratings, hence the + 1 below.
    click(find("Image13"));
    click(find("Image3"));
    settle();
    ASSERT_EQ(current(), "mainrost");
    EXPECT_EQ(state.calendar.matchType, "brew");
    EXPECT_EQ(state.calendar.day, 1);
    // The old season's choice of slot 1 does not carry over, so day 1 begins with nobody picked.
    EXPECT_EQ(state.ludus.primarySlot, 0);
    EXPECT_EQ(state.dayLog.headline, "");
    const int opponent = state.match.opponentIndex;
    EXPECT_EQ(opponent, headless.match.opponentIndex);
    EXPECT_TRUE(state.league[opponent] == headless.league[opponent]);
    // Compares the whole league, so a bonus given twice, or to a second warrior, on the way
    // through the development screen would be noticed.
    EXPECT_TRUE(state.league == headless.league);
    EXPECT_EQ(state.manager.healing, headless.manager.healing + 1);
    EXPECT_TRUE(audio.heard("stop"));
    // The record says from whom the day end has to take the bonus back.
    EXPECT_EQ(state.dayLedger.brewBonusSlot, opponent);
    // Day 1 is fought; its day end takes the +25 back from day 1's opponent.
    const LeagueWarrior strengthened = state.league[opponent];
    // The results are applied directly, without playing a fight, so the bonus taken back is the
    // one change expected in the two values compared below.
    state.match.playerWon = 1;
    applyMatchTypeResults(state);
    EXPECT_EQ(state.league[opponent].strength, strengthened.strength - BrewMatchBonus);
    EXPECT_EQ(state.league[opponent].durability, strengthened.durability - BrewMatchBonus);
    // Once the record is cleared, a later day end has no slot left from which to take the bonus a
    // second time.
    EXPECT_EQ(state.dayLedger.brewBonusSlot, 0);
}

}  // namespace
}  // namespace corvale
