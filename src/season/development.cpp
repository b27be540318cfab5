/*
 * Moves the potential and combat stats of warriors one step by the band their age falls in. Roster
 * and league both take their band from developmentBand and turn each roll into a change with
 * statChangeFor. Ages are read here and never raised, so birthdays must come first.
 */
#include "season/development.h"

#include <algorithm>

#include "roster/warrior_stats.h"

namespace corvale {
namespace {

std::string changeText(int change)
{
    if (change == 0) return {};
    return (change > 0 ? "+" : "") + std::to_string(change);
}

int nextRosterPotential(const DevelopmentBand& band, int potential, int p, int d)
{
    switch (band.rosterPotentialRule) {
        // A potential of 150 rises on 150 of the 200 rolls, so a higher potential is likelier to
        // grow.
        case RosterPotentialRule::RiseOnRoll:
            return p <= potential ? potential + d : potential;
        case RosterPotentialRule::RiseOrFallOnRoll:
            return p <= potential ? potential + d : potential - d;
        case RosterPotentialRule::FallOnMissedRoll:
            return p > potential ? potential - d : potential;
        case RosterPotentialRule::FallToZero:
            break;
    }
    return std::max(0, potential - d);
}

}  // namespace

const DevelopmentBand& developmentBand(int age)
{
    for (const DevelopmentBand& band : DevelopmentByAge) {
        if (age <= band.ageMax) return band;
    }
    return DevelopmentByAge.back();
}

int statChangeFor(const StatOutcomes& outcomes, int roll)
{
    for (const StatOutcome& o : outcomes) {
        // The first match wins, so the outcomes must ascend: in VeteranStats a roll of 15 passes
        // 10 and stops at 20 for +1, and 55 gives -2.
        if (roll <= o.rollMax) return o.change;
    }
    return 0;
}

DevelopmentChanges developRosterSlot(GameState& state, RandomSource& rng, int slot)
{
    DevelopmentChanges changes;
    if (!SlotArray<RosterWarrior, RosterSlots>::inRange(slot)) return changes;
    RosterWarrior& w = state.roster[slot];
    if (w.isEmpty()) return changes;

    const DevelopmentBand& band = developmentBand(w.age);
    const int p = rng.randomInt(1, RosterPotentialRoll);
    // Drawn even when the rule then leaves the potential alone, so p does not alter the sequence
    // of draws.
    const int d = draw(rng, band.rosterPotentialStep);
    w.potential = nextRosterPotential(band, w.potential, p, d);

    for (std::size_t i = 0; i < CombatStats.size(); ++i) {
        const Stat s = CombatStats[i];
        const int rolled = statChangeFor(band.rosterStats, rng.randomInt(1, DevelopmentStatRoll));
        const int applied = changeLastingStat(w, s, rolled);
        if (applied == 0) continue;
        changes[i] = changeText(applied);
    }
    return changes;
}

std::string rosterDevelopmentLine(const std::string& name, const DevelopmentChanges& changes)
{
    // Must follow the order of CombatStats, whose index developRosterSlot uses to fill the
    // changes.
    static constexpr std::array<const char*, 4> Names = {"Strength", "Speed", "Agility",
                                                         "Durability"};
    std::string line = name + ":";
    for (std::size_t i = 0; i < Names.size(); ++i) {
        line += std::string(" ") + Names[i] + ": ";
        // Changes of "+2", "", "-1", "" read " Strength: +2, Speed: +0 Agility: -1, Durability:
        // +0".
        line += changes[i].empty() ? "+0" : changes[i] + ",";
    }
    return line;
}

void developLeague(GameState& state, RandomSource& rng)
{
    for (LeagueWarrior& w : state.league) {
        const DevelopmentBand& band = developmentBand(w.age);
        w.potential = std::max(0, w.potential - draw(rng, band.leaguePotentialLoss));
    }
    for (LeagueWarrior& w : state.league) {
        const DevelopmentBand& band = developmentBand(w.age);
        for (Stat s : CombatStats) {
            const int rolled =
                statChangeFor(band.leagueStats, rng.randomInt(1, DevelopmentStatRoll));
            // Tested after the roll, so a spent potential blocks the gain without shifting later
            // draws. The potential is the one already lowered by the first loop.
            if (rolled > 0 && w.potential <= 0) continue;
            std::int32_t& stat = currentStat(w, s);
            stat += changeWithinFloor(rolled, stat);
        }
    }
}

}  // namespace corvale
