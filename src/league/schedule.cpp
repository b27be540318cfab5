#include "league/schedule.h"

#include <array>

#include "newgame/day_one.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

struct Donation {
    FavourName favour;
    int gold;
    std::string_view message;
};
constexpr std::array<Donation, 3> Donations = {{
    {FavourShadowyDonation, 100, DonationMessages[0]},
    {FavourTreasurersFavor, 250, DonationMessages[1]},
    {FavourRoyalSupport, 500, DonationMessages[2]},
}};

}  // namespace

void createsched(GameState& s, RandomSource& rng)
{
    s.dayLedger.donationMessage.clear();
    const int roll = rng.randomInt(1, 1000);
    for (const Donation& d : Donations) {
        if (!favourActive(s, d.favour)) continue;
        if (roll <= DonationChance) {
            s.ludus.gold += d.gold;
            s.dayLedger.donationMessage = std::string(d.message);
        }
        if (s.mission.kind == MissionCollectGold) s.mission.progress += d.gold;
    }
    unrigOpponent(s);
    const int today = s.match.opponentIndex;
    int next = rng.randomInt(1, LeagueSlots);
    while (next == today) next = rng.randomInt(1, LeagueSlots);
    s.match.opponentIndex = next;
    // Nobody is left weakened by the favour: not when it runs out at this day end (its last
    // day), nor at the season's last regular day end, after which no regular match meets the
    // slot drawn here (the championship has its own pairings; the new season weakens day 1's
    // opponent while the favour still runs).
    const bool lastRegularDayEnd = s.calendar.day + 1 >= s.calendar.seasonEndDay;
    if (s.activeFavor.daysLeft != 1 && !lastRegularDayEnd) rigTodaysOpponent(s);
    drawLeaguePairings(s, rng);
}

void rigTodaysOpponent(GameState& s)
{
    const int opponent = s.match.opponentIndex;
    if (!favourActive(s, FavourRigTheMatch) || !s.league.inRange(opponent)) return;
    addToAllStats(s.league[opponent], -RigTheMatchPoints);
    s.dayLedger.riggedSlot = opponent;
}

void unrigOpponent(GameState& s)
{
    const int slot = s.dayLedger.riggedSlot;
    s.dayLedger.riggedSlot = 0;
    const bool killed = s.match.playerWon == WonByKill && slot == s.match.opponentIndex;
    if (s.league.inRange(slot) && !killed) addToAllStats(s.league[slot], RigTheMatchPoints);
}

}  // namespace corvale
