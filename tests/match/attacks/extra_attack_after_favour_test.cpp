// The opponent's extra attack comes after his first attack whatever that attack cost him: a
// favour that strikes him back ("Thorny Shield") may take him to 0 WP or below, yet his extra
// attack, once its roll succeeds, is fought with all its draws; the driver's next test of his
// WP then ends the match in the player's favour.

#include <gtest/gtest.h>

#include "match/round_driver.h"  // before the fakes of the driver

#include "match/attacks/attack_fixture.h"
#include "match/attacks/attack_routines.h"
#include "match/attacks/match_journal.h"
#include "match/fake_attacks.h"
#include "match/match_setup.h"
#include "state/favour_names.h"
#include "support/fixture_lists.h"

namespace corvale::attacks {
namespace {

class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    int randomInt(int lo, int hi) override
    {
        ++draws;
        return inner_.randomInt(lo, hi);
    }
    int draws = 0;

private:
    SeededRandom inner_;
};

// The game's own attacks, watched: how the opponent's extra attack was reached and what it drew.
class WatchedAttacks final : public AttackRoutines {
public:
    WatchedAttacks(AttackRoutines& real, CountingRandom& rng) : real_(real), rng_(rng) {}
    FirstAttackResult youattack(MatchContext& c) override { return real_.youattack(c); }
    void youattackagain(MatchContext& c) override { real_.youattackagain(c); }
    void heattacks(MatchContext& c) override { real_.heattacks(c); }
    void heattacksagain(MatchContext& c) override
    {
        const bool downed = c.state.match.opponentWp <= 0 && c.state.match.playerWon == 0 &&
                            c.state.match.playerLost == 0;
        const int before = rng_.draws;
        real_.heattacksagain(c);
        if (downed && !seen) {
            seen = true;
            drawsAfterDowned = rng_.draws - before;
        }
    }
    bool seen = false;
    int drawsAfterDowned = 0;

private:
    AttackRoutines& real_;
    CountingRandom& rng_;
};

TEST(OpponentExtraAttack, FollowsAThornyShieldThatTookHimToZero)
{
    // Seeds are tried until one gives the case: his first attack hits, the Shield takes his last
    // 3 WP, and his extra-attack roll succeeds.
    bool found = false;
    for (std::uint64_t seed = 1; seed <= 3000 && !found; ++seed) {
        GameState state = test::attackMatch();
        state.activeFavor = {std::string(FavourThornyShield.text()), "", 2, 0};
        state.match.tacticLocked = 1;  // no orders screen
        state.league[3].speed = 200;   // a quick opponent wins his extra-attack roll often
        state.league[3].agility = 200;
        CountingRandom rng(seed);
        TextLists lists = test::fixtureLists();
        test::MatchJournal journal;
        test::JournalPacer pacer(journal);
        test::JournalAudio audio(journal);
        test::JournalView view(journal);
        MatchContext ctx{state, rng, lists, pacer, audio, view};
        test::RecordingHost host;
        prepareMatch(state, rng);
        state.match.playerWp = 40;
        state.match.opponentWp = 3;
        WatchedAttacks attacks(arenaAttacks(), rng);
        const MatchEnd end = runMatch(ctx, attacks, host);
        if (!attacks.seen) continue;
        found = true;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_GT(attacks.drawsAfterDowned, 0) << "the extra attack was skipped";
        EXPECT_EQ(end, MatchEnd::Won);
        EXPECT_GT(state.match.playerWon, 0);
        EXPECT_EQ(state.match.playerLost, 0);
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace corvale::attacks
