#pragma once

// What the roster screen shows, as a plain function of the game state: the screen applies
// this view to its controls after every action and when it loads.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

// The five action buttons of one roster row.
struct RowButtons {
    bool primary = false;       // choose as primary fighter
    bool quest = false;         // send on a quest
    bool train = false;         // open the training plan
    bool release = false;       // let the warrior go
    bool stopTraining = false;  // drop the training plan

    bool operator==(const RowButtons&) const = default;
};

// One roster row.
struct RowView {
    bool occupied = false;  // the row's texts, pictures, energy bar and details button show
    std::string nameLine;
    std::string contractLine;
    std::string injuryLine;
    std::string age;
    std::array<std::string, 5> stats;      // current Strength .. Intangibles
    std::array<std::string, 5> gainMarks;  // "" = no mark shown
    RowButtons buttons;
    int energy = 0;          // energy bar value, 0-100
    bool awayShown = false;  // away line and its picture
    std::string awayLine;    // quest or suspension text

    bool operator==(const RowView&) const = default;
};

// The primary fighter panel.
struct PanelView {
    bool present = false;  // banner and stat headers
    std::string name;      // "" without a primary fighter
    std::array<std::string, 5> stats;
    bool brewButton = false;   // the brew lab can be opened
    std::string brewLine;      // "" = hidden
    bool weaponShown = false;  // weapon picture and durability
    std::string weaponName;
    std::string weaponPicture;  // "" = a name outside the weapon kinds: keep the old picture
    std::string weaponTooltip;
    std::string weaponDurability;

    bool operator==(const PanelView&) const = default;
};

struct RosterView {
    std::array<RowView, 3> rows;  // slots 1-3
    PanelView panel;

    bool operator==(const RosterView&) const = default;
};

// The buttons of roster slot 1-3 (all hidden for an empty slot; for an away warrior only the
// rescue release, below). A warrior home from a minor quest whose outcome is still to be told
// gets every button but the quest.
RowButtons rowButtons(const GameState& state, int slot);

// With every slot taken and nobody able to fight (away, or barred for the day), no day can
// begin and days away only run down on a played day: the roster then lets an away warrior
// go, at the usual payout, so the pool's rescue agent can come in. Offered for each away
// warrior whose payout the gold covers, or, when it covers none of theirs, for the away one
// with the smallest payout (the lowest slot on a tie), whose payout may then take the gold
// below 0 until the day end.
bool rescueReleaseOffered(const GameState& state, int slot);

// The gold a release of this warrior pays out: the seasons after the current one.
double releasePayout(const RosterWarrior& w);
// True when the school can pay the release payout of this warrior.
bool releaseAffordable(const RosterWarrior& w, double gold);

// The primary fighter's slot when it holds a warrior, else 0.
int activePrimarySlot(const GameState& state);

RowView rowView(const GameState& state, int slot);
PanelView panelView(const GameState& state);
RosterView rosterView(const GameState& state);

}  // namespace corvale
