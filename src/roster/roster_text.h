#pragma once

// The texts of the roster screen and the warrior cards, built from the game state.

#include <string>

#include "state/game_state.h"

namespace corvale {

// "Name  2-1-0 (10-4-3)": season record, then the career record in parentheses.
std::string nameLine(const RosterWarrior& w);
std::string nameLine(const LeagueWarrior& w);
// "3 Seasons (250)", the plural kept for one season.
std::string contractLine(const RosterWarrior& w);
// "Healthy", or "Broken Rib 12 %".
std::string injuryLine(const RosterWarrior& w);
std::string injuryLine(const LeagueWarrior& w);
// "Suspended - 2 Days".
std::string suspensionLine(const RosterWarrior& w);
// "Quest - 3 Days, Danger: 40, Glory: 25".
std::string questLine(const RosterWarrior& w);
// "War Hammer  Damage: 5-12".
std::string weaponTooltip(const RosterWarrior& w);
// "18/22".
std::string weaponDurabilityText(const RosterWarrior& w);
// The picture of a weapon kind ("handaxe.jpg" for "Hand Axe"); "" for a name outside the
// thirteen kinds.
std::string weaponPicture(const std::string& weaponName);

// The stat-gain mark of one stat: m is the points that stat gained at the latest day's end,
// a the points every stat gained from all-stats training. "" when nothing was gained, else
// "[+n]" with n = m + a.
std::string gainMark(int m, int a);

}  // namespace corvale
