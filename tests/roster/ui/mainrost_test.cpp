/*
 * Drives the roster screen by the names of its controls and compares captions, visibility, sounds
 * and dialogs with the game state. Tests on the local fixture start from one prepared state,
 * adjust it before opening the screen if they need another case, then click and read the result.
 * Dialog answers, typed names and the hook that handles a popup are set up before the click that
 * needs them, since the exchange runs with nobody at the keyboard. The last two tests take their
 * state from a generated world and a stored game instead.
 */
#include "roster/ui/mainrost.h"

#include <gtest/gtest.h>

#include "newgame/new_world.h"
#include "roster/roster_rules.h"
#include "support/fixture_game.h"
#include "support/ui_fixture.h"

namespace corvale::test {
namespace {

// Slot 1 holds Gaius, the primary fighter with a weapon; slot 2 is empty; slot 3 holds
// Marcus, not the primary, with three seasons left at 540 a season.
struct RosterScreen : UiFixture {
    // Fills the state but opens no screen, so a test can still change a warrior or the gold before
    // open(). The ten stat values of Gaius and Marcus all differ, so a caption tied to the wrong
    // stat or the wrong row fails its check.
    void SetUp() override
    {
        state.calendar.day = 4;
        state.calendar.season = 2;
        state.manager.name = "Brutus";
        state.manager.loyalty = 10;
        state.ludus.gold = 1250000;
        state.ludus.influence = 15;
        state.mission.text = "Win 5 matches in a row";
        state.mission.progress = 2;
        state.mission.target = 5;

        RosterWarrior& g = state.roster[1];
        g.name = "Gaius Varro";
        g.age = 24;
        g.strength = 55;
        g.speed = 48;
        g.agility = 61;
        g.durability = 50;
        g.intangibles = 40;
        g.seasonWins = 2;
        g.seasonLosses = 1;
        g.careerWins = 10;
        g.careerLosses = 4;
        g.careerKills = 3;
        g.injury = "Healthy";
        g.contractSeasons = 2;
        g.salary = 300;
        g.energy = 80;
        g.weaponName = "War Hammer";
        g.weaponDamageMin = 5;
        g.weaponDamageMax = 12;
        g.weaponDurability = 18;
        g.weaponDurabilityMax = 22;
        state.ludus.primarySlot = 1;

        RosterWarrior& m = state.roster[3];
        m.name = "Marcus Tullo";
        m.age = 31;
        m.strength = 44;
        m.speed = 52;
        m.agility = 39;
        m.durability = 58;
        m.intangibles = 47;
        m.injury = "Broken Rib";
        m.injuryPercent = 12;
        m.contractSeasons = 3;
        m.salary = 540;
        m.energy = 35;

        state.roster[2].energy = 100;  // an empty slot keeps a full bar, hidden
        // The marks are indexed by roster slot, like the roster itself. The 1 here makes the Speed
        // mark of slot 3 read "[+1]", while a mark of 0 stays hidden.
        state.dayLedger.speedGainMark[3] = 1;
        state.dayLedger.allStatsGainMark[3] = 0;

        app.frame().show();
    }

