#include "match/match_day_end.h"

#include "match/match_state.h"
#include "roster/warrior_stats.h"
#include "state/tables.h"

namespace corvale {

void payMatchRewards(GameState& s, RandomSource& rng)
{
    if (s.match.playerWon != WonByDefeat && s.match.playerWon != WonByKill) return;
    int gained = rng.randomInt(1, 2);
    if (s.calendar.matchType == MatchTypeRoyalGuest) gained += 2;
    s.match.influenceGained = gained;
    s.ludus.influence += gained;
}

void clearMatchLeftovers(GameState& s)
{
    MatchState& m = s.match;
    m.attackTactic = 0;
    m.cautiousTactic = 0;
    m.tacticLocked = 0;
    m.playerBleeding = 0;
    m.opponentBleeding = 0;
    const std::string playerName = s.boxScore.playerName, opponentName = s.boxScore.opponentName;
    s.boxScore = BoxScore{};
    s.boxScore.playerName = playerName;
    s.boxScore.opponentName = opponentName;
    const int slot = s.ludus.primarySlot;
    if (slot >= 1 && slot <= RosterSlots) {
        RosterWarrior& w = s.roster[slot];
        if (w.brewTaken != 0 || m.performanceBonusActive == 1) restoreCurrentStats(s, slot);
    }
    m.performanceBonusActive = 0;
}

void applyIllegalTacticsBar(GameState& s)
{
    Ludus& l = s.ludus;
    if (l.barredSlot > 0 && l.illegalTacticsFired == 1) {
        l.primarySlot = 0;
    } else if (l.barredSlot > 0) {
        l.primarySlot = l.barredSlot;
        l.barredSlot = 0;
    }
}

bool takeFuneralNotice(GameState& s)
{
    const bool pending = s.dayLog.deathToday == 1;
    s.dayLog.deathToday = 0;
    return pending;
}

void clearMatchWithoutDayLog(GameState& s)
{
    clearMatchLeftovers(s);
    s.ui.ambientMusicRequest = AmbientMusicRestart;
}

void closeRegularMatchDay(GameState& s)
{
    s.calendar.matchType.clear();
    applyIllegalTacticsBar(s);
}

}  // namespace corvale
