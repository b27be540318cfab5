#pragma once

// Whole regular match days without a window, for tests, the soak and the benchmarks: the
// begin, the pre-fight earnings, the match with the given attacks and the day end, with the
// box score closed at once and the day log run directly.

#include <string>

#include "match/attack_contract.h"
#include "match/round_driver.h"
#include "matchday/day_end.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

// The day end's host without a window: the box score closed by closeBoxScore, the day log run
// by runDayLogHeadless with the events' rules, and each due quest resolved by
// resolveQuestOutcome, as the quest result screen does.
class HeadlessDayEndHost final : public DayEndHost {
public:
    HeadlessDayEndHost(GameState& state, RandomSource& rng, const TextLists& lists, Pacer& pacer)
        : state_(state), rng_(rng), lists_(lists), pacer_(pacer)
    {
    }
    void pause(double seconds) override { pacer_.pause(seconds); }
    void showBoxScore() override;
    void runDayLog() override;
    void stopMusic() override {}
    void showQuestResult(int slot) override;

private:
    GameState& state_;
    RandomSource& rng_;
    const TextLists& lists_;
    Pacer& pacer_;
};

struct HeadlessDay {
    bool played = false;  // false: nobody could fight (or the regular days are over)
    MatchEnd end = MatchEnd::Abandoned;
    std::string nextScreen;  // the screen the day end leads to
};

// The first occupied roster slot whose warrior is not away nor barred for the day, or 0.
int firstAvailableRosterSlot(const GameState& state);

// One whole regular day: a primary fighter chosen when none can fight (the first available
// slot), the day begun, the earnings paid, the match fought with these attacks (orders never
// given) and the day ended. The pacer is instant unless one is given.
HeadlessDay playHeadlessDay(GameState& state, RandomSource& rng, const TextLists& lists,
                            AttackRoutines& attacks, Pacer* pacer = nullptr);
// The same day with a day end's host of the caller's (one that watches the day end's steps,
// around a HeadlessDayEndHost).
HeadlessDay playHeadlessDay(GameState& state, RandomSource& rng, const TextLists& lists,
                            AttackRoutines& attacks, DayEndHost& dayEnd, Pacer* pacer = nullptr);

}  // namespace corvale
