/*
 * Tests both the game under the soak and the checks the soak relies on. The first test plays whole
 * games from fixed seeds and turns the faults they gathered into test failures. The others begin
 * from a new game, change the state by hand as a table of cases tells, and compare whether a
 * SoakFaults list stays empty with what the case expects. Single states go to checkInvariants,
 * pairs of states to CheckedPlayer or checkLeagueStatsOverADay, and the money of a day end to a
 * MoneyLedger behind a LedgerDay. The altered state is made anew for each case, so one case's
 * change cannot reach the next.
 */
#include "soak/soak.h"

#include <gtest/gtest.h>

#include "roster/roster_slots.h"
#include "support/fixture_lists.h"

namespace corvale::test {
namespace {

// A few whole games of every season length, a random player clicking through the screens'
// rules; the long run is corvale_soak (CTest label "soak").
TEST(Soak, AFewWholeGamesKeepEveryInvariant)
{
    const TextLists lists = fixtureLists();
    int seasons = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const SoakRun run = soakGame(seed, 3, lists);
        for (const std::string& line : run.faults.lines)
            ADD_FAILURE() << "soak seed " << seed << ": " << line;
        seasons += run.seasons;
    }
    // Six seeds times three seasons. A game that stopped early fails here even if it left no fault
    // line.
    EXPECT_EQ(seasons, 18);
}

// The invariants catch what they are there for.
TEST(Soak, TheChecksSeeABrokenState)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(4);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    SoakFaults clean;
    // The untouched state has to pass first; otherwise a case below could succeed on a fault that
    // was there before its change.
    checkInvariants(s, "new game", clean, {.betweenMatchDays = true});
    // The message calls front(), which needs a line to exist. GoogleTest evaluates the streamed
    // part only when the expectation fails, and then there is one.
    EXPECT_TRUE(clean.empty()) << clean.lines.front();

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture: a case works from
        // its argument and constants alone.
        void (*breakIt)(GameState&);
    };
    const Case cases[] = {
        {"primary out of range", [](GameState& g) { g.ludus.primarySlot = 4; }},
        {"gold not a number", [](GameState& g) { g.ludus.gold = std::nan(""); }},
        {"a quote in a name", [](GameState& g) { g.roster[1].name = "Gaius \"Red\""; }},
        {"a line feed in the news", [](GameState& g) { g.dayLog.headline = "a\nb"; }},
        {"season kills above wins", [](GameState& g) { g.league[2].seasonKills = 99; }},
        {"a gap in the Tome",
         [](GameState& g) {
             // Written straight to index HallSlots while the case fills no slot before it, which
             // leaves the gap.
             g.tome[HallSlots] = {"Late Champion", 1, 0, 0, 1};
         }},
        {"eight league warriors", [](GameState& g) { g.league[9].name.clear(); }},
        {"no portrait", [](GameState& g) { g.league[3].portrait = 0; }},
        {"a training plan past intensive", [](GameState& g) { g.roster[1].trainingSpeed = 3; }},
        {"a championship seed past the league", [](GameState& g) { g.championship.seed2 = 11; }},
        {"one warrior in two of the day's matches",
         [](GameState& g) { g.rivalMatches[2].sideA = g.rivalMatches[1].sideB; }},
        {"two champions of one season",
         [](GameState& g) {
             // The two entries differ in name and in their other figures but both end in 1, the
             // value they must not share.
             g.tome[1] = {"First Champion", 3, 1, 0, 1};
             g.tome[2] = {"Second Champion", 4, 0, 1, 1};
         }},
        {"a current stat off its base and boosts", [](GameState& g) { g.roster[2].agility += 3; }},
        {"an Intangibles boost that nothing holds",
         [](GameState& g) { g.roster[3].intangibles += 1; }},
        {"a brew boost held after the brew", [](GameState& g) { g.roster[1].speed += 7; }},
        {"a glory win's 3 on Intangibles only",
         [](GameState& g) { g.roster[1].intangibles += GloryBonus; }},
        {"a league stat below 0", [](GameState& g) { g.league[5].durability = -6; }},
        {"a signed agent still in the pool",
         [](GameState& g) {
             // Name, portrait and age are copied together, since a name alone may repeat between
             // two different warriors.
             FreeAgent& a = g.freeAgents[2];
             a.name = g.roster[1].name;
             a.portrait = g.roster[1].portrait;
             a.age = g.roster[1].age;
         }},
        {"a league warrior on the roster too",
         [](GameState& g) {
             g.league[4].name = g.roster[3].name;
             g.league[4].portrait = g.roster[3].portrait;
             g.league[4].age = g.roster[3].age;
         }},
    };
    for (const Case& c : cases) {
        GameState broken = s;
        c.breakIt(broken);
        SoakFaults faults;
        checkInvariants(broken, c.what, faults, {.betweenMatchDays = true});
        // Some fault is enough, whichever rule reported it, so a case should break one rule only;
        // its label does not select the rule.
        EXPECT_FALSE(faults.empty()) << c.what;
    }

    // A boost a brew holds today is no fault; the recruits count while the draft is open.
    GameState brewed = s;
    brewed.roster[1].brewTaken = 2;
    // The boost is recorded and the current stat raised by the same 7. The case above that raises
    // Speed by 7 without this record expects a fault.
    brewed.roster[1].brewBoostSpeed = 7;
    brewed.roster[1].speed += 7;
    // Shared by the later checks that also expect no fault, so a line left by one of them would
    // show at the next as well.
    SoakFaults none;
    checkInvariants(brewed, "a brew today", none, {.betweenMatchDays = true});
    EXPECT_TRUE(none.empty()) << none.lines.front();
    // A glory win's 3 the book says he holds, on all five or (after a reset) on Intangibles
    // only, is no fault; on part of the four combat stats it is. Nor is a league stat below 0
    // by Rig The Match's 5.
    struct GloryCase {
        const char* what;
        // Whether the current combat stats carry the bonus; combatHeld is what the book claims for
        // them. A fault is expected where the two disagree, as in the third case: stats up by 3,
        // book at 0.
        bool onCombatStats;
        int combatHeld;
        bool fault;
    };
    for (const GloryCase& c : {GloryCase{"held on all five", true, GloryBonus, false},
                               GloryCase{"reset on the four", false, 0, false},
                               GloryCase{"the book's reset the stats' not", true, 0, true}}) {
        GameState glorious = s;
        RosterWarrior& w = glorious.roster[2];
        w.intangibles += GloryBonus;
        if (c.onCombatStats)
            for (const Stat stat : CombatStats) currentStat(w, stat) += GloryBonus;
        GloryBook book;
        // The entry sits at index 1 while the warrior stands in roster slot 2; it carries his name
        // and portrait beside the points held on the combat stats and on Intangibles.
        book[1] = {w.name, w.portrait, c.combatHeld, GloryBonus};
        SoakFaults faults;
        checkInvariants(glorious, c.what, faults, {.betweenMatchDays = true}, book);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what;
    }
    GameState rigged = s;
    // Marks the same league slot whose stat is lowered next. The -2 stays within the 5 points; the
    // table's case with -6 marks no slot and expects a fault.
    rigged.dayLedger.riggedSlot = 5;
    rigged.league[5].durability = -2;
    checkInvariants(rigged, "a rigged opponent below 0", none, {.betweenMatchDays = true});
    EXPECT_TRUE(none.empty()) << none.lines.front();

    GameState draft = s;
    draft.draftRecruits[3].name = draft.roster[2].name;
    draft.draftRecruits[3].portrait = draft.roster[2].portrait;
    draft.draftRecruits[3].age = draft.roster[2].age;
    // The same state is judged twice. With the default options a recruit entry equal to a roster
    // warrior is let be; with draftOpen set, below, it counts as one person in two places.
    checkInvariants(draft, "a drafted recruit's entry", none, {});
    EXPECT_TRUE(none.empty()) << none.lines.front();
    SoakFaults twice;
    checkInvariants(draft, "a recruit on the roster while the draft is open", twice,
                    {.draftOpen = true});
    EXPECT_FALSE(twice.empty());
}

