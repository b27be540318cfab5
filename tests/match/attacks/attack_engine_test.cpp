/*
 * Follows one attack from dice to text: filling names and weapon into the commentary, adding up
 * the bonuses of a blow, the strike that changes the match, and the closing step that keeps the
 * box score. Dice are scripted as {low, high, value}, so the tests fix the order of the draws as
 * well as the outcome, and moving or adding a draw breaks them. strike comes before closeStrike,
 * because the Strike it returns carries the side, kind, damage and fired favours that the closing
 * step reads. Both work on one GameState, which starts from attackMatch.
 */
#include "match/attacks/attack_engine.h"

#include <gtest/gtest.h>

#include "match/attacks/attack_fixture.h"
#include "match/attacks/side_rules.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale::attacks {
namespace {

using test::ScriptedRandom;

// ---- Commentary assembly ----

TEST(WeaponName, ReplacesSwordThenBladeWithoutSearchingWhatItPutIn)
{
    // One call replaces both words, and each place they occur, not just the first.
    EXPECT_EQ(withWeaponName("the sword's impact and the blade", "Mace"),
              "the Mace's impact and the Mace");
    // "Broadsword" itself contains "sword", so a search that went back over inserted text would
    // replace it again. The match is on letters, not whole words, which is why "swords" becomes
    // "Broadswords".
    EXPECT_EQ(withWeaponName("the sword and swords", "Broadsword"),
              "the Broadsword and Broadswords");
    // Only the lower-case words are replaced; a capital letter keeps them as they are.
    EXPECT_EQ(withWeaponName("A Sword and a Blade stay", "Mace"), "A Sword and a Blade stay");
    // An empty name means an unarmed warrior, and the text then keeps its own words instead of
    // losing them.
    EXPECT_EQ(withWeaponName("sword and blade", ""), "sword and blade");
}

// Pins the order inside commentary: weapon first, names second. The other way round, "Ben
// swordblade" would come out as "Ben SpearSpear".
TEST(WeaponName, GoesIntoTheTemplateBeforeTheNames)
{
    // A warrior the player named "Swordblade" keeps his name.
    EXPECT_EQ(commentary("{attacker} swings his sword at {defender}", "Spear", "Ben swordblade",
                         "Old blade"),
              "Ben swordblade swings his Spear at Old blade");
    // Both marks are filled from the template alone. Filling one after the other over the whole
    // text would turn the attacker's name "{defender}" into "X" and give "X hits X".
    EXPECT_EQ(fillNames("{attacker} hits {defender}", "{defender}", "X"), "{defender} hits X");
}

// The names go into every mark, wherever it stands; anything that only looks like a mark,
// and anything a name brings in, stays as it is.
struct NameFill {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* text;
    const char* attacker;
    const char* defender;
    // Expected from two routes, fillNames and the unarmed commentary, so a row must not contain
    // text that one of them would treat differently.
    const char* filled;
};

// The brace rows cover a scan that must copy a brace when no full mark follows and go on with the
// next character. In "{{attacker}}" the first brace is copied, the mark is found at the second,
// and the last brace is left over, giving "{A}". The cut-off rows end inside a possible mark,
// where a comparison must not run past the end of the text.
const NameFill kNameFills[] = {
    {"no_mark", "and misses.", "Aulus", "Brutus", "and misses."},
    {"empty_text", "", "Aulus", "Brutus", ""},
    {"attacker_only", "{attacker} lunges", "Aulus", "Brutus", "Aulus lunges"},
    {"defender_only", "and hits {defender} hard", "Aulus", "Brutus", "and hits Brutus hard"},
    {"both_in_order", "{attacker} hits {defender}.", "Aulus", "Brutus", "Aulus hits Brutus."},
    {"defender_first", "{defender} ducks {attacker}", "Aulus", "Brutus", "Brutus ducks Aulus"},
    {"mark_is_the_whole_text", "{defender}", "Aulus", "Brutus", "Brutus"},
    {"mark_at_the_end", "a blow at {attacker}", "Aulus", "Brutus", "a blow at Aulus"},
    {"adjacent_marks", "{attacker}{defender}{attacker}", "A", "B", "ABA"},
    {"same_mark_twice", "{defender}, {defender}!", "A", "Brutus", "Brutus, Brutus!"},
    {"braces_that_open_no_mark", "{ {att {attacker { {defender", "A", "B",
     "{ {att {attacker { {defender"},
    {"brace_before_a_mark", "{{attacker}}", "A", "B", "{A}"},
    {"lone_brace_at_the_end", "{attacker} {", "A", "B", "A {"},
    {"cut_off_mark_at_the_end", "{defender} {defende", "A", "B", "B {defende"},
    {"marks_are_case_sensitive", "{Attacker} {DEFENDER}", "A", "B", "{Attacker} {DEFENDER}"},
    {"attacker_named_like_a_mark", "{attacker} hits {defender}", "{defender}", "X",
     "{defender} hits X"},
    {"defender_named_like_a_mark", "{defender} and {attacker}", "A", "{attacker}{",
     "{attacker}{ and A"},
    {"empty_names", "{attacker}|{defender}", "", "", "|"},
    {"long_names", "{attacker} strikes {defender}", "Maximilianus Aurelio", "Gaius Octavianus Rufo",
     "Maximilianus Aurelio strikes Gaius Octavianus Rufo"},
};

class NameFillTable : public ::testing::TestWithParam<NameFill> {};

TEST_P(NameFillTable, PutsEachNameInItsMarksAndNothingElse)
{
    const NameFill& c = GetParam();
    EXPECT_EQ(fillNames(c.text, c.attacker, c.defender), c.filled);
    // Unarmed, the commentary is the filled template itself.
    EXPECT_EQ(commentary(c.text, "", c.attacker, c.defender), c.filled);
}

// The lambda names each case after its row, so a failure shows which row broke instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Marks, NameFillTable, ::testing::ValuesIn(kNameFills),
                         [](const auto& info) { return std::string(info.param.name); });

