/*
 * Times whole matches with simple attacks, with the game's attacks, and as a floor that only
 * repeats what the game's matches drew and showed. For the floor, each start is played once
 * through a random source and a view that write to one tape, so draws and displays keep their
 * common order. GameMatchFloor then walks that tape, drawing again from equally seeded sources and
 * showing the taped values. The tapes are made once and serve both the floor and the per-match
 * counters.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "game_match.h"
#include "match/attack_contract.h"
#include "match/attacks/attack_routines.h"
#include "match/match_setup.h"
#include "match/round_driver.h"
#include "state/box_score.h"

namespace {

using namespace corvale;
using bench::GameMatchStarts;
using bench::InstantPacer;
using bench::NoHost;
using bench::SilentAudio;

// Attacks that keep the contract with one draw each: a hit of 1-8 on a roll of 1-100 above
// the defender's speed rating share.
class SimpleAttacks final : public AttackRoutines {
public:
    // strike() changes the opponent's points and the player's counters in place through
    // references. The result holds 1 for a hit and 11 for a miss. A hit leaves playerHit set, and
    // youattackagain clears it.
    FirstAttackResult youattack(MatchContext& c) override
    {
        const int damage = strike(c, c.state.match.opponentWp, c.state.match.playerHit,
                                  c.state.boxScore.playerAttacks, c.state.boxScore.playerHits,
                                  c.state.boxScore.playerHitDamage);
        if (damage > 0) bleedingthem(c.state, c.rng);
        showAttackCommentary(c);
        return {damage > 0 ? 1 : 11, false};
    }
    void youattackagain(MatchContext& c) override
    {
        // Once the match is won there is no further strike, so neither the points nor the counters
        // move.
        if (c.state.match.playerWon != 0) return;
        youattack(c);
        c.state.match.playerHit = 0;
        commentaryWait(c);
        if (c.state.match.opponentWp <= 0) c.state.match.playerWon = 1;
    }
    // Handles the opponent's turn from strike to outcome: unlike youattack, it clears its own hit
    // flag, waits, and sets playerLost when the points are used up.
    void heattacks(MatchContext& c) override
    {
        MatchState& m = c.state.match;
        const int damage =
            strike(c, m.playerWp, m.opponentHit, c.state.boxScore.opponentAttacks,
                   c.state.boxScore.opponentHits, c.state.boxScore.opponentHitDamage);
        if (damage > 0) bleedingyou(c.state, c.rng);
        showAttackCommentary(c);
        m.opponentHit = 0;
        commentaryWait(c, WaitRule::EndsOnJustLocked);
        if (m.playerWp <= 0) m.playerLost = 1;
    }
    void heattacksagain(MatchContext& c) override { heattacks(c); }

private:
    // Serves both sides: the caller passes the defender's points and the attacker's flag, counters
    // and damage list. A roll of 40 misses and returns 0 after one draw; a roll of 41 hits and
    // draws again for the damage. A hit is at least 1, so callers can take damage > 0 to mean a
    // hit.
    static int strike(MatchContext& c, std::int32_t& wp, std::int32_t& hitFlag,
                      std::int32_t& attacks, std::int32_t& hits, SlotArray<std::int32_t, 50>& list)
    {
        attacks += 1;
        // Cleared before the roll, so that a miss cannot keep the flag of an earlier hit.
        hitFlag = 0;
        c.state.match.commentaryLine1 = "An attack.";
        if (c.rng.randomInt(1, 100) <= 40) {
            c.state.match.commentaryLine2 = "A miss.";
            return 0;
        }
        const int damage = c.rng.randomInt(1, 8);
        // Not held at zero: 3 points less a hit of 8 leaves -5, which is why the callers test for
        // <= 0.
        wp -= damage;
        hitFlag = 1;
        hits += 1;
        storeHitDamage(list, damage);
        c.state.match.commentaryLine2 = "A hit (-" + std::to_string(damage) + " WP)";
        return damage;
    }
};

// One whole match, from the set-up to the bookkeeping, with the instant pacer and simple attacks.
void BM_WholeMatch(benchmark::State& st)
{
    const TextLists& lists = bench::benchLists();
    // One source runs through all iterations, so the matches differ although the fighters start
    // the same.
    SeededRandom rng(42);
    InstantPacer pacer;
    SilentAudio audio;
    TranscriptFightView view;
    view.recordLines = false;
    SimpleAttacks attacks;
    NoHost host;
    GameState fresh;
    bench::makeFighters(fresh);
    std::int64_t rounds = 0;
    for (auto _ : st) {
        // The match changes its state, so each iteration needs a new copy; the copying is inside
        // the timed loop and counts towards the result.
        GameState state = fresh;
        MatchContext ctx{state, rng, lists, pacer, audio, view};
        prepareMatch(state, rng);
        benchmark::DoNotOptimize(runMatch(ctx, attacks, host));
        // Adds the player's attacks only. kAvgIterations divides the sum by the iterations:
        // matches with 10, 12 and 14 attacks show as 12.
        rounds += state.boxScore.playerAttacks;
    }
    st.counters["attacks/match"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeMatch);

// ---- The game's match and its floor ----

// What a match leaves behind that any way of playing it must produce too: its draws, in order
// and with their ranges, and everything it shows on the fight screen, in order.
struct Step {
    enum Kind {
        Draw,
        Commentary,
        Event,
        Welcome,
        Attacker,
        NoAttacker,
        Wp,
        RoundDamage,
        Bleeding,
        Attitude,
        Continue
    };
    Kind kind = Draw;
    Side side = Side::Player;
    int lo = 0, hi = 0;  // a draw's range; a number shown
    std::string text;
};
using Tape = std::vector<Step>;

// Tapes the range of each draw but not the number drawn, because the floor draws again from a
// source with the same seed. It holds references only, so the inner source and the tape must
// outlive it.
class TapedRandom final : public RandomSource {
public:
    TapedRandom(RandomSource& inner, Tape& tape) : inner_(inner), tape_(tape) {}
    int randomInt(int lo, int hi) override
    {
        tape_.push_back({Step::Draw, Side::Player, lo, hi, {}});
        return inner_.randomInt(lo, hi);
    }

private:
    RandomSource& inner_;
    Tape& tape_;
};

// Displays nothing and turns each call into a step. Where a call has no side, `{}` fills the
// field, and the floor does not read it for those kinds.
class TapedView final : public FightView {
public:
    explicit TapedView(Tape& tape) : tape_(tape) {}
    void showCommentary(const std::string& t) override { add(Step::Commentary, {}, 0, t); }
    void showEvent(const std::string& t) override { add(Step::Event, {}, 0, t); }
    void showWelcome(const std::string& t) override { add(Step::Welcome, {}, 0, t); }
    void showAttacker(Side a) override { add(Step::Attacker, a, 0, {}); }
    void showNoAttacker() override { add(Step::NoAttacker, {}, 0, {}); }
    void showWp(Side s, int wp) override { add(Step::Wp, s, wp, {}); }
    void showRoundDamage(Side s, const std::string& t) override { add(Step::RoundDamage, s, 0, t); }
    void showBleeding(Side s, int n) override { add(Step::Bleeding, s, n, {}); }
    void showAttitude(const std::string& t) override { add(Step::Attitude, {}, 0, t); }
    void showContinueButton(bool v) override { add(Step::Continue, {}, v ? 1 : 0, {}); }

private:
    void add(Step::Kind kind, Side side, int n, const std::string& text)
    {
        // The number goes into lo and hi stays 0: 37 WP is taped as lo 37, and a visible continue
        // button as lo 1.
        tape_.push_back({kind, side, n, 0, text});
    }
    Tape& tape_;
};

// Each start's match as a tape.
const std::vector<Tape>& startTapes()
{
    // Made on the first call and kept, so the 64 taped matches are played once however many
    // callers there are.
    static const std::vector<Tape> tapes = [] {
        std::vector<Tape> t(GameMatchStarts);
        for (int k = 0; k < GameMatchStarts; ++k) {
            GameState state = bench::gameMatchStart();
            // A copy, so that the shared sources stay at their seeds for the matches played later.
            SeededRandom inner = bench::startRandoms()[static_cast<std::size_t>(k)];
            // Source and view must share the tape: with one each, the order between a draw and the
            // text shown after it would be lost.
            TapedRandom rng(inner, t[static_cast<std::size_t>(k)]);
            TapedView view(t[static_cast<std::size_t>(k)]);
            bench::playGameMatch(state, rng, view);
        }
        return t;
    }();
    return tapes;
}

// Averages over the tapes, not over the timed runs, so the figures do not depend on the iteration
// count: 6400 draws on the 64 tapes show as 100 per match. The bytes are those of texts; numbers
// shown add none.
void countPerMatch(benchmark::State& st)
{
    std::int64_t draws = 0, bytes = 0;
    for (const Tape& tape : startTapes())
        for (const Step& step : tape) {
            if (step.kind == Step::Draw) ++draws;
            bytes += static_cast<std::int64_t>(step.text.size());
        }
    st.counters["draws/match"] = static_cast<double>(draws) / GameMatchStarts;
    st.counters["bytes/match"] = static_cast<double>(bytes) / GameMatchStarts;
}

// The floor of the game's match: each start's draws from the same random source and the same
// texts and numbers written into the same view, in the same order, with no rule between them.
class GameMatchFloor final : public bench::Batch {
public:
    GameMatchFloor() { view_.recordLines = false; }
    int size() const override { return GameMatchStarts; }
    // Only the sources need to go back, since the tapes are never changed. Without this, a second
    // play(k) would draw other numbers than the taped match did.
    void prepare() override { randoms_ = bench::startRandoms(); }
    void play(int k) override
    {
        RandomSource& rng = randoms_[static_cast<std::size_t>(k)];
        // Draws and displays go through the base types, as they do in playGameMatch.
        FightView& v = view_;
        for (const Step& step : tapes_[static_cast<std::size_t>(k)]) {
            switch (step.kind) {
                case Step::Draw:
                    // Nothing uses the number, so DoNotOptimize keeps the compiler from dropping
                    // the draw.
                    benchmark::DoNotOptimize(rng.randomInt(step.lo, step.hi));
                    break;
                case Step::Commentary:
                    v.showCommentary(step.text);
                    break;
                case Step::Event:
                    v.showEvent(step.text);
                    break;
                case Step::Welcome:
                    v.showWelcome(step.text);
                    break;
                case Step::Attacker:
                    v.showAttacker(step.side);
                    break;
                case Step::NoAttacker:
                    v.showNoAttacker();
                    break;
                case Step::Wp:
                    // Here lo is the number shown, not the lower end of a range.
                    v.showWp(step.side, step.lo);
                    break;
                case Step::RoundDamage:
                    v.showRoundDamage(step.side, step.text);
                    break;
                case Step::Bleeding:
                    v.showBleeding(step.side, step.lo);
                    break;
                case Step::Attitude:
                    v.showAttitude(step.text);
                    break;
                case Step::Continue:
                    v.showContinueButton(step.lo != 0);
                    break;
            }
        }
    }

private:
    // Asking for the tapes in the constructor has them ready before the first play(), so taping is
    // never part of a replay.
    const std::vector<Tape>& tapes_ = startTapes();
    std::vector<SeededRandom> randoms_ = bench::startRandoms();
    TranscriptFightView view_;
};

// One whole match with the game's own attacks, from the set-up to the bookkeeping.
void BM_GameMatch(benchmark::State& st)
{
    bench::GameMatches matches;
    bench::playOneAtATime(st, matches);
    countPerMatch(st);
}
BENCHMARK(BM_GameMatch);

// Shows the same counters as BM_GameMatch, as both take them from the tapes; what differs is the
// time.
void BM_GameMatchFloor(benchmark::State& st)
{
    GameMatchFloor floor;
    bench::playOneAtATime(st, floor);
    countPerMatch(st);
}
BENCHMARK(BM_GameMatchFloor);

// The game's match against its floor.
[[maybe_unused]] const bool GameMatchOverFloor =
    bench::registerSideBySide({"match/floor", [] { return std::make_unique<bench::GameMatches>(); },
                               [] { return std::make_unique<GameMatchFloor>(); }, 100});

}  // namespace
