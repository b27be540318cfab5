#pragma once

// The contract phase at a season's end: the three roster rows of the phase screen, a release
// that pays out the rest of a contract, and the close that pays next season's salaries, lets
// expired and unpaid warriors go and decides between the academy draft and the new season.

#include <array>
#include <string>
#include <vector>

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

inline constexpr const char* NewSeasonScreen = "nextse";
inline constexpr const char* DraftScreen = "eos2";
inline constexpr int DraftGoldNeeded = 100;  // the academy's fee; less gold skips the draft

// One roster row of the contract phase screen.
struct ContractRow {
    bool shown = false;    // the slot holds a warrior
    std::string record;    // "Gaius Varro  12-3-1", the season record
    std::string contract;  // "2 Seasons (300)" or "Contract Expired"
    std::string health;    // "Healthy" or "Broken Rib 12%"
    std::string age;
    std::array<std::string, 5> stats;  // current Strength .. Intangibles
    bool negotiate = false;            // expired and not settled
    bool release = false;              // not settled, payout not above the gold
};

struct ContractPhaseView {
    std::string gold;  // grouped, no decimals
    std::array<ContractRow, RosterSlots> rows;
};

ContractPhaseView contractPhaseView(const GameState& state);

// What is still owed on a contract: salary times the seasons left (0 once expired).
double contractPayout(const RosterWarrior& w);

// Releases the warrior of roster slot 1-3 during the contract phase: the Loyalty roll of
// every release, the slot emptied, the seasons left paid out at the salary. False, and
// nothing drawn or changed, when the row offers no release (empty, settled, payout above
// the gold).
bool releaseAtSeasonEnd(GameState& state, RandomSource& rng, int slot);

// A warrior the close lets go because his salary could not be paid.
struct UnpaidWarrior {
    std::string name;
    int salary = 0;
};

// What the close will do, worked out without changing anything: slots settled in order 1, 2,
// 3 (empty or expired: vacated; settled: stays, nothing paid; salary covered: paid, stays;
// otherwise vacated unpaid), the gold left, and the screen that follows: the draft when a
// slot is then empty and at least 100 gold is left, else the new season.
struct ContractClosePlan {
    std::array<bool, RosterSlots> vacate{};
    double goldAfter = 0;
    std::vector<UnpaidWarrior> unpaid;
    std::string target;  // NewSeasonScreen or DraftScreen
};
ContractClosePlan planContractClose(const GameState& state);

// One message naming each warrior the close could not pay, one line each; "" when none.
std::string unpaidMessage(const std::vector<UnpaidWarrior>& unpaid);

// Carries out a plan made on this state: the vacated slots emptied, the salaries paid, then
// either the five academy recruits made (draft) or the season number raised (new season).
void applyContractClose(GameState& state, RandomSource& rng, const TextLists& lists,
                        const ContractClosePlan& plan);

// The season number rises by one, once per off-season, at the hand-over to the new season.
void advanceSeasonNumber(GameState& state);

}  // namespace corvale
