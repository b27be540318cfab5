/*
 * Fights one league match and writes its outcome into the game state. simmat rolls first for an
 * injury forfeit, then for the scores, then for a death; each outcome settles the bet through
 * settleBet, updates the records and may write the day's news. That news has room for one story,
 * and the LeagueDay passed from match to match remembers whether a death holds it.
 */
#include "league/league_match.h"

#include <cmath>

#include "match/box_score_rules.h"
#include "match/injury.h"
#include "match/replacement.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

constexpr int SpoilsOfWarGold = 1000;

std::string wholeOrTenths(long long tenths)
{
    // 450 tenths give "45" and 455 give "45.5".
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(std::llabs(tenths % 10));
}

void addWin(LeagueWarrior& w, int points)
{
    w.leaguePoints += points;
    w.seasonWins += 1;
    w.careerWins += 1;
}

void addLoss(LeagueWarrior& w)
{
    w.seasonLosses += 1;
    w.careerLosses += 1;
}

void writeNews(GameState& s, std::string_view kind, const std::string& winner,
               const std::string& loser)
{
    s.dayLog.newsKind = std::string(kind);
    s.dayLog.winnerName = winner;
    s.dayLog.loserName = loser;
}

// The news of a plain result or a forfeit: written on a draw below 200 of 1000.
void drawResultNews(GameState& s, RandomSource& rng, LeagueDay& day, std::string_view kind,
                    const std::string& winner, const std::string& loser)
{
    if (rng.randomInt(1, 1000) > LeagueNewsChance) return;
    writeNews(s, kind, winner, loser);
    // This story has replaced any earlier one, so the next death starts again as a single kill.
    day.deathNews = false;
}

// A death always makes news: the day's first "kill" (killer, killed), its second "2kill" (the
// one killed last, the one killed before him), and nothing more after that.
void deathNews(GameState& s, LeagueDay& day, const std::string& killer, const std::string& killed)
{
    DayLog& d = s.dayLog;
    if (day.deathNews && d.newsKind == NewsDoubleKill) return;
    // Only the winner's field changes: if A kills B and later C kills D, it holds D while the
    // loser's field still holds B.
    if (day.deathNews && d.newsKind == NewsKill) {
        d.newsKind = std::string(NewsDoubleKill);
        d.winnerName = killed;
        return;
    }
    writeNews(s, NewsKill, killer, killed);
    day.deathNews = true;
}

}  // namespace

long long payoutTenths(int stake, const std::string& odds)
{
    // Rounding the multiplier to tenths first keeps the product in whole numbers: 1.5 becomes 15,
    // and a stake of 30 pays 450 tenths, or 45 gold.
    const long long tenths = std::llround(oddsMultiplier(odds) * 10);
    return static_cast<long long>(stake) * tenths;
}

std::string settleBet(GameState& s, int match, int winnerSide)
{
    RivalMatch& m = s.rivalMatches[match];
    std::string line;
    // Side 1 is A and 2 is B; 0 means no bet, which matches no winner and leaves the line empty.
    if (m.betSide == winnerSide) {
        const std::string& odds = winnerSide == 1 ? m.oddsA : m.oddsB;
        const long long tenths = payoutTenths(m.betAmount, odds);
        if (tenths > 0) {
            s.ludus.gold += static_cast<double>(tenths) / 10;
            line = "Wager won! + " + wholeOrTenths(tenths) + " Gold";
            // Progress is a whole number: in the default rounding mode 45.5 counts as 46 and 44.5
            // as 44.
            if (s.mission.kind == MissionCollectGold)
                s.mission.progress += static_cast<std::int32_t>(std::nearbyint(tenths / 10.0));
        }
    } else if (m.betSide != 0) {
        s.ludus.gold -= m.betAmount;
        line = "Wager lost! - " + std::to_string(m.betAmount) + " Gold";
    }
    m.betSide = 0;
    m.betAmount = 0;
    return line;
}

