/*
 * Draws the random parts of a match day and writes them into the GameState. Order matters: the
 * opponent must be set before the pairings and the bribe offer, and the pairings must exist before
 * the odds, which compare the ratings of both sides.
 */
#include "newgame/day_one.h"

#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

void drawMatchType(GameState& state, RandomSource& rng)
{
    if (rng.randomInt(1, 100) > SpecialMatchChance) return;
    const int roll = rng.randomInt(1, MatchTypeRollMax.back());
    // The table holds rising upper bounds, so the first one not below the roll decides; the last
    // equals the highest roll, so a match is found.
    for (std::size_t i = 0; i < MatchTypeRollMax.size(); ++i) {
        if (roll <= MatchTypeRollMax[i]) {
            state.calendar.matchType = std::string(MatchTypes[i]);
            return;
        }
    }
}

std::string_view matchTypePicture(std::string_view key)
{
    for (std::size_t i = 0; i < MatchTypes.size(); ++i) {
        if (MatchTypes[i] == key) return MatchTypePictures[i];
    }
    return {};
}

void drawLeaguePairings(GameState& state, RandomSource& rng)
{
    const int opponent = state.match.opponentIndex;
    int filled[8] = {};
    int count = 0;
    auto taken = [&](int s) {
        if (s == opponent) return true;
        for (int i = 0; i < count; ++i)
            if (filled[i] == s) return true;
        return false;
    };
    for (RivalMatch& m : state.rivalMatches) {
        for (std::int32_t* side : {&m.sideA, &m.sideB}) {
            // With the opponent among the nine slots, the last draw still has one free slot, so
            // the redrawing can end.
            int s = rng.randomInt(1, LeagueSlots);
            while (taken(s)) s = rng.randomInt(1, LeagueSlots);
            *side = s;
            filled[count++] = s;
        }
    }
}

void drawBribeOffer(GameState& state, RandomSource& rng, int rollMax, bool raisedBy3Percent)
{
    // An opponent outside the league counts as Intangibles 0, which every roll beats. For
    // Intangibles 103, a roll of 101 fails plainly but succeeds when raised: 10403 > 10300.
    const int opponent = state.match.opponentIndex;
    const long long roll = rng.randomInt(1, rollMax);
    const long long intangibles = SlotArray<LeagueWarrior, LeagueSlots>::inRange(opponent)
                                      ? state.league[opponent].intangibles
                                      : 0;
    // roll * 1.03 > intangibles, compared exactly in whole hundredths.
    const bool above = raisedBy3Percent ? roll * 103 > intangibles * 100 : roll > intangibles;
    if (above) state.dayLedger.bribeOffer = rng.randomInt(BribeOfferRange.min, BribeOfferRange.max);
}

void drawOdds(GameState& state, RandomSource& rng, const UnderdogBands& bands)
{
    for (RivalMatch& m : state.rivalMatches) {
        const bool aFavourite = state.league[m.sideA].rating() >= state.league[m.sideB].rating();
        std::string& favourite = aFavourite ? m.oddsA : m.oddsB;
        std::string& underdog = aFavourite ? m.oddsB : m.oddsA;
        favourite = std::string(
            OddsTable[static_cast<std::size_t>(rng.randomInt(1, OddsFavouriteCount) - 1)]);
        const int roll = rng.randomInt(1, 100);
        // The underdog's texts follow the favourites' in OddsTable. On day one a roll of 90 gives
        // band 1, the second underdog text.
        const std::size_t band = roll <= bands.threeToOneMax  ? 0
                                 : roll <= bands.fourToOneMax ? 1
                                                              : 2;
        underdog = std::string(OddsTable[OddsFavouriteCount + band]);
    }
}

void drawDayOneOdds(GameState& state, RandomSource& rng)
{
    drawOdds(state, rng, DayOneUnderdogBands);
}

}  // namespace corvale
