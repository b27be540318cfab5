/*
 * Copies the game state into a view that is ready to draw, leaving the state unchanged. The league
 * table is ordered by sorting slot numbers rather than warriors, so each row still knows its slot.
 */
#include "hub/standings.h"

#include <algorithm>
#include <numeric>

#include "league/events.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {

namespace {

// A template, so that roster and league warriors share one caption format; they need only have the
// same member names.
template <typename W>
std::string recordCaption(const W& w)
{
    return w.name + "  " + recordText(w.seasonWins, w.seasonLosses, w.seasonKills) + " (" +
           recordText(w.careerWins, w.careerLosses, w.careerKills) + ")";
}

template <typename W>
std::array<int, 5> fiveStats(const W& w)
{
    return {w.strength, w.speed, w.agility, w.durability, w.intangibles};
}

StandingsRow leagueRow(const GameState& state, int slot)
{
    const LeagueWarrior& w = state.league[slot];
    StandingsRow row;
    row.slot = slot;
    row.caption = recordCaption(w) + "  Age:" + std::to_string(w.age);
    row.stats = fiveStats(w);
    row.leaguePoints = w.leaguePoints;
    row.injured = !w.isHealthy();
    if (row.injured) row.injuryTip = w.injury + " " + std::to_string(w.injuryPercent) + "%";
    return row;
}

}  // namespace

StandingsView standingsView(const GameState& state)
{
    StandingsView view;
    view.headline = state.dayLog.headline;

    const int leader = leadingRosterSlot(state);
    // Zero means no leader, so it is tested before the roster is indexed.
    if (leader != 0 && !state.roster[leader].isEmpty()) {
        const RosterWarrior& w = state.roster[leader];
        view.top.shown = true;
        view.top.slot = leader;
        view.top.caption = recordCaption(w);
        view.top.stats = fiveStats(w);
        view.top.leaguePoints = w.leaguePoints;
    }

    std::array<int, LeagueSlots> order{};
    // League slots count from 1, so the list starts as 1, 2, 3 and so on.
    std::iota(order.begin(), order.end(), 1);
    // If slots 1, 2 and 3 have 2, 5 and 5 points, their order becomes 2, 3, 1.
    if (state.calendar.day != 1) {
        // Most points first; equal points keep their slot order.
        std::stable_sort(order.begin(), order.end(), [&state](int a, int b) {
            return state.league[a].leaguePoints > state.league[b].leaguePoints;
        });
    }
    for (std::size_t r = 0; r < order.size(); ++r) view.rows[r] = leagueRow(state, order[r]);
    return view;
}

}  // namespace corvale
