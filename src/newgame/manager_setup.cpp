/*
 * Checks the manager's name and distributes the starting rating points. ui.scratchIndex holds the
 * points still unspent: accepting a name fills it, and raising or lowering a rating moves one
 * point between it and the Manager.
 */
#include "newgame/manager_setup.h"

#include "state/game_state.h"
#include "state/tables.h"
#include "state/text_rules.h"

namespace corvale {

// Length is counted in decoded characters, not bytes. Malformed UTF-8 fails, as does an empty name
// or one made only of ordinary, no-break or ideographic spaces.
bool isValidManagerName(std::string_view utf8)
{
    int count = 0;
    bool anyVisible = false;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const int length = decodeUtf8(utf8, i, c);
        if (length == 0 || !isNameCharacter(c)) return false;
        ++count;
        if (c != U' ' && c != 0xA0 && c != 0x3000) anyVisible = true;
        i += static_cast<std::size_t>(length);
    }
    return anyVisible && count >= 1 && count <= ManagerNameMaxLength;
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

// Mirrors raiseRating(), so ratings plus unspent points keep their sum; a rating at zero is
// refused.
bool lowerRating(GameState& state, ManagerRating rating)
{
    std::int32_t& field = ratingField(state.manager, rating);
    if (field <= 0) return false;
    --field;
    ++state.ui.scratchIndex;
    return true;
}

}  // namespace corvale
