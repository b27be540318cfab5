#pragma once

// The day log: the rest of a match day after the box score, in one fixed order. The day's
// boosts end, injuries heal, the school's upgrades pay, the four league matches are fought and
// their bets settled, brew intolerance fades, the school trains, the news is written, the next
// day's schedule and odds are drawn, quest days count down, two traits act, the special event
// and the King's reward may come, the day's values are reset and the day moves on, and the
// funeral notice shows when somebody died today.
//
// The driver is free of any window: a view shows its lines and a host shows the three pop-ups.
// The day-log screen is both; a silent view and the headless host run the day without one.

#include <string>

#include "league/league_match.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

// The lines of the day log. Each call shows its line at once (the driver's pauses follow).
class DayLogView {
public:
    virtual ~DayLogView() = default;
    // The button goes and the results' heading shows.
    virtual void simulationStarted() = 0;
    // Row m (1-4): the match's result, the wager line and the "Upset!" mark.
    virtual void showMatch(int match, const LeagueMatchLine& line) = 0;
    virtual void showTraining(const std::string& text) = 0;
    virtual void showSchedule(const std::string& text) = 0;
    virtual void showDonation(const std::string& text) = 0;
    // "Updating injuries, win/loss records and doing final Day cleanup...."
    virtual void showCleanup() = 0;
};

// A view that shows nothing.
class SilentDayLogView final : public DayLogView {
public:
    void simulationStarted() override {}
    void showMatch(int, const LeagueMatchLine&) override {}
    void showTraining(const std::string&) override {}
    void showSchedule(const std::string&) override {}
    void showDonation(const std::string&) override {}
    void showCleanup() override {}
};

// The pop-ups the day log opens in its place; each returns when it has closed.
class DayLogHost {
public:
    virtual ~DayLogHost() = default;
    virtual void specialEvent() = 0;   // "specev": a warrior suspended
    virtual void missionReward() = 0;  // "specev2": the King's reward for the Secret Mission
    virtual void funeral() = 0;        // "funeral": the notice of today's death
};

struct DayLogContext {
    GameState& state;
    RandomSource& rng;
    const TextLists& lists;  // read once at start-up (injuries, first names, surnames)
    Pacer& pacer;
    Audio& audio;
    DayLogView& view;
    DayLogHost& host;
};

inline constexpr const char* DayLogMusic = "simtheme.wav";
inline constexpr const char* CleanupNotice =
    "Updating injuries, win/loss records and doing final Day cleanup....";

// The special event: a roll 1-1000 of at most 20 calls it. A Troublemaker as the primary
// fighter takes 40 from the roll (+4 %), a Homebody adds 30 (-3 %).
inline constexpr int SpecialEventChance = 20;
inline constexpr int TroublemakerShift = -40;
inline constexpr int HomebodyShift = 30;

// The whole day log, the 26 steps in their order.
void runDayLog(DayLogContext& ctx);

// The steps of the day log, for the driver and the tests.
void payUpgradeIncome(GameState& state, RandomSource& rng);
// drugintol: a warrior who drank no brew today may lose a point of intolerance (30 %).
void drugintol(GameState& state, RandomSource& rng);
// Quest and suspension days count down; a Born Adventurer on a quest may gain a day more.
void countDaysAway(GameState& state, RandomSource& rng);
// Bookworm: a primary fighter with it gains 1 in every stat on a roll of 1 in 100.
void bookwormStudies(GameState& state, RandomSource& rng);
// The special event's roll, drawn always; true when the event comes today.
bool specialEventDue(GameState& state, RandomSource& rng);
// varclear: the day's values reset and the day number moves on.
void varclear(GameState& state);

}  // namespace corvale
