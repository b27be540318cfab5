#pragma once

// The figures of the match report and what closing it clears.

#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/random.h"
#include "state/slot_array.h"

namespace corvale {

using HitList = SlotArray<std::int32_t, 50>;

// MaxArray: the highest element (0 for a list of zeros), written in its shortest form.
std::string maxArray(const HitList& hits);
// AverageArray: the mean of the non-zero elements to one decimal place, a half going to the
// even digit (7.25 -> 7.2, 7.75 -> 7.8); "0" when there are none; "12" for a whole number.
std::string averageArray(const HitList& hits);
// CalcActualWin: the hit rate as ".ddd" (three decimals, a half to the even digit, no leading
// zero); "1.000" when hits equal attacks, 0 of 0 included.
std::string calcActualWin(int hits, int attacks);

// The report's texts.
struct BoxScoreTexts {
    std::string heading;                                // Label3
    std::string playerName, opponentName;               // Label2, Label6
    bool playerWinner = false, opponentWinner = false;  // Label5, Label1
    std::string playerHits, opponentHits;               // Label9, Label12
    std::string playerRate, opponentRate;               // Label11, Label10
    std::string playerHighest, opponentHighest;         // Label18, Label7
    std::string playerAverage, opponentAverage;         // Label16, Label8
    bool influenceShown = false;                        // Image2
    std::string influence;                              // Label4: "+2"
};
BoxScoreTexts boxScoreTexts(const GameState& state);

// Closing the report: battle attitude back to Normal, bleeding and upgrade bonuses to 0, and
// the primary fighter's weapon wears by 1-2 (gone below durability 1).
void closeBoxScore(GameState& state, RandomSource& rng);

// The funeral notice of the death recorded last.
std::string funeralText(const GameState& state);

// A death in one of the day's simulated league matches. The notice of a death in the
// player's own match (playersNotice: it was pending before the league matches began) keeps its
// names; otherwise the day's last league death names the notice.
void recordLeagueMatchDeath(GameState& state, const std::string& killer, const std::string& victim,
                            bool playersNotice);

}  // namespace corvale
