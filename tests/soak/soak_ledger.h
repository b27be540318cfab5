#pragma once

// The soak's money ledger: gold and Influence change only by what the rules of a step pay or
// charge, and the books are checked as each step closes. The steps are as fine as the game
// lets them be told apart, and at each the account is exact:
//  - every click of the player on a screen (a signing, a release, the rescue, a brew with the
//    payout of a brew death, a weapon, a repair, a school upgrade, a favour, a promotion, a
//    bet, the bribe, a renewal or a release at a season's end): the price the screen shows;
//  - the pre-fight payment with the match: the day's earnings (DayLedger.earnings), the
//    payout of a death in combat (the gold then floored at 0), Spoils of War's 1,000 at a
//    death or a kill, Conditional Bribes' 50-250 (or nothing) after a win;
//  - the match's rewards: the Influence the box score shows, the "greed" prize;
//  - each league match: its wager as the day log's line tells it, checked against the stake
//    and the odds of the side that won, and Spoils of War's 1,000 at a league death;
//  - the training fees, a favour's donation as its message tells it, the King's reward of the
//    Secret Mission, each quest's gold found, the gold floor of the day end, the championship
//    entry's 250 gold, the champion's prize, the contract close's salaries, the draft's 100
//    gold, the new season's King's reward; nothing in the rollover.
// Two things no record tells exactly: the school upgrades' income (each owned "gaingold" or
// "gaininfluence" entry rolls for its 250 gold or 1 Influence; it falls in the step of the
// first league match, which is checked to hold some number of them, at most one per entry),
// and the three favours that charge gold during a fight (Blood For Gold, Pulled Punches Full
// Pouches, Money Fixes Everything), in whose matches the gold is only checked not to rise.
// The championship's matches are checked where neither those favours nor a death or a kill
// can move money in them.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "development/quest_outcome.h"
#include "league/day_log.h"
#include "league/headless_day_log.h"
#include "league/league_match.h"
#include "match/attacks/side_rules.h"
#include "matchday/day_end.h"
#include "matchday/headless_day.h"
#include "roster/owned_upgrades.h"
#include "roster/roster_slots.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale::test {

// Every check of the game's invariants that failed, one line each.
struct SoakFaults {
    std::vector<std::string> lines;
    void add(const std::string& step, const std::string& what)
    {
        if (lines.size() < MostKept) lines.push_back(step + ": " + what);
    }
    static constexpr std::size_t MostKept = 60;  // a broken rule repeats; the first tell it
    bool empty() const { return lines.empty(); }
};

// Gold and Influence moved by a step.
struct Money {
    double gold = 0;
    double influence = 0;
};

// What the screens say a few rules pay.
inline constexpr int UpgradeIncomeGold = 250;      // "% Chance of +250 Gold"
inline constexpr int SpoilsOfWarPay = 1000;        // "you collect 1,000 Gold"
inline constexpr int ConditionalBribeLowest = 50;  // "gain +50-250 Gold"
inline constexpr int ConditionalBribeHighest = 250;

inline std::string moneyText(Money m)
{
    std::string text = std::to_string(m.gold) + " gold";
    if (m.influence != 0) text += ", " + std::to_string(m.influence) + " Influence";
    return text;
}

class MoneyLedger {
public:
    explicit MoneyLedger(SoakFaults& faults) : faults_(faults) {}

    // The books start from the money as it stands.
    void open(const GameState& s)
    {
        gold_ = s.ludus.gold;
        influence_ = s.ludus.influence;
    }
    double gold() const { return gold_; }

