#pragma once

// Preparing a match when the fight screen opens, and the start signal that fixes the match's
// speed ratings.

#include <string>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// What the fight screen shows once the match is prepared. Picture names are files of the
// data folder; an empty name keeps the screen's designed picture (or hides the weapon).
struct FightSetup {
    std::string background;        // "champback.jpg" in a championship match, else ""
    std::string playerPortrait;    // "glad<n>.jpg"
    std::string opponentPortrait;  // "glad<n>.jpg"
    std::string playerName, opponentName;
    bool weaponShown = false;     // the fighter holds a weapon
    std::string weaponPicture;    // "" for a name outside the weapon table
    std::string weaponTooltip;    // "Mace  Damage: 3-9"
    std::string attitudeCaption;  // "Current Attitude: Normal"
    bool favourShown = false;
    std::string favourName, favourDescription;
    std::string welcome;
    std::string commentary;  // weather opener, a blank, entrance line
    int playerWp = 0, opponentWp = 0;
};

// The league slot the match is fought against: the schedule's opponent, or in a championship
// match the seed paired with the school's entry.
int pairedOpponent(const GameState& state);
// A primary fighter (roster slot 1-3 with a warrior) and an opponent in league slot 1-9.
bool matchCanBegin(const GameState& state);

// The set-up of a match, in this order: the box score cleared; both WP 40 (70 in an
// "endurance" match; the opponent 35, 30 or 20 under "Fear is a Good Weapon", "Poison Them
// Ahead of Time", "Bribe the Arenamaster"); the opponent's shown attitude (roll 1-100); the
// upgrade bonuses summed afresh; the Illegal Tactics roll (1-100, always drawn); the
// championship pairing; the names; the welcome text; the opening commentary (rolls 1-15,
// 1-21 and for three lines 1-2); the energy the resting warriors regain (per slot a gain
// 2-5, then a roll 1-100).
FightSetup prepareMatch(GameState& state, RandomSource& rng);

// The start signal: the speed ratings fixed from the current Agility and Speed, the outcome
// flags and marks cleared, a stale "order just locked" mark dropped, the one-shot marker of
// "Fear is a Good Weapon" armed; then the manager's Performance bonus (perbo).
void startMatch(GameState& state, RandomSource& rng);

}  // namespace corvale
