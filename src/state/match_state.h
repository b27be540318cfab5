#pragma once

// Names for the values of the live match record (MatchState in state/day.h) and of the
// mission's mark of the school's latest result, the two fighters of the match being fought and
// the "brew" day's strengthening of the opponent.

#include <cstdint>
#include <string_view>

#include "state/game_state.h"
#include "state/table_name.h"

namespace corvale {

// The two sides of an arena match.
enum class Side { Player, Opponent };

// MatchState.playerWon
inline constexpr std::int32_t Undecided = 0;
inline constexpr std::int32_t WonByDefeat = 1;  // surrender, beaten, forfeit, favour
inline constexpr std::int32_t WonByKill = 2;    // the opponent died
// MatchState.playerLost
inline constexpr std::int32_t LostByDefeat = 1;  // surrender, bled out, forfeit, unconscious
inline constexpr std::int32_t LostByDeath = 2;   // the player's warrior died

// Mission.lastResultMark: the result of the school's latest match (0 before the first), kept
// across matches so a winning streak knows whether the match before was won.
inline constexpr std::int32_t ResultMarkWon = 10;
inline constexpr std::int32_t ResultMarkLost = 5;

// MatchState.roundOrder
inline constexpr std::int32_t PlayerTurnFirst = 0;  // nothing pending / the player leads
inline constexpr std::int32_t OpponentTurnNow = 1;  // the opponent won the initiative
inline constexpr std::int32_t PlayerTurnDone = 2;   // the player's attack of the round is over

// MatchState.playerAttackSkipped after a skipped attack.
inline constexpr std::int16_t AttackSkippedMark = 11;

// UiState.handOverValue while the one-shot marker of "Fear is a Good Weapon" is armed.
inline constexpr std::int32_t FearMarkerArmed = 99;

// Starting willpower, and the willpower of an "endurance" match.
inline constexpr std::int32_t StartingWp = 40;
inline constexpr std::int32_t EnduranceWp = 70;

// Match types that the match itself acts on (Calendar.matchType).
inline constexpr std::string_view MatchTypeEndurance = "endurance";
inline constexpr std::string_view MatchTypeLion = "lion";
inline constexpr std::string_view MatchTypeSuddenDeath = "suddendeath";
inline constexpr std::string_view MatchTypeChallenge = "challenge";
inline constexpr std::string_view MatchTypeRoyalGuest = "royalguest";

// Combat-text speeds above this wait for the space bar or the continue picture.
inline constexpr std::int32_t LongestTimedSpeed = 7;
inline bool isManualPacing(std::int32_t combatTextSpeed)
{
    return combatTextSpeed > LongestTimedSpeed;
}

// The match is over once either outcome flag is set.
inline bool matchDecided(const MatchState& m)
{
    return m.playerWon != Undecided || m.playerLost != Undecided;
}

// The player's warrior (the primary fighter) and today's opponent. The primary slot is 1-3
// and the opponent 1-9 for the whole match.
inline RosterWarrior& fighter(GameState& s)
{
    return s.roster[s.ludus.primarySlot];
}
inline const RosterWarrior& fighter(const GameState& s)
{
    return s.roster[s.ludus.primarySlot];
}
inline LeagueWarrior& opponent(GameState& s)
{
    return s.league[s.match.opponentIndex];
}
inline const LeagueWarrior& opponent(const GameState& s)
{
    return s.league[s.match.opponentIndex];
}

inline bool suddenDeathMatch(const GameState& s)
{
    return s.calendar.matchType == MatchTypeSuddenDeath;
}
// Whether `favour` is the favour named in ActiveFavor.
inline bool favourActive(const GameState& s, FavourName favour)
{
    return s.activeFavor.name == favour.text();
}
// Whether a favour is named in ActiveFavor: the favour in force, or one whose days have run out
// but that has not been ended yet (endFavour), whose boost it still holds.
inline bool anyFavourNamed(const GameState& s)
{
    return !s.activeFavor.name.empty();
}
// Whether `trait` is the warrior's trait.
inline bool hasTrait(const RosterWarrior& w, TraitName trait)
{
    return w.trait == trait.text();
}

// Adds n (which may be negative) to the warrior's five stats and, with baseToo, to the five
// base stats as well.
inline void addToAllStats(RosterWarrior& w, int n, bool baseToo)
{
    w.strength += n;
    w.speed += n;
    w.agility += n;
    w.durability += n;
    w.intangibles += n;
    if (!baseToo) return;
    w.baseStrength += n;
    w.baseSpeed += n;
    w.baseAgility += n;
    w.baseDurability += n;
    w.baseIntangibles += n;
}

// Adds n (which may be negative) to a league warrior's five stats.
inline void addToAllStats(LeagueWarrior& w, int n)
{
    w.strength += n;
    w.speed += n;
    w.agility += n;
    w.durability += n;
    w.intangibles += n;
}

// On a "brew" day: +25 to the Strength, Speed, Agility and Durability of today's opponent,
// whose slot is noted (DayLedger.brewBonusSlot) so the day end takes back exactly that. The
// saved game leaves the bonus out and its day notes say so; the load gives it back here.
void applyBrewMatchBonus(GameState& state);
// Takes the "brew" day's +25 back from the four stats of the warrior who holds it.
void takeBackBrewMatchBonus(LeagueWarrior& w);
// The day end's take-back of the +25 from the warrior who fought with it. An injury struck in
// the match took its share of the bonus too, so each stat gives back what it has down to 0 and
// the rest comes off what that injury holds of it: no stat falls below 0 by the bonus's going,
// and his cure gives back exactly his own stats. Stat plus what an injury in force holds of it
// always drops by exactly 25, as with takeBackBrewMatchBonus.
void endBrewMatchBonus(LeagueWarrior& w);

}  // namespace corvale
