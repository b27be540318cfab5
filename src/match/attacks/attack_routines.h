#pragma once

// The four attack routines of an arena match, as the round driver calls them: the player's
// warrior's attack of the round and his extra attacks, the opponent's attack of the round and
// his extra attack. All four run the one attack engine (attack_engine.h).

#include "match/attack_contract.h"

namespace corvale::attacks {

class ArenaAttacks final : public AttackRoutines {
public:
    // May skip the attack for a trait; otherwise the attack with its commentary. The driver
    // plays its sound, waits and tests the outcome.
    FirstAttackResult youattack(MatchContext& ctx) override;
    // An extra attack with its own phrases, its sound and wait, and the opponent's surrender
    // or death. Does nothing once the match is decided.
    void youattackagain(MatchContext& ctx) override;
    // The opponent's attack with the school's defensive favours, its sound and wait, and the
    // surrender or death of the player's warrior.
    void heattacks(MatchContext& ctx) override;
    // The same as the opponent's extra attack. Does nothing once the match is decided or when
    // the opponent himself is down.
    void heattacksagain(MatchContext& ctx) override;
};

// The game's attack routines.
AttackRoutines& arenaAttacks();

}  // namespace corvale::attacks
