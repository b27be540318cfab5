#pragma once

// The offers of a world: the armory, the ludus upgrades, the brew lab, the arenas, the King's
// Secret Mission, the favours, the quests and the league's clans. Each draw renews what it
// fills completely and may be called again whenever the game renews those offers.

#include "persistence/text_lists.h"
#include "state/random.h"

namespace corvale {

struct GameState;

// ShopWeapon 1-4: per slot a kind 1-13, then its damage minimum (none drawn for the Hand
// Axe), damage maximum, durability and price.
void drawShopWeapons(GameState& state, RandomSource& rng);
// UpgradeOffer 1-2: per offer the kind roll 1-6 (roll 2 with a stat roll 1-4) and its amount;
// then both prices 1000-2500.
void drawUpgradeOffers(GameState& state, RandomSource& rng);
// BrewOffer 1-3: the three names from the brew-name list, the three prices, then per offer
// the bonus minimum, the spread to the maximum and the danger.
void drawBrewOffers(GameState& state, RandomSource& rng, const TextLists& lists);

// ArenaLevel 1-4: the four cities, the promotion wins of levels 1-3, their prices, then the
// four capacities.
void drawArenaLevels(GameState& state, RandomSource& rng, const TextLists& lists);
// A new King's Secret Mission: progress 0, goal kind 1-5 and its target, reward kind 1-4
// (drawn again while it would pay what the goal collects) and its amount, and the text.
void drawMission(GameState& state, RandomSource& rng);
// The mission text of a goal and reward, as the footers show it.
std::string missionText(int kind, int target, int rewardKind, int rewardAmount);

// FavorOffer 1-2 from FavorTable: row and days of offer 1, then row (drawn again while it
// equals offer 1's) and days of offer 2. Callers draw only while no favour is in force.
void drawFavorOffers(GameState& state, RandomSource& rng);

// QuestOffer 1-3: the three places, the three durations, then drawQuestDangerGlory.
void drawQuestOffers(GameState& state, RandomSource& rng, const TextLists& lists);
// The Danger of offers 1-3, then their Glory; places and days stay.
void drawQuestDangerGlory(GameState& state, RandomSource& rng);

// DayLog.clanName 1-3: three different texts of the clan list. The saved game's day notes
// carry them; a game loaded from a file from before the notes draws them again. A list without
// three different names (refused when the lists are loaded) leaves the clans it cannot fill empty
// instead of drawing for ever.
void drawClanNames(GameState& state, RandomSource& rng, const TextLists& lists);

}  // namespace corvale
