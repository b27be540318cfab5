#pragma once

// Soul quests: sending a warrior on one of the school's three quest offers, and what becomes
// of him when his days away have run out.

#include <string>

#include "match/injury.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// True when roster slot 1-3 holds a warrior whose quest has run its days: days away 0 and a
// quest kind still set. False for an empty or out-of-range slot.
bool questOutcomeDue(const GameState& state, int slot);

// Sends the warrior of roster slot 1-3 on quest offer 1-3: he takes the offer's days, danger
// and glory (offer 1 a "minor" quest, offers 2 and 3 "major" ones, whatever their figures),
// then the school draws three new offers. A quest under way is replaced. An empty or
// out-of-range slot, or an offer out of range, changes nothing.
void assignQuest(GameState& state, RandomSource& rng, const TextLists& lists, int slot, int offer);

// The death roll 1-1000 of a quest: the warrior dies at or below the limit of his danger's band.
struct QuestDeathBand {
    int dangerMax;  // the band holds the dangers up to this one
    int deathLimit;
};
inline constexpr QuestDeathBand QuestDeathBands[3] = {{10, 3}, {34, 6}, {0x7fff, 9}};
int questDeathLimit(int danger);

// The quest injury: per band of the roll 1-100, the severity and the days.
inline constexpr InjuryTier QuestInjuryTiers[3] = {
    {60, 3, 8, 2, 6}, {80, 5, 15, 4, 8}, {100, 15, 50, 9, 22}};

// The gold a returning warrior may find.
inline constexpr int QuestGoldMin = 500;
inline constexpr int QuestGoldMax = 2500;

// The stat gains of a return: the base chance out of 1000 and the chance out of 100 of a
// 2-point gain, for the generous branch (a branch roll below the glory) and the plain one.
struct QuestGainBranch {
    int baseChance;
    int twoPointChance;
};
inline constexpr QuestGainBranch GenerousQuestGains{700, 40};
inline constexpr QuestGainBranch PlainQuestGains{300, 20};

enum class QuestFate { NothingDue, Died, Injured, Sound };

struct QuestOutcome {
    QuestFate fate = QuestFate::NothingDue;
    std::string text;      // what the outcome screen says
    std::string goldText;  // "Gold Found: 1,234"; empty = no gold (the line is hidden)
    int gold = 0;
};

// Resolves a quest that has run out in roster slot 1-3: the offers' Danger and Glory are
// drawn again, then the death roll, the injury, the gold and the stat gains; last, the
// slot's quest ends. A slot with no outcome due changes nothing and returns NothingDue, so an
// outcome is never applied twice. A death empties the slot (no Memorial entry, no contract
// payout) and clears the primary fighter's place when it named the slot.
QuestOutcome resolveQuestOutcome(GameState& state, RandomSource& rng, const TextLists& lists,
                                 int slot);

}  // namespace corvale
