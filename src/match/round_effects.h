#pragma once

// The effects at the start of every round of a match, before the attacks: the Prison
// Hardened boost, the WP effects of traits and favours, the mid-fight injury, magic
// poisoning, and the favours that strike the opponent just before the attacks.

#include "match/attack_contract.h"
#include "match/injury.h"
#include "state/rounding.h"

namespace corvale {

// A. Roll 1-100; Prison Hardened and at most 2: +5 to the current Strength, Speed, Agility and
// Durability (kept in MatchState.prisonHardenedBoost, which wears off when the match ends).
void prisonHardenedRound(GameState& state, RandomSource& rng);
// Takes the Prison Hardened boosts of this match back off the current stats.
void endPrisonHardenedBoost(GameState& state);

// B. Healing Blood (roll 1-100, at most 3, below 40 WP: +2), "A Swig of Good Ale" (below 40:
// +1), "Ferocious Drive" (below 40: +2), "Swig The Finest Wine" (roll 1-100, at most 35: +10),
// "Fight Fire With Fire" (-1), each on the WP the one before left. Shown later.
void roundWpEffects(GameState& state, RandomSource& rng);

enum class InjuryResult { None, PlayerForfeits, OpponentForfeits };
// C. The mid-fight injury roll with its gate, its 29-in-1000 chance and the choice of the
// struck fighter (a fighter who cannot fail his save is never struck; when neither can, there
// is no injury). The injured fighter forfeits: text on the event line, "hurt.wav", the
// forfeit mark set.
InjuryResult midFightInjury(MatchContext& ctx);

enum class PoisoningResult { None, LostWp, Unconscious, Killed };
// D. Magic poisoning of a warrior with brew intolerance. Killed also sets
// MatchState.playerMagicDeath. After a WP loss: a 4-second pause, then the event line emptied.
PoisoningResult magicPoisoning(MatchContext& ctx);

// E. "The Fix is In", "Slip Them Some Bad Food", "Blood For Gold", "The Fix is In" again.
// True when "The Fix is In" beat the opponent (the caller then tests his WP as usual).
bool preAttackFavours(MatchContext& ctx);

// The bleeding of both sides on the screen, for each side that bleeds.
void showBleedingDisplay(MatchContext& ctx);

}  // namespace corvale