    // Since the last entry the money moved by exactly `m`.
    void expect(const GameState& s, const std::string& where, Money m)
    {
        const Money moved = since(s);
        if (!same(moved.gold, m.gold) || !same(moved.influence, m.influence))
            faults_.add(where, "money moved by " + moneyText(moved) + " where its rules make " +
                                   moneyText(m));
        open(s);
    }
    // Since the last entry the money moved by `m` and on top by something `allowed` accepts.
    template <typename Allowed>
    void expectWith(const GameState& s, const std::string& where, Money m, Allowed allowed,
                    const std::string& what)
    {
        const Money moved = since(s);
        const Money extra{moved.gold - m.gold, moved.influence - m.influence};
        if (!allowed(extra))
            faults_.add(where, "money moved by " + moneyText(moved) + ": " + moneyText(m) +
                                   " and " + moneyText(extra) + " that is no " + what);
        open(s);
    }

    // A fault the ledger found that is no sum: a screen telling another figure than it moved.
    void fault(const std::string& where, const std::string& what) { faults_.add(where, what); }

    static bool same(double a, double b) { return std::fabs(a - b) < 1e-6; }
    static bool whole(double a) { return same(a, std::round(a)); }

private:
    Money since(const GameState& s) const
    {
        return {s.ludus.gold - gold_, s.ludus.influence - influence_};
    }

    SoakFaults& faults_;
    double gold_ = 0;
    double influence_ = 0;
};

// The income the owned "gaingold" and "gaininfluence" entries may have brought: at most one
// 250 gold or 1 Influence per entry.
inline bool upgradeIncome(const GameState& s, Money extra)
{
    int goldEntries = 0, influenceEntries = 0;
    for (const OwnedUpgrade& u : s.ownedUpgrades) {
        if (u.amount <= 0) continue;
        goldEntries += u.kind == "gaingold" ? 1 : 0;
        influenceEntries += u.kind == "gaininfluence" ? 1 : 0;
    }
    const double times = extra.gold / UpgradeIncomeGold;
    return MoneyLedger::whole(times) && times >= -1e-6 && times <= goldEntries + 1e-6 &&
           MoneyLedger::whole(extra.influence) && extra.influence >= -1e-6 &&
           extra.influence <= influenceEntries + 1e-6;
}

// The favours that move gold in a fight by rolls nobody keeps.
inline bool fightChargesGold(const GameState& s)
{
    return favourActive(s, FavourBloodForGold) || favourActive(s, FavourPouches) ||
           favourActive(s, FavourMoney);
}
// Any favour that moves gold in a fight.
inline bool fightMovesGold(const GameState& s)
{
    return fightChargesGold(s) || favourActive(s, FavourSpoilsOfWar) ||
           favourActive(s, FavourConditionalBribes);
}

// The figure in a day-log line such as "Wager won! + 137.5 Gold" or "You gain 250 Gold from
// the local Treasury!": the first number after `lead`.
inline double figureAfter(const std::string& line, const std::string& lead)
{
    const std::size_t at = line.find(lead);
    if (at == std::string::npos) return 0;
    std::string digits;
    for (std::size_t i = at + lead.size(); i < line.size(); ++i) {
        const char c = line[i];
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c != ',')
            break;
    }
    return digits.empty() ? 0 : std::atof(digits.c_str());
}

// A regular day's end watched step by step: it is the day end's host, the day log's view and
// the day log's host (around the game's own), and checks each stretch of the day as the next
// step begins. `where` names the day in the faults. It notes the winner of a "glory" match for
// the stat bookkeeping (soak/soak.h).
class LedgerDay final : public DayEndHost, public DayLogView, public DayLogHost {
public:
    LedgerDay(GameState& s, RandomSource& rng, const TextLists& lists, MoneyLedger& ledger,
              std::string where)
        : s_(s),
          rng_(rng),
          lists_(lists),
          ledger_(ledger),
          where_(std::move(where)),
          inner_(s, rng, lists, pacer_),
          events_(gameEventsHost(s, rng)),
          before_(s)
    {
    }