// The weapon goes both into the first line and into the miss text of the player's attacks. The
// last argument of missText picks among the texts of that kind; 4 is the one with the block.
TEST(WeaponName, ArmedKindThreeReadsWithTheWeapon)
{
    EXPECT_EQ(commentary(lineOneTemplate(Side::Player, Attack::Extra, 3), "Flail", "A", "B"),
              "A screams with battle rage and once again swings his Flail at B");
    EXPECT_EQ(commentary(missText(Side::Player, Attack::Round, 1, 4), "Flail", "A", "B"),
              "and the opponent quickly blocks your swing with his Flail.");
}

TEST(HitLine, PutsTheDefenderAndTheDamageInPlace)
{
    // The damage is printed as given, with a minus sign in front; hitLine does not work it out.
    // With no weapon name the text is filled with the names only.
    EXPECT_EQ(hitLine(6, 2, 12, "", "A", "Gaius Rufo"),
              "and hits, cutting a deep bloody gash into both cheeks. Gaius Rufo screams with rage "
              "and pain (-12 WP)");
    EXPECT_EQ(hitLine(1, 5, 3, "Mace", "A", "B"),
              "and cuts his stomach a bit, as the opponent moves a bit right as the Mace connects. "
              "(-3 WP)");
}

// ---- The player's warrior's damage ----

// The worked example: kind 8, Strength 60, a weapon of 2 to 8, upgrades worth 2, "A Little
// More Rage" in force; severity 2, strength roll 45 and bonus 3, weapon 5, favour roll 30 with
// amount 2, trait roll 77, base 9.
class WorkedExample : public ::testing::TestWithParam<Attack> {};

