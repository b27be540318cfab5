#pragma once

// The day's four league matches, each decided in one step: a pre-match injury may force a
// forfeit, else both sides roll a score on top of their combat rating and the higher wins; now
// and then the loser dies. The player's bet on the match is settled with its result.

#include <string>

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// The successor of a warrior killed in a league match: age 17-21, attributes and potential
// 25-85.
inline constexpr WarriorRanges LeagueMatchSuccessorRanges{17, 21, 25, 85, 25, 85};

// One row of the day log: the result line, the wager line under it (empty without a bet) and
// whether the "Upset!" mark shows.
struct LeagueMatchLine {
    std::string result;
    std::string wager;
    bool upset = false;
};

// What the league matches of one day end remember between matches.
struct LeagueDay {
    // The funeral notice was already pending from the player's own match when the day log
    // began: league deaths leave it as it is.
    bool playersNotice = false;
    // The news fields were last written by a league death of this day end (so a further death
    // makes "2kill" news, and one after that none).
    bool deathNews = false;
};

// The scores' bonus on top of the rating, the injury chance and the death chance.
inline constexpr int LeagueScoreBonusMin = 50;
inline constexpr int LeagueScoreBonusMax = 300;
inline constexpr int LeagueInjuryChance = 40;  // out of 1000
inline constexpr int LeagueDeathChance = 3;    // out of 1000
inline constexpr int LeagueNewsChance = 199;   // out of 1000: a roll below 200

// simmat1-simmat4: league match m (1-4) of RivalMatch, with its bet settled.
LeagueMatchLine simmat(GameState& state, RandomSource& rng, const TextLists& lists, int match,
                       LeagueDay& day);

// The player's bet on match m, won by side `winnerSide` (1 = A, 2 = B): a lost bet takes the
// stake, a won bet pays stake x the winner's odds (and counts for a gold mission), a bet on an
// unknown odds text pays nothing. The bet fields end at 0. Returns the wager line.
std::string settleBet(GameState& state, int match, int winnerSide);

// What a won stake pays at an odds text of OddsTable, in tenths of gold (0 for another text).
long long payoutTenths(int stake, const std::string& odds);

// A league warrior hurt before his match: a name from the injury list, a band of InjuryTiers
// with its percent and days, and the cut of his four combat stats.
void injureLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists, int slot);

}  // namespace corvale
