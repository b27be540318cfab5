/*
 * Builds one fixed starting state and 64 seeded random sources, and plays whole matches from them
 * without waits or sound. A match changes both its state and its source, so prepare() puts all of
 * them back and play(k) then uses up pair k. Without a prepare() in between, a second play(k)
 * would go on from a finished match.
 */
#include "game_match.h"

#include <algorithm>

#include "bench_support.h"
#include "match/attacks/attack_routines.h"
#include "match/match_setup.h"

namespace corvale::bench {

void makeFighters(GameState& s)
{
    s.ludus.primarySlot = 1;
    s.match.opponentIndex = 4;
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.strength = w.baseStrength = 50;
    w.speed = w.baseSpeed = 60;
    w.agility = w.baseAgility = 55;
    w.durability = w.baseDurability = 45;
    w.energy = 90;
    w.injury = "Healthy";
    LeagueWarrior& o = s.league[4];
    o.name = "Brutus Kane";
    o.speed = 48;
    o.agility = 50;
    o.durability = 47;
    o.injury = "Healthy";
    s.ui.combatTextSpeed = 3;
    s.match.tacticLocked = 1;
}

GameState gameMatchStart()
{
    GameState s;
    makeFighters(s);
    RosterWarrior& w = s.roster[1];
    w.weaponName = "Gladius";
    w.weaponDamageMin = 2;
    w.weaponDamageMax = 7;
    return s;
}

// Built once and shared; whoever draws takes a copy, since drawing moves a source on from its
// seed.
const std::vector<SeededRandom>& startRandoms()
{
    static const std::vector<SeededRandom> randoms = [] {
        std::vector<SeededRandom> r;
        for (int k = 0; k < GameMatchStarts; ++k) r.emplace_back(1000 + k);
        return r;
    }();
    return randoms;
}

void playGameMatch(GameState& state, RandomSource& rng, FightView& view)
{
    InstantPacer pacer;
    SilentAudio audio;
    NoHost host;
    MatchContext ctx{state, rng, benchLists(), pacer, audio, view};
    prepareMatch(state, rng);
    runMatch(ctx, attacks::arenaAttacks(), host);
}

GameMatches::GameMatches()
    : start_(gameMatchStart()), states_(GameMatchStarts, start_), randoms_(startRandoms())
{
    view_.recordLines = false;
}

void GameMatches::prepare()
{
    // Assigns over the existing elements, so the vector keeps its size and storage.
    std::fill(states_.begin(), states_.end(), start_);
    randoms_ = startRandoms();
}

void GameMatches::play(int k)
{
    const auto at = static_cast<std::size_t>(k);
    playGameMatch(states_[at], randoms_[at], view_);
}

}  // namespace corvale::bench
