/*
 * Plays championships through with scripted random draws, so that each match has a known winner,
 * and checks the state left behind. The tests fill a GameState with league(), place entrants with
 * setSeeds, then call the season functions in bracket order: open, begin the semi-final, semicode,
 * begin the final, ficode, recordChampion. A seed of 0 means the entrant is out, and the seed that
 * survives names the champion. The player's own matches are not fought here: a test writes their
 * outcome into the state by hand before semicode or ficode reads it.
 */
#include "season/championship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/favour_boost.h"
#include "roster/owned_upgrades.h"
#include "roster/roster_slots.h"
#include "roster/warrior_stats.h"
#include "season/season_close.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "support/favours_and_traits.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Nine league warriors with a rating of 200 and records of 10-5-1, the school's warrior in
// roster slot 1.
GameState league()
{
    GameState s;
    for (int i = 1; i <= LeagueSlots; ++i) {
        LeagueWarrior& w = s.league[i];
        w.name = "League " + std::to_string(i);
        // The rating adds up these four stats, 4 x 50 = 200, so raising a single one to 60 gives
        // 210. Intangibles stay out of it.
        w.strength = w.speed = w.agility = w.durability = 50;
        w.seasonWins = 10;
        w.seasonLosses = 5;
        w.seasonKills = 1;
        w.careerWins = 30 + i;
        w.careerLosses = 20;
        w.careerKills = i;
        w.injury = "Healthy";
    }
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    // Current and base stats start equal, so a gap seen later can only come from an upgrade, a
    // favour or a match bonus that the test put on.
    w.strength = w.baseStrength = 60;
    w.speed = w.baseSpeed = 60;
    w.agility = w.baseAgility = 60;
    w.durability = w.baseDurability = 60;
    w.intangibles = w.baseIntangibles = 40;
    w.careerWins = 25;
    w.careerLosses = 4;
    w.careerKills = 3;
    w.injury = "Healthy";
    s.ludus.primarySlot = 1;
    s.calendar.season = 4;
    return s;
}

// Takes the seeds in bracket order: the first two entries meet in semi-final 1, the last two in
// semi-final 2. An entry is a league slot, 10 for the school's warrior, or 0 when nobody is left
// in that seed.
void setSeeds(GameState& s, std::array<int, 4> seeds)
{
    s.championship.seed1 = seeds[0];
    s.championship.seed2 = seeds[1];
    s.championship.seed3 = seeds[2];
    s.championship.seed4 = seeds[3];
}

std::array<int, 4> seeds(const GameState& s)
{
    return {s.championship.seed1, s.championship.seed2, s.championship.seed3, s.championship.seed4};
}

TEST(SimulatedMatch, LevelTotalsAreDrawnAgainSideAFirst)
{
    GameState s = league();
    setSeeds(s, {3, 5, 0, 0});
    s.league[5].strength = 60;  // rating 210 against 200
    // 200 + 110 = 210 + 100: level, both drawn again; then 200 + 40 against 210 + 220.
    test::ScriptedRandom rng{{40, 220, 110}, {40, 220, 100}, {40, 220, 40}, {40, 220, 220}};
    // Each scripted entry gives the low bound, the high bound and the result, and the two sides
    // draw in turn. The first totals are 310 each, so neither side may be put out; the second are
    // 240 against 430, which slot 5 wins.
    EXPECT_EQ(simulateChampionshipMatch(s, rng, 3, 5, BracketSimulationLow, BracketSimulationHigh),
              5);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.league[5].seasonWins, 11);
    EXPECT_EQ(s.league[5].seasonLosses, 5);
    EXPECT_EQ(s.league[3].seasonLosses, 6);
    EXPECT_EQ(s.league[3].seasonWins, 10);
    EXPECT_EQ(s.league[3].seasonKills, 1);  // no kills, no points
    EXPECT_EQ(s.league[5].leaguePoints, 0);
    // The loser's seed is cleared where it stands and the winner is not moved, so a seed's
    // position still tells which semi-final its holder came from.
    EXPECT_EQ(seeds(s), (std::array<int, 4>{0, 5, 0, 0}));
}

