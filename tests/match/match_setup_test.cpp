/*
 * Runs prepareMatch, startMatch, matchCanBegin and pairedOpponent on a GameState with two known
 * fighters and compares the state they leave behind. prepareMatch fills in the match, clears the
 * box score and returns a FightSetup with the texts and pictures to show, while startMatch fixes
 * the speed ratings and resets the flags of the result. Random draws come from a RangeRandom,
 * whose values are scripted per range, so two rolls in the same range must be scripted in the
 * order prepareMatch makes them. Several tests call prepareMatch more than once on one state to
 * show that nothing piles up from match to match.
 */
#include "match/match_setup.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/range_random.h"
#include "newgame/trait_names.h"
#include "newgame/traits.h"
#include "support/favours_and_traits.h"

namespace corvale {
namespace {

using test::RangeRandom;

// The 1-100 fallback of 50 keeps unscripted rolls neutral: as an attitude roll it falls in the
// Normal band (26 to 75), and it is too high for Illegal Tactics, which needs 40 or less. Without
// it RangeRandom would answer 100 and the opponent would come out Aggressive.
struct SetupTest : public ::testing::Test {
    GameState state;
    RangeRandom rng;
    SetupTest()
    {
        test::makeFighters(state);
        rng.fallback(1, 100, 50);
    }
};

// One row of the starting WP table. barred is the barredSlot before the match, and fires says
// whether Illegal Tactics is expected to take effect.
struct StartWpCase {
    const char* name;
    const char* matchType;
    std::optional<FavourName> favour;
    int illegalRoll;
    int barred;
    int playerWp, opponentWp;
    bool fires;
};

class StartingWp : public SetupTest, public ::testing::WithParamInterface<StartWpCase> {};

TEST_P(StartingWp, FavoursReplaceTheStartValue)
{
    const StartWpCase& c = GetParam();
    state.calendar.matchType = c.matchType;
    test::setFavour(state, c.favour);
    state.ludus.barredSlot = c.barred;
    // Both rolls use the range 1-100 and so share one queue. The attitude is drawn first; swapped
    // values would feed the Illegal Tactics roll to the attitude.
    rng.script(1, 100, {50, c.illegalRoll});  // attitude, Illegal Tactics
    const FightSetup out = prepareMatch(state, rng);
    EXPECT_EQ(state.match.playerWp, c.playerWp);
    EXPECT_EQ(state.match.opponentWp, c.opponentWp);
    EXPECT_EQ(out.opponentWp, c.opponentWp);
    EXPECT_EQ(state.ludus.illegalTacticsFired, c.fires ? 1 : 0);
    // When Illegal Tactics fires, the primary slot (1) becomes the barred one. Otherwise the
    // earlier value stays, as the 2 does in the last row.
    EXPECT_EQ(state.ludus.barredSlot, c.fires ? 1 : c.barred);
}

// Both sides start at 40, or at 70 in an endurance match, and the favours change the opponent's
// side alone. The rolls of 40 and 41 sit on either side of the Illegal Tactics limit: 40 puts the
// opponent at 10, 41 leaves him at 40. In the last row even a roll of 1 does nothing, because a
// slot is already barred.
INSTANTIATE_TEST_SUITE_P(
    Match, StartingWp,
    ::testing::Values(
        StartWpCase{"plain", "", test::NoFavour, 1, 0, 40, 40, false},
        StartWpCase{"endurance", "endurance", test::NoFavour, 1, 0, 70, 70, false},
        StartWpCase{"endurance_fear", "endurance", FavourFearIsAGoodWeapon, 1, 0, 70, 35, false},
        StartWpCase{"poison", "", FavourPoisonThemAhead, 1, 0, 40, 30, false},
        StartWpCase{"arenamaster", "", FavourBribeTheArenamaster, 1, 0, 40, 20, false},
        StartWpCase{"illegal_40_fires", "endurance", FavourIllegalTactics, 40, 0, 70, 10, true},
        StartWpCase{"illegal_41_not", "", FavourIllegalTactics, 41, 0, 40, 40, false},
        StartWpCase{"illegal_while_barred", "", FavourIllegalTactics, 1, 2, 40, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, IllegalTacticsMarkOfTheLastMatchIsClearedWhateverHappens)
{
    state.ludus.illegalTacticsFired = 1;
    state.ludus.barredSlot = 1;
    state.roster[2].trainingFee = state.roster[3].trainingFee = 5;  // nobody rests
    prepareMatch(state, rng);
    EXPECT_EQ(state.ludus.illegalTacticsFired, 0);
    // The two draws are the attitude and Illegal Tactics. A resting warrior makes a 1-100 draw of
    // his own, which is why slots 2 and 3 get a training fee above; otherwise the count would be
    // higher.
    EXPECT_EQ(rng.count(1, 100), 2);  // the Illegal Tactics roll is drawn with no favour
}

TEST_F(SetupTest, AttitudeBands)
{
    // The rolls sit on the edges of the bands: 25 is the last Defensive one, 26 and 75 enclose
    // Normal, and 76 is the first Aggressive one.
    for (auto [roll, attitude] : std::vector<std::pair<int, std::string>>{
             {25, "Defensive"}, {26, "Normal"}, {75, "Normal"}, {76, "Aggressive"}}) {
        rng.script(1, 100, {roll, 100});
        const FightSetup out = prepareMatch(state, rng);
        EXPECT_EQ(state.match.opponentAttitude, attitude) << roll;
        EXPECT_EQ(out.attitudeCaption, "Current Attitude: " + attitude);
    }
}

TEST_F(SetupTest, UpgradeBonusesAreSetAfreshEveryMatch)
{
    // Upgrades of the same kind add up wherever they stand in the list: 4 in entry 2 and 6 in
    // entry 7 give a hit bonus of 10. The gold upgrade must not leak into either bonus.
    state.ownedUpgrades[2] = {"chancetohit", 4};
    state.ownedUpgrades[7] = {"chancetohit", 6};
    state.ownedUpgrades[8] = {"moredamage", 3};
    state.ownedUpgrades[9] = {"gaingold", 20};
    // Left by a championship match that showed no box score; it differs from the owned sum, so
    // a set-up that adds to it instead of starting afresh shows.
    state.match.upgradeHitBonus = 7;
    state.match.upgradeDamageBonus = 5;
    prepareMatch(state, rng);
    EXPECT_EQ(state.match.upgradeHitBonus, 10);
    EXPECT_EQ(state.match.upgradeDamageBonus, 3);
    // A second set-up on the same state must give the same sums. Adding to the old values would
    // show here as 20 and 6.
    prepareMatch(state, rng);
    EXPECT_EQ(state.match.upgradeHitBonus, 10);
    EXPECT_EQ(state.match.upgradeDamageBonus, 3);
}

TEST_F(SetupTest, BoxScoreIsClearedAndNamed)
{
    state.boxScore.playerAttacks = 9;
    state.boxScore.opponentHitDamage[3] = 12;
    state.boxScore.playerWinner = 1;
    prepareMatch(state, rng);
    // The comparison covers the whole BoxScore, so a value left in a field that is not named here
    // fails the test too.
    BoxScore expected;
    expected.playerName = "Aulus Varro";
    expected.opponentName = "Brutus Kane";
    EXPECT_EQ(state.boxScore, expected);
}

TEST_F(SetupTest, ChampionshipPairings)
{
    // Semi-final 2 pairs seed3 with seed4. The value 10 marks the school's own entry, so the
    // opponent is the other seed of the pair, 7, and it replaces the opponentIndex of 4 set by the
    // fixture.
    state.championship.semiFinalMatch = 1;
    state.championship.playerSemiFinal = 2;
    state.championship.seed3 = 10;
    state.championship.seed4 = 7;
    state.league[7].name = "Gaius Seven";
    state.league[7].portrait = 71;
    FightSetup out = prepareMatch(state, rng);
    EXPECT_EQ(state.match.opponentIndex, 7);
    EXPECT_EQ(out.opponentName, "Gaius Seven");
    EXPECT_EQ(out.opponentPortrait, "glad71.jpg");
    EXPECT_EQ(out.background, "champback.jpg");
    EXPECT_EQ(
        out.welcome,
        "Welcome to today's Championship Tournament match, featuring Aulus Varro vs. Gaius Seven "
        "in a contest of physical strength. The victor in this match will move on to the finals!");

    // Assigning an empty Championship also drops the semi-final flag, so that the final's pairing
    // is used. There the opponent is the seed that is neither zero nor the school's 10, here 5.
    state.championship = {};
    state.championship.finalMatch = 1;
    state.championship.seed2 = 10;
    state.championship.seed4 = 5;
    prepareMatch(state, rng);
    EXPECT_EQ(state.match.opponentIndex, 5);
}

TEST_F(SetupTest, RegularWelcomeWeaponAndFavour)
{
    RosterWarrior& w = state.roster[1];
    w.weaponName = "Mace";
    w.weaponDamageMin = 3;
    w.weaponDamageMax = 9;
    state.activeFavor = {std::string(FavourDrugged.text()), "Your opponent may miss a turn", 3, 0};
    const FightSetup out = prepareMatch(state, rng);
    EXPECT_EQ(
        out.welcome,
        "Welcome to today's Gladiator match, featuring Aulus Varro vs. Brutus Kane in a contest "
        "of physical strength and will on this Day 5 of the Season.");
    EXPECT_TRUE(out.weaponShown);
    EXPECT_EQ(out.weaponPicture, "mace.jpg");
    EXPECT_EQ(out.weaponTooltip, "Mace  Damage: 3-9");
    EXPECT_TRUE(out.favourShown);
    EXPECT_EQ(out.playerPortrait, "glad17.jpg");
    // The favour keeps its name and text and the weapon keeps its damage of 3-9. Zero days left
    // and an empty weapon name are each enough to hide the item.
    state.activeFavor.daysLeft = 0;
    w.weaponName.clear();
    const FightSetup bare = prepareMatch(state, rng);
    EXPECT_FALSE(bare.favourShown);
    EXPECT_FALSE(bare.weaponShown);
}

TEST_F(SetupTest, OpeningCommentaryReadsAsOneSentence)
{
    // These three ranges pick the pieces of the commentary. Each range has its own queue, so the
    // order of the draws between them does not matter here.
    rng.script(1, 15, {15});
    rng.script(1, 21, {20});
    rng.script(1, 2, {2});
    const FightSetup out = prepareMatch(state, rng);
    EXPECT_EQ(
        out.commentary,
        "One of the hottest days on record in the kingdom opens today's match as the warriors are "
        "due to enter the arena to begin the match. Brutus Kane reportedly had a rusty defective "
        "sword replaced before the match, then arrives to take his place for the event.");
}

TEST_F(SetupTest, RestingWarriorsRegainEnergy)
{
    state.roster[2].energy = 98;  // resting
    state.roster[3].energy = 50;  // an empty slot still gains
    test::setTrait(state.roster[3], TraitPartyAnimal);
    state.roster[1].energy = 60;  // the primary gains nothing
    // Slot 2 draws 5, and 98 + 5 is cut to 100. Slot 3 draws 2 and gains one more from Party
    // Animal on its roll of 40, so 50 becomes 53.
    rng.script(2, 5, {5, 2});
    rng.script(1, 100, {50, 50, 100, 40});  // attitude, Illegal Tactics, slot 2, slot 3
    prepareMatch(state, rng);
    EXPECT_EQ(state.roster[2].energy, 100);
    EXPECT_EQ(state.roster[3].energy, 53);
    EXPECT_EQ(state.roster[1].energy, 60);
    // A training fee means the warrior is not resting. The scripts are used up by now and the
    // range 2-5 would answer 5, so a gain would show as 15.
    state.roster[2].trainingFee = 20;
    state.roster[2].energy = 10;
    prepareMatch(state, rng);
    EXPECT_EQ(state.roster[2].energy, 10);
}

TEST_F(SetupTest, StartFixesTheRatingsBeforeThePerformanceBonus)
{
    state.manager.performance = 20;
    state.match.playerWon = 2;
    state.match.tacticJustLocked = 1;
    // The roll of 1 grants the performance bonus and the 30 is its percentage: a speed of 60
    // becomes 78. The player's rating is still 60 + 55 = 115, taken before the bonus; the
    // opponent's is 48 + 50 = 98.
    rng.script(1, 40, {1});
    rng.script(10, 30, {30});
    startMatch(state, rng);
    EXPECT_EQ(state.match.playerSpeedRating, 115);
    EXPECT_EQ(state.match.opponentSpeedRating, 98);
    EXPECT_EQ(state.roster[1].speed, 78);
    EXPECT_EQ(state.match.playerWon, 0);
    EXPECT_EQ(state.match.tacticJustLocked, 0);
    EXPECT_EQ(state.ui.handOverValue, 99);
}

TEST(MatchTraits, EveryTraitTheMatchTestsIsInTheTraitList)
{
    // A trait is recognised by its text, so a misspelt name would still compile. Looking each one
    // up in TraitList brings the mistake to light.
    for (TraitName t : {TraitPrisonHardened, TraitHealingBlood, TraitBlindAsABat, TraitAmbidextrous,
                        TraitPartyAnimal, TraitAtychiphobia, TraitDestructivePersonality,
                        TraitExhaustedRage, TraitGloryHound}) {
        EXPECT_NE(std::find(TraitList.begin(), TraitList.end(), t.text()), TraitList.end())
            << t.text();
    }
}

}  // namespace
}  // namespace corvale

namespace corvale {
namespace {

TEST(MatchCanBegin, NeedsAFighterAndAPairedOpponent)
{
    GameState s;
    test::makeFighters(s);
    EXPECT_TRUE(matchCanBegin(s));
    s.roster[1].name.clear();
    EXPECT_FALSE(matchCanBegin(s));
    // This puts back the name cleared above, so that the missing opponent is the one reason left
    // for the refusal.
    test::makeFighters(s);
    s.match.opponentIndex = 0;
    EXPECT_FALSE(matchCanBegin(s));
    s.championship.semiFinalMatch = 1;  // the school's entry stands in no semi-final pair
    s.championship.playerSemiFinal = 1;
    s.championship.seed1 = 3;
    s.championship.seed2 = 4;
    EXPECT_FALSE(matchCanBegin(s));
    // With 10 in the pair the match can begin although opponentIndex is still 0: in a championship
    // the opponent comes from the seeds, here the 3 opposite the school's entry.
    s.championship.seed2 = 10;
    EXPECT_TRUE(matchCanBegin(s));
    EXPECT_EQ(pairedOpponent(s), 3);
}

}  // namespace
}  // namespace corvale