    // --- the day end
    void pause(double seconds) override
    {
        inner_.pause(seconds);
        checkTheMatch();
    }
    void showBoxScore() override
    {
        if (s_.calendar.matchType == MatchTypeGlory) {
            if (s_.match.playerWon > 0)
                gloryWinner_.roster = s_.ludus.primarySlot;
            else
                gloryWinner_.league = s_.match.opponentIndex;
        }
        const bool greed = s_.calendar.matchType == MatchTypeGreed && s_.match.playerWon > 0;
        ledger_.expect(s_, at("the match's rewards"),
                       {greed ? GreedPrize : 0.0, static_cast<double>(s_.match.influenceGained)});
        inner_.showBoxScore();
    }
    void runDayLog() override
    {
        ledger_.expect(s_, at("the box score"), {});
        logStart_ = s_;
        runDayLogHeadless(s_, rng_, lists_, *this, *this);
        ledger_.expect(s_, at("the day log's close"), {});
        floorDue_ = true;
    }
    void stopMusic() override {}
    void showQuestResult(int slot) override
    {
        checkTheFloor(0);
        const QuestOutcome out = resolveQuestOutcome(s_, rng_, lists_, slot);
        ledger_.expect(s_, at("a quest's outcome"), {static_cast<double>(out.gold)});
    }
    // The winner of the day's "glory" match, whose stats the day end raised by 3 (none: 0).
    struct GloryWinner {
        int roster = 0;  // the school's fighter, on his current stats
        int league = 0;  // today's opponent
    };
    GloryWinner gloryWinner() const { return gloryWinner_; }

    // The rest of the day end, once the day is over.
    void finish(const HeadlessDay& day)
    {
        if (!day.played) return;
        const bool entered = day.nextScreen == "champ";
        if (floorDue_)
            checkTheFloor(entered ? ChampionshipEntryGold : 0);
        else
            ledger_.expect(s_, at("the day end"), {});
    }

    // --- the day log's lines
    void simulationStarted() override { ledger_.expect(s_, at("the day log's start"), {}); }
    void showMatch(int match, const LeagueMatchLine& line) override
    {
        const Money exact{wager(match, line) + (killedIn(line) ? spoils() : 0.0)};
        const std::string step = at("league match " + std::to_string(match));
        if (match == 1)
            ledger_.expectWith(
                s_, step, exact, [&](Money extra) { return upgradeIncome(s_, extra); },
                "school upgrades' income");
        else
            ledger_.expect(s_, step, exact);
    }
    void showTraining(const std::string&) override
    {
        ledger_.expect(s_, at("the fading of brew intolerance"), {});
        fees_ = 0;
        for (const RosterWarrior& w : s_.roster) fees_ += w.trainingFee;
        trainingGold_ = s_.ludus.gold;
    }
    void showSchedule(const std::string&) override
    {
        const bool paid = static_cast<double>(fees_) <= trainingGold_;
        ledger_.expect(s_, at("the training fees"), {paid ? -static_cast<double>(fees_) : 0.0});
    }
    void showDonation(const std::string& text) override
    {
        ledger_.expect(s_, at("a donation"), {figureAfter(text, "You gain ")});
    }
    void showCleanup() override { ledger_.expect(s_, at("the schedule and odds"), {}); }

    // --- the day log's pop-ups
    void specialEvent() override
    {
        ledger_.expect(s_, at("the days away"), {});
        events_.specialEvent();
        ledger_.expect(s_, at("the special event"), {});
    }
    void missionReward() override
    {
        ledger_.expect(s_, at("the days away"), {});
        const Mission m = s_.mission;
        events_.missionReward();
        ledger_.expect(s_, at("the King's reward"), missionRewardMoney(m));
    }
    void funeral() override {}

    static Money missionRewardMoney(const Mission& m)
    {
        if (m.rewardKind == RewardGold) return {static_cast<double>(m.rewardAmount)};
        if (m.rewardKind == RewardInfluence) return {0, static_cast<double>(m.rewardAmount)};
        return {};
    }

private:
    std::string at(const std::string& step) const { return where_ + " " + step; }
    double spoils() const { return favourActive(s_, FavourSpoilsOfWar) ? SpoilsOfWarPay : 0.0; }
    static bool killedIn(const LeagueMatchLine& line)
    {
        return line.result.find(" was KILLED and ") != std::string::npos;
    }