TEST(SimulatedMatch, TheRivalsChampionshipDrawsFrom50To300)
{
    GameState s = league();
    // Without a primary warrior the school has no entry, and the four seeds are all league slots.
    s.ludus.primarySlot = 0;
    setSeeds(s, {2, 6, 8, 4});
    const RosterWarrior before = s.roster[1];
    // One script serves both calls below: the first four draws belong to the semi-finals, the rest
    // to the final. Ratings are equal at 200, so the draws alone decide; 4 beats 8 by one point,
    // 251 to 250.
    test::ScriptedRandom rng{{50, 300, 300}, {50, 300, 50},    // 2 beats 6
                             {50, 300, 50},  {50, 300, 51},    // 4 beats 8
                             {50, 300, 120}, {50, 300, 120},   // level: again
                             {50, 300, 90},  {50, 300, 200}};  // 4 beats 2
    playRivalSemiFinals(s, rng);
    EXPECT_EQ(s.championship.simulatedFinalist1, 2);
    EXPECT_EQ(s.championship.simulatedFinalist2, 4);
    EXPECT_EQ(seeds(s), (std::array<int, 4>{2, 0, 0, 4}));
    EXPECT_EQ(rivalLine(s, 2), "League 2  11-5-1");  // the semi-final win already counted
    EXPECT_EQ(playRivalFinal(s, rng), 4);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(seeds(s), (std::array<int, 4>{0, 0, 0, 4}));
    EXPECT_EQ(s.league[4].seasonWins, 12);
    EXPECT_EQ(s.league[2].seasonLosses, 6);
    // The rivals' championship leaves 2 here, whereas openBracket sets 1 for a championship the
    // school takes part in.
    EXPECT_EQ(s.manager.ratingPointsNextSeason, 2);
    EXPECT_EQ(s.ludus.primarySlot, 0);
    // Compares the whole warrior, so any win, loss or injury booked on the school's roster by a
    // rival match would show.
    EXPECT_EQ(s.roster[1], before);
    EXPECT_EQ(recordChampion(s).name, "League 4");
}

TEST(SimulationSounds, TheTableRunsFromFistHitsToGrowls)
{
    EXPECT_EQ(SimulationSounds[0], "fisthit1.wav");
    EXPECT_EQ(SimulationSounds[3], "swordhit1.wav");
    EXPECT_EQ(SimulationSounds[9], "miss1.wav");
    EXPECT_EQ(SimulationSounds[13], "swordblock1.wav");
    EXPECT_EQ(SimulationSounds[17], "sword.wav");
    EXPECT_EQ(SimulationSounds[18], "growl1.wav");
    EXPECT_EQ(SimulationSounds[36], "growl19.wav");
    // The draw counts from 1 and the table from 0: a draw of 18 picks entry 17, and the range 1 to
    // 37 reaches entries 0 to 36.
    test::ScriptedRandom rng{{1, 37, 18}};
    EXPECT_EQ(drawSimulationSound(rng), "sword.wav");
}

