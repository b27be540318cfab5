#pragma once

// Attack routines for driver tests: each call runs the next scripted action of its routine,
// or the routine's default (a plain hit or miss that keeps the contract). Calls are recorded.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "match/attack_contract.h"
#include "match/round_driver.h"
#include "state/box_score.h"

namespace corvale::test {

class FakeAttacks final : public AttackRoutines {
public:
    using First = std::function<FirstAttackResult(MatchContext&)>;
    using Action = std::function<void(MatchContext&)>;

    std::vector<std::string> calls;
    std::deque<First> first;
    std::deque<Action> again, his, hisAgain;
    int playerDamage = 0;    // default youattack: a hit of this much, 0 = a miss
    int opponentDamage = 0;  // default heattacks: a hit of this much, 0 = a miss

    // The player's hit: opponent's WP down, counted, hit flag set.
    static void playerHits(MatchContext& c, int damage)
    {
        MatchState& m = c.state.match;
        BoxScore& b = c.state.boxScore;
        m.playerHit = 0;
        b.playerAttacks += 1;
        m.commentaryLine1 = "You swing.";
        if (damage > 0) {
            m.opponentWp -= damage;
            m.playerHit = 1;
            b.playerHits += 1;
            storeHitDamage(b.playerHitDamage, damage);
            m.commentaryLine2 = "Hit (-" + std::to_string(damage) + " WP)";
        } else {
            m.commentaryLine2 = "Miss.";
        }
        showAttackCommentary(c);
    }
    static void opponentHits(MatchContext& c, int damage)
    {
        MatchState& m = c.state.match;
        BoxScore& b = c.state.boxScore;
        m.opponentHit = 0;
        b.opponentAttacks += 1;
        if (damage > 0) {
            m.playerWp -= damage;
            b.opponentHits += 1;
            storeHitDamage(b.opponentHitDamage, damage);
        }
        commentaryWait(c, WaitRule::EndsOnJustLocked);
    }
    static First skip()
    {
        return [](MatchContext& c) {
            c.state.match.playerAttackSkipped = 11;
            c.state.match.roundOrder = 2;
            return FirstAttackResult{};
        };
    }

    FirstAttackResult youattack(MatchContext& c) override
    {
        calls.push_back("youattack");
        if (!first.empty()) {
            auto f = first.front();
            first.pop_front();
            return f(c);
        }
        playerHits(c, playerDamage);
        return {playerDamage > 0 ? 1 : 11, false};
    }
    void youattackagain(MatchContext& c) override
    {
        calls.push_back("youattackagain");
        if (run(again, c)) return;
        playerHits(c, playerDamage);
        commentaryWait(c);
    }
    void heattacks(MatchContext& c) override
    {
        calls.push_back("heattacks");
        if (run(his, c)) return;
        opponentHits(c, opponentDamage);
    }
    void heattacksagain(MatchContext& c) override
    {
        calls.push_back("heattacksagain");
        if (run(hisAgain, c)) return;
        opponentHits(c, opponentDamage);
    }

private:
    static bool run(std::deque<Action>& q, MatchContext& c)
    {
        if (q.empty()) return false;
        auto a = q.front();
        q.pop_front();
        a(c);
        return true;
    }
};

// A host that records what the driver asked of the screen.
class RecordingHost final : public MatchHost {
public:
    std::vector<std::string> calls;
    std::function<void()> onOrders;  // e.g. pick an order

    void showOrders() override
    {
        calls.push_back("orders");
        if (onOrders) onOrders();
    }
    void endOfRegularDay() override { calls.push_back("day end"); }
    void afterSemiFinal() override { calls.push_back("semi-final"); }
    void afterFinal() override { calls.push_back("final"); }
};

}  // namespace corvale::test
