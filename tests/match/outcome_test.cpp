/*
 * Books finished matches through youwi and hewin and checks what changes in the GameState:
 * records, league points, head-to-head, news, gold, mission progress, memorial and championship
 * seeds. The result code has to be set before the call, since youwi works from playerWon and hewin
 * from playerLost; in both, 1 means beaten and 2 means killed. matchEnergyLoss is also called
 * directly to reach the edges of the energy cost. Results that must not influence each other get a
 * fresh OutcomeFixture, because booking changes the state for good.
 */
#include "match/outcome.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/range_random.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale {
namespace {

using test::RangeRandom;

// ctx is built from the members above it and has to stay declared after them, since members are
// initialised in the order of declaration. youwi and hewin work on this state through ctx, so the
// tests can read the results straight from it.
struct OutcomeFixture {
    GameState state;
    RangeRandom rng;  // every draw at the top of its range: no trait or favour fires
    TextLists lists = test::fixtureLists();
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    TranscriptFightView view;
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    OutcomeFixture()
    {
        test::makeFighters(state);
        // The first index is the roster slot and the second the league slot. Beside the pair that
        // fights, 1 against 4, one entry shares its row and one its column, so clearing a row can
        // be told from clearing a column.
        state.headToHead[1][4] = {2, 1};
        state.headToHead[1][5] = {1, 1};
        state.headToHead[3][4] = {4, 0};
    }
};

enum class Result { Win, Kill, Loss, Death };

// fighterWins is compared with both the season and the career count, which start at zero and must
// rise together. The fighter's columns for wins, losses and kills are not read for a death,
// because his slot is emptied.
struct BookCase {
    const char* name;
    Result result;
    bool challenge, king;
    int fighterPoints, opponentPoints;
    int fighterWins, fighterLosses, fighterKills;
    int opponentWins, opponentLosses, opponentKills;
};

class Bookkeeping : public ::testing::TestWithParam<BookCase> {};

TEST_P(Bookkeeping, RecordsAndLeaguePoints)
{
    const BookCase& c = GetParam();
    OutcomeFixture f;
    GameState& s = f.state;
    if (c.challenge) s.calendar.matchType = "challenge";
    // The king's presence is a flag of the day and not of the match, so it can be combined with a
    // challenge.
    s.dayLedger.kingAttends = c.king ? 1 : 0;
    const bool won = c.result == Result::Win || c.result == Result::Kill;
    if (won) {
        s.match.playerWon = c.result == Result::Kill ? 2 : 1;
        youwi(f.ctx);
    } else {
        s.match.playerLost = c.result == Result::Death ? 2 : 1;
        hewin(f.ctx);
    }
    const RosterWarrior& w = s.roster[1];
    const LeagueWarrior& o = s.league[4];
    EXPECT_EQ(w.leaguePoints, c.fighterPoints);
    EXPECT_EQ(o.leaguePoints, c.opponentPoints);
    // After a death the roster slot is wiped, so there is no record left to compare. The empty
    // name and a primarySlot of 0 show instead that the school has no fighter chosen any more.
    if (c.result != Result::Death) {
        EXPECT_EQ(w.seasonWins, c.fighterWins);
        EXPECT_EQ(w.careerWins, c.fighterWins);
        EXPECT_EQ(w.seasonLosses, c.fighterLosses);
        EXPECT_EQ(w.careerKills, c.fighterKills);
        // The 0-6 draw answers its top value, 6, and 2 is added to it: 90 - 8 = 82.
        EXPECT_EQ(w.energy, 82);  // 8 energy, no Durability save
    } else {
        EXPECT_EQ(w.name, "");
        EXPECT_EQ(s.ludus.primarySlot, 0);
    }
    EXPECT_EQ(o.seasonWins, c.opponentWins);
    // A killed opponent is booked no loss, as the kill rows with 0 in this column show.
    EXPECT_EQ(o.seasonLosses, c.opponentLosses);
    EXPECT_EQ(o.seasonKills, c.opponentKills);
    EXPECT_EQ(s.manager.careerWins, won ? 1 : 0);
    EXPECT_EQ(s.manager.careerLosses, won ? 0 : 1);
    EXPECT_EQ(s.manager.careerKills, c.result == Result::Kill ? 1 : 0);
    EXPECT_EQ(s.boxScore.playerWinner, won ? 1 : 0);
    EXPECT_EQ(s.boxScore.opponentWinner, won ? 0 : 1);
    // The mark is 10 after a win and 5 after a defeat, a death included. The winning streak
    // mission reads it at the next match.
    EXPECT_EQ(s.mission.lastResultMark, won ? 10 : 5);
    // Head-to-head: a win adds a win, a kill clears the column, a loss adds a loss, a death
    // clears the row.
    switch (c.result) {
        case Result::Win:
            EXPECT_EQ(s.headToHead[1][4], (HeadToHead{3, 1}));
            break;
        case Result::Kill:
            EXPECT_EQ(s.headToHead[1][4], HeadToHead{});
            EXPECT_EQ(s.headToHead[3][4], HeadToHead{});
            EXPECT_EQ(s.headToHead[1][5], (HeadToHead{1, 1}));
            break;
        case Result::Loss:
            EXPECT_EQ(s.headToHead[1][4], (HeadToHead{2, 2}));
            break;
        case Result::Death:
            EXPECT_EQ(s.headToHead[1][4], HeadToHead{});
            EXPECT_EQ(s.headToHead[1][5], HeadToHead{});
            EXPECT_EQ(s.headToHead[3][4], (HeadToHead{4, 0}));
            break;
    }
    EXPECT_EQ(f.view.playerRoundDamage, "");
}

// A win is worth 1 point and a kill 2; the king adds 1 and a challenge 2. A kill in a challenge
// before the king thus gives 2 + 1 + 2 = 5. The opponent earns 1 for a win and 2 for a kill, plus
// 2 in a challenge, but nothing for the king: loss_challenge has him present and still gives 3.
INSTANTIATE_TEST_SUITE_P(
    Match, Bookkeeping,
    ::testing::Values(
        //        name                    result        chal   king  fP oP  fW fL fK  oW oL oK
        BookCase{"win", Result::Win, false, false, 1, 0, 1, 0, 0, 0, 1, 0},
        BookCase{"win_king", Result::Win, false, true, 2, 0, 1, 0, 0, 0, 1, 0},
        BookCase{"win_challenge_king", Result::Win, true, true, 4, 0, 1, 0, 0, 0, 1, 0},
        BookCase{"kill", Result::Kill, false, false, 2, 0, 1, 0, 1, 0, 0, 0},
        BookCase{"kill_challenge_king", Result::Kill, true, true, 5, 0, 1, 0, 1, 0, 0, 0},
        BookCase{"loss", Result::Loss, false, false, 0, 1, 0, 1, 0, 1, 0, 0},
        BookCase{"loss_challenge", Result::Loss, true, true, 0, 3, 0, 1, 0, 1, 0, 0},
        BookCase{"death", Result::Death, false, false, 0, 2, 0, 0, 0, 1, 0, 1},
        BookCase{"death_challenge", Result::Death, true, false, 0, 4, 0, 0, 0, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The school's match writes the day's news as a league match would: the winner, the loser
// and "wininj" when the loser went out injured, else "win". A death leaves whatever news the
// day had (the league's own matches write the deaths).
TEST(Outcome, NewsKeysOfAWinAndAnInjuryForfeit)
{
    struct Case {
        Result result;
        bool playerForfeit, opponentForfeit;
        const char* kind;  // "kill": the news the day had, kept
        const char* winner;
        const char* loser;
    };
    // The forfeit flag counts only when it belongs to the loser. A win with the player's own flag
    // set still writes "win", and so does a defeat with the opponent's flag set.
    for (const Case& c : {
             Case{Result::Win, false, false, "win", "Aulus Varro", "Brutus Kane"},
             Case{Result::Win, false, true, "wininj", "Aulus Varro", "Brutus Kane"},
             Case{Result::Win, true, false, "win", "Aulus Varro", "Brutus Kane"},
             Case{Result::Loss, false, false, "win", "Brutus Kane", "Aulus Varro"},
             Case{Result::Loss, true, false, "wininj", "Brutus Kane", "Aulus Varro"},
             Case{Result::Loss, false, true, "win", "Brutus Kane", "Aulus Varro"},
             Case{Result::Kill, false, true, "kill", "Old Winner", "Old Loser"},
             Case{Result::Death, true, false, "kill", "Old Winner", "Old Loser"},
         }) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.result) << " " << c.playerForfeit << c.opponentForfeit);
        OutcomeFixture f;
        GameState& s = f.state;
        // The old news is filled in first so that both outcomes can be seen: a plain win or defeat
        // must overwrite all three fields, a kill or death must leave all three alone.
        s.dayLog.newsKind = "kill";
        s.dayLog.winnerName = "Old Winner";
        s.dayLog.loserName = "Old Loser";
        s.match.playerInjuryForfeit = c.playerForfeit ? 1 : 0;
        s.match.opponentInjuryForfeit = c.opponentForfeit ? 1 : 0;
        if (c.result == Result::Win || c.result == Result::Kill) {
            s.match.playerWon = c.result == Result::Kill ? 2 : 1;
            youwi(f.ctx);
        } else {
            s.match.playerLost = c.result == Result::Death ? 2 : 1;
            hewin(f.ctx);
        }
        EXPECT_EQ(s.dayLog.newsKind, c.kind);
        EXPECT_EQ(s.dayLog.winnerName, c.winner);
        EXPECT_EQ(s.dayLog.loserName, c.loser);
    }
}

// progress is the streak so far and lastMark the mark left by the match before: 10 for a win, 5
// for a defeat.
struct StreakCase {
    const char* name;
    int progress, lastMark;
    bool win;
    int expected;
};

class WinningStreak : public ::testing::TestWithParam<StreakCase> {};

TEST_P(WinningStreak, CountsConsecutiveWins)
{
    const StreakCase& c = GetParam();
    OutcomeFixture f;
    // The streak is counted for a mission of kind 3; the fixture leaves the kind unset, so it has
    // to be given here.
    f.state.mission.kind = 3;
    f.state.mission.progress = c.progress;
    f.state.mission.lastResultMark = c.lastMark;
    if (c.win) {
        f.state.match.playerWon = 1;
        youwi(f.ctx);
    } else {
        f.state.match.playerLost = 1;
        hewin(f.ctx);
    }
    EXPECT_EQ(f.state.mission.progress, c.expected);
}

// A streak of 0 goes to 1 on a win even if the match before was won as well, since that win came
// before the mission. A defeat puts 3 back to 0, and a streak already at 0 does not go negative.
INSTANTIATE_TEST_SUITE_P(Match, WinningStreak,
                         ::testing::Values(StreakCase{"first_win_after_a_loss", 0, 5, true, 1},
                                           // a win from before the streak began is not counted
                                           StreakCase{"first_win_after_a_win", 0, 10, true, 1},
                                           StreakCase{"second_win", 1, 10, true, 2},
                                           StreakCase{"loss_resets", 3, 10, false, 0},
                                           StreakCase{"loss_at_zero", 0, 5, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Outcome, EnergyLossEdges)
{
    OutcomeFixture f;
    RosterWarrior& w = f.state.roster[1];
    w.energy = 3;
    f.rng.script(0, 6, {6});
    // The cost is 6 + 2 - 1 = 7, more than the 3 energy left, so the energy stops at 0 and does
    // not become -4.
    f.rng.script(1, 220, {1});  // within Durability: one less
    matchEnergyLoss(f.state, f.rng, false);
    EXPECT_EQ(w.energy, 0);
    w.energy = 50;
    f.rng.script(0, 6, {0});
    f.rng.script(1, 220, {1});
    matchEnergyLoss(f.state, f.rng, false);
    EXPECT_EQ(w.energy, 49);  // 2 - 1 stays 1
    test::setTrait(w, TraitExhaustedRage);
    w.energy = 50;
    // 6 WP is the highest at which Exhausted Rage acts after a win: the cost is 16 in place of 8,
    // so 50 falls to 34. At 7 WP the usual 8 is taken and 42 remains. The Durability roll is not
    // scripted here and answers 220, so it saves nothing.
    f.state.match.playerWp = 6;
    f.rng.script(0, 6, {6});
    matchEnergyLoss(f.state, f.rng, true);
    EXPECT_EQ(w.energy, 34);
    w.energy = 50;
    f.state.match.playerWp = 7;
    f.rng.script(0, 6, {6});
    matchEnergyLoss(f.state, f.rng, true);
    EXPECT_EQ(w.energy, 42);
    w.energy = 50;
    f.state.match.playerWp = 2;
    f.rng.script(0, 6, {6});
    matchEnergyLoss(f.state, f.rng, false);  // never after a defeat
    EXPECT_EQ(w.energy, 42);
}

TEST(Outcome, MagicPoisoningDeathGoesToTheMemorialHealthy)
{
    OutcomeFixture f;
    GameState& s = f.state;
    // With all 50 entries taken, the newly dead warrior goes into entry 1 and the others stay
    // where they are, as the unchanged entry 2 shows.
    for (int i = 1; i <= 50; ++i) s.memorial[i].name = "Old" + std::to_string(i);
    RosterWarrior& w = s.roster[1];
    w.careerWins = 7, w.careerLosses = 2, w.careerKills = 1;
    w.injury = "Sprain";
    w.weaponName = "Mace";
    w.salary = 400;
    s.match.playerLost = 2;
    s.match.playerMagicDeath = 1;
    hewin(f.ctx);
    // The record must reach the memorial before the roster slot is wiped, or the 7 wins would be
    // gone. The cause of death follows from playerMagicDeath.
    EXPECT_EQ(s.memorial[1].name, "Aulus Varro");
    EXPECT_EQ(s.memorial[1].careerWins, 7);
    EXPECT_EQ(s.memorial[1].fate, "Killed - Magic Poisoning");
    EXPECT_EQ(s.memorial[2].name, "Old2");
    // w still refers to roster slot 1, so these lines read the emptied slot. It goes back to the
    // values of a vacant one: healthy, full energy, no weapon and no salary.
    EXPECT_EQ(w.name, "");
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.weaponName, "");
    EXPECT_EQ(w.salary, 0);
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(s.ludus.primarySlot, 0);
}

TEST(Outcome, FavoursAndTraitsOfAResult)
{
    OutcomeFixture f;
    GameState& s = f.state;
    test::setFavour(s, FavourConditionalBribes);
    s.mission.kind = 1;
    s.ludus.gold = 100;
    s.match.playerWon = 1;
    test::setTrait(s.roster[1], TraitGloryHound);
    // The three rolls share the range 1-100, so their order counts. Destructive Personality is
    // rolled even though the fighter lacks the trait, and leaving it out would shift the bribe and
    // Glory Hound by one.
    f.rng.script(1, 100, {100, 50, 4});  // Destructive Personality, the bribe, Glory Hound
    f.rng.script(0, 200, {200});
    youwi(f.ctx);
    // The bribe pays the 200 drawn plus 50, so 100 gold becomes 350. A mission of kind 1 counts
    // the 250 gained and not the total.
    EXPECT_EQ(s.ludus.gold, 350);
    EXPECT_EQ(s.mission.progress, 250);
    // One point is for the win, the second comes from Glory Hound on its roll of 4.
    EXPECT_EQ(s.roster[1].leaguePoints, 2);

    OutcomeFixture k;
    // Spoils of War pays 1000 gold for a death in the arena, whichever side suffers it: here the
    // opponent is killed, and in the next block the player's own fighter.
    test::setFavour(k.state, FavourSpoilsOfWar);
    k.state.mission.kind = 1;
    k.state.match.playerWon = 2;
    youwi(k.ctx);
    EXPECT_EQ(k.state.ludus.gold, 1000);
    EXPECT_EQ(k.state.mission.progress, 1000);

    OutcomeFixture d;
    test::setFavour(d.state, FavourSpoilsOfWar);
    d.state.match.playerLost = 2;
    hewin(d.ctx);
    EXPECT_EQ(d.state.ludus.gold, 1000);

    OutcomeFixture l;
    test::setFavour(l.state, FavourWontMakeThatMistake);
    test::setTrait(l.state.roster[1], TraitAtychiphobia);
    l.state.match.playerLost = 1;
    // A roll of 1 sets off Atychiphobia. Since the favour gives back the point it takes, the
    // values end at 50 as they began; the next test shows the loss without the favour.
    l.rng.script(1, 100, {1});
    hewin(l.ctx);
    // -1 for the fear of failure, +1 for the lesson, both on base and current values
    EXPECT_EQ(l.state.roster[1].strength, 50);
    EXPECT_EQ(l.state.roster[1].baseStrength, 50);
}

TEST(Outcome, AtychiphobiaLowersBaseValuesToo)
{
    OutcomeFixture f;
    test::setTrait(f.state.roster[1], TraitAtychiphobia);
    f.state.match.playerLost = 1;
    f.rng.script(1, 100, {1});
    hewin(f.ctx);
    EXPECT_EQ(f.state.roster[1].strength, 49);
    EXPECT_EQ(f.state.roster[1].baseStrength, 49);
    // Base intangibles start at 40, so every value checked here is down by exactly one point.
    EXPECT_EQ(f.state.roster[1].baseIntangibles, 39);
}

TEST(Outcome, ChampionshipSeeds)
{
    OutcomeFixture semi;
    Championship& c = semi.state.championship;
    // Seeds 1 and 2 meet in this semi-final, and the school's entry is 10. Winning zeroes the
    // beaten seed, 3, and leaves the 7 of the other pair waiting for its own match.
    c = {3, 10, 7, 2, 1, 0, 1};
    semi.state.match.playerWon = 1;
    youwi(semi.ctx);
    EXPECT_EQ(c.seed1, 0);
    EXPECT_EQ(c.seed2, 10);
    EXPECT_EQ(c.seed3, 7);

    OutcomeFixture final;
    Championship& fc = final.state.championship;
    // Seeds 2 and 3 play the final. Afterwards the champion's seed is the one left, and the
    // manager's count of championships goes up.
    fc = {0, 10, 5, 0, 0, 1, 1};
    final.state.match.playerWon = 1;
    youwi(final.ctx);
    EXPECT_EQ(fc.seed1 + fc.seed3 + fc.seed4, 0);
    EXPECT_EQ(fc.seed2, 10);
    EXPECT_EQ(final.state.manager.championshipsWon, 1);

    OutcomeFixture lost;  // a regular-season loss with a seed left from the championship
    // No championship flag is set, yet the defeat still clears the seed holding 10: hewin takes
    // the school's entry out whatever the kind of match.
    lost.state.championship.seed3 = 10;
    lost.state.match.playerLost = 1;
    hewin(lost.ctx);
    EXPECT_EQ(lost.state.championship.seed3, 0);
}

}  // namespace
}  // namespace corvale
