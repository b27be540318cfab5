/*
 * Plays a whole match day without a window: it picks a fighter, begins the day, pays the earnings
 * and runs the match. When the match calls endOfRegularDay, the match host runs the day end
 * through the given DayEndHost, which acts straight on the game state. State and random source are
 * shared by reference throughout, so the order of the steps decides which random draws each one
 * gets.
 */
#include "matchday/headless_day.h"

#include "development/quest_outcome.h"
#include "league/headless_day_log.h"
#include "match/box_score_rules.h"
#include "match/fight_view.h"
#include "match/match_setup.h"
#include "matchday/day_hub.h"
#include "matchday/earnings.h"
#include "roster/roster_slots.h"

namespace corvale {
namespace {

class HeadlessMatchHost final : public MatchHost {
public:
    HeadlessMatchHost(GameState& state, RandomSource& rng, DayEndHost& dayEnd)
        : state_(state), rng_(rng), dayEnd_(dayEnd)
    {
    }
    void showOrders() override {}
    // The day end runs inside runMatch, and next keeps the screen it leads to; it stays empty if
    // the match never gets here.
    void endOfRegularDay() override { next = runRegularDayEnd(state_, rng_, dayEnd_); }
    void afterSemiFinal() override {}
    void afterFinal() override {}
    std::string next;

private:
    GameState& state_;
    RandomSource& rng_;
    DayEndHost& dayEnd_;
};

}  // namespace

void HeadlessDayEndHost::showBoxScore()
{
    closeBoxScore(state_, rng_);
}

void HeadlessDayEndHost::runDayLog()
{
    runDayLogHeadless(state_, rng_, lists_);
}

void HeadlessDayEndHost::showQuestResult(int slot)
{
    resolveQuestOutcome(state_, rng_, lists_, slot);
}

int firstAvailableRosterSlot(const GameState& s)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (slotCanFight(s, slot)) return slot;
    return 0;
}

HeadlessDay playHeadlessDay(GameState& s, RandomSource& rng, const TextLists& lists,
                            AttackRoutines& attacks, Pacer* pacer)
{
    NoWaitPacer instant;
    // dayEnd keeps a reference to its pacer, so instant is declared first and outlives it.
    HeadlessDayEndHost dayEnd(s, rng, lists, pacer ? *pacer : instant);
    return playHeadlessDay(s, rng, lists, attacks, dayEnd, pacer);
}

HeadlessDay playHeadlessDay(GameState& s, RandomSource& rng, const TextLists& lists,
                            AttackRoutines& attacks, DayEndHost& dayEnd, Pacer* pacer)
{
    HeadlessDay day;
    // With nobody able to fight this stores 0, and beginDay decides what becomes of the day.
    if (!slotCanFight(s, s.ludus.primarySlot)) s.ludus.primarySlot = firstAvailableRosterSlot(s);
    if (!beginDay(s)) return day;
    computeDayEarnings(s, rng);

    NoWaitPacer instant;
    Pacer& p = pacer ? *pacer : instant;
    SilentAudio audio;
    TranscriptFightView view;
    view.recordLines = false;
    HeadlessMatchHost host(s, rng, dayEnd);
    prepareMatch(s, rng);
    MatchContext ctx{s, rng, lists, p, audio, view};
    day.end = runMatch(ctx, attacks, host);
    day.played = true;
    day.nextScreen = host.next;
    return day;
}

}  // namespace corvale
