#pragma once

// The figures a promotion's box shows, read from the tables the day's earnings draw from (the
// promotion's row and matchday/earnings.h), so the box always tells what the match day will
// do: the earnings and attendance percents as ranges and the Influence cost. Header-only: the
// picture maker paints the same figures into the promotion pictures.

#include <cstddef>
#include <string>

#include "matchday/earnings.h"
#include "state/tables.h"

namespace corvale {

struct PromotionFigures {
    std::string earnings;    // "+3-9%"
    std::string attendance;  // "+3-8%"
    int influenceCost = 0;
};

inline std::string percentRangeText(IntRange r)
{
    std::string text = "+";
    text += std::to_string(r.min);
    text += '-';
    text += std::to_string(r.max);
    text += '%';
    return text;
}

// The figures of promotion row 1-6 (an empty set for a row out of range).
inline PromotionFigures promotionFigures(int row)
{
    if (row < 1 || row > static_cast<int>(Promotions.size())) return {};
    const Promotion& p = Promotions[static_cast<std::size_t>(row - 1)];
    return {percentRangeText(promotionEarningsPercent(p)), percentRangeText(p.attendance),
            p.influenceCost};
}

}  // namespace corvale
