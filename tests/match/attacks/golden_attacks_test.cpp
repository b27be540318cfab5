// A fixed-seed sequence of the four attack routines, kept as a transcript beside this file:
// every commentary, event line, sound, wait and the WP after each call.
//
// The transcript is a record of what the attacks do today, not a check against the rules: it
// shows any change to a text, draw or step, and a reviewer decides whether it was meant.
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

#include "match/attacks/attack_fixture.h"
#include "match/attacks/attack_routines.h"
#include "match/attacks/match_journal.h"
#include "support/fixture_lists.h"

namespace corvale::attacks {
namespace {

const std::filesystem::path GoldenFile = test::keptTranscript("golden_attacks.txt");

// Fights with the four routines in the order of a round in which the player's warrior leads
// and both sides win their extra attack, until the match is decided.
std::string transcript(std::uint64_t seed, const std::string& matchType)
{
    GameState state = test::attackMatch();
    state.calendar.matchType = matchType;
    RosterWarrior& w = state.roster[1];
    w.weaponName = "Broadsword";
    w.weaponDamageMin = 2;
    w.weaponDamageMax = 6;
    w.energy = 85;
    w.careerWins = 5;
    w.contractSeasons = 2;
    w.salary = 400;
    state.match.playerSpeedRating = 150;
    state.match.opponentSpeedRating = 140;
    SeededRandom rng(seed);
    TextLists lists = test::fixtureLists();
    test::MatchJournal journal;
    test::JournalPacer pacer(journal);
    test::JournalAudio audio(journal);
    test::JournalView view(journal);
    MatchContext ctx{state, rng, lists, pacer, audio, view};
    AttackRoutines& attacks = arenaAttacks();

    std::ostringstream out;
    out << "match type \"" << matchType << "\", seed " << seed << "\n";
    std::size_t lines = 0;
    auto after = [&](const char* call) {
        out << "-- " << call << "\n";
        for (; lines < journal.lines.size(); ++lines) out << journal.lines[lines] << "\n";
        out << "WP " << state.match.playerWp << " : " << state.match.opponentWp << "\n";
    };
    for (int round = 1; round <= 60 && !matchDecided(state.match); ++round) {
        out << "== round " << round << "\n";
        state.match.playerAttackSkipped = 0;
        attacks.youattack(ctx);
        after("youattack");
        if (state.match.opponentWp <= 0) break;
        state.match.playerHit = 0;
        attacks.youattackagain(ctx);
        after("youattackagain");
        if (matchDecided(state.match)) break;
        attacks.heattacks(ctx);
        after("heattacks");
        if (matchDecided(state.match)) break;
        attacks.heattacksagain(ctx);
        after("heattacksagain");
    }
    out << "won " << state.match.playerWon << " lost " << state.match.playerLost << "\n";
    out << "box " << state.boxScore.playerAttacks << "/" << state.boxScore.playerHits << " "
        << state.boxScore.opponentAttacks << "/" << state.boxScore.opponentHits << "\n";
    if (!state.memorial[1].isEmpty())
        out << "memorial " << state.memorial[1].name << " " << state.memorial[1].fate << "\n";
    out << "league slot 3 " << state.league[3].name << "\n";
    return out.str();
}

TEST(GoldenAttacks, AFixedSeedGivesTheKeptTranscript)
{
    const std::string actual =
        transcript(20261231, "flamesword") + "\n" + transcript(7, "suddendeath");
    test::compareWithKeptTranscript(actual, GoldenFile);
}

}  // namespace
}  // namespace corvale::attacks
