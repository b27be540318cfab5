#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/attacks/attack_routines.h"
#include "match/fake_attacks.h"
#include "match/match_fixture.h"
#include "match/match_setup.h"
#include "match/round_driver.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale {
namespace {

// A whole match with the game's own attacks, from the set-up to the follow-up, on `seed`.
MatchEnd playWholeMatch(GameState& state, std::uint64_t seed, Pacer& pacer,
                        test::RecordingHost& host)
{
    SeededRandom rng(seed);
    TextLists lists = test::fixtureLists();
    test::RecordingAudio audio;
    TranscriptFightView view;
    view.recordLines = false;
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    prepareMatch(state, rng);
    return runMatch(ctx, attacks::arenaAttacks(), host);
}

// The driver with the game's own attacks, from the set-up to the follow-up, over many seeds.
TEST(WholeMatch, TheGamesAttacksAlwaysBringTheMatchToOneEnd)
{
    int won = 0, lost = 0, kills = 0, deaths = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        GameState state;
        test::makeFighters(state);
        state.roster[1].weaponName = seed % 2 ? "Mace" : "";
        state.roster[1].weaponDamageMin = 3;
        state.roster[1].weaponDamageMax = 9;
        state.roster[1].brewIntolerance = static_cast<int>(seed % 40);
        state.roster[1].salary = 300;
        state.ludus.gold = 500;
        state.calendar.matchType = seed % 5 == 0 ? "suddendeath" : seed % 5 == 1 ? "lion" : "";
        state.match.tacticLocked = 1;
        test::InstantPacer pacer;
        test::RecordingHost host;
        const MatchEnd end = playWholeMatch(state, seed, pacer, host);
        const MatchState& m = state.match;
        ASSERT_NE(end, MatchEnd::Abandoned) << seed;
        ASSERT_TRUE((m.playerWon != 0) != (m.playerLost != 0)) << seed;
        ASSERT_EQ(host.calls, std::vector<std::string>{"day end"}) << seed;
        ASSERT_LE(state.boxScore.playerHits, state.boxScore.playerAttacks) << seed;
        ASSERT_LE(state.boxScore.opponentHits, state.boxScore.opponentAttacks) << seed;
        won += m.playerWon != 0;
        lost += m.playerLost != 0;
        if (m.playerWon == 2) {
            ++kills;
            ASSERT_EQ(state.memorial[1].name, "Brutus Kane") << seed;
            ASSERT_EQ(state.dayLog.deathToday, 1) << seed;
            ASSERT_NE(state.league[4].name, "Brutus Kane") << seed;
        }
        if (m.playerLost == 2) {
            ++deaths;
            ASSERT_EQ(state.ludus.primarySlot, 0) << seed;
            ASSERT_TRUE(state.roster[1].name.empty()) << seed;
            // A blow of the opponent is mourned; magic poisoning goes to the Memorial only.
            ASSERT_EQ(state.dayLog.deathToday, m.playerMagicDeath == 1 ? 0 : 1) << seed;
        }
    }
    // Evenly matched fighters: both sides win some, and deaths happen.
    EXPECT_GT(won, 40);
    EXPECT_GT(lost, 40);
    EXPECT_GT(kills + deaths, 0);
}

// A player who gives up: after this many waits the game quits, so a match that would never end
// is abandoned rather than run for ever.
class GivingUpPacer final : public Pacer {
public:
    explicit GivingUpPacer(int waits) : left_(waits) {}
    void waitSeconds(double) override { --left_; }
    void waitForContinue() override { --left_; }
    void pause(double) override {}
    bool quitting() const override { return left_ <= 0; }

private:
    int left_;
};

// Warriors far faster, stronger and tougher than stats of 200 make anyone: no hit roll could
// beat such speed ratings, so neither side would ever be hit, hurt or injured. Counted up to
// 400, one side or the other can land a blow in every round, whatever the orders, attitude,
// energy, bribe and favour, and each match ends by a surrender.
TEST(WholeMatch, TheFastestWarriorsStillBringTheMatchToAnEnd)
{
    struct Case {
        const char* what;
        std::function<void(GameState&)> setUp;
    };
    const Case cases[] = {
        {"both fresh", [](GameState&) {}},
        {"the school's warrior worn out", [](GameState& s) { s.roster[1].energy = 0; }},
        {"every blow made harder",
         [](GameState& s) {
             s.match.cautiousTactic = 1;
             test::setFavour(s, FavourRocks);
             s.activeFavor.daysLeft = 3;
         }},
        {"bribed, aggressive and half tired",
         [](GameState& s) {
             s.dayLedger.bribePaid = 10;
             s.dayLedger.battleAttitude = 3;
             s.roster[1].energy = 50;
         }},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            GameState state;
            test::makeFighters(state);
            RosterWarrior& w = state.roster[1];
            w.strength = w.speed = w.agility = w.durability = 700;
            LeagueWarrior& o = state.league[4];
            o.strength = o.speed = o.agility = o.durability = 650;
            w.energy = 100;
            state.match.tacticLocked = 1;
            c.setUp(state);
            GivingUpPacer pacer(20000);
            test::RecordingHost host;
            ASSERT_NE(playWholeMatch(state, seed, pacer, host), MatchEnd::Abandoned);
            EXPECT_TRUE((state.match.playerWon == 1) != (state.match.playerLost == 1));
            EXPECT_GT(state.boxScore.playerHits + state.boxScore.opponentHits, 0);
        }
    }
}

}  // namespace
}  // namespace corvale
