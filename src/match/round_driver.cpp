/*
 * Plays a match from the start signal to the booked result. runMatch builds a Driver, whose run()
 * repeats round() until it returns something other than Continue, then hands that to finish(). A
 * round applies WP effects, injury, poisoning, commentary, orders and bleeding, then gives the
 * sides their turns in the order decided by a speed roll; the attack routines report back through
 * the shared MatchState. Quitting is polled along the way and ends the match as Abandoned with no
 * result booked. playerWon or playerLost must be set before finish() reaches youwi or hewin, which
 * read them.
 */
#include "match/round_driver.h"

#include "match/bleeding.h"
#include "match/commentary.h"
#include "match/fight_sounds.h"
#include "match/match_setup.h"
#include "match/outcome.h"
#include "match/replacement.h"
#include "match/round_effects.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/tables.h"

namespace corvale {
namespace {

// Win and Loss mean playerWon or playerLost is already set. Beaten and Killed leave that to
// finish(), which turns them into Win.
enum class Next { Continue, Beaten, Killed, Win, Loss };

class Driver {
public:
    Driver(MatchContext& ctx, AttackRoutines& attacks, MatchHost& host)
        : ctx_(ctx), s_(ctx.state), m_(ctx.state.match), attacks_(attacks), host_(host)
    {
    }

    MatchEnd run()
    {
        ctx_.audio.playSoundSync(std::string(StartSignalSound));
        startMatch(s_, ctx_.rng);
        Next next = Next::Continue;
        while (next == Next::Continue) {
            if (quitting()) return MatchEnd::Abandoned;
            next = round();
        }
        if (quitting()) return MatchEnd::Abandoned;
        return finish(next);
    }

private:
    bool quitting() const { return ctx_.pacer.quitting(); }

    int roll(int lo, int hi) { return ctx_.rng.randomInt(lo, hi); }

    Next round()
    {
        prisonHardenedRound(s_, ctx_.rng);

        ctx_.view.showWp(Side::Player, m_.playerWp);
        ctx_.view.showWp(Side::Opponent, m_.opponentWp);
        ctx_.view.showNoAttacker();
        ctx_.view.showRoundDamage(Side::Player, "");
        ctx_.view.showRoundDamage(Side::Opponent, "");
        m_.roundDamage = 0;

        roundWpEffects(s_, ctx_.rng);
        if (m_.playerWp <= 0) {
            youdef(ctx_);
            m_.playerLost = LostByDefeat;
            return Next::Loss;
        }

        switch (midFightInjury(ctx_)) {
            case InjuryResult::PlayerForfeits:
                m_.playerLost = LostByDefeat;
                return Next::Loss;
            case InjuryResult::OpponentForfeits:
                m_.playerWon = WonByDefeat;
                return Next::Win;
            case InjuryResult::None:
                break;
        }

        switch (magicPoisoning(ctx_)) {
            case PoisoningResult::Unconscious:
                m_.playerLost = LostByDefeat;
                return Next::Loss;
            case PoisoningResult::Killed:
                m_.playerLost = LostByDeath;
                return Next::Loss;
            case PoisoningResult::LostWp:
                if (m_.playerWp < 1) {
                    m_.playerLost = LostByDefeat;
                    return Next::Loss;
                }
                break;
            case PoisoningResult::None:
                break;
        }

        showBleedingDisplay(ctx_);

        fightbridge(ctx_);
        ctx_.view.showCommentary(m_.commentaryLine1);
        ctx_.view.showWelcome("");
        commentaryWait(ctx_);
        // Continue only leaves the round here; run() polls quitting() again before the next one
        // and returns Abandoned.
        if (quitting()) return Next::Continue;

        if (m_.tacticLocked != 1) host_.showOrders();
        if (quitting()) return Next::Continue;

        if (preAttackFavours(ctx_)) return Next::Beaten;
        if (m_.opponentWp < 1) return Next::Beaten;

        if (m_.playerBleeding > 0) {
            m_.playerWp -= m_.playerBleeding;
            ctx_.view.showWp(Side::Player, m_.playerWp);
        }
        if (m_.opponentBleeding > 0) {
            m_.opponentWp -= m_.opponentBleeding;
            ctx_.view.showWp(Side::Opponent, m_.opponentWp);
        }
        // The opponent is tested first, so when bleeding drops both below 1 the player wins: if he
        // has 2 WP and loses 3 while the opponent has 1 and loses 1, the result is Beaten.
        if (m_.opponentWp < 1) return Next::Beaten;
        if (m_.playerWp < 1) {
            m_.playerLost = LostByDefeat;
            return Next::Loss;
        }

        // Taken after bleeding, so the damage shown for the turns leaves bleeding out.
        m_.playerRoundStartWp = m_.playerWp;
        m_.opponentRoundStartWp = m_.opponentWp;
        m_.playerAttackSkipped = 0;

        opponentHadTurn_ = false;
        Next next = Next::Continue;
        const bool playerFirst = playerHasInitiative();
        // opponentTurn reads this mark at its end: with it set, the player's turn still follows;
        // otherwise the opponent was second and the round is over.
        if (!playerFirst) m_.roundOrder = OpponentTurnNow;
        next = playerFirst ? playerTurn() : opponentTurn();
        if (quitting()) return Next::Continue;
        if (next == Next::Continue && !turnRoundOver_)
            next = playerFirst ? opponentTurn() : playerTurn();
        turnRoundOver_ = false;
        if (next != Next::Continue) return next;

        m_.roundOrder = PlayerTurnFirst;
        if (s_.calendar.matchType == MatchTypeLion) lionround(ctx_);
        return Next::Continue;
    }

