#pragma once

// The rows of the three record screens: the Hall of Champions, the Memorial and the Tome of
// Champions. Entry k of a list is row k; a free entry (empty name) has no row.

#include <array>
#include <string>

#include "state/game_state.h"

namespace corvale {

using RecordRows = std::array<std::string, HallSlots>;  // element k-1 is row k; "" = no row

// "<name>, Age: <age>, Career Record: <wins>-<losses>-<kills>"
std::string hallRowText(const HallEntry& entry);
// "<name> - <fate>, Career Record: <wins>-<losses>-<kills>"
std::string memorialRowText(const MemorialEntry& entry);
// "<name> - Season <season>, Season Rec: <wins>-<losses>-<kills>" (the record stored with the
// title, shown under the caption the Tome has always used)
std::string tomeRowText(const TomeEntry& entry);

RecordRows hallRows(const GameState& state);
RecordRows memorialRows(const GameState& state);
RecordRows tomeRows(const GameState& state);

}  // namespace corvale
