/*
 * Runs the four attack routines of ArenaAttacks against one MatchContext and checks everything
 * they touch: state, text, sounds and waits. In the scripts of the routines that finish their own
 * attack, the draws run in a fixed order: the strike, the flame, the bleeding, the sound, the
 * roar, and then the rolls that may end the match. youattack stops after showing its text and
 * hands back a result instead. A match already decided makes the two follow-up routines return
 * before any draw.
 */
#include "match/attacks/attack_routines.h"

#include <gtest/gtest.h>

#include "match/attacks/attack_fixture.h"
#include "match/attacks/side_rules.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "support/fake_services.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"

namespace corvale::attacks {
namespace {

using test::ScriptedRandom;

// GoogleTest builds a new object for each test, so state and script do not leak between them. ctx
// must stay below the members it is made from, since members are initialised in the order they are
// declared. The tests read state after a call and replace it between calls, so ctx has to go on
// referring to this same object.
class Routines : public ::testing::Test {
protected:
    GameState state = test::attackMatch();
    ScriptedRandom rng;
    TextLists lists = test::fixtureLists();
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    TranscriptFightView view;
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    ArenaAttacks attacks;

    // Adds to the end of the script, so draws left unused by one call would be met by the next one
    // in the same test.
    void expect(std::initializer_list<ScriptedRandom::Draw> draws)
    {
        for (const auto& d : draws) rng.expect(d.lo, d.hi, d.value);
    }
};

// A miss of the player's kind 1 with its block text, after the skip roll.
constexpr ScriptedRandom::Draw NoSkip{1, 100, 50};

// The two traits skip on different values of the same roll: the first on 1, the second on 2. With
// the second trait a roll of 1 therefore goes on to a normal attack. A skip returns kind 0, shows
// nothing and is not counted as an attack.
TEST_F(Routines, YouattackSkipsOnlyOnTheTraitsRoll)
{
    test::setTrait(state.roster[1], TraitHardOfHearing);
    expect({{1, 100, 1}});
    EXPECT_EQ(attacks.youattack(ctx).kind, 0);
    EXPECT_EQ(state.match.playerAttackSkipped, 11);
    EXPECT_EQ(state.match.roundOrder, 2);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(state.boxScore.playerAttacks, 0);

    // Replacing the whole state clears the skip mark and the round order left by the previous
    // case.
    state = test::attackMatch();
    test::setTrait(state.roster[1], TraitBlindAsABat);
    expect({{1, 100, 2}});
    attacks.youattack(ctx);
    EXPECT_EQ(state.match.playerAttackSkipped, 11);

    state = test::attackMatch();
    test::setTrait(state.roster[1], TraitBlindAsABat);
    expect({{1, 100, 1}, {1, 20, 1}, {1, 420, 10}, {1, 410, 400}, {1, 4, 2}});
    attacks.youattack(ctx);
    EXPECT_EQ(state.match.playerAttackSkipped, 0);
    EXPECT_TRUE(rng.exhausted());
}

// The script ends with the choice of the text, so a sound draw inside youattack would have nothing
// left to use. The caller learns from the result what it needs: the kind, and that the swing was
// blocked.
TEST_F(Routines, YouattackShowsItsAttackAndLeavesSoundAndWaitToTheDriver)
{
    state.roster[1].weaponName = "Spear";
    expect({NoSkip, {1, 20, 1}, {1, 420, 10}, {1, 410, 400}, {1, 4, 4}});
    const FirstAttackResult r = attacks.youattack(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(r.kind, 1);
    EXPECT_TRUE(r.blocked);
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.lines[0], "attacker player");
    EXPECT_EQ(
        view.lines[1],
        "commentary: Marcus Varro takes a vicious cut at the midsection of Gaius Rufo and the "
        "opponent quickly blocks your swing with his Spear.");
    EXPECT_TRUE(audio.events.empty());
    EXPECT_TRUE(pacer.calls.empty());
    EXPECT_EQ(state.boxScore.playerAttacks, 1);
    EXPECT_EQ(state.boxScore.playerHits, 0);
}

TEST_F(Routines, YouattackagainAfterTheMatchIsDecidedDoesNothing)
{
    state.match.playerWon = 2;
    // A full copy is compared afterwards, which also catches changes to counters the test does not
    // name.
    const GameState before = state;
    attacks.youattackagain(ctx);
    EXPECT_EQ(state, before);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_TRUE(audio.events.empty());
}

// The opponent loses 4 to the hit and 3 to the flame, from 40 to 33. At 33 no surrender or death
// roll follows, and the script ends with the roar. The player's hit mark is back to 0 by the end.
TEST_F(Routines, YouattackagainHitsCheersWaitsAndLetsTheOpponentStandAboveThirty)
{
    state.calendar.matchType = "flamesword";
    expect({{1, 20, 17},
            {1, 420, 300},
            {1, 410, 400},
            {1, 100, 50},  // kind 17 hits
            {1, 6, 3},
            {1, 200, 200},
            {1, 100, 50},
            {4, 12, 4},    // damage 4
            {2, 5, 3},     // the flame
            {1, 100, 99},  // no bleeding
            {1, 6, 2},
            {1, 100, 20},
            {1, 4, 1}});  // sound, roar
    attacks.youattackagain(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.opponentWp, 33);
    EXPECT_EQ(state.match.playerHit, 0);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync swordhit2.wav", "media roarhard.mp3"}));
    // The wait is the fixture's combat text speed of 3.
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"wait 3"});
    ASSERT_EQ(view.lines.size(), 3u);
    EXPECT_EQ(view.lines[0], "event: The flame from your sword burns him for 3 extra damage!");
    EXPECT_EQ(
        view.lines[1],
        "commentary: Marcus Varro again advances and charges forward, taking a hard swing with "
        "his sword at Gaius Rufo and slashes into the opponent's midsection. Blood pours briefly "
        "from the newly opened wound (-4 WP)");
    // An empty event wipes the flame message after the text has been shown.
    EXPECT_EQ(view.lines[2], "event: ");
    EXPECT_EQ(state.match.playerWon, 0);
}

