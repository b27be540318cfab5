#pragma once

// What every benchmark shares: the pacer that never waits, audio that plays nothing, the
// seven lists generated with the game's item counts ("First1".."First207", ...), so no file is
// read while a benchmark runs, and the game states the season and screen benchmarks start
// from.

#include <cstdint>
#include <string>

#include "../tests/support/fixture_lists.h"
#include "../tests/support/headless_game.h"
#include "match/attacks/attack_routines.h"
#include "matchday/headless_day.h"
#include "persistence/text_lists.h"
#include "state/tables.h"

namespace corvale::bench {

using InstantPacer = NoWaitPacer;
using corvale::SilentAudio;

inline const TextLists& benchLists()
{
    static const TextLists lists = test::fixtureLists();
    return lists;
}

// A new game with the 20-day season, as the set-up screen makes it.
inline GameState newWorld(std::uint64_t seed)
{
    GameState s;
    SeededRandom rng(seed);
    test::startNewGame(s, rng, benchLists(), SeasonEndDayDefault);
    return s;
}

// Nine days into a 20-day season, on the hub of day 10: records, injuries, bets and news of a
// season under way.
inline const GameState& midSeason()
{
    static const GameState mid = [] {
        GameState s = newWorld(7);
        SeededRandom rng(11);
        for (int day = 1; day < 10; ++day)
            playHeadlessDay(s, rng, benchLists(), attacks::arenaAttacks());
        return s;
    }();
    return mid;
}

// A 20-day season whose last day led to the championship, and the screen it led to ("champ"
// when the school has a contender, "playsim" when it has none).
struct SeasonEnd {
    GameState state;
    std::string screen;
};

// The first season from seed `first` on whose last day leads to `screen` (the last one tried
// if none of a few hundred does).
inline SeasonEnd seasonEndingIn(const std::string& screen, std::uint64_t first = 1)
{
    SeasonEnd end;
    for (std::uint64_t seed = first; seed < first + 400; ++seed) {
        GameState s = newWorld(seed);
        SeededRandom rng(seed * 31 + 1);
        test::SteadyPlayer player;
        const test::SeasonPlayed p =
            test::playRegularSeason(s, rng, benchLists(), attacks::arenaAttacks(), player);
        end = {s, p.championshipScreen};
        if (p.championshipScreen == screen) break;
    }
    return end;
}

}  // namespace corvale::bench