    // Step by step: the player's rating is tried first in every pass. Two ratings below 1 can
    // never win a roll of 1-400, so then an even roll decides.
    bool playerHasInitiative()
    {
        if (m_.playerSpeedRating < 1 && m_.opponentSpeedRating < 1) return roll(1, 2) == 1;
        // With ratings 200 and 100 the player wins half of the passes outright and the opponent a
        // quarter of the other half, so the player goes first in 0.5 / 0.625 = 80% of rounds.
        for (;;) {
            if (roll(1, 400) <= m_.playerSpeedRating) return true;
            if (roll(1, 400) <= m_.opponentSpeedRating) return false;
        }
    }

    // The round-damage display: a side's loss since its round-start WP.
    void firstUpdate(Side side)
    {
        // A reference to the stored baseline, so moving start changes MatchState. With a start of
        // 40 and 33 WP left, the display becomes "7-" and the baseline 33; a further drop to 31
        // adds 2 in laterUpdate and shows "9-".
        std::int32_t& start =
            side == Side::Player ? m_.playerRoundStartWp : m_.opponentRoundStartWp;
        const std::int32_t wp = side == Side::Player ? m_.playerWp : m_.opponentWp;
        if (wp >= start) return;
        m_.roundDamage = start - wp;
        start = wp;
        ctx_.view.showRoundDamage(side, std::to_string(m_.roundDamage) + "-");
    }
    // Adds to roundDamage where firstUpdate replaces it. With moveStart false the baseline stays
    // put until round() takes new ones.
    void laterUpdate(Side side, bool moveStart = true)
    {
        std::int32_t& start =
            side == Side::Player ? m_.playerRoundStartWp : m_.opponentRoundStartWp;
        const std::int32_t wp = side == Side::Player ? m_.playerWp : m_.opponentWp;
        if (wp >= start) return;
        m_.roundDamage += start - wp;
        if (moveStart) start = wp;
        ctx_.view.showRoundDamage(side, std::to_string(m_.roundDamage) + "-");
    }

    Next playerTurn()
    {
        const FirstAttackResult attack = attacks_.youattack(ctx_);
        if (m_.playerAttackSkipped == AttackSkippedMark) {
            // The turn is over; the round ends unless the opponent has yet to attack.
            if (opponentHadTurn_) turnRoundOver_ = true;
            return Next::Continue;
        }
        // Has to read playerHit before it is cleared below.
        playAttackSound(ctx_, attack.kind, m_.playerHit == 1, attack.blocked);
        if (m_.playerHit == 1 && roll(1, 100) <= 25) startCrowdRoar(ctx_);
        m_.playerHit = 0;
        commentaryWait(ctx_);
        if (quitting()) return Next::Continue;
        if (m_.opponentWp <= 0) return Next::Beaten;
        ctx_.view.showEvent("");
        if (m_.opponentWp <= 30 && opponentDiesNow()) return Next::Killed;

        extraAttacks();
        if (m_.playerWon == WonByDefeat || m_.playerWon == WonByKill) return Next::Win;
        if (opponentHadTurn_) {
            m_.roundOrder = PlayerTurnFirst;
            turnRoundOver_ = true;
        }
        return Next::Continue;
    }

    bool opponentDiesNow()
    {
        const LeagueWarrior& o = opponent(s_);
        // Both rolls must go against him. At durability 100 the second roll fails to save him half
        // the time, so at 20 WP the chance of death is 0.5 x 2/1000 = 0.1%, and at 15 WP or less
        // 0.15%.
        const int d = roll(1, 1000);
        // From durability 190 the roll widens to 220, so even a durability of 200 fails on 201 to
        // 220, about 9% of the time.
        const int r = roll(1, o.durability >= 190 ? 220 : 200);
        if (r <= o.durability) return false;
        if (m_.opponentWp >= 16 && m_.opponentWp <= 30) return d <= 2;
        return m_.opponentWp <= 15 && d <= 3;
    }

    bool decidedForPlayer() const
    {
        return m_.playerWon == WonByDefeat || m_.playerWon == WonByKill;
    }