// Both runs share one script, so they draw the same dice and differ only in the sum. Strength 3,
// weapon 5, favour 2 and base 9 make 19; the round adds the upgrades' 2 for 21, while the extra
// attack leaves them out. The trait roll is drawn even though this warrior's trait gives nothing.
TEST_P(WorkedExample, GivesTwentyOneInTheRoundAndNineteenInAnExtraAttack)
{
    const Attack attack = GetParam();
    GameState s = test::attackMatch();
    s.roster[1].weaponName = "Cleaver";
    s.roster[1].weaponDamageMin = 2;
    s.roster[1].weaponDamageMax = 8;
    s.match.upgradeDamageBonus = 2;
    test::setFavour(s, FavourRage);
    ScriptedRandom rng{{1, 20, 8},                               // kind
                       {1, 420, 300}, {1, 410, 400},             // hit roll, no speed bonus
                       {1, 100, 50},                             // distraction roll
                       {1, 6, 2},     {1, 200, 45},  {1, 4, 3},  // severity, strength
                       {2, 8, 5},     {1, 100, 30},  {1, 3, 2},  // weapon, favour
                       {1, 100, 77},  {5, 15, 9}};               // trait, base
    const Strike st = strike(s, rng, Side::Player, attack);
    // Checks that no scripted draw was left over, which the damage alone would not reveal.
    EXPECT_TRUE(rng.exhausted());
    const int damage = attack == Attack::Round ? 21 : 19;
    EXPECT_TRUE(st.hit);
    EXPECT_EQ(st.damage, damage);
    EXPECT_EQ(s.match.opponentWp, 40 - damage);
    EXPECT_EQ(s.match.playerHit, 1);
    EXPECT_EQ(s.match.commentaryLine2,
              "and connects, cutting a deep gash into his arm and part of the chest. Gaius Rufo "
              "screams briefly in pain (-" +
                  std::to_string(damage) + " WP)");
    EXPECT_EQ(
        s.match.commentaryLine1,
        attack == Attack::Round
            ? "Marcus Varro sets his feet and slashes quickly at Gaius Rufo"
            : "Marcus Varro forces the issue, setting his feet and slashing quickly at Gaius Rufo");
}

INSTANTIATE_TEST_SUITE_P(BothAttacks, WorkedExample,
                         ::testing::Values(Attack::Round, Attack::Extra), [](const auto& info) {
                             return info.param == Attack::Round ? "Round" : "Extra";
                         });

// The draws of a player's hit after the base roll's preconditions: strength roll above the
// Strength (no bonus), then the favour's draws, the trait roll and the base.
int playerBonus(GameState& s, Attack attack, int kind,
                std::initializer_list<ScriptedRandom::Draw> d)
{
    // The strength roll is not part of playerDamageBonus, so scripts passed here start with the
    // weapon or favour draws.
    ScriptedRandom rng(d);
    const int bonus = playerDamageBonus(s, rng, attack, kind);
    EXPECT_TRUE(rng.exhausted());
    return bonus;
}

TEST(PlayerDamage, TheWeaponCountsForWeaponKindsOnly)
{
    GameState s = test::attackMatch();
    s.roster[1].weaponName = "Mace";
    s.roster[1].weaponDamageMin = 4;
    s.roster[1].weaponDamageMax = 4;
    // The weapon's own minimum and maximum are the range of the draw, here 4 to 4. Kind 13 makes
    // no weapon draw at all, so its script holds the trait roll alone.
    EXPECT_EQ(playerBonus(s, Attack::Round, 17, {{4, 4, 4}, {1, 100, 50}}), 4);
    EXPECT_EQ(playerBonus(s, Attack::Round, 13, {{1, 100, 50}}), 0);
    // Clearing the name is enough to disarm him: the range of 4 to 4 is still set, yet kind 1
    // neither draws nor adds it.
    s.roster[1].weaponName.clear();
    EXPECT_EQ(playerBonus(s, Attack::Round, 1, {{1, 100, 50}}), 0);
}

