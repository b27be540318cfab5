/*
 * Checks the chance-driven effects of a match round: stat boosts, WP changes, mid-fight injury,
 * magic poisoning and the favours that act before an attack. A test sets up the shared match
 * state, scripts the rolls in the order the code should draw them, calls an effect and compares
 * state, view, sound and pacing with what those rolls must give. A script entry names a roll's
 * range as well as its value, so the ranges are pinned down too. The player's warrior is roster
 * slot 1 and his opponent is league slot 4.
 */
#include "match/round_effects.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/match_texts.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale {
namespace {

using test::MatchFixture;

// The argument is in hundredths, so 1650 means 16.5. Exact halves go to the even side: 16.5 to 16,
// 17.5 to 18, 0.5 to 0. One hundredth above the half is enough to round up, as 1651 gives 17.
TEST(InjuryRounding, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(roundHundredthsHalfEven(1610), 16);  // 16.1
    EXPECT_EQ(roundHundredthsHalfEven(5390), 54);  // 53.9
    EXPECT_EQ(roundHundredthsHalfEven(1650), 16);  // 16.5
    EXPECT_EQ(roundHundredthsHalfEven(1750), 18);  // 17.5
    EXPECT_EQ(roundHundredthsHalfEven(1651), 17);
    EXPECT_EQ(roundHundredthsHalfEven(50), 0);
    EXPECT_EQ(roundHundredthsHalfEven(150), 2);
}

// Base strength 50 and a total of 60 mean that two of the three rolls added 5: the 2 and the 1
// count, the 3 does not. The boost lives in the current stats while baseStrength stays put, and
// the end call takes the whole 10 off at once.
TEST_F(MatchFixture, PrisonHardenedAddsFiveToFourStatsAndAddsUp)
{
    RosterWarrior& w = state.roster[1];
    test::setTrait(w, TraitPrisonHardened);
    rng.expect(1, 100, 2);
    prisonHardenedRound(state, rng);
    rng.expect(1, 100, 3);
    prisonHardenedRound(state, rng);
    rng.expect(1, 100, 1);
    prisonHardenedRound(state, rng);
    EXPECT_EQ(w.strength, 60);
    EXPECT_EQ(w.durability, 55);
    EXPECT_EQ(w.intangibles, 40);
    EXPECT_EQ(w.baseStrength, 50);
    endPrisonHardenedBoost(state);
    EXPECT_EQ(w.strength, 50);
    EXPECT_EQ(w.speed, 60);
    EXPECT_EQ(state.match.prisonHardenedBoost, 0);
}

// The two rolls are both 1-100 and are scripted in this order, healing first. A 100 is filled in
// where the roll should have no effect.
struct WpCase {
    const char* name;
    std::optional<TraitName> trait;
    std::optional<FavourName> favour;
    int wp;
    int healRoll, wineRoll;
    int expected;
};

class RoundWp : public MatchFixture, public ::testing::WithParamInterface<WpCase> {};

// In the first case healing lifts 38 to 40, and the ale, which would still help at 39, then finds
// 40 and adds nothing. Changing the order of the effects can therefore change the result.
TEST_P(RoundWp, EachEffectJudgesTheWpTheLastLeft)
{
    const WpCase& c = GetParam();
    test::setTrait(state.roster[1], c.trait);
    test::setFavour(state, c.favour);
    state.match.playerWp = c.wp;
    rng.expect(1, 100, c.healRoll);
    rng.expect(1, 100, c.wineRoll);
    roundWpEffects(state, rng);
    EXPECT_EQ(state.match.playerWp, c.expected);
}

// The pairs sit on the limits: healing works on a 3 but not a 4 and not at 40 WP, wine on a 35 but
// not a 36. Wine may lift WP past 40, to 50. The name becomes part of the test's name, so it must
// be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Match, RoundWp,
    ::testing::Values(
        WpCase{"healing_blood_38_to_40_then_no_ale", TraitHealingBlood, FavourSwigOfGoodAle, 38, 3,
               100, 40},
        WpCase{"healing_blood_roll_4", TraitHealingBlood, test::NoFavour, 38, 4, 100, 38},
        WpCase{"healing_blood_at_40", TraitHealingBlood, test::NoFavour, 40, 1, 100, 40},
        WpCase{"ale_below_40", test::NoTrait, FavourSwigOfGoodAle, 39, 100, 100, 40},
        WpCase{"ferocious_drive", test::NoTrait, FavourFerociousDrive, 20, 100, 100, 22},
        WpCase{"wine_35_passes_the_start", test::NoTrait, FavourSwigTheFinestWine, 40, 100, 35, 50},
        WpCase{"wine_36", test::NoTrait, FavourSwigTheFinestWine, 40, 100, 36, 40},
        WpCase{"fire_with_fire", test::NoTrait, FavourFireWithFire, 1, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The mid-fight injury ------------------------------------------------------------------

TEST_F(MatchFixture, NoInjuryRollAtFortyAgainstForty)
{
    // No roll is scripted, so the check has to stop before its 1-1000 draw. Tests that want the
    // roll lower the player to 38 or raise both fighters to 70.
    state.match.playerWp = state.match.opponentWp = 40;
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_TRUE(rng.exhausted());
}

// The first call returns without a roll, the second rolls 1-1000 as usual. The favour spares one
// check, not the whole match.
TEST_F(MatchFixture, FearIsAGoodWeaponLeavesTheRollOutOnce)
{
    state.match.playerWp = state.match.opponentWp = 70;
    test::setFavour(state, FavourFearIsAGoodWeapon);
    state.ui.handOverValue = 99;
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_EQ(state.ui.handOverValue, 0);
    rng.expect(1, 1000, 30);
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_TRUE(rng.exhausted());
}

TEST_F(MatchFixture, PoisonThemAheadOfTimeNeverRolls)
{
    state.match.playerWp = 38;
    test::setFavour(state, FavourPoisonThemAhead);
    // The 99 is a marker: the early return must still reset handOverValue to 0.
    state.ui.handOverValue = 99;
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_EQ(state.ui.handOverValue, 0);
}

// With one healthy fighter left the roll does take place, as the next test shows; two injured ones
// leave nobody to strike.
TEST_F(MatchFixture, NoRollWhenNeitherFighterIsHealthy)
{
    state.match.playerWp = 38;
    state.roster[1].injury = "Sprain";
    state.league[4].injury = "Bruise";
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_TRUE(rng.exhausted());
}

// 46 is one above Durability 45, so the save fails. He already has an injury and gets no second
// one, and the check ends there instead of turning to the opponent.
TEST_F(MatchFixture, AnInjuredFighterWhoFailsHisSaveSparesTheOther)
{
    state.match.playerWp = 38;
    state.roster[1].injury = "Sprain";
    rng.expect(1, 1000, 29);
    rng.expect(1, 100, 50);  // the player's warrior is picked
    rng.expect(1, 200, 46);  // and fails his save (Durability 45)
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.league[4].injury, "Healthy");
}

TEST_F(MatchFixture, ExtraPaddingProtectsOnlyThePlayersWarrior)
{
    state.match.playerWp = 38;
    test::setFavour(state, FavourExtraPadding);
    rng.expect(1, 1000, 1);
    rng.expect(1, 100, 1);
    // A 200 against Durability 45 is a sure failure, so the favour alone keeps him healthy.
    rng.expect(1, 200, 200);
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_EQ(state.roster[1].injury, "Healthy");
}

// A save holds while the roll is not above Durability. After a held save the code goes back to the
// 1-100 pick, not to the 1-1000 roll: 1 picks the player, 51 the opponent.
TEST_F(MatchFixture, ASaveEqualToDurabilityHoldsAndThePickIsRepeated)
{
    state.match.playerWp = 38;
    state.league[4].durability = 190;  // save range 1-220
    rng.expect(1, 1000, 5);
    rng.expect(1, 100, 1);
    rng.expect(1, 200, 45);  // equal: held
    rng.expect(1, 100, 51);
    rng.expect(1, 220, 191);  // the opponent fails
    // A failed save is followed by a fixed series of rolls: injury, severity band, percent, days,
    // text. The band sets the next two ranges: 61 gives 5-15 percent and 4-12 days, while a 100
    // gives 15-50 and 12-36.
    rng.expect(1, 119, 7);
    rng.expect(1, 100, 61);  // the middle band
    rng.expect(5, 15, 10);
    rng.expect(4, 12, 9);
    rng.expect(1, 5, 3);
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::OpponentForfeits);
    const LeagueWarrior& o = state.league[4];
    EXPECT_EQ(o.injury, "Injury7");
    EXPECT_EQ(o.injuryPercent, 10);
    EXPECT_EQ(o.injuryDays, 9);
    EXPECT_EQ(o.injuryStrengthLoss, 5);  // 52 * 10% = 5.2
    EXPECT_EQ(o.strength, 47);           // 46.8
    EXPECT_EQ(o.durability, 171);
    EXPECT_EQ(state.match.opponentInjuryForfeit, 1);
    // The text roll counts from 1 and the array from 0, so a 3 shows entry 2.
    EXPECT_EQ(view.event, OpponentInjuryForfeitTexts[2]);
    EXPECT_EQ(audio.events, std::vector<std::string>{"sync hurt.wav"});
}

// No pick is scripted after the first roll. Since a held save repeats the pick, two fighters who
// cannot fail would otherwise be picked again and again.
TEST_F(MatchFixture, NobodyIsStruckWhenNeitherCanFailHisSave)
{
    state.match.playerWp = 38;
    state.roster[1].durability = 220;
    state.league[4].durability = 250;
    rng.expect(1, 1000, 1);
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::None);
    EXPECT_TRUE(rng.exhausted());
}

