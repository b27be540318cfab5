#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "match/attack_contract.h"
#include "match/attacks/attack_routines.h"
#include "match/match_setup.h"
#include "match/round_driver.h"
#include "state/box_score.h"

namespace {

using namespace corvale;
using bench::InstantPacer;
using bench::SilentAudio;

class NoHost final : public MatchHost {
public:
    void showOrders() override {}
    void endOfRegularDay() override {}
    void afterSemiFinal() override {}
    void afterFinal() override {}
};

// Attacks that keep the contract with one draw each: a hit of 1-8 on a roll of 1-100 above
// the defender's speed rating share.
class SimpleAttacks final : public AttackRoutines {
public:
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
        if (c.state.match.playerWon != 0) return;
        youattack(c);
        c.state.match.playerHit = 0;
        commentaryWait(c);
        if (c.state.match.opponentWp <= 0) c.state.match.playerWon = 1;
    }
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
    static int strike(MatchContext& c, std::int32_t& wp, std::int32_t& hitFlag,
                      std::int32_t& attacks, std::int32_t& hits, SlotArray<std::int32_t, 50>& list)
    {
        attacks += 1;
        hitFlag = 0;
        c.state.match.commentaryLine1 = "An attack.";
        if (c.rng.randomInt(1, 100) <= 40) {
            c.state.match.commentaryLine2 = "A miss.";
            return 0;
        }
        const int damage = c.rng.randomInt(1, 8);
        wp -= damage;
        hitFlag = 1;
        hits += 1;
        storeHitDamage(list, damage);
        c.state.match.commentaryLine2 = "A hit (-" + std::to_string(damage) + " WP)";
        return damage;
    }
};

void makeFighters(GameState& s)
{
    s.ludus.primarySlot = 1;
    s.match.opponentIndex = 4;
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.strength = w.baseStrength = 50;
    w.speed = w.baseSpeed = 60;
    w.agility = w.baseAgility = 55;
    w.durability = w.baseDurability = 45;
    w.energy = 90;
    w.injury = "Healthy";
    LeagueWarrior& o = s.league[4];
    o.name = "Brutus Kane";
    o.speed = 48;
    o.agility = 50;
    o.durability = 47;
    o.injury = "Healthy";
    s.ui.combatTextSpeed = 3;
    s.match.tacticLocked = 1;
}

// One whole match, from the set-up to the bookkeeping, with the instant pacer and simple attacks.
void BM_WholeMatch(benchmark::State& st)
{
    const TextLists& lists = bench::benchLists();
    SeededRandom rng(42);
    InstantPacer pacer;
    SilentAudio audio;
    TranscriptFightView view;
    view.recordLines = false;
    SimpleAttacks attacks;
    NoHost host;
    GameState fresh;
    makeFighters(fresh);
    std::int64_t rounds = 0;
    for (auto _ : st) {
        GameState state = fresh;
        MatchContext ctx{state, rng, lists, pacer, audio, view};
        prepareMatch(state, rng);
        benchmark::DoNotOptimize(runMatch(ctx, attacks, host));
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
        tape_.push_back({kind, side, n, 0, text});
    }
    Tape& tape_;
};

// The game's match of the stand-in's two fighters, the player's armed, from `Starts` seeds in
// turn: each start's state and random source are copied while the clock is stopped, a batch
// at a time.
constexpr int Starts = 64;

GameState gameMatchStart()
{
    GameState s;
    makeFighters(s);
    RosterWarrior& w = s.roster[1];
    w.weaponName = "Gladius";
    w.weaponDamageMin = 2;
    w.weaponDamageMax = 7;
    return s;
}

const std::vector<SeededRandom>& startRandoms()
{
    static const std::vector<SeededRandom> randoms = [] {
        std::vector<SeededRandom> r;
        for (int k = 0; k < Starts; ++k) r.emplace_back(1000 + k);
        return r;
    }();
    return randoms;
}

void playGameMatch(GameState& state, RandomSource& rng, FightView& view)
{
    InstantPacer pacer;
    SilentAudio audio;
    NoHost host;
    MatchContext ctx{state, rng, bench::benchLists(), pacer, audio, view};
    prepareMatch(state, rng);
    runMatch(ctx, attacks::arenaAttacks(), host);
}

// Each start's match as a tape.
const std::vector<Tape>& startTapes()
{
    static const std::vector<Tape> tapes = [] {
        std::vector<Tape> t(Starts);
        for (int k = 0; k < Starts; ++k) {
            GameState state = gameMatchStart();
            SeededRandom inner = startRandoms()[static_cast<std::size_t>(k)];
            TapedRandom rng(inner, t[static_cast<std::size_t>(k)]);
            TapedView view(t[static_cast<std::size_t>(k)]);
            playGameMatch(state, rng, view);
        }
        return t;
    }();
    return tapes;
}

void countPerMatch(benchmark::State& st)
{
    std::int64_t draws = 0, bytes = 0;
    for (const Tape& tape : startTapes())
        for (const Step& step : tape) {
            if (step.kind == Step::Draw) ++draws;
            bytes += static_cast<std::int64_t>(step.text.size());
        }
    st.counters["draws/match"] = static_cast<double>(draws) / Starts;
    st.counters["bytes/match"] = static_cast<double>(bytes) / Starts;
}

// One whole match with the game's own attacks, from the set-up to the bookkeeping.
void BM_GameMatch(benchmark::State& st)
{
    const GameState start = gameMatchStart();
    std::vector<GameState> states(Starts, start);
    std::vector<SeededRandom> randoms = startRandoms();
    TranscriptFightView view;
    view.recordLines = false;
    int k = 0;
    for (auto _ : st) {
        if (k == Starts) {
            st.PauseTiming();
            std::fill(states.begin(), states.end(), start);
            randoms = startRandoms();
            k = 0;
            st.ResumeTiming();
        }
        playGameMatch(states[static_cast<std::size_t>(k)], randoms[static_cast<std::size_t>(k)],
                      view);
        ++k;
    }
    countPerMatch(st);
}
BENCHMARK(BM_GameMatch);

// The floor of that match: the same draws from the same random source and the same texts
// and numbers written into the same view, in the same order, with no rule between them.
void BM_GameMatchFloor(benchmark::State& st)
{
    const std::vector<Tape>& tapes = startTapes();
    std::vector<SeededRandom> randoms = startRandoms();
    TranscriptFightView view;
    view.recordLines = false;
    int k = 0;
    for (auto _ : st) {
        if (k == Starts) {
            st.PauseTiming();
            randoms = startRandoms();
            k = 0;
            st.ResumeTiming();
        }
        RandomSource& rng = randoms[static_cast<std::size_t>(k)];
        FightView& v = view;
        for (const Step& step : tapes[static_cast<std::size_t>(k)]) {
            switch (step.kind) {
                case Step::Draw:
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
        ++k;
    }
    countPerMatch(st);
}
BENCHMARK(BM_GameMatchFloor);

}  // namespace