// From one step to the next: the money moves only by what the step's rules pay, the contract
// close pays every salary or lets its warrior go, and the dead are gone.
TEST(Soak, TheStepChecksSeeABrokenStep)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(4);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    for (RosterWarrior& w : s.roster) {
        w.contractSeasons = 2;
        // Equal salaries make the sums easy to follow: three warriors at 300 cost 900 at the
        // contract close, so a close that takes 600 has left one out.
        w.salary = 300;
        w.careerWins = 4;
        w.careerLosses = 2;
    }
    s.ludus.gold = 5000;

    struct Case {
        const char* what;
        // The step's name is handed to afterStep and matters to the result: 900 gold less is right
        // for "contract close", while "nextse" allows no movement.
        const char* step;
        bool fault;
        void (*stepIt)(GameState&);
    };
    const Case cases[] = {
        {"nothing moves", "nextse", false, [](GameState&) {}},
        {"gold from nowhere", "nextse", true, [](GameState& g) { g.ludus.gold += 100; }},
        {"Influence from nowhere", "nextse", true, [](GameState& g) { g.ludus.influence += 1; }},
        {"the close pays three salaries", "contract close", false,
         [](GameState& g) { g.ludus.gold -= 900; }},
        {"the close forgets a salary", "contract close", true,
         [](GameState& g) { g.ludus.gold -= 600; }},
        {"the close pays one renewed in the talks again", "contract close", true,
         [](GameState& g) { g.ludus.gold -= 900; }},
        {"kept without a contract", "contract close", true,
         [](GameState& g) {
             // All three salaries are paid here, so the money is right and the expired contract is
             // what remains to be found.
             g.ludus.gold -= 900;
             g.roster[2].contractSeasons = 0;
         }},
        {"a death's warrior still on the roster", "day", true,
         [](GameState& g) {
             const RosterWarrior& w = g.roster[1];
             // The fatal loss is counted in: 4 wins and 2 losses become 4 and 3. The entry itself
             // is in order; the fault is that slot 1 was not emptied.
             g.memorial[1] = {w.name, w.careerWins, w.careerLosses + 1, 0, "Killed by Brew"};
         }},
        {"a death's warrior gone", "day", false,
         [](GameState& g) {
             const RosterWarrior& w = g.roster[1];
             // w refers into the roster slot, so the Memorial entry must be written before
             // emptyRosterSlot clears what it reads.
             g.memorial[1] = {w.name, w.careerWins, w.careerLosses + 1, 0, "Killed by Brew"};
             emptyRosterSlot(g, 1);
         }},
        {"a league death's warrior still in the league", "day", true,
         [](GameState& g) {
             const LeagueWarrior& w = g.league[5];
             g.memorial[1] = {w.name, w.careerWins, w.careerLosses + 1, w.careerKills,
                              "Killed in Battle"};
         }},
    };
    for (const Case& c : cases) {
        SoakFaults faults;
        CheckedPlayer player(1, faults);
        GameState before = s;
        // The set-up hangs on the word "renewed" in the case's label, so rewording the label
        // changes the test. With slot 3 already settled the close owes 600, and the 900 taken is a
        // fault.
        if (std::string(c.what).find("renewed") != std::string::npos)
            before.roster[3].contractSettled = 1;
        // The first call gives the player the state that the second is compared with. It must
        // leave no fault, or the result of the step itself could not be told.
        player.afterStep(before, "eos");
        ASSERT_TRUE(faults.empty()) << faults.lines.front();
        GameState after = before;
        c.stepIt(after);
        player.afterStep(after, c.step);
        EXPECT_EQ(!faults.empty(), c.fault)
            << c.what << (faults.empty() ? "" : ": " + faults.lines.front());
    }
}

