/*
 * Checks how a warrior enters the roster, as a drafted recruit or a signed free agent. Both ways
 * take the first nameless slot, charge the gold and overwrite what the last occupant left; they
 * return the slot used, or 0 with the state unchanged when the move is refused. A newcomer's base
 * stats are his own, while owned upgrades and a running blessing raise his current ones. The pool
 * view and the signing must agree on the price of a rescue. The fixture starts from used but
 * nameless slots, so a field that is not reset shows up.
 */
#include "personnel/newcomers.h"

#include <gtest/gtest.h>

#include "roster/favour_boost.h"
#include "roster/roster_slots.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"

namespace corvale::test {
namespace {

// A slot full of what its last occupant left.
RosterWarrior leftovers()
{
    // The name is left unset, and that is what makes the slot count as empty; the other fields
    // hold values that neither the recruit nor the agent below brings.
    RosterWarrior w;
    w.portrait = 77;
    w.age = 40;
    w.strength = 99;
    w.baseStrength = 98;
    w.energy = 12;
    w.daysAway = 4;
    w.questKind = "major";
    w.injury = "Broken Rib";
    w.injuryPercent = 30;
    w.injuryDays = 9;
    w.weaponName = "Mace";
    w.weaponDurability = 8;
    w.trainingFee = 40;
    w.trainingSpeed = 2;
    w.brewTaken = 2;
    w.contractSettled = 1;
    w.salary = 900;
    return w;
}

// The stats run from 40 to 44, so two swapped fields would show. Tests also call this again for
// the expected value, so it must return an equal recruit each time.
DraftRecruit recruit()
{
    DraftRecruit d;
    d.name = "Kaeso Drusus";
    d.portrait = 12;
    d.age = 17;
    d.heightFeet = 5;
    d.heightInches = 7;
    d.weight = 150;
    d.hairColor = "Red";
    d.eyeColor = "Grey";
    d.trait = "Loner: Tends to keep to himself and rarely interacts with others";
    d.strength = 40;
    d.speed = 41;
    d.agility = 42;
    d.durability = 43;
    d.intangibles = 44;
    d.potential = 150;
    d.scoutingNote = "Very tactically sound fighter";
    return d;
}

FreeAgent agent(const std::string& name, int fee)
{
    FreeAgent a;
    a.name = name;
    a.portrait = 33;
    a.age = 30;
    a.strength = 60;
    a.speed = 61;
    a.agility = 62;
    a.durability = 63;
    a.intangibles = 64;
    a.potential = 30;
    a.careerWins = 12;
    a.careerLosses = 8;
    a.careerKills = 3;
    a.signingFee = fee;
    return a;
}

struct Newcomers : ::testing::Test {
    GameState state;
    void SetUp() override
    {
        // All slots are nameless, so a newcomer goes to slot 1 unless a test names its occupant.
        // Draft entry 2 is the one filled; the others stay as never generated.
        for (RosterWarrior& w : state.roster) w = leftovers();
        for (HeadToHead& h : state.headToHead[1]) h.wins = 3;
        state.ludus.gold = 1000;
        state.draftRecruits[2] = recruit();
    }
};

TEST_F(Newcomers, ADraftedRecruitBringsOnlyHisOwn)
{
    // The slot about to be filled is marked as the primary one; the newcomer must not inherit the
    // mark, so it goes back to 0.
    state.ludus.primarySlot = 1;
    ASSERT_EQ(draftRecruit(state, 2), 1);
    const RosterWarrior& w = state.roster[1];
    EXPECT_EQ(w.name, "Kaeso Drusus");
    EXPECT_EQ(w.portrait, 12);
    EXPECT_EQ(w.age, 17);
    EXPECT_EQ(w.heightFeet, 5);
    EXPECT_EQ(w.weight, 150);
    EXPECT_EQ(w.hairColor, "Red");
    EXPECT_EQ(w.trait, recruit().trait);
    EXPECT_EQ(w.strength, 40);
    EXPECT_EQ(w.baseStrength, 40);
    EXPECT_EQ(w.baseIntangibles, 44);
    EXPECT_EQ(w.potential, 150);
    // The draft gives a one-season contract at a salary of 100, and 100 gold is charged at once:
    // 1000 becomes 900.
    EXPECT_EQ(w.salary, 100);
    EXPECT_EQ(w.contractSeasons, 1);
    EXPECT_EQ(w.contractSettled, 0);
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.daysAway, 0);
    EXPECT_EQ(w.questKind, "");
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.injuryPercent, 0);
    EXPECT_EQ(w.injuryDays, 0);
    EXPECT_EQ(w.weaponName, "");
    EXPECT_EQ(w.trainingFee, 0);
    EXPECT_EQ(w.trainingSpeed, 0);
    EXPECT_EQ(w.brewTaken, 0);
    EXPECT_EQ(w.careerWins, 0);
    for (const HeadToHead& h : state.headToHead[1]) EXPECT_EQ(h, HeadToHead{});
    EXPECT_EQ(state.ludus.gold, 900);
    EXPECT_EQ(state.ludus.primarySlot, 0);
    EXPECT_EQ(state.draftRecruits[2], recruit());  // the entry stays as it was
}