    // Up to four further attacks can follow: from speed, Blind As A Bat, the sandals favour and
    // Ambidextrous. The later ones are skipped once the match is decided or quit, and new damage
    // is added to the display as they go.
    void extraAttacks()
    {
        const RosterWarrior& w = fighter(s_);
        int chance = roll(1, 450);
        firstUpdate(Side::Opponent);
        // Lower is better here: a roll of 130 less 25 is 105, which a rating of 110 meets where
        // 130 would not.
        if (m_.attackTactic == TacticAllOutAggressive) chance -= roll(10, 40);
        if (chance <= m_.playerSpeedRating) attacks_.youattackagain(ctx_);
        if (decidedForPlayer() || quitting()) return;

        const int blind = roll(1, 100);
        if (hasTrait(w, TraitBlindAsABat) && blind <= 3) attacks_.youattackagain(ctx_);
        laterUpdate(Side::Opponent);
        if (decidedForPlayer() || quitting()) return;

        const int sandals = roll(1, 100);
        if (favourActive(s_, FavourExpertlyMadeSandals) && sandals <= 30)
            attacks_.youattackagain(ctx_);
        laterUpdate(Side::Opponent);
        if (decidedForPlayer() || quitting()) return;

        const int ambi = roll(1, 100);
        if (hasTrait(fighter(s_), TraitAmbidextrous) && ambi <= 3) attacks_.youattackagain(ctx_);
        laterUpdate(Side::Opponent);
    }

    Next opponentTurn()
    {
        // Set before the Drugged test, so a turn lost to that favour still counts and a player's
        // turn that follows can close the round.
        opponentHadTurn_ = true;
        const int drugged = roll(1, 100);
        if (!(favourActive(s_, FavourDrugged) && drugged <= 25)) {
            ctx_.view.showAttacker(Side::Opponent);
            if (favourActive(s_, FavourOdorOfTheSkunk)) {
                const int odour = roll(1, 100);
                const int loss = roll(1, 2);
                if (odour <= 25) m_.opponentWp -= loss;
                laterUpdate(Side::Opponent);
            }
            if (m_.opponentWp <= 0) return Next::Beaten;
            attacks_.heattacks(ctx_);
            firstUpdate(Side::Player);
            if (m_.playerLost == LostByDefeat || m_.playerLost == LostByDeath) return Next::Loss;
            if (quitting()) return Next::Continue;
            if (!favourActive(s_, FavourMuddyField)) {
                int chance = roll(1, 410);
                if (m_.cautiousTactic == 1) chance += roll(10, 40);
                if (chance <= m_.opponentSpeedRating) attacks_.heattacksagain(ctx_);
                laterUpdate(Side::Player, false);
                if (m_.playerLost == LostByDefeat || m_.playerLost == LostByDeath)
                    return Next::Loss;
            }
        }
        if (m_.roundOrder == OpponentTurnNow) {
            m_.roundOrder = PlayerTurnDone;
        } else {
            turnRoundOver_ = true;
        }
        return Next::Continue;
    }

    MatchEnd finish(Next how)
    {
        // Beaten becomes Killed in a sudden-death match, otherwise a plain defeat. A kill by an
        // extra attack arrives as Win with playerWon set, so the death steps below are not run for
        // it.
        if (how == Next::Beaten) {
            if (suddenDeathMatch(s_)) {
                how = Next::Killed;
            } else {
                opdef(ctx_);
                m_.playerWon = WonByDefeat;
                how = Next::Win;
            }
        }
        if (how == Next::Killed) {
            opdietex(ctx_);
            m_.playerWon = WonByKill;
            ctx_.audio.playSoundSync(std::string(DeathSound));
            // Must come before youwi, which on a kill expects the successor in the league slot.
            gennewwar(ctx_);
            how = Next::Win;
        }
        ctx_.view.showContinueButton(false);
        // The Prison Hardened boost wears off with the match.
        endPrisonHardenedBoost(s_);
        // The boost has to be off first, since hewin may empty the roster slot and set primarySlot
        // to 0.
        if (how == Next::Win)
            youwi(ctx_);
        else
            hewin(ctx_);

        if (s_.championship.semiFinalMatch == 1)
            host_.afterSemiFinal();
        else if (s_.championship.finalMatch == 1)
            host_.afterFinal();
        else
            host_.endOfRegularDay();
        return how == Next::Win ? MatchEnd::Won : MatchEnd::Lost;
    }

    MatchContext& ctx_;
    GameState& s_;
    MatchState& m_;
    AttackRoutines& attacks_;
    MatchHost& host_;
    bool opponentHadTurn_ = false;
    bool turnRoundOver_ = false;  // the round ends after the current turn
};

}  // namespace

void gennewwar(MatchContext& ctx)
{
    GameState& s = ctx.state;
    // Takes the dead man's name before the replacement overwrites it. The default arguments of the
    // next call give a redrawn portrait and an age of 17 to 21.
    recordArenaDeath(s, fighter(s).name, opponent(s).name);
    replaceKilledLeagueWarrior(s, ctx.rng, ctx.lists, s.match.opponentIndex);
}

MatchEnd runMatch(MatchContext& ctx, AttackRoutines& attacks, MatchHost& host)
{
    Driver driver(ctx, attacks, host);
    return driver.run();
}

}  // namespace corvale