    // Switches to the screen and lets pending events run before a test reads any control. The cast
    // gives null if the switch fails or yields another type, so callers assert on the result
    // first. A second call counts as a second visit.
    MainRost* open()
    {
        auto* screen = dynamic_cast<MainRost*>(app.switchScreen("mainrost"));
        settle();
        return screen;
    }
    // A missing control fails the test here and then counts as not shown, so a misspelt name
    // cannot slip through an EXPECT_FALSE. isHidden() asks about the widget itself; a widget out
    // of sight only because its parent is hidden would still count as shown.
    bool shown(const char* name)
    {
        QWidget* w = find(name);
        EXPECT_NE(w, nullptr) << name;
        return w && !w->isHidden();
    }
    QString text(const char* name)
    {
        QWidget* w = find(name);
        EXPECT_NE(w, nullptr) << name;
        return caption(w);
    }
    // Reads the bar's value whether or not the bar is hidden. The -1 for a missing bar lies below
    // the energies used here, 35 to 100, so it cannot match an expected one.
    int energy(const char* name)
    {
        auto* bar = find<XPBar>(name);
        EXPECT_NE(bar, nullptr) << name;
        return bar ? bar->value() : -1;
    }
};

// Everything that belongs to the row of slot 2. The numbers in the control names follow no order
// by row, so each name has to be listed; a control added to that row needs an entry here to be
// covered.
constexpr const char* EmptyRow[] = {
    // the nine texts
    "Label30", "Label31", "Label38", "Label47", "Label29", "Label23", "Label20", "Label27",
    "Label25",
    // the five buttons, energy bar, details button and the three pictures
    "Image11", "Image8", "Image15", "Image9", "Image16", "XPBar2", "XPBar2Caption", "Image17",
    "Image6", "Image5", "Image7",
    // gain marks and the away line
    "Label48", "Label22", "Label26", "Label24", "Label28", "Label72", "Image32"};

TEST_F(RosterScreen, LoadShowsAFullRowByItsControls)
{
    ASSERT_NE(open(), nullptr);
    // The line is the name, two spaces, then wins-losses-kills for the season and, in brackets,
    // for the career. Marcus has no record set, so all six numbers are 0; Gaius below has no
    // season kills, hence 2-1-0.
    EXPECT_EQ(text("Label63"), "Marcus Tullo  0-0-0 (0-0-0)");
    // Seasons left come first and the salary for one season stands in brackets, not the total
    // still owed.
    EXPECT_EQ(text("Label64"), "3 Seasons (540)");
    EXPECT_EQ(text("Label66"), "Broken Rib 12 %");
    EXPECT_EQ(text("Label67"), "31");
    EXPECT_EQ(text("Label61"), "44");
    EXPECT_EQ(text("Label53"), "52");
    EXPECT_EQ(text("Label51"), "39");
    EXPECT_EQ(text("Label58"), "58");
    EXPECT_EQ(text("Label55"), "47");
    EXPECT_EQ(energy("XPBar3"), 35);
    for (const char* name : {"Label63", "Label64", "Label66", "Label67", "Label61", "Label53",
                             "Label51", "Label58", "Label55", "XPBar3", "Image30", "Image19",
                             "Image18", "Image21", "Image25", "Image22", "Image27", "Image24"})
        EXPECT_TRUE(shown(name)) << name;
    // Image28 ends a training. Marcus has no training fee or option set, so there is nothing to
    // stop and his train button is offered instead.
    EXPECT_FALSE(shown("Image28")) << "not in training";
    EXPECT_FALSE(shown("Label73"));
    EXPECT_FALSE(shown("Image33"));
    // Only the Speed mark of the day shows.
    EXPECT_TRUE(shown("Label52"));
    EXPECT_EQ(text("Label52"), "[+1]");
    for (const char* mark : {"Label69", "Label56", "Label54", "Label59"})
        EXPECT_FALSE(shown(mark)) << mark;

    // The primary fighter's row keeps only its details button of the five-plus-one.
    EXPECT_EQ(text("Label71"), "Gaius Varro  2-1-0 (10-4-3)");
    for (const char* name : {"Image13", "Image29", "Image12", "Image10", "Image26"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("Image20"));
}

TEST_F(RosterScreen, LoadHidesEverythingOfAnEmptyRow)
{
    ASSERT_NE(open(), nullptr);
    for (const char* name : EmptyRow) EXPECT_FALSE(shown(name)) << name;
    // Hiding the bar does not reset it: the value of 100 is still loaded from the empty slot,
    // which is why the row must be hidden and not just left blank.
    EXPECT_EQ(energy("XPBar2"), 100);
}

TEST_F(RosterScreen, PanelStatusBarAndMission)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown("Image23"));
    EXPECT_EQ(text("Label39"), "Gaius Varro");
    EXPECT_EQ(text("Label36"), "55");
    EXPECT_EQ(text("Label35"), "48");
    EXPECT_EQ(text("Label34"), "61");
    EXPECT_EQ(text("Label33"), "50");
    EXPECT_EQ(text("Label32"), "40");
    for (const char* header : {"Label3", "Label19", "Label5", "Label4", "Label6"})
        EXPECT_TRUE(shown(header)) << header;
    EXPECT_TRUE(shown("Image14"));
    EXPECT_FALSE(shown("Label41"));
    EXPECT_TRUE(shown("Image37"));
    // The damage range appears only in the tooltip, while the wear of the weapon has its own
    // caption, current durability before the maximum.
    EXPECT_EQ(find("Image37")->toolTip(), "War Hammer  Damage: 5-12");
    EXPECT_TRUE(shown("Label70"));
    EXPECT_EQ(text("Label70"), "18/22");

