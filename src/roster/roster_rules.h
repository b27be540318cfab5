#pragma once

// The roster actions that change the game state: release, rename, the primary fighter,
// stopping a training plan, and the ambient music the roster screen starts.

#include <string>

#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

// The confirmation asked before a release.
std::string releaseQuestion(const RosterWarrior& w);
// The message shown when the payout can no longer be afforded.
std::string releaseRefusal(const RosterWarrior& w);

struct ReleaseResult {
    bool loyaltyLost = false;  // the manager's Loyalty fell by 1
    double payout = 0;         // gold paid for the rest of the contract
};

// The Loyalty roll of every release: a roll 1..100; below 40 a roll 1..50, and above the
// manager's Loyalty it costs a point (with no floor, so 0 becomes -1). True when a point went.
bool releaseLoyaltyRoll(GameState& state, RandomSource& rng);

// Releases the warrior of roster slot 1-3: the Loyalty roll (a roll 1..100; below 40 a roll
// 1..50, and above the Loyalty it costs a point), the slot emptied and the seasons after
// the current one paid out, in full (the caller checks that the roster offers the release).
// A primary-fighter mark on the slot goes with him.
ReleaseResult releaseWarrior(GameState& state, RandomSource& rng, int slot);

// The prompt and title of the rename box.
inline constexpr const char* RenamePrompt = "Please type this Gladiator's new name:";
inline constexpr const char* RenameTitle = "Rename Gladiator";

struct NameCheck {
    enum Result { Keep, Refused, Accepted };
    Result result = Keep;
    std::string name;     // the name to take when Accepted
    std::string message;  // why it was refused
};

// Checks a typed name: empty keeps the old name; text that is not valid UTF-8, a double quote
// or any other character isNameCharacter (state/text_rules.h) refuses (a line break, a control
// character) is refused; otherwise the name is taken whole, as typed (blanks and case kept).
// A name too long for its label is set smaller there.
NameCheck checkNewName(const std::string& answer);

// Makes roster slot 1-3 the primary fighter.
void choosePrimary(GameState& state, int slot);

// Drops the training plan of roster slot 1-3: the fee and all twelve plan values to 0, with
// the progress towards the next gains; nothing is paid back.
void stopTraining(GameState& state, int slot);

// The six ambient tracks, by the roll 1..6 that picks them.
std::string ambientTrack(int roll);

// Serves a pending ambient-music request (9999): stops the current track and, with music on,
// starts a random ambient track and clears the request. With music off the request stays.
void serveAmbientMusicRequest(GameState& state, RandomSource& rng, Audio& audio);

inline constexpr int AmbientMusicRequested = 9999;

}  // namespace corvale
