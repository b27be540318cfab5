#pragma once

// The whole arena match as one procedure: round after round until one side has won, then the
// bookkeeping and the follow-up of the match.

#include "match/attack_contract.h"

namespace corvale {

// What the fight screen does for the driver.
class MatchHost {
public:
    virtual ~MatchHost() = default;
    // The orders screen, shown modally; returns when an order was picked.
    virtual void showOrders() = 0;
    // After the bookkeeping, by the championship flags: the end of a regular match day, the
    // follow-up of the player's semi-final, or of the final. Each switches away from the
    // fight screen.
    virtual void endOfRegularDay() = 0;
    virtual void afterSemiFinal() = 0;
    virtual void afterFinal() = 0;
};

enum class MatchEnd {
    Won,
    Lost,
    Abandoned,  // the program is closing: the match stops where it is, nothing is booked
};

// The start signal and the rounds: "sword.wav", the speed ratings and the Performance bonus
// (startMatch), then every round with its start-of-round effects, opener, orders, bleeding,
// initiative, both turns and the lion; the endings with their texts; the outcome bookkeeping
// (youwi / hewin) and the follow-up. The screen disables itself and hides the start picture
// before calling this.
MatchEnd runMatch(MatchContext& ctx, AttackRoutines& attacks, MatchHost& host);

// The driver's own kill of the opponent (its death roll, or a beaten opponent in a
// "suddendeath" match), after the death text and sound: the funeral names, the Memorial and
// the successor in his league slot, with a new portrait.
void gennewwar(MatchContext& ctx);

}  // namespace corvale
