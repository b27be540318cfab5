/*
 * Checks what happens to a defender after an attack and what the death of the player's warrior
 * changes in the game state. The fall cases set WP, Durability and special conditions, script the
 * random draws in order and let decideFall choose between standing, surrendering and dying. The
 * death tests start from a warrior with a filled record, call recordFighterDeath and look at gold,
 * memorial, day log and roster. Draw ranges and their order are part of what is tested, so moving
 * a draw breaks cases even if the outcome stays the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/attacks/attack_engine.h"
#include "match/attacks/attack_fixture.h"
#include "match/attacks/side_rules.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale::attacks {
namespace {

using test::ScriptedRandom;

// The defender's fall after an attack. Side::Player: the opponent after the player's warrior's
// extra attack; Side::Opponent: the player's warrior after the opponent's attack.
struct FallCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits without
    // blanks.
    std::string name;
    // The attacker's side; the WP and Durability below belong to the other one.
    Side side;
    int wp;
    int durability;
    // Runs after WP and Durability have been written, so it can still change them.
    std::function<void(GameState&)> setUp;
    // The draws in the order they are expected, each with its range and the value it gives.
    std::vector<ScriptedRandom::Draw> draws;
    Fall expected;
};

// GoogleTest prints a failing parameter through this operator; without it the case would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const FallCase& c)
{
    return os << c.name;
}

class DefenderFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(DefenderFall, FollowsTheWpBandsAndTheSave)
{
    const FallCase& c = GetParam();
    GameState s = test::attackMatch();
    // The side names the attacker, so the values go to his opponent: the league warrior in slot 3
    // for the player's attack, the roster warrior in slot 1 for the opponent's.
    if (c.side == Side::Player) {
        s.match.opponentWp = c.wp;
        s.league[3].durability = c.durability;
    } else {
        s.match.playerWp = c.wp;
        s.roster[1].durability = c.durability;
    }
    c.setUp(s);
    ScriptedRandom rng;
    for (const auto& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    const FallOutcome out = decideFall(s, rng, c.side, Attack::Extra);
    EXPECT_EQ(out.fall, c.expected);
    // Catches a scripted draw that was never made, such as a save that was skipped.
    EXPECT_TRUE(rng.exhausted());
    // A text must come with each surrender or death and must be missing when the defender stands.
    EXPECT_EQ(out.text.empty(), c.expected == Fall::Stands);
}

// Stands in for a set-up with nothing to do: the test calls the function without asking, and an
// empty std::function would throw.
void nothing(GameState&) {}
void suddenDeath(GameState& s)
{
    s.calendar.matchType = "suddendeath";
}

// A failed save of a Durability of 60, and the death text drawn after a death.
constexpr ScriptedRandom::Draw FailedSave{1, 200, 61};
// A save holds when the draw is no higher than the Durability: 60 against 60 holds, 61 fails.
constexpr ScriptedRandom::Draw HeldSave{1, 200, 60};
constexpr ScriptedRandom::Draw DeathText{1, 21, 10};
constexpr ScriptedRandom::Draw SurrenderText{1, 8, 3};

std::vector<FallCase> fallCases()
{
    std::vector<FallCase> cases;
    for (Side side : {Side::Player, Side::Opponent}) {
        // The prefix names the defender and keeps the names apart when both sides run the same
        // cases.
        const std::string who = side == Side::Player ? "Opponent" : "Fighter";
        auto add = [&](std::string name, int wp, int dur, std::function<void(GameState&)> f,
                       std::vector<ScriptedRandom::Draw> d, Fall fall) {
            cases.push_back({who + name, side, wp, dur, std::move(f), std::move(d), fall});
        };
        // Above 30 WP nothing is drawn at all.
        add("At31StandsWithoutARoll", 31, 60, nothing, {}, Fall::Stands);
        // From 30 down to 16 WP a roll of 3 or less in 1000 threatens death, from 15 down to 1 a
        // roll of 6 or less. Death also needs a failed save, and only then is a death text drawn.
        add("At30DiesOnThree", 30, 60, nothing, {{1, 1000, 3}, FailedSave, DeathText}, Fall::Dies);
        // The save is drawn even though a roll of 4 has already spared him. Skipping it as
        // needless would shift the draws that follow.
        add("At30LivesOnFour", 30, 60, nothing, {{1, 1000, 4}, FailedSave}, Fall::Stands);
        add("At16DiesOnThree", 16, 60, nothing, {{1, 1000, 3}, FailedSave, DeathText}, Fall::Dies);
        add("At16LivesOnFour", 16, 60, nothing, {{1, 1000, 4}, FailedSave}, Fall::Stands);
        add("At15DiesOnSix", 15, 60, nothing, {{1, 1000, 6}, FailedSave, DeathText}, Fall::Dies);
        add("At15LivesOnSeven", 15, 60, nothing, {{1, 1000, 7}, FailedSave}, Fall::Stands);
        add("At1DiesOnSix", 1, 60, nothing, {{1, 1000, 6}, FailedSave, DeathText}, Fall::Dies);
        add("ASaveEqualToTheDurabilityHolds", 10, 60, nothing, {{1, 1000, 1}, HeldSave},
            Fall::Stands);
        // The save's range widens from 200 to 220 at a Durability of 190. Without that a
        // Durability of 200 could never fail; with it, draws of 201 to 220 still do.
        add("Durability189DrawsTheSaveFromTwoHundred", 10, 189, nothing,
            {{1, 1000, 1}, {1, 200, 190}, DeathText}, Fall::Dies);
        add("Durability190DrawsTheSaveFromTwoTwenty", 10, 190, nothing,
            {{1, 1000, 1}, {1, 220, 190}}, Fall::Stands);
        add("Durability190FailsOn191", 10, 190, nothing, {{1, 1000, 1}, {1, 220, 191}, DeathText},
            Fall::Dies);
        add("Durability200SavesOnTwoHundred", 10, 200, nothing, {{1, 1000, 1}, {1, 220, 200}},
            Fall::Stands);
        // At 0 WP or below there is neither a death roll nor a save, just the draw that picks one
        // of the eight surrender texts.
        add("At0Surrenders", 0, 60, nothing, {SurrenderText}, Fall::Surrenders);
        add("AtMinus7Surrenders", -7, 60, nothing, {SurrenderText}, Fall::Surrenders);
        // Sudden death turns the surrender into a certain death, so the one draw comes from the 21
        // death texts. Above 0 WP the usual bands still apply, as the next case shows.
        add("At0DiesInSuddenDeath", 0, 60, suddenDeath, {DeathText}, Fall::Dies);
        add("At20RollsAsUsualInSuddenDeath", 20, 60, suddenDeath, {{1, 1000, 4}, FailedSave},
            Fall::Stands);
    }
    auto rage = [](GameState& s) { test::setFavour(s, FavourRageNeverDies); };
    // At 5 WP he would normally roll; under this favour no draw is made.
    cases.push_back(
        {"FighterUnderOurRageNeverRolls", Side::Opponent, 5, 60, rage, {}, Fall::Stands});
    // The favour cancels the roll but does not help at 0 WP, where sudden death still kills.
    cases.push_back({"FighterUnderOurRageDiesInSuddenDeath",
                     Side::Opponent,
                     0,
                     60,
                     [&](GameState& s) {
                         rage(s);
                         suddenDeath(s);
                     },
                     {DeathText},
                     Fall::Dies});
    // The favour serves the player's warrior alone: at 5 WP the opponent still rolls and dies on
    // 6.
    cases.push_back({"OpponentIsNotSparedByOurRage",
                     Side::Player,
                     5,
                     60,
                     rage,
                     {{1, 1000, 6}, FailedSave, DeathText},
                     Fall::Dies});
    // With this trait the limit at 20 WP is 13 instead of 3, so the two cases sit on either side
    // of it.
    auto heart = [](GameState& s) { test::setTrait(s.roster[1], TraitCongenitalHeartDefect); };
    cases.push_back({"FighterWithAWeakHeartDiesOnThirteen",
                     Side::Opponent,
                     20,
                     60,
                     heart,
                     {{1, 1000, 13}, FailedSave, DeathText},
                     Fall::Dies});
    cases.push_back({"FighterWithAWeakHeartLivesOnFourteen",
                     Side::Opponent,
                     20,
                     60,
                     heart,
                     {{1, 1000, 14}, FailedSave},
                     Fall::Stands});
    auto unholy = [](GameState& s) {
        test::setFavour(s, FavourUnholyVengeance);
        // Slot 1 holds the warrior who is fighting, so the favour applies to him: at 10 WP he dies
        // on 26, where the usual limit is 6.
        s.activeFavor.targetSlot = 1;
    };
    cases.push_back({"FavouredFighterUnderUnholyVengeanceDiesOnTwentySix",
                     Side::Opponent,
                     10,
                     60,
                     unholy,
                     {{1, 1000, 26}, FailedSave, DeathText},
                     Fall::Dies});
    cases.push_back({"OtherFighterUnderUnholyVengeanceKeepsTheUsualOdds",
                     Side::Opponent,
                     10,
                     60,
                     [&](GameState& s) {
                         unholy(s);
                         // Has to follow the call above, which sets the target to slot 1. With
                         // slot 2 favoured, the fighter in slot 1 lives on a 7 as usual.
                         s.activeFavor.targetSlot = 2;
                     },
                     {{1, 1000, 7}, FailedSave},
                     Fall::Stands});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BothSides, DefenderFall, ::testing::ValuesIn(fallCases()),
                         [](const auto& info) { return info.param.name; });

TEST(FallTexts, TheDeathTextOfThePlayersWarriorNamesHisWeapon)
{
    GameState s = test::attackMatch();
    s.match.opponentWp = 0;
    s.calendar.matchType = "suddendeath";
    s.roster[1].weaponName = "Trident";
    // One draw is enough, because 0 WP in sudden death leads straight to the death text, here
    // number 10.
    ScriptedRandom rng{{1, 21, 10}};
    EXPECT_EQ(
        decideFall(s, rng, Side::Player, Attack::Extra).text,
        "Your warrior spins and twists, his Trident slicing through the opponent's chest with "
        "a sickening sound, piercing his heart! The warrior crumples to the ground, lifeless! "
        "You have won!");
    // The opponent's death texts keep their swords.
    s.match.playerWp = 0;
    ScriptedRandom his{{1, 21, 10}};
    EXPECT_EQ(
        decideFall(s, his, Side::Opponent, Attack::Round).text,
        "The opponent spins and twists, his sword slicing through your warrior's chest with a "
        "sickening sound, piercing his heart! The warrior crumples to the ground, lifeless! "
        "The opponent has won!");
}

TEST(FallTexts, TheSurrenderTextFollowsTheAttack)
{
    GameState s = test::attackMatch();
    s.match.playerWp = 0;
    // Text 3 is one of the four that differ between the opponent's two attacks, so a mix-up of the
    // attacks would show.
    ScriptedRandom round{{1, 8, 3}};
    EXPECT_EQ(decideFall(s, round, Side::Opponent, Attack::Round).text,
              surrenderText(Side::Opponent, Attack::Round, 3));
    ScriptedRandom extra{{1, 8, 3}};
    EXPECT_EQ(decideFall(s, extra, Side::Opponent, Attack::Extra).text,
              surrenderText(Side::Opponent, Attack::Extra, 3));
}

// ---- The death of the player's warrior ----

class FighterDeath : public ::testing::Test {
protected:
    // Some tests call this again in mid-test to start over; replacing the whole state drops what
    // the first death left behind.
    void SetUp() override
    {
        s = test::attackMatch();
        RosterWarrior& w = s.roster[1];
        w.careerWins = 12;
        w.careerLosses = 3;
        w.careerKills = 2;
        w.seasonWins = 4;
        // The odd salary shows the rounding: one season remains after this one, half of 301 is
        // 150.5, and 150 is paid, taking 1000 gold to 850.
        w.salary = 301;
        w.contractSeasons = 2;
        w.weaponName = "Mace";
        w.weaponDamageMin = 3;
        w.weaponDamageMax = 9;
        w.energy = 35;
        w.injury = "Broken Rib";
        w.injuryDays = 4;
        w.brewTaken = 1;
        s.headToHead[1][3] = {2, 1};
    }
    GameState s;
};

TEST_F(FighterDeath, PaysHalfTheRestOfTheContract)
{
    s.ludus.gold = 1000;
    recordFighterDeath(s);
    EXPECT_EQ(s.ludus.gold, 850);
}

TEST_F(FighterDeath, PaysNothingInTheLastSeasonAndNeverLeavesGoldBelowZero)
{
    s.roster[1].contractSeasons = 1;
    // Nothing is owed in the last season, yet the debt of 40 is lifted to 0: the floor applies
    // even without a payout.
    s.ludus.gold = -40;
    recordFighterDeath(s);
    EXPECT_EQ(s.ludus.gold, 0);
    SetUp();
    s.roster[1].contractSeasons = 5;  // 4 x 301 / 2 = 602
    s.ludus.gold = 500;
    recordFighterDeath(s);
    EXPECT_EQ(s.ludus.gold, 0);
}

TEST_F(FighterDeath, PayoutOfALargeContractDoesNotOverflow)
{
    // 3 x 1,000,000,000 would wrap around in 32 bits and pay the school instead.
    s.roster[1].contractSeasons = 4;
    s.roster[1].salary = 1'000'000'000;
    s.ludus.gold = 2'000'000'000.0;
    recordFighterDeath(s);
    // Half of the 3,000,000,000 owed is 1,500,000,000, which leaves 500,000,000 of the two
    // thousand million.
    EXPECT_EQ(s.ludus.gold, 500'000'000.0);
}

TEST_F(FighterDeath, WritesTheFuneralNamesAndTheMemorial)
{
    recordFighterDeath(s);
    EXPECT_EQ(s.dayLog.killerName, "Gaius Rufo");
    EXPECT_EQ(s.dayLog.victimName, "Marcus Varro");
    EXPECT_EQ(s.dayLog.deathToday, 1);
    const MemorialEntry& e = s.memorial[1];
    EXPECT_EQ(e.name, "Marcus Varro");
    EXPECT_EQ(e.careerWins, 12);
    EXPECT_EQ(e.careerLosses, 3);
    EXPECT_EQ(e.careerKills, 2);
    EXPECT_EQ(e.fate, "Killed in Battle");
    EXPECT_EQ(s.match.playerLost, 2);
    EXPECT_EQ(s.ludus.primarySlot, 1);  // left for the loss bookkeeping
}

TEST_F(FighterDeath, TakesTheFirstFreeMemorialEntryOrReusesTheFirst)
{
    // A name alone marks an entry as taken, so with 1 to 12 named the dead warrior goes to 13.
    for (int i = 1; i <= 12; ++i) s.memorial[i].name = "Old " + std::to_string(i);
    recordFighterDeath(s);
    EXPECT_EQ(s.memorial[13].name, "Marcus Varro");

    SetUp();
    // With all fifty entries taken the first is overwritten and the others keep their places;
    // nothing moves up.
    for (int i = 1; i <= 50; ++i) s.memorial[i] = {"Old " + std::to_string(i), 1, 1, 1, "Retired"};
    recordFighterDeath(s);
    EXPECT_EQ(s.memorial[1].name, "Marcus Varro");
    EXPECT_EQ(s.memorial[1].fate, "Killed in Battle");
    EXPECT_EQ(s.memorial[2].name, "Old 2");
    EXPECT_EQ(s.memorial[50].name, "Old 50");
}

TEST_F(FighterDeath, EmptiesTheSlotWithItsWeapon)
{
    recordFighterDeath(s);
    const RosterWarrior& w = s.roster[1];
    EXPECT_TRUE(w.isEmpty());
    EXPECT_TRUE(w.weaponName.empty());
    EXPECT_EQ(w.weaponDamageMax, 0);
    // An emptied slot does not go to zero throughout: energy returns to 100 and the injury to
    // "Healthy".
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.injuryDays, 0);
    EXPECT_EQ(w.careerWins, 0);
    EXPECT_EQ(w.seasonWins, 0);
    EXPECT_EQ(w.salary, 0);
    EXPECT_EQ(w.contractSeasons, 0);
    EXPECT_EQ(w.brewTaken, 0);
    // The slot's record against league slot 3 was 2 and 1; left in place, it would pass to the
    // next warrior in this slot.
    EXPECT_EQ(s.headToHead[1][3], HeadToHead{});
    EXPECT_EQ(s.roster[2].name, "Titus Brenn");
}

TEST_F(FighterDeath, DeathHasALessonForTheOtherSlots)
{
    s.roster[2] = s.roster[1];
    s.roster[2].strength = 10;
    s.roster[2].baseIntangibles = 5;
    s.roster[3].strength = 0;  // an empty slot gains as well
    // Makes slot 2 the one who dies, so that slot 1 counts among the others and gains.
    s.ludus.primarySlot = 2;
    test::setFavour(s, FavourDeathLesson);
    const int before = s.roster[1].strength;
    recordFighterDeath(s);
    EXPECT_EQ(s.roster[1].strength, before + 2);
    EXPECT_EQ(s.roster[1].baseSpeed, 2);
    EXPECT_EQ(s.roster[3].strength, 2);
    EXPECT_EQ(s.roster[3].baseIntangibles, 2);
    // The dead warrior's own slot gets no gain, and emptying it leaves these two values as they
    // were.
    EXPECT_EQ(s.roster[2].strength, 10);
    EXPECT_EQ(s.roster[2].baseIntangibles, 5);
}

}  // namespace
}  // namespace corvale::attacks
