#pragma once

// Making warriors: names, bodies, attributes and potential for the roster, the league and
// the free-agent pool. Each generator takes its ranges from the caller, so every place that
// creates warriors (a new game, a killed or retired league warrior's successor, the academy)
// uses the same draws with ranges of its own.

#include <string>

#include "persistence/text_lists.h"
#include "state/random.h"
#include "state/warriors.h"
#include "state/world_tables.h"

namespace corvale {

struct GameState;

// A full name: a first name (randomInt(1, 207) of the first-name list), one blank, a surname
// (randomInt(1, 223) of the surname list). Nothing keeps names unique.
std::string drawWarriorName(RandomSource& rng, const TextLists& lists);

// Height band with its weight, then the inches, hair colour and eye colour.
void drawPhysique(RosterWarrior& warrior, RandomSource& rng);
void drawPhysique(FreeAgent& warrior, RandomSource& rng);
void drawPhysique(DraftRecruit& warrior, RandomSource& rng);

// The two halves of drawPhysique, for generators that draw every warrior's body before any
// warrior's looks: the height band with its weight, then the inches; the hair, then the eyes.
void drawBody(DraftRecruit& warrior, RandomSource& rng);
void drawColours(DraftRecruit& warrior, RandomSource& rng);

// Roster slot 1-3: name, age, physique, the five attributes with their base copies, potential.
// Trait, portrait, records, injury, contract, energy and the rest of the slot stay.
void generateRosterWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges);
// League slot 1-9: name, age, the five attributes, potential. Everything else stays, the
// portrait included.
void generateLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges);
// The same with the first name given (a made-up one): the surname is drawn, then the age, the
// five attributes and the potential.
void generateLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                           const WarriorRanges& ranges, const std::string& firstName);
// The twelve warriors of a new game, field by field over the slots: the roster with
// NewGameRosterRanges, the nine league portraits, then the league with NewGameLeagueRanges.
void generateNewGameWarriors(GameState& state, RandomSource& rng, const TextLists& lists);

// Free-agent slot 1-5: name, age, attributes, potential, career record and signing fee.
// Portrait, body, colours and trait stay.
void generateFreeAgent(GameState& state, RandomSource& rng, const TextLists& lists, int slot);
// Career kills of a free agent with this many career wins: 1 plus the integer part of a real
// drawn from [0, wins / 5). Drawn as randomInt(0, 5 * wins - 1) / 25, which has exactly
// that distribution.
int drawFreeAgentKills(RandomSource& rng, int careerWins);
// The signing fee of a free agent: 250, plus 15-40 for each of his five attributes and his
// potential whose test randomInt(1, 100) <= value succeeds.
int drawSigningFee(RandomSource& rng, const FreeAgent& agent);

// The free-agent step of a new game, which also draws the roster traits: names and ages of
// the five agents, the traits of roster slots 1-3 and agents 1-5 (through the hand-over
// value, left at 5), then the agents' bodies, colours, attributes, potential, records and
// fees, field by field over the slots.
void generateNewGameFreeAgents(GameState& state, RandomSource& rng, const TextLists& lists);

// The new season's pool: all five agents drawn anew, signed or not, field by field over the
// slots: the first names (UiState.scratchIndex names the agent whose first name is drawn, left
// at 5), the surnames, ages, portraits, the five attributes, potential, wins, losses, kills and
// fees. Each slot keeps its trait, body and colours.
void refillFreeAgentPool(GameState& state, RandomSource& rng, const TextLists& lists);

}  // namespace corvale