// Injured, with `held` of his Strength in the injury and none of his other stats.
void brokenLeg(LeagueWarrior& w, int strength, int held)
{
    w.injury = "Broken Leg";
    w.injuryDays = 11;
    w.strength = strength;
    // What the injury holds still counts as his: Strength 0 with 10 held stands for 10.
    w.injuryStrengthLoss = held;
    w.injurySpeedLoss = w.injuryAgilityLoss = w.injuryDurabilityLoss = 0;
}

// Over a day a league warrior keeps his stats with what his injury holds of them, but for the
// day's bonuses; a take-back that gives or loses points shows.
TEST(Soak, TheDayCheckSeesALeagueWarriorGainOrLosePoints)
{
    const TextLists lists = fixtureLists();
    GameState start;
    SeededRandom rng(4);
    startNewGame(start, rng, lists, SeasonEndDayQuick);
    // Strength 10, Speed 12, Agility 8, Durability 5 of his own, and a "brew" day's 25.
    const auto fights = [](LeagueWarrior& w, int bonus) {
        w.strength = 10 + bonus;
        w.speed = 12 + bonus;
        w.agility = 8 + bonus;
        w.durability = 5 + bonus;
    };
    fights(start.league[3], BrewMatchBonus);
    start.dayLedger.brewBonusSlot = 3;

    struct Case {
        const char* what;
        // The league slot of the day's glory winner, 0 for none. The 3 in the table means slot 3,
        // not the bonus of 3 points.
        int gloryWinner;
        bool fault;
        void (*day)(GameState&);
    };
    // Struck in the match for 16 of his 35 Strength: with the bonus gone, 0 left and 10 held.
    const Case cases[] = {
        {"the bonus taken back", 0, false, [](GameState&) {}},
        {"the bonus kept", 0, true, [](GameState& g) { g.league[3].strength += BrewMatchBonus; }},
        {"injured, the take-back within what he has", 0, false,
         [](GameState& g) { brokenLeg(g.league[3], 0, 10); }},
        {"injured, the take-back floored and nothing more", 0, true,
         [](GameState& g) { brokenLeg(g.league[3], 0, 16); }},
        {"a glory win's 3", 3, false,
         [](GameState& g) {
             LeagueWarrior& w = g.league[3];
             w.strength += GloryBonus;
             w.speed += GloryBonus;
             w.agility += GloryBonus;
             w.durability += GloryBonus;
         }},
        {"the next day's bonus given to him again", 0, false,
         [](GameState& g) {
             g.league[3].strength += BrewMatchBonus;
             g.league[3].speed += BrewMatchBonus;
             g.league[3].agility += BrewMatchBonus;
             g.league[3].durability += BrewMatchBonus;
             // The raised stats need this mark with them. In the case of the bonus kept, Strength
             // is up with the slot left at 0, and that is a fault.
             g.dayLedger.brewBonusSlot = 3;
         }},
    };
    for (const Case& c : cases) {
        GameState end = start;
        // The day's end starts with the bonus gone from the stats and, next, from the ledger, so a
        // case that changes nothing is a correct take-back.
        fights(end.league[3], 0);
        end.dayLedger.brewBonusSlot = 0;
        c.day(end);
        SoakFaults faults;
        // For Strength the start is worth 35 - 25 = 10. An end of 0 with 10 held matches; 0 with
        // 16 held makes 16, six points from nowhere.
        checkLeagueStatsOverADay(start, end, c.gloryWinner, c.what, faults);
        EXPECT_EQ(!faults.empty(), c.fault)
            << c.what << (faults.empty() ? "" : ": " + faults.lines.front());
    }
}

