#include <gtest/gtest.h>

#include "newgame/new_world.h"
#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Every draw of a new world, in the order the world is built, with values chosen to take the
// branches that add or skip draws: a Hand Axe (no minimum drawn), a one-stat upgrade (second
// roll), a "brew" day, a gold mission that redraws a gold reward twice, veteran free agents,
// fee tests won and lost, clan, pairing and favour redraws and a bribe offer. A draw made out
// of order, with another range, or one too many or too few fails the test.
test::ScriptedRandom newWorldScript()
{
    test::ScriptedRandom s;
    // Portraits: roster 1-3, then free agents 1-5.
    for (int v : {11, 12, 13}) s.expect(1, 90, v);
    for (int v : {21, 22, 23, 24, 25}) s.expect(1, 90, v);

    // Shop: kind, then damage minimum (none for the Hand Axe), maximum, durability, price.
    s.expect(1, 13, 1);  // Hand Axe
    s.expect(3, 4, 4);
    s.expect(10, 17, 12);
    s.expect(400, 650, 500);
    s.expect(1, 13, 9);  // Greatsword
    s.expect(5, 7, 6);
    s.expect(12, 22, 20);
    s.expect(30, 40, 35);
    s.expect(2500, 4500, 4500);
    s.expect(1, 13, 13);  // Stiletto
    s.expect(1, 2, 2);
    s.expect(5, 8, 5);
    s.expect(10, 15, 10);
    s.expect(500, 900, 900);
    s.expect(1, 13, 4);  // Brass Knuckles
    s.expect(3, 4, 3);
    s.expect(7, 8, 8);
    s.expect(9, 15, 9);
    s.expect(400, 600, 400);

    // Upgrades: kind and amount of offer 1, of offer 2, then both prices.
    s.expect(1, 6, 2);
    s.expect(1, 4, 3);  // Agility
    s.expect(4, 12, 7);
    s.expect(1, 6, 6);
    s.expect(1, 5, 5);
    s.expect(1000, 2500, 1200);
    s.expect(1000, 2500, 2500);

    // Day one: gold, today's opponent; then the match type.
    s.expect(1000, 2000, 1500);
    s.expect(1, 9, 4);
    s.expect(1, 100, 25);
    s.expect(1, 22, 10);  // "brew"

    // Arenas: four cities, promotion wins 1-3, prices 1-3, capacities 1-4.
    for (int v : {7, 8, 9, 7}) s.expect(1, 309, v);
    s.expect(20, 40, 20);
    s.expect(60, 100, 100);
    s.expect(125, 200, 150);
    s.expect(750, 2000, 2000);
    s.expect(2500, 4000, 2500);
    s.expect(6000, 12000, 9000);
    s.expect(3000, 7000, 7000);
    s.expect(10000, 20000, 10000);
    s.expect(25000, 50000, 30000);
    s.expect(60000, 100000, 100000);

    // Mission: collect gold; a gold reward is drawn again until another comes.
    s.expect(1, 5, 1);
    s.expect(3000, 12000, 3000);
    s.expect(1, 4, 1);
    s.expect(1, 4, 1);
    s.expect(1, 4, 3);
    s.expect(2, 4, 2);

    // Roster warriors, field by field over slots 1-3.
    for (int v : {1, 2, 3}) s.expect(1, 207, v);
    for (int v : {10, 20, 30}) s.expect(1, 223, v);
    for (int v : {17, 19, 21}) s.expect(17, 21, v);
    s.expect(1, 260, 40);  // 4 feet
    s.expect(80, 190, 190);
    s.expect(1, 11, 1);
    s.expect(1, 260, 41);  // 5 feet
    s.expect(90, 210, 90);
    s.expect(1, 11, 11);
    s.expect(1, 260, 241);  // 7 feet
    s.expect(150, 400, 400);
    s.expect(1, 11, 6);
    for (int v : {1, 5, 4, 4, 5, 1}) s.expect(1, 5, v);  // hair, eyes of each slot
    for (int base : {25, 30, 40, 60, 70}) {              // one attribute over the three slots
        for (int slot = 1; slot <= 3; ++slot)
            s.expect(25, 75, base == 25 ? 25 * slot : base + slot - 1);
    }
    for (int v : {25, 100, 195}) s.expect(25, 195, v);

    // League warriors: portraits, first names, surnames, ages, attributes, potential.
    for (int slot = 1; slot <= 9; ++slot) s.expect(1, 90, 30 + slot);
    for (int slot = 1; slot <= 9; ++slot) s.expect(1, 207, 100 + slot);
    for (int slot = 1; slot <= 9; ++slot) s.expect(1, 223, 200 + slot);
    for (int slot = 1; slot <= 9; ++slot) s.expect(17, 21, 17 + (slot - 1) % 5);
    for (int base : {40, 50, 60, 70, 80}) {
        for (int slot = 1; slot <= 9; ++slot) s.expect(35, 95, base + slot);
    }
    for (int slot = 1; slot <= 9; ++slot) s.expect(25, 195, 25 + 10 * slot);

    // Free agents: first names, surnames, ages.
    for (int slot = 1; slot <= 5; ++slot) s.expect(1, 207, 149 + slot);
    for (int slot = 1; slot <= 5; ++slot) s.expect(1, 223, 159 + slot);
    for (int v : {22, 27, 28, 42, 30}) s.expect(22, 42, v);
    // Traits: roster 1-3, then free agents 1-5.
    for (int v : {1, 26, 60, 56, 2, 3, 4, 5}) s.expect(1, 60, v);
    // Bodies: band with its weight, then the inches, slot by slot.
    s.expect(1, 260, 200);
    s.expect(90, 210, 100);
    s.expect(1, 11, 2);
    s.expect(1, 260, 201);
    s.expect(100, 250, 250);
    s.expect(1, 11, 3);
    s.expect(1, 260, 1);
    s.expect(80, 190, 80);
    s.expect(1, 11, 4);
    s.expect(1, 260, 260);
    s.expect(150, 400, 150);
    s.expect(1, 11, 5);
    s.expect(1, 260, 100);
    s.expect(90, 210, 210);
    s.expect(1, 11, 6);
    for (int v : {2, 3, 3, 2, 1, 1, 5, 5, 4, 4}) s.expect(1, 5, v);
    for (int base : {30, 40, 50, 60, 70}) {
        for (int slot = 1; slot <= 5; ++slot) s.expect(30, 80, base + slot - 1);
    }
    for (int v : {20, 30, 40, 50, 65}) s.expect(20, 65, v);
    // Career wins, each older-than-27 bonus right after its slot's wins; then the losses.
    s.expect(3, 10, 3);
    s.expect(3, 10, 10);
    s.expect(3, 10, 10);
    s.expect(1, 3, 3);
    s.expect(3, 10, 5);
    s.expect(1, 3, 1);
    s.expect(3, 10, 4);
    s.expect(1, 3, 2);
    s.expect(2, 7, 2);
    s.expect(2, 7, 7);
    s.expect(2, 7, 7);
    s.expect(1, 3, 3);
    s.expect(2, 7, 4);
    s.expect(1, 3, 2);
    s.expect(2, 7, 3);
    s.expect(1, 3, 1);
    // Kills: the real in [0, wins / 5) is drawn as one of 5 * wins equal steps of 1/25.
    s.expect(0, 14, 14);  // 3 wins: 1 kill
    s.expect(0, 49, 49);  // 10 wins: 2
    s.expect(0, 64, 64);  // 13 wins: 3
    s.expect(0, 29, 25);  // 6 wins: 2
    s.expect(0, 29, 24);  // 6 wins: 1
    // Fees: six tests per slot; a won test (roll <= value) adds 15-40 at once.
    s.expect(1, 100, 30);  // Strength 30: won
    s.expect(15, 40, 15);
    s.expect(1, 100, 41);  // Speed 40: lost
    s.expect(1, 100, 50);  // Agility 50: won
    s.expect(15, 40, 40);
    s.expect(1, 100, 100);
    s.expect(1, 100, 1);  // Intangibles 70: won
    s.expect(15, 40, 20);
    s.expect(1, 100, 21);                               // potential 20: lost
    for (int i = 0; i < 6; ++i) s.expect(1, 100, 100);  // slot 2: all lost
    for (int i = 0; i < 6; ++i) {                       // slot 3: all won
        s.expect(1, 100, 1);
        s.expect(15, 40, 40);
    }
    s.expect(1, 100, 34);  // slot 4: Strength 33 lost
    s.expect(1, 100, 43);  // Speed 43 won
    s.expect(15, 40, 15);
    s.expect(1, 100, 100);
    s.expect(1, 100, 100);
    s.expect(1, 100, 100);
    s.expect(1, 100, 50);  // potential 50 won
    s.expect(15, 40, 16);
    for (int i = 0; i < 6; ++i) s.expect(1, 100, 100);  // slot 5: all lost

    // Brews: three names, three prices, then minimum, spread and danger per offer.
    for (int v : {5, 5, 100}) s.expect(1, 100, v);
    s.expect(30, 60, 30);
    s.expect(65, 125, 125);
    s.expect(140, 250, 200);
    s.expect(9, 13, 9);
    s.expect(1, 11, 11);
    s.expect(1, 2, 2);
    s.expect(24, 31, 31);
    s.expect(1, 9, 1);
    s.expect(3, 8, 3);
    s.expect(39, 59, 59);
    s.expect(1, 21, 21);
    s.expect(9, 20, 20);

    // Clans: a name already taken is drawn again.
    for (int v : {7, 7, 8, 8, 7, 9}) s.expect(1, 100, v);

    // Pairings around today's opponent 4; his slot and taken slots are drawn again.
    for (int v : {4, 1, 1, 2, 9, 3, 9, 5, 6, 7, 4, 7, 8}) s.expect(1, 9, v);

    // Favours: row and days of offer 1, row (drawn again while equal) and days of offer 2.
    s.expect(1, 45, 5);
    s.expect(2, 6, 6);
    s.expect(1, 45, 5);
    s.expect(1, 45, 45);
    s.expect(2, 6, 2);

    // Quests: places, days, Danger, Glory.
    for (int v : {1, 262, 1}) s.expect(1, 262, v);
    s.expect(2, 4, 2);
    s.expect(5, 7, 7);
    s.expect(8, 12, 12);
    s.expect(1, 10, 10);
    s.expect(11, 31, 11);
    s.expect(35, 89, 89);
    s.expect(10, 25, 25);
    s.expect(30, 60, 30);
    s.expect(65, 95, 95);

    // Bribe: 85 is above the opponent's Intangibles of 84.
    s.expect(1, 120, 85);
    s.expect(75, 400, 400);

    // Odds: the favourite's roll, then the underdog's, match by match.
    s.expect(1, 7, 1);
    s.expect(1, 100, 85);
    s.expect(1, 7, 7);
    s.expect(1, 100, 86);
    s.expect(1, 7, 4);
    s.expect(1, 100, 95);
    s.expect(1, 7, 5);
    s.expect(1, 100, 96);
    return s;
}

