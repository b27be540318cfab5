/*
 * Carries out the day end's two events and answers whether the first can happen at all.
 * canSuspendSomeone and suspendWarrior share one test of who qualifies, which is what lets the
 * random search end. payMissionReward changes gold, Influence or warriors and returns the player's
 * text; startNextMission has to follow it, since the reward is read from the mission that the new
 * draw replaces.
 */
#include "league/events.h"

#include <cstddef>

#include "league/suspension_events.h"
#include "newgame/offers_gen.h"
#include "roster/roster_display.h"
#include "roster/roster_slots.h"
#include "state/match_state.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {

namespace {

// From this much Intangibles on the warrior's resistance roll runs to 240 instead of 200.
constexpr int HighIntangibles = 190;
constexpr int HighRollTop = 240;
constexpr int LowRollTop = 200;

// Neither an away warrior nor one whose quest is still to be told: the suspension's days would
// put off the quest's outcome.
bool suspendable(const RosterWarrior& w)
{
    return !w.isEmpty() && !w.isAway() && !w.questUnderWay();
}

bool canBeSuspended(const RosterWarrior& w)
{
    // The roll has to exceed Intangibles: at 239 only a 240 gets through, at 240 nothing does.
    return suspendable(w) && w.intangibles < HighRollTop;
}

}  // namespace

bool canSuspendSomeone(const GameState& state)
{
    for (const RosterWarrior& w : state.roster)
        if (canBeSuspended(w)) return true;
    return false;
}

std::optional<Suspension> suspendWarrior(GameState& state, RandomSource& rng)
{
    // The search below has no other limit, so without this test it would never end when nobody
    // qualifies.
    if (!canSuspendSomeone(state)) return std::nullopt;
    const int row = rng.randomInt(1, static_cast<int>(SuspensionEvents.size()));
    const SuspensionEvent& incident = SuspensionEvents[static_cast<std::size_t>(row - 1)];
    int slot = 0;
    for (;;) {
        const int s = rng.randomInt(1, RosterSlots);
        const RosterWarrior& w = state.roster[s];
        // 189 Intangibles give way to rolls 190 to 200, 11 chances in 200; 190 gives way to 191 to
        // 240, 50 in 240.
        const int top = w.intangibles >= HighIntangibles ? HighRollTop : LowRollTop;
        const int roll = rng.randomInt(1, top);
        // Both slot and roll are drawn afresh after a refusal, so the next try may fall on another
        // warrior.
        if (!suspendable(w) || roll <= w.intangibles) continue;
        slot = s;
        break;
    }
    RosterWarrior& w = state.roster[slot];
    w.daysAway = rng.randomInt(incident.daysMin, incident.daysMax);
    Suspension result;
    result.slot = slot;
    result.message = w.name + std::string(incident.text) + std::to_string(w.daysAway) +
                     std::string(incident.closing);
    // Slot 0 stands for no primary fighter.
    if (state.ludus.primarySlot == slot) state.ludus.primarySlot = 0;
    clearTrainingPlan(w);
    return result;
}

int leadingRosterSlot(const GameState& state)
{
    const int p1 = state.roster[1].leaguePoints;
    const int p2 = state.roster[2].leaguePoints;
    const int p3 = state.roster[3].leaguePoints;
    if (p1 > p2 && p1 > p3) return 1;
    if (p2 > p1 && p2 > p3) return 2;
    if (p3 > p1 && p3 > p2) return 3;
    // From here no slot leads alone, so either all are equal or exactly two share the top: 5, 5, 3
    // gives slot 1 and 3, 5, 5 falls through to slot 2.
    if (p1 == p2 && p2 == p3) return activePrimarySlot(state);
    // Two share the top and the third is lower: the lower-numbered of the two.
    if (p1 == p2 || p1 == p3) return 1;
    return 2;
}

std::string payMissionReward(GameState& state)
{
    const int amount = state.mission.rewardAmount;
    const std::string tail = " for completing the Secret Objective.";
    switch (state.mission.rewardKind) {
        case RewardGold:
            state.ludus.gold += amount;
            return "You collected " + groupThousands(amount) + " Gold" + tail;
        case RewardInfluence:
            state.ludus.influence += amount;
            return "You collected " + plainNumberText(amount) + " Influence Points" + tail;
        case RewardLeaguePoints: {
            const RosterWarrior& r1 = state.roster[1];
            const bool allEqual = r1.leaguePoints == state.roster[2].leaguePoints &&
                                  r1.leaguePoints == state.roster[3].leaguePoints;
            int slot = leadingRosterSlot(state);
            bool byPrimary = allEqual && slot != 0;
            // An empty slot can lead with the points it holds, and three equal slots without a
            // primary fighter give 0. Both cases pass the points to the first occupied slot, and
            // the text then says leader instead of primary.
            if (slot == 0 || state.roster[slot].isEmpty()) {
                slot = 0;
                byPrimary = false;
                for (int s = 1; s <= RosterSlots && slot == 0; ++s)
                    if (!state.roster[s].isEmpty()) slot = s;
            }
            if (slot == 0)
                return "You have no warrior to receive the League Points for completing the "
                       "Secret Objective.";
            RosterWarrior& w = state.roster[slot];
            w.leaguePoints += amount;
            return std::string(byPrimary ? "Current Primary Warrior " : "Current Leader ") +
                   w.name + " received " + std::to_string(amount) + " League Points" + tail;
        }
        case RewardAllStats:
            for (RosterWarrior& w : state.roster) addToAllStats(w, amount, true);
            return "All of your Warriors gained + " + std::to_string(amount) +
                   " to their stats permanently" + tail;
        // An unknown kind pays nothing and gives an empty text.
        default:
            return {};
    }
}

void startNextMission(GameState& state, RandomSource& rng)
{
    state.mission.progress = 0;
    drawMission(state, rng);
}

}  // namespace corvale
