#pragma once

// Promotions bought with Influence for the coming match day (Promotions in state/tables.h).

#include "state/game_state.h"

namespace corvale {

// Whether promotion row 1-6 is bought for the coming match day.
bool promotionBought(const GameState& state, int row);

// The player ticks or unticks promotion row 1-6: a bought one is given back for its full
// cost, one not bought is paid for when the school has its cost in Influence. Nothing changes
// once the day's earnings are paid (attendance worked out), while the promotion screen sets
// its boxes, or for a row out of range. True when the flag changed.
bool togglePromotion(GameState& state, int row);

}  // namespace corvale
