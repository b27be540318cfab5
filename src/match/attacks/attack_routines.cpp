#include "match/attacks/attack_routines.h"

#include "match/attacks/attack_engine.h"
#include "match/attacks/side_rules.h"
#include "match/fight_sounds.h"
#include "newgame/trait_names.h"

namespace corvale::attacks {

namespace {

// The attack after its engine steps: counted and listed, its favour and flame messages on the
// event line, the bleeding test of a hit, and the commentary shown.
void closeAndShow(MatchContext& ctx, const Strike& st)
{
    for (const std::string& line : closeStrike(ctx.state, ctx.rng, st)) ctx.view.showEvent(line);
    if (st.hit) {
        if (st.side == Side::Player)
            bleedingthem(ctx.state, ctx.rng);
        else
            bleedingyou(ctx.state, ctx.rng);
    }
    showAttackCommentary(ctx);
}

// The attack heard, perhaps cheered, and paced.
void soundAndPace(MatchContext& ctx, const Strike& st, WaitRule rule)
{
    playAttackSound(ctx, st.kind, st.hit, st.blockMark);
    if (st.hit && ctx.rng.randomInt(1, 100) <= RoarChance) startCrowdRoar(ctx);
    (st.side == Side::Player ? ctx.state.match.playerHit : ctx.state.match.opponentHit) = 0;
    commentaryWait(ctx, rule);
}

// Whether the defender stands, gives up or dies after the attack; the surrender or death
// with its text, its sound and its bookkeeping.
void endOfMatch(MatchContext& ctx, Side side, Attack attack)
{
    GameState& s = ctx.state;
    const int wp = side == Side::Player ? s.match.opponentWp : s.match.playerWp;
    if (wp > 0) ctx.view.showEvent("");
    const FallOutcome fall = decideFall(s, ctx.rng, side, attack);
    if (fall.fall == Fall::Stands) return;
    ctx.view.showEvent(fall.text);
    if (fall.fall == Fall::Surrenders) {
        (side == Side::Player ? s.match.playerWon : s.match.playerLost) =
            side == Side::Player ? WonByDefeat : LostByDefeat;
        return;
    }
    ctx.audio.playSoundSync(std::string(DeathSound));
    if (side == Side::Player)
        recordOpponentDeath(s, ctx.rng, ctx.lists);
    else
        recordFighterDeath(s);
}

void opponentAttack(MatchContext& ctx, Attack attack)
{
    const Strike st = strike(ctx.state, ctx.rng, Side::Opponent, attack);
    closeAndShow(ctx, st);
    soundAndPace(ctx, st, attack == Attack::Round ? WaitRule::EndsOnJustLocked : WaitRule::Plain);
    ctx.view.showEvent("");
    endOfMatch(ctx, Side::Opponent, attack);
}

}  // namespace

FirstAttackResult ArenaAttacks::youattack(MatchContext& ctx)
{
    GameState& s = ctx.state;
    const int skip = ctx.rng.randomInt(1, 100);
    const RosterWarrior& w = fighter(s);
    if ((hasTrait(w, TraitHardOfHearing) && skip == 1) ||
        (hasTrait(w, TraitBlindAsABat) && skip == 2)) {
        s.match.roundOrder = PlayerTurnDone;
        s.match.playerAttackSkipped = AttackSkippedMark;
        return {};
    }
    ctx.view.showAttacker(Side::Player);
    const Strike st = strike(s, ctx.rng, Side::Player, Attack::Round);
    closeAndShow(ctx, st);
    return {st.kind, st.blockMark};
}

void ArenaAttacks::youattackagain(MatchContext& ctx)
{
    if (matchDecided(ctx.state.match)) return;
    const Strike st = strike(ctx.state, ctx.rng, Side::Player, Attack::Extra);
    closeAndShow(ctx, st);
    soundAndPace(ctx, st, WaitRule::Plain);
    endOfMatch(ctx, Side::Player, Attack::Extra);
}

void ArenaAttacks::heattacks(MatchContext& ctx)
{
    opponentAttack(ctx, Attack::Round);
}

void ArenaAttacks::heattacksagain(MatchContext& ctx)
{
    // A favour that struck him back in his first attack does not stop this one: the driver's
    // next test of his WP ends the match.
    if (matchDecided(ctx.state.match)) return;
    opponentAttack(ctx, Attack::Extra);
}

AttackRoutines& arenaAttacks()
{
    static ArenaAttacks routines;
    return routines;
}

}  // namespace corvale::attacks