// The loss is taken from the base, 23% of 70, and not from the brewed 85, which would give 19.55.
// The current strength then drops to the new base of 54, so the brew's 15 points are gone as well.
TEST_F(MatchFixture, PlayersInjuryStrikesTheBaseAndDropsTheDaysBoosts)
{
    state.match.playerWp = 38;
    RosterWarrior& w = state.roster[1];
    w.baseStrength = 70;
    w.strength = 85;   // a brew
    w.baseSpeed = 50;  // 50 * 23% = 11.5: both halves round to even
    state.match.performanceBonusActive = 1;
    state.match.prisonHardenedBoost = 5;
    rng.expect(1, 1000, 1);
    rng.expect(1, 100, 1);
    rng.expect(1, 200, 200);
    rng.expect(1, 119, 119);
    rng.expect(1, 100, 100);  // the worst band
    rng.expect(15, 50, 23);
    rng.expect(12, 36, 36);
    rng.expect(1, 5, 5);
    EXPECT_EQ(midFightInjury(ctx), InjuryResult::PlayerForfeits);
    EXPECT_EQ(w.injury, "Injury119");
    EXPECT_EQ(w.injuryStrengthLoss, 16);  // 16.1
    EXPECT_EQ(w.baseStrength, 54);        // 53.9
    EXPECT_EQ(w.injurySpeedLoss, 12);     // 11.5 -> 12
    EXPECT_EQ(w.baseSpeed, 38);           // 38.5 -> 38
    EXPECT_EQ(w.strength, 54);
    EXPECT_EQ(w.speed, 38);
    // The current stats now equal the base, so a boost record left standing would describe points
    // the warrior no longer has.
    EXPECT_EQ(state.match.performanceBonusActive, 0);
    EXPECT_EQ(state.match.prisonHardenedBoost, 0);
    EXPECT_EQ(state.match.playerInjuryForfeit, 1);
    EXPECT_EQ(view.event, PlayerInjuryForfeitTexts[4]);
}