TEST(Bracket, OnlyThePlayersOwnSemiFinalCanBeStartedAndInjuriesShow)
{
    GameState s = league();
    setSeeds(s, {4, 2, 10, 7});
    s.league[2].injury = "Broken Rib";
    s.league[2].injuryPercent = 12;
    s.roster[1].injury = "Sprained Ankle";
    s.roster[1].injuryPercent = 7;
    // Opening the bracket both returns the view and writes to the state, as the rating points
    // checked next show. The names and injuries in the view are indexed by seed number, 1 to 4,
    // with entry 0 left empty.
    const BracketView v = openBracket(s);
    EXPECT_EQ(s.manager.ratingPointsNextSeason, 1);
    EXPECT_FALSE(v.finalView);
    EXPECT_EQ(v.track, "champfan.mp3");
    EXPECT_EQ(v.names[1], "League 4");
    EXPECT_EQ(v.names[3], "Aulus Varro");
    // A healthy warrior gets an empty text rather than "Healthy 0%"; only a real injury is shown
    // with its percentage.
    EXPECT_EQ(v.injuries[1], "");
    EXPECT_EQ(v.injuries[2], "Broken Rib 12%");
    EXPECT_EQ(v.injuries[3], "Sprained Ankle 7%");
    // The school's entry holds seed 3, so its match is semi-final 2. The button for 4 against 2
    // stays off because that match is simulated, not played.
    EXPECT_FALSE(v.semiFinal1Button);
    EXPECT_TRUE(v.semiFinal2Button);
    EXPECT_FALSE(v.finalButton);

    beginPlayerSemiFinal(s, 2);
    EXPECT_EQ(s.championship.playerSemiFinal, 2);
    EXPECT_EQ(s.championship.semiFinalMatch, 1);
    EXPECT_EQ(s.championship.finalMatch, 0);
}

TEST(Bracket, TheFinalViewShowsTheSurvivorsAndOnlyTheFinal)
{
    GameState s = league();
    setSeeds(s, {0, 2, 10, 0});
    // This flag goes with the final view. The finalists then come from the seeds still filled, in
    // seed order: slot 2 from seed 2 is the first, the school from seed 3 the second.
    s.championship.playerInFinal = 1;
    s.manager.ratingPointsNextSeason = 2;
    s.league[2].injury = "Broken Rib";
    s.league[2].injuryPercent = 12;
    const BracketView v = openBracket(s);
    EXPECT_EQ(s.manager.ratingPointsNextSeason, 1);
    EXPECT_TRUE(v.finalView);
    EXPECT_EQ(v.track, "crowd2.mp3");
    EXPECT_EQ(v.names, (std::array<std::string, 5>{"", "", "League 2", "Aulus Varro", ""}));
    EXPECT_EQ(v.finalist1, "League 2");
    EXPECT_EQ(v.finalist2, "Aulus Varro");
    EXPECT_EQ(v.injuries[2], "");  // no injuries in the final view
    EXPECT_FALSE(v.semiFinal1Button || v.semiFinal2Button);
    EXPECT_TRUE(v.finalButton);

    // Tactic locks and the semi-final mark are set as if left over from the match before.
    // beginPlayerFinal has to drop them, or the final would start with its tactic locked and both
    // match marks set.
    s.match.tacticLocked = 1;
    s.match.tacticJustLocked = 1;
    s.championship.semiFinalMatch = 1;
    beginPlayerFinal(s);
    EXPECT_EQ(s.championship.semiFinalMatch, 0);
    EXPECT_EQ(s.championship.finalMatch, 1);
    EXPECT_EQ(s.match.tacticLocked, 0);
    EXPECT_EQ(s.match.tacticJustLocked, 0);
}

// ---- the player's road through the bracket -------------------------------------------------

enum class Semi { Won, WonByKill, Lost, Died };
enum class Final { Won, Lost, None };

// One way through the bracket. Final::None goes with a lost or fatal semi-final, after which the
// player has no final to fight.
struct RoadCase {
    int playerSeed;  // 1 to 4
    Semi semi;
    Final final;
};

// Builds the test's name, for example "Seed3SemiKilledFinalLost" or "Seed1SemiDied". The enum
// values index the two arrays, so the texts must stay in the order of the enumerators. Names have
// to be unique within the suite and free of spaces, as GoogleTest requires.
std::string roadName(const RoadCase& c)
{
    const char* semi[] = {"Won", "Killed", "Lost", "Died"};
    const char* fin[] = {"FinalWon", "FinalLost", ""};
    return "Seed" + std::to_string(c.playerSeed) + "Semi" + semi[static_cast<int>(c.semi)] +
           fin[static_cast<int>(c.final)];
}

