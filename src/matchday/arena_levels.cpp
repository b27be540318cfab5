/*
 * Builds the texts and marks of the arena map from the game state and carries out promotions. The
 * view holds plain values, so it has to be built again after promoteArena() changes the level and
 * the gold.
 */
#include "matchday/arena_levels.h"

#include "state/number_format.h"

namespace corvale {

ArenaMapView arenaMapView(const GameState& s)
{
    ArenaMapView v;
    for (int level = 1; level <= ArenaLevelSlots; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        const ArenaLevel& a = s.arenaLevels[level];
        v.city[i] = a.city;
        v.capacity[i] = "Maximum Capacity: " + groupThousands(a.capacity);
        // Level 1 is ticked whatever the stored level, so a stored 0 still shows one arena
        // reached.
        v.tick[i] = level == 1 || s.ludus.arenaLevel >= level;
    }
    for (int k = 1; k < ArenaLevelSlots; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const ArenaLevel& a = s.arenaLevels[k];
        v.wins[i] = "Career Wins for Promotion: " + groupThousands(a.promotionWins);
        v.price[i] = groupThousands(a.promotionPrice);
        // At arena level 2, promotion 1 is gone while 2 and 3 are still shown.
        v.promotionShown[i] = s.ludus.arenaLevel <= k;
    }
    return v;
}

bool canPromoteArena(const GameState& s, int k)
{
    // The top level has no promotion above it, and k must be in range before it indexes the table
    // below.
    if (k < 1 || k >= ArenaLevelSlots) return false;
    const ArenaLevel& a = s.arenaLevels[k];
    return s.ludus.arenaLevel == k && s.manager.careerWins >= a.promotionWins &&
           s.ludus.gold >= a.promotionPrice;
}

bool promoteArena(GameState& s, int k)
{
    if (!canPromoteArena(s, k)) return false;
    s.ludus.arenaLevel = static_cast<std::int16_t>(k + 1);
    // The price belongs to the level being left, so it is read with k and not with the level just
    // raised.
    s.ludus.gold -= s.arenaLevels[k].promotionPrice;
    return true;
}

}  // namespace corvale