// --- Magic poisoning -----------------------------------------------------------------------

TEST_F(MatchFixture, NoPoisoningWithoutIntolerance)
{
    EXPECT_EQ(magicPoisoning(ctx), PoisoningResult::None);
    EXPECT_TRUE(rng.exhausted());
}

// A 30 still counts against an intolerance of 30, and a 100 still passes the second roll. The 9
// means a loss instead of death, and 20 - 15 leaves 5 WP. The text is cleared after the pause, so
// it has to be looked up among the view's recorded lines.
TEST_F(MatchFixture, PoisoningLossShowsThenPausesAndClears)
{
    state.roster[1].brewIntolerance = 30;
    state.match.playerWp = 20;
    state.match.playerBleeding = 2;
    rng.expect(1, 100, 30);
    rng.expect(1, 1000, 100);
    rng.expect(1, 10, 9);
    rng.expect(5, 15, 15);
    EXPECT_EQ(magicPoisoning(ctx), PoisoningResult::LostWp);
    EXPECT_EQ(state.match.playerWp, 5);
    EXPECT_EQ(view.playerWp, 5);
    EXPECT_EQ(view.playerBleeding, 2);
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"pause 4"});
    EXPECT_EQ(view.event, "");
    const std::string shown = std::string(MagicDamageText) + "15 WP)";
    EXPECT_NE(std::find(view.lines.begin(), view.lines.end(), "event: " + shown), view.lines.end());
}

