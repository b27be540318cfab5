/*
 * Turns the game state into the texts of the pre-fight screen and takes the player's choice of
 * attitude. enterPrefight comes first on a visit, as it has the day's figures worked out into
 * DayLedger. prefightView and earningsBreakdown then just read the state, so they can be called
 * again without changing a figure. A text left empty in either result means that there is nothing
 * to show in that place.
 */
#include "matchday/prefight.h"

#include "matchday/earnings.h"
#include "newgame/day_one.h"
#include "newgame/trait_names.h"
#include "state/match_state.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {

bool enterPrefight(GameState& s, RandomSource& rng)
{
    s.dayLedger.battleAttitude = AttitudeNormal;
    return computeDayEarnings(s, rng);
}

bool chooseAttitude(GameState& s, std::int32_t attitude)
{
    // Relies on the attitudes being consecutive numbers from Cautious to Aggressive.
    if (attitude < AttitudeCautious || attitude > AttitudeAggressive) return false;
    DayLedger& d = s.dayLedger;
    if (d.battleAttitude == attitude) return false;
    const int p = s.ludus.primarySlot;
    // The range test on p comes first so that roster[p] is not read for an unset slot; with no
    // valid primary fighter, cautious is accepted.
    if (attitude == AttitudeCautious && p >= 1 && p <= RosterSlots &&
        hasTrait(s.roster[p], TraitTotallyFearless))
        return false;
    d.battleAttitude = attitude;
    return true;
}

std::string careerLine(const std::string& name, std::int32_t wins, std::int32_t losses,
                       std::int32_t kills)
{
    return name + "  " + recordText(wins, losses, kills);
}

PrefightView prefightView(const GameState& s)
{
    PrefightView v;
    const int p = s.ludus.primarySlot;
    if (p >= 1 && p <= RosterSlots) {
        const RosterWarrior& w = s.roster[p];
        v.fighter = careerLine(w.name, w.careerWins, w.careerLosses, w.careerKills);
    }
    const int o = s.match.opponentIndex;
    if (o >= 1 && o <= LeagueSlots) {
        const LeagueWarrior& w = s.league[o];
        v.opponent = careerLine(w.name, w.careerWins, w.careerLosses, w.careerKills);
    }
    // The level indexes arenaLevels, so one outside 1 to ArenaLevelSlots falls back to 1.
    const int level =
        s.ludus.arenaLevel >= 1 && s.ludus.arenaLevel <= ArenaLevelSlots ? s.ludus.arenaLevel : 1;
    const ArenaLevel& arena = s.arenaLevels[level];
    v.location = "Location: The Arena in " + arena.city;
    v.crowdTip =
        "Attendance for this fight (max capacity is " + groupThousands(arena.capacity) + ")";
    v.attendance = groupThousands(s.dayLedger.attendance);
    v.earnings = groupThousands(s.dayLedger.earnings);
    v.matchPicture = std::string(matchTypePicture(s.calendar.matchType));
    v.kingShown = s.dayLedger.kingAttends == 1;
    return v;
}

EarningsBreakdown earningsBreakdown(const GameState& s)
{
    const DayLedger& d = s.dayLedger;
    EarningsBreakdown b;
    b.base = "Base Earnings Total: " + std::to_string(d.baseEarnings);
    if (d.attendanceBonus > 0)
        b.attendanceBonus = "Attendance Bonus: " + std::to_string(d.attendanceBonus);
    for (std::size_t i = 0; i < Promotions.size(); ++i) {
        const Promotion& p = Promotions[i];
        // A bought promotion gets its line even when it earned nothing, ending in "Bonus: 0".
        // p.bonus is a member pointer that picks the row's own ledger field.
        if (p.boughtIn(d))
            b.promotion[i] = std::string(p.name) + " Bonus: " + std::to_string(d.*p.bonus);
    }
    if (d.kingAttends == 1) b.king = "The King's Multiplier: " + d.kingMultiplierText;
    b.total = "Final Earnings Total: " + std::to_string(d.earnings);
    return b;
}

}  // namespace corvale
