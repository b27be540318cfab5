/*
 * Changes the fighters' stats and WP before the blows of a round and decides whether the match
 * stops there. The Prison Hardened boost and the WP effects only write state and draw nothing,
 * while the injury, the poisoning and the striking favours also show their text, play a sound and
 * return a result for the caller to act on. All of them work on the shared MatchState and take
 * their chances from the same RandomSource, so the order of the rolls is part of the outcome. The
 * boost is booked twice, in the stats and as a running total, so that it can be taken off again.
 */
#include "match/round_effects.h"

#include "match/fight_sounds.h"
#include "match/injury.h"
#include "match/match_texts.h"
#include "newgame/trait_names.h"
#include "roster/warrior_stats.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr int PrisonHardenedPoints = 5;

// A failure needs a roll above Durability, so the top of the range must lie above it. At 189 the
// rolls 190 to 200 fail, at 200 the range is 220 and 201 to 220 fail, and from 220 up nothing
// does. The bounds must stay the same as in failsSave, or the loop in midFightInjury could wait
// for a failure that cannot come.
bool canFailSave(int durability)
{
    return (durability >= 190 ? 220 : 200) > durability;
}

// The save roll 1-200 (1-220 from Durability 190); true when the fighter fails it.
bool failsSave(RandomSource& rng, int durability)
{
    return rng.randomInt(1, durability >= 190 ? 220 : 200) > durability;
}

}  // namespace

void prisonHardenedRound(GameState& s, RandomSource& rng)
{
    // Rolled before the trait is tested, so each call uses up one random number with or without
    // the trait.
    const int roll = rng.randomInt(1, 100);
    RosterWarrior& w = fighter(s);
    if (!hasTrait(w, TraitPrisonHardened) || roll > 2) return;
    w.strength += PrisonHardenedPoints;
    w.speed += PrisonHardenedPoints;
    w.agility += PrisonHardenedPoints;
    w.durability += PrisonHardenedPoints;
    // The total grows with each success: after two of them it is 10, and endPrisonHardenedBoost
    // takes 10 off each of the four stats.
    s.match.prisonHardenedBoost += PrisonHardenedPoints;
}

void endPrisonHardenedBoost(GameState& s)
{
    const int boost = s.match.prisonHardenedBoost;
    if (boost == 0) return;
    RosterWarrior& w = fighter(s);
    w.strength -= boost;
    w.speed -= boost;
    w.agility -= boost;
    w.durability -= boost;
    // Cleared so that a second call returns early and cannot lower the stats twice.
    s.match.prisonHardenedBoost = 0;
}

void roundWpEffects(GameState& s, RandomSource& rng)
{
    std::int32_t& wp = s.match.playerWp;
    const int healRoll = rng.randomInt(1, 100);
    if (hasTrait(fighter(s), TraitHealingBlood) && wp < 40 && healRoll <= 3) wp += 2;
    // The limit of 40 is tested afresh at each step. From 38 WP the ale gives 39 and the drive
    // then 41; from 39 the ale gives 40 and the drive adds nothing.
    if (favourActive(s, FavourSwigOfGoodAle) && wp < 40) wp += 1;
    if (favourActive(s, FavourFerociousDrive) && wp < 40) wp += 2;
    const int wineRoll = rng.randomInt(1, 100);
    if (favourActive(s, FavourSwigTheFinestWine) && wineRoll <= 35) wp += 10;
    if (favourActive(s, FavourFireWithFire)) wp -= 1;
}

InjuryResult midFightInjury(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    RosterWarrior& w = fighter(s);
    LeagueWarrior& o = opponent(s);

    if (m.playerWp == StartingWp && m.opponentWp == StartingWp) return InjuryResult::None;
    if (favourActive(s, FavourPoisonThemAhead)) {
        s.ui.handOverValue = 0;
        return InjuryResult::None;
    }
    // Clearing the marker uses it up, so a later call gets past this test unless the marker is
    // armed again.
    if (favourActive(s, FavourFearIsAGoodWeapon) && s.ui.handOverValue == FearMarkerArmed) {
        s.ui.handOverValue = 0;
        return InjuryResult::None;
    }
    // Ends here only when both are already injured; a single injured fighter is dealt with after
    // the choice below.
    if (!w.isHealthy() && !o.isHealthy()) return InjuryResult::None;

    if (ctx.rng.randomInt(1, 1000) > 29) return InjuryResult::None;

    // A fighter whose Durability reaches the top of his save range never fails it; with
    // neither able to fail, nobody is struck this round.
    const bool playerCan = canFailSave(w.durability);
    const bool opponentCan = canFailSave(o.durability);
    if (!playerCan && !opponentCan) return InjuryResult::None;
    bool playerStruck = false;
    // Each pass picks a side evenly and lets it roll its save, until one fails. With Durability
    // 100 against 150 the chances to fail are 100 and 50 in 200, so the first is struck twice as
    // often.
    for (;;) {
        const bool pickPlayer = ctx.rng.randomInt(1, 100) <= 50;
        if (failsSave(ctx.rng, pickPlayer ? w.durability : o.durability)) {
            playerStruck = pickPlayer;
            break;
        }
    }

    // The choice is not made again for the other side: if the struck fighter is already injured,
    // or the padding protects the player's, the round passes without an injury.
    if (playerStruck ? (!w.isHealthy() || favourActive(s, FavourExtraPadding)) : !o.isHealthy())
        return InjuryResult::None;

    const std::string name = ctx.lists.injuries.pick(ctx.rng);
    const int bandRoll = ctx.rng.randomInt(1, 100);
    // One roll picks the tier, and both the percentage and the days come from it, so they belong
    // together.
    const InjuryTier* tier = &injuryTierFor(bandRoll);
    const int percent = ctx.rng.randomInt(tier->percentMin, tier->percentMax);
    const int days = ctx.rng.randomInt(tier->daysMin, tier->daysMax);

    if (playerStruck) {
        injure(w, name, percent, days);
        // Every boost of the day is gone with the injury; paid upgrades and a favour stay.
        restoreCurrentStats(s, s.ludus.primarySlot);
        m.performanceBonusActive = 0;
        // The restored stats no longer contain the boost, so a total left standing would later be
        // subtracted from stats that never had it.
        m.prisonHardenedBoost = 0;
    } else {
        injure(o, name, percent, days);
    }

    const auto& texts = playerStruck ? PlayerInjuryForfeitTexts : OpponentInjuryForfeitTexts;
    ctx.view.showEvent(std::string(texts[static_cast<std::size_t>(ctx.rng.randomInt(1, 5) - 1)]));
    ctx.audio.playSoundSync(std::string(HurtSound));
    if (playerStruck) {
        m.playerInjuryForfeit = 1;
        return InjuryResult::PlayerForfeits;
    }
    m.opponentInjuryForfeit = 1;
    return InjuryResult::OpponentForfeits;
}

