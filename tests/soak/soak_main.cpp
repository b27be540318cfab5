// The long soak: corvale_soak [games] [seasons per game] [first seed]. Plays the games from
// consecutive seeds, prints a failing seed with its faults (replay it with [first seed] and 1
// game; a soft-lock, a day that could not begin, is one of them) and a summary; exits 1 on a
// fault.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/soak.h"
#include "support/fixture_lists.h"

int main(int argc, char** argv)
{
    const long games = argc > 1 ? std::atol(argv[1]) : 100;
    const int seasons = argc > 2 ? std::atoi(argv[2]) : 10;
    const unsigned long long first = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const corvale::TextLists lists = corvale::test::fixtureLists();
    long failed = 0, stalled = 0, totalSeasons = 0, totalDays = 0, titles = 0;
    long rescues = 0, rescueReleases = 0, drawnAgents = 0;
    for (long g = 0; g < games; ++g) {
        const unsigned long long seed = first + static_cast<unsigned long long>(g);
        const corvale::test::SoakRun run = corvale::test::soakGame(seed, seasons, lists);
        totalSeasons += run.seasons;
        totalDays += run.days;
        titles += run.schoolTitles;
        stalled += run.stalled;
        rescues += run.rescues.signings;
        rescueReleases += run.rescues.releases;
        drawnAgents += run.rescues.drawn;
        if (run.faults.empty()) continue;
        ++failed;
        std::printf("FAILED seed %llu after %d seasons\n", seed, run.seasons);
        for (const std::string& line : run.faults.lines) std::printf("  %s\n", line.c_str());
    }
    std::printf(
        "soak: %ld games, %ld seasons, %ld regular days, %ld school titles, %ld rescues (%ld "
        "after a release, %ld agents drawn), %ld stalled, %ld failed\n",
        games, totalSeasons, totalDays, titles, rescues, rescueReleases, drawnAgents, stalled,
        failed);
    return failed == 0 ? 0 : 1;
}
