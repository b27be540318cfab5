/*
 * Carries out a warrior's retirement and returns the notice to show for it. Both retire functions
 * take the injury flag, check the slot, roll for the Hall, build the text and place the Hall entry
 * in the same order. They part after that: the roster path writes a Memorial entry and empties the
 * slot, while the league path refills the slot with a generated successor. The notice quotes the
 * season record, but the Hall and Memorial entries use the career record.
 */
#include "personnel/retirement.h"

#include "match/replacement.h"
#include "newgame/warrior_gen.h"
#include "personnel/random_name.h"
#include "roster/roster_slots.h"
#include "state/halls.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {
namespace {

// Top of the Hall roll. The limits in entersHall are shares of it, so 300 means a 30 percent
// chance.
constexpr int HallRoll = 1000;

// The two notices word their announcement each in its own way: the league a school's own
// warrior retires from, and his thanks.
struct NoticeWords {
    const char* league;
    const char* thanks;
};
constexpr NoticeWords RosterWords = {
    "Zoduzuva",
    "The warrior thanked his manager and all of his supporters, and wished the current crop of "
    "active fighters the best of luck in their careers."};
constexpr NoticeWords LeagueWords = {
    "Corvale",
    "The warrior thanked his manager and all of his supporters, and wished all active fighters "
    "the best of luck in their careers."};
// Ends in a space because the thanks follow it; HallWords starts with one because it comes after
// the thanks.
constexpr const char* InjuryWords =
    "He said that injuries he sustained in combat have persisted, and will prevent him from "
    "returning to the arena. ";
constexpr const char* HallWords =
    " It was decided by the Arenamasters that the warrior has also qualified for entrance into "
    "the Hall of Champions, due to his spectacular career performance!";

std::string noticeText(const std::string& name, int wins, int losses, int kills, bool hall,
                       bool injury, const NoticeWords& words)
{
    std::string text = name + " announced his retirement from the " + words.league +
                       " league today, with a record of " + recordText(wins, losses, kills) + ". ";
    // The Hall wins over the injury: a warrior who qualifies gets no injury sentence even when the
    // flag was set.
    if (hall) return text + words.thanks + HallWords;
    if (injury) return text + InjuryWords + words.thanks;
    return text + words.thanks;
}

}  // namespace

// With 70 career wins the third test decides: a roll of 500 enters, 501 does not.
bool entersHall(int careerWins, int roll)
{
    if (careerWins <= 49) return false;
    if (careerWins <= 65) return roll <= 300;
    if (careerWins <= 80) return roll <= 500;
    if (careerWins <= 100) return roll <= 800;
    return true;
}

int placeHallEntry(GameState& state, const std::string& name, int wins, int losses, int kills,
                   int age)
{
    const HallEntry entry{name, wins, losses, kills, age};
    // The whole Hall is searched before an entry is claimed, so a repeat never costs another
    // member his place.
    for (const HallEntry& e : state.hall)
        if (e == entry) return 0;
    const int k = claimHallEntry(state.hall);
    state.hall[k] = entry;
    return k;
}

RetirementNotice retireRosterWarrior(GameState& state, RandomSource& rng, int slot)
{
    RetirementNotice notice;
    const bool injury = state.ui.retirementForInjury == 1;
    // Cleared before the slot check, so a call that returns early cannot leave the flag set for
    // the next retirement.
    state.ui.retirementForInjury = 0;
    if (!state.roster.inRange(slot) || state.roster[slot].isEmpty()) return notice;
    const RosterWarrior w = state.roster[slot];

    notice.shown = true;
    // The roll is drawn even when the wins alone decide, so each announced retirement uses up
    // exactly one Hall draw.
    notice.enteredHall = entersHall(w.careerWins, rng.randomInt(1, HallRoll));
    notice.text = noticeText(w.name, w.seasonWins, w.seasonLosses, w.seasonKills,
                             notice.enteredHall, injury, RosterWords);
    // hallEntry stays 0 for a warrior whose equal entry is already in the Hall, although
    // enteredHall is true and the text still announces it.
    if (notice.enteredHall)
        notice.hallEntry =
            placeHallEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills, w.age);
    addMemorialEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills,
                     std::string(notice.enteredHall ? FateRetiredChampion : FateRetired));
    // Comes last, once the notice, Hall and Memorial have taken what they need from the warrior.
    emptyRosterSlot(state, slot);
    return notice;
}

RetirementNotice retireLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists,
                                     int slot)
{
    RetirementNotice notice;
    const bool injury = state.ui.retirementForInjury == 1;
    state.ui.retirementForInjury = 0;
    if (!state.league.inRange(slot) || state.league[slot].isEmpty()) return notice;
    const LeagueWarrior w = state.league[slot];

    notice.shown = true;
    notice.enteredHall = entersHall(w.careerWins, rng.randomInt(1, HallRoll));
    notice.text = noticeText(w.name, w.seasonWins, w.seasonLosses, w.seasonKills,
                             notice.enteredHall, injury, LeagueWords);
    if (notice.enteredHall)
        notice.hallEntry =
            placeHallEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills, w.age);

    // The old records go before the successor is generated into the same slot.
    resetLeagueSlot(state.league[slot]);
    // The length is drawn before the letters, since the argument is evaluated before sRandomName
    // runs.
    const std::string first = sRandomName(state, rng, drawSuccessorNameLength(rng));
    generateLeagueWarrior(state, rng, lists, slot, RetirementSuccessorRanges, first);
    clearHeadToHeadColumn(state, slot);
    return notice;
}

}  // namespace corvale