void showBleedingDisplay(MatchContext& ctx)
{
    const MatchState& m = ctx.state.match;
    if (m.playerBleeding > 0) ctx.view.showBleeding(Side::Player, m.playerBleeding);
    if (m.opponentBleeding > 0) ctx.view.showBleeding(Side::Opponent, m.opponentBleeding);
}

PoisoningResult magicPoisoning(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    const RosterWarrior& w = fighter(s);
    if (w.brewIntolerance == 0) return PoisoningResult::None;
    // Intolerance works as a percentage, followed by a one in ten chance: at 30 the poisoning
    // strikes in 3 of 100 rounds.
    if (ctx.rng.randomInt(1, 100) > w.brewIntolerance) return PoisoningResult::None;
    if (ctx.rng.randomInt(1, 1000) > 100) return PoisoningResult::None;

    const int event = ctx.rng.randomInt(1, 10);
    PoisoningResult result = PoisoningResult::LostWp;
    // The loss has no floor, and LostWp does not tell whether any WP are left.
    auto lose = [&](std::string_view text, int lo, int hi) {
        const int n = ctx.rng.randomInt(lo, hi);
        ctx.view.showEvent(std::string(text) + std::to_string(n) + std::string(WpLossEnd));
        m.playerWp -= n;
    };
    if (event <= 3) {
        lose(MagicPainText, 2, 6);
    } else if (event <= 6) {
        lose(MagicBrainText, 4, 12);
    } else if (event == 7) {
        ctx.view.showEvent(std::string(MagicUnconsciousText));
        result = PoisoningResult::Unconscious;
    } else if (event <= 9) {
        lose(MagicDamageText, 5, 15);
    } else {
        ctx.view.showEvent(std::string(MagicDeathText));
        m.playerMagicDeath = 1;
        result = PoisoningResult::Killed;
    }
    ctx.view.showWp(Side::Player, m.playerWp);
    showBleedingDisplay(ctx);
    ctx.audio.playSoundSync(std::string(HurtSound));
    // The unconscious and death texts stay on the event line.
    if (result == PoisoningResult::LostWp) {
        ctx.pacer.pause(4);
        ctx.view.showEvent("");
    }
    return result;
}

bool preAttackFavours(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    // With the opponent already at 5 WP or fewer, this returns before the other favours roll or
    // cost gold.
    if (favourActive(s, FavourTheFixIsIn) && m.opponentWp <= 5) return true;
    if (favourActive(s, FavourSlipThemBadFood)) {
        const int roll = ctx.rng.randomInt(1, 100);
        const int n = ctx.rng.randomInt(1, 10);
        if (roll <= 25) {
            ctx.view.showEvent(std::string(BadFoodText) + std::to_string(n) + " WP");
            ctx.audio.playSound(std::string(HurtSound));
            m.opponentWp -= n;
            ctx.view.showWp(Side::Opponent, m.opponentWp);
            ctx.pacer.pause(5);
            ctx.view.showEvent("");
        }
    }
    // Exactly 75 gold is not enough; with 76 the strike leaves 1.
    if (favourActive(s, FavourBloodForGold) && s.ludus.gold > 75) {
        if (ctx.rng.randomInt(1, 100) <= 25) {
            ctx.view.showEvent(std::string(BloodForGoldText));
            ctx.audio.playSound(std::string(HurtSound));
            m.opponentWp -= 10;
            s.ludus.gold -= 75;
            ctx.view.showWp(Side::Opponent, m.opponentWp);
            showBleedingDisplay(ctx);
            ctx.pacer.pause(5);
            ctx.view.showEvent("");
        }
    }
    // Tested again because the strikes above may have brought him into reach, such as 12 WP less
    // 10.
    return favourActive(s, FavourTheFixIsIn) && m.opponentWp <= 5;
}

}  // namespace corvale
