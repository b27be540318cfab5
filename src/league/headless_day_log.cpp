/*
 * Runs the day log with no waits, sound or window by filling a DayLogContext with silent services.
 * The shorter overloads of runDayLogHeadless each supply a default and call the next, down to the
 * one that calls runDayLog.
 */
#include "league/headless_day_log.h"

#include "league/events.h"

namespace corvale {

void HeadlessDayLogHost::specialEvent()
{
    // Here the name means the host's own rule; calling an empty std::function would throw.
    if (suspendWarrior) suspendWarrior(state_, rng_);
}

void HeadlessDayLogHost::missionReward()
{
    if (payMissionReward) payMissionReward(state_, rng_);
}

HeadlessDayLogHost gameEventsHost(GameState& state, RandomSource& rng)
{
    // The host keeps references, so state and rng must outlive it.
    HeadlessDayLogHost host(state, rng);
    host.suspendWarrior = [](GameState& s, RandomSource& r) { suspendWarrior(s, r); };
    host.payMissionReward = [](GameState& s, RandomSource& r) {
        payMissionReward(s);
        startNextMission(s, r);
    };
    return host;
}

void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists)
{
    HeadlessDayLogHost host = gameEventsHost(state, rng);
    runDayLogHeadless(state, rng, lists, host);
}

void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists,
                       DayLogHost& host)
{
    SilentDayLogView view;
    runDayLogHeadless(state, rng, lists, host, view);
}

void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists,
                       DayLogHost& host, DayLogView& view)
{
    NoWaitPacer pacer;
    SilentAudio audio;
    DayLogContext ctx{state, rng, lists, pacer, audio, view, host};
    runDayLog(ctx);
}

}  // namespace corvale
