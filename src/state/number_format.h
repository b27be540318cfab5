#pragma once

// How the game writes numbers for the player.

#include <cstdint>
#include <string>

namespace corvale {

// A whole number with a comma between each group of three digits: "121,445,567", "-3,000".
std::string groupThousands(std::int64_t value);
// Gold as the footers show it: rounded to a whole number (halves away from zero), grouped.
std::string goldText(double gold);
// A plain number without grouping: whole numbers without decimals ("20"), others with the
// digits they need ("15.5").
std::string plainNumberText(double value);
// A record of wins, losses and kills: "10-4-3".
std::string recordText(std::int32_t wins, std::int32_t losses, std::int32_t kills);

}  // namespace corvale