TEST(PlayerDamage, FavourThresholdsDifferBetweenTheTwoAttacks)
{
    GameState s = test::attackMatch();
    test::setFavour(s, FavourCobra);
    // A roll of 30 earns the 5 points in the round but not in an extra attack, where 20 still
    // does.
    EXPECT_EQ(playerBonus(s, Attack::Round, 13, {{1, 100, 30}, {1, 100, 99}}), 5);
    EXPECT_EQ(playerBonus(s, Attack::Extra, 13, {{1, 100, 30}, {1, 100, 99}}), 0);
    EXPECT_EQ(playerBonus(s, Attack::Extra, 13, {{1, 100, 20}, {1, 100, 99}}), 5);
    test::setFavour(s, FavourRage);
    EXPECT_EQ(playerBonus(s, Attack::Round, 2, {{1, 100, 35}, {1, 3, 3}, {1, 100, 99}}), 3);
    // The amount is drawn even when the chance roll fails. Skipping it on a failure would shift
    // the later draws, and the trait roll would take the wrong entry. For the round the limit lies
    // between 35 and 36.
    EXPECT_EQ(playerBonus(s, Attack::Round, 2, {{1, 100, 36}, {1, 3, 3}, {1, 100, 99}}), 0);
    EXPECT_EQ(playerBonus(s, Attack::Extra, 2, {{1, 100, 26}, {1, 3, 3}, {1, 100, 99}}), 0);
    test::setFavour(s, FavourAcid);
    // This favour adds its 1 point without a draw, so only the trait roll is scripted; the next
    // one draws an amount from 2 to 5 with no chance roll before it.
    EXPECT_EQ(playerBonus(s, Attack::Round, 12, {{1, 100, 99}}), 1);
    test::setFavour(s, FavourFireWithFire);
    EXPECT_EQ(playerBonus(s, Attack::Extra, 12, {{2, 5, 4}, {1, 100, 99}}), 4);
}

// Each trait is tested on both sides of its limit: 3 against 4 for the first, 2 against 3 for the
// second. The second also depends on the player's WP, so the same roll of 2 gives 5 points at 7 WP
// and none at 8.
TEST(PlayerDamage, TraitBonusesHaveTheirOwnChances)
{
    GameState s = test::attackMatch();
    test::setTrait(s.roster[1], TraitAllBrawn);
    EXPECT_EQ(playerBonus(s, Attack::Round, 11, {{1, 100, 3}}), 3);
    EXPECT_EQ(playerBonus(s, Attack::Round, 11, {{1, 100, 4}}), 0);
    test::setTrait(s.roster[1], TraitBloodRage);
    s.match.playerWp = 7;
    EXPECT_EQ(playerBonus(s, Attack::Round, 11, {{1, 100, 2}}), 5);
    EXPECT_EQ(playerBonus(s, Attack::Round, 11, {{1, 100, 3}}), 0);
    s.match.playerWp = 8;
    EXPECT_EQ(playerBonus(s, Attack::Round, 11, {{1, 100, 2}}), 0);
}

// The roll goes up to 200 and must not exceed the Strength. Strength 60 passes on 60, and only
// then is the amount from 1 to 4 drawn; on 61 there is no second draw. The opponent is measured
// against his own 50.
TEST(PlayerDamage, StrengthBonusOnARollUpToTheStrength)
{
    GameState s = test::attackMatch();
    ScriptedRandom equal{{1, 200, 60}, {1, 4, 4}};
    EXPECT_EQ(strengthBonus(s, equal, Side::Player), 4);
    ScriptedRandom above{{1, 200, 61}};
    EXPECT_EQ(strengthBonus(s, above, Side::Player), 0);
    ScriptedRandom his{{1, 200, 50}, {1, 4, 1}};
    EXPECT_EQ(strengthBonus(s, his, Side::Opponent), 1);
}