    EXPECT_EQ(text("Label1"), "Day 4, Season 2 - Praetor Brutus");
    // The status bar groups thousands with commas. The cards print their amounts without them, so
    // the two formats should not be mixed up when a caption changes.
    EXPECT_EQ(text("Label2"), "1,250,000");
    EXPECT_EQ(text("Label13"), "15");
    EXPECT_TRUE(shown("Image35"));
    EXPECT_TRUE(shown("Label49"));
    EXPECT_EQ(text("Label49"), "Win 5 matches in a row");
    EXPECT_TRUE(shown("Label12"));
    EXPECT_EQ(text("Label12"), "Progress: 2/5");
}

TEST_F(RosterScreen, NoPrimaryNoMissionShowNoPanelOrStrip)
{
    // Slot numbers start at 1, so 0 means that no primary is chosen. The weapon still belongs to
    // Gaius, yet the panel must not show it, because the panel follows the primary and not the
    // first warrior who has one.
    state.ludus.primarySlot = 0;
    state.mission.text.clear();
    ASSERT_NE(open(), nullptr);
    for (const char* name :
         {"Image23", "Label3", "Label19", "Label5", "Label4", "Label6", "Image14", "Label41",
          "Image37", "Label70", "Image35", "Label49", "Label12"})
        EXPECT_FALSE(shown(name)) << name;
    // The name and stats of the panel are checked by caption, not by visibility: what matters is
    // that no text of an earlier primary is left in them.
    EXPECT_EQ(text("Label39"), "");
    EXPECT_EQ(text("Label36"), "");
    // Gaius may now be chosen, trained, sent away or released.
    for (const char* name : {"Image13", "Image29", "Image12", "Image10"})
        EXPECT_TRUE(shown(name)) << name;
}

// The request is a flag in the state that the screen uses up. Loading stops the current sound,
// starts the ambient track and sets the flag back to 0, so the next load finds nothing to do.
TEST_F(RosterScreen, LoadServesTheAmbientMusicRequestOnce)
{
    state.ui.ambientMusicRequest = AmbientMusicRequested;
    ASSERT_NE(open(), nullptr);
    // Has to be an ASSERT, as the next lines index both events and would read past the end of a
    // shorter list.
    ASSERT_EQ(audio.events.size(), 2u);
    EXPECT_EQ(audio.events[0], "stop");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the event open.
    EXPECT_EQ(audio.events[1].rfind("media ambient", 0), 0u) << audio.events[1];
    EXPECT_EQ(state.ui.ambientMusicRequest, 0);

    audio.events.clear();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(audio.events.empty()) << "a second visit leaves the track playing";
}

TEST_F(RosterScreen, ChoosingAPrimaryMovesThePanelAndTheButtons)
{
    ASSERT_NE(open(), nullptr);
    // Image25 is the choose button in the row of Marcus. One click has to redraw three places: the
    // panel, his own row, which loses its buttons, and the row of Gaius, which gets them back.
    click(find("Image25"));
    EXPECT_TRUE(audio.heard("sound primf.wav"));
    EXPECT_EQ(state.ludus.primarySlot, 3);
    EXPECT_EQ(text("Label39"), "Marcus Tullo");
    EXPECT_EQ(text("Label36"), "44");
    // The weapon is stored with the warrior, so the hammer of Gaius must leave the panel together
    // with him.
    EXPECT_FALSE(shown("Image37")) << "Marcus carries no weapon";
    EXPECT_FALSE(shown("Label70"));
    for (const char* name : {"Image25", "Image22", "Image27", "Image24"})
        EXPECT_FALSE(shown(name)) << name;
    // Gaius has his buttons back; his release is affordable.
    for (const char* name : {"Image13", "Image29", "Image12", "Image10"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(RosterScreen, ReleaseAnsweredNoChangesNothing)
{
    ASSERT_NE(open(), nullptr);
    // A full copy taken after the screen has loaded, so changes made by loading are not counted.
    // Comparing whole states below catches a side effect in any compared field, not just in gold
    // or roster.
    const GameState before = state;
    dialogs.answers.push_back(false);
    click(find("Image24"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Confirmation");
    // The expected wording comes from the shared rule function, so this checks that the right
    // warrior is asked about, not how the sentence is phrased.
    EXPECT_EQ(dialogs.messages[0].text, releaseQuestion(before.roster[3]));
    EXPECT_EQ(dialogs.messages[0].icon, DialogIcon::None);
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound click.wav"});
    EXPECT_EQ(state, before);
    EXPECT_TRUE(shown("Label63"));
}

TEST_F(RosterScreen, ReleasePaysOutAndEmptiesTheRow)
{
    ASSERT_NE(open(), nullptr);
    dialogs.answers.push_back(true);
    click(find("Image24"));
    EXPECT_TRUE(audio.heard("sound release.wav"));
    EXPECT_TRUE(state.roster[3].isEmpty());
    // The current season is not charged: 3 seasons left at 540 cost (3 - 1) * 540 = 1,080, and
    // 1,250,000 - 1,080 leaves the 1,248,920 shown in the status bar.
    EXPECT_EQ(state.ludus.gold, 1250000 - 2 * 540);
    EXPECT_EQ(text("Label2"), "1,248,920");
    for (const char* name :
         {"Label63", "Label64", "Label66", "Label67", "Label61", "Label53", "Label51",
          "Label58", "Label55", "Image25", "Image22", "Image27", "Image24", "Image28",
          "XPBar3",  "Image30", "Image19", "Image18", "Image21", "Label52"})
        EXPECT_FALSE(shown(name)) << name;
    // Releasing slot 3 leaves a gap and moves nobody, so the stored primary slot still points at
    // Gaius.
    EXPECT_EQ(state.ludus.primarySlot, 1);
    EXPECT_TRUE(shown("Label71"));
}

TEST_F(RosterScreen, ReleaseRechecksTheGoldAtTheClick)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(shown("Image24"));
    // One gold short of the price, which pins the limit. The button was drawn while the release
    // was affordable, so its visibility proves nothing at the time of the click and the rule has
    // to be checked again.
    state.ludus.gold = 1079;  // spent elsewhere since the screen was drawn; 1,080 is due
    click(find("Image24"));
    // The one message is the refusal. No answer is queued, as a confirmation must not come up at
    // all.
    ASSERT_EQ(dialogs.messages.size(), 1u) << "refused without asking";
    EXPECT_EQ(dialogs.messages[0].text, releaseRefusal(state.roster[3]));
    EXPECT_EQ(state.roster[3].name, "Marcus Tullo");
    EXPECT_EQ(state.ludus.gold, 1079);
    EXPECT_FALSE(shown("Image24")) << "the screen is redrawn with the gold as it is";
}

TEST_F(RosterScreen, RenameAsksAgainAfterARefusedNameAndRedrawsTheLine)
{
    state.roster[3].seasonWins = 2;
    state.roster[3].seasonLosses = 1;
    state.roster[3].careerWins = 10;
    state.roster[3].careerLosses = 4;
    state.roster[3].careerKills = 3;
    ASSERT_NE(open(), nullptr);
    // The double quote is what gets this name refused. Inputs are used in order, so the second one
    // answers the repeated prompt.
    dialogs.inputs.push_back(std::string("Mar\"cus"));
    dialogs.inputs.push_back(std::string("Marcus"));
    click(find("Label63"));
    // Prompts and refusals land in the same list: first prompt, refusal, second prompt.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].title, "Rename Gladiator");
    EXPECT_EQ(dialogs.messages[0].text, "Please type this Gladiator's new name:");
    EXPECT_EQ(dialogs.messages[1].title, "Rename Gladiator") << "the refusal";
    EXPECT_EQ(state.roster[3].name, "Marcus");
    EXPECT_EQ(text("Label63"), "Marcus  2-1-0 (10-4-3)");
}

TEST_F(RosterScreen, ANameThatLooksLikeMarkupIsShownAsTyped)
{
    ASSERT_NE(open(), nullptr);
    dialogs.inputs.push_back(std::string("<b>Rex</b>"));
    click(find("Label71"));
    EXPECT_EQ(state.roster[1].name, "<b>Rex</b>");
    // A QLabel starts out as AutoText, which would take this name for rich text and draw a bold
    // "Rex" without the tags. Comparing the text alone would not notice, since text() returns the
    // tags either way, so the format is checked as well.
    for (const char* name : {"Label71", "Label39"})
        EXPECT_EQ(find<QLabel>(name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(text("Label71"), "<b>Rex</b>  2-1-0 (10-4-3)");

    QString cardName;
    // Starts with the value that must not come out, so the check at the end also fails if the hook
    // never runs.
    Qt::TextFormat cardFormat = Qt::AutoText;
    // Runs while the card is open and must close it with its button, or the modal popup would stay
    // up. Captions are copied out here because the card may not outlive the click.
    app.modalHook = [&](Popup& card) {
        auto* label = qobject_cast<QLabel*>(findIn(&card, "Label1"));
        cardName = caption(label);
        cardFormat = label->textFormat();
        click(findIn(&card, "Image2"));
    };
    click(find("Image20"));
    settle();
    EXPECT_EQ(cardName, "<b>Rex</b>");
    EXPECT_EQ(cardFormat, Qt::PlainText);
}

// The input box hands back UTF-8; the row and the primary's panel show each letter as typed.
TEST_F(RosterScreen, ANameBeyondAsciiIsShownAsTyped)
{
    ASSERT_NE(open(), nullptr);
    // The bytes spell three letters of two bytes each; read as Latin-1 they would show as six
    // characters. A hex escape takes in every hex digit that follows, and "r" and "l" are not hex
    // digits, so each escape ends where it should. An "a" to "f" in that place would need a split
    // literal.
    dialogs.inputs.push_back(std::string("\xC3\x9E\xC3\xB3rr \xC3\x86lfsson"));
    click(find("Label71"));
    EXPECT_EQ(text("Label71"), QStringLiteral(u"\u00DE\u00F3rr \u00C6lfsson  2-1-0 (10-4-3)"));
    EXPECT_EQ(text("Label39"), QStringLiteral(u"\u00DE\u00F3rr \u00C6lfsson"));
}

TEST_F(RosterScreen, RenameCancelledKeepsTheName)
{
    ASSERT_NE(open(), nullptr);
    // A nullopt stands for the cancel button, which differs from confirming an empty text. It ends
    // the exchange at once: the name stays and the click is the only sound.
    dialogs.inputs.push_back(std::nullopt);
    click(find("Label71"));
    EXPECT_EQ(state.roster[1].name, "Gaius Varro");
    EXPECT_EQ(text("Label71"), "Gaius Varro  2-1-0 (10-4-3)");
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound click.wav"});
}

TEST_F(RosterScreen, RenamingThePrimaryShowsTheNewNameInThePanel)
{
    ASSERT_NE(open(), nullptr);
    dialogs.inputs.push_back(std::string("Gaius the Bold"));
    click(find("Label71"));
    EXPECT_EQ(text("Label39"), "Gaius the Bold");
    EXPECT_EQ(state.ludus.primarySlot, 1);
}

TEST_F(RosterScreen, StopTrainingGivesTheButtonsBack)
{
    // With a fee and an option set he counts as in training. He keeps the train button, so the
    // choice can still be changed, and gains the stop button; choosing, questing and release are
    // closed until he stops.
    state.roster[3].trainingFee = 30;
    state.roster[3].trainingSpeed = 2;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown("Image27"));
    EXPECT_TRUE(shown("Image28"));
    for (const char* name : {"Image25", "Image22", "Image24"}) EXPECT_FALSE(shown(name)) << name;

    click(find("Image28"));
    EXPECT_TRUE(audio.heard("sound release.wav"));
    // Fee and option must go together: a fee left behind would belong to a training nobody chose.
    EXPECT_EQ(state.roster[3].trainingFee, 0);
    EXPECT_EQ(state.roster[3].trainingSpeed, 0);
    EXPECT_FALSE(shown("Image28"));
    for (const char* name : {"Image25", "Image22", "Image27", "Image24"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(RosterScreen, AWarriorOnAQuestShowsHisQuestLineAndNoButtons)
{
    state.roster[3].questKind = "minor";
    // Days left above 0 are what make him away. His release would cost 1,080 and the gold covers
    // it, so Image24 is hidden because of the quest and not because of the price.
    state.roster[3].daysAway = 3;
    state.roster[3].questDanger = 40;
    state.roster[3].questGlory = 25;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown("Label73"));
    EXPECT_TRUE(shown("Image33"));
    EXPECT_EQ(text("Label73"), "Quest - 3 Days, Danger: 40, Glory: 25");
    for (const char* name : {"Image25", "Image22", "Image27", "Image24", "Image28"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("Image30")) << "the card can still be opened";
}

// Home from a minor quest whose outcome the next day's end tells: no away line, and he can be
// chosen to fight; only the quest button stays hidden, as a new quest would overwrite it.
TEST_F(RosterScreen, AWarriorHomeFromAMinorQuestCanFightButNotBeSentAgain)
{
    RosterWarrior& m = state.roster[3];
    m.questKind = "minor";
    // The two quest fields answer different questions: no days left means he is back and may
    // fight, while the kind that is still set means a result is pending and blocks a new quest.
    m.daysAway = 0;
    m.questDanger = 5;
    m.questGlory = 15;
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(shown("Label73"));
    EXPECT_FALSE(shown("Image33"));
    EXPECT_FALSE(shown("Image22"));
    for (const char* name : {"Image25", "Image27", "Image24"}) EXPECT_TRUE(shown(name)) << name;

    click(find("Image25"));
    EXPECT_EQ(state.ludus.primarySlot, 3);
    EXPECT_EQ(text("Label39"), "Marcus Tullo");
    EXPECT_EQ(m.questKind, "minor") << "his outcome is still to be told";
}

TEST_F(RosterScreen, DetailsOpensTheCardOfThatSlotAndRedrawsNothing)
{
    ASSERT_NE(open(), nullptr);
    QString seenName, seenMoney;
    app.modalHook = [&](Popup& card) {
        seenName = caption(findIn(&card, "Label1"));
        seenMoney = caption(findIn(&card, "Label14"));
        click(findIn(&card, "Image2"));
    };
    click(find("Image30"));
    settle();
    EXPECT_EQ(seenName, "Marcus Tullo");
    EXPECT_EQ(seenMoney, "Current Contract Terms: 540 Gold, Seasons Left: 3");
    // The slot number travels to the card through this one shared value, and it keeps the number
    // after the card has closed.
    EXPECT_EQ(state.ui.handOverValue, 3);
    // One click opens the card and one closes it. Any further sound, such as restarted music,
    // would show that the roster had been loaded again.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav", "sound click.wav"}));
}

TEST_F(RosterScreen, ButtonsOfPopUpsNotYetInTheGameAreGreyedOut)
{
    ASSERT_NE(open(), nullptr);
    const std::pair<const char*, const char*> buttons[] = {
        {"Image27", "train"},  {"Image22", "questset"}, {"Image14", "potion"},
        {"Image36", "armory"}, {"Image2", "freepool"},  {"Image30", "recpop"}};
    // Compares with the list of known screens instead of a fixed true or false, so the test still
    // holds when one of these popups is added.
    for (const auto& [button, popup] : buttons)
        EXPECT_EQ(find(button)->isEnabled(), app.hasScreen(popup)) << button;
}

TEST_F(RosterScreen, EnergyBarPlacesAndToolTips)
{
    ASSERT_NE(open(), nullptr);
    for (const char* bar : {"XPBar1", "XPBar3"}) EXPECT_EQ(find(bar)->toolTip(), "Energy Bar");
    // Positions are relative to the parent widget. The first bar is 169 wide and the other two
    // 161, so the three cannot share one size constant.
    EXPECT_EQ(find("XPBar1")->geometry(), QRect(328, 330, 169, 13));
    EXPECT_EQ(find("XPBar2")->geometry(), QRect(328, 418, 161, 13));
    EXPECT_EQ(find("XPBar3")->geometry(), QRect(328, 514, 161, 13));
    EXPECT_EQ(find("Image2")->toolTip(), "View and recruit free warriors.");
    EXPECT_EQ(find("Image35")->toolTip(),
              "King's Secret Mission - Complete this goal for a bonus!");
}

TEST_F(RosterScreen, ALongNameAndRecordFitTheirLinesWhole)
{
    RosterWarrior& m = state.roster[3];
    m.name = "Maximilianus Aurelio";  // the longest name a rename keeps
    m.seasonWins = 19;
    m.seasonLosses = 18;
    m.seasonKills = 17;
    m.careerWins = 188;
    m.careerLosses = 177;
    m.careerKills = 166;
    // Making him the primary puts the same long name into the panel too, so both places are
    // measured in one pass.
    state.ludus.primarySlot = 3;
    ASSERT_NE(open(), nullptr);
    for (const char* name : {"Label63", "Label39"}) {
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        // Checked before the width, because a name that had been shortened to fit would pass the
        // measurement below.
        EXPECT_TRUE(label->text().startsWith("Maximilianus Aurelio")) << name;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << name << " is cut off";
    }
    EXPECT_EQ(text("Label63"), "Maximilianus Aurelio  19-18-17 (188-177-166)");
}

// Uses the plain fixture, so nothing is prepared beforehand. The names are generated, which is why
// the captions are compared with the state and not with fixed text.
TEST_F(UiFixture, ANewWorldShowsItsThreeWarriorsOnTheRoster)
{
    generateNewWorld(state, rng, lists);
    app.frame().show();
    ASSERT_NE(app.switchScreen("mainrost"), nullptr);
    settle();
    QWidget* screen = app.currentScreen();
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const char* nameLine = slot == 1 ? "Label71" : slot == 2 ? "Label30" : "Label63";
        auto* label = screen->findChild<QLabel*>(nameLine);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isHidden());
        // The two spaces are part of the match: without them a caption with a longer name that
        // merely begins the same way would pass.
        EXPECT_TRUE(
            label->text().startsWith(QString::fromStdString(state.roster[slot].name) + "  "))
            << label->text().toStdString();
    }
}

// A played game's roster of three warriors all away (season 5, day 6): the release of the one
// whose contract ends this season is offered, and after it the pool's rescue agent, at the
// price the gold allows, fills the slot.
TEST_F(UiFixture, ARosterNobodyCanFieldOffersAReleaseAndThenTheRescue)
{
    std::string error;
    ASSERT_TRUE(loadFixtureGame(state, rng, lists, NobodyCanFightGame, &error)) << error;
    app.frame().show();
    ASSERT_NE(app.switchScreen("mainrost"), nullptr);
    settle();
    QWidget* screen = app.currentScreen();
    // Searches below the roster screen only, because popups use the same control names; "Image2"
    // exists here and in the free agents' popup.
    auto visible = [&](const char* name) {
        QWidget* w = screen->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w && !w->isHidden();
    };
    EXPECT_TRUE(visible("Image10"));   // slot 1: one season left, nothing to pay
    EXPECT_FALSE(visible("Image9"));   // slot 2: 546 to pay of 238
    EXPECT_FALSE(visible("Image24"));  // slot 3: 316
    for (const char* name : {"Image13", "Image29", "Image12", "Image11", "Image25"})
        EXPECT_FALSE(visible(name)) << name;
    // It stands clear of the away line, on top, where a click reaches it.
    auto* release = screen->findChild<QWidget*>("Image10");
    EXPECT_FALSE(
        release->geometry().intersects(screen->findChild<QWidget*>("Label50")->geometry()));
    // childAt returns the topmost visible child at a point, so this fails if any other control
    // covers the middle of the button and would take the click.
    EXPECT_EQ(screen->childAt(release->geometry().center()), release);
    const std::string released = state.roster[1].name;

    dialogs.answers.push_back(true);
    click(screen->findChild<QWidget*>("Image10"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Confirmation");
    EXPECT_TRUE(state.roster[1].isEmpty());
    EXPECT_FALSE(visible("Label71"));
    // The release of slot 1 cost nothing, so the gold is still 238 and the 546 for slot 2 remain
    // out of reach.
    EXPECT_FALSE(visible("Image9"));

    // The cheapest agent asks 314; the school has 238, which is what he is signed for.
    bool pooled = false;
    app.modalHook = [&](Popup& p) {
        // The hook is called for whichever popup opens, so it acts on the pool alone; the flag
        // then proves that the pool did open.
        if (p.objectName() != "freepool") return;
        pooled = true;
        EXPECT_EQ(caption(findIn(&p, "Label2")), "Signing Fee: 238 Gold");
        // isVisibleTo asks whether the button would show if the popup did, so the result does not
        // depend on the popup being on screen at that moment.
        EXPECT_TRUE(findIn(&p, "Image3")->isVisibleTo(&p));
        EXPECT_FALSE(findIn(&p, "Image2")->isVisibleTo(&p));
        click(findIn(&p, "Image3"));
    };
    click(screen->findChild<QWidget*>("Image2"));
    app.modalHook = nullptr;
    EXPECT_TRUE(pooled);
    EXPECT_EQ(state.roster[1].name, "First187 Sur13");
    // The salary keeps the full 314 he asked; only the fee was lowered to the gold at hand, and
    // 238 - 238 leaves 0.
    EXPECT_EQ(state.roster[1].salary, 314);
    EXPECT_EQ(state.ludus.gold, 0);
    EXPECT_TRUE(visible("Image13")) << "he can be chosen to fight";
    EXPECT_NE(state.roster[1].name, released);
}

}  // namespace
}  // namespace corvale::test
