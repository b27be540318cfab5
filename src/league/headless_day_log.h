#pragma once

// The day log run without a window: the whole end-of-day simulation with a silent view, and
// the events' rules applied where the pop-ups would show them. Whole days and seasons run
// headless through it (tests, the soak, the benchmark).

#include <functional>

#include "league/day_log.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// Runs the rules of the pop-ups in their place: the suspension of the special event and the
// King's reward, each only when its rule is set (an empty one is skipped, as a pop-up not built
// yet is). The funeral notice only shows, so nothing is run for it.
class HeadlessDayLogHost final : public DayLogHost {
public:
    using EventRule = std::function<void(GameState&, RandomSource&)>;
    HeadlessDayLogHost(GameState& state, RandomSource& rng) : state_(state), rng_(rng) {}

    EventRule suspendWarrior;    // "specev"
    EventRule payMissionReward;  // "specev2"

    void specialEvent() override;
    void missionReward() override;
    void funeral() override {}

private:
    GameState& state_;
    RandomSource& rng_;
};

// A headless host with the events' rules of the game: the suspension (suspendWarrior), and the
// King's reward paid and the next mission drawn (payMissionReward, then startNextMission), as
// the two pop-ups do.
HeadlessDayLogHost gameEventsHost(GameState& state, RandomSource& rng);

// One day log with a silent view, no waits and no sound, on the game's events host.
void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists);
// The same on a host of the caller's.
void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists,
                       DayLogHost& host);
// The same with a view of the caller's too (one that reads the day log's lines).
void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists,
                       DayLogHost& host, DayLogView& view);

}  // namespace corvale
