#pragma once

// The round opener with the drift of the opponent's shown attitude, and the texts that end a
// match on the event line.

#include <string>

#include "match/attack_contract.h"

namespace corvale {

// The new shown attitude for a drift roll 1-100. The reference is the opponent's own WP,
// compared with the player's: ahead, a cautious opponent grows bolder; behind, he grows more
// careful; level, nothing changes.
std::string driftedAttitude(const std::string& now, int reference, int playerWp, int roll);

// fightbridge: the round opener (roll 1-50, for openers 23 and 48 a roll 1-2 for the name)
// into commentaryLine1, then the attitude drift (roll 1-100) shown as "Current Attitude: ".
void fightbridge(MatchContext& ctx);

// The texts that end a match: youdef (the player's warrior gives up, 1-8), opdef (the
// opponent gives up, 1-6), opdietex (the opponent dies, 1-21), each on the event line.
void youdef(MatchContext& ctx);
void opdef(MatchContext& ctx);
void opdietex(MatchContext& ctx);

}  // namespace corvale
