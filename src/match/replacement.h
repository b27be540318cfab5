#pragma once

// A league warrior who died in the arena is written to the Memorial and a new warrior takes
// his league slot at once, so the league always has nine warriors.

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// The ranges of a killed warrior's successor: age 17-21, the five attributes and the
// potential 25-79 each.
inline constexpr WarriorRanges ReplacementLeagueRanges{17, 21, 25, 79, 25, 79};

// A league slot made ready for its next warrior: season and career records and league points
// 0, "Healthy" with no injury or injury losses. The ratings are the successor's to draw.
void resetLeagueSlot(LeagueWarrior& w);

enum class ReplacementPortrait {
    Redraw,  // a new portrait 1-90 is drawn first (the round driver's kill)
    Keep,    // the successor shows the dead warrior's picture (a kill by an extra attack)
};

// Replaces the dead warrior of league slot 1-9, in this order: [the portrait roll]; the
// Memorial entry with his career record and "Killed in Battle"; league points 0, "Healthy"
// and no injury; a new name from the lists loaded at start-up, age, five attributes and
// potential within `ranges`; all records 0. The funeral names are the caller's
// (recordArenaDeath), as are the head-to-head column and the match outcome.
void replaceKilledLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists,
                                int slot, const WarriorRanges& ranges = ReplacementLeagueRanges,
                                ReplacementPortrait portrait = ReplacementPortrait::Redraw);

}  // namespace corvale
