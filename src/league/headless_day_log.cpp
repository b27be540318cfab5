#include "league/headless_day_log.h"

#include "hub/events.h"

namespace corvale {

namespace {

class NoWaitPacer final : public Pacer {
public:
    void waitSeconds(double) override {}
    void waitForContinue() override {}
    void pause(double) override {}
    bool quitting() const override { return false; }
};

class NoSound final : public Audio {
public:
    void playSound(const std::string&) override {}
    void playSoundSync(const std::string&) override {}
    void playMedia(const std::string&, bool) override {}
    void stopMedia() override {}
};

}  // namespace

void HeadlessDayLogHost::specialEvent()
{
    if (suspendWarrior) suspendWarrior(state_, rng_);
}

void HeadlessDayLogHost::missionReward()
{
    if (payMissionReward) payMissionReward(state_, rng_);
}

HeadlessDayLogHost gameEventsHost(GameState& state, RandomSource& rng)
{
    HeadlessDayLogHost host(state, rng);
    host.suspendWarrior = [](GameState& s, RandomSource& r) { corvale::suspendWarrior(s, r); };
    // The reward pop-up pays on opening and draws the next mission on its close.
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
    NoWaitPacer pacer;
    NoSound audio;
    SilentDayLogView view;
    DayLogContext ctx{state, rng, lists, pacer, audio, view, host};
    runDayLog(ctx);
}

}  // namespace corvale
