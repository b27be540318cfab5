#pragma once

// A warrior's retirement at a season's end, announced by a notice of its own: a roster
// warrior goes to the Memorial (and maybe the Hall of Champions) and leaves his slot empty;
// a league warrior may enter the Hall and is replaced at once by a young warrior with a
// made-up first name.

#include <string>

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// A retiree league warrior's successor: age 17-21, the five ratings and the potential 25-110.
inline constexpr WarriorRanges RetirementSuccessorRanges{17, 21, 25, 110, 25, 110};

// HallOdds: by career wins and a roll 1-1000: 49 or fewer never; 50-65 on 300 or less; 66-80
// on 500 or less; 81-100 on 800 or less; 101 or more always.
bool entersHall(int careerWins, int roll);

// Places a member in the Hall of Champions by the placing rule (first free entry, a full Hall
// takes entry 1) and returns the entry; 0, and nothing placed, when an equal entry (name,
// record and age) is there already, as after a season end played again from an older save.
int placeHallEntry(GameState& state, const std::string& name, int wins, int losses, int kills,
                   int age);

struct RetirementNotice {
    bool shown = false;  // false: nobody to announce, nothing changed
    std::string text;    // the notice
    bool enteredHall = false;
    int hallEntry = 0;  // entry placed, 0 when none
};

// The roster notice of slot 1-3: roll 1-1000 for the Hall, the text from the season record,
// the Hall entry, the Memorial entry ("Retired Champion" or "Retired") with the career
// record, and the slot emptied. UiState.retirementForInjury picks the injury text and is 0
// afterwards in every case; an empty or out-of-range slot changes nothing else.
RetirementNotice retireRosterWarrior(GameState& state, RandomSource& rng, int slot);

// The league notice of slot 1-9: roll 1-1000 for the Hall, the text, the Hall entry, then the
// successor: records, league points and injury cleared, a first name of
// drawSuccessorNameLength letters from sRandomName, a surname, age and the six ratings within
// RetirementSuccessorRanges; the portrait stays and the roster's results against the slot are
// cleared. UiState.retirementForInjury is 0 afterwards; an out-of-range slot or one without a
// warrior changes nothing else.
RetirementNotice retireLeagueWarrior(GameState& state, RandomSource& rng, const TextLists& lists,
                                     int slot);

}  // namespace corvale
