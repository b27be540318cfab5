/*
 * Rolls the offers of a world from the range tables and text lists and writes them into GameState.
 * Most draws pick a table row or range first and then roll the values inside it, and the order of
 * the rolls is part of the result because the caller's RandomSource is shared. State slots count
 * from 1 while the tables count from 0, hence the "- 1" in the table lookups. Mission, favour and
 * clan draws also roll again when a result clashes with an earlier one.
 */
#include "newgame/offers_gen.h"

#include <algorithm>

#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/number_format.h"
#include "state/tables.h"
#include "state/world_tables.h"

namespace corvale {
namespace {

// Narrows a drawn int for the 16-bit fields. The table ranges have to stay within -32768 to 32767,
// because the cast does not clamp. Brew prices, promotion prices and capacities are stored without
// it.
std::int16_t short16(int v)
{
    return static_cast<std::int16_t>(v);
}

// The UpgradeKinds entry of a kind roll 1-6 (roll 2 takes its stat from a second roll 1-4).
const UpgradeKind& drawUpgradeKind(RandomSource& rng)
{
    // Rolls 3 to 6 land on entries 5 to 8, since entries 1 to 4 belong to the stat roll: a roll of
    // 3 gives 3 + 2 = 5. Each stat entry therefore comes up with a chance of 1/6 x 1/4 = 1/24,
    // against 1/6 for each of the other five.
    const int roll = rng.randomInt(1, 6);
    if (roll == 1) return UpgradeKinds[0];
    if (roll == 2) return UpgradeKinds[static_cast<std::size_t>(rng.randomInt(1, 4))];
    return UpgradeKinds[static_cast<std::size_t>(roll + 2)];
}

}  // namespace

void drawShopWeapons(GameState& state, RandomSource& rng)
{
    for (ShopWeapon& w : state.shopWeapons) {
        const WeaponKind& kind = WeaponKinds[static_cast<std::size_t>(rng.randomInt(1, 13) - 1)];
        w.name = std::string(kind.name);
        // A kind with a fixed minimum takes it from the range's lower end and skips the draw, so
        // such a slot uses one draw fewer and the following slots see an earlier part of the
        // random sequence.
        w.damageMin = short16(kind.fixedDamageMin ? kind.damageMin.min : draw(rng, kind.damageMin));
        w.damageMax = short16(draw(rng, kind.damageMax));
        w.durability = short16(draw(rng, kind.durability));
        w.price = short16(draw(rng, kind.price));
    }
}

void drawUpgradeOffers(GameState& state, RandomSource& rng)
{
    for (UpgradeOffer& offer : state.upgradeOffers) {
        const UpgradeKind& kind = drawUpgradeKind(rng);
        offer.kind = std::string(kind.code);
        offer.amount = short16(rng.randomInt(kind.amountMin, kind.amountMax));
    }
    // The prices have their own loop so that they are rolled after both kinds and amounts; merging
    // the loops would change which random number each field gets. The price does not depend on the
    // kind.
    for (UpgradeOffer& offer : state.upgradeOffers)
        offer.price = short16(rng.randomInt(UpgradePriceMin, UpgradePriceMax));
}

void drawBrewOffers(GameState& state, RandomSource& rng, const TextLists& lists)
{
    for (BrewOffer& brew : state.brewOffers) brew.name = lists.potions.pick(rng);
    // Slot 1 reads BrewOfferRanges[0], slot 2 reads entry 1 and so on, so each slot keeps its own
    // price and strength class from one renewal to the next.
    for (int slot = 1; slot <= BrewOfferSlots; ++slot)
        state.brewOffers[slot].price = draw(rng, BrewOfferRanges[slot - 1].price);
    for (int slot = 1; slot <= BrewOfferSlots; ++slot) {
        BrewOffer& brew = state.brewOffers[slot];
        const BrewOfferRange& r = BrewOfferRanges[slot - 1];
        brew.bonusMinPercent = draw(rng, r.bonusMin);
        // The second draw is a spread on top of the minimum, not a maximum of its own: a minimum
        // of 10 and a spread of 5 store 15. With spreads of 0 or more the maximum cannot fall
        // below the minimum.
        brew.bonusMaxPercent = brew.bonusMinPercent + draw(rng, r.spread);
        brew.danger = draw(rng, r.danger);
    }
}

void drawArenaLevels(GameState& state, RandomSource& rng, const TextLists& lists)
{
    for (ArenaLevel& level : state.arenaLevels) level.city = lists.arenaCities.pick(rng);
    // Only levels 1 to 3 get promotion wins and a promotion price; the two fields of the last
    // level are left as they were. The capacity loop below covers all the slots.
    for (int k = 1; k <= 3; ++k)
        state.arenaLevels[k].promotionWins =
            short16(draw(rng, ArenaLevelRanges[k - 1].promotionWins));
    for (int k = 1; k <= 3; ++k)
        state.arenaLevels[k].promotionPrice = draw(rng, ArenaLevelRanges[k - 1].promotionPrice);
    for (int k = 1; k <= ArenaLevelSlots; ++k)
        state.arenaLevels[k].capacity = draw(rng, ArenaLevelRanges[k - 1].capacity);
}

// Builds the goal half, ending in " = ", and the reward half separately and joins them: a goal of
// 3 straight wins paying 5 Influence reads "Win 3 Straight Matches = Collect 5 Influence". Only
// gold amounts go through groupThousands.
std::string missionText(int kind, int target, int rewardKind, int rewardAmount)
{
    std::string goal;
    switch (kind) {
        case MissionCollectGold:
            goal = "Collect " + groupThousands(target) + " Gold = ";
            break;
        case MissionCollectInfluence:
            goal = "Collect " + std::to_string(target) + " Influence = ";
            break;
        case MissionWinStraight:
            goal = "Win " + std::to_string(target) + " Straight Matches = ";
            break;
        case MissionBribeOpponents:
            goal = "Bribe " + std::to_string(target) + " Opponents = ";
            break;
        // Any kind without a case of its own is worded as the brew goal, so a new mission kind
        // needs its own case here.
        default:
            goal = "Drink " + std::to_string(target) + " Brews = ";
            break;
    }
    std::string reward;
    switch (rewardKind) {
        case RewardGold:
            reward = "Collect " + groupThousands(rewardAmount) + " Gold";
            break;
        case RewardInfluence:
            reward = "Collect " + std::to_string(rewardAmount) + " Influence";
            break;
        case RewardLeaguePoints:
            reward = "Gain " + std::to_string(rewardAmount) + " League Pts (Leader)";
            break;
        default:
            reward = "Gain " + std::to_string(rewardAmount) + " to All Warrior Stats";
            break;
    }
    return goal + reward;
}

void drawMission(GameState& state, RandomSource& rng)
{
    Mission& m = state.mission;
    m.progress = 0;
    const int goal = rng.randomInt(1, 5);
    const MissionKind& kind = MissionKinds[static_cast<std::size_t>(goal - 1)];
    m.kind = goal;
    m.target = rng.randomInt(kind.targetMin, kind.targetMax);
    int reward = rng.randomInt(1, 4);
    // Only gold for gold and Influence for Influence are refused. Just the reward is rolled again;
    // the goal and target stand. At most one of the four rewards clashes with a goal, so the loop
    // can always find another.
    while ((reward == RewardGold && goal == MissionCollectGold) ||
           (reward == RewardInfluence && goal == MissionCollectInfluence))
        reward = rng.randomInt(1, 4);
    const MissionRewardKind& rk = MissionRewardKinds[static_cast<std::size_t>(reward - 1)];
    m.rewardKind = reward;
    m.rewardAmount = rng.randomInt(rk.amountMin, rk.amountMax);
    // The text is built last, from the fields just stored, so it agrees with the numbers the
    // mission holds.
    m.text = missionText(m.kind, m.target, m.rewardKind, m.rewardAmount);
}

namespace {

void copyFavor(FavorOffer& offer, const FavorRow& row)
{
    offer.name = std::string(row.name);
    offer.description = std::string(row.description);
    offer.influenceCost = row.influenceCost;
}

}  // namespace

// The days are rolled between the two row draws, not after them. The second row is redrawn until
// it differs from the first, which needs a FavorTable of at least two rows for the loop to end.
void drawFavorOffers(GameState& state, RandomSource& rng)
{
    const int rows = static_cast<int>(FavorTable.size());
    const int first = rng.randomInt(1, rows);
    copyFavor(state.favorOffers[1], FavorTable[static_cast<std::size_t>(first - 1)]);
    state.favorOffers[1].days = rng.randomInt(FavorDaysMin, FavorDaysMax);
    int second = rng.randomInt(1, rows);
    while (second == first) second = rng.randomInt(1, rows);
    copyFavor(state.favorOffers[2], FavorTable[static_cast<std::size_t>(second - 1)]);
    state.favorOffers[2].days = rng.randomInt(FavorDaysMin, FavorDaysMax);
}

void drawQuestOffers(GameState& state, RandomSource& rng, const TextLists& lists)
{
    for (QuestOffer& q : state.questOffers) q.place = lists.questPlaces.pick(rng);
    for (int slot = 1; slot <= QuestOfferSlots; ++slot)
        state.questOffers[slot].days = draw(rng, QuestOfferRanges[slot - 1].days);
    drawQuestDangerGlory(state, rng);
}

void drawQuestDangerGlory(GameState& state, RandomSource& rng)
{
    // All dangers are rolled before the first glory, so the two loops cannot be merged without
    // changing the results.
    for (int slot = 1; slot <= QuestOfferSlots; ++slot)
        state.questOffers[slot].danger = short16(draw(rng, QuestOfferRanges[slot - 1].danger));
    for (int slot = 1; slot <= QuestOfferSlots; ++slot)
        state.questOffers[slot].glory = short16(draw(rng, QuestOfferRanges[slot - 1].glory));
}

void drawClanNames(GameState& state, RandomSource& rng, const TextLists& lists)
{
    const TextList& clans = lists.clans;
    auto& names = state.dayLog.clanName;
    // Clearing first means a name from an earlier draw cannot survive when one of the returns
    // below leaves a slot unfilled.
    for (std::string& n : names) n.clear();
    if (clans.count <= 0 || clans.items.empty()) return;
    names[1] = clans.pick(rng);
    for (int k = 2; k <= 3; ++k) {
        // Compares by text, not by list position, so a clan listed twice still counts as one name.
        // For k = 3 it checks names 1 and 2.
        auto taken = [&](const std::string& text) {
            for (int j = 1; j < k; ++j)
                if (names[j] == text) return true;
            return false;
        };
        // Only redraw when some item can still be chosen.
        const bool possible = std::any_of(
            clans.items.begin(),
            clans.items.begin() +
                std::min<std::size_t>(clans.items.size(), static_cast<std::size_t>(clans.count)),
            [&](const std::string& t) { return !taken(t); });
        // Without a free name for slot 2 there is none for slot 3 either, so the whole draw ends
        // here.
        if (!possible) return;
        std::string pick = clans.pick(rng);
        while (taken(pick)) pick = clans.pick(rng);
        names[k] = pick;
    }
}

}  // namespace corvale
