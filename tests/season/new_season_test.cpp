/*
 * Checks the change from one season to the next, both as a whole run and in its parts: ageing,
 * offers, injury healing, development, day 1's pairings and the pacing of the progress lines. Most
 * whole-run tests start from dirtySeasonEnd, run the rollover, then compare the result with a
 * saved copy, a second run or a written-out log. Seeded random sources serve the rules that must
 * hold whatever is drawn; scripted ones list each draw as low, high and answer, so the number and
 * order of draws are part of what is tested. Slots count from 1, and a roster slot is vacant when
 * its name is empty, though its other fields may still hold values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "matchday/day_end.h"
#include "newgame/offers_gen.h"
#include "newgame/trait_names.h"
#include "newgame/warrior_gen.h"
#include "season/new_season.h"
#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/tables.h"
#include "support/event_log.h"
#include "support/fake_services.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Records the lines into the pacer's call list, so one list shows lines and pauses in order.
class RecordingHost final : public NewSeasonHost {
public:
    // The host keeps a reference and not a copy, so the list must outlive it. The tests pass the
    // pacer's own list and declare the pacer first, which destroys it last.
    explicit RecordingHost(std::vector<std::string>& log) : log_(log) {}
    // Four elements let slots 1 to 3 index directly; element 0 stays unused. A slot that gets no
    // line keeps its empty string, which is how a test sees that a vacant slot was passed over.
    std::array<std::string, 4> lines;  // by roster slot

    void showProgressLine(NewSeasonLine line) override
    {
        // Indexed by the enumerator's value, so the names must stand in the same order as
        // NewSeasonLine and cover every value passed in. A line added to the enum needs its name
        // added here too.
        static const char* names[] = {"Label1", "Label3", "Label4", "Label5", "Label9"};
        log_.push_back(std::string("show ") + names[static_cast<int>(line)]);
    }
    void showDevelopmentLine(int slot, const std::string& line) override
    {
        // The shared log gets just the slot number, which keeps the pacing lists free of random
        // stat changes. The text itself goes into lines for the test that checks wording.
        log_.push_back("slot " + std::to_string(slot));
        lines[static_cast<std::size_t>(slot)] = line;
    }

private:
    std::vector<std::string>& log_;
};

// Gives a healthy warrior of 29 whose current stats equal his base stats. The five stats step up
// by one, so base 50 gives 50, 51, 52, 53 and 54, and a value written to the wrong stat shows up
// in a comparison.
void fillWarrior(RosterWarrior& w, const std::string& name, int base)
{
    w.name = name;
    w.age = 29;
    w.trait = std::string(TraitList[15]);
    w.strength = w.baseStrength = base;
    w.speed = w.baseSpeed = base + 1;
    w.agility = w.baseAgility = base + 2;
    w.durability = w.baseDurability = base + 3;
    w.intangibles = w.baseIntangibles = base + 4;
    w.potential = 60;
    w.injury = "Healthy";
}

// The off-season as the personnel screens leave it, with every field the rollover resets
// holding something, and slot 2 released.
GameState dirtySeasonEnd()
{
    // Values set here matter mainly by being different from what the rollover should leave. A
    // field left at its default could not show whether it was reset or merely never touched.
    GameState s;
    s.manager.name = "Varro";
    s.manager.healing = 12;
    s.manager.careerWins = 40;
    s.manager.ratingPointsNextSeason = 2;
    s.ludus.gold = 5000;
    s.ludus.influence = 7;
    s.ludus.primarySlot = 3;
    s.ludus.barredSlot = 1;
    s.ludus.illegalTacticsFired = 1;
    // The "brew" match type is what carries a bonus into day 1. A test that wants a rollover
    // without that bonus has to clear it.
    s.calendar = {21, 5, 21, "brew"};
    s.mission = {"Win 3 Straight Matches = Collect 2 Influence", 3, 3, 1, 10, 2, 2};
    s.championship.playerSemiFinal = 2;
    s.championship.playerInFinal = 1;
    s.championship.seed1 = 4;
    s.dayLog.headline = "Somebody won something";
    s.match.opponentIndex = 6;
    // Slots 1 and 3 are the occupied ones; slot 2 gets an age and an injury text but no stats of
    // its own.
    fillWarrior(s.roster[1], "Aulus First", 50);
    fillWarrior(s.roster[3], "Gaius Third", 60);
    s.roster[2].age = 33;  // what the released warrior left
    s.roster[2].injury = "Healthy";
    // The counter makes league points and career wins differ by slot: 10, 11, 12 and 21, 22, 23.
    // Values swapped between slots are then caught.
    int n = 1;
    for (RosterWarrior& w : s.roster) {
        w.energy = 37;
        w.contractSettled = 1;
        w.contractSeasons = 2;
        w.salary = 400;
        w.leaguePoints = 9 + n;
        w.seasonWins = 5;
        w.seasonLosses = 4;
        w.seasonKills = 2;
        w.careerWins = 20 + n;
        w.careerLosses = 11;
        w.careerKills = 3;
        w.trainingFee = 150;
        w.trainingStrength = 1;
        w.trainingStrengthProgress = 120;
        w.trainingSpeed = 2;
        w.trainingSpeedProgress = 99;
        w.trainingAgility = 1;
        w.trainingAgilityProgress = 5;
        w.trainingDurability = 2;
        w.trainingDurabilityProgress = 6;
        w.trainingIntangibles = 1;
        w.trainingIntangiblesProgress = 7;
        w.trainingAllStats = 2;
        w.trainingAllStatsProgress = 8;
        w.weaponName = "Mace";
        w.brewIntolerance = 30;
        w.daysAway = 2;
        w.questKind = "minor";
        ++n;
    }
    // Emptying the name is what makes the slot vacant. The loop above has already filled its
    // counters and training fields, so the tests can check that a vacant slot is reset like an
    // occupied one.
    s.roster[2].name.clear();
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        LeagueWarrior& w = s.league[slot];
        w.name = "League " + std::to_string(slot);
        // Ages run from 23 to 63 in steps of five, and become 24 to 64 once the year is added.
        // That spreads the league over all the potential-loss bands scripted in everyRolloverStep.
        w.age = 18 + 5 * slot;
        w.strength = w.speed = w.agility = w.durability = 40 + slot;
        w.intangibles = 30;
        w.potential = 50;
        w.leaguePoints = slot;
        w.seasonWins = slot;
        w.seasonLosses = 1;
        w.seasonKills = 1;
        w.careerWins = 30 + slot;
        w.careerLosses = 10;
        w.careerKills = 4;
        w.injury = "Healthy";
    }
    for (auto& row : s.headToHead)
        for (HeadToHead& h : row) h = {3, 2};
    // With a favour in force the offers are kept and no favour draws are made. Tests that need
    // fresh favour offers clear this first.
    s.activeFavor = {std::string(FavourSkimFromTheTill.text()),
                     "Your earnings from matches are +25%", 3, 0};
    // The last two values are the days and the influence cost. Costs of 1 and 2 make it visible
    // that both offers lose their price, including the second, which has no name.
    s.favorOffers[1] = {std::string(FavourShadowyDonation.text()), "Random: + 100 Gold", 4, 1};
    s.favorOffers[2] = {"", "", 0, 2};
    s.ownedUpgrades[1] = {"gaingold", 12};
    s.dayLedger.brewBonusSlot = 6;  // a "brew" bonus record left over from the old season
    // Sides and odds are replaced for day 1, but the bet fields are expected to come through
    // unchanged, so they need values other than their defaults.
    for (RivalMatch& m : s.rivalMatches) {
        m.oddsA = "old odds";
        m.oddsB = "old odds";
        m.betSide = 1;
        m.betAmount = 100;
    }
    s.tome[1].name = "Old Champion";
    return s;
}

TEST(Ageing, EveryRosterSlotRollsOnceAndTheTraitsTestTheirWholeText)
{
    // Same length as the real trait text and different in its last character alone. It must not
    // count as the trait, which rules out matching by prefix or by length.
    std::string nearlyTimeless(TraitTimelessSoul.text());
    nearlyTimeless.back() = 's';
    struct Case {
        std::string trait;
        int roll;
        int age;
    };
    // Each trait is tried on both sides of its limit. Timeless Soul keeps a man at 29 on a roll of
    // 5 and lets him reach 30 on a 6; Rare Aging Disorder adds two years on a 4 and one on a 5.
    // The shortened and altered texts roll 1, which would trigger either trait if they were
    // accepted.
    const Case cases[] = {
        {std::string(TraitTimelessSoul.text()), 5, 29},
        {std::string(TraitTimelessSoul.text()), 6, 30},
        {std::string(TraitRareAgingDisorder.text()), 4, 31},
        {std::string(TraitRareAgingDisorder.text()), 5, 30},
        {nearlyTimeless, 1, 30},
        {"Timeless Soul", 1, 30},
        {"Rare Aging Disorder:", 1, 30},
        {"", 1, 30},
    };
    for (const Case& c : cases) {
        GameState state;
        for (RosterWarrior& w : state.roster) w.age = 29;
        state.roster[2].trait = c.trait;
        state.roster[2].name.clear();  // a vacant slot ages like the others
        for (int slot = 1; slot <= LeagueSlots; ++slot) state.league[slot].age = 20 + slot;
        // One roll for each roster slot in slot order, with the case's roll in the middle for slot
        // 2. The league has no entries because its warriors age without a roll; slot 9 goes from
        // 29 to 30.
        test::ScriptedRandom rng{{1, 100, 100}, {1, 100, c.roll}, {1, 100, 100}};
        ageWarriors(state, rng);
        EXPECT_EQ(state.roster[2].age, c.age) << c.trait << " / " << c.roll;
        EXPECT_EQ(state.roster[1].age, 30);
        EXPECT_EQ(state.roster[3].age, 30);
        EXPECT_EQ(state.league[9].age, 30);
        // Fails if a slot skipped its roll, for instance because it was vacant or its trait was
        // empty. A skipped roll would shift every later draw of the rollover.
        EXPECT_TRUE(rng.exhausted());
    }
}

// Everything the rollover may write is taken from the result; whatever is left must be as the
// off-season left it.
TEST(NewSeasonRollover, ResetsTheSeasonAndWritesNothingElse)
{
    const TextLists lists = test::fixtureLists();
    // The untouched copy serves twice: for the ages to compare against, and as the base of the
    // expected state below.
    const GameState before = dirtySeasonEnd();
    GameState state = before;
    SeededRandom rng(2024);
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    RecordingHost host(pacer.calls);
    runNewSeasonRollover(state, rng, lists, pacer, audio, host);

    for (const RosterWarrior& w : state.roster) {
        EXPECT_EQ(w.energy, 100);
        EXPECT_EQ(w.contractSettled, 0);
        EXPECT_EQ(w.leaguePoints, 0);
        EXPECT_EQ(w.seasonWins + w.seasonLosses + w.seasonKills, 0);
        EXPECT_EQ(w.trainingFee, 0);
        EXPECT_EQ(w.trainingStrength + w.trainingStrengthProgress + w.trainingSpeed +
                      w.trainingSpeedProgress + w.trainingAgility + w.trainingAgilityProgress +
                      w.trainingDurability + w.trainingDurabilityProgress + w.trainingIntangibles +
                      w.trainingIntangiblesProgress + w.trainingAllStats +
                      w.trainingAllStatsProgress,
                  0);
    }
    EXPECT_EQ(state.roster[1].age, 30);
    // Slot 2 is vacant and still goes from 33 to 34.
    EXPECT_EQ(state.roster[2].age, 34);
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        const LeagueWarrior& w = state.league[slot];
        EXPECT_EQ(w.age, before.league[slot].age + 1);
        EXPECT_EQ(w.leaguePoints, 0);
        EXPECT_EQ(w.seasonWins + w.seasonLosses + w.seasonKills, 0);
    }
    EXPECT_EQ(state.calendar.day, 1);
    EXPECT_EQ(state.ludus.primarySlot, 0);
    EXPECT_EQ(state.championship.playerSemiFinal, 0);
    EXPECT_EQ(state.championship.playerInFinal, 0);
    EXPECT_EQ(state.dayLog.headline, "");
    EXPECT_EQ(state.ludus.barredSlot, 0);
    EXPECT_EQ(state.ludus.illegalTacticsFired, 0);
    EXPECT_GE(state.match.opponentIndex, 1);
    EXPECT_LE(state.match.opponentIndex, 9);
    // The favour in force keeps its offers, unpriced.
    EXPECT_EQ(state.favorOffers[1].name, FavourShadowyDonation.text());
    EXPECT_EQ(state.favorOffers[1].days, 4);
    EXPECT_EQ(state.favorOffers[1].influenceCost, 0);
    EXPECT_EQ(state.favorOffers[2].influenceCost, 0);

    // Starts from the old state and takes over just the fields the rollover is allowed to write.
    // Anything else it changes makes the final comparison fail, so a new field written by the
    // rollover must be added here, preferably with a check of its value above.
    GameState expected = before;
    expected.match.opponentIndex = state.match.opponentIndex;
    expected.ludus.primarySlot = state.ludus.primarySlot;
    expected.ludus.barredSlot = state.ludus.barredSlot;
    expected.ludus.illegalTacticsFired = state.ludus.illegalTacticsFired;
    expected.championship.playerSemiFinal = state.championship.playerSemiFinal;
    expected.championship.playerInFinal = state.championship.playerInFinal;
    expected.calendar.day = state.calendar.day;
    expected.dayLog.headline = state.dayLog.headline;
    // These two screen values may end up as anything; taking them from the result leaves them out
    // of the comparison.
    expected.ui.handOverValue = state.ui.handOverValue;
    expected.ui.scratchIndex = state.ui.scratchIndex;
    // Left out on purpose of this copy are, among others, intangibles, career totals, salary,
    // contract seasons, weapon, injury and quest fields. They must come through unchanged, for
    // example slot 1's 21 career wins and salary of 400.
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        RosterWarrior& e = expected.roster[slot];
        const RosterWarrior& a = state.roster[slot];
        e.age = a.age;
        e.energy = a.energy;
        e.contractSettled = a.contractSettled;
        e.leaguePoints = a.leaguePoints;
        e.seasonWins = a.seasonWins;
        e.seasonLosses = a.seasonLosses;
        e.seasonKills = a.seasonKills;
        e.potential = a.potential;
        e.strength = a.strength;
        e.speed = a.speed;
        e.agility = a.agility;
        e.durability = a.durability;
        e.baseStrength = a.baseStrength;
        e.baseSpeed = a.baseSpeed;
        e.baseAgility = a.baseAgility;
        e.baseDurability = a.baseDurability;
        e.trainingFee = a.trainingFee;
        e.trainingStrength = a.trainingStrength;
        e.trainingStrengthProgress = a.trainingStrengthProgress;
        e.trainingSpeed = a.trainingSpeed;
        e.trainingSpeedProgress = a.trainingSpeedProgress;
        e.trainingAgility = a.trainingAgility;
        e.trainingAgilityProgress = a.trainingAgilityProgress;
        e.trainingDurability = a.trainingDurability;
        e.trainingDurabilityProgress = a.trainingDurabilityProgress;
        e.trainingIntangibles = a.trainingIntangibles;
        e.trainingIntangiblesProgress = a.trainingIntangiblesProgress;
        e.trainingAllStats = a.trainingAllStats;
        e.trainingAllStatsProgress = a.trainingAllStatsProgress;
    }
    // As with the roster, intangibles, career totals, name and injury are not copied and so must
    // be unchanged. The opponent's brew bonus is hidden by copying his four stats; it has a test
    // of its own.
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        LeagueWarrior& e = expected.league[slot];
        const LeagueWarrior& a = state.league[slot];
        e.age = a.age;
        e.potential = a.potential;
        e.strength = a.strength;
        e.speed = a.speed;
        e.agility = a.agility;
        e.durability = a.durability;
        e.leaguePoints = a.leaguePoints;
        e.seasonWins = a.seasonWins;
        e.seasonLosses = a.seasonLosses;
        e.seasonKills = a.seasonKills;
    }
    // The offer lists are taken whole, so their contents are not judged by the final comparison.
    // The tests of the offers and of the draw order cover them.
    expected.upgradeOffers = state.upgradeOffers;
    expected.shopWeapons = state.shopWeapons;
    expected.freeAgents = state.freeAgents;
    expected.favorOffers = state.favorOffers;
    expected.brewOffers = state.brewOffers;
    // Copied field by field and not as whole records, so that the old bet side of 1 and amount of
    // 100 are still compared.
    for (int m = 1; m <= RivalMatchSlots; ++m) {
        expected.rivalMatches[m].sideA = state.rivalMatches[m].sideA;
        expected.rivalMatches[m].sideB = state.rivalMatches[m].sideB;
        expected.rivalMatches[m].oddsA = state.rivalMatches[m].oddsA;
        expected.rivalMatches[m].oddsB = state.rivalMatches[m].oddsB;
    }
    // The season ended on a "brew" day: day 1's opponent holds the bonus.
    EXPECT_EQ(state.dayLedger.brewBonusSlot, state.match.opponentIndex);
    expected.dayLedger.brewBonusSlot = state.match.opponentIndex;
    // The parts are compared before the whole so that a failure names the part that differs. The
    // last comparison also covers what has no line of its own, such as the tome and the day
    // ledger.
    EXPECT_TRUE(expected.manager == state.manager);
    EXPECT_TRUE(expected.ludus == state.ludus);
    EXPECT_TRUE(expected.calendar == state.calendar);
    EXPECT_TRUE(expected.mission == state.mission);
    EXPECT_TRUE(expected.roster == state.roster);
    EXPECT_TRUE(expected.league == state.league);
    EXPECT_TRUE(expected.headToHead == state.headToHead);
    EXPECT_TRUE(expected.activeFavor == state.activeFavor);
    EXPECT_TRUE(expected.ownedUpgrades == state.ownedUpgrades);
    EXPECT_TRUE(expected.rivalMatches == state.rivalMatches);
    EXPECT_TRUE(expected == state);
}

// OddsTable holds the favourites' odds in its first OddsFavouriteCount entries and the underdogs'
// after them. The search stops at that border, and reaching it means the text is not a
// favourite's.
bool favouriteOdds(const std::string& text)
{
    return std::find(OddsTable.begin(), OddsTable.begin() + OddsFavouriteCount, text) !=
           OddsTable.begin() + OddsFavouriteCount;
}

// Searches the rest of the table, from the border to the end. Text found in neither part, such as
// a leftover "old odds", fails both helpers.
bool underdogOdds(const std::string& text)
{
    return std::find(OddsTable.begin() + OddsFavouriteCount, OddsTable.end(), text) !=
           OddsTable.end();
}

// Day 1's pairs get odds of their own, drawn from the ratings as the development left them.
TEST(NewSeasonRollover, DayOnePairingsAreTheEightOtherLeagueSlotsWithTheirOwnOdds)
{
    const TextLists lists = test::fixtureLists();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameState state = dirtySeasonEnd();
        // Level ratings before the rollover: only the development decides the favourites.
        for (LeagueWarrior& w : state.league) w.strength = w.speed = w.agility = w.durability = 50;
        SeededRandom rng(seed);
        test::InstantPacer pacer;
        test::RecordingAudio audio;
        RecordingHost host(pacer.calls);
        runNewSeasonRollover(state, rng, lists, pacer, audio, host);
        // Four matches give eight sides, and a set drops repeats. Eight distinct numbers within 1
        // to 9, none of them the opponent, can only be the other eight slots.
        std::set<int> sides;
        for (const RivalMatch& m : state.rivalMatches) {
            sides.insert(m.sideA);
            sides.insert(m.sideB);
        }
        EXPECT_EQ(sides.size(), 8u);
        EXPECT_FALSE(sides.count(state.match.opponentIndex));
        for (const RivalMatch& m : state.rivalMatches) {
            // On equal ratings side A counts as the favourite. The ratings are read after the
            // rollover, so odds drawn before the league developed would show up as favourites on
            // the wrong side.
            const bool aFavourite =
                state.league[m.sideA].rating() >= state.league[m.sideB].rating();
            const std::string& favourite = aFavourite ? m.oddsA : m.oddsB;
            const std::string& underdog = aFavourite ? m.oddsB : m.oddsA;
            EXPECT_TRUE(favouriteOdds(favourite)) << "seed " << seed << ": " << favourite;
            EXPECT_TRUE(underdogOdds(underdog)) << "seed " << seed << ": " << underdog;
        }
        EXPECT_GE(*sides.begin(), 1);
        EXPECT_LE(*sides.rbegin(), 9);
    }
}

// The last regular day was a "brew" day: the match type stays in force on day 1, whose
// opponent gets the +25 as on a new game's first day, and day 1's end takes back just that.
TEST(NewSeasonRollover, ABrewDayCarriedIntoDayOneStrengthensItsOpponent)
{
    const TextLists lists = test::fixtureLists();
    GameState state = dirtySeasonEnd();
    SeededRandom rng(77);
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    RecordingHost host(pacer.calls);
    GameState plain = state;
    // Two runs from the same state and seed differ in the match type alone. Since the bonus draws
    // nothing, both make the same draws, and any difference between the leagues is the bonus
    // itself.
    plain.calendar.matchType.clear();
    SeededRandom sameRng(77);
    runNewSeasonRollover(state, rng, lists, pacer, audio, host);
    runNewSeasonRollover(plain, sameRng, lists, pacer, audio, host);
    ASSERT_EQ(state.calendar.matchType, "brew");
    const int opponent = state.match.opponentIndex;
    EXPECT_EQ(state.dayLedger.brewBonusSlot, opponent);
    const LeagueWarrior& w = state.league[opponent];
    const LeagueWarrior& without = plain.league[opponent];
    // The bonus goes to the four fighting stats; intangibles stay the same in both runs.
    EXPECT_EQ(w.strength, without.strength + BrewMatchBonus);
    EXPECT_EQ(w.speed, without.speed + BrewMatchBonus);
    EXPECT_EQ(w.agility, without.agility + BrewMatchBonus);
    EXPECT_EQ(w.durability, without.durability + BrewMatchBonus);
    EXPECT_EQ(w.intangibles, without.intangibles);

    state.match.playerWon = 1;  // day 1 fought and won
    applyMatchTypeResults(state);
    // Comparing the whole league shows that the bonus is taken from the right warrior, in full,
    // and from nobody else. The cleared slot below keeps it from being taken a second time.
    EXPECT_TRUE(state.league == plain.league);
    EXPECT_EQ(state.dayLedger.brewBonusSlot, 0);
}

TEST(NewSeasonOffers, DrawExactlyWhatTheNewGameDrawsInTheSameOrder)
{
    const TextLists lists = test::fixtureLists();
    GameState rolled = dirtySeasonEnd();
    // With a favour in force the rollover would skip the favour draws while drawFavorOffers made
    // them, and the two random sources would part.
    rolled.activeFavor = {};
    GameState direct = rolled;
    SeededRandom a(99);
    SeededRandom b(99);
    renewSeasonOffers(rolled, a, lists);
    // The order of these five calls is the point. Both sources start from seed 99, so swapping two
    // calls would hand different numbers to each list.
    drawUpgradeOffers(direct, b);
    drawShopWeapons(direct, b);
    refillFreeAgentPool(direct, b, lists);
    drawFavorOffers(direct, b);
    drawBrewOffers(direct, b, lists);
    EXPECT_TRUE(rolled == direct);
    // Equal states could still hide an extra draw whose result was thrown away. Taking one more
    // number from each source shows that both stand at the same place.
    EXPECT_EQ(a.randomInt(1, 1000000), b.randomInt(1, 1000000));
    // A bought offer and a sold weapon are filled again.
    for (const UpgradeOffer& o : rolled.upgradeOffers) EXPECT_FALSE(o.kind.empty());
    for (const ShopWeapon& w : rolled.shopWeapons) EXPECT_FALSE(w.name.empty());
}

TEST(NewSeasonOffers, FavourOffersWithAndWithoutAFavourInForce)
{
    {
        GameState state = dirtySeasonEnd();
        const ActiveFavor favour = state.activeFavor;
        // An empty script: with a favour in force the pass must set both prices to zero without
        // drawing.
        test::ScriptedRandom none;
        renewFavourOffers(state, none);
        EXPECT_EQ(state.favorOffers[1].name, FavourShadowyDonation.text());
        EXPECT_EQ(state.favorOffers[1].description, "Random: + 100 Gold");
        EXPECT_EQ(state.favorOffers[1].days, 4);
        EXPECT_EQ(state.favorOffers[1].influenceCost, 0);
        EXPECT_EQ(state.favorOffers[2].name, "");
        EXPECT_EQ(state.favorOffers[2].influenceCost, 0);
        EXPECT_TRUE(state.activeFavor == favour);
    }
    {
        GameState state = dirtySeasonEnd();
        // Clearing the name alone is enough to end the favour; the remaining fields of the record
        // are not what decides.
        state.activeFavor.name.clear();
        // Row 5 costs 2; offer 2 draws row 5 again before row 1, which costs 1.
        test::ScriptedRandom rng{{1, 45, 5}, {2, 6, 6}, {1, 45, 5}, {1, 45, 1}, {2, 6, 2}};
        renewFavourOffers(state, rng);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(state.favorOffers[1].name, FavorTable[4].name);
        EXPECT_EQ(state.favorOffers[1].influenceCost, 2);
        EXPECT_EQ(state.favorOffers[1].days, 6);
        EXPECT_EQ(state.favorOffers[2].name, FavorTable[0].name);
        EXPECT_EQ(state.favorOffers[2].influenceCost, 1);
        EXPECT_EQ(state.favorOffers[2].days, 2);
    }
}

// The injury pass, one roster slot at a time: 3 days off, one Healing roll (a then b) and one
// Secret Healer roll.
struct HealCase {
    int days;
    bool healingRoll;
    bool healerRoll;
    int daysAfter;  // 0 = recovered
};

class RosterHealingTest : public ::testing::TestWithParam<HealCase> {};

// Runs one injured man in slot 2 through the pass. All three rolls must be used up in every case,
// even when the first three days already cure him, so the number of draws does not depend on how
// long the injury lasts.
TEST_P(RosterHealingTest, ThreeDaysAndAtMostOneRollOfEach)
{
    const HealCase c = GetParam();
    GameState state;
    state.manager.healing = 20;
    test::setFavour(state, FavourSecretHealer);
    for (RosterWarrior& w : state.roster) w.injury = "Healthy";
    for (LeagueWarrior& w : state.league) w.injury = "Healthy";
    RosterWarrior& w = state.roster[2];
    w.name = "Injured";
    w.injury = "Broken Rib";
    w.injuryDays = c.days;
    w.injuryPercent = 10;
    w.baseStrength = w.strength = 45;
    w.injuryStrengthLoss = 5;
    // At a healing rating of 20 the pair 400 and 19 takes off a day. In the failing pair the
    // second roll is as low as it can be, so the 401 alone must sink it. The healer succeeds on
    // 500 and fails on 501.
    test::ScriptedRandom rng{{1, 1000, c.healingRoll ? 400 : 401},
                             {1, 50, c.healingRoll ? 19 : 1},
                             {1, 1000, c.healerRoll ? 500 : 501}};
    healNewSeasonInjuries(state, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(w.injuryDays, c.daysAfter);
    if (c.daysAfter == 0) {
        EXPECT_EQ(w.injury, "Healthy");
        EXPECT_EQ(w.injuryPercent, 0);
        // Recovery gives back what the injury took: 45 + 5 = 50, for base and current strength
        // alike. While he is still injured the base stays at 45.
        EXPECT_EQ(w.baseStrength, 50);
        EXPECT_EQ(w.strength, 50);
    } else {
        EXPECT_EQ(w.injury, "Broken Rib");
        EXPECT_EQ(w.injuryPercent, 10);
        EXPECT_EQ(w.baseStrength, 45);
    }
    // The recorded loss is kept after recovery as well as during the injury, so a non-zero loss
    // does not mean that a warrior is hurt.
    EXPECT_EQ(w.injuryStrengthLoss, 5);
}

// The days left are the start less 3, less 1 for each roll that succeeds, and never below 0. Four
// days with one success gives 0, five with one gives 1, five with both gives 0, and six with both
// leaves 1.
INSTANTIATE_TEST_SUITE_P(Days, RosterHealingTest,
                         ::testing::Values(HealCase{1, false, false, 0}, HealCase{1, true, true, 0},
                                           HealCase{3, false, false, 0},
                                           HealCase{4, false, false, 1},
                                           HealCase{4, true, false, 0}, HealCase{4, false, true, 0},
                                           HealCase{5, true, false, 1}, HealCase{5, false, true, 1},
                                           HealCase{5, true, true, 0}, HealCase{6, true, true, 1},
                                           HealCase{6, false, false, 3}));

TEST(NewSeasonHealing, HealingRatingOfOneOrLessNeverHelpsAndTheHealerNeedsHisFavour)
{
    for (int healing : {0, 1}) {
        GameState state;
        state.manager.healing = healing;
        test::setFavour(state, FavourSecretHealer);
        for (RosterWarrior& w : state.roster) w.injury = "Healthy";
        for (LeagueWarrior& w : state.league) w.injury = "Healthy";
        state.roster[1].name = "Injured";
        state.roster[1].injury = "Bruise";
        state.roster[1].injuryDays = 4;
        // Both Healing rolls are 1, the lowest possible, and still may not help at a rating of 0
        // or 1. The healer's 501 misses, so the plain three days remain: 4 - 3 = 1.
        test::ScriptedRandom rng{{1, 1000, 1}, {1, 50, 1}, {1, 1000, 501}};
        healNewSeasonInjuries(state, rng);
        EXPECT_EQ(state.roster[1].injuryDays, 1) << healing;
    }
    GameState state;
    state.manager.healing = 20;
    for (RosterWarrior& w : state.roster) w.injury = "Healthy";
    for (LeagueWarrior& w : state.league) w.injury = "Healthy";
    state.roster[1].injury = "Bruise";
    state.roster[1].injuryDays = 4;
    // Without the favour its roll is still drawn and does nothing.
    test::ScriptedRandom rng{{1, 1000, 401}, {1, 50, 1}, {1, 1000, 1}};
    healNewSeasonInjuries(state, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.roster[1].injuryDays, 1);
}

// Any text other than "Healthy" counts as an injury, the empty string included. The vacant slot 2
// therefore uses three rolls and ends as "Healthy", while slots 1 and 3 draw nothing.
TEST(NewSeasonHealing, AnEmptySlotIsHealedOnItsInjuryTextAlone)
{
    GameState state;
    for (LeagueWarrior& w : state.league) w.injury = "Healthy";
    state.roster[1].injury = "Healthy";
    state.roster[2].injury = "";
    state.roster[2].injuryDays = 2;
    state.roster[2].injuryPercent = 8;
    state.roster[3].injury = "Healthy";
    test::ScriptedRandom rng{{1, 1000, 1000}, {1, 50, 50}, {1, 1000, 1000}};
    healNewSeasonInjuries(state, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.roster[2].injury, "Healthy");
    EXPECT_EQ(state.roster[2].injuryDays, 0);
    EXPECT_EQ(state.roster[2].injuryPercent, 0);
}

// Slot 4 has exactly three days and recovers; slot 7 has four and keeps one. League warriors have
// no separate base stats here, so the losses go straight back onto the current ones.
TEST(NewSeasonHealing, LeagueWarriorsLoseThreeDaysWithNoRolls)
{
    GameState state;
    for (RosterWarrior& w : state.roster) w.injury = "Healthy";
    for (LeagueWarrior& w : state.league) w.injury = "Healthy";
    for (int slot : {4, 7}) {
        LeagueWarrior& w = state.league[slot];
        w.injury = "Cracked Skull";
        w.injuryPercent = 12;
        w.strength = 40;
        w.speed = 41;
        w.agility = 42;
        w.durability = 43;
        w.injuryStrengthLoss = 4;
        w.injurySpeedLoss = 3;
        w.injuryAgilityLoss = 2;
        w.injuryDurabilityLoss = 1;
    }
    state.league[4].injuryDays = 3;
    state.league[7].injuryDays = 4;
    test::ScriptedRandom none;
    healNewSeasonInjuries(state, none);
    const LeagueWarrior& healed = state.league[4];
    EXPECT_EQ(healed.injury, "Healthy");
    EXPECT_EQ(healed.injuryDays, 0);
    EXPECT_EQ(healed.injuryPercent, 0);
    // The losses of 4, 3, 2 and 1 come back as 10 points of rating. Slot 7 below gets none of them
    // while a day is left.
    EXPECT_EQ(healed.rating(), 40 + 41 + 42 + 43 + 10);
    EXPECT_EQ(healed.injuryStrengthLoss, 4);
    const LeagueWarrior& still = state.league[7];
    EXPECT_EQ(still.injury, "Cracked Skull");
    EXPECT_EQ(still.injuryDays, 1);
    EXPECT_EQ(still.rating(), 40 + 41 + 42 + 43);
}

TEST(NewSeasonHealing, RecoveryKeepsOwnedUpgradesAndTheFavourBoost)
{
    GameState state;
    for (LeagueWarrior& w : state.league) w.injury = "Healthy";
    for (RosterWarrior& w : state.roster) w.injury = "Healthy";
    // The first upgrade adds 2 to all four stats and the second 3 to strength alone; the favour
    // adds 15 to each of the four.
    state.ownedUpgrades[1] = {"allstats", 2};
    state.ownedUpgrades[2] = {"onestatstr", 3};
    state.activeFavor = {std::string(FavourAvengingSpirit.text()), "", 3, 1};
    RosterWarrior& w = state.roster[1];
    w.name = "Injured";
    w.injury = "Torn Muscle";
    w.injuryDays = 2;
    w.baseStrength = 45;
    w.baseSpeed = 46;
    w.baseAgility = 47;
    w.baseDurability = 48;
    w.strength = 10;  // whatever stood before is replaced
    w.injuryStrengthLoss = 5;
    w.injurySpeedLoss = 4;
    w.injuryAgilityLoss = 3;
    w.injuryDurabilityLoss = 2;
    test::ScriptedRandom rng{{1, 1000, 1000}, {1, 50, 50}, {1, 1000, 1000}};
    healNewSeasonInjuries(state, rng);
    // Each base stat and its loss add up to 50, for example 46 + 4 for speed. The current stats
    // are then built anew from the base: 50 + 2 + 3 + 15 = 70 for strength and 50 + 2 + 15 = 67
    // for the others. Adding the loss to the old strength of 10 would give 15 instead.
    EXPECT_EQ(w.baseStrength, 50);
    EXPECT_EQ(w.baseSpeed, 50);
    EXPECT_EQ(w.strength, 50 + 2 + 3 + 15);
    EXPECT_EQ(w.speed, 50 + 2 + 15);
    EXPECT_EQ(w.agility, 50 + 2 + 15);
    EXPECT_EQ(w.durability, 50 + 2 + 15);
    EXPECT_EQ(w.injuryDurabilityLoss, 2);
}

TEST(NewSeasonPacing, PausesFollowTheLinesOfTheOccupiedSlots)
{
    const TextLists lists = test::fixtureLists();
    struct Case {
        std::vector<int> vacant;
        std::vector<std::string> calls;
        double total;
    };
    const std::vector<std::string> opening = {"show Label1", "wait 3", "show Label3", "wait 3",
                                              "show Label4", "wait 3", "show Label5", "wait 3"};
    // Puts a case's slot lines between the four opening lines and the closing one, which has a
    // pause of 4.
    auto with = [&](std::vector<std::string> middle) {
        std::vector<std::string> all = opening;
        all.insert(all.end(), middle.begin(), middle.end());
        all.push_back("show Label9");
        all.push_back("wait 4");
        return all;
    };
    // The opening takes 4 x 3 = 12 and the end 4, so an empty roster waits 16. Each occupied slot
    // adds 5: two make 26 and three make 31.
    const Case cases[] = {
        {{}, with({"slot 1", "wait 5", "slot 2", "wait 5", "slot 3", "wait 5"}), 31},
        {{2}, with({"slot 1", "wait 5", "slot 3", "wait 5"}), 26},
        {{1, 2, 3}, with({}), 16},
    };
    for (const Case& c : cases) {
        GameState state = dirtySeasonEnd();
        // dirtySeasonEnd leaves slot 2 vacant, so it is filled first; the case then empties the
        // slots it wants vacant.
        fillWarrior(state.roster[2], "Marcus Second", 55);
        for (int slot : c.vacant) state.roster[slot].name.clear();
        SeededRandom rng(5);
        test::InstantPacer pacer;
        test::RecordingAudio audio;
        RecordingHost host(pacer.calls);
        runNewSeasonRollover(state, rng, lists, pacer, audio, host);
        EXPECT_EQ(pacer.calls, c.calls);
        double total = 0;
        for (const std::string& call : pacer.calls)
            if (call.starts_with("wait ")) total += std::stod(call.substr(5));
        EXPECT_EQ(total, c.total);
        // Both sounds are the same in every case: the roster decides the pauses but not the audio.
        EXPECT_EQ(audio.events,
                  (std::vector<std::string>{"sync primf.wav", "media nextsemusic.mp3"}));
    }
}

// The rollover's steps in their order, every draw among the lines, pauses and sounds, from the
// season end above with no favour in force and Gaius (slot 3) injured. The one step beyond
// the new game's draws: once the league has developed, day 1's odds are drawn for day 1's own
// pairs.
test::ExpectedLog everyRolloverStep()
{
    // The log holds draws and events in one sequence and is used twice: answers() feeds the
    // rollover its random numbers, and lines() is the text the recorded run must match.
    test::ExpectedLog e;
    e.event("sync primf.wav").event("media nextsemusic.mp3");
    // The opening: day 1's opponent, then one ageing roll for each roster slot, vacant or not.
    e.draw(1, 9, 5);
    e.draw(1, 100, 50).draw(1, 100, 50).draw(1, 100, 50);
    e.event("show Label1").event("wait 3");
    e.event("show Label3").event("wait 3");  // the season reset draws nothing

    // Upgrade offers: one stat (a second roll picks it) and then gold, each with its amount;
    // then both prices.
    e.draw(1, 6, 2).draw(1, 4, 3).draw(4, 12, 8);
    e.draw(1, 6, 5).draw(10, 30, 20);
    e.draw(1000, 2500, 1500).draw(1000, 2500, 2000);
    // The four weapons, each its kind and then its ranges; a Hand Axe's least damage is fixed.
    e.draw(1, 13, 1).draw(3, 4, 4).draw(10, 17, 12).draw(400, 650, 500);
    e.draw(1, 13, 2).draw(4, 6, 5).draw(12, 18, 15).draw(30, 40, 35).draw(2000, 4000, 3000);
    e.draw(1, 13, 13).draw(1, 2, 1).draw(5, 8, 6).draw(10, 15, 12).draw(500, 900, 700);
    e.draw(1, 13, 9).draw(5, 7, 6).draw(12, 22, 20).draw(30, 40, 33).draw(2500, 4500, 3000);
    // The free-agent pool, one kind of draw for all five agents before the next.
    const int ages[] = {27, 28, 22, 42, 30};
    for (int k = 1; k <= 5; ++k) e.draw(1, 207, k);       // first names
    for (int k = 1; k <= 5; ++k) e.draw(1, 223, 10 + k);  // surnames
    for (int age : ages) e.draw(22, 42, age);
    for (int k = 1; k <= 5; ++k) e.draw(1, 90, 20 + k);  // portraits
    for (int stat = 0; stat < 5; ++stat)
        for (int k = 1; k <= 5; ++k) e.draw(30, 80, 50);
    for (int k = 1; k <= 5; ++k) e.draw(20, 65, 40);  // potential
    for (int age : ages) {                            // wins, a veteran's with a bonus
        e.draw(3, 10, 5);
        if (age > 27) e.draw(1, 3, 2);
    }
    for (int age : ages) {  // losses likewise
        e.draw(2, 7, 3);
        if (age > 27) e.draw(1, 3, 1);
    }
    // The upper end is five times the agent's wins, less one. A veteran has 5 + 2 = 7 wins and
    // draws from 0 to 34; the others have 5 and draw from 0 to 24.
    for (int age : ages) e.draw(0, 5 * (age > 27 ? 7 : 5) - 1, 0);  // kills, by the wins
    for (int k = 1; k <= 5; ++k) {
        // The fee: a roll for each of the five stats and the potential; agent 1's Strength
        // roll of 1 adds to his fee.
        if (k == 1) e.draw(1, 100, 1).draw(15, 40, 25);
        for (int roll = k == 1 ? 2 : 1; roll <= 6; ++roll) e.draw(1, 100, 100);
    }
    // Favour offers (no favour in force): the second row is drawn again while it is the first.
    e.draw(1, 45, 3).draw(2, 6, 4).draw(1, 45, 3).draw(1, 45, 7).draw(2, 6, 2);
    // Brew offers: three names, three prices, then each offer's bonus range and danger.
    e.draw(1, 100, 1).draw(1, 100, 2).draw(1, 100, 3);
    e.draw(30, 60, 40).draw(65, 125, 100).draw(140, 250, 200);
    e.draw(9, 13, 10).draw(1, 11, 5).draw(1, 2, 1);
    e.draw(24, 31, 25).draw(1, 9, 4).draw(3, 8, 5);
    e.draw(39, 59, 40).draw(1, 21, 10).draw(9, 20, 12);
    e.event("show Label4").event("wait 3");

    // Day 1's four matches around the opponent, then the healing: Gaius's Healing rolls (two)
    // and Secret Healer roll, none taking a day.
    for (int side : {5, 1, 2, 3, 4, 6, 7, 8, 9}) e.draw(1, 9, side);
    e.draw(1, 1000, 1000).draw(1, 50, 50).draw(1, 1000, 1000);
    e.event("show Label5").event("wait 3");

    // The roster's development, slots 1 and 3 (aged 30): potential, then the four stats; then
    // their lines, each with its pause.
    for (int slot = 0; slot < 2; ++slot) {
        e.draw(1, 200, 200).draw(1, 2, 1);
        for (int stat = 0; stat < 4; ++stat) e.draw(1, 100, 100);
    }
    e.event("slot 1").event("wait 5").event("slot 3").event("wait 5");

    // The league's development: every warrior's potential loss by his band (ages 24 to 64),
    // then every warrior's four stat rolls.
    const std::pair<int, int> loss[] = {{1, 4},  {2, 6},  {3, 10}, {3, 10}, {3, 10},
                                        {4, 12}, {4, 12}, {4, 12}, {5, 19}};
    for (auto [lo, hi] : loss) e.draw(lo, hi, lo);
    for (int roll = 0; roll < 9 * 4; ++roll) e.draw(1, 100, 100);
    // Two draws for each match, made after all 36 stat rolls because the favourite depends on the
    // developed ratings.
    for (int m = 1; m <= RivalMatchSlots; ++m) e.draw(1, 7, m).draw(1, 100, 1);  // the odds
    e.event("show Label9").event("wait 4");
    return e;
}

TEST(NewSeasonRollover, DrawsShowsAndWaitsInTheOrderOfItsSteps)
{
    const TextLists lists = test::fixtureLists();
    GameState state = dirtySeasonEnd();
    // Without this the favour draws in the expected log would never be made, and every answer
    // after them would go to the wrong step.
    state.activeFavor = {};
    state.roster[3].injury = "Cut";
    state.roster[3].injuryDays = 5;
    const test::ExpectedLog expected = everyRolloverStep();
    test::ScriptedRandom answers = expected.answers();
    test::InstantPacer pacer;
    // The random source, the audio and the host all write to the pacer's list, so a draw that
    // moves across a pause or a line changes the compared text.
    test::RecordingRandom rng(answers, pacer.calls);
    test::RecordingAudio audio;
    audio.log = &pacer.calls;
    RecordingHost host(pacer.calls);
    test::runLogged(pacer.calls,
                    [&] { runNewSeasonRollover(state, rng, lists, pacer, audio, host); });
    EXPECT_EQ(test::joined(pacer.calls), test::joined(expected.lines()));
    EXPECT_EQ(state.match.opponentIndex, 5);
    // 5 - 3 = 2, as none of his rolls took a day. The 25 in the fee is the extra draw earned by
    // agent 1's roll of 1, and FavorTable[6] is row 7, drawn after the repeated row 3 was
    // rejected.
    EXPECT_EQ(state.roster[3].injuryDays, 2);
    EXPECT_EQ(state.freeAgents[1].signingFee, 250 + 25);
    EXPECT_EQ(state.favorOffers[2].name, FavorTable[6].name);
}

TEST(NewSeasonPacing, DevelopmentLinesNameTheWarriorAndHisChanges)
{
    const TextLists lists = test::fixtureLists();
    GameState state = dirtySeasonEnd();
    // With the music off the track is still asked for, but in its silent form, so the last audio
    // event has another name.
    state.ui.musicOff = 1;
    const GameState before = state;
    SeededRandom rng(8);
    test::InstantPacer pacer;
    test::RecordingAudio audio;
    RecordingHost host(pacer.calls);
    runNewSeasonRollover(state, rng, lists, pacer, audio, host);
    EXPECT_EQ(audio.events.back(), "media-silent nextsemusic.mp3");
    for (int slot : {1, 3}) {
        const RosterWarrior& w = state.roster[slot];
        const RosterWarrior& was = before.roster[slot];
        std::string line = w.name + ":";
        const std::pair<const char*, int> stats[] = {
            {"Strength", w.baseStrength - was.baseStrength},
            {"Speed", w.baseSpeed - was.baseSpeed},
            {"Agility", w.baseAgility - was.baseAgility},
            {"Durability", w.baseDurability - was.baseDurability}};
        for (auto [name, change] : stats) {
            line += std::string(" ") + name + ": ";
            // A change of 2 reads "+2," and one of -1 reads "-1,", the minus coming from the
            // number itself. No change reads "+0" with no comma after it.
            line += change == 0 ? "+0" : (change > 0 ? "+" : "") + std::to_string(change) + ",";
        }
        EXPECT_EQ(host.lines[static_cast<std::size_t>(slot)], line);
        // Development must move current and base stat by the same amount, which keeps whatever
        // upgrades or favours had added on top.
        EXPECT_EQ(w.strength - w.baseStrength, was.strength - was.baseStrength);
    }
    EXPECT_EQ(host.lines[2], "");
}

}  // namespace
}  // namespace corvale
