#pragma once

// What a match day needs before it starts: the special match type, the four league matches
// of the other eight league warriors, their odds, the bribe offer of today's opponent and the
// strengthening of that opponent on a "brew" day. A new game draws them for day one; the day
// end and the new season draw them again with the same operations.

#include <string_view>

#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

struct GameState;
struct LeagueWarrior;

// A roll 1-100; at most 25 makes the day special and a roll 1-22 picks its key into
// Calendar.matchType. An ordinary day leaves the field as it is (callers empty it first).
void drawMatchType(GameState& state, RandomSource& rng);
// The picture of a special match key; empty for an ordinary day or an unknown key.
std::string_view matchTypePicture(std::string_view key);

// RivalMatch 1-4 sides A and B: each side randomInt(1, 9), drawn again while it is today's
// opponent (MatchState.opponentIndex) or a side already filled. The caller sets the opponent.
void drawLeaguePairings(GameState& state, RandomSource& rng);

// A roll randomInt(1, rollMax) above the Intangibles of today's opponent sets
// DayLedger.bribeOffer to 75-400; otherwise nothing is written. A new game rolls 1-120.
// raisedBy3Percent compares the roll raised by 3 % of itself (Master Manipulator).
void drawBribeOffer(GameState& state, RandomSource& rng, int rollMax = DayOneBribeRoll,
                    bool raisedBy3Percent = false);

// The odds texts of the four league matches: the side with the higher rating (side A on a
// tie) is the favourite and gets the text of a roll 1-7; the other side the underdog's text of
// a roll 1-100 in the given bands.
void drawOdds(GameState& state, RandomSource& rng, const UnderdogBands& bands);
// Day one's odds: underdog bands 1-85, 86-95, 96-100.
void drawDayOneOdds(GameState& state, RandomSource& rng);

// On a "brew" day: +25 to the Strength, Speed, Agility and Durability of today's opponent,
// whose slot is noted (DayLedger.brewBonusSlot) so the day end takes back exactly that. The
// saved game leaves the bonus out (a loaded day is an ordinary one).
void applyBrewMatchBonus(GameState& state);
// Takes the "brew" day's +25 back from the four stats of the warrior who holds it.
void takeBackBrewMatchBonus(LeagueWarrior& w);

}  // namespace corvale