// The day end's stretches are booked one by one: money that comes from no rule shows at the
// stretch it came in.
TEST(Soak, TheLedgerBooksTheDayEndStretchByStretch)
{
    const TextLists lists = fixtureLists();
    struct Case {
        const char* what;
        double extraInTheMatch, extraInTheRewards;
        // Text looked for in the fault line, so it has to match the step name LedgerDay gives that
        // stretch.
        const char* fault;  // "" = none
    };
    for (const Case& c : {Case{"as the rules pay", 0, 0, ""},
                          Case{"gold in the match", 40, 0, "the pre-fight payment and the match"},
                          Case{"gold with the rewards", 0, 25, "the match's rewards"}}) {
        GameState s;
        SeededRandom rng(4);
        startNewGame(s, rng, lists, SeasonEndDayQuick);
        SoakFaults faults;
        MoneyLedger ledger(faults);
        ledger.open(s);
        // LedgerDay copies the state as the day's beginning and the ledger was opened on the same
        // money, so both must come before any gold moves.
        LedgerDay day(s, rng, lists, ledger, "day");
        s.dayLedger.earnings = 300;  // the pre-fight payment
        s.ludus.gold += 300 + c.extraInTheMatch;
        // Closes the first stretch: the ledger expects the 300 of earnings, so the case with 40
        // more moves 340 and is reported.
        day.pause(0);
        // Set only after the pause, so the match stretch is booked without this win and the
        // rewards stretch with it.
        s.match.playerWon = 1;
        s.match.influenceGained = 2;  // as the box score shows
        s.ludus.influence += 2;
        s.ludus.gold += c.extraInTheRewards;
        day.showBoxScore();
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.lines.front();
        } else {
            // Exactly one line, because the ledger reopens its books after a fault too: the 40
            // gold from the match is not reported again with the rewards.
            ASSERT_EQ(faults.lines.size(), 1u) << c.what;
            EXPECT_NE(faults.lines[0].find(c.fault), std::string::npos) << faults.lines[0];
        }
    }
}

