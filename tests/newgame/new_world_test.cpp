/*
 * Checks generateNewWorld by properties that must hold whatever the dice give. setUpManager
 * supplies the fields filled in beforehand, and checkWorld tests the finished state: ranges, links
 * between fields, and values that must stay as they were. It runs over 400 seeds, while two
 * further tests compare worlds from equal and different seeds and look at the order of the draws.
 * For that order RecordingRandom notes the range of each request and lets a seeded source answer
 * it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "newgame/new_world.h"
#include "newgame/traits.h"
#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"
#include "state/world_tables.h"
#include "support/fixture_lists.h"

namespace corvale {
namespace {

// A seeded source that also records the range of every draw.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    int randomInt(int lo, int hi) override
    {
        // Noted before the answer is drawn, so ranges[i] is request i counted from 0, redraws
        // included.
        ranges.emplace_back(lo, hi);
        return inner_.randomInt(lo, hi);
    }
    // Pairs of lo and hi in calling order; the drawn values are not kept.
    std::vector<std::pair<int, int>> ranges;

private:
    SeededRandom inner_;
};

// The four ratings add up to 20, the points an accepted name provides. checkWorld expects the
// name, development, season end and attitude set here, so change both together.
GameState setUpManager()
{
    GameState state;
    state.manager.name = "Aurelius";
    state.manager.loyalty = 5;
    state.manager.performance = 5;
    state.manager.development = 6;
    state.manager.healing = 4;
    state.calendar.seasonEndDay = 16;
    state.dayLedger.battleAttitude = 2;
    return state;
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Compares the whole text, so a trait cut short or altered does not count.
bool isTrait(const std::string& t)
{
    for (std::string_view x : TraitList)
        if (x == t) return true;
    return false;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return; the caller has to ask
// HasFailure to learn of it.
void checkWorld(const GameState& s)
{
    // Set before the generation and left alone.
    EXPECT_EQ(s.manager.name, "Aurelius");
    EXPECT_EQ(s.manager.development, 6);
    EXPECT_EQ(s.calendar.seasonEndDay, 16);
    EXPECT_EQ(s.dayLedger.battleAttitude, 2);

    EXPECT_EQ(s.calendar.day, 1);
    EXPECT_EQ(s.calendar.season, 1);
    EXPECT_EQ(s.ui.combatTextSpeed, 3);
    EXPECT_EQ(s.ludus.influence, 15);
    EXPECT_EQ(s.ludus.arenaLevel, 1);
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_TRUE(inRange(static_cast<int>(s.ludus.gold), 1000, 2000));
    // Holds only when gold has no fraction.
    EXPECT_EQ(s.ludus.gold, static_cast<int>(s.ludus.gold));
    const int opponent = s.match.opponentIndex;
    ASSERT_TRUE(inRange(opponent, 1, 9));

    for (const RosterWarrior& w : s.roster) {
        EXPECT_FALSE(w.name.empty());
        // With position 0, rfind looks only at the start, so this asks whether the name begins
        // with the first name and a blank.
        EXPECT_EQ(w.name.rfind(w.firstName + " ", 0), 0u);
        EXPECT_TRUE(inRange(w.portrait, 1, 90));
        EXPECT_TRUE(inRange(w.age, 17, 21));
        EXPECT_TRUE(inRange(w.heightFeet, 4, 7));
        EXPECT_TRUE(inRange(w.heightInches, 1, 11));
        // Outer limits over the height bands, from 80 in the lightest to 400 in the heaviest.
        EXPECT_TRUE(inRange(w.weight, 80, 400));
        for (int v : {w.strength, w.speed, w.agility, w.durability, w.intangibles})
            EXPECT_TRUE(inRange(v, 25, 75));
        // A new warrior's base values start equal to the current ones.
        EXPECT_EQ(w.baseStrength, w.strength);
        EXPECT_EQ(w.baseSpeed, w.speed);
        EXPECT_EQ(w.baseAgility, w.agility);
        EXPECT_EQ(w.baseDurability, w.durability);
        EXPECT_EQ(w.baseIntangibles, w.intangibles);
        EXPECT_TRUE(inRange(w.potential, 25, 195));
        EXPECT_TRUE(isTrait(w.trait));
        EXPECT_EQ(w.injury, "Healthy");
        EXPECT_EQ(w.contractSeasons, 1);
        EXPECT_EQ(w.energy, 100);
        EXPECT_EQ(w.salary, 0);
        EXPECT_TRUE(w.weaponName.empty());
    }
    for (int slot = 1; slot <= 9; ++slot) {
        const LeagueWarrior& w = s.league[slot];
        EXPECT_FALSE(w.name.empty());
        EXPECT_TRUE(inRange(w.portrait, 1, 90));
        EXPECT_TRUE(inRange(w.age, 17, 21));
        // On a "brew" day today's opponent has 25 more in four stats, so 60 to 120 instead of 35
        // to 95. Intangibles gets no bonus and is checked apart.
        const int bonus = slot == opponent && s.calendar.matchType == "brew" ? 25 : 0;
        for (int v : {w.strength, w.speed, w.agility, w.durability})
            EXPECT_TRUE(inRange(v, 35 + bonus, 95 + bonus));
        EXPECT_TRUE(inRange(w.intangibles, 35, 95));
        EXPECT_TRUE(inRange(w.potential, 25, 195));
        EXPECT_EQ(w.injury, "Healthy");
    }
    for (const FreeAgent& a : s.freeAgents) {
        EXPECT_FALSE(a.name.empty());
        EXPECT_TRUE(inRange(a.portrait, 1, 90));
        EXPECT_TRUE(inRange(a.age, 22, 42));
        for (int v : {a.strength, a.speed, a.agility, a.durability, a.intangibles})
            EXPECT_TRUE(inRange(v, 30, 80));
        EXPECT_TRUE(inRange(a.potential, 20, 65));
        const int bonus = a.age > 27 ? 3 : 0;
        // Past 27 a bonus of 1 to 3 is added, lifting the lower end by 1 and the upper by 3: wins
        // 4 to 13, losses 3 to 10.
        EXPECT_TRUE(inRange(a.careerWins, 3 + (bonus ? 1 : 0), 10 + bonus));
        EXPECT_TRUE(inRange(a.careerLosses, 2 + (bonus ? 1 : 0), 7 + bonus));
        // Kills are the whole part of a real below wins / 5, plus one. 13 wins stay below 2.6 and
        // give 3 at most; 10 wins stay below 2 and give 2 at most.
        EXPECT_TRUE(inRange(a.careerKills, 1, 3));
        if (a.careerWins <= 5) {
            EXPECT_EQ(a.careerKills, 1);
        }
        if (a.careerWins <= 10) {
            EXPECT_LE(a.careerKills, 2);
        }
        // Base 250 plus six won tests of at most 40 each: 250 + 240 = 490.
        EXPECT_TRUE(inRange(a.signingFee, 250, 490));
        EXPECT_TRUE(isTrait(a.trait));
        EXPECT_FALSE(a.hairColor.empty());
    }
    EXPECT_EQ(s.ui.handOverValue, 5);

    for (const ShopWeapon& w : s.shopWeapons) {
        EXPECT_LT(w.damageMin, w.damageMax);
        EXPECT_GE(w.durability, 9);
        EXPECT_TRUE(inRange(w.price, 400, 4500));
        if (w.name == "Hand Axe") {
            EXPECT_EQ(w.damageMin, 1);
        }
    }
    for (const UpgradeOffer& u : s.upgradeOffers) {
        EXPECT_FALSE(u.kind.empty());
        EXPECT_TRUE(inRange(u.price, 1000, 2500));
    }
    // The price bands (30-60, 65-125, 140-250) do not overlap, so the order is strict for any
    // rolls.
    EXPECT_LT(s.brewOffers[1].price, s.brewOffers[2].price);
    EXPECT_LT(s.brewOffers[2].price, s.brewOffers[3].price);
    for (const BrewOffer& b : s.brewOffers) EXPECT_GT(b.bonusMaxPercent, b.bonusMinPercent);

    for (int k = 1; k < 4; ++k) EXPECT_LT(s.arenaLevels[k].capacity, s.arenaLevels[k + 1].capacity);
    EXPECT_FALSE(s.mission.text.empty());
    EXPECT_EQ(s.mission.progress, 0);

    // A set drops repeats, so size 3 means three different names.
    std::set<std::string> clans(s.dayLog.clanName.begin(), s.dayLog.clanName.end());
    EXPECT_EQ(clans.size(), 3u);

    // A multiset keeps repeats, so a warrior paired twice would break the comparison with others
    // below.
    std::multiset<int> sides;
    for (const RivalMatch& m : s.rivalMatches) {
        sides.insert(m.sideA);
        sides.insert(m.sideB);
        // On equal ratings side A counts as the favourite; the generator has to break ties the
        // same way for the odds to fit.
        const bool aFav = s.league[m.sideA].rating() >= s.league[m.sideB].rating();
        const std::string& fav = aFav ? m.oddsA : m.oddsB;
        const std::string& dog = aFav ? m.oddsB : m.oddsA;
        EXPECT_TRUE(fav == "0.5 to 1" || fav == "0.7 to 1" || fav == "0.8 to 1" ||
                    fav == "1 to 1" || fav == "1.5 to 1" || fav == "2 to 1" || fav == "2.5 to 1")
            << fav;
        EXPECT_TRUE(dog == "3 to 1" || dog == "4 to 1" || dog == "5 to 1") << dog;
        EXPECT_EQ(m.betSide, 0);
    }
    std::multiset<int> others;
    for (int slot = 1; slot <= 9; ++slot)
        if (slot != opponent) others.insert(slot);
    EXPECT_EQ(sides, others);

    EXPECT_NE(s.favorOffers[1].name, s.favorOffers[2].name);
    for (const FavorOffer& f : s.favorOffers) EXPECT_TRUE(inRange(f.influenceCost, 1, 2));
    EXPECT_FALSE(anyFavourNamed(s));
    for (int q = 1; q <= 3; ++q) EXPECT_FALSE(s.questOffers[q].place.empty());
    EXPECT_TRUE(s.dayLedger.bribeOffer == 0 || inRange(s.dayLedger.bribeOffer, 75, 400));
    const std::string& type = s.calendar.matchType;
    EXPECT_TRUE(type.empty() ||
                std::find(MatchTypes.begin(), MatchTypes.end(), type) != MatchTypes.end());
    for (const OwnedUpgrade& u : s.ownedUpgrades) EXPECT_TRUE(u.kind.empty());
    for (const MemorialEntry& e : s.memorial) EXPECT_TRUE(e.name.empty());
}

TEST(NewWorld, EveryValueInRangeOverManySeeds)
{
    const TextLists lists = test::fixtureLists();
    int special = 0, bribes = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        GameState state = setUpManager();
        SeededRandom rng(seed);
        generateNewWorld(state, rng, lists);
        // Adds the seed to the failure messages, so a bad world can be generated again.
        SCOPED_TRACE(seed);
        checkWorld(state);
        // Ends the test at the first bad seed instead of repeating similar failures for the rest.
        if (::testing::Test::HasFailure()) return;
        special += !state.calendar.matchType.empty();
        bribes += state.dayLedger.bribeOffer > 0;
    }
    // About one day in four is special; some opponents ask for a bribe and some do not.
    EXPECT_GT(special, 50);
    // One in four of 400 days is 100 on average; the limits leave wide room around it.
    EXPECT_LT(special, 160);
    EXPECT_GT(bribes, 0);
    EXPECT_LT(bribes, 400);
}

TEST(NewWorld, TheSameSeedGivesTheSameWorld)
{
    const TextLists lists = test::fixtureLists();
    GameState a = setUpManager(), b = setUpManager(), c = setUpManager();
    SeededRandom ra(99), rb(99), rc(100);
    generateNewWorld(a, ra, lists);
    generateNewWorld(b, rb, lists);
    generateNewWorld(c, rc, lists);
    EXPECT_TRUE(a == b);
    // The set-up is identical, so only the seed can make the difference.
    EXPECT_FALSE(a == c);
}

TEST(NewWorld, StepsRunInTheirOrder)
{
    const TextLists lists = test::fixtureLists();
    GameState state = setUpManager();
    RecordingRandom rng(4);
    generateNewWorld(state, rng, lists);
    const auto& r = rng.ranges;
    // Portraits of the roster and the free agents come first, then the first shop weapon.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r[i], std::make_pair(1, 90)) << i;
    // Three roster slots and five free agents take draws 0 to 7.
    EXPECT_EQ(r[8], std::make_pair(1, 13));
    // Gold and today's opponent, then day one's match type, then the first arena city.
    std::size_t gold = 0;
    while (gold < r.size() && r[gold] != std::make_pair(1000, 2000)) ++gold;
    // A search without a hit ends at r.size(), and this stops the test before the reads below.
    ASSERT_LT(gold + 3, r.size());
    EXPECT_EQ(r[gold + 1], std::make_pair(1, 9));
    EXPECT_EQ(r[gold + 2], std::make_pair(1, 100));
    // A special day costs one more draw to pick its type, so the cities start at gold + 4 instead
    // of gold + 3.
    const std::size_t city = gold + (state.calendar.matchType.empty() ? 3 : 4);
    for (std::size_t i = city; i < city + 4; ++i) EXPECT_EQ(r[i], std::make_pair(1, 309));
    // The last draws are the odds: a favourite's roll and an underdog's roll per match.
    const std::size_t n = r.size();
    // Counted from the end: i = 0 reads n - 8 and n - 7, i = 3 reads n - 2 and n - 1, the very
    // last draw.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r[n - 8 + 2 * i], std::make_pair(1, 7));
        EXPECT_EQ(r[n - 7 + 2 * i], std::make_pair(1, 100));
    }
}

}  // namespace
}  // namespace corvale
