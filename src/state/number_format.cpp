/*
 * Turns numbers into display text; goldText rounds and then groups through groupThousands, or
 * falls back to plainNumberText for huge amounts, and NaN or infinity becomes "0".
 */
#include "state/number_format.h"

#include <cmath>
#include <cstdio>

namespace corvale {

std::string groupThousands(std::int64_t value)
{
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value is safe.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 has lead 1, so
        // before i = 1 and i = 4, giving 1,234,567.
        if (i != 0 && (i % 3) == lead % 3) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

std::string goldText(double gold)
{
    if (!std::isfinite(gold)) return "0";
    const double rounded = std::round(gold);
    // Beyond this the cast to a 64-bit integer could overflow, which is undefined.
    if (rounded > 9.0e18 || rounded < -9.0e18) return plainNumberText(rounded);
    return groupThousands(static_cast<std::int64_t>(rounded));
}

std::string plainNumberText(double value)
{
    if (!std::isfinite(value)) return "0";
    // Below 9.0e15 a double holds whole numbers exactly, so the cast loses nothing.
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string recordText(std::int32_t wins, std::int32_t losses, std::int32_t kills)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + "-" + std::to_string(kills);
}

}  // namespace corvale
