/*
 * Adds random extras to a match: bleeding wounds, a stat bonus for the fighter and the lion's
 * swipe. The two bleeding procedures pick a chance and a target field, then share one helper for
 * the rolls and the text. Results go straight into the game state, and the rolls come from the
 * caller's random source, so the order of draws matters.
 */
#include "match/bleeding.h"

#include "match/fight_sounds.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr int BleedingChance = 5;
constexpr int PreciseBleedingChance = 20;    // bleedingthem under the precise-bleed order
constexpr int OpenGuardBleedingChance = 10;  // bleedingyou under the all-out order

// The wound adds to bleeding already in the field, and the sentence is appended, so
// commentaryLine2 must hold the blow's text beforehand.
void bleed(GameState& state, RandomSource& rng, int chance, std::int16_t& field, const char* who)
{
    // A chance of 5 fires on rolls 1 to 5; the wound is drawn only then.
    if (rng.randomInt(1, 100) > chance) return;
    const int wound = rng.randomInt(1, 3);
    field = static_cast<std::int16_t>(field + wound);
    state.match.commentaryLine2 += std::string(" ") + who + " also sustain " +
                                   std::to_string(wound) + " Bleeding damage as well.";
}

}  // namespace

void bleedingthem(GameState& state, RandomSource& rng)
{
    const int chance =
        state.match.attackTactic == TacticPreciseBleeding ? PreciseBleedingChance : BleedingChance;
    bleed(state, rng, chance, state.match.opponentBleeding, "They");
}

void bleedingyou(GameState& state, RandomSource& rng)
{
    // The player's own order raises his risk here, from 5 to 10 in 100.
    const int chance = state.match.attackTactic == TacticAllOutAggressive ? OpenGuardBleedingChance
                                                                          : BleedingChance;
    bleed(state, rng, chance, state.match.playerBleeding, "You");
}

void perbo(GameState& state, RandomSource& rng)
{
    if (rng.randomInt(1, 40) > state.manager.performance) return;
    MatchState& m = state.match;
    m.performanceBonusActive = 1;
    const int percent = rng.randomInt(10, 30);
    RosterWarrior& w = fighter(state);
    // Both arrays must list the stats in the same order, since one index pairs them.
    std::int32_t* current[4] = {&w.strength, &w.speed, &w.agility, &w.durability};
    const std::int32_t base[4] = {w.baseStrength, w.baseSpeed, w.baseAgility, w.baseDurability};
    for (int i = 0; i < 4; ++i) {
        // A base of 57 at 25 percent gives 1425 / 100 = 14.
        const std::int32_t bonus = base[i] * percent / 100;
        m.performanceBonus[i + 1] = bonus;
        *current[i] += bonus;
    }
}

void lionround(MatchContext& ctx)
{
    GameState& s = ctx.state;
    ctx.audio.playSound(std::string(LionSound));
    const bool atPlayer = ctx.rng.randomInt(1, 100) <= 50;
    const int damage = ctx.rng.randomInt(2, 12);
    const std::string& name = atPlayer ? fighter(s).name : opponent(s).name;
    ctx.view.showCommentary("The Lion swipes its paw at " + name + " and connects for " +
                            std::to_string(damage) + " damage!");
    (atPlayer ? s.match.playerWp : s.match.opponentWp) -= damage;
    commentaryWait(ctx);
}

}  // namespace corvale