void injureLeagueWarrior(GameState& s, RandomSource& rng, const TextLists& lists, int slot)
{
    LeagueWarrior& w = s.league[slot];
    const std::string name = lists.injuries.pick(rng);
    // The tier comes before the percentage and the days because it sets the ranges of both rolls.
    const InjuryTier& tier = injuryTierFor(rng.randomInt(1, 100));
    const int percent = rng.randomInt(tier.percentMin, tier.percentMax);
    const int days = rng.randomInt(tier.daysMin, tier.daysMax);
    injure(w, name, percent, days);
}

LeagueMatchLine simmat(GameState& s, RandomSource& rng, const TextLists& lists, int match,
                       LeagueDay& day)
{
    const RivalMatch& m = s.rivalMatches[match];
    const int a = m.sideA, b = m.sideB;
    LeagueMatchLine line;
    for (;;) {
        const int ratingA = s.league[a].rating(), ratingB = s.league[b].rating();
        // Equal ratings give 0, no underdog, so the result is not marked as an upset.
        const int underdog = ratingA > ratingB ? b : ratingB > ratingA ? a : 0;
        if (rng.randomInt(1, 1000) <= LeagueInjuryChance) {
            const int candidate = rng.randomInt(1, 1000) <= 500 ? a : b;
            // A candidate who is already injured does not forfeit; the match goes on to the scores
            // with him in it.
            if (s.league[candidate].isHealthy()) {
                const int winner = candidate == a ? b : a;
                LeagueWarrior& x = s.league[candidate];
                LeagueWarrior& y = s.league[winner];
                injureLeagueWarrior(s, rng, lists, candidate);
                line.result = x.name + " was injured and forfeits to " + y.name + "!";
                line.upset = winner == underdog;
                line.wager = settleBet(s, match, winner == a ? 1 : 2);
                addWin(y, 1);
                addLoss(x);
                drawResultNews(s, rng, day, NewsWinByInjury, y.name, x.name);
                return line;
            }
        }
        // A rating of 45 beats one of 50 when its bonus is at least 6 higher; exactly 5 higher is
        // a tie.
        const int scoreA = ratingA + rng.randomInt(LeagueScoreBonusMin, LeagueScoreBonusMax);
        const int scoreB = ratingB + rng.randomInt(LeagueScoreBonusMin, LeagueScoreBonusMax);
        if (scoreA == scoreB) continue;  // a tie is fought again from the start
        const int winner = scoreA > scoreB ? a : b;
        const int loser = winner == a ? b : a;
        LeagueWarrior& w = s.league[winner];
        LeagueWarrior& l = s.league[loser];
        line.upset = winner == underdog;
        line.wager = settleBet(s, match, winner == a ? 1 : 2);
        if (rng.randomInt(1, 1000) > LeagueDeathChance) {
            line.result = w.name + " defeated " + l.name;
            addWin(w, 1);
            addLoss(l);
            drawResultNews(s, rng, day, NewsWin, w.name, l.name);
            return line;
        }
        // l refers to the slot a successor is about to take, so whatever names the dead warrior is
        // done before replaceKilledLeagueWarrior.
        const std::string killed = l.name;
        line.result = killed + " was KILLED and " + w.name + " wins!";
        if (favourActive(s, FavourSpoilsOfWar)) s.ludus.gold += SpoilsOfWarGold;
        recordLeagueMatchDeath(s, w.name, killed, day.playersNotice);
        // The slot's record against each roster slot goes too, or the successor would inherit it.
        for (int r = 1; r <= RosterSlots; ++r) s.headToHead[r][loser] = HeadToHead{};
        deathNews(s, day, w.name, killed);
        replaceKilledLeagueWarrior(s, rng, lists, loser, LeagueMatchSuccessorRanges,
                                   ReplacementPortrait::Keep);
        // A kill is worth 2 points instead of 1, and no loss is entered because the loser's slot
        // now belongs to his successor.
        addWin(w, 2);
        w.seasonKills += 1;
        w.careerKills += 1;
        return line;
    }
}

}  // namespace corvale
