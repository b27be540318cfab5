#pragma once

// The champion of the season and the close of the season: the Tome of Champions entry, the
// prize, the contracts shortened and the retirements rolled before the contract phase.

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

inline constexpr std::string_view ChampionTrack = "winfanfare.mp3";
inline constexpr std::string_view SeasonCloseSound = "sword.wav";
inline constexpr int SchoolChampionPrize = 1000;

// "The Victor and Ultimate Gladiator Champion of Season 3 is:"
std::string championTitle(const GameState& state);

// The champion: the last non-zero seed (the school's fighter for the school's seed).
struct ChampionRecord {
    std::string name;     // "" when no seed is left (nothing recorded)
    bool school = false;  // the school's own warrior
    int tomeEntry = 0;    // the Tome entry written, 0 = none
};

// Writes the champion into the Tome of Champions (the first free entry, entry 1 once the Tome
// is full) with his career record and the season, and pays the school 1000 gold when the
// champion is its own warrior.
ChampionRecord recordChampion(GameState& state);

// Retirement rolls are 1 to 1000. The highest roll at which a warrior of this age retires,
// 0 when he never retires by age.
int ageRetirementLimit(std::int32_t age);
bool retiresByAge(std::int32_t age, int roll);
// An injury of 15 % or more retires a warrior at rolls 1 to 80, at any age.
bool retiresByInjury(std::int32_t injuryPercent, int roll);

// What the close needs of the screen: the retirement notices, shown modally. Before each the
// close has put the slot into UiState.handOverValue and set UiState.retirementForInjury.
class SeasonCloseHost {
public:
    virtual ~SeasonCloseHost() = default;
    virtual void showRosterRetirement() = 0;  // roster slot 1-3
    virtual void showLeagueRetirement() = 0;  // league slot 1-9
};

// The close of the season, after the champion screen: the championship match flags and the
// bleeding cleared, every running contract shortened by one season, then the retirements in
// this order: the roster's ages (a roll per slot), the league's ages (a roll per slot), the
// roster's injuries (one roll shared by the three slots), the league's injuries (a roll per
// slot). Every slot draws its roll; only an occupied slot can retire. Each test reads the slot
// as the notice before left it. The flag reads 0 for an age notice and 1 for an injury notice,
// and is 0 when the close ends.
void closeSeason(GameState& state, RandomSource& rng, SeasonCloseHost& host);

}  // namespace corvale