// The kick's 5 points exceed the 3 WP left, so he surrenders, and one draw from 1 to 8 picks the
// text. The roar roll of 21 fails, where 20 succeeded in the test above.
TEST_F(Routines, YouattackagainMakesTheOpponentSurrenderAtZero)
{
    state.match.opponentWp = 3;
    expect({{1, 20, 11},
            {1, 420, 300},
            {1, 410, 400},
            {1, 100, 50},
            {1, 6, 1},
            {1, 200, 200},
            {1, 100, 50},
            {5, 15, 5},
            {1, 100, 99},  // kick of 5, no bleeding
            {1, 3, 3},
            {1, 100, 21},  // fist sound, no roar
            {1, 8, 1}});   // surrender text
    attacks.youattackagain(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.playerWon, 1);
    EXPECT_EQ(view.event, surrenderText(Side::Player, Attack::Extra, 1));
    EXPECT_EQ(audio.events, std::vector<std::string>{"sync fisthit3.wav"});
}

TEST_F(Routines, YouattackagainKillsInSuddenDeathAndReplacesTheOpponent)
{
    state.calendar.matchType = "suddendeath";
    state.match.opponentWp = 2;
    state.roster[1].weaponName = "Greatsword";
    state.league[3].careerWins = 9;
    state.league[3].careerLosses = 4;
    state.league[3].careerKills = 1;
    state.league[3].injury = "Sprained Wrist";
    state.league[3].injuryDays = 5;
    state.roster[1].weaponDamageMin = 2;
    state.roster[1].weaponDamageMax = 2;
    // Weapon 2 and base 1 make 3 damage against 2 WP. In this match type the fall to -1 leads
    // straight to a death text, not to a surrender. The successor then draws first name, surname,
    // age and six values, with strength first and potential last.
    expect({{1, 20, 2},   {1, 420, 300}, {1, 410, 400}, {1, 100, 50},             // kind 2 hits
            {1, 6, 6},    {1, 200, 200}, {2, 2, 2},     {1, 100, 50}, {1, 4, 1},  // damage 3
            {1, 100, 99},                                                         // no bleeding
            {1, 6, 1},    {1, 100, 50},                                           // sound, no roar
            {1, 21, 19},                                                          // death text
            {1, 207, 5},  {1, 223, 7},   {17, 21, 18},                            // the successor
            {25, 79, 30}, {25, 79, 31},  {25, 79, 32},  {25, 79, 33}, {25, 79, 34}, {25, 79, 35}});
    attacks.youattackagain(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.playerWon, 2);
    EXPECT_EQ(
        view.event,
        " Your fighter charges forward and thrusts his Greatsword at the opponent's chest, "
        "running his Greatsword through the fighter's body, then pulling up the Greatsword to "
        "slice all his internal organs! Death is quick. You are victorious!");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync swordhit1.wav", "sync death.wav"}));
    EXPECT_EQ(state.dayLog.killerName, "Marcus Varro");
    EXPECT_EQ(state.dayLog.victimName, "Gaius Rufo");
    EXPECT_EQ(state.dayLog.deathToday, 1);
    // The memorial holds the dead man's own record, so it has to be taken before the successor
    // overwrites league slot 3.
    EXPECT_EQ(state.memorial[1], (MemorialEntry{"Gaius Rufo", 9, 4, 1, "Killed in Battle"}));
    const LeagueWarrior& n = state.league[3];
    EXPECT_EQ(n.name, "First5 Sur7");
    // The portrait is the one thing here that passes from the old warrior to the new; the record
    // and the injury start afresh.
    EXPECT_EQ(n.portrait, 17);
    EXPECT_EQ(n.age, 18);
    EXPECT_EQ(n.strength, 30);
    EXPECT_EQ(n.potential, 35);
    EXPECT_EQ(n.injury, "Healthy");
    EXPECT_EQ(n.injuryDays, 0);
    EXPECT_EQ(n.careerWins, 0);
    // The WP belongs to the match rather than the warrior, so the successor does not reset it.
    EXPECT_EQ(state.match.opponentWp, -1);
}

