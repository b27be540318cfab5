#pragma once

// What a match day needs before it starts: the special match type, the four league matches
// of the other eight league warriors, their odds and the bribe offer of today's opponent (the
// strengthening of that opponent on a "brew" day is in state/match_state.h, where the saved
// game takes it back too). A new game draws them for day one; the day end and the new season
// draw them again with the same operations.

#include <string_view>

#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

struct GameState;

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

}  // namespace corvale