// Gives six roads for each seed: two kinds of semi-final win times two results of the final, plus
// a defeat and a death that end the road early. Four seeds make 24 cases.
std::vector<RoadCase> roads()
{
    std::vector<RoadCase> out;
    for (int seed = 1; seed <= 4; ++seed) {
        for (Semi semi : {Semi::Won, Semi::WonByKill}) {
            out.push_back({seed, semi, Final::Won});
            out.push_back({seed, semi, Final::Lost});
        }
        out.push_back({seed, Semi::Lost, Final::None});
        out.push_back({seed, Semi::Died, Final::None});
    }
    return out;
}

class Road : public ::testing::TestWithParam<RoadCase> {};

// The seeds start as league slots 7, 5, 3, 1 with the school's entry in the player's seed.
// Every simulation is scripted so that side A wins (its draw 220 against 40).
TEST_P(Road, SeedsRecordsAndScreensAfterEachStep)
{
    const RoadCase& c = GetParam();
    GameState s = league();
    std::array<int, 4> start = {7, 5, 3, 1};
    // Seeds 1 and 2 are partners, as are 3 and 4. For player seed 3 the partner seed is 4, held by
    // league slot 1, the player's pair is 2, and the other semi-final is slot 7 against slot 5.
    const int partnerSeed = c.playerSeed % 2 == 1 ? c.playerSeed + 1 : c.playerSeed - 1;
    const int partner = start[static_cast<std::size_t>(partnerSeed - 1)];
    start[static_cast<std::size_t>(c.playerSeed - 1)] = ChampionshipPlayerSeed;
    setSeeds(s, start);
    const int playerPair = c.playerSeed <= 2 ? 1 : 2;
    const int otherA = playerPair == 1 ? start[2] : start[0];  // side A of the other semi-final
    const int otherB = playerPair == 1 ? start[3] : start[1];

    beginPlayerSemiFinal(s, playerPair);
    // The semi-final as the match's bookkeeping leaves it.
    std::vector<std::string> events;
    const bool won = c.semi == Semi::Won || c.semi == Semi::WonByKill;
    if (won) {
        s.match.playerWon = c.semi == Semi::Won ? WonByDefeat : WonByKill;
        seedRef(s.championship, partnerSeed) = 0;
        if (c.semi == Semi::WonByKill) s.dayLog.deathToday = 1;
    } else {
        s.match.playerLost = c.semi == Semi::Lost ? LostByDefeat : LostByDeath;
        // On a defeat the player's own seed is cleared and the partner stays in, so semicode finds
        // two rivals for a simulated final.
        seedRef(s.championship, c.playerSeed) = 0;
        if (c.semi == Semi::Died) {
            s.dayLog.deathToday = 1;
            // A death also empties the roster slot and leaves the school without a primary
            // warrior, so the steps that follow must manage without either.
            emptyRosterSlot(s, 1);
            s.ludus.primarySlot = 0;
        }
    }
    // Box score, bleeding and favour get values other than their defaults, so that the checks
    // after semicode prove a reset or a day's count and not just an untouched state.
    s.boxScore.playerHits = 6;
    s.boxScore.opponentHitDamage[1] = 9;
    s.match.playerBleeding = 2;
    s.match.opponentBleeding = 3;
    s.activeFavor.name = "Strong Like Ox";
    s.activeFavor.daysLeft = 3;
    const int partnerLossesBefore = s.league[partner].seasonLosses;

    // These two draws settle the other semi-final, 200 + 220 against 200 + 40. If the player lost,
    // the simulated final takes two more.
    test::ScriptedRandom rng{{40, 220, 220}, {40, 220, 40}};
    if (!won) {
        rng.expect(40, 220, 220);  // the final, survivor of semi-final 1 as side A
        rng.expect(40, 220, 40);
    }
    // The callback runs inside semicode, so what it reads is the state at the moment of the
    // funeral: the favour still at 3 days and side A still at 10 wins. It is called only when a
    // death was marked for the day.
    const char* next = semicode(s, rng, [&] {
        // The funeral comes before the favour's day and the simulation.
        events.push_back("funeral");
        EXPECT_EQ(s.activeFavor.daysLeft, 3);
        EXPECT_EQ(s.league[otherA].seasonWins, 10);
    });
    EXPECT_TRUE(rng.exhausted());
    const bool death = c.semi == Semi::WonByKill || c.semi == Semi::Died;
    EXPECT_EQ(events, death ? std::vector<std::string>{"funeral"} : std::vector<std::string>{});
    EXPECT_EQ(s.dayLog.deathToday, 0);
    EXPECT_EQ(s.activeFavor.daysLeft, 2);
    EXPECT_EQ(s.boxScore.playerHits, 0);
    EXPECT_EQ(s.boxScore.opponentHitDamage[1], 0);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.match.opponentBleeding, 0);
    // The other semi-final: side A won.
    const bool otherWonTheFinal = !won && playerPair == 2;  // side A of the simulated final
    // Side A starts with 10 wins and gains one here. It gains a second only if the player lost in
    // pair 2, because side A is then the survivor of semi-final 1 and wins the simulated final
    // too.
    EXPECT_EQ(s.league[otherA].seasonWins, otherWonTheFinal ? 12 : 11);
    EXPECT_EQ(s.league[otherB].seasonLosses, 6);

    if (!won) {
        EXPECT_STREQ(next, "winner");
        EXPECT_EQ(s.championship.playerInFinal, 0);
        // The final: the survivor of semi-final 1 (side A) beat that of semi-final 2.
        const int survivor1 = playerPair == 1 ? partner : otherA;
        const int survivor2 = playerPair == 1 ? otherA : partner;
        // Only the champion's seed may remain, in the position it held from the start. No other
        // entry of start can match survivor1, since the slots differ.
        std::array<int, 4> left{};
        for (int k = 0; k < 4; ++k)
            if (start[static_cast<std::size_t>(k)] == survivor1)
                left[static_cast<std::size_t>(k)] = survivor1;
        EXPECT_EQ(seeds(s), left);
        EXPECT_EQ(s.league[survivor2].seasonLosses,
                  survivor2 == partner ? partnerLossesBefore + 1 : 6);
        EXPECT_EQ(recordChampion(s).name, s.league[survivor1].name);
        return;
    }

    EXPECT_STREQ(next, "champ");
    EXPECT_EQ(s.championship.playerInFinal, 1);
    std::array<int, 4> left{};
    // Two seeds remain after a win, the player's own and that of side A in the other pair: seed 3
    // if the player is in pair 1, otherwise seed 1.
    left[static_cast<std::size_t>(c.playerSeed - 1)] = ChampionshipPlayerSeed;
    left[static_cast<std::size_t>(playerPair == 1 ? 2 : 0)] = otherA;
    EXPECT_EQ(seeds(s), left);
    const BracketView v = openBracket(s);
    EXPECT_TRUE(v.finalView);
    EXPECT_EQ(playerPair == 1 ? v.finalist1 : v.finalist2, "Aulus Varro");

    // The final as the match's bookkeeping leaves it.
    beginPlayerFinal(s);
    // A fresh match state removes the semi-final's result; otherwise playerWon would still be set
    // when the lost final is written below.
    s.match = MatchState{};
    s.boxScore.playerAttacks = 12;
    if (c.final == Final::Won) {
        s.match.playerWon = WonByDefeat;
        // The title count and the clearing of the other seeds belong to the match's bookkeeping,
        // so the test does them itself before ficode runs.
        s.manager.championshipsWon += 1;
        for (int k = 1; k <= 4; ++k)
            if (seedRef(s.championship, k) != ChampionshipPlayerSeed)
                seedRef(s.championship, k) = 0;
    } else {
        s.match.playerLost = LostByDefeat;
        seedRef(s.championship, c.playerSeed) = 0;
    }
    events.clear();
    // Both results lead to "winner", as the championship is over either way. No funeral is due
    // even after a kill in the semi-final, because semicode has already cleared that day's death
    // mark.
    EXPECT_STREQ(ficode(s, [&] { events.push_back("funeral"); }), "winner");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(s.activeFavor.daysLeft, 2);  // the final counts no day
    EXPECT_EQ(s.boxScore.playerAttacks, 0);
    const ChampionRecord champion = recordChampion(s);
    // The school is champion only when its own seed is the one left; after a lost final, side A of
    // the other pair holds the last seed.
    EXPECT_EQ(champion.school, c.final == Final::Won);
    EXPECT_EQ(champion.name, c.final == Final::Won ? "Aulus Varro" : s.league[otherA].name);
}

