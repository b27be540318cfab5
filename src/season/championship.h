#pragma once

// The championship of four seeds: the bracket screen's display and buttons, the simulated
// matches, what follows the player's semi-final and final on the fight screen, and the
// rivals-only championship when the school has no contender.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The random part of a simulated match: alongside the player's own championship, and in the
// rivals-only championship.
inline constexpr int BracketSimulationLow = 40;
inline constexpr int BracketSimulationHigh = 220;
inline constexpr int RivalsSimulationLow = 50;
inline constexpr int RivalsSimulationHigh = 300;

inline constexpr std::string_view SemiFinalTrack = "champfan.mp3";
inline constexpr std::string_view FinalTrack = "crowd2.mp3";
inline constexpr std::string_view RivalsTrack = "roarhard.mp3";
inline constexpr std::string_view BracketButtonSound = "train.wav";

// The seed values 1 to 4 of the championship.
std::int32_t& seedRef(Championship& c, int seed);
std::int32_t seedValue(const Championship& c, int seed);

// One simulated championship match between league slots sideA and sideB: each side scores
// its four combat stats plus randomInt(randomLo, randomHi), side A drawn before side B, both
// drawn again while the totals are level. The winner's season wins and the loser's season
// losses grow by 1 and every seed holding the loser becomes 0. Returns the winner's slot.
int simulateChampionshipMatch(GameState& state, RandomSource& rng, int sideA, int sideB,
                              int randomLo, int randomHi);

// The bracket screen as the state stands. Indexed by seed 1 to 4 (element 0 unused).
struct BracketView {
    bool finalView = false;               // the player has won his semi-final
    std::array<std::string, 5> names;     // each seed's warrior, "" once beaten
    std::array<std::string, 5> injuries;  // "Broken Rib 12%", "" when healthy or in the final
    std::string finalist1, finalist2;     // survivors of semi-finals 1 and 2 (final view)
    bool semiFinal1Button = false;        // the player's own semi-final can be started
    bool semiFinal2Button = false;
    bool finalButton = false;
    std::string_view track;  // the bracket's music
};

// The name of a seed's warrior: the school's fighter for the school's seed, the league
// warrior of the slot otherwise, "" for a beaten seed.
std::string seedName(const GameState& state, std::int32_t seed);

// What the bracket shows. Opening it sets Manager.ratingPointsNextSeason to 1.
BracketView openBracket(GameState& state);

// The bracket's buttons: the player's semi-final 1 or 2, or the final, is the next match of
// the fight screen.
void beginPlayerSemiFinal(GameState& state, int semiFinal);
void beginPlayerFinal(GameState& state);

// The next screen after the player's championship match, taken by the fight screen.
inline constexpr const char* BracketScreen = "champ";
inline constexpr const char* ChampionScreen = "winner";

// After the player's semi-final (the match's own bookkeeping done): the box score and the
// bleeding cleared, a death's funeral notice shown first, the favour counted down (at 0 it
// ends, and no new offers are drawn), then the other semi-final simulated. A won semi-final
// returns the bracket for the final; a lost one also simulates the final, clears the
// match's leftovers (orders, brew and Performance boosts) and returns the champion screen.
const char* semicode(GameState& state, RandomSource& rng, const std::function<void()>& showFuneral);

// After the player's final: the match's leftovers cleared and a funeral shown first, then
// the champion screen.
const char* ficode(GameState& state, const std::function<void()>& showFuneral);

// The rivals-only championship: a warrior's line ("name  wins-losses-kills" of the season),
// both semi-finals (setting the simulated finalists), and the final, which leaves the
// champion as the only non-zero seed and sets Manager.ratingPointsNextSeason to 2.
std::string rivalLine(const GameState& state, int leagueSlot);
void playRivalSemiFinals(GameState& state, RandomSource& rng);
int playRivalFinal(GameState& state, RandomSource& rng);

// The crowd of a simulated match: seven sounds, each drawn from the 37 fight sounds
// (fist hits, sword hits, misses, blocks, the clash of swords, growls).
inline constexpr int SoundsPerSimulation = 7;
extern const std::array<std::string_view, 37> SimulationSounds;
std::string_view drawSimulationSound(RandomSource& rng);

}  // namespace corvale
