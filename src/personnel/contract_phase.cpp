/*
 * Shows, releases and finally settles the roster's contracts at a season's end. contractPhaseView
 * and planContractClose only read the state, while releaseAtSeasonEnd and applyContractClose
 * change it. The apply step copies the plan's gold and vacate flags without checking them again,
 * so gold or roster must not change between planning and applying.
 */
#include "personnel/contract_phase.h"

#include "personnel/recruits.h"
#include "roster/roster_rules.h"
#include "roster/roster_slots.h"
#include "roster/roster_text.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {
namespace {

std::string contractText(const RosterWarrior& w)
{
    if (w.contractSeasons <= 0) return "Contract Expired";
    return contractLine(w);
}

std::string healthText(const RosterWarrior& w)
{
    if (w.isHealthy()) return w.injury;
    return w.injury + " " + std::to_string(w.injuryPercent) + "%";
}

}  // namespace

double contractPayout(const RosterWarrior& w)
{
    if (w.contractSeasons <= 0) return 0;
    // Widened before multiplying, so a large salary cannot overflow int. A salary of 300 with 2
    // seasons left gives 600.
    return static_cast<double>(static_cast<long long>(w.salary) * w.contractSeasons);
}

ContractPhaseView contractPhaseView(const GameState& state)
{
    ContractPhaseView view;
    view.gold = goldText(state.ludus.gold);
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = state.roster[slot];
        ContractRow& row = view.rows[static_cast<std::size_t>(slot - 1)];
        // The row keeps its defaults: not shown, and neither action offered.
        if (w.isEmpty()) continue;
        row.shown = true;
        row.record = w.name + "  " + recordText(w.seasonWins, w.seasonLosses, w.seasonKills);
        row.contract = contractText(w);
        row.health = healthText(w);
        row.age = std::to_string(w.age);
        const std::array<int, 5> values = {w.strength, w.speed, w.agility, w.durability,
                                           w.intangibles};
        for (std::size_t i = 0; i < values.size(); ++i) row.stats[i] = std::to_string(values[i]);
        const bool settled = w.contractSettled == 1;
        row.negotiate = !settled && w.contractSeasons <= 0;
        // An expired contract has a payout of 0, so such a row can offer both negotiation and
        // release.
        row.release = !settled && contractPayout(w) <= state.ludus.gold;
    }
    return view;
}

bool releaseAtSeasonEnd(GameState& state, RandomSource& rng, int slot)
{
    if (!state.roster.inRange(slot)) return false;
    const RosterWarrior& w = state.roster[slot];
    if (w.isEmpty() || w.contractSettled == 1) return false;
    // Taken before the slot is emptied, because w refers to the slot itself. The checks also
    // precede the Loyalty roll, so a refused release uses up no draw.
    const double payout = contractPayout(w);
    if (payout > state.ludus.gold) return false;
    releaseLoyaltyRoll(state, rng);
    emptyRosterSlot(state, slot);
    state.ludus.gold -= payout;
    return true;
}

ContractClosePlan planContractClose(const GameState& state)
{
    ContractClosePlan plan;
    // A running balance in slot order. With 250 gold and salaries of 100, 200 and 150, slot 1 is
    // paid (150 left), slot 2 is vacated, slot 3 is paid (0 left), and the new season follows
    // because 0 is below the draft's 100.
    double gold = state.ludus.gold;
    bool anyEmpty = false;
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = state.roster[slot];
        bool vacate = false;
        // Tested before contractSettled: a declined warrior is settled but has no seasons left and
        // must go, while a renewed one has seasons and stays without paying twice.
        if (w.isEmpty() || w.contractSeasons <= 0) {
            vacate = true;
        } else if (w.contractSettled == 1) {
            vacate = false;
        } else if (w.salary <= gold) {
            gold -= w.salary;
        } else {
            vacate = true;
            // Name and salary are copied, so the message can still be built after the slot is
            // emptied.
            plan.unpaid.push_back({w.name, w.salary});
        }
        plan.vacate[static_cast<std::size_t>(slot - 1)] = vacate;
        anyEmpty = anyEmpty || vacate;
    }
    plan.goldAfter = gold;
    plan.target = anyEmpty && gold >= DraftGoldNeeded ? DraftScreen : NewSeasonScreen;
    return plan;
}

std::string unpaidMessage(const std::vector<UnpaidWarrior>& unpaid)
{
    std::string text;
    for (const UnpaidWarrior& u : unpaid) {
        if (!text.empty()) text += "\n";
        text += u.name + " could not be paid next season's salary of " + std::to_string(u.salary) +
                " Gold and has left the school.";
    }
    return text;
}

void applyContractClose(GameState& state, RandomSource& rng, const TextLists& lists,
                        const ContractClosePlan& plan)
{
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        if (plan.vacate[static_cast<std::size_t>(slot - 1)]) emptyRosterSlot(state, slot);
    }
    state.ludus.gold = plan.goldAfter;
    // The draft path leaves the season number alone; it still has to rise once, at the later
    // hand-over.
    if (plan.target == DraftScreen) {
        generateRecruits(state, rng, lists);
    } else {
        advanceSeasonNumber(state);
    }
}

void advanceSeasonNumber(GameState& state)
{
    state.calendar.season += 1;
}

}  // namespace corvale
