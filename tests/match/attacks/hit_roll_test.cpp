/*
 * Pins how a side's hit roll is built and when that roll misses, with scripted draws in place of
 * chance. The table puts terms in force singly, then several at once in a last case per side, so
 * the order of the draws is checked as well as the sum. The speed bonus has a test of its own,
 * because the table's speed roll rules it out. The miss tests hand finished rolls to misses() and
 * walk its edges: a tie with the defender's rating, the cap of 400 and the distraction roll.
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

// One term of a side's hit roll: what puts it in force, the draws it makes after the start
// roll of 200 and the speed roll, and the roll it leads to.
struct TermCase {
    std::string name;
    Side side;
    // Runs on a fresh attackMatch() state just before the roll, so a case holds only what it
    // changes from that fixture.
    std::function<void(GameState&)> setUp;
    // Listed in the order hitRoll makes them. Tiredness and upgrades change the roll by a fixed
    // amount and so have no entry.
    std::vector<ScriptedRandom::Draw> draws;  // after the start roll and the speed roll
    int expected;
};

// GoogleTest prints a failing case through this operator; without it the parameter would show as
// raw bytes. It has to stay in TermCase's namespace to be found.
std::ostream& operator<<(std::ostream& os, const TermCase& c)
{
    return os << c.name;
}

class HitRollTerm : public ::testing::TestWithParam<TermCase> {};

TEST_P(HitRollTerm, ChangesTheRollByItsAmount)
{
    const TermCase& c = GetParam();
    GameState s = test::attackMatch();
    c.setUp(s);
    ScriptedRandom rng;
    rng.expect(1, 420, 200);
    rng.expect(1, 410, 400);  // above both speed ratings: no speed bonus
    for (const auto& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    EXPECT_EQ(hitRoll(s, rng, c.side), c.expected);
    // A draw left over means that a term of the case was not rolled, even if the sum happens to
    // agree.
    EXPECT_TRUE(rng.exhausted());
}

// Several terms work on both sides with the sign turned: a cautious attitude draw of 7 gives the
// player 207 and the opponent 193. The NotHis cases have no draws, since the term belongs to the
// other side. Tiredness is 100 minus the energy of the player's warrior, for both sides: energy 60
// takes 40 from the player (160) and gives the opponent 40 (240). The cautious order is drawn from
// 10 to 20 for the player but from 10 to 30 for the opponent.
const TermCase Cases[] = {
    {"PlayerNothingInForce", Side::Player, [](GameState&) {}, {}, 200},
    {"PlayerCautiousAttitudeAdds",
     Side::Player,
     [](GameState& s) { s.dayLedger.battleAttitude = 1; },
     {{5, 20, 7}},
     207},
    {"PlayerAggressiveAttitudeTakes",
     Side::Player,
     [](GameState& s) { s.dayLedger.battleAttitude = 3; },
     {{5, 20, 7}},
     193},
    {"PlayerAllOutOrderAdds",
     Side::Player,
     [](GameState& s) { s.match.attackTactic = 1; },
     {{20, 60, 33}},
     233},
    {"PlayerPreciseOrderChangesNothing",
     Side::Player,
     [](GameState& s) { s.match.attackTactic = 2; },
     {},
     200},
    {"PlayerCautiousOrderTakes",
     Side::Player,
     [](GameState& s) { s.match.cautiousTactic = 1; },
     {{10, 20, 12}},
     188},
    {"PlayerLuckFavourAdds",
     Side::Player,
     [](GameState& s) { test::setFavour(s, FavourLuck); },
     {{5, 15, 9}},
     209},
    {"PlayerPracticeFavourAdds",
     Side::Player,
     [](GameState& s) { test::setFavour(s, FavourPractice); },
     {{10, 50, 44}},
     244},
    {"PlayerTirednessTakes", Side::Player, [](GameState& s) { s.roster[1].energy = 60; }, {}, 160},
    {"PlayerNoEnergyTakesAHundred",
     Side::Player,
     [](GameState& s) { s.roster[1].energy = 0; },
     {},
     100},
    {"PlayerBribeAdds",
     Side::Player,
     [](GameState& s) { s.dayLedger.bribePaid = 10; },
     {{20, 60, 21}},
     221},
    {"PlayerUpgradesAdd", Side::Player, [](GameState& s) { s.match.upgradeHitBonus = 6; }, {}, 206},
    {"PlayerRocksFavourIsNotHis",
     Side::Player,
     [](GameState& s) { test::setFavour(s, FavourRocks); },
     {},
     200},
    {"PlayerEveryTermInOrder",
     Side::Player,
     [](GameState& s) {
         // Fixes the player's draw order: attitude, all-out order, cautious order, favour, bribe.
         // The two orders are separate fields, so both count. Energy 90 takes 10 and the upgrades
         // add 3 without a draw, which brings 200 to 238.
         s.dayLedger.battleAttitude = 1;
         s.match.attackTactic = 1;
         s.match.cautiousTactic = 1;
         test::setFavour(s, FavourPractice);
         s.roster[1].energy = 90;
         s.dayLedger.bribePaid = 10;
         s.match.upgradeHitBonus = 3;
     },
     {{5, 20, 5}, {20, 60, 20}, {10, 20, 10}, {10, 50, 10}, {20, 60, 20}},
     200 + 5 + 20 - 10 + 10 - 10 + 20 + 3},
    {"OpponentNothingInForce", Side::Opponent, [](GameState&) {}, {}, 200},
    {"OpponentCautiousAttitudeTakes",
     Side::Opponent,
     [](GameState& s) { s.dayLedger.battleAttitude = 1; },
     {{5, 20, 7}},
     193},
    {"OpponentAggressiveAttitudeAdds",
     Side::Opponent,
     [](GameState& s) { s.dayLedger.battleAttitude = 3; },
     {{5, 20, 7}},
     207},
    {"OpponentRocksFavourTakes",
     Side::Opponent,
     [](GameState& s) { test::setFavour(s, FavourRocks); },
     {{5, 20, 20}},
     180},
    {"OpponentAllOutOrderAdds",
     Side::Opponent,
     [](GameState& s) { s.match.attackTactic = 1; },
     {{20, 60, 60}},
     260},
    {"OpponentCautiousOrderTakes",
     Side::Opponent,
     [](GameState& s) { s.match.cautiousTactic = 1; },
     {{10, 30, 30}},
     170},
    {"OpponentTirednessAdds",
     Side::Opponent,
     [](GameState& s) { s.roster[1].energy = 60; },
     {},
     240},
    {"OpponentBribeTakes",
     Side::Opponent,
     [](GameState& s) { s.dayLedger.bribePaid = 10; },
     {{20, 60, 50}},
     150},
    {"OpponentLuckFavourIsNotHis",
     Side::Opponent,
     [](GameState& s) { test::setFavour(s, FavourLuck); },
     {},
     200},
    {"OpponentUpgradesAreNotHis",
     Side::Opponent,
     [](GameState& s) { s.match.upgradeHitBonus = 6; },
     {},
     200},
    {"OpponentEveryTermInOrder",
     Side::Opponent,
     [](GameState& s) {
         // The opponent's favour term is drawn straight after the attitude, before the two orders,
         // while the player's comes after them. Energy 95 adds 5 without a draw, and the sum is
         // 210.
         s.dayLedger.battleAttitude = 3;
         test::setFavour(s, FavourRocks);
         s.match.attackTactic = 1;
         s.match.cautiousTactic = 1;
         s.roster[1].energy = 95;
         s.dayLedger.bribePaid = 10;
     },
     {{5, 20, 6}, {5, 20, 5}, {20, 60, 40}, {10, 30, 11}, {20, 60, 25}},
     200 + 6 - 5 + 40 - 11 + 5 - 25},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(BothSides, HitRollTerm, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

TEST(HitRollSpeedTerm, ASpeedRollEqualToTheAttackersRatingEarnsTheBonus)
{
    GameState s = test::attackMatch();
    for (Side side : {Side::Player, Side::Opponent}) {
        const int rating =
            side == Side::Player ? s.match.playerSpeedRating : s.match.opponentSpeedRating;
        // The bonus is a third draw, from 10 to 20, made when the speed roll is at or below the
        // attacker's own rating: 100 + 20 = 120. One point above the rating, the script ends after
        // two draws and the roll stays at 100.
        ScriptedRandom rng{{1, 420, 100}, {1, 410, rating}, {10, 20, 20}};
        EXPECT_EQ(hitRoll(s, rng, side), 120);
        ScriptedRandom above{{1, 420, 100}, {1, 410, rating + 1}};
        EXPECT_EQ(hitRoll(s, above, side), 100);
    }
}

// A hit needs a roll strictly above the defender's rating; a roll below zero is a miss like any
// other low one.
TEST(MissTest, ARollEqualToTheDefendersRatingMisses)
{
    GameState s = test::attackMatch();
    ScriptedRandom none;
    EXPECT_TRUE(misses(s, none, Side::Player, s.match.opponentSpeedRating));
    EXPECT_TRUE(misses(s, none, Side::Opponent, s.match.playerSpeedRating));
    EXPECT_TRUE(misses(s, none, Side::Player, -5));
    // Once his roll has beaten the rating, the player's warrior draws the distraction roll even
    // without the trait, and then a 1 does no harm. The misses above are decided before that draw,
    // so their script is empty.
    ScriptedRandom adhdRoll{{1, 100, 1}};
    EXPECT_FALSE(misses(s, adhdRoll, Side::Player, s.match.opponentSpeedRating + 1));
    EXPECT_TRUE(adhdRoll.exhausted());
    // The opponent draws no distraction roll.
    EXPECT_FALSE(misses(s, none, Side::Opponent, s.match.playerSpeedRating + 1));
}

// A speed rating counts up to 400: a rating of 400 or less is measured whole, a higher one as
// 400, for both sides.
TEST(MissTest, ASpeedRatingAbove400CountsAs400)
{
    struct Case {
        int rating;
        int lastMiss;  // the highest roll that misses
    };
    // Ratings of 401 and 5000 both miss at 400 and are hit at 401, so a start roll, which goes up
    // to 420, can still beat them.
    for (const Case c : {Case{399, 399}, Case{400, 400}, Case{401, 400}, Case{5000, 400}}) {
        for (Side side : {Side::Player, Side::Opponent}) {
            SCOPED_TRACE(std::to_string(c.rating) +
                         (side == Side::Player ? " player" : " opponent"));
            GameState s = test::attackMatch();
            s.match.opponentSpeedRating = c.rating;
            s.match.playerSpeedRating = c.rating;
            ScriptedRandom none;
            EXPECT_TRUE(misses(s, none, side, c.lastMiss));
            ScriptedRandom adhdRoll{{1, 100, 50}};
            const bool playerDraws = side == Side::Player;
            EXPECT_FALSE(misses(s, playerDraws ? adhdRoll : none, side, c.lastMiss + 1));
        }
    }
}

TEST(MissTest, AnAdhdWarriorMissesAHitOnADistractionRollOfThreeOrLess)
{
    GameState s = test::attackMatch();
    test::setTrait(s.roster[1], TraitAdhd);
    ScriptedRandom three{{1, 100, 3}};
    // 300 is above the opponent's rating in the fixture, so the distraction roll alone decides: 3
    // turns the hit into a miss, 4 lets it stand.
    EXPECT_TRUE(misses(s, three, Side::Player, 300));
    ScriptedRandom four{{1, 100, 4}};
    EXPECT_FALSE(misses(s, four, Side::Player, 300));
}

}  // namespace
}  // namespace corvale::attacks
