#include "league/schedule.h"

#include <array>

#include "league/league_names.h"
#include "match/match_state.h"
#include "newgame/day_one.h"
#include "state/tables.h"

namespace corvale {

namespace {

struct Donation {
    std::string_view favour;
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
        if (s.activeFavor.name != d.favour) continue;
        if (roll <= DonationChance) {
            s.ludus.gold += d.gold;
            s.dayLedger.donationMessage = std::string(d.message);
        }
        if (s.mission.kind == MissionCollectGold) s.mission.progress += d.gold;
    }
    const bool rigged = s.activeFavor.name == FavourRigTheMatch;
    const int today = s.match.opponentIndex;
    // Today's opponent gets his points back; a successor who took the slot of an opponent the
    // player killed today never lost any.
    if (rigged && s.league.inRange(today) && s.match.playerWon != WonByKill)
        addToAllStats(s.league[today], RigTheMatchPoints);
    int next = rng.randomInt(1, LeagueSlots);
    while (next == today) next = rng.randomInt(1, LeagueSlots);
    s.match.opponentIndex = next;
    // Nobody is left weakened by the favour: not when it runs out at this day end (its last
    // day), nor at the season's last regular day end, after which no regular match meets the
    // slot drawn here (the championship has its own pairings, the new season draws afresh).
    const bool lastRegularDayEnd = s.calendar.day + 1 >= s.calendar.seasonEndDay;
    if (rigged && s.activeFavor.daysLeft != 1 && !lastRegularDayEnd)
        addToAllStats(s.league[next], -RigTheMatchPoints);
    drawLeaguePairings(s, rng);
}

}  // namespace corvale