INSTANTIATE_TEST_SUITE_P(Bracket, Road, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return roadName(info.param); });

// ---- what the semi-final's day does to a favour and to the match's boosts ------------------

TEST(SemiFinalFavour, ALastDayEndsTheFavourThroughItsBoost)
{
    GameState s = league();
    s.roster[2] = s.roster[1];
    s.roster[2].name = "Gnaeus Tullo";
    test::setFavour(s, FavourAvengingSpirit);
    s.activeFavor.targetSlot = 2;
    // With one day left, the day counted by semicode is the favour's last, so its boost has to
    // come off again.
    s.activeFavor.daysLeft = 1;
    s.favorOffers[1].name = "Iron Skin";
    s.favorOffers[1].influenceCost = 2;
    // Rebuilding the current stats applies the favour to its target: slot 2 goes from 60 to 75
    // while slot 1 stays at 60. The boost to intangibles is then added by hand.
    for (int slot : {1, 2}) restoreCurrentStats(s, slot);
    s.roster[2].intangibles += AvengingSpiritBoost;
    ASSERT_EQ(s.roster[2].strength, 75);
    setSeeds(s, {10, 0, 3, 4});
    s.championship.playerSemiFinal = 1;
    s.match.playerWon = WonByDefeat;
    test::ScriptedRandom rng{{40, 220, 100}, {40, 220, 90}};
    // The funeral callback can be left empty, since no death is marked for the day.
    semicode(s, rng, {});
    EXPECT_EQ(s.roster[2].strength, 60);
    EXPECT_EQ(s.roster[2].intangibles, 40);
    EXPECT_EQ(s.roster[1].strength, 60);
    EXPECT_FALSE(anyFavourNamed(s));
    EXPECT_EQ(s.favorOffers[1].name, "Iron Skin");  // no new offers
    EXPECT_EQ(s.favorOffers[1].influenceCost, 0);
}

