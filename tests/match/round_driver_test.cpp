/*
 * Plays whole matches through runMatch and checks the order of attacks, the way they end and what
 * is booked. FakeAttacks stands in for the fighting: it records each call and either takes off a
 * fixed damage or runs a step scripted for that call. Around it the driver decides the initiative,
 * handles favours, bleeding, extra attacks, sounds and pauses, and tells the host at the end which
 * follow-up is due. With the fixture's settings the opponent loses 10 of his 40 WP per player
 * attack, so a plain match lasts four rounds. Many of the expected counts below rest on that.
 */
#include "match/round_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "match/fake_attacks.h"
#include "match/match_fixture.h"
#include "match/match_texts.h"
#include "match/range_random.h"
#include "support/fake_services.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"

namespace corvale {
namespace {

using test::FakeAttacks;
using test::RangeRandom;
using test::RecordingHost;

// The closing texts are picked from a list, so the tests ask whether the text shown belongs to the
// right list and do not depend on which one was drawn.
bool inList(const std::string& text, const auto& list)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The attacks, the host and everything ctx is built from belong to the fixture, so a case can
// arrange them before run() and read them afterwards. The WP are set by hand because these tests
// go straight to runMatch without prepareMatch.
struct DriverFixture {
    GameState state;
    RangeRandom rng;
    TextLists lists = test::fixtureLists();
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    TranscriptFightView view;
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    FakeAttacks attacks;
    RecordingHost host;
    MatchEnd end = MatchEnd::Abandoned;

