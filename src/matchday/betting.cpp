/*
 * Keeps the day's bets on the league matches. Each match stores its own side, stake and panel
 * flag, while the day ledger holds the sum of the stakes, so a change to a stake has to change
 * both together. A panel is opened with toggleBetPanel() before placeBet() accepts a stake, and a
 * second toggle takes the bet back. The gold is only compared with the sum here.
 */
#include "matchday/betting.h"

#include "state/number_format.h"

namespace corvale {
namespace {

std::size_t stakeIndex(std::int32_t stake)
{
    for (std::size_t i = 0; i < BetStakes.size(); ++i)
        if (BetStakes[i] == stake) return i;
    // A stake not on the list gives the list's size, 3, which callers test as "no such stake".
    return BetStakes.size();
}

bool validMatch(int match)
{
    return SlotArray<RivalMatch, RivalMatchSlots>::inRange(match);
}

bool betInForce(const RivalMatch& m)
{
    return (m.betSide == BetSideA || m.betSide == BetSideB) && stakeIndex(m.betAmount) < 3;
}

}  // namespace

bool stakeAffordable(const GameState& s, std::int32_t stake)
{
    // A sum equal to the gold still fits: with 350 gold and 100 already bet, 250 is offered and
    // 500 is not.
    return static_cast<double>(s.dayLedger.betsTotal + stake) <= s.ludus.gold;
}

BetPanel loadedBetPanel(const GameState& s, int match)
{
    BetPanel p;
    if (!validMatch(match)) return p;
    const RivalMatch& m = s.rivalMatches[match];
    if (!betInForce(m)) return p;
    p.open = true;
    p.stakes[stakeButton(m.betSide, stakeIndex(m.betAmount))] = true;
    return p;
}

bool betIconsShown(const GameState& s)
{
    return s.ludus.gold >= LeastGoldToBet;
}

BetPanel toggleBetPanel(GameState& s, int match)
{
    BetPanel p;
    if (!validMatch(match)) return p;
    RivalMatch& m = s.rivalMatches[match];
    if (m.betPanelOpen > 0) {
        // The stake leaves the day's sum before it is zeroed; the other order would keep it
        // counted for the rest of the day.
        s.dayLedger.betsTotal -= m.betAmount;
        m.betSide = 0;
        m.betAmount = 0;
        m.betPanelOpen = 0;
        return p;
    }
    m.betPanelOpen = 1;
    p.open = true;
    // The two sides get the same answer for a stake, since what fits depends on the sum and not on
    // the side.
    for (std::size_t i = 0; i < BetStakes.size(); ++i) {
        const bool fits = stakeAffordable(s, BetStakes[i]);
        p.stakes[stakeButton(BetSideA, i)] = fits;
        p.stakes[stakeButton(BetSideB, i)] = fits;
    }
    return p;
}

bool placeBet(GameState& s, int match, std::int32_t side, std::int32_t stake)
{
    if (!validMatch(match) || (side != BetSideA && side != BetSideB) || stakeIndex(stake) >= 3)
        return false;
    RivalMatch& m = s.rivalMatches[match];
    if (m.betPanelOpen <= 0) return false;
    if (m.betSide == side && m.betAmount == stake) return false;
    // Changing the bet of this match frees its old stake first.
    const std::int32_t others = s.dayLedger.betsTotal - m.betAmount;
    // With 600 gold and 500 bet in the day, 250 of it here, others is 250: a new stake of 250 on
    // the other side makes 500 and passes, while 500 makes 750 and is refused with the old bet
    // kept.
    if (static_cast<double>(others + stake) > s.ludus.gold) return false;
    s.dayLedger.betsTotal = others + stake;
    m.betSide = side;
    m.betAmount = stake;
    return true;
}

std::string scheduleNameLine(const LeagueWarrior& w)
{
    return w.name + "  " + recordText(w.seasonWins, w.seasonLosses, w.seasonKills);
}

}  // namespace corvale