TEST_F(Newcomers, OwnedStatUpgradesRaiseTheCurrentValuesOnly)
{
    struct Case {
        std::vector<OwnedUpgrade> owned;
        std::array<int, 5> raise;  // Strength, Speed, Agility, Durability, Intangibles
    };
    // Amounts add up: 2 on all stats and 3 on Agility raise Agility by 5, from 42 to 47, and the
    // other stats by 2. Two upgrades of the same kind add as well, 1 + 4 = 5 on Strength. Kinds
    // that do not name a stat raise nothing.
    const std::vector<Case> cases = {
        {{{"allstats", 2}, {"onestatagi", 3}}, {2, 2, 5, 2, 2}},
        {{{"onestatstr", 1}, {"onestatstr", 4}}, {5, 0, 0, 0, 0}},
        {{{"gaingold", 5}, {"gaininfluence", 5}, {"chancetohit", 5}, {"moredamage", 5}, {"", 9}},
         {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameState s = state;
        for (std::size_t i = 0; i < c.owned.size(); ++i)
            s.ownedUpgrades[static_cast<int>(i) + 1] = c.owned[i];
        ASSERT_EQ(draftRecruit(s, 2), 1);
        const RosterWarrior& w = s.roster[1];
        EXPECT_EQ(w.strength, 40 + c.raise[0]);
        EXPECT_EQ(w.speed, 41 + c.raise[1]);
        EXPECT_EQ(w.agility, 42 + c.raise[2]);
        EXPECT_EQ(w.durability, 43 + c.raise[3]);
        EXPECT_EQ(w.intangibles, 44 + c.raise[4]);  // a free entry's amount counts for nothing
        EXPECT_EQ(w.baseStrength, 40);
        EXPECT_EQ(w.baseAgility, 42);
        EXPECT_EQ(w.baseIntangibles, 44);
    }
}

// Under Blessing By a Priest a newcomer gets the +3 of every warrior on top of the owned
// upgrades, both on his current values only, so the blessing's end takes back just the +3.
TEST_F(Newcomers, ABlessingRaisesANewcomerLikeTheOthers)
{
    test::setFavour(state, FavourBlessingByAPriest);
    state.ownedUpgrades[1] = {"onestatspe", 2};
    state.roster[2].name = "Gaius Varro";
    state.freeAgents[1] = agent("Titus Arvo", 100);
    ASSERT_EQ(signFreeAgent(state, 1), 1);
    const RosterWarrior& w = state.roster[1];
    // Strength is 60 + 3 and Speed 61 + 2 + 3. Once the favour ends, Speed must be 63 and not the
    // base of 61, because the upgrade stays.
    EXPECT_EQ(w.strength, 63);
    EXPECT_EQ(w.speed, 66);
    EXPECT_EQ(w.intangibles, 67);
    EXPECT_EQ(w.baseSpeed, 61);
    endFavour(state);
    EXPECT_EQ(state.roster[1].strength, 60);
    EXPECT_EQ(state.roster[1].speed, 63);
}

TEST_F(Newcomers, DraftRowsShowNameAgeStatsAndNote)
{
    // Gold is rounded to a whole number and grouped by thousands for display. Rows count from 0,
    // so rows[1] is draft entry 2.
    state.ludus.gold = 12345.8;
    const DraftView view = draftView(state);
    EXPECT_EQ(view.gold, "12,346");
    const DraftRow& row = view.rows[1];
    EXPECT_EQ(row.name, "Kaeso Drusus");
    EXPECT_EQ(row.age, "Age: 17");
    EXPECT_EQ(row.stats, (std::array<std::string, 5>{"40", "41", "42", "43", "44"}));
    EXPECT_EQ(row.note, "Very tactically sound fighter");
}

TEST_F(Newcomers, JoinsTheFirstEmptySlotAndNeverAFullRoster)
{
    state.roster[1].name = "Gaius Varro";
    state.roster[2].name.clear();
    state.roster[3].name.clear();
    EXPECT_EQ(draftRecruit(state, 2), 2);
    const RosterWarrior slot1 = state.roster[1];
    // The same entry can be drafted again because drafting does not clear it; here that fills slot
    // 3 and with it the roster.
    EXPECT_EQ(draftRecruit(state, 2), 3);
    EXPECT_EQ(state.roster[1], slot1);
    const GameState full = state;
    EXPECT_EQ(draftRecruit(state, 2), 0);
    EXPECT_EQ(joinRoster(state, RosterWarrior{}), 0);
    state.freeAgents[1] = agent("Titus Arvo", 10);
    EXPECT_EQ(signFreeAgent(state, 1), 0);
    // Puts entry 1 back to its default, or the comparison would report the test's own agent and
    // not a change made by the refused calls.
    state.freeAgents[1] = FreeAgent{};
    EXPECT_EQ(state, full);
}

TEST_F(Newcomers, NoDraftUnder100GoldOrOfAStrangeRecruit)
{
    // With an empty roster and 1000 gold, the first refusals come from the recruit number alone: 0
    // and 6 are out of range and entry 1 is empty.
    for (RosterWarrior& w : state.roster) w.name.clear();
    const GameState before = state;
    EXPECT_EQ(draftRecruit(state, 0), 0);
    EXPECT_EQ(draftRecruit(state, 6), 0);
    EXPECT_EQ(draftRecruit(state, 1), 0);  // never generated
    state.ludus.gold = 99;
    EXPECT_EQ(draftRecruit(state, 2), 0);
    state.ludus.gold = 1000;
    EXPECT_EQ(state, before);
    state.ludus.gold = 100;
    EXPECT_EQ(draftRecruit(state, 2), 1);
    EXPECT_EQ(state.ludus.gold, 0);
}

TEST_F(Newcomers, ASignedAgentKeepsHisCareerAndPaysHisFee)
{
    state.roster[1].name = "Gaius Varro";
    state.roster[2].name.clear();
    state.roster[3].name = "Marcus Tullo";
    // The fee equals all the gold, which still suffices. It is charged once and also becomes the
    // salary.
    state.freeAgents[4] = agent("Titus Arvo", 1000);
    ASSERT_EQ(signFreeAgent(state, 4), 2);
    const RosterWarrior& w = state.roster[2];
    EXPECT_EQ(w.name, "Titus Arvo");
    EXPECT_EQ(w.portrait, 33);
    EXPECT_EQ(w.careerWins, 12);
    EXPECT_EQ(w.careerKills, 3);
    EXPECT_EQ(w.seasonWins, 0);
    EXPECT_EQ(w.salary, 1000);
    EXPECT_EQ(w.contractSeasons, 1);
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.baseIntangibles, 64);
    EXPECT_EQ(state.ludus.gold, 0);
    // The cleared name is what empties the entry; the fee stays behind in it, so a fee does not
    // prove that an agent is there.
    EXPECT_EQ(state.freeAgents[4].name, "");
    EXPECT_EQ(state.freeAgents[4].signingFee, 1000);
    EXPECT_EQ(signFreeAgent(state, 4), 0);
}

// Pool rows: shown for an agent; signable with room and the fee covered, or as the rescue of
// an empty roster.
TEST_F(Newcomers, PoolOffersWhatCanBeSigned)
{
    // The rescue is an entry from 1 to 5, or 0 for none. A price of 0 does not by itself mean no
    // rescue, as the debt case shows.
    struct Case {
        const char* what;
        std::array<bool, 3> occupied;
        double gold;
        std::array<int, 5> fees;  // 0 = empty entry
        std::array<bool, 5> signable;
        int rescue;
        int price;  // of the rescue agent
        std::array<int, 3> daysAway = {0, 0, 0};
    };
    // A rescue comes when a slot is free and nobody can fight, because the roster is empty or
    // everybody in it is away. The cheapest agent is picked, the lower entry on a tie: of two at
    // 300, entry 2. He costs his fee or the gold at hand, whichever is less, and nothing in debt:
    // 300 against 150 gold costs 150, 250 against -40 costs 0. Other agents need a free slot and a
    // covered fee.
    const std::vector<Case> cases = {
        {"room, fee equal and one above",
         {true, false, true},
         500,
         {500, 501, 0, 200, 800},
         {true, false, false, true, false},
         0,
         0},
        {"full roster",
         {true, true, true},
         5000,
         {500, 501, 0, 200, 800},
         {false, false, false, false, false},
         0,
         0},
        {"empty roster: cheapest whatever the gold",
         {false, false, false},
         150,
         {500, 300, 0, 300, 800},
         {false, true, false, false, false},
         2,
         150},
        {"empty roster, debt",
         {false, false, false},
         -40,
         {500, 300, 0, 250, 800},
         {false, false, false, true, false},
         4,
         0},
        {"everybody away, a slot free: cheapest whatever the gold",
         {true, false, true},
         150,
         {500, 300, 0, 300, 800},
         {false, true, false, false, false},
         2,
         150,
         {3, 0, 1}},
        {"one of two can fight: no rescue",
         {true, false, true},
         150,
         {500, 300, 0, 300, 800},
         {false, false, false, false, false},
         0,
         0,
         {3, 0, 0}},
        {"everybody away, no slot free",
         {true, true, true},
         5000,
         {500, 300, 0, 300, 800},
         {false, false, false, false, false},
         0,
         0,
         {1, 2, 3}},
        {"empty roster, rich",
         {false, false, false},
         700,
         {500, 300, 0, 250, 800},
         {true, true, false, true, false},
         4,
         250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = state;
        for (int k = 1; k <= 3; ++k) {
            s.roster[k].name = c.occupied[static_cast<std::size_t>(k - 1)] ? "Someone" : "";
            // The fixture left 4 days away in all slots, so this must be written even where a case
            // wants 0.
            s.roster[k].daysAway = c.daysAway[static_cast<std::size_t>(k - 1)];
            s.roster[k].questKind.clear();
        }
        for (int k = 1; k <= 5; ++k) {
            const int fee = c.fees[static_cast<std::size_t>(k - 1)];
            s.freeAgents[k] = fee ? agent("Agent " + std::to_string(k), fee) : FreeAgent{};
        }
        s.ludus.gold = c.gold;
        const PoolView view = freePoolView(s);
        for (std::size_t i = 0; i < 5; ++i) {
            // An agent is shown even where he cannot be signed, as with a full roster; what hides
            // a row is an empty entry.
            EXPECT_EQ(view[i].shown, c.fees[i] != 0) << i;
            EXPECT_EQ(view[i].signable, c.signable[i]) << i;
        }
        EXPECT_EQ(rescueAgent(s), c.rescue);
        if (c.rescue) {
            EXPECT_EQ(signingPrice(s, c.rescue), c.price);
            // The row names the price charged, not the fee the salary is set at.
            EXPECT_EQ(view[static_cast<std::size_t>(c.rescue - 1)].feeLine,
                      "Signing Fee: " + std::to_string(c.price) + " Gold");
            // Must be read before the signing, which fills this slot.
            const int slot = firstEmptyRosterSlot(s);
            ASSERT_EQ(signFreeAgent(s, c.rescue), slot);
            EXPECT_EQ(s.ludus.gold, c.gold - c.price);
            // The salary is the full fee even when less was paid: 300 for the agent signed for
            // 150.
            EXPECT_EQ(s.roster[slot].salary, c.fees[static_cast<std::size_t>(c.rescue - 1)]);
            // The newcomer can fight at once, so the need for a rescue ends with him.
            EXPECT_EQ(rescueAgent(s), 0);
        }
    }
}

TEST_F(Newcomers, PoolRowTexts)
{
    state.freeAgents[1] = agent("Titus Arvo", 310);
    // The view counts from 0, so [0] is entry 1. Its name line carries career wins, losses and
    // kills, and stats[2] is Agility.
    const PoolRow row = freePoolView(state)[0];
    EXPECT_EQ(row.nameLine, "Titus Arvo  12-8-3");
    EXPECT_EQ(row.feeLine, "Signing Fee: 310 Gold");
    EXPECT_EQ(row.age, "30");
    EXPECT_EQ(row.stats[2], "62");
}

}  // namespace
}  // namespace corvale::test
