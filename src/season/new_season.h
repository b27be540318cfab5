#pragma once

// The off-season rollover into a new season, run by the OK of the new-season screen once the
// contract phase and the draft have raised the season number: everybody ages, the season's
// points and records go, the offers and the free-agent pool are renewed, day 1's league
// matches are drawn, injuries heal three days' worth, and the school and the league develop.
// The rollover never changes the season number. The screen shows one line per step and waits
// a few seconds after each, so the player watches the season being prepared.

#include <string>

#include "newgame/trait_names.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

inline constexpr int TimelessSoulChance = 5;  // of the slot's roll 1..100
inline constexpr int RareAgingDisorderChance = 4;

inline constexpr const char* NewSeasonSound = "primf.wav";
inline constexpr const char* NewSeasonMusic = "nextsemusic.mp3";

// The progress lines of the screen, in the order they appear.
enum class NewSeasonLine {
    Birthdays,          // "Celebrate warrior birthdays..."
    SeasonRecords,      // "Reset League points and season records..."
    Offers,             // "Reset Free Warrior Pool, Favors, Ludus Upgrades, Items and Brews..."
    Healing,            // "Process 3 warrior injury healing cycles..."
    LeagueDevelopment,  // "Process CPU warriors development..."
};

// Seconds the rollover waits after each line.
inline constexpr int NewSeasonStepPause = 3;      // the four opening lines
inline constexpr int DevelopmentLinePause = 5;    // each roster warrior's line
inline constexpr int LeagueDevelopmentPause = 4;  // the league's line

// What the rollover asks of its screen.
class NewSeasonHost {
public:
    virtual ~NewSeasonHost() = default;
    // Makes the line visible and paints it at once, before the pause that follows.
    virtual void showProgressLine(NewSeasonLine line) = 0;
    // Shows the development line of roster slot 1-3 and paints it at once.
    virtual void showDevelopmentLine(int slot, const std::string& line) = 0;
};

// Every roster slot (empty ones too) a year older, with one roll 1..100 each: Timeless Soul
// takes the year back on 1-5, Rare Aging Disorder adds one more on 1-4 (the whole trait text
// compared). Every league warrior a year older, with no roll.
void ageWarriors(GameState& state, RandomSource& rng);

// League points (all twelve league entries), season records, day 1 and every training plan
// cleared, empty roster slots included.
void resetSeasonRecords(GameState& state);

// The opening: day 1's opponent randomInt(1, 9), no primary fighter, no championship place,
// full energy, no contract settled, the Illegal Tactics bar lifted, then ageWarriors.
void openNewSeason(GameState& state, RandomSource& rng);

// Both favour costs 0; new offers only while no favour is in force (a favour in force keeps
// its offers, unpriced, until it runs out).
void renewFavourOffers(GameState& state, RandomSource& rng);

// The shop: upgrade offers, weapons, the free-agent pool, the favour offers and the brews.
void renewSeasonOffers(GameState& state, RandomSource& rng, const TextLists& lists);

// Three days of recovery in one pass. A roster slot whose injury is not "Healthy" (an empty
// slot with any other text too) loses 3 days, then a Healing roll (randomInt(1, 1000), then
// randomInt(1, 50) below the manager's Healing, with the first at most 400) takes one more,
// then the Secret Healer's day (secretHealerDay, its roll always drawn) one more. Below 1 day
// he recovers: 0 days and percent, "Healthy", the losses back into the base and the current
// stats restored over the upgrades and the favour boost. A league warrior loses 3 days, no
// rolls, and at 0 days gets his losses back. The loss fields stay as they were.
void healNewSeasonInjuries(GameState& state, RandomSource& rng);

// The whole rollover, steps in order with their lines and pauses: the opening sound (played
// to its end) and the new-season music, the opening, the season reset, the offers, day 1's
// pairings (no "brew" bonus left pending) and the healing, the development of each occupied
// roster slot and then their lines, the league's development and the odds of day 1's own
// pairs (the day end's draw, from the developed ratings), the news headline cleared, and on a
// "brew" day (the last regular day's type stays) day 1's opponent given the bonus. The
// caller then shows the manager's development screen. Each pause puts its length in
// UiState.handOverValue and waits it through the pacer.
void runNewSeasonRollover(GameState& state, RandomSource& rng, const TextLists& lists, Pacer& pacer,
                          Audio& audio, NewSeasonHost& host);

}  // namespace corvale
