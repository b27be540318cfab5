/*
 * Fills a killed league warrior's slot with a newly generated one, writing the dead man to the
 * Memorial on the way.
 */
#include "match/replacement.h"

#include "newgame/warrior_gen.h"
#include "state/halls.h"
#include "state/tables.h"

namespace corvale {

void resetLeagueSlot(LeagueWarrior& w)
{
    w.leaguePoints = 0;
    clearInjury(w);
    w.seasonWins = w.seasonLosses = w.seasonKills = 0;
    w.careerWins = w.careerLosses = w.careerKills = 0;
}

void replaceKilledLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists,
                                int slot, const WarriorRanges& ranges, ReplacementPortrait portrait)
{
    LeagueWarrior& w = state.league[slot];
    if (portrait == ReplacementPortrait::Redraw)
        w.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    // w refers to the slot itself, so the dead man's name and record must be entered before the
    // two calls below overwrite them.
    addMemorialEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills,
                     std::string(FateKilledInBattle));
    resetLeagueSlot(w);
    generateLeagueWarrior(state, rng, lists, slot, ranges);
}

}  // namespace corvale