TEST(NewWorldScript, EveryDrawInItsOrderAndRangeAndWhatItWrites)
{
    const TextLists lists = test::fixtureLists();
    GameState s;
    s.manager.name = "Varro";
    s.calendar.seasonEndDay = 21;
    test::ScriptedRandom rng = newWorldScript();
    generateNewWorld(s, rng, lists);
    EXPECT_TRUE(rng.exhausted()) << rng.remaining() << " scripted draws left";

    EXPECT_EQ(s.roster[3].portrait, 13);
    EXPECT_EQ(s.freeAgents[5].portrait, 25);

    EXPECT_EQ(s.shopWeapons[1].name, "Hand Axe");
    EXPECT_EQ(s.shopWeapons[1].damageMin, 1);
    EXPECT_EQ(s.shopWeapons[1].damageMax, 4);
    EXPECT_EQ(s.shopWeapons[2].name, "Greatsword");
    EXPECT_EQ(s.shopWeapons[2].price, 4500);
    EXPECT_EQ(s.shopWeapons[4].name, "Brass Knuckles");
    EXPECT_EQ(s.upgradeOffers[1].kind, "onestatagi");
    EXPECT_EQ(s.upgradeOffers[1].amount, 7);
    EXPECT_EQ(s.upgradeOffers[2].kind, "moredamage");
    EXPECT_EQ(s.upgradeOffers[2].price, 2500);

    EXPECT_EQ(s.ludus.gold, 1500);
    EXPECT_EQ(s.match.opponentIndex, 4);
    EXPECT_EQ(s.calendar.matchType, "brew");

    EXPECT_EQ(s.arenaLevels[4].city, "City7");
    EXPECT_EQ(s.arenaLevels[2].promotionWins, 100);
    EXPECT_EQ(s.arenaLevels[3].promotionPrice, 9000);
    EXPECT_EQ(s.arenaLevels[4].capacity, 100000);
    EXPECT_EQ(s.mission.text, "Collect 3,000 Gold = Gain 2 League Pts (Leader)");
    EXPECT_EQ(s.mission.rewardKind, 3);

    EXPECT_EQ(s.roster[2].name, "First2 Sur20");
    EXPECT_EQ(s.roster[1].heightFeet, 4);
    EXPECT_EQ(s.roster[1].weight, 190);
    EXPECT_EQ(s.roster[3].heightFeet, 7);
    EXPECT_EQ(s.roster[3].heightInches, 6);
    EXPECT_EQ(s.roster[1].hairColor, "Black");
    EXPECT_EQ(s.roster[1].eyeColor, "Hazel");
    EXPECT_EQ(s.roster[3].strength, 75);
    EXPECT_EQ(s.roster[3].baseStrength, 75);
    EXPECT_EQ(s.roster[2].intangibles, 71);
    EXPECT_EQ(s.roster[3].potential, 195);
    EXPECT_EQ(s.roster[2].trait, TraitNothingSpecial);
    EXPECT_TRUE(hasTrait(s.roster[3], TraitHealingBlood));

    EXPECT_EQ(s.league[9].portrait, 39);
    EXPECT_EQ(s.league[9].name, "First109 Sur209");
    EXPECT_EQ(s.league[4].strength, 44 + 25);  // today's opponent on a "brew" day
    EXPECT_EQ(s.league[4].durability, 74 + 25);
    EXPECT_EQ(s.league[4].intangibles, 84);
    EXPECT_EQ(s.league[5].strength, 45);

    EXPECT_EQ(s.freeAgents[1].name, "First150 Sur160");
    EXPECT_EQ(s.freeAgents[1].trait, TraitNothingSpecial);
    EXPECT_EQ(s.freeAgents[2].heightFeet, 6);
    EXPECT_EQ(s.freeAgents[4].weight, 150);
    EXPECT_EQ(s.freeAgents[3].careerWins, 13);
    EXPECT_EQ(s.freeAgents[3].careerLosses, 10);
    EXPECT_EQ(s.freeAgents[2].careerWins, 10);  // 27 is no veteran
    EXPECT_EQ(s.freeAgents[2].careerLosses, 7);
    const int kills[] = {1, 2, 3, 2, 1};
    const int fees[] = {325, 250, 490, 281, 250};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(s.freeAgents[slot].careerKills, kills[slot - 1]) << slot;
        EXPECT_EQ(s.freeAgents[slot].signingFee, fees[slot - 1]) << slot;
    }
    EXPECT_EQ(s.ui.handOverValue, 5);

    EXPECT_EQ(s.brewOffers[2].name, "Potion5");
    EXPECT_EQ(s.brewOffers[1].bonusMaxPercent, 20);
    EXPECT_EQ(s.brewOffers[3].bonusMaxPercent, 80);
    EXPECT_EQ(s.brewOffers[3].danger, 20);

    EXPECT_EQ(s.dayLog.clanName[1], "Clan7");
    EXPECT_EQ(s.dayLog.clanName[2], "Clan8");
    EXPECT_EQ(s.dayLog.clanName[3], "Clan9");

    const int sides[4][2] = {{1, 2}, {9, 3}, {5, 6}, {7, 8}};
    const char* odds[4][2] = {{"3 to 1", "0.5 to 1"},
                              {"2.5 to 1", "4 to 1"},
                              {"4 to 1", "1 to 1"},
                              {"5 to 1", "1.5 to 1"}};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(s.rivalMatches[m].sideA, sides[m - 1][0]) << m;
        EXPECT_EQ(s.rivalMatches[m].sideB, sides[m - 1][1]) << m;
        EXPECT_EQ(s.rivalMatches[m].oddsA, odds[m - 1][0]) << m;
        EXPECT_EQ(s.rivalMatches[m].oddsB, odds[m - 1][1]) << m;
    }

    EXPECT_EQ(s.favorOffers[1].name, FavourTheFixIsIn.text());
    EXPECT_EQ(s.favorOffers[1].influenceCost, 2);
    EXPECT_EQ(s.favorOffers[1].days, 6);
    EXPECT_EQ(s.favorOffers[2].name, FavourSwigTheFinestWine.text());
    EXPECT_EQ(s.favorOffers[2].influenceCost, 1);
    EXPECT_EQ(s.favorOffers[2].days, 2);

    EXPECT_EQ(s.questOffers[2].place, "Place262");
    EXPECT_EQ(s.questOffers[3].days, 12);
    EXPECT_EQ(s.questOffers[3].danger, 89);
    EXPECT_EQ(s.questOffers[1].glory, 25);
    EXPECT_EQ(s.dayLedger.bribeOffer, 400);
}

}  // namespace
}  // namespace corvale
