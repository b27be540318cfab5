#pragma once

// The contract between the round driver and the four attack routines.
//
// The driver resolves single attacks by calling the routines of an AttackRoutines object.
// Driver and routines share no arguments beyond the MatchContext: everything passes through
// MatchState, BoxScore, the other game-state records and the FightView.
//
// What every routine is given, through the state: Ludus.primarySlot and
// MatchState.opponentIndex (who fights, see fighter() / opponent()); both WP; both speed
// ratings (the defender's rating is the threshold of the hit roll); attackTactic and
// cautiousTactic; for the player's attacks upgradeHitBonus and upgradeDamageBonus (set afresh
// by every set-up); DayLedger.battleAttitude and bribePaid; ActiveFavor.name;
// Calendar.matchType; UiState.combatTextSpeed; the fighters' records.
//
// What every routine does, in this order:
//  1. youattack only: the skip test. When it skips it sets MatchState.playerAttackSkipped :=
//     AttackSkippedMark and MatchState.roundOrder := PlayerTurnDone and returns at once: no
//     text, no counter, no damage, no bleeding.
//  2. Its hit flag (playerHit / opponentHit) := 0. youattack shows the player as attacker
//     (view.showAttacker(Side::Player)); before heattacks the driver shows the opponent.
//  3. The attack phrase into MatchState.commentaryLine1.
//  4. The hit roll. A miss puts a miss text in commentaryLine2. A hit lowers the defender's WP
//     directly, sets the hit flag to 1 and puts the hit text ("... (-N WP)") in line 2.
//     The driver learns the damage only by comparing WP with the round-start WP.
//  5. Counting: the side's attacks +1; on a hit its hits +1 and the damage stored with
//     storeHitDamage (state/box_score.h).
//  6. On a hit, its bleeding procedure: bleedingthem (player's attacks) or bleedingyou
//     (opponent's attacks); it may append a sentence to commentaryLine2.
//  7. showAttackCommentary: line 1, a blank, line 2 on the commentary.
//  8. youattackagain, heattacks, heattacksagain only: playAttackSound (and, after a hit, its
//     own roar chance with startCrowdRoar), the hit flag back to 0, then commentaryWait
//     (heattacks with WaitRule::EndsOnJustLocked).
//  9. Same three only: the end-of-match test for the defender. WP above 0: the event line
//     emptied, and at 30 or less the defender's death roll. WP at 0 or below: in a
//     "suddendeath" match the defender dies, else he surrenders (a text on the event line,
//     playerWon := WonByDefeat or playerLost := LostByDefeat). A death: its text on the event
//     line, "death.wav" played to its end, recordArenaDeath, the Memorial entry, the dead
//     warrior replaced (replaceKilledLeagueWarrior, keeping the portrait) or his slot
//     cleared, and playerWon := WonByKill or playerLost := LostByDeath. When the player's
//     warrior dies, Ludus.primarySlot stays set and his name may stay: the loss bookkeeping
//     (hewin) finds the slot, empties the name and clears the head-to-head row.
//
// What the driver relies on afterwards: after youattack the skip mark, the hit flag, the
// returned attack kind and block mark (for its sounds), and opponentWp; after youattackagain
// opponentWp and playerWon; after heattacks / heattacksagain playerWp and playerLost. The
// driver calls no routine once an outcome flag is set. The routines use none of the
// surrender, death, replacement-in-the-driver and bookkeeping procedures (youdef, opdef,
// opdietex, gennewwar, youwi, hewin).

#include <string>

#include "match/fight_view.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

// Everything a match procedure works with. One context lives for one match.
struct MatchContext {
    GameState& state;
    RandomSource& rng;
    const TextLists& lists;  // read once at start-up (first names, surnames, injuries)
    Pacer& pacer;
    Audio& audio;
    FightView& view;
};

// What youattack tells the driver about the attack it has just resolved.
struct FirstAttackResult {
    int kind = 0;          // attack kind drawn, 1-20 (0 when the attack was skipped)
    bool blocked = false;  // the miss was a weapon kind's block text
};

// The four attack routines. The driver holds them by this interface, so tests fight with
// scripted attacks.
class AttackRoutines {
public:
    virtual ~AttackRoutines() = default;
    // The player's warrior's attack of the round; the driver plays its sound and waits.
    virtual FirstAttackResult youattack(MatchContext& ctx) = 0;
    // One extra attack of the player's warrior, 0-4 per round, only while playerWon is 0.
    virtual void youattackagain(MatchContext& ctx) = 0;
    // The opponent's attack of the round.
    virtual void heattacks(MatchContext& ctx) = 0;
    // The opponent's extra attack, at most once per round right after heattacks.
    virtual void heattacksagain(MatchContext& ctx) = 0;
};

// --- Procedures of the match that the attack routines call -------------------------------

// A possible bleeding wound after a hit. bleedingthem wounds the opponent (chance 5 in 100,
// 20 under the precise-bleed order), bleedingyou the player's warrior (5, 10 under the
// all-out order): a wound of 1-3 added to the side's bleeding and its sentence appended to
// commentaryLine2. Draws: 1-100, then 1-3 on a wound.
void bleedingthem(GameState& state, RandomSource& rng);
void bleedingyou(GameState& state, RandomSource& rng);

// The timed wait: UiState.combatTextSpeed seconds, the interface kept alive.
void stopti(MatchContext& ctx);

enum class WaitRule {
    Plain,             // every wait of the match but the one below
    EndsOnJustLocked,  // heattacks: a manual wait ends at once, one time, after an
                       // until-the-end order (MatchState.tacticJustLocked, cleared here)
};
// The commentary wait after a commentary step: in manual pacing (speed above 7) the continue
// picture is shown and the wait ends on the space bar or the picture, one press per wait;
// otherwise stopti. Afterwards MatchState.continueRequested := 0.
void commentaryWait(MatchContext& ctx, WaitRule rule = WaitRule::Plain);

// The commentary of the attack just made: commentaryLine1, a blank, commentaryLine2.
void showAttackCommentary(MatchContext& ctx);

// Punches and kicks are kinds 11-16, 18 and 19; the other kinds (1-10, 17, 20) use a weapon.
bool isUnarmedKind(int kind);

// The sound of an attack (FightSounds), played to its end: a fist hit (1-3) or sword hit
// (1-6) after a hit by kind, a block (1-5) after a blocked miss, else a miss (1-4).
void playAttackSound(MatchContext& ctx, int kind, bool hit, bool blocked);
// A crowd roar: a roll 1-4 picks the track, which replaces the music playing. The caller
// makes the chance roll.
void startCrowdRoar(MatchContext& ctx);

// Notes an arena death for the funeral notice: DayLog.killerName, victimName, deathToday := 1.
void recordArenaDeath(GameState& state, const std::string& killer, const std::string& victim);

}  // namespace corvale
