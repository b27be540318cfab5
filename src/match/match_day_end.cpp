/*
 * Clears what a match leaves in the game state once it is over. The temporary boosts go first,
 * then the orders, bleeding and box score; clearMatchLeftovers runs both steps in that order. The
 * funeral notice is separate: reading it also clears it.
 */
#include "match/match_day_end.h"

#include "roster/warrior_stats.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

void cleanup(GameState& s)
{
    const int slot = s.ludus.primarySlot;
    if (slot >= 1 && slot <= RosterSlots) {
        const RosterWarrior& w = s.roster[slot];
        // Both marks are tested before the lines below end the boosts; with the bonus mark already
        // 0, a bonus without a brew would leave the raised stats standing.
        if (w.brewTaken != 0 || s.match.performanceBonusActive == 1) restoreCurrentStats(s, slot);
    }
    endBrewBoosts(s);
    s.match.performanceBonusActive = 0;
}

void clearMatchFigures(GameState& s)
{
    MatchState& m = s.match;
    m.attackTactic = 0;
    m.cautiousTactic = 0;
    m.tacticLocked = 0;
    m.playerBleeding = 0;
    m.opponentBleeding = 0;
    // Copied out first, since the fresh BoxScore wipes the names too.
    const std::string playerName = s.boxScore.playerName, opponentName = s.boxScore.opponentName;
    s.boxScore = BoxScore{};
    s.boxScore.playerName = playerName;
    s.boxScore.opponentName = opponentName;
}

void clearMatchLeftovers(GameState& s)
{
    cleanup(s);
    clearMatchFigures(s);
}

bool takeFuneralNotice(GameState& s)
{
    // Read before the reset, so a second call returns false.
    const bool pending = s.dayLog.deathToday == 1;
    s.dayLog.deathToday = 0;
    return pending;
}

}  // namespace corvale
