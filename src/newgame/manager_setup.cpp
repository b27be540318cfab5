#include "newgame/manager_setup.h"

#include "state/game_state.h"

namespace corvale {
namespace {

// Decodes UTF-8; false on a malformed sequence.
template <typename F>
bool forEachCodePoint(std::string_view s, F&& f)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (n & 0x3F);
        }
        f(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

bool isAcceptableNameChar(char32_t c)
{
    if (c == U'"') return false;
    if (c < 0x20 || c == 0x7F) return false;
    if (c >= 0x80 && c <= 0x9F) return false;
    if (c == 0x2028 || c == 0x2029) return false;  // line and paragraph separators
    return true;
}

bool isValidManagerName(std::string_view utf8)
{
    int count = 0;
    bool allOk = true;
    bool anyVisible = false;
    const bool wellFormed = forEachCodePoint(utf8, [&](char32_t c) {
        ++count;
        if (!isAcceptableNameChar(c)) allOk = false;
        if (c != U' ' && c != 0xA0 && c != 0x3000) anyVisible = true;
    });
    return wellFormed && allOk && anyVisible && count >= 1 && count <= ManagerNameMaxLength;
}

bool acceptManagerName(GameState& state, const std::string& utf8Name)
{
    if (!isValidManagerName(utf8Name)) return false;
    state.manager.name = utf8Name;
    state.ui.scratchIndex = StartingRatingPoints;
    return true;
}

std::int32_t& ratingField(Manager& m, ManagerRating rating)
{
    switch (rating) {
        case ManagerRating::Loyalty:
            return m.loyalty;
        case ManagerRating::Performance:
            return m.performance;
        case ManagerRating::Development:
            return m.development;
        default:
            return m.healing;
    }
}

bool raiseRating(GameState& state, ManagerRating rating)
{
    if (state.ui.scratchIndex <= 0) return false;
    ++ratingField(state.manager, rating);
    --state.ui.scratchIndex;
    return true;
}

bool lowerRating(GameState& state, ManagerRating rating)
{
    std::int32_t& field = ratingField(state.manager, rating);
    if (field <= 0) return false;
    --field;
    ++state.ui.scratchIndex;
    return true;
}

}  // namespace corvale
