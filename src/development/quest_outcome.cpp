/*
 * Sends a warrior on a quest and settles it once his days away have run out. assignQuest copies an
 * offer into the roster entry, and questOutcomeDue recognises a finished quest by zero days left
 * with questKind still set. resolveQuestOutcome then rolls death, injury, gold and stat gains in
 * that order, death ending it early. Clearing questKind at the end keeps the same quest from being
 * settled twice.
 */
#include "development/quest_outcome.h"

#include "development/training_options.h"
#include "newgame/offers_gen.h"
#include "roster/roster_slots.h"
#include "roster/warrior_stats.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {

namespace {

bool validSlot(int slot)
{
    return slot >= 1 && slot <= RosterSlots;
}

void endQuest(RosterWarrior& w)
{
    w.questKind.clear();
    w.daysAway = 0;
    w.questDanger = 0;
    w.questGlory = 0;
}

// Takes the first tier that reaches the roll, so QuestInjuryTiers must ascend by rollMax.
const InjuryTier& questInjuryTier(int roll)
{
    for (const InjuryTier& t : QuestInjuryTiers)
        if (roll <= t.rollMax) return t;
    return QuestInjuryTiers[2];
}

// Passes over the five stats until one gains, while the warrior has Potential to spend.
void rollQuestGains(GameState& state, RandomSource& rng, int slot, int glory)
{
    RosterWarrior& w = state.roster[slot];
    // The comparison is strict: a glory of 40 gives the generous branch on rolls 1-39.
    const QuestGainBranch& branch =
        rng.randomInt(1, 100) < glory ? GenerousQuestGains : PlainQuestGains;
    bool gained = false;
    // A pass goes on after the first gain, so several stats can rise in it; only a pass without
    // any gain is repeated.
    while (!gained && canGainStats(w)) {
        for (Stat s : AllStats) {
            // Tested again for each stat because a gain can use up Potential in the middle of a
            // pass.
            if (!canGainStats(w)) break;
            int chance = branch.baseChance;
            // The chance counts in thousandths. A Potential of 80 earns the extra 25-100 in 80 of
            // 200 rolls, or 40 percent.
            if (rng.randomInt(1, 200) <= w.potential) chance += rng.randomInt(25, 100);
            if (rng.randomInt(1, 1000) > chance) continue;
            const int points = rng.randomInt(1, 100) <= branch.twoPointChance ? 2 : 1;
            recordStatGain(state, slot, s, points, points);
            gained = true;
            if (rng.randomInt(1, 100) <= 60) --w.potential;
        }
    }
}

}  // namespace

bool questOutcomeDue(const GameState& state, int slot)
{
    if (!validSlot(slot)) return false;
    const RosterWarrior& w = state.roster[slot];
    return !w.isEmpty() && w.daysAway == 0 && !w.questKind.empty();
}

void assignQuest(GameState& state, RandomSource& rng, const TextLists& lists, int slot, int offer)
{
    if (!validSlot(slot) || offer < 1 || offer > QuestOfferSlots) return;
    RosterWarrior& w = state.roster[slot];
    if (w.isEmpty()) return;
    const QuestOffer& q = state.questOffers[offer];
    w.daysAway = q.days;
    w.questKind = std::string(offer == 1 ? QuestMinor : QuestMajor);
    w.questDanger = q.danger;
    w.questGlory = q.glory;
    // q refers into questOffers, so the warrior has to receive its values before the offers are
    // drawn anew.
    drawQuestOffers(state, rng, lists);
}

// The limit is in thousandths, matching the 1-1000 roll it is compared with; a danger above the
// last band uses that band's limit.
int questDeathLimit(int danger)
{
    for (const QuestDeathBand& b : QuestDeathBands)
        if (danger <= b.dangerMax) return b.deathLimit;
    return QuestDeathBands[2].deathLimit;
}

QuestOutcome resolveQuestOutcome(GameState& state, RandomSource& rng, const TextLists& lists,
                                 int slot)
{
    QuestOutcome out;
    if (!questOutcomeDue(state, slot)) return out;
    RosterWarrior& w = state.roster[slot];
    // Copied first, because the calls below work on the whole state and a death empties the slot.
    const int danger = w.questDanger;
    const int glory = w.questGlory;
    const std::string name = w.name;

    drawQuestDangerGlory(state, rng);

    if (rng.randomInt(1, 1000) <= questDeathLimit(danger)) {
        out.fate = QuestFate::Died;
        out.text = "News reaches you that " + name +
                   " has tragically been killed in the course of his quest.";
        emptyRosterSlot(state, slot);  // ends the quest with the rest
        if (state.ludus.primarySlot == slot) state.ludus.primarySlot = 0;
        return out;
    }

    // A danger of 50 injures on rolls 1-49 of 200. A warrior who is already injured still uses up
    // this roll but returns as Sound.
    if (rng.randomInt(1, 200) < danger && w.isHealthy()) {
        const std::string injury = lists.injuries.pick(rng);
        const InjuryTier& t = questInjuryTier(rng.randomInt(1, 100));
        const int percent = rng.randomInt(t.percentMin, t.percentMax);
        const int days = rng.randomInt(t.daysMin, t.daysMax);
        injure(w, injury, percent, days, LossRounding::HalfEven);
        restoreCurrentStats(state, slot);
        out.fate = QuestFate::Injured;
        out.text = name + " returned from his quest, but suffered a " + injury +
                   " in the course of the adventure.";
    } else {
        out.fate = QuestFate::Sound;
        out.text = name +
                   " has successfully returned from his quest, telling tales of adventure and "
                   "danger.";
    }

    // A glory of 46 finds gold on 45 of 90 rolls, and above 90 it is certain. Injured warriors can
    // find it too.
    if (rng.randomInt(1, 90) < glory) {
        out.gold = rng.randomInt(QuestGoldMin, QuestGoldMax);
        out.goldText = "Gold Found: " + groupThousands(out.gold);
        state.ludus.gold += out.gold;
        if (state.mission.kind == MissionCollectGold) state.mission.progress += out.gold;
    }

    rollQuestGains(state, rng, slot, glory);
    endQuest(w);
    return out;
}

}  // namespace corvale
