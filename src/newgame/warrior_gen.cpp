/*
 * Fills warrior records with random draws, either for one slot or for a whole group. The
 * single-slot generators complete one warrior's fields in a row, while the group generators make
 * separate passes over the slots; both use the same small draw helpers. The order of statements
 * decides which draw feeds which field, so moving one changes the outcome for a given random
 * sequence. Later fields also read earlier ones: a full name needs the first name, and a free
 * agent's record needs his age, his kills his wins, his fee his attributes and potential.
 */
#include "newgame/warrior_gen.h"

#include "newgame/traits.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

// A template, because the roster, free-agent and recruit types share these field names. The band
// has to be picked first, since the weight range comes from it; the inches use one range for every
// band.
template <typename W>
void drawBodyOf(W& w, RandomSource& rng)
{
    const HeightBand& band = heightBandOf(rng.randomInt(1, HeightBandRoll));
    w.heightFeet = band.feet;
    w.weight = draw(rng, band.weight);
    w.heightInches = draw(rng, HeightInches);
}

template <typename W>
void drawColoursOf(W& w, RandomSource& rng)
{
    // A roll of 1 to 5 becomes index 0 to 4, so both colour tables need at least five entries.
    w.hairColor = std::string(HairColors[static_cast<std::size_t>(rng.randomInt(1, 5) - 1)]);
    w.eyeColor = std::string(EyeColors[static_cast<std::size_t>(rng.randomInt(1, 5) - 1)]);
}

template <typename W>
void drawPhysiqueOf(W& w, RandomSource& rng)
{
    drawBodyOf(w, rng);
    drawColoursOf(w, rng);
}

const std::string& firstNamePick(RandomSource& rng, const TextLists& lists)
{
    return lists.firstNames.pick(rng);
}

std::string withSurname(const std::string& first, RandomSource& rng, const TextLists& lists)
{
    return first + " " + lists.surnames.pick(rng);
}

}  // namespace

std::string drawWarriorName(RandomSource& rng, const TextLists& lists)
{
    const std::string first = firstNamePick(rng, lists);
    return withSurname(first, rng, lists);
}

void drawPhysique(RosterWarrior& warrior, RandomSource& rng)
{
    drawPhysiqueOf(warrior, rng);
}
void drawPhysique(FreeAgent& warrior, RandomSource& rng)
{
    drawPhysiqueOf(warrior, rng);
}
void drawPhysique(DraftRecruit& warrior, RandomSource& rng)
{
    drawPhysiqueOf(warrior, rng);
}

void drawBody(DraftRecruit& warrior, RandomSource& rng)
{
    drawBodyOf(warrior, rng);
}
void drawColours(DraftRecruit& warrior, RandomSource& rng)
{
    drawColoursOf(warrior, rng);
}

void generateRosterWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges)
{
    // Slots count from 1, as in the loops further down.
    RosterWarrior& w = state.roster[slot];
    w.firstName = firstNamePick(rng, lists);
    w.name = withSurname(w.firstName, rng, lists);
    w.age = rng.randomInt(ranges.ageMin, ranges.ageMax);
    drawPhysique(w, rng);
    for (Stat stat : AllStats) {
        currentStat(w, stat) = rng.randomInt(ranges.statMin, ranges.statMax);
        // The base value copies the draw instead of making a second one: a roll of 60 sets both to
        // 60.
        baseStat(w, stat) = currentStat(w, stat);
    }
    w.potential = rng.randomInt(ranges.potentialMin, ranges.potentialMax);
}

void generateLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges)
{
    // The reference writes the first name into the day log, where it stays after the call. The
    // overload below takes a given name and leaves the log alone.
    std::string& first = state.dayLog.generatedFirstNames[slot];
    first = firstNamePick(rng, lists);
    generateLeagueWarrior(state, rng, lists, slot, ranges, first);
}

void generateLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges, const std::string& firstName)
{
    LeagueWarrior& w = state.league[slot];
    w.name = withSurname(firstName, rng, lists);
    w.age = rng.randomInt(ranges.ageMin, ranges.ageMax);
    for (Stat stat : AllStats) currentStat(w, stat) = rng.randomInt(ranges.statMin, ranges.statMax);
    w.potential = rng.randomInt(ranges.potentialMin, ranges.potentialMax);
}

void generateNewGameWarriors(GameState& state, RandomSource& rng, const TextLists& lists)
{
    const WarriorRanges& r = NewGameRosterRanges;
    for (RosterWarrior& w : state.roster) w.firstName = firstNamePick(rng, lists);
    for (RosterWarrior& w : state.roster) w.name = withSurname(w.firstName, rng, lists);
    for (RosterWarrior& w : state.roster) w.age = rng.randomInt(r.ageMin, r.ageMax);
    for (RosterWarrior& w : state.roster) drawBodyOf(w, rng);
    for (RosterWarrior& w : state.roster) drawColoursOf(w, rng);
    for (Stat stat : AllStats) {
        for (RosterWarrior& w : state.roster) {
            currentStat(w, stat) = rng.randomInt(r.statMin, r.statMax);
            baseStat(w, stat) = currentStat(w, stat);
        }
    }
    for (RosterWarrior& w : state.roster)
        w.potential = rng.randomInt(r.potentialMin, r.potentialMax);

    const WarriorRanges& l = NewGameLeagueRanges;
    for (LeagueWarrior& w : state.league)
        w.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    // The day log holds the league's first names by slot, and the surname pass below reads them
    // back, so this pass must come first.
    for (std::string& first : state.dayLog.generatedFirstNames) first = firstNamePick(rng, lists);
    for (int slot = 1; slot <= LeagueSlots; ++slot)
        state.league[slot].name = withSurname(state.dayLog.generatedFirstNames[slot], rng, lists);
    for (LeagueWarrior& w : state.league) w.age = rng.randomInt(l.ageMin, l.ageMax);
    for (Stat stat : AllStats) {
        for (LeagueWarrior& w : state.league)
            currentStat(w, stat) = rng.randomInt(l.statMin, l.statMax);
    }
    for (LeagueWarrior& w : state.league)
        w.potential = rng.randomInt(l.potentialMin, l.potentialMax);
}

int drawFreeAgentKills(RandomSource& rng, int careerWins)
{
    // No wins means no draw; for 0 wins the upper bound below would be -1.
    if (careerWins <= 0) return 1;
    // Integer division sets the odds: with 12 wins the draw is 0 to 59, giving 1 kill for 0-24, 2
    // for 25-49 and 3 for 50-59. Up to 5 wins the draw stays below 25, so the result is 1.
    return 1 + rng.randomInt(0, 5 * careerWins - 1) / 25;
}

int drawSigningFee(RandomSource& rng, const FreeAgent& a)
{
    int fee = FreeAgentBaseFee;
    for (int value : {a.strength, a.speed, a.agility, a.durability, a.intangibles, a.potential}) {
        // A value of 70 passes on 70 of 100 rolls, and one of 100 or more on every roll. Only a
        // pass draws a fee step, so the number of draws varies with the outcome. Passes worth 15,
        // 20 and 40 give 250 + 75 = 325.
        if (rng.randomInt(1, 100) <= value) fee += draw(rng, FreeAgentFeeStep);
    }
    return fee;
}

namespace {

void drawFreeAgentWins(FreeAgent& a, RandomSource& rng)
{
    a.careerWins = draw(rng, FreeAgentWins);
    // Strictly older: an agent exactly at FreeAgentVeteranAge gets no bonus and uses no draw for
    // it.
    if (a.age > FreeAgentVeteranAge) a.careerWins += draw(rng, FreeAgentVeteranBonus);
}

void drawFreeAgentLosses(FreeAgent& a, RandomSource& rng)
{
    a.careerLosses = draw(rng, FreeAgentLosses);
    if (a.age > FreeAgentVeteranAge) a.careerLosses += draw(rng, FreeAgentVeteranBonus);
}

}  // namespace

