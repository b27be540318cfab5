#pragma once

// The season-end ranking: the school's best warrior and the nine league warriors scored by
// league points and career kills, sorted, and the four best seeded into the championship.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The entries of the ranking: 1 to 9 the league slots, 10 the school's entry.
inline constexpr int RankingEntries = 10;
inline constexpr int SchoolEntry = ChampionshipPlayerSeed;
// The key of the school's entry when the roster holds nobody: below every warrior's key.
inline constexpr std::int64_t NoEntryKey = -1;

// A warrior's ranking key: this season's league points times 10, plus his career kills. The
// key is worked out in 64 bits, so no record a 32-bit field holds can wrap it.
std::int64_t rankingKey(std::int32_t leaguePoints, std::int32_t careerKills);

// The school's entry: the occupied roster slot with the highest key, a tie drawn among the
// tied slots (randomInt(1, count), drawn only when there is a tie). 0 when the roster holds
// no warrior. Sets Ludus.primarySlot to it. The best key is the best of the occupied slots,
// whatever its sign, so an occupied roster always has an entry.
int pickBestRosterSlot(GameState& state, RandomSource& rng);

// The index heap sort of the ranking: returns the entries 1 to keys.size() in ascending order
// of their keys (keys[0] is entry 1's key). Equal keys come out in the order this particular
// max-heap sort leaves them, which the seeding relies on.
std::vector<int> heapSortOrder(std::span<const std::int64_t> keys);

// Everything the ranking worked out. Arrays are indexed from 1; element 0 is unused.
struct SeasonRanking {
    int bestRosterSlot = 0;               // 0 = the roster holds nobody
    std::array<std::int64_t, 11> keys{};  // keys of entries 1 to 10
    std::array<int, 11> order{};          // order[10] the best entry, order[1] the worst
    std::array<int, 5> topFour{};         // topFour[1] to [4]: the seeds
    bool playerSeeded = false;            // entry 10 is among the four
};

// The whole ranking of the last regular day: picks the school's entry, scores and sorts the
// ten entries, seeds the four best (a tie between the 4th and 5th ranked drawn as the
// position randomInt(6, 7), 6 being the 5th-ranked entry), writes Championship.seed1-4 and
// leaves Ludus.primarySlot on the school's entry when it is seeded, else 0.
SeasonRanking rankSeason(GameState& state, RandomSource& rng);

// Whether the ranking seeded the school's entry: Ludus.primarySlot names a warrior and one
// of the four seeds is the school's.
bool schoolHasContender(const GameState& state);

}  // namespace corvale