// From one step to the next: the halls never shrink, a warrior keeps his career, and the
// Memorial keeps the career of a warrior who died.
TEST(Soak, TheStepChecksSeeALostRecord)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(4);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    s.roster[1].careerWins = 6;
    s.roster[1].careerLosses = 2;
    s.roster[1].careerKills = 1;
    // Gives the case that empties the Memorial something to lose, and is why the newly killed
    // warrior is entered at 2.
    s.memorial[1] = {"Old Fallen", 1, 1, 0, "Killed in Battle"};
    const std::string name = s.roster[1].name;

    struct Case {
        const char* what;
        bool fault;
        // The name comes in as an argument because these lambdas cannot capture it.
        void (*step)(GameState&, const std::string&);
    };
    const Case cases[] = {
        {"a win more", false, [](GameState& g, const std::string&) { ++g.roster[1].careerWins; }},
        {"a win less", true, [](GameState& g, const std::string&) { --g.roster[1].careerWins; }},
        {"the Memorial emptied", true,
         [](GameState& g, const std::string&) { g.memorial[1] = {}; }},
        {"killed, in the Memorial with the fatal loss", false,
         [](GameState& g, const std::string& n) {
             // His 6 wins, 2 losses and 1 kill with the fatal loss added: 6, 3, 1.
             g.memorial[2] = {n, 6, 3, 1, "Killed in Battle"};
             emptyRosterSlot(g, 1);
         }},
        {"killed, in the Memorial with his career cleared", true,
         [](GameState& g, const std::string& n) {
             g.memorial[2] = {n, 0, 0, 0, "Killed in Battle"};
             emptyRosterSlot(g, 1);
         }},
    };
    for (const Case& c : cases) {
        SoakFaults faults;
        CheckedPlayer player(1, faults);
        player.afterStep(s, "before");
        ASSERT_TRUE(faults.empty()) << faults.lines.front();
        GameState next = s;
        c.step(next, name);
        player.afterStep(next, "after");
        // Only lines that speak of a record or the Memorial count, so another complaint about a
        // hand-made step does not decide a case. Rewording those fault texts would make the
        // expected faults go unseen here.
        bool stepFault = false;
        for (const std::string& line : faults.lines)
            stepFault = stepFault || line.find("record") != std::string::npos ||
                        line.find("Memorial") != std::string::npos;
        EXPECT_EQ(stepFault, c.fault) << c.what;
    }
}

}  // namespace
}  // namespace corvale::test