// A 10 on the third roll kills, so no 5-15 amount follows. Without the pause and the clearing, the
// death text stays on the event line.
TEST_F(MatchFixture, PoisoningDeathEndsWithoutThePause)
{
    state.roster[1].brewIntolerance = 90;
    rng.expect(1, 100, 1);
    rng.expect(1, 1000, 1);
    rng.expect(1, 10, 10);
    EXPECT_EQ(magicPoisoning(ctx), PoisoningResult::Killed);
    EXPECT_EQ(state.match.playerMagicDeath, 1);
    EXPECT_TRUE(pacer.calls.empty());
    EXPECT_EQ(view.event, MagicDeathText);
}

// 31 is just above the intolerance and stops before the second roll; 101 is just too high there
// and stops before the 1-10 roll.
TEST_F(MatchFixture, PoisoningNeedsBothRolls)
{
    state.roster[1].brewIntolerance = 30;
    rng.expect(1, 100, 31);
    EXPECT_EQ(magicPoisoning(ctx), PoisoningResult::None);
    rng.expect(1, 100, 1);
    rng.expect(1, 1000, 101);
    EXPECT_EQ(magicPoisoning(ctx), PoisoningResult::None);
    EXPECT_TRUE(rng.exhausted());
}

// --- Pre-attack favours --------------------------------------------------------------------

TEST_F(MatchFixture, BloodForGoldNeedsMoreThan75Gold)
{
    test::setFavour(state, FavourBloodForGold);
    state.match.opponentWp = 30;
    state.ludus.gold = 75;
    EXPECT_FALSE(preAttackFavours(ctx));
    EXPECT_TRUE(rng.exhausted());
    state.ludus.gold = 76;
    rng.expect(1, 100, 25);
    EXPECT_FALSE(preAttackFavours(ctx));
    EXPECT_EQ(state.ludus.gold, 1);
    EXPECT_EQ(state.match.opponentWp, 20);
    EXPECT_EQ(view.opponentWp, 20);
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound hurt.wav"});
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"pause 5"});
}

// The 1-10 amount is scripted in the missed round too, although a 26 leaves the opponent at 30. In
// the second round 25 strikes and 30 - 4 gives 26.
TEST_F(MatchFixture, BadFoodStrikesOnAQuarter)
{
    test::setFavour(state, FavourSlipThemBadFood);
    state.match.opponentWp = 30;
    rng.expect(1, 100, 26);
    rng.expect(1, 10, 4);
    preAttackFavours(ctx);
    EXPECT_EQ(state.match.opponentWp, 30);
    rng.expect(1, 100, 25);
    rng.expect(1, 10, 4);
    preAttackFavours(ctx);
    EXPECT_EQ(state.match.opponentWp, 26);
}

// True means the match is won on the spot. The limit includes 5 and needs no roll.
TEST_F(MatchFixture, TheFixIsInWinsAtFiveOrLess)
{
    test::setFavour(state, FavourTheFixIsIn);
    state.match.opponentWp = 6;
    EXPECT_FALSE(preAttackFavours(ctx));
    state.match.opponentWp = 5;
    EXPECT_TRUE(preAttackFavours(ctx));
}

}  // namespace
}  // namespace corvale