    // From the pre-fight payment to the end of the match.
    void checkTheMatch()
    {
        const MatchState& m = s_.match;
        const bool died = m.playerLost == LostByDeath;
        const bool killed = m.playerWon == WonByKill;
        double gold = before_.ludus.gold + s_.dayLedger.earnings;
        for (int k = 1; k <= RosterSlots; ++k) {
            // Killed in combat, the warrior's contract is paid out (no debt stays from it).
            const RosterWarrior& w = before_.roster[k];
            if (died && m.playerMagicDeath == 0 && !w.isEmpty() && s_.roster[k].isEmpty())
                gold = std::max(0.0, gold - static_cast<double>(deathContractPayout(w)));
        }
        if (died || killed) gold += spoils();
        const Money exact{gold - before_.ludus.gold};
        const std::string step = at("the pre-fight payment and the match");
        if (fightChargesGold(s_)) {
            ledger_.expectWith(
                s_, step, exact,
                [](Money extra) { return extra.gold <= 1e-6 && extra.influence == 0; },
                "charge of a favour");
        } else if (favourActive(s_, FavourConditionalBribes) && m.playerWon > 0) {
            ledger_.expectWith(
                s_, step, exact,
                [](Money extra) {
                    return extra.influence == 0 && (MoneyLedger::same(extra.gold, 0) ||
                                                    (MoneyLedger::whole(extra.gold) &&
                                                     extra.gold >= ConditionalBribeLowest &&
                                                     extra.gold <= ConditionalBribeHighest));
                },
                "bribe of Conditional Bribes");
        } else {
            ledger_.expect(s_, step, exact);
        }
    }
    // The day end's floor (a debt left is forgiven), and what follows it before the next step.
    void checkTheFloor(double then)
    {
        floorDue_ = false;
        const double debt = ledger_.gold() <= 0 ? -ledger_.gold() : 0;
        ledger_.expect(s_, at("the gold floor"), {debt + then});
    }
    // League match m's wager, as its line tells it and its bet and odds make it. The side
    // that won is the one whose season's wins rose (names may repeat; a killed loser's
    // successor starts with none).
    double wager(int match, const LeagueMatchLine& line)
    {
        const RivalMatch& bet = logStart_.rivalMatches[match];
        const auto won = [&](int slot) {
            return s_.league[slot].seasonWins > logStart_.league[slot].seasonWins;
        };
        const int winner = won(bet.sideA) ? 1 : won(bet.sideB) ? 2 : 0;
        double expected = 0;
        std::string told;
        if (bet.betSide != 0 && bet.betSide == winner) {
            const long long tenths =
                payoutTenths(bet.betAmount, winner == 1 ? bet.oddsA : bet.oddsB);
            expected = static_cast<double>(tenths) / 10;
            if (tenths > 0) told = "Wager won! + ";
        } else if (bet.betSide != 0) {
            expected = -bet.betAmount;
            told = "Wager lost! - ";
        }
        const bool toldRight = told.empty() ? line.wager.empty()
                                            : line.wager.rfind(told, 0) == 0 &&
                                                  MoneyLedger::same(figureAfter(line.wager, told),
                                                                    std::fabs(expected));
        if (!toldRight)
            ledger_.fault(at("league match " + std::to_string(match)),
                          "the day log tells the wager as '" + line.wager +
                              "' where the bet makes " + std::to_string(expected));
        return expected;
    }

    GameState& s_;
    RandomSource& rng_;
    const TextLists& lists_;
    MoneyLedger& ledger_;
    std::string where_;
    NoWaitPacer pacer_;
    HeadlessDayEndHost inner_;
    HeadlessDayLogHost events_;
    GameState before_;    // as the day began
    GameState logStart_;  // as the day log began
    long long fees_ = 0;
    double trainingGold_ = 0;
    bool floorDue_ = false;
    GloryWinner gloryWinner_;
};

}  // namespace corvale::test