void generateFreeAgent(GameState& state, RandomSource& rng, const TextLists& lists, int slot)
{
    FreeAgent& a = state.freeAgents[slot];
    a.firstName = firstNamePick(rng, lists);
    a.name = withSurname(a.firstName, rng, lists);
    a.age = draw(rng, FreeAgentAge);
    for (Stat stat : AllStats) currentStat(a, stat) = draw(rng, FreeAgentStat);
    a.potential = draw(rng, FreeAgentPotential);
    drawFreeAgentWins(a, rng);
    drawFreeAgentLosses(a, rng);
    a.careerKills = drawFreeAgentKills(rng, a.careerWins);
    a.signingFee = drawSigningFee(rng, a);
}

void generateNewGameFreeAgents(GameState& state, RandomSource& rng, const TextLists& lists)
{
    auto& pool = state.freeAgents;
    for (FreeAgent& a : pool) a.firstName = firstNamePick(rng, lists);
    for (FreeAgent& a : pool) a.name = withSurname(a.firstName, rng, lists);
    for (FreeAgent& a : pool) a.age = draw(rng, FreeAgentAge);

    for (int slot = 1; slot <= RosterSlots; ++slot) {
        // The call below has no slot argument; the slot travels in handOverValue, which must be
        // set before each call. The same holds for fatrait in the next loop.
        state.ui.handOverValue = slot;
        trait(state, rng);
    }
    for (int slot = 1; slot <= FreeAgentSlots; ++slot) {
        state.ui.handOverValue = slot;
        fatrait(state, rng);
    }

    for (FreeAgent& a : pool) drawBodyOf(a, rng);
    for (FreeAgent& a : pool) drawColoursOf(a, rng);
    for (Stat stat : AllStats) {
        for (FreeAgent& a : pool) currentStat(a, stat) = draw(rng, FreeAgentStat);
    }
    for (FreeAgent& a : pool) a.potential = draw(rng, FreeAgentPotential);
    for (FreeAgent& a : pool) drawFreeAgentWins(a, rng);
    for (FreeAgent& a : pool) drawFreeAgentLosses(a, rng);
    for (FreeAgent& a : pool) a.careerKills = drawFreeAgentKills(rng, a.careerWins);
    for (FreeAgent& a : pool) a.signingFee = drawSigningFee(rng, a);
}

void refillFreeAgentPool(GameState& state, RandomSource& rng, const TextLists& lists)
{
    auto& pool = state.freeAgents;
    for (int slot = 1; slot <= FreeAgentSlots; ++slot) {
        state.ui.scratchIndex = slot;
        pool[state.ui.scratchIndex].firstName = firstNamePick(rng, lists);
    }
    for (FreeAgent& a : pool) a.name = withSurname(a.firstName, rng, lists);
    for (FreeAgent& a : pool) a.age = draw(rng, FreeAgentAge);
    for (FreeAgent& a : pool)
        a.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    for (Stat stat : AllStats) {
        for (FreeAgent& a : pool) currentStat(a, stat) = draw(rng, FreeAgentStat);
    }
    for (FreeAgent& a : pool) a.potential = draw(rng, FreeAgentPotential);
    for (FreeAgent& a : pool) drawFreeAgentWins(a, rng);
    for (FreeAgent& a : pool) drawFreeAgentLosses(a, rng);
    for (FreeAgent& a : pool) a.careerKills = drawFreeAgentKills(rng, a.careerWins);
    // The fee pass has to stay behind the attribute and potential passes: the slots still hold the
    // previous agents' values until those run, and an earlier fee would be priced on them.
    for (FreeAgent& a : pool) a.signingFee = drawSigningFee(rng, a);
}

}  // namespace corvale
