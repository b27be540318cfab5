/*
 * Turns the finished match's figures into report texts, then clears what must not carry over. The
 * text builder only reads the state, while closing the report resets match values and wears the
 * weapon. Averages and hit rates share one integer rounding helper, so no floating-point error can
 * tip a half. The death functions record a league death and word its notice from the day log.
 */
#include "match/box_score_rules.h"

#include "match/attack_contract.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {
namespace {

// n / d rounded to a whole number, a half going to the even neighbour (n >= 0, d > 0).
long long divideHalfEven(long long n, long long d)
{
    // Twice the remainder is compared with d to find a half without fractions: 290 / 4 leaves 2, a
    // half, and 72 is even, so it stays; 310 / 4 goes from 77 to 78.
    long long q = n / d;
    const long long twice = 2 * (n % d);
    if (twice > d || (twice == d && q % 2 != 0)) ++q;
    return q;
}

}  // namespace

std::string maxArray(const HitList& hits)
{
    // Starting at 0 means a list without positive entries gives "0".
    std::int32_t best = 0;
    for (std::int32_t h : hits)
        if (h > best) best = h;
    return std::to_string(best);
}

std::string averageArray(const HitList& hits)
{
    long long sum = 0;
    long long count = 0;
    for (std::int32_t h : hits) {
        // Zeros count as no hit, so two hits among 50 slots are divided by 2.
        if (h == 0) continue;
        sum += h;
        ++count;
    }
    if (count == 0) return "0";
    const bool negative = sum < 0;
    // The sum is scaled by 10 before dividing to keep one decimal, and its sign is removed because
    // the helper needs n >= 0.
    const long long tenths = divideHalfEven((negative ? -sum : sum) * 10, count);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return negative ? "-" + text : text;
}

std::string calcActualWin(int hits, int attacks)
{
    // The attacks test also keeps zero from reaching the division below.
    if (hits == attacks || attacks <= 0 || hits < 0) return "1.000";
    const long long thousandths = divideHalfEven(static_cast<long long>(hits) * 1000, attacks);
    // Rounding can reach the top without equal counts: 1999 of 2000 is 999.5 thousandths, which
    // goes to 1000 and would not fit three digits.
    if (thousandths >= 1000) return "1.000";
    // Leading zeros are restored here: 1 of 16 is 62.5, rounded to 62, shown as ".062".
    std::string digits = std::to_string(thousandths);
    while (digits.size() < 3) digits = "0" + digits;
    return "." + digits;
}

BoxScoreTexts boxScoreTexts(const GameState& s)
{
    const BoxScore& b = s.boxScore;
    BoxScoreTexts t;
    t.heading = "Match #" + std::to_string(s.calendar.day) + " - Season " +
                std::to_string(s.calendar.season) +
                "     Attendance: " + groupThousands(s.dayLedger.attendance);
    t.playerName = b.playerName;
    t.opponentName = b.opponentName;
    t.playerWinner = b.playerWinner == 1;
    t.opponentWinner = b.opponentWinner == 1;
    t.playerHits = "Hits Landed/Attacks: " + std::to_string(b.playerHits) + "/" +
                   std::to_string(b.playerAttacks);
    t.opponentHits = "Hits Landed/Attacks: " + std::to_string(b.opponentHits) + "/" +
                     std::to_string(b.opponentAttacks);
    t.playerRate = "Hit Percentage: " + calcActualWin(b.playerHits, b.playerAttacks);
    t.opponentRate = "Hit Percentage: " + calcActualWin(b.opponentHits, b.opponentAttacks);
    t.playerHighest = "Highest Damage: " + maxArray(b.playerHitDamage);
    t.opponentHighest = "Highest Damage: " + maxArray(b.opponentHitDamage);
    t.playerAverage = "Average Damage: " + averageArray(b.playerHitDamage);
    t.opponentAverage = "Average Damage: " + averageArray(b.opponentHitDamage);
    if (s.match.influenceGained > 0) {
        t.influenceShown = true;
        t.influence = "+" + std::to_string(s.match.influenceGained);
    }
    return t;
}

void closeBoxScore(GameState& s, RandomSource& rng)
{
    // These resets come before the slot and weapon checks, so they happen even when no primary
    // fighter is set.
    s.dayLedger.battleAttitude = AttitudeNormal;
    s.match.playerBleeding = 0;
    s.match.opponentBleeding = 0;
    s.match.upgradeHitBonus = 0;
    s.match.upgradeDamageBonus = 0;
    const int slot = s.ludus.primarySlot;
    if (slot < 1 || slot > RosterSlots) return;
    RosterWarrior& w = s.roster[slot];
    // An empty name means no weapon, so no wear is drawn.
    if (w.weaponName.empty()) return;
    w.weaponDurability = static_cast<std::int16_t>(w.weaponDurability - rng.randomInt(1, 2));
    // Durability 2 with a wear of 2 leaves 0 and the weapon is gone.
    if (w.weaponDurability < 1) w.weaponName.clear();
}

std::string funeralText(const GameState& s)
{
    return "Warrior " + s.dayLog.victimName + " was tragically killed in an arena match against " +
           s.dayLog.killerName +
           ". The league mourns at his passing, and pauses for a moment of silence to acknowledge "
           "the death of this brave fighter.";
}

void recordLeagueMatchDeath(GameState& s, const std::string& killer, const std::string& victim,
                            bool playersNotice)
{
    // Both conditions are needed: without playersNotice, a later league death replaces an earlier
    // one.
    if (playersNotice && s.dayLog.deathToday == 1) return;
    recordArenaDeath(s, killer, victim);
}

}  // namespace corvale