// A miss can still kill when the opponent is down to 12 WP. A low roll out of 1000 comes first,
// then a roll of 61 against his durability of 60, and then the death text. His WP stays at 12, so
// the result must be read from playerWon and not from the WP.
TEST_F(Routines, YouattackagainsDeathRollAfterAMissCanKill)
{
    state.match.opponentWp = 12;
    expect({{1, 20, 13},
            {1, 420, 1},
            {1, 410, 400},
            {1, 4, 4},  // a missed punch
            {1, 4, 2},  // miss sound, never a block
            {1, 1000, 6},
            {1, 200, 61},
            {1, 21, 16},  // the death roll kills
            {1, 207, 1},
            {1, 223, 1},
            {17, 21, 17},
            {25, 79, 25},
            {25, 79, 25},
            {25, 79, 25},
            {25, 79, 25},
            {25, 79, 25},
            {25, 79, 25}});
    attacks.youattackagain(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync miss2.wav", "sync death.wav"}));
    EXPECT_EQ(state.match.playerWon, 2);
    EXPECT_EQ(state.match.opponentWp, 12);
}

TEST_F(Routines, HeattacksBlocksAreParriedAndTheManualWaitEndsOnAFreshOrder)
{
    // Speed 8 makes the routine wait for the player instead of calling the pacer, so no timed wait
    // is recorded. The order flag set below ends that wait and is put back to 0.
    state.ui.combatTextSpeed = 8;
    state.match.tacticJustLocked = 1;
    expect({{1, 20, 9}, {1, 420, 1}, {1, 410, 400}, {1, 4, 4}, {1, 5, 5}});
    attacks.heattacks(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(audio.events, std::vector<std::string>{"sync sword.wav"});
    EXPECT_TRUE(pacer.calls.empty());
    EXPECT_EQ(state.match.tacticJustLocked, 0);
    EXPECT_TRUE(view.continueVisible);
    EXPECT_EQ(view.commentary,
              "Gaius Rufo screams with battle lust and attacks, taking a spinning swing with his "
              "sword at Marcus Varro and the opponent brings his sword up to meet the spinning "
              "thrust, the clang of steel on steel cutting the air.");
    EXPECT_EQ(state.boxScore.opponentAttacks, 1);
    EXPECT_EQ(state.match.playerLost, 0);
}

// The shirt cuts the loss to 1, from 40 to 39, while the commentary and the box score still show
// the full 9. The wound of 2 is only stored in playerBleeding; it does not lower the WP during
// this attack.
TEST_F(Routines, HeattacksShowsTheFavourMessageUntilTheWaitIsOver)
{
    test::setFavour(state, FavourPlate);
    expect({{1, 20, 12},
            {1, 420, 400},
            {1, 410, 400},
            {1, 6, 1},
            {1, 200, 200},
            {5, 15, 9},
            {1, 100, 25},  // the shirt softens the blow
            {1, 100, 5},
            {1, 3, 2},  // a wound of 2
            {1, 3, 1},
            {1, 100, 99}});
    attacks.heattacks(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.playerWp, 39);
    EXPECT_EQ(state.match.playerBleeding, 2);
    EXPECT_EQ(state.boxScore.opponentHitDamage[1], 9);
    ASSERT_EQ(view.lines.size(), 4u);
    EXPECT_EQ(
        view.lines[0],
        "event: A magical force softens the force of the blow and you receive only 1 damage!");
    EXPECT_EQ(
        view.lines[1],
        "commentary: Gaius Rufo spins, snapping a brutal kick at Marcus Varro and connects dead "
        "on, the boot of the warrior smashing with a sickening crunch into the jaw of the "
        "opponent, snapping his head backwards violently (-9 WP) You also sustain 2 Bleeding "
        "damage as well.");
    // The message has to stay up beside the commentary, so the clearing events come only after it.
    EXPECT_EQ(view.lines[2], "event: ");
    EXPECT_EQ(view.lines[3], "event: ");
}

TEST_F(Routines, HeattacksKillsThePlayersWarriorWithAllItsBookkeeping)
{
    state.match.playerWp = 5;
    // The second death roll is 101, just above this durability; with the fixture's 50 the test
    // would not show where the limit lies.
    state.roster[1].durability = 100;
    state.roster[1].careerWins = 7;
    state.roster[1].contractSeasons = 3;
    state.roster[1].salary = 200;
    state.ludus.gold = 100;
    expect({{1, 20, 13},
            {1, 420, 1},
            {1, 410, 400},
            {1, 4, 1},
            {1, 4, 3},  // a miss
            {1, 1000, 2},
            {1, 200, 101},
            {1, 21, 16}});  // death
    attacks.heattacks(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.playerLost, 2);
    EXPECT_EQ(view.event, deathText(Side::Opponent, 16));
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sync miss3.wav", "sync death.wav"}));
    // The debt is larger than the 100 gold in hand, and the gold stops at 0 instead of going
    // negative.
    EXPECT_EQ(state.ludus.gold, 0);  // 200 owed, clamped
    EXPECT_EQ(state.dayLog.killerName, "Gaius Rufo");
    EXPECT_EQ(state.dayLog.victimName, "Marcus Varro");
    EXPECT_EQ(state.memorial[1], (MemorialEntry{"Marcus Varro", 7, 0, 0, "Killed in Battle"}));
    // The slot is emptied, so the record for the memorial and the money owed must be read before
    // that. primarySlot still points at the empty slot afterwards, and code that uses it has to
    // allow for that.
    EXPECT_TRUE(state.roster[1].isEmpty());
    EXPECT_EQ(state.ludus.primarySlot, 1);
}

TEST_F(Routines, HeattacksagainUsesItsOwnSurrenderTexts)
{
    // A blow of 2 brings him to exactly 0, which already counts as beaten.
    state.match.playerWp = 2;
    expect({{1, 20, 14},
            {1, 420, 400},
            {1, 410, 400},
            {1, 6, 6},
            {1, 200, 200},
            {1, 2, 2},
            {1, 100, 99},
            {1, 3, 1},
            {1, 100, 99},
            {1, 8, 6}});
    attacks.heattacksagain(ctx);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.match.playerLost, 1);
    EXPECT_EQ(view.event,
              "Your warrior clenches his teeth in grim resolve. The injuries the fighter has "
              "sustained have caused him to surrender. He has triumphed over your fighter!");
    // Only the first 77 characters are compared, which is the opening up to the defender's name.
    EXPECT_EQ(view.commentary.substr(0, 77),
              "Gaius Rufo steps forward again and attacks a second time, lashing a punch at ");
}

TEST_F(Routines, HeattacksagainMakesNoAttackOnceTheMatchIsDecided)
{
    // A surrender, marked 1, stops the follow-up attack just as a death does.
    state.match.playerLost = 1;
    const GameState before = state;
    attacks.heattacksagain(ctx);
    EXPECT_EQ(state, before);
    EXPECT_TRUE(view.lines.empty());
}

}  // namespace
}  // namespace corvale::attacks