// The favour roll is drawn last, after the base, and 25 fires while 26 does not. When it fires, 7
// damage takes 14 from the opponent's WP, but the Strike keeps 7, so the box score records 7 as
// well.
TEST(PlayerDamage, TheGodsTakeTheDamageTwiceButTheLineAndTheListShowItOnce)
{
    GameState s = test::attackMatch();
    test::setFavour(s, FavourGods);
    // A punch of severity 1 with base 7 and no bonus, then the favour roll.
    ScriptedRandom rng{{1, 20, 13},   {1, 420, 300}, {1, 410, 400}, {1, 100, 50}, {1, 6, 1},
                       {1, 200, 200}, {1, 100, 50},  {5, 15, 7},    {1, 100, 25}};
    const Strike st = strike(s, rng, Side::Player, Attack::Round);
    EXPECT_EQ(st.damage, 7);
    EXPECT_EQ(s.match.opponentWp, 40 - 14);
    // The script is used up by now, so the closing step must not draw in an ordinary match.
    closeStrike(s, rng, st);
    EXPECT_EQ(s.boxScore.playerHitDamage[1], 7);
    GameState t = test::attackMatch();
    test::setFavour(t, FavourGods);
    ScriptedRandom miss{{1, 20, 13},   {1, 420, 300}, {1, 410, 400}, {1, 100, 50}, {1, 6, 1},
                        {1, 200, 200}, {1, 100, 50},  {5, 15, 7},    {1, 100, 26}};
    strike(t, miss, Side::Player, Attack::Round);
    EXPECT_EQ(t.match.opponentWp, 33);
}

// Severity 6 has the low base range of 1 to 2, and a strength roll of 199 against 60 adds nothing,
// so the blow is worth its base of 1.
TEST(PlayerDamage, TheSmallestHitCostsOne)
{
    GameState s = test::attackMatch();
    ScriptedRandom rng{{1, 20, 12}, {1, 420, 300}, {1, 410, 400}, {1, 100, 50},
                       {1, 6, 6},   {1, 200, 199}, {1, 100, 50},  {1, 2, 1}};
    const Strike st = strike(s, rng, Side::Player, Attack::Round);
    EXPECT_EQ(st.damage, 1);
    EXPECT_EQ(s.match.commentaryLine2,
              "and the kick grazes the forehead of the opponent, opening a small cut (-1 WP)");
}

// ---- The opponent's hit and the school's favours ----

// An opponent's hit of kind 2 at severity 3, no strength bonus, base `base`, then the draws of
// the favour in force.
Strike opponentHit(GameState& s, Attack attack, int kind, int base,
                   std::initializer_list<ScriptedRandom::Draw> favourDraws)
{
    // The opponent's hit has no distraction roll, unlike the player's: severity follows directly
    // on the two hit rolls. A strength roll of 200 is above his 50, so the damage equals the base.
    ScriptedRandom rng{{1, 20, kind}, {1, 420, 400}, {1, 410, 400}, {1, 6, 3}, {1, 200, 200}};
    // The base range depends on kind and severity, so it is asked for rather than written out, and
    // callers must pass a base that lies inside it.
    const Range r = baseDamageRange(kind, 3);
    rng.expect(r.lo, r.hi, base);
    for (const auto& d : favourDraws) rng.expect(d.lo, d.hi, d.value);
    const Strike st = strike(s, rng, Side::Opponent, attack);
    EXPECT_TRUE(rng.exhausted());
    return st;
}

TEST(OpponentHit, WritesHisPhraseAndLowersThePlayersWp)
{
    GameState s = test::attackMatch();
    const Strike st = opponentHit(s, Attack::Round, 20, 8, {});
    EXPECT_EQ(st.damage, 8);
    EXPECT_EQ(s.match.playerWp, 32);
    EXPECT_EQ(s.match.opponentHit, 1);
    EXPECT_EQ(s.match.commentaryLine1,
              "Gaius Rufo roars with rage and bloodlust and charges Marcus Varro with his sword "
              "held high in a killing position,");
    EXPECT_EQ(s.match.commentaryLine2,
              "and slashes a good sized gash in the opponent's upper chest. The warrior grabs his "
              "body in pain (-8 WP)");
}

