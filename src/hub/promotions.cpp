/*
 * Keeps a promotion's flag in the day ledger in step with the Influence paid for it. Both public
 * functions find their table entry through promotionRow(), which gives nullptr for a bad row.
 */
#include "hub/promotions.h"

#include <cstddef>

#include "state/tables.h"

namespace corvale {

namespace {

const Promotion* promotionRow(int row)
{
    if (row < 1 || row > static_cast<int>(Promotions.size())) return nullptr;
    return &Promotions[static_cast<std::size_t>(row - 1)];
}

}  // namespace

bool promotionBought(const GameState& state, int row)
{
    const Promotion* p = promotionRow(row);
    return p && p->boughtIn(state.dayLedger);
}

bool togglePromotion(GameState& state, int row)
{
    const Promotion* p = promotionRow(row);
    if (!p || state.ui.promotionChecksLoading == 1 || state.dayLedger.attendance >= 1) return false;
    // A pointer to member picks the row's own flag. At a cost of 5, 15 Influence becomes 10, and
    // the next toggle restores 15.
    std::int32_t& flag = state.dayLedger.*(p->bought);
    if (flag == 1) {
        flag = 0;
        state.ludus.influence += p->influenceCost;
        return true;
    }
    if (state.ludus.influence < p->influenceCost) return false;
    flag = 1;
    state.ludus.influence -= p->influenceCost;
    return true;
}

}  // namespace corvale
