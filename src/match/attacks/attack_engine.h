#pragma once

// The attack engine of both fighters: every step of one attack, written once, told which side
// attacks (the player's warrior or the league opponent) and which attack of the turn it is.
// These steps work on the game state and the random source only; the four attack routines
// (attack_routines.h) add the fight screen, the sounds and the pacing around them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/attacks/attack_texts.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale::attacks {

// ---- Commentary assembly ----

// Every occurrence of `from` in `text` becomes `to`, left to right, case-sensitively; the
// inserted text is not searched again.
std::string replaceEvery(std::string_view text, std::string_view from, std::string_view to);
// While a weapon is held, every "sword" and then every "blade" of a text becomes its name.
std::string withWeaponName(std::string_view text, std::string_view weapon);
// Puts the two names into a template's {attacker} and {defender}, in one pass.
std::string fillNames(std::string_view text, std::string_view attacker, std::string_view defender);
// A commentary template made ready to show: the weapon's name goes in first, the fighters'
// names afterwards, so that a name the player gave is never changed by the weapon.
std::string commentary(std::string_view text, std::string_view weapon, std::string_view attacker,
                       std::string_view defender);
// A hit line: the hit text of the kind and severity, the damage and " WP)".
std::string hitLine(int kind, int severity, int damage, std::string_view weapon,
                    std::string_view attacker, std::string_view defender);

// ---- The fighters (fighter() and opponent() are the match's) ----

// The attacker's and the defender's names, and the weapon whose name goes into the texts
// ("" for the opponent, whose texts stay as written).
std::string_view attackerName(const GameState& state, Side side);
std::string_view defenderName(const GameState& state, Side side);
std::string_view commentaryWeapon(const GameState& state, Side side);

// ---- One attack ----

// What one attack did, for the closing steps, the sounds and the tests.
struct Strike {
    Side side = Side::Player;
    Attack attack = Attack::Round;
    int kind = 0;     // 1 to 20
    int hitRoll = 0;  // after all its terms
    bool hit = false;
    int missRoll = 0;        // 1 to 4 after a miss
    bool blockMark = false;  // a weapon kind's fourth miss: the defender's block or parry
    int severity = 0;        // 1 to 6 after a hit
    int damage = 0;          // the damage the hit line shows
    // The school's defensive favours that fired on the opponent's hit.
    bool painFired = false;
    bool pouchesFired = false;
    int damageSuffered = 0;  // what "Pulled Punches, Full Pouches" still let through
    bool plateFired = false;
};

// The hit roll: the start roll 1..420 and the side's terms, in the side's order.
int hitRoll(const GameState& state, RandomSource& rng, Side side);
// The miss test: a roll at most the defender's speed rating (counted up to
// HardestToHitRating) misses; after a roll that beats it, the player's warrior draws his ADHD
// roll 1..100 (whatever his trait).
bool misses(const GameState& state, RandomSource& rng, Side side, int roll);

// Both sides: a roll 1..200 at most the attacker's Strength adds 1 to 4 to the damage.
int strengthBonus(const GameState& state, RandomSource& rng, Side side);
// The rest of the player's warrior's damage bonus, before the base damage: the school's
// upgrades, the weapon, the favour in force and the trait.
int playerDamageBonus(const GameState& state, RandomSource& rng, Attack attack, int kind);
// The two favours that hurt the opponent whenever he lands a blow.
void beforeOpponentHit(GameState& state);
// Draws the base damage of a kind's damage group and severity.
int baseDamage(RandomSource& rng, int kind, int severity);
// After the player's warrior's hit: "The Gods Are On My Side" may take the damage again.
void afterPlayerHit(GameState& state, RandomSource& rng, Attack attack, int damage);
// After the opponent's hit: the school's defensive favours, in their order.
void afterOpponentHit(GameState& state, RandomSource& rng, Strike& strike);

// The attack itself: the hit flag cleared, the kind drawn, commentary line 1, the hit roll,
// and the miss text or the hit with its damage, its hit line, the defender's WP and the hit
// flag. Nothing is counted or shown yet.
Strike strike(GameState& state, RandomSource& rng, Side side, Attack attack);

// The closing steps that need no screen: the box-score counters and hit list, the favour
// messages of the opponent's hit and the flame of a "flamesword" match. Returns the texts put
// on the event line, in order (the last one stays).
std::vector<std::string> closeStrike(GameState& state, RandomSource& rng, const Strike& strike);

// The text of the commentary: line 1, one blank, line 2.
std::string commentaryShown(const GameState& state);

// ---- The end of the match ----

// Whether a defender at 1 to 30 WP dies: the death roll 1..1000, then the durability save;
// `shift` lowers the death roll (a weak heart, an unholy favour).
bool deathRoll(RandomSource& rng, int wp, int durability, int shift = 0);

enum class Fall { Stands, Surrenders, Dies };
// Whether the defender of the attack just made stands, surrenders or dies, with the rolls of
// the side. A surrender also draws its text.
struct FallOutcome {
    Fall fall = Fall::Stands;
    std::string text;  // the surrender or death text for the event line
};
FallOutcome decideFall(const GameState& state, RandomSource& rng, Side side, Attack attack);

// The opponent, killed by the player's warrior: the funeral names, his Memorial entry and his
// successor in the same league slot (the portrait stays, the names come from the lists loaded
// at start-up); the match is won by a kill.
void recordOpponentDeath(GameState& state, RandomSource& rng, const TextLists& lists);

// The player's warrior, killed by the opponent: the payout of his contract, the lesson his
// death teaches the others, the funeral names, his Memorial entry and his slot emptied; the
// match is lost by his death. The primary slot stays set for the loss bookkeeping.
void recordFighterDeath(GameState& state);

}  // namespace corvale::attacks
