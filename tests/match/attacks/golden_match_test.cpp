// Whole matches with fixed seeds: the set-up, the round driver and the four attack routines,
// kept as a commentary transcript beside this file (every line shown, every sound, every wait,
// in the order they happen), followed by the outcome and the bookkeeping that the attacks
// leave.
//
// The transcript is a record of what the game does today, not a check against the rules: it
// shows any change to a text, draw or step of a match, and a reviewer decides whether the
// change was meant. The rules themselves are checked by the driver and attack tests.
//
// To write the transcript afresh after an intended change, run the test with
// CORVALE_UPDATE_GOLDEN set to a folder outside the source tree, review the new file written
// there and copy it over; the test fails while the variable is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "match/round_driver.h"  // before the fakes of the driver

#include "match/attacks/attack_fixture.h"
#include "match/attacks/attack_routines.h"
#include "match/attacks/match_journal.h"
#include "match/fake_attacks.h"
#include "match/match_setup.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"

namespace corvale::attacks {
namespace {

const std::filesystem::path GoldenFile = test::keptTranscript("golden_match.txt");

struct Match {
    std::uint64_t seed;
    std::string matchType;
    int playerWp;  // the fighters meet again at these WP, so a match may end in a death
    int opponentWp;
    std::optional<FavourName> favour{};  // the favour in force
    std::optional<TraitName> trait{};    // the player's warrior's trait; none: the fixture's
    int combatTextSpeed = 3;             // 8 = wait for the space bar
};

std::string fight(const Match& m)
{
    GameState state = test::attackMatch();
    state.calendar.matchType = m.matchType;
    state.calendar.day = 4;
    RosterWarrior& w = state.roster[1];
    w.weaponName = "Broadsword";
    w.weaponDamageMin = 2;
    w.weaponDamageMax = 6;
    w.energy = 85;
    w.speed = w.baseSpeed = 70;
    w.agility = w.baseAgility = 75;
    w.careerWins = 5;
    w.contractSeasons = 2;
    w.salary = 400;
    LeagueWarrior& o = state.league[3];
    o.speed = 72;
    o.agility = 68;
    state.match.tacticLocked = 1;  // no orders screen
    if (m.favour) state.activeFavor = {std::string(m.favour->text()), "", 3, 1};
    if (m.trait) test::setTrait(w, m.trait);
    state.ui.combatTextSpeed = m.combatTextSpeed;
    SeededRandom rng(m.seed);
    TextLists lists = test::fixtureLists();
    test::MatchJournal journal;
    test::JournalPacer pacer(journal);
    test::JournalAudio audio(journal);
    test::JournalView view(journal);
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    test::RecordingHost host;

    const FightSetup setup = prepareMatch(state, rng);
    state.match.playerWp = m.playerWp;
    state.match.opponentWp = m.opponentWp;
    journal.note("setup: " + setup.commentary);
    const MatchEnd end = runMatch(ctx, arenaAttacks(), host);

    std::ostringstream out;
    out << "match type \"" << m.matchType << "\", seed " << m.seed;
    if (m.favour) out << ", favour \"" << m.favour->text() << "\"";
    if (m.trait) out << ", trait \"" << m.trait->text() << "\"";
    if (m.combatTextSpeed == 8) out << ", manual pacing";
    out << "\n";
    for (const std::string& line : journal.lines) out << line << "\n";
    out << "end "
        << (end == MatchEnd::Won    ? "won"
            : end == MatchEnd::Lost ? "lost"
                                    : "abandoned")
        << ", won " << state.match.playerWon << ", lost " << state.match.playerLost << "\n";
    out << "box " << state.boxScore.playerAttacks << "/" << state.boxScore.playerHits << " against "
        << state.boxScore.opponentAttacks << "/" << state.boxScore.opponentHits << "\n";
    out << "gold " << state.ludus.gold << ", funeral " << state.dayLog.deathToday << " "
        << state.dayLog.victimName << " by " << state.dayLog.killerName << "\n";
    if (!state.memorial[1].isEmpty())
        out << "memorial " << state.memorial[1].name << ", " << state.memorial[1].fate << "\n";
    out << "roster slot 1 \"" << state.roster[1].name << "\", league slot 3 \""
        << state.league[3].name << "\"\n";
    return out.str();
}

TEST(GoldenMatch, FixedSeedsGiveTheKeptTranscripts)
{
    std::string actual;
    for (const Match& m : {Match{20261231, "", 40, 40}, Match{3, "flamesword", 40, 40},
                           Match{11, "suddendeath", 25, 25}, Match{6, "suddendeath", 12, 40},
                           Match{29, "", 40, 40, FavourThornyShield, TraitAmbidextrous, 8}})
        actual += fight(m) + "\n";
    test::compareWithKeptTranscript(actual, GoldenFile);
}

}  // namespace
}  // namespace corvale::attacks
