/*
 * Turns the game state into the texts and marks of the day hub, and handles the two actions that
 * change the state there: paying the bribe and beginning the day. dayHubView() returns a snapshot,
 * so it has to be built again after payBribe(). Both actions check their own conditions again and
 * do not rely on what was drawn.
 */
#include "matchday/day_hub.h"

#include "match/match_setup.h"
#include "newgame/day_one.h"
#include "roster/roster_slots.h"
#include "roster/roster_text.h"
#include "state/tables.h"

namespace corvale {
namespace {

// Mission kind of the mission to bribe opponents.
constexpr std::int32_t BribeMissionKind = 4;
// The bribe code here asks only whether the mark is above 0, not for this exact value.
constexpr std::int32_t BribePaidMark = 10;

template <typename W>
std::array<std::string, 5> statTexts(const W& w)
{
    return {std::to_string(w.strength), std::to_string(w.speed), std::to_string(w.agility),
            std::to_string(w.durability), std::to_string(w.intangibles)};
}

}  // namespace

std::array<std::string, 5> rosterStatTexts(const RosterWarrior& w)
{
    return statTexts(w);
}

BribeControls bribeControls(const GameState& s)
{
    const DayLedger& d = s.dayLedger;
    // Tested first because payBribe() also sets the offer to 0, which would otherwise read as "no
    // bribe".
    if (d.bribePaid > 0) return BribeControls::Paid;
    if (d.bribeOffer == 0) return BribeControls::NoBribe;
    // An offer equal to the gold can be paid: with 300 gold, 300 shows the button and 301 shows
    // nothing.
    if (d.bribeOffer > 0 && d.bribeOffer <= s.ludus.gold) return BribeControls::Offer;
    return BribeControls::None;
}

HubView dayHubView(const GameState& s)
{
    HubView v;
    const int opp = s.match.opponentIndex;
    // Without a valid opponent the index must not reach the league table; the opponent's texts
    // then stay empty.
    if (SlotArray<LeagueWarrior, LeagueSlots>::inRange(opp)) {
        const LeagueWarrior& o = s.league[opp];
        v.opponentLine = nameLine(o);
        v.opponentInjury = injuryLine(o);
        v.opponentStats = statTexts(o);
    }
    v.matchPicture = std::string(matchTypePicture(s.calendar.matchType));
    v.bribe = bribeControls(s);
    if (v.bribe == BribeControls::Offer) v.bribeAmount = std::to_string(s.dayLedger.bribeOffer);
    if (v.bribe == BribeControls::NoBribe) v.bribeAmount = "No Bribe";
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = s.roster[slot];
        HubRosterRow& row = v.rows[static_cast<std::size_t>(slot - 1)];
        row.occupied = !w.isEmpty();
        // Filled before the empty-slot check below, so an empty slot has stat texts too but no
        // name, injury or head-to-head.
        row.stats = statTexts(w);
        row.primary = s.ludus.primarySlot == slot;
        if (!row.occupied) continue;
        row.nameLine = nameLine(w);
        row.injuryLine = injuryLine(w);
        if (SlotArray<LeagueWarrior, LeagueSlots>::inRange(opp)) {
            const HeadToHead& h = s.headToHead[slot][opp];
            // The wins and losses are those stored for this pair of slots, the roster slot first
            // and the opponent's league slot second.
            row.headToHead =
                "Career Versus: " + std::to_string(h.wins) + "-" + std::to_string(h.losses);
        }
    }
    return v;
}

bool payBribe(GameState& s)
{
    DayLedger& d = s.dayLedger;
    // The gold may have fallen since the hub was drawn.
    if (d.bribePaid > 0 || d.bribeOffer <= 0 || d.bribeOffer > s.ludus.gold) return false;
    d.bribePaid = BribePaidMark;
    // The gold is charged before the offer is zeroed, since the offer is the price. Paying 300 out
    // of 1000 leaves 700 and an offer of 0.
    s.ludus.gold -= d.bribeOffer;
    d.bribeOffer = 0;
    if (s.mission.kind == BribeMissionKind) s.mission.progress += 1;
    return true;
}

bool dayCanBegin(const GameState& s)
{
    // Once the regular days are played only the season's end follows.
    return matchCanBegin(s) && s.calendar.day < s.calendar.seasonEndDay;
}

bool beginDay(GameState& s)
{
    // A refused start leaves the gain marks as they were, so the last gains stay marked until a
    // day really begins.
    if (!dayCanBegin(s)) return false;
    for (int slot = 1; slot <= RosterSlots; ++slot) clearGainMarks(s, slot);
    return true;
}

}  // namespace corvale
