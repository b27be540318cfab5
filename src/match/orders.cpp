/*
 * Turns a picked order number into tactic, caution and lock marks in MatchState, which the round
 * driver reads later in the round.
 */
#include "match/orders.h"

#include "state/tables.h"

namespace corvale {

// tacticLocked is left alone, so a lock set by an earlier order is not undone here.
void openOrders(GameState& s)
{
    s.match.attackTactic = TacticNormal;
    s.match.cautiousTactic = 0;
}

void giveOrder(GameState& s, int order)
{
    MatchState& m = s.match;
    switch (order) {
        case 2:
            m.tacticLocked = 1;
            m.tacticJustLocked = 1;
            break;
        case 3:
            m.cautiousTactic = 1;
            break;
        case 4:
            m.cautiousTactic = 1;
            m.tacticLocked = 1;
            m.tacticJustLocked = 1;
            break;
        case 5:
            m.attackTactic = TacticAllOutAggressive;
            break;
        case 6:
            m.attackTactic = TacticPreciseBleeding;
            break;
        default:
            break;
    }
}

std::vector<std::string> orderSounds(int order)
{
    std::vector<std::string> sounds{"train.wav"};
    // Order 5 reads index 4; the range test keeps 0 or 7 from indexing outside the table.
    if (order >= 1 && order <= 6 && OrderChoices[static_cast<std::size_t>(order - 1)].coach)
        sounds.push_back("coach.wav");
    return sounds;
}

}  // namespace corvale
