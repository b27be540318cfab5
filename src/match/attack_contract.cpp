/*
 * Supplies the helpers that the attack routines share: the waits, the commentary, the sounds and
 * the note of a death. They keep no state of their own and work on the MatchContext or GameState
 * passed in. commentaryWait chooses between a manual wait and stopti by the combat text speed.
 */
#include "match/attack_contract.h"

#include "match/fight_sounds.h"

namespace corvale {
void stopti(MatchContext& ctx)
{
    const int seconds = ctx.state.ui.combatTextSpeed;
    // At speed 0 there is no wait at all.
    if (seconds > 0) ctx.pacer.waitSeconds(seconds);
}

void commentaryWait(MatchContext& ctx, WaitRule rule)
{
    MatchState& m = ctx.state.match;
    if (isManualPacing(ctx.state.ui.combatTextSpeed)) {
        ctx.view.showContinueButton(true);
        if (rule == WaitRule::EndsOnJustLocked && m.tacticJustLocked == 1) {
            m.tacticJustLocked = 0;  // the order was just given: this wait ends at once
        } else {
            ctx.pacer.waitForContinue();
        }
    } else {
        stopti(ctx);
    }
    // Cleared after both kinds of wait, so a request left from this one cannot end the next.
    m.continueRequested = 0;
}

void showAttackCommentary(MatchContext& ctx)
{
    const MatchState& m = ctx.state.match;
    std::string shown;
    shown.reserve(m.commentaryLine1.size() + 1 + m.commentaryLine2.size());
    shown.append(m.commentaryLine1).append(" ").append(m.commentaryLine2);
    ctx.view.showCommentary(shown);
}

bool isUnarmedKind(int kind)
{
    // Kind 17 lies between the unarmed kinds but counts as a weapon.
    return (kind >= 11 && kind <= 16) || kind == 18 || kind == 19;
}

void playAttackSound(MatchContext& ctx, int kind, bool hit, bool blocked)
{
    std::string file;
    if (hit)
        file = isUnarmedKind(kind) ? drawEntry(ctx.rng, FistHitSounds)
                                   : drawEntry(ctx.rng, SwordHitSounds);
    else
        file = blocked ? drawEntry(ctx.rng, BlockSounds) : drawEntry(ctx.rng, MissSounds);
    ctx.audio.playSoundSync(file);
}

void startCrowdRoar(MatchContext& ctx)
{
    ctx.audio.playMedia(std::string(drawEntry(ctx.rng, CrowdRoarTracks)),
                        ctx.state.ui.musicOff == 1);
}

void recordArenaDeath(GameState& state, const std::string& killer, const std::string& victim)
{
    state.dayLog.killerName = killer;
    state.dayLog.victimName = victim;
    state.dayLog.deathToday = 1;
}

}  // namespace corvale