TEST(SemiFinalFavour, TheBlessingTakesNothingFromAnEmptySlot)
{
    GameState s = league();
    // Slot 3 has no name, which makes it empty. The blessing adds 3 to slot 1, 60 to 63, and
    // taking 3 off every slot at its end would wrongly leave 30 here.
    s.roster[3].strength = 33;  // an emptied slot's leftovers
    test::setFavour(s, FavourBlessingByAPriest);
    s.activeFavor.daysLeft = 1;
    restoreCurrentStats(s, 1);
    ASSERT_EQ(s.roster[1].strength, 63);
    setSeeds(s, {10, 0, 3, 4});
    s.championship.playerSemiFinal = 1;
    s.match.playerWon = WonByDefeat;
    test::ScriptedRandom rng{{40, 220, 100}, {40, 220, 90}};
    semicode(s, rng, {});
    EXPECT_EQ(s.roster[1].strength, 60);
    EXPECT_EQ(s.roster[3].strength, 33);
}

TEST(SemiFinalFavour, WithoutAFavourTheOffersLoseTheirCost)
{
    GameState s = league();
    s.favorOffers[2].influenceCost = 1;
    setSeeds(s, {10, 0, 3, 4});
    s.match.playerWon = WonByDefeat;
    test::ScriptedRandom rng{{40, 220, 100}, {40, 220, 90}};
    semicode(s, rng, {});
    EXPECT_EQ(s.favorOffers[2].influenceCost, 0);
}

