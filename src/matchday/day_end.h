#pragma once

// The end of a regular match day, from the end of the match to the next screen: the match
// rewards and the special match's results, the box score, the day log, the favour clock,
// then either the season's end or the quest results, the next day's special match and bribe
// offer and who is available.

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// What the day end needs shown or run; the fight screen is the host in the game, a host
// without a window serves whole days run headless.
class DayEndHost {
public:
    virtual ~DayEndHost() = default;
    // The pause on the final commentary before the box score.
    virtual void pause(double seconds) = 0;
    // The box score, closed before this returns (its close wears the weapon, clears the fight
    // values and sets the attitude back to Normal).
    virtual void showBoxScore() = 0;
    // The day log: the league's day, the next opponent and pairings, the day + 1 and the
    // funeral notice of the day.
    virtual void runDayLog() = 0;
    virtual void stopMusic() = 0;
    // The quest result of roster slot 1-3 (UiState.handOverValue is the slot).
    virtual void showQuestResult(int slot) = 0;
};

inline constexpr std::string_view MatchTypeGlory = "glory";
inline constexpr std::string_view MatchTypeGreed = "greed";
inline constexpr int GloryBonus = 3;
inline constexpr int GreedPrize = 2000;
inline constexpr int ChampionshipEntryGold = 250;

// The whole day end; returns the screen that comes next ("mainrost", "champ" or "playsim").
// Its screen switch plays no sound.
std::string runRegularDayEnd(GameState& state, RandomSource& rng, DayEndHost& host);

// --- its steps ------------------------------------------------------------------------------

// The Influence of a won match: a roll 1-2, 2 more in a "royalguest" match, kept in
// MatchState.influenceGained and added to Ludus.influence; an Influence mission counts it.
void payMatchRewards(GameState& state, RandomSource& rng);
// "glory": +3 to the five current stats of the winner (the primary fighter, not his base, or
// today's opponent after a loss); "greed": 2000 gold for a win; "brew": the +25 taken back from
// the league slot that was given it (endBrewMatchBonus), unless that warrior has died (his
// successor never had it).
void applyMatchTypeResults(GameState& state);
// The favour clock: one day off the favour in force; when none is left (or none was in force)
// the favour ends and two new offers are drawn.
void runFavourClock(GameState& state, RandomSource& rng);
// The last regular day's entry to the championship: the season-end ranking seeds the four
// and sets the primary fighter to the school's contender (or 0); a contender gets 3-12 energy
// (at most 100), the manager a championship reached and the school 250 gold, and the bracket
// opens ("champ"); without one the rivals' championship ("playsim").
std::string enterChampionship(GameState& state, RandomSource& rng);
// The roll of the next day's bribe offer: 1-120, 1-150 in seasons 3 to 10, 1-220 from 11.
int bribeRollMax(int season);
// The next opponent's bribe offer, with a Master Manipulator primary fighter's 3 %.
void drawNextBribeOffer(GameState& state, RandomSource& rng);
// Negative days away back to 0, then the Illegal Tactics bar: the day it fired nobody is
// primary; the day after, the barred warrior is primary again when he is there and not away,
// and the bar is lifted either way.
void applyAvailability(GameState& state);
// Sore Loser (the roll 1-100 is always drawn): a primary fighter who is not away and carries
// the trait is away the next day on a roll of 1 or 2, and nobody is primary.
void rollSoreLoser(GameState& state, RandomSource& rng);

}  // namespace corvale
