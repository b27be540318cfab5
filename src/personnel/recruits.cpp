/*
 * Fills the draft recruits field by field from random draws, taking one field across the whole
 * group before the next. The first names go through the day log, where the later surname step
 * picks them up.
 */
#include "personnel/recruits.h"

#include "newgame/traits.h"
#include "newgame/warrior_gen.h"
#include "personnel/scouting_notes.h"

namespace corvale {

void generateRecruits(GameState& state, RandomSource& rng, const TextLists& lists)
{
    auto& recruits = state.draftRecruits;
    auto& firstNames = state.dayLog.generatedFirstNames;
    const WarriorRanges& r = AcademyRanges;
    // These must be drawn before the surname loop below, which reads them back to build the full
    // names.
    for (int i = 1; i <= DraftRecruitSlots; ++i) firstNames[i] = lists.firstNames.pick(rng);
    for (DraftRecruit& d : recruits)
        d.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    for (DraftRecruit& d : recruits) d.trait = std::string(drawTrait(rng));
    for (int i = 1; i <= DraftRecruitSlots; ++i)
        recruits[i].name = firstNames[i] + " " + lists.surnames.pick(rng);
    for (DraftRecruit& d : recruits) d.age = rng.randomInt(r.ageMin, r.ageMax);
    for (DraftRecruit& d : recruits) drawBody(d, rng);
    for (DraftRecruit& d : recruits) drawColours(d, rng);
    // The stat loop is the outer one. Swapping the loops would give the same random sequence to
    // different recruits and stats.
    for (Stat stat : AllStats) {
        for (DraftRecruit& d : recruits) currentStat(d, stat) = rng.randomInt(r.statMin, r.statMax);
    }
    for (DraftRecruit& d : recruits) d.potential = rng.randomInt(r.potentialMin, r.potentialMax);
    for (DraftRecruit& d : recruits) {
        const int n = static_cast<int>(ScoutingNotes.size());
        d.scoutingNote =
            std::string(ScoutingNotes[static_cast<std::size_t>(rng.randomInt(1, n) - 1)]);
    }
}

}  // namespace corvale