// A miss draws two hit rolls and one text, nothing more. The block text also sets blockMark. The
// player's Mace does not enter the opponent's lines, which keep "sword" in both places.
TEST(OpponentHit, HisTextsKeepTheirSwordsWhateverThePlayerHolds)
{
    GameState s = test::attackMatch();
    s.roster[1].weaponName = "Mace";
    ScriptedRandom rng{{1, 20, 3}, {1, 420, 1}, {1, 410, 400}, {1, 4, 4}};
    const Strike st = strike(s, rng, Side::Opponent, Attack::Round);
    EXPECT_FALSE(st.hit);
    EXPECT_TRUE(st.blockMark);
    EXPECT_EQ(s.match.commentaryLine1,
              "Gaius Rufo screams with battle rage and swings his sword at Marcus Varro");
    EXPECT_EQ(s.match.commentaryLine2,
              "and the opponent blocks his sword with your own sword, deflecting the attack.");
    EXPECT_EQ(s.match.playerWp, 40);
}

TEST(OpponentHit, IlikeThePainHealsAndFiresOnTwentyFiveOnlyInAnExtraKindOne)
{
    GameState s = test::attackMatch();
    s.match.playerWp = 30;
    test::setFavour(s, FavourPain);
    Strike st = opponentHit(s, Attack::Round, 1, 10, {{1, 100, 20}});
    EXPECT_TRUE(st.painFired);
    // The blow of 10 is added instead of taken away, from 30 to 40.
    EXPECT_EQ(s.match.playerWp, 40);
    st = opponentHit(s, Attack::Round, 1, 10, {{1, 100, 25}});
    EXPECT_FALSE(st.painFired);
    st = opponentHit(s, Attack::Extra, 1, 10, {{1, 100, 25}});
    EXPECT_TRUE(st.painFired);
    st = opponentHit(s, Attack::Extra, 2, 10, {{1, 100, 21}});
    EXPECT_FALSE(st.painFired);
}

TEST(OpponentHit, PulledPunchesCostsFiftyGoldAndGivesBackHalf)
{
    GameState s = test::attackMatch();
    s.match.playerWp = 30;
    // Less than the price on purpose: the favour does not ask whether the school can pay, so 20
    // minus 50 leaves -30.
    s.ludus.gold = 20;
    test::setFavour(s, FavourPouches);
    const Strike st = opponentHit(s, Attack::Round, 1, 7, {{1, 100, 30}});
    EXPECT_TRUE(st.pouchesFired);
    // Half of 7 is rounded down to 3 and given back, so 4 WP are lost, from 30 to 26.
    EXPECT_EQ(st.damageSuffered, 4);
    EXPECT_EQ(s.match.playerWp, 26);
    EXPECT_EQ(s.ludus.gold, -30);
    ScriptedRandom none;
    const auto lines = closeStrike(s, none, st);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "A magical force deflects the attack and your warrior suffers only 4 WP damage!");
}

// A blow of 10 with 19 gold is suffered in full, although the roll of 1 is low enough and is still
// drawn. With 20 gold the blow costs no WP and the gold goes to 0, so 20 is just enough.
TEST(OpponentHit, MoneyFixesEverythingPaysOnlyWhatTheSchoolHas)
{
    GameState s = test::attackMatch();
    test::setFavour(s, FavourMoney);
    s.ludus.gold = 19;
    opponentHit(s, Attack::Round, 1, 10, {{1, 100, 1}});
    EXPECT_EQ(s.match.playerWp, 30);
    EXPECT_EQ(s.ludus.gold, 19);
    s.ludus.gold = 20;
    opponentHit(s, Attack::Round, 1, 10, {{1, 100, 30}});
    EXPECT_EQ(s.match.playerWp, 30);
    EXPECT_EQ(s.ludus.gold, 0);
}