TEST(ChampionshipLeftovers, APerformanceBonusOfTheFinalGoesAnOwnedUpgradeStays)
{
    GameState s = league();
    // The owned upgrade adds 5 to the base of 60. With the bonus strength stands at 69, and ficode
    // must bring it back to 65, not to the base.
    s.ownedUpgrades[1].kind = std::string(statUpgradeCode(Stat::Strength));
    s.ownedUpgrades[1].amount = 5;
    restoreCurrentStats(s, 1);
    ASSERT_EQ(s.roster[1].strength, 65);
    // The bonus fired in the final: 4 on each combat stat.
    s.match.performanceBonusActive = 1;
    for (Stat st : CombatStats) currentStat(s.roster[1], st) += 4;
    s.match.attackTactic = 1;
    s.match.tacticLocked = 1;
    setSeeds(s, {10, 0, 0, 0});
    s.championship.finalMatch = 1;
    s.match.playerWon = WonByDefeat;
    ficode(s, {});
    EXPECT_EQ(s.roster[1].strength, 65);
    EXPECT_EQ(s.roster[1].speed, 60);
    EXPECT_EQ(s.match.performanceBonusActive, 0);
    EXPECT_EQ(s.match.attackTactic, 0);
    EXPECT_EQ(s.match.tacticLocked, 0);
}

TEST(ChampionshipLeftovers, ALostSemiFinalClearsTheBoostsAWonOneKeepsThem)
{
    for (const bool won : {false, true}) {
        GameState s = league();
        restoreCurrentStats(s, 1);
        s.match.performanceBonusActive = 1;
        s.roster[1].speed += 4;
        s.championship.playerSemiFinal = 1;
        if (won) {
            // After a win one simulated match remains, 3 against 4. After a defeat slot 7 then
            // meets the winner in a simulated final, hence the two extra draws.
            setSeeds(s, {10, 0, 3, 4});
            s.match.playerWon = WonByDefeat;
        } else {
            setSeeds(s, {0, 7, 3, 4});
            s.match.playerLost = LostByDefeat;
        }
        test::ScriptedRandom rng{{40, 220, 100}, {40, 220, 90}};
        if (!won) {
            rng.expect(40, 220, 100);
            rng.expect(40, 220, 90);
        }
        semicode(s, rng, {});
        // A won semi-final still has the player's final ahead, so the bonus and its 4 points of
        // speed stay; a lost one ends the road and speed returns to 60.
        EXPECT_EQ(s.roster[1].speed, won ? 64 : 60) << (won ? "won" : "lost");
        EXPECT_EQ(s.match.performanceBonusActive, won ? 1 : 0);
    }
}

// The pouches of gold can spend more than the school holds during a championship match; no
// debt is carried out of it, as after a regular day, and gold held stays whole.
TEST(ChampionshipLeftovers, NoDebtOutlivesAChampionshipMatch)
{
    for (const double gold : {-44.0, 0.0, 256.5}) {
        SCOPED_TRACE(gold);
        GameState s = league();
        setSeeds(s, {10, 0, 0, 0});
        s.championship.finalMatch = 1;
        s.match.playerWon = WonByDefeat;
        s.ludus.gold = gold;
        ficode(s, {});
        // Only a negative balance is changed: -44 becomes 0, while 0 and 256.5 pass through. The
        // semi-final below must keep the same rule.
        EXPECT_DOUBLE_EQ(s.ludus.gold, gold < 0 ? 0 : gold);

        GameState semi = league();
        semi.championship.playerSemiFinal = 1;
        setSeeds(semi, {10, 0, 3, 4});
        semi.match.playerWon = WonByDefeat;
        semi.ludus.gold = gold;
        test::ScriptedRandom rng{{40, 220, 100}, {40, 220, 90}};
        semicode(semi, rng, {});
        EXPECT_DOUBLE_EQ(semi.ludus.gold, gold < 0 ? 0 : gold);
    }
}

}  // namespace
}  // namespace corvale
