#pragma once

// The game's own match as the benchmarks play it: two fixed fighters, the player's armed, from
// `GameMatchStarts` seeds, with the game's attacks, the instant pacer and no host.

#include <vector>

#include "match/fight_view.h"
#include "match/round_driver.h"
#include "side_by_side.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale::bench {

inline constexpr int GameMatchStarts = 64;

// A host that shows nothing between the match's steps.
class NoHost final : public MatchHost {
public:
    void showOrders() override {}
    void endOfRegularDay() override {}
    void afterSemiFinal() override {}
    void afterFinal() override {}
};

// The two fighters on a state of their own: Aulus Varro of the school against Brutus Kane.
void makeFighters(GameState& s);
// The same with the player's fighter armed with a gladius: where each game match starts.
GameState gameMatchStart();
// The random source of each start, seeded 1000 to 1063.
const std::vector<SeededRandom>& startRandoms();
// One whole game match on `state`, from the set-up to the bookkeeping.
void playGameMatch(GameState& state, RandomSource& rng, FightView& view);

// The game's match from each start in turn.
class GameMatches final : public Batch {
public:
    GameMatches();
    int size() const override { return GameMatchStarts; }
    void prepare() override;
    void play(int k) override;

private:
    GameState start_;
    std::vector<GameState> states_;
    std::vector<SeededRandom> randoms_;
    TranscriptFightView view_;
};

}  // namespace corvale::bench