    DriverFixture()
    {
        test::makeFighters(state);
        state.match.playerWp = 40;
        state.match.opponentWp = 40;
        state.match.tacticLocked = 1;  // no orders screen unless a case asks for it
        // Without this fallback the range would answer its top value, 400, and the opponent would
        // start every round.
        rng.fallback(1, 400, 1);       // the player wins the initiative unless scripted
        attacks.playerDamage = 10;
    }
    void run() { end = runMatch(ctx, attacks, host); }
    std::vector<std::string> firstCalls(std::size_t n) const
    {
        // The smaller of n and the number of calls is used, so a match that ended early gives a
        // shorter list, which then fails the comparison instead of reading past the end.
        return {attacks.calls.begin(), attacks.calls.begin() + std::min(n, attacks.calls.size())};
    }
};

// arrange changes the fixture before the match and check looks at it afterwards. What holds for
// every case is tested in Runs, so a row needs just its own expectations.
struct DriverCase {
    const char* name;
    std::function<void(DriverFixture&)> arrange;
    std::function<void(DriverFixture&)> check;
};

class DriverScenario : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DriverScenario, Runs)
{
    DriverFixture f;
    GetParam().arrange(f);
    f.run();
    // Exactly one outcome, booked once, one follow-up.
    EXPECT_NE(f.end, MatchEnd::Abandoned);
    // Comparing the two conditions with != is true when exactly one of them holds, so a match with
    // no result fails as surely as one with two.
    EXPECT_TRUE((f.state.match.playerWon != 0) != (f.state.match.playerLost != 0));
    EXPECT_EQ(f.host.calls.back(), "day end");
    EXPECT_EQ(f.state.boxScore.playerWinner + f.state.boxScore.opponentWinner, 1);
    GetParam().check(f);
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Match, DriverScenario,
    ::testing::Values(
        DriverCase{"initiative_to_the_player", [](DriverFixture&) {},
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.firstCalls(2), (V{"youattack", "heattacks"}));
                       EXPECT_EQ(f.end, MatchEnd::Won);
                       // 40 WP at 10 per attack takes four attacks. The last one ends the match
                       // before the opponent can answer.
                       EXPECT_EQ(f.state.boxScore.playerAttacks, 4);
                   }},
        DriverCase{
            "initiative_to_the_opponent",
            [](DriverFixture& f) {
                // One initiative roll per round: 400 gives round 1 to the opponent, 1 gives round
                // 2 to the player. That is why "youattack" stands twice in a row in the expected
                // calls.
                f.rng.script(1, 400, {400, 1});
            },
            [](DriverFixture& f) {
                EXPECT_EQ(f.firstCalls(4), (V{"heattacks", "youattack", "youattack", "heattacks"}));
            }},
        DriverCase{
            "skip_after_winning_the_initiative_leaves_the_opponent_his_turn",
            [](DriverFixture& f) { f.attacks.first.push_back(FakeAttacks::skip()); },
            [](DriverFixture& f) {
                // The first "youattack" is the skipped one. The opponent still gets his turn, and
                // the third call already belongs to round 2.
                EXPECT_EQ(f.firstCalls(4), (V{"youattack", "heattacks", "youattack", "heattacks"}));
                EXPECT_EQ(f.state.boxScore.playerAttacks, 4);  // the skip counts nothing
            }},
        DriverCase{
            "skip_after_the_opponent_attacked_ends_the_round",
            [](DriverFixture& f) {
                f.rng.script(1, 400, {400, 1});
                f.attacks.first.push_back(FakeAttacks::skip());
            },
            [](DriverFixture& f) {
                // Round 2 starts afresh with the player's won initiative.
                EXPECT_EQ(f.firstCalls(4), (V{"heattacks", "youattack", "youattack", "heattacks"}));
                // The order of the round must be back at 0 when the match is over, even though
                // round 1 was begun by the opponent.
                EXPECT_EQ(f.state.match.roundOrder, 0);
            }},
        DriverCase{"extra_attacks_stop_once_the_match_is_won",
                   [](DriverFixture& f) {
                       test::setFavour(f.state, FavourExpertlyMadeSandals);
                       f.rng.fallback(1, 100, 1);  // every later chance would succeed
                       // This roll grants the extra attack of the sandals, which the step below
                       // turns into the winning one.
                       f.rng.script(1, 450, {1});
                       f.attacks.again.push_back([](MatchContext& c) {
                           c.state.match.opponentWp = 0;
                           c.state.match.playerWon = 1;
                       });
                   },
                   [](DriverFixture& f) {
                       // After the win neither another extra attack nor the opponent's turn may
                       // follow, although the rolls would allow them. The result booked is still
                       // the one set inside the attack.
                       EXPECT_EQ(f.attacks.calls, (V{"youattack", "youattackagain"}));
                       EXPECT_EQ(f.state.match.playerWon, 1);
                       EXPECT_EQ(f.state.boxScore.playerWinner, 1);
                   }},
        DriverCase{"both_bleed_out_in_one_round_the_opponent_is_judged_first",
                   [](DriverFixture& f) {
                       // Each side loses 45 of its 40 WP before the first attack, so both are
                       // beaten at the same moment. The order of the tests decides, and the
                       // opponent's comes first.
                       f.state.match.playerBleeding = 45;
                       f.state.match.opponentBleeding = 45;
                   },
                   [](DriverFixture& f) {
                       EXPECT_TRUE(f.attacks.calls.empty());
                       EXPECT_EQ(f.state.match.playerWon, 1);
                       EXPECT_TRUE(inList(f.view.event, OpponentSurrenderTexts));
                   }},
        DriverCase{"player_bleeding_out_loses_without_a_text",
                   [](DriverFixture& f) { f.state.match.playerBleeding = 45; },
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.state.match.playerLost, 1);
                       // The same bleeding on the player's side alone ends the match too, but no
                       // closing text is put up for it.
                       EXPECT_EQ(f.view.event, "");
                   }},
        DriverCase{"sudden_death_kill_puts_the_successor_in_place",
                   [](DriverFixture& f) {
                       f.state.calendar.matchType = "suddendeath";
                       // One attack takes all 40 WP. In a sudden death match that kills the
                       // opponent instead of making him surrender, hence the 2 in playerWon.
                       f.attacks.playerDamage = 40;
                       // This record belongs to another roster slot. It must be cleared as well,
                       // since league slot 4 now holds a different man with whom nobody has a
                       // history.
                       f.state.headToHead[2][4].wins = 3;
                       f.state.league[4].careerWins = 6;
                   },
                   [](DriverFixture& f) {
                       const GameState& s = f.state;
                       EXPECT_EQ(f.attacks.calls, V{"youattack"});
                       EXPECT_EQ(s.match.playerWon, 2);
                       EXPECT_TRUE(inList(f.view.event, OpponentDeathTexts));
                       EXPECT_TRUE(f.audio.heard("sync death.wav"));
                       EXPECT_EQ(s.dayLog.deathToday, 1);
                       EXPECT_EQ(s.dayLog.killerName, "Aulus Varro");
                       EXPECT_EQ(s.dayLog.victimName, "Brutus Kane");
                       EXPECT_EQ(s.memorial[1].name, "Brutus Kane");
                       EXPECT_EQ(s.memorial[1].careerWins, 6);
                       // The name draws are not scripted and answer the tops of their ranges, 207
                       // and 223.
                       EXPECT_EQ(s.league[4].name, "First207 Sur223");
                       EXPECT_EQ(s.league[4].careerWins, 0);
                       EXPECT_EQ(s.league[4].seasonLosses,
                                 0);  // the successor is not booked a loss
                       EXPECT_EQ(s.headToHead[2][4].wins, 0);
                       EXPECT_EQ(s.roster[1].careerKills, 1);
                       EXPECT_EQ(s.manager.careerKills, 1);
                   }},
        DriverCase{"death_roll_of_the_driver_kills",
                   [](DriverFixture& f) {
                       f.attacks.playerDamage = 25;       // 40 -> 15
                       // The injury roll and the death roll share this range, so the order of the
                       // two values matters: with 3 first, the injury roll would take it.
                       f.rng.script(1, 1000, {1000, 3});  // injury roll (none), then the death roll
                       f.rng.script(1, 200, {200});       // his save fails
                       f.state.match.opponentWp = 39;     // the injury gate opens in round 1
                   },
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.state.match.playerWon, 2);
                       EXPECT_EQ(f.attacks.calls, V{"youattack"});
                   }},
        DriverCase{"fight_fire_with_fire_at_one_wp_loses_before_any_attack",
                   [](DriverFixture& f) {
                       // The favour acts before the attacks and takes WP from the player too. With
                       // 1 left that already beats him, so he surrenders without a blow.
                       f.state.match.playerWp = 1;
                       test::setFavour(f.state, FavourFireWithFire);
                   },
                   [](DriverFixture& f) {
                       EXPECT_TRUE(f.attacks.calls.empty());
                       EXPECT_EQ(f.state.match.playerLost, 1);
                       EXPECT_TRUE(inList(f.view.event, YourSurrenderTexts));
                   }},
        DriverCase{"the_fix_is_in_wins_at_five_wp",
                   [](DriverFixture& f) {
                       // At 5 WP the favour settles the match in the player's favour before either
                       // side attacks.
                       f.state.match.opponentWp = 5;
                       test::setFavour(f.state, FavourTheFixIsIn);
                   },
                   [](DriverFixture& f) {
                       EXPECT_TRUE(f.attacks.calls.empty());
                       EXPECT_EQ(f.state.match.playerWon, 1);
                   }},
        DriverCase{"drugged_opponent_loses_his_turn",
                   [](DriverFixture& f) {
                       test::setFavour(f.state, FavourDrugged);
                       // The fallback holds for the whole match and not for one roll, so the drug
                       // works in each round and the opponent never attacks.
                       f.rng.fallback(1, 100, 25);
                   },
                   [](DriverFixture& f) {
                       EXPECT_EQ(
                           std::count(f.attacks.calls.begin(), f.attacks.calls.end(), "heattacks"),
                           0);
                   }},
        DriverCase{"opponent_extra_attack_on_his_roll",
                   [](DriverFixture& f) { f.rng.script(1, 410, {1}); },
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.firstCalls(3), (V{"youattack", "heattacks", "heattacksagain"}));
                   }},
        DriverCase{"muddy_field_makes_no_extra_roll",
                   [](DriverFixture& f) {
                       test::setFavour(f.state, FavourMuddyField);
                       // Each roll would now succeed. The count of 0 below therefore shows that
                       // the favour prevents the roll itself and not just its effect.
                       f.rng.fallback(1, 410, 1);
                   },
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.rng.count(1, 410), 0);
                       EXPECT_EQ(std::count(f.attacks.calls.begin(), f.attacks.calls.end(),
                                            "heattacksagain"),
                                 0);
                   }},
        DriverCase{"opponent_kills_the_player",
                   [](DriverFixture& f) {
                       // The attack sets the result, and the driver has to keep the 2: a 1 would
                       // book a defeat and leave the fighter in his slot.
                       f.attacks.his.push_back([](MatchContext& c) {
                           c.state.match.playerWp = -3;
                           c.state.match.playerLost = 2;
                       });
                   },
                   [](DriverFixture& f) {
                       EXPECT_EQ(f.end, MatchEnd::Lost);
                       EXPECT_EQ(f.state.ludus.primarySlot, 0);
                       EXPECT_EQ(f.state.roster[1].name, "");
                       EXPECT_EQ(f.state.league[4].seasonKills, 1);
                   }},
        DriverCase{"lion_swipes_at_every_round_end",
                   [](DriverFixture& f) { f.state.calendar.matchType = "lion"; },
                   [](DriverFixture& f) {
                       // The lion picks the opponent (12 each): 40 -10 -12, -10 -12 leaves him at
                       // -4, and he is beaten in round 3 at the test after the pre-attack
                       // favours, before any attack.
                       EXPECT_EQ(std::count(f.audio.events.begin(), f.audio.events.end(),
                                            "sound lion.wav"),
                                 2);
                       // Two attacks of 10 and two swipes of 12 make 44, more than the 40 WP he
                       // began with, so no third attack is needed.
                       EXPECT_EQ(f.state.boxScore.playerAttacks, 2);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The damage shown is added up over all attacks of one turn. If just the last attack were shown,
// the line would say 7 and not 14.
TEST(MatchDriver, RoundLossShowsTheSumOfTheTurn)
{
    DriverFixture f;
    f.attacks.playerDamage = 7;
    // Round 1 draws 1-100 for: Prison Hardened, Healing Blood, the wine, the attitude drift, the
    // crowd roar, Blind As A Bat, the sandals, then Ambidextrous.
    f.rng.script(1, 100, {100, 100, 100, 100, 100, 100, 100, 1});
    test::setTrait(f.state.roster[1], TraitAmbidextrous);
    f.run();
    // Round 1: the first attack (7) and the Ambidextrous extra attack (7) show as 14.
    EXPECT_NE(std::find(f.view.lines.begin(), f.view.lines.end(), "round damage opponent 14-"),
              f.view.lines.end());
}

TEST(MatchDriver, ManualPacingWaitsOnceForEveryCommentaryStep)
{
    DriverFixture f;
    // At speed 8 each pause waits for the player and is recorded as "continue". The fixture's own
    // speed of 3 does not do so.
    f.state.ui.combatTextSpeed = 8;
    f.run();
    // Per round: the opener, the player's attack, the opponent's attack. Four rounds, the
    // last one ends after the player's attack.
    EXPECT_EQ(f.pacer.calls.size(), 11u);
    EXPECT_TRUE(std::all_of(f.pacer.calls.begin(), f.pacer.calls.end(),
                            [](auto& c) { return c == "continue"; }));
    EXPECT_FALSE(f.view.continueVisible);  // hidden when the match ends
}

TEST(MatchDriver, OrdersScreenOpensEachRoundUntilAnOrderIsLocked)
{
    DriverFixture f;
    f.state.match.tacticLocked = 0;
    int opened = 0;
    // The hook runs whenever the orders screen opens. On the second opening it locks an order, as
    // a player would: tacticLocked keeps the screen closed from then on, and tacticJustLocked lets
    // the next wait pass at once, which makes 10 waits out of the usual 11.
    f.host.onOrders = [&] {
        if (++opened == 2) {
            f.state.match.tacticLocked = 1;
            f.state.match.tacticJustLocked = 1;
        }
    };
    f.state.ui.combatTextSpeed = 8;
    f.run();
    EXPECT_EQ(opened, 2);
    // The opponent's wait right after the lock ends at once: one wait fewer.
    EXPECT_EQ(f.pacer.calls.size(), 10u);
}

TEST(MatchDriver, AStaleLockFromAnEarlierMatchSkipsNoWait)
{
    DriverFixture f;
    // The flag is set before the match begins, so runMatch has to clear it at the start. If it
    // survived, the first wait would be swallowed and 10 would be counted.
    f.state.match.tacticJustLocked = 1;
    f.state.ui.combatTextSpeed = 8;
    f.run();
    EXPECT_EQ(f.pacer.calls.size(), 11u);
}

// The sound of the player's first attack follows what it did, and a hit brings the crowd's
// roar on a roll of 25 or less (drawn after a hit only).
TEST(MatchDriver, FirstAttackSoundAndTheCrowdRoar)
{
    struct Case {
        const char* name;
        // kind tells the driver what sort of attack was made: here 3 sounds like a sword, 12 and
        // 18 like a fist. A miss sounds different depending on blocked.
        int kind;
        bool hit, blocked;
        int roarRoll;  // the fifth 1-100 draw of round 1, after Prison Hardened, Healing Blood,
                       // the wine and the attitude drift
        const char* sound;
        const char* roar;  // "" = none
    };
    const Case cases[] = {
        {"sword hit, roar at 25", 3, true, false, 25, "sync swordhit2.wav", "media roarloud.mp3"},
        {"sword hit, none at 26", 3, true, false, 26, "sync swordhit2.wav", ""},
        {"fist hit, roar at 1", 12, true, false, 1, "sync fisthit3.wav", "media roarloud.mp3"},
        {"fist hit, none at 100", 18, true, false, 100, "sync fisthit3.wav", ""},
        {"blocked miss", 3, false, true, 1, "sync swordblock4.wav", ""},
        {"plain miss", 12, false, false, 1, "sync miss2.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverFixture f;
        f.rng.script(1, 100, {100, 100, 100, 100, c.roarRoll});
        // The number in a sound's file name is drawn from a range of its own: 1-6 for sword hits,
        // 1-3 for fist hits, 1-5 for blocks and 1-4 for plain misses. The queues are separate, so
        // all can be filled at once even though a case uses just some of them.
        f.rng.script(1, 6, {2}).script(1, 3, {3}).script(1, 5, {4}).script(1, 4, {c.hit ? 3 : 2});
        std::size_t heardBefore = 0;
        // Sounds may have played before the attack, so the step notes how many there were, and the
        // search below starts from that point. The captured variables live until after run(),
        // which is when the step is used.
        f.attacks.first.push_back([&c, &f, &heardBefore](MatchContext& ctx) {
            heardBefore = f.audio.events.size();
            // A damage of 0 is the miss. Whether the attack hit is judged by what it did to the
            // opponent and not by the returned result, which carries just the kind and the block.
            FakeAttacks::playerHits(ctx, c.hit ? 10 : 0);
            return FirstAttackResult{c.kind, c.blocked};
        });
        f.run();
        const auto& e = f.audio.events;
        const auto first =
            std::find_if(e.begin() + static_cast<std::ptrdiff_t>(heardBefore), e.end(),
                         [](const std::string& x) { return x.rfind("sync ", 0) == 0; });
        // This has to stop the test, because the lines below read the event that first points to.
        ASSERT_NE(first, e.end());
        EXPECT_EQ(*first, c.sound);
        // The roar must come directly after the attack's own sound. Asking for the end first keeps
        // the test from reading past the last event.
        const bool roared = first + 1 != e.end() && (first + 1)->rfind("media roar", 0) == 0;
        if (*c.roar) {
            ASSERT_TRUE(roared);
            EXPECT_EQ(*(first + 1), c.roar);
        } else {
            EXPECT_FALSE(roared) << *(first + 1);
        }
    }
}

TEST(MatchDriver, QuittingAbandonsTheMatchWithNothingBooked)
{
    DriverFixture f;
    // Quitting is neither a win nor a defeat: no follow-up is called, the box score names no
    // winner and the fighter's record stays at zero.
    f.pacer.quit = true;
    f.run();
    EXPECT_EQ(f.end, MatchEnd::Abandoned);
    EXPECT_TRUE(f.host.calls.empty());
    EXPECT_EQ(f.state.boxScore.playerWinner + f.state.boxScore.opponentWinner, 0);
    EXPECT_EQ(f.state.roster[1].careerWins + f.state.roster[1].careerLosses, 0);
}

TEST(MatchDriver, TwoSpeedRatingsBelowOneAreDecidedByAnEvenRoll)
{
    DriverFixture f;
    for (auto* stat : {&f.state.roster[1].speed, &f.state.roster[1].agility}) *stat = 0;
    f.state.league[4].speed = f.state.league[4].agility = 0;
    // With speed and agility at 0 on both sides the ratings are 0, and the usual 1-400 roll gives
    // way to a roll of 1 or 2. A 2 hands the start to the opponent.
    f.rng.script(1, 2, {2});
    f.run();
    EXPECT_EQ(f.firstCalls(2), (V{"heattacks", "youattack"}));
    EXPECT_EQ(f.rng.count(1, 400), 0);
}

TEST(MatchDriver, SpeedRatingOf400AlwaysWinsTheInitiative)
{
    DriverFixture f;
    f.state.roster[1].speed = 200;
    f.state.roster[1].agility = 200;
    // 400 is the worst roll the player can get. His rating of 200 + 200 = 400 still meets it, so a
    // roll equal to the rating wins.
    f.rng.fallback(1, 400, 400);
    f.run();
    EXPECT_EQ(f.firstCalls(2), (V{"youattack", "heattacks"}));
    // The roll is made even when its outcome is certain, once in each of the four rounds.
    EXPECT_EQ(f.rng.count(1, 400), 4);  // one roll per round
}

TEST(MatchDriver, PrisonHardenedBoostWearsOffWhenTheMatchEnds)
{
    DriverFixture f;
    test::setTrait(f.state.roster[1], TraitPrisonHardened);
    // The roll of 2 raises the fighter's values for the match. They must return to 50 and 60
    // afterwards, or every match would leave him stronger.
    f.rng.script(1, 100, {2});  // the boost of round 1
    f.run();
    EXPECT_EQ(f.state.roster[1].strength, 50);
    EXPECT_EQ(f.state.roster[1].speed, 60);
    // 115 is 60 + 55, the sum of the values without the boost, so the rating is not worked out
    // again when the boost sets in.
    EXPECT_EQ(f.state.match.playerSpeedRating, 115);
}

TEST(MatchDriver, ChampionshipMatchesGoToTheirOwnFollowUp)
{
    DriverFixture semi;
    semi.state.championship.semiFinalMatch = 1;
    semi.run();
    // The whole list is compared, so "day end" must not be called in addition to the
    // championship's own follow-up.
    EXPECT_EQ(semi.host.calls, V{"semi-final"});
    DriverFixture final;
    final.state.championship.finalMatch = 1;
    final.run();
    EXPECT_EQ(final.host.calls, V{"final"});
}

// Whole matches on the game's own generator: every match ends with one outcome.
TEST(MatchDriver, SeededMatchesAlwaysEndWithExactlyOneOutcome)
{
    // The seed also chooses the match type (three kinds) and the damage of both sides (1 to 7 and
    // 2 to 6). As 3, 7 and 5 have no common factor, all 105 combinations occur within the 300
    // seeds.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        GameState state;
        test::makeFighters(state);
        state.match.playerWp = state.match.opponentWp = 40;
        state.match.tacticLocked = 1;
        state.roster[1].brewIntolerance = 60;
        state.manager.performance = 10;
        state.calendar.matchType = seed % 3 == 0 ? "lion" : seed % 3 == 1 ? "suddendeath" : "";
        SeededRandom rng(seed);
        TextLists lists = test::fixtureLists();
        test::InstantPacer pacer;
        test::RecordingAudio audio;
        TranscriptFightView view;
        // No test reads the transcript here, so its lines are not collected over 300 matches.
        view.recordLines = false;
        MatchContext ctx{state, rng, lists, pacer, audio, view};
        FakeAttacks attacks;
        attacks.playerDamage = static_cast<int>(seed % 7) + 1;
        attacks.opponentDamage = static_cast<int>(seed % 5) + 2;
        RecordingHost host;
        const MatchEnd end = runMatch(ctx, attacks, host);
        // ASSERT ends the loop at the first failure and prints the seed, with which the same match
        // can be played again.
        ASSERT_NE(end, MatchEnd::Abandoned) << seed;
        ASSERT_TRUE((state.match.playerWon != 0) != (state.match.playerLost != 0)) << seed;
        ASSERT_EQ(host.calls, V{"day end"}) << seed;
        ASSERT_LE(state.boxScore.playerHits, state.boxScore.playerAttacks) << seed;
        // Whatever way the match ended, no Prison Hardened boost may be left in the state.
        ASSERT_EQ(state.match.prisonHardenedBoost, 0) << seed;
    }
}

}  // namespace
}  // namespace corvale
