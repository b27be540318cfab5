#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "match/attack_contract.h"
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

}  // namespace