TEST(OpponentHit, PlateShirtRocksAndThornsInTheirOrder)
{
    GameState s = test::attackMatch();
    test::setFavour(s, FavourPlate);
    Strike st = opponentHit(s, Attack::Round, 4, 9, {{1, 100, 25}});
    EXPECT_TRUE(st.plateFired);
    EXPECT_EQ(s.match.playerWp, 39);
    // damage keeps the full 9 although only 1 WP was lost, so the Strike alone does not tell how
    // much WP changed.
    EXPECT_EQ(st.damage, 9);

    GameState r = test::attackMatch();
    test::setFavour(r, FavourRocks);
    // This favour's draw from 5 to 20 sits between the hit rolls and the severity, earlier than
    // the other favours' draws.
    ScriptedRandom rng{{1, 20, 5}, {1, 420, 400}, {1, 410, 400}, {5, 20, 5},
                       {1, 6, 6},  {1, 200, 200}, {1, 2, 1}};
    st = strike(r, rng, Side::Opponent, Attack::Round);
    EXPECT_EQ(st.damage, 1);
    EXPECT_EQ(r.match.playerWp, 40);

    GameState t = test::attackMatch();
    test::setFavour(t, FavourThornyShield);
    t.match.opponentWp = 3;
    // The empty list shows that this favour needs no roll, and neither does the next one.
    opponentHit(t, Attack::Round, 4, 9, {});
    EXPECT_EQ(t.match.opponentWp, 0);
    GameState w = test::attackMatch();
    test::setFavour(w, FavourWhatTheyGet);
    opponentHit(w, Attack::Round, 4, 9, {});
    EXPECT_EQ(w.match.opponentWp, 39);
}

// ---- Closing steps ----

TEST(CloseStrike, CountsEveryAttackAndListsEveryHit)
{
    // The hits are listed from index 1, and the miss takes no place in the list: after a miss and
    // a hit, the 6 stands at index 1.
    GameState s = test::attackMatch();
    Strike miss;
    miss.side = Side::Opponent;
    ScriptedRandom none;
    closeStrike(s, none, miss);
    Strike hit = miss;
    hit.hit = true;
    hit.kind = 12;
    hit.damage = 6;
    closeStrike(s, none, hit);
    EXPECT_EQ(s.boxScore.opponentAttacks, 2);
    EXPECT_EQ(s.boxScore.opponentHits, 1);
    EXPECT_EQ(s.boxScore.opponentHitDamage[1], 6);
    EXPECT_EQ(s.boxScore.playerAttacks, 0);
}

TEST(CloseStrike, TheFlameBurnsOnWeaponHitsOfAFlameswordMatch)
{
    GameState s = test::attackMatch();
    s.calendar.matchType = "flamesword";
    Strike hit;
    hit.side = Side::Player;
    hit.hit = true;
    hit.kind = 17;
    hit.damage = 5;
    ScriptedRandom rng{{2, 5, 4}};
    auto lines = closeStrike(s, rng, hit);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "The flame from your sword burns him for 4 extra damage!");
    // Only the flame's 4 points come off here; the hit's own 5 belong to strike, which this test
    // does not call. The list likewise shows 5, without the flame.
    EXPECT_EQ(s.match.opponentWp, 36);
    EXPECT_EQ(s.boxScore.playerHitDamage[1], 5);

    // A hit of kind 19 gets no flame even in this match type, and no draw is made for it.
    hit.kind = 19;
    ScriptedRandom none;
    EXPECT_TRUE(closeStrike(s, none, hit).empty());

    hit.side = Side::Opponent;
    hit.kind = 1;
    hit.painFired = true;
    ScriptedRandom his{{2, 5, 2}};
    lines = closeStrike(s, his, hit);
    ASSERT_EQ(lines.size(), 2u);
    // The favour's message comes first and the flame's second, so callers that show the lines in
    // order depend on this sequence.
    EXPECT_EQ(lines[1], "The flame from his sword burns you for 2 extra damage!");
    EXPECT_EQ(s.match.playerWp, 38);
}

}  // namespace
}  // namespace corvale::attacks
