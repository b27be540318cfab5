/*
 * Derives what the roster screen shows from the game state without changing it. rosterView builds
 * a row for each slot and the primary fighter's panel; rowView in turn takes its buttons from
 * rowButtons. The payout functions decide whether a release can be paid for, both for the ordinary
 * button and for the rescue release of away warriors.
 */
#include "roster/roster_display.h"

#include "roster/roster_slots.h"
#include "roster/roster_text.h"

namespace corvale {
namespace {

std::array<std::string, 5> statTexts(const RosterWarrior& w)
{
    return {std::to_string(w.strength), std::to_string(w.speed), std::to_string(w.agility),
            std::to_string(w.durability), std::to_string(w.intangibles)};
}

}  // namespace

double releasePayout(const RosterWarrior& w)
{
    if (w.contractSeasons <= 1) return 0;
    // With 3 seasons left at a salary of 100 the payout is (3 - 1) * 100 = 200. Converting before
    // multiplying keeps large values clear of integer overflow.
    return (static_cast<double>(w.contractSeasons) - 1) * static_cast<double>(w.salary);
}

bool releaseAffordable(const RosterWarrior& w, double gold)
{
    // The current season counts as paid: a last-season warrior can always go.
    return w.contractSeasons <= 1 || releasePayout(w) <= gold;
}

bool rescueReleaseOffered(const GameState& state, int slot)
{
    // The range test comes first because the slot is used as an index right after it.
    if (!state.roster.inRange(slot) || !state.roster[slot].isAway() ||
        firstEmptyRosterSlot(state) != 0 || someoneCanFight(state))
        return false;
    const double gold = state.ludus.gold;
    if (releaseAffordable(state.roster[slot], gold)) return true;
    int cheapest = 0;
    for (int k = 1; k <= RosterSlots; ++k) {
        const RosterWarrior& w = state.roster[k];
        if (!w.isAway()) continue;
        // Another away warrior can be paid for, so the offer is his and this one gets none.
        if (releaseAffordable(w, gold)) return false;
        // The strict comparison keeps the lowest slot on a tie: with all three away, payouts of
        // 300, 200 and 200 and 100 gold, slot 2 is offered.
        if (cheapest == 0 || releasePayout(w) < releasePayout(state.roster[cheapest])) cheapest = k;
    }
    return cheapest == slot;
}

RowButtons rowButtons(const GameState& state, int slot)
{
    const RosterWarrior& w = state.roster[slot];
    RowButtons b;
    if (w.isEmpty()) return b;
    if (w.isAway()) {
        b.release = rescueReleaseOffered(state, slot);
        return b;
    }
    // Training and being primary narrow the choice separately: a warrior in training who is not
    // primary can stop or reopen his plan, while an idle primary gets no button at all.
    const bool training = w.trainingFee > 0;
    const bool primary = state.ludus.primarySlot == slot;
    b.stopTraining = training;
    b.train = !primary;
    if (!training && !primary) {
        b.primary = state.ludus.barredSlot != slot;
        // A new quest would overwrite the one whose outcome is still to be told.
        b.quest = !w.questUnderWay();
        b.release = releaseAffordable(w, state.ludus.gold);
    }
    return b;
}

int activePrimarySlot(const GameState& state)
{
    const int slot = state.ludus.primarySlot;
    if (!state.roster.inRange(slot) || state.roster[slot].isEmpty()) return 0;
    return slot;
}

RowView rowView(const GameState& state, int slot)
{
    const RosterWarrior& w = state.roster[slot];
    RowView row;
    row.occupied = !w.isEmpty();
    row.nameLine = nameLine(w);
    row.contractLine = contractLine(w);
    row.injuryLine = injuryLine(w);
    row.age = std::to_string(w.age);
    row.stats = statTexts(w);
    // For an empty slot the marks keep their default empty strings, so none is shown.
    if (row.occupied) {
        const DayLedger& d = state.dayLedger;
        const int a = d.allStatsGainMark[slot];
        row.gainMarks = {gainMark(d.strengthGainMark[slot], a), gainMark(d.speedGainMark[slot], a),
                         gainMark(d.agilityGainMark[slot], a),
                         gainMark(d.durabilityGainMark[slot], a),
                         gainMark(d.intangiblesGainMark[slot], a)};
    }
    row.buttons = rowButtons(state, slot);
    row.energy = w.energy;
    if (row.occupied && w.isAway()) {
        row.awayShown = true;
        // Away with a quest under way: his quest line; else he is suspended.
        row.awayLine = w.questUnderWay() ? questLine(w) : suspensionLine(w);
    }
    return row;
}

PanelView panelView(const GameState& state)
{
    PanelView panel;
    const int slot = activePrimarySlot(state);
    if (slot == 0) return panel;
    const RosterWarrior& w = state.roster[slot];
    panel.present = true;
    panel.name = w.name;
    panel.stats = statTexts(w);
    // brewTaken is a slot number in brewOffers, with 0 meaning none taken yet, which offers the
    // button instead. A number outside the list gives the bare label and is never used as an
    // index.
    if (w.brewTaken > 0) {
        if (state.brewOffers.inRange(w.brewTaken))
            panel.brewLine = "Brew: " + state.brewOffers[w.brewTaken].name;
        else
            panel.brewLine = "Brew: ";
    } else {
        panel.brewButton = true;
    }
    if (!w.weaponName.empty()) {
        panel.weaponShown = true;
        panel.weaponName = w.weaponName;
        panel.weaponPicture = weaponPicture(w.weaponName);
        panel.weaponTooltip = weaponTooltip(w);
        panel.weaponDurability = weaponDurabilityText(w);
    }
    return panel;
}

RosterView rosterView(const GameState& state)
{
    RosterView view;
    for (int slot = 1; slot <= RosterSlots; ++slot)
        view.rows[static_cast<std::size_t>(slot - 1)] = rowView(state, slot);
    view.panel = panelView(state);
    return view;
}

}  // namespace corvale
