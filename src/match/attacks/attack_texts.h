#pragma once

// Every commentary text of the two fighters' attacks: the first line of each attack kind, the
// miss and hit texts, the surrender and death texts and the event-line messages.
//
// Templates hold {attacker} and {defender} where the names go; the commentary fill
// (commentary in attack_engine.h) puts them in a single pass.

#include <string_view>

#include "state/match_state.h"

namespace corvale::attacks {

// Who attacks: Side::Player (the primary fighter) or Side::Opponent (the league warrior).
using corvale::Side;
// Which attack of the turn: the attack of the round or an extra attack.
enum class Attack { Round, Extra };

inline constexpr int KindCount = 20;
inline constexpr int MissTextCount = 4;
inline constexpr int SeverityCount = 6;
inline constexpr int SurrenderTextCount = 8;
inline constexpr int DeathTextCount = 21;

// A miss text of the player's warrior that reads differently from the opponent's.
struct MissException {
    int kind;
    int miss;
    std::string_view roundText;
    std::string_view extraText;
};

// Commentary line 1 of an attack of this kind (1 to 20).
std::string_view lineOneTemplate(Side side, Attack attack, int kind);
// Miss text 1 to 4 of a kind; the fourth text of a weapon kind is the defender's block.
std::string_view missText(Side side, Attack attack, int kind, int miss);
// Hit text of a kind for severity 1 to 6, the same for both fighters; it ends in "(-".
std::string_view hitText(int kind, int severity);
// Surrender text 1 to 8 shown when the defender gives up. The player's warrior's attack of the
// round has none of its own (the round driver tells that surrender), so Side::Player takes
// Attack::Extra only.
std::string_view surrenderText(Side side, Attack attack, int roll);
// Death text 1 to 21 shown when the defender dies.
std::string_view deathText(Side side, int roll);

// Event-line messages.
inline constexpr std::string_view PlayerFlameStart = "The flame from your sword burns him for ";
inline constexpr std::string_view OpponentFlameStart = "The flame from his sword burns you for ";
inline constexpr std::string_view FlameEnd = " extra damage!";
inline constexpr std::string_view PainFavourMessage =
    "A strange force surges through your warrior, and he gains an unholy strength from the force "
    "of the blow!";
inline constexpr std::string_view PouchesFavourStart =
    "A magical force deflects the attack and your warrior suffers only ";
inline constexpr std::string_view PouchesFavourEnd = " WP damage!";
inline constexpr std::string_view PlateFavourMessage =
    "A magical force softens the force of the blow and you receive only 1 damage!";

// The end of every hit line after the damage.
inline constexpr std::string_view HitLineEnd = " WP)";

}  // namespace corvale::attacks
