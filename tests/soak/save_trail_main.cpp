// The save trail: corvale_save_trail [games] [seasons per game] [first seed] [--expect FILE].
// Plays the soak's games (the same seeds, season lengths and random but legal player) and
// prints, after every regular day and every step of the season's end, a digest of what the
// game would save there: the saved game's text and "hof.sav"; then each game's digest of its
// whole trail, and one of all games.
//
// A change that only tidies must leave the whole print as it was: compare the prints of the
// tree before and after it (`diff`); the first line that differs names the seed, the day and
// the step where the games part. With --expect, only the games' digests are printed and
// compared with FILE's (CTest's `soak.trail` does this with tests/fixtures/soak/save_trail.txt):
// exit 1 names the first game that plays otherwise. A change that is meant to change the games
// writes the file anew (`corvale_save_trail 40 4 1 --totals > ...`) and says why.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/hall_of_fame_file.h"
#include "persistence/saved_game.h"
#include "soak/soak.h"
#include "support/fixture_lists.h"

namespace {

// FNV-1a, 64 bits: a digest that needs nothing outside the standard library.
std::uint64_t digest(std::string_view bytes, std::uint64_t h = 14695981039346656037ULL)
{
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

class TrailPlayer final : public corvale::test::RandomPlayer {
public:
    TrailPlayer(std::uint64_t seed, std::uint64_t gameSeed, bool printSteps)
        : RandomPlayer(seed), gameSeed_(gameSeed), printSteps_(printSteps)
    {
    }
    void afterStep(const corvale::GameState& s, const char* step) override
    {
        const std::uint64_t h =
            digest(corvale::hallOfFameText(s), digest(corvale::savedGameText(s)));
        total_ = digest(std::string_view(reinterpret_cast<const char*>(&h), sizeof h), total_);
        if (!printSteps_) return;
        std::printf("seed %llu season %d day %d %s %016llx\n",
                    static_cast<unsigned long long>(gameSeed_), s.calendar.season, s.calendar.day,
                    step, static_cast<unsigned long long>(h));
    }
    std::uint64_t total() const { return total_; }

private:
    std::uint64_t gameSeed_;
    bool printSteps_;
    std::uint64_t total_ = 14695981039346656037ULL;
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace corvale;
    bool totalsOnly = false;
    const char* expected = nullptr;
    std::vector<const char*> numbers;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--totals") == 0) {
            totalsOnly = true;
        } else if (std::strcmp(argv[a], "--expect") == 0 && a + 1 < argc) {
            totalsOnly = true;
            expected = argv[++a];
        } else {
            numbers.push_back(argv[a]);
        }
    }
    const long games = numbers.size() > 0 ? std::atol(numbers[0]) : 12;
    const int seasons = numbers.size() > 1 ? std::atoi(numbers[1]) : 3;
    const unsigned long long first =
        numbers.size() > 2 ? std::strtoull(numbers[2], nullptr, 10) : 1;
    const TextLists lists = test::fixtureLists();
    std::ostringstream totals;
    std::uint64_t all = 14695981039346656037ULL;
    for (long g = 0; g < games; ++g) {
        const unsigned long long seed = first + static_cast<unsigned long long>(g);
        // As soakGame begins a game.
        GameState s;
        SeededRandom rng(seed);
        test::startNewGame(s, rng, lists, test::soakSeasonLength(seed));
        TrailPlayer player(test::soakPlayerSeed(seed), seed, !totalsOnly);
        player.afterStep(s, "new game");
        for (int year = 0; year < seasons; ++year) {
            const test::SeasonPlayed played =
                test::playYear(s, rng, lists, attacks::arenaAttacks(), player);
            if (played.championshipScreen.empty()) break;
        }
        const std::uint64_t t = player.total();
        all = digest(std::string_view(reinterpret_cast<const char*>(&t), sizeof t), all);
        char line[64];
        std::snprintf(line, sizeof line, "seed %llu total %016llx\n", seed,
                      static_cast<unsigned long long>(t));
        totals << line;
    }
    char line[64];
    std::snprintf(line, sizeof line, "all %016llx\n", static_cast<unsigned long long>(all));
    totals << line;
    std::fputs(totals.str().c_str(), stdout);
    if (!expected) return 0;

    std::ifstream in(expected);
    std::stringstream want;
    want << in.rdbuf();
    if (!in) {
        std::printf("cannot read %s\n", expected);
        return 1;
    }
    std::istringstream got(totals.str()), was(want.str());
    std::string g, w;
    while (std::getline(was, w)) {
        if (!std::getline(got, g)) g.clear();
        if (g != w) {
            std::printf("the games play otherwise than %s: \"%s\" where it has \"%s\"\n", expected,
                        g.c_str(), w.c_str());
            return 1;
        }
    }
    if (std::getline(got, g)) {
        std::printf("%s ends before \"%s\"\n", expected, g.c_str());
        return 1;
    }
    return 0;
}
