/*
 * Ranks the nine league warriors together with the school's best one and writes the top four into
 * the championship as seeds. rankSeason drives it: pickBestRosterSlot chooses the school's entry,
 * rankingKey scores all entries and heapSortOrder sorts them from lowest to highest. The primary
 * slot carries the school's choice on to schoolHasContender, and is cleared if that warrior misses
 * the top four.
 */
#include "season/season_ranking.h"

namespace corvale {
namespace {

// The heap works on positions 0 to n - 1 of the index array; key(p) is the key of the entry
// at position p.
struct IndexHeap {
    std::span<const std::int64_t> keys;
    std::vector<int> order;  // entry offsets 0 to n - 1

    std::int64_t key(int p) const { return keys[static_cast<std::size_t>(order[p])]; }
    void swap(int a, int b) { std::swap(order[a], order[b]); }

    // Restores the max-heap below position a, counting only the first m positions. Positions from
    // m / 2 on have no children: with m = 5 only 0 and 1 do.
    void siftDown(int a, int m)
    {
        while (a < m / 2) {
            int j = 2 * a + 1;
            if (j + 1 < m && key(j) < key(j + 1)) j = j + 1;  // equal children: the left one
            if (key(a) >= key(j)) return;
            swap(a, j);
            a = j;
        }
    }
};

}  // namespace

std::int64_t rankingKey(std::int32_t leaguePoints, std::int32_t careerKills)
{
    // Widened before multiplying, so the product cannot overflow 32 bits. Kills can outweigh
    // points: 11 points and 18 kills make 128, ahead of 12 points and 7 kills with 127.
    return std::int64_t{leaguePoints} * 10 + careerKills;
}

int pickBestRosterSlot(GameState& s, RandomSource& rng)
{
    std::int64_t best = 0;
    bool anyone = false;
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = s.roster[slot];
        if (w.isEmpty()) continue;
        const std::int64_t key = rankingKey(w.leaguePoints, w.careerKills);
        // The first occupied slot sets the mark whatever its key, so 0 is never mistaken for a
        // real best.
        if (!anyone || key > best) best = key;
        anyone = true;
    }
    int chosen = 0;
    if (anyone) {
        std::vector<int> tied;
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const RosterWarrior& w = s.roster[slot];
            if (!w.isEmpty() && rankingKey(w.leaguePoints, w.careerKills) == best)
                tied.push_back(slot);
        }
        const int count = static_cast<int>(tied.size());
        // Draws only on a tie; a lone best slot leaves the random sequence alone.
        chosen = count == 1 ? tied[0] : tied[static_cast<std::size_t>(rng.randomInt(1, count) - 1)];
    }
    s.ludus.primarySlot = chosen;
    return chosen;
}

std::vector<int> heapSortOrder(std::span<const std::int64_t> keys)
{
    const int n = static_cast<int>(keys.size());
    IndexHeap heap{keys, {}};
    heap.order.resize(keys.size());
    for (int p = 0; p < n; ++p) heap.order[static_cast<std::size_t>(p)] = p;
    for (int p = n / 2 - 1; p >= 0; --p) heap.siftDown(p, n);
    // Each pass moves the largest remaining key to the end, so the order ascends: keys 30, 10, 20
    // give entries 2, 3, 1. Equal keys may change places.
    for (int m = n; m >= 2; --m) {
        heap.swap(0, m - 1);
        heap.siftDown(0, m - 1);
    }
    std::vector<int> entries;
    entries.reserve(keys.size());
    for (int offset : heap.order) entries.push_back(offset + 1);
    return entries;
}

SeasonRanking rankSeason(GameState& s, RandomSource& rng)
{
    SeasonRanking r;
    r.bestRosterSlot = pickBestRosterSlot(s, rng);

    for (int i = 1; i <= LeagueSlots; ++i)
        r.keys[i] = rankingKey(s.league[i].leaguePoints, s.league[i].careerKills);
    if (r.bestRosterSlot == 0) {
        r.keys[SchoolEntry] = NoEntryKey;
    } else {
        const RosterWarrior& w = s.roster[r.bestRosterSlot];
        r.keys[SchoolEntry] = rankingKey(w.leaguePoints, w.careerKills);
    }
    const std::vector<int> sorted =
        heapSortOrder(std::span<const std::int64_t>(r.keys.data() + 1, RankingEntries));
    for (int p = 1; p <= RankingEntries; ++p) r.order[p] = sorted[static_cast<std::size_t>(p - 1)];

    r.topFour[1] = r.order[10];
    r.topFour[2] = r.order[9];
    r.topFour[3] = r.order[8];
    // The order ascends, so position 10 is the leader and 7 the fourth. A clear lead over position
    // 6 needs no draw.
    if (r.keys[r.order[7]] > r.keys[r.order[6]]) {
        r.topFour[4] = r.order[7];
    } else {
        // The 4th- and 5th-ranked are level: position 6 is the 5th-ranked, 7 the 4th.
        r.topFour[4] = r.order[rng.randomInt(6, 7)];
    }

    for (int k = 1; k <= 4; ++k)
        if (r.topFour[k] == SchoolEntry) r.playerSeeded = true;
    if (!r.playerSeeded) s.ludus.primarySlot = 0;

    Championship& c = s.championship;
    c.seed1 = r.topFour[1];
    c.seed2 = r.topFour[2];
    c.seed3 = r.topFour[3];
    c.seed4 = r.topFour[4];
    return r;
}

bool schoolHasContender(const GameState& s)
{
    const int slot = s.ludus.primarySlot;
    // The range test must come first, since the slot is 0 when nobody was chosen or seeded.
    if (slot < 1 || slot > RosterSlots || s.roster[slot].isEmpty()) return false;
    const Championship& c = s.championship;
    for (int seed : {c.seed1, c.seed2, c.seed3, c.seed4})
        if (seed == SchoolEntry) return true;
    return false;
}

}  // namespace corvale
