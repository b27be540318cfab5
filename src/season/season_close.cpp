/*
 * Records the season's champion, then closes the season by shortening contracts and rolling for
 * retirements. recordChampion reads the seeds and the primary slot, so both must still be those of
 * the championship when it runs. closeSeason decides who retires and leaves the handling of each
 * case to the host, passing the slot and the reason through the UI state.
 */
#include "season/season_close.h"

#include "season/championship.h"
#include "state/halls.h"

namespace corvale {
namespace {

constexpr int RetirementRollMax = 1000;
constexpr std::int32_t RetiringInjuryPercent = 15;
constexpr int InjuryRetirementLimit = 80;

int retirementRoll(RandomSource& rng)
{
    return rng.randomInt(1, RetirementRollMax);
}

}  // namespace

std::string championTitle(const GameState& s)
{
    return "The Victor and Ultimate Gladiator Champion of Season " +
           std::to_string(s.calendar.season) + " is:";
}

ChampionRecord recordChampion(GameState& s)
{
    std::int32_t champion = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        const std::int32_t value = seedValue(s.championship, seed);
        // Later seeds overwrite earlier ones, so with a single seed left the loop finds it
        // wherever it stands.
        if (value != 0) champion = value;
    }
    ChampionRecord out;
    out.name = seedName(s, champion);
    // Returning here, before the prize and claimHallEntry, leaves the gold and the Tome untouched
    // when there is no champion.
    if (out.name.empty()) return out;

    std::int32_t wins = 0, losses = 0, kills = 0;
    if (champion == ChampionshipPlayerSeed) {
        const RosterWarrior& w = s.roster[s.ludus.primarySlot];
        out.school = true;
        wins = w.careerWins;
        losses = w.careerLosses;
        kills = w.careerKills;
        s.ludus.gold += SchoolChampionPrize;
    } else {
        const LeagueWarrior& w = s.league[champion];
        wins = w.careerWins;
        losses = w.careerLosses;
        kills = w.careerKills;
    }
    out.tomeEntry = claimHallEntry(s.tome);
    TomeEntry& e = s.tome[out.tomeEntry];
    e.name = out.name;
    e.careerWins = wins;
    e.careerLosses = losses;
    e.careerKills = kills;
    e.season = s.calendar.season;
    return out;
}

// The limit is a chance in thousandths: at 58 it is 100, so rolls 1 to 100 retire him, or 10 %.
// Rolls start at 1, which makes a limit of 0 unreachable.
int ageRetirementLimit(std::int32_t age)
{
    if (age <= 34) return 0;
    if (age <= 42) return 7;
    if (age <= 50) return 15;
    if (age <= 55) return 25;
    if (age <= 60) return 100;
    if (age <= 70) return 200;
    return 400;
}

bool retiresByAge(std::int32_t age, int roll)
{
    return roll <= ageRetirementLimit(age);
}

bool retiresByInjury(std::int32_t injuryPercent, int roll)
{
    return injuryPercent >= RetiringInjuryPercent && roll <= InjuryRetirementLimit;
}

void closeSeason(GameState& s, RandomSource& rng, SeasonCloseHost& host)
{
    s.championship.semiFinalMatch = 0;
    s.championship.finalMatch = 0;
    s.match.playerBleeding = 0;
    s.match.opponentBleeding = 0;
    // The test keeps a contract already at 0 from turning negative.
    for (RosterWarrior& w : s.roster)
        if (w.contractSeasons > 0) w.contractSeasons -= 1;

    auto notice = [&](int slot, bool injury, bool roster) {
        s.ui.handOverValue = slot;
        s.ui.retirementForInjury = injury ? 1 : 0;
        if (roster)
            host.showRosterRetirement();
        else
            host.showLeagueRetirement();
    };

    for (int slot = 1; slot <= RosterSlots; ++slot) {
        // Rolled before the slot is looked at, so empty slots use up a draw too and the sequence
        // does not depend on who is present.
        const int roll = retirementRoll(rng);
        // Fetched anew in each loop, because an earlier notice may have changed the slots.
        const RosterWarrior& w = s.roster[slot];
        if (!w.isEmpty() && retiresByAge(w.age, roll)) notice(slot, false, true);
    }
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        const int roll = retirementRoll(rng);
        const LeagueWarrior& w = s.league[slot];
        if (!w.isEmpty() && retiresByAge(w.age, roll)) notice(slot, false, false);
    }
    // One roll decides for the whole roster: at 50, every occupied slot with an injury of 15 % or
    // more gets a notice, and at 81 none does.
    const int sharedRoll = retirementRoll(rng);
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = s.roster[slot];
        if (!w.isEmpty() && retiresByInjury(w.injuryPercent, sharedRoll)) notice(slot, true, true);
    }
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        const int roll = retirementRoll(rng);
        const LeagueWarrior& w = s.league[slot];
        if (!w.isEmpty() && retiresByInjury(w.injuryPercent, roll)) notice(slot, true, false);
    }
    s.ui.retirementForInjury = 0;
}

}  // namespace corvale
