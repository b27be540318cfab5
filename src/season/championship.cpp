/*
 * Runs the four-seed championship on the seeds held in GameState, where a beaten seed is 0 and one
 * special value stands for the school's fighter. For the player, openBracket shows the state, a
 * begin function marks the next match, and semicode or ficode cleans up afterwards and names the
 * next screen. Without a contender, playRivalSemiFinals must run before playRivalFinal, which
 * reads the finalists it stored. Both paths decide simulated matches in simulateChampionshipMatch,
 * which zeroes the loser's seeds so that survivor can find who is left.
 */
#include "season/championship.h"

#include "match/fight_sounds.h"
#include "match/match_day_end.h"
#include "roster/favour_boost.h"
#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr std::array<std::string_view, 19> GrowlSounds = {
    "growl1.wav",  "growl2.wav",  "growl3.wav",  "growl4.wav",  "growl5.wav",
    "growl6.wav",  "growl7.wav",  "growl8.wav",  "growl9.wav",  "growl10.wav",
    "growl11.wav", "growl12.wav", "growl13.wav", "growl14.wav", "growl15.wav",
    "growl16.wav", "growl17.wav", "growl18.wav", "growl19.wav"};

// Joins the five sound tables into one. The growls fill 19 of the 37 places, so the other four
// tables must supply exactly 18: fewer would leave empty names at the end, more would write past
// the array.
constexpr std::array<std::string_view, 37> makeSimulationSounds()
{
    std::array<std::string_view, 37> table{};
    std::size_t k = 0;
    for (std::string_view s : FistHitSounds) table[k++] = s;
    for (std::string_view s : SwordHitSounds) table[k++] = s;
    for (std::string_view s : MissSounds) table[k++] = s;
    for (std::string_view s : BlockSounds) table[k++] = s;  // its fifth is "sword.wav"
    for (std::string_view s : GrowlSounds) table[k++] = s;
    return table;
}

// Slots count from 1, so the 0 of a beaten seed fails this test too.
bool validLeagueSlot(int slot)
{
    return slot >= 1 && slot <= LeagueSlots;
}

bool isSchoolSeed(std::int32_t seed)
{
    return seed == ChampionshipPlayerSeed;
}

template <typename W>
std::string injuryCaption(const W& w)
{
    // Both tests matter: an injury name still stored for a healthy warrior is not shown.
    if (w.injury.empty() || w.isHealthy()) return {};
    return w.injury + " " + std::to_string(w.injuryPercent) + "%";
}

std::string seedInjury(const GameState& s, std::int32_t seed)
{
    // The school's seed is tested first because it is a marker, not a league slot to look up; its
    // warrior is found through primarySlot.
    if (isSchoolSeed(seed)) {
        const int slot = s.ludus.primarySlot;
        if (slot < 1 || slot > RosterSlots) return {};
        return injuryCaption(s.roster[slot]);
    }
    if (!validLeagueSlot(seed)) return {};
    return injuryCaption(s.league[seed]);
}

// The survivor of semi-final 1 (seeds 1 and 2) or 2 (seeds 3 and 4): the first non-zero seed.
std::int32_t survivor(const Championship& c, int semiFinal)
{
    // With seed1 = 0 and seed2 = 7 this gives 7. Before the semi-final is decided it simply gives
    // the first seed, and if both are beaten it gives 0.
    const std::int32_t first = semiFinal == 1 ? c.seed1 : c.seed3;
    return first != 0 ? first : (semiFinal == 1 ? c.seed2 : c.seed4);
}

// Simulates semi-final 1 or 2 between its two seeds; returns the winner.
int simulateSemiFinal(GameState& s, RandomSource& rng, int semiFinal, int lo, int hi)
{
    const Championship& c = s.championship;
    const int a = semiFinal == 1 ? c.seed1 : c.seed3;
    const int b = semiFinal == 1 ? c.seed2 : c.seed4;
    return simulateChampionshipMatch(s, rng, a, b, lo, hi);
}

void clearChampionshipMatch(GameState& s)
{
    s.boxScore = BoxScore{};
    s.match.playerBleeding = 0;
    s.match.opponentBleeding = 0;
    // A favour's cost paid during the match (the pouches of gold) can take the gold below 0; as
    // after a regular day, the school carries no debt out of the match.
    if (s.ludus.gold < 0) s.ludus.gold = 0;
}

void countDownFavour(GameState& s)
{
    ActiveFavor& f = s.activeFavor;
    // A favour with 1 day left drops to 0 and ends in this same call; one already at 0 is not
    // lowered further but still goes to endFavour.
    if (f.daysLeft > 0) f.daysLeft -= 1;
    if (f.daysLeft <= 0) endFavour(s);
}

void showPendingFuneral(GameState& s, const std::function<void()>& showFuneral)
{
    // The notice is taken first, so that happens even when no showFuneral callback was given.
    if (takeFuneralNotice(s) && showFuneral) showFuneral();
}

}  // namespace

const std::array<std::string_view, 37> SimulationSounds = makeSimulationSounds();

namespace {

// Seed 1-4 of the bracket (4 for any other number), writable through a non-const bracket.
template <typename C>
auto& seedField(C& c, int seed)
{
    // C is deduced as const Championship when called from seedValue, so this one switch yields
    // both the writable and the read-only reference.
    switch (seed) {
        case 1:
            return c.seed1;
        case 2:
            return c.seed2;
        case 3:
            return c.seed3;
        default:
            return c.seed4;
    }
}

}  // namespace

std::int32_t& seedRef(Championship& c, int seed)
{
    return seedField(c, seed);
}

std::int32_t seedValue(const Championship& c, int seed)
{
    return seedField(c, seed);
}

int simulateChampionshipMatch(GameState& s, RandomSource& rng, int sideA, int sideB, int randomLo,
                              int randomHi)
{
    // A side that is no warrior loses without a match.
    if (!validLeagueSlot(sideA) || !validLeagueSlot(sideB))
        return validLeagueSlot(sideA) ? sideA : validLeagueSlot(sideB) ? sideB : 0;
    const int ratingA = s.league[sideA].rating();
    const int ratingB = s.league[sideB].rating();
    int totalA = 0, totalB = 0;
    // Ratings 200 and 230 with draws 120 and 90 tie at 320, so both sides draw again; 150 and 100
    // then give 350 to 330 and side A wins. The range must hold more than one value, or equal
    // ratings would loop forever. With the bracket's 40 to 220, a rating gap above 180 cannot be
    // overturned.
    do {
        totalA = ratingA + rng.randomInt(randomLo, randomHi);
        totalB = ratingB + rng.randomInt(randomLo, randomHi);
    } while (totalA == totalB);
    const int winner = totalA > totalB ? sideA : sideB;
    const int loser = winner == sideA ? sideB : sideA;
    s.league[winner].seasonWins += 1;
    s.league[loser].seasonLosses += 1;
    // The caller passes league slots, not seed numbers, so all four seeds are searched for the
    // loser.
    for (int seed = 1; seed <= 4; ++seed) {
        std::int32_t& value = seedRef(s.championship, seed);
        if (value == loser) value = 0;
    }
    return winner;
}

std::string seedName(const GameState& s, std::int32_t seed)
{
    if (isSchoolSeed(seed)) {
        const int slot = s.ludus.primarySlot;
        return slot >= 1 && slot <= RosterSlots ? s.roster[slot].name : std::string();
    }
    return validLeagueSlot(seed) ? s.league[seed].name : std::string();
}

BracketView openBracket(GameState& s)
{
    // Opening the bracket changes the state, so this is not a pure display query.
    s.manager.ratingPointsNextSeason = 1;
    const Championship& c = s.championship;
    BracketView v;
    v.finalView = c.playerInFinal == 1;
    for (int seed = 1; seed <= 4; ++seed) v.names[seed] = seedName(s, seedValue(c, seed));
    // In the final view the injuries and semi-final buttons keep their empty and false defaults.
    if (v.finalView) {
        v.track = FinalTrack;
        v.finalist1 = seedName(s, survivor(c, 1));
        v.finalist2 = seedName(s, survivor(c, 2));
        v.finalButton = true;
    } else {
        v.track = SemiFinalTrack;
        for (int seed = 1; seed <= 4; ++seed) v.injuries[seed] = seedInjury(s, seedValue(c, seed));
        v.semiFinal1Button = isSchoolSeed(c.seed1) || isSchoolSeed(c.seed2);
        v.semiFinal2Button = isSchoolSeed(c.seed3) || isSchoolSeed(c.seed4);
    }
    return v;
}

void beginPlayerSemiFinal(GameState& s, int semiFinal)
{
    Championship& c = s.championship;
    // Remembered for semicode, which after a loss uses it to tell which semi-final is still to be
    // simulated.
    c.playerSemiFinal = semiFinal;
    c.semiFinalMatch = 1;
    c.finalMatch = 0;
}

void beginPlayerFinal(GameState& s)
{
    Championship& c = s.championship;
    c.semiFinalMatch = 0;
    c.finalMatch = 1;
    // A won semi-final leaves the fighter's orders in place, so the tactic lock flags have to be
    // reset here for the final.
    s.match.tacticLocked = 0;
    s.match.tacticJustLocked = 0;
}

const char* semicode(GameState& s, RandomSource& rng, const std::function<void()>& showFuneral)
{
    Championship& c = s.championship;
    const bool won = s.match.playerWon > 0;
    // Out of the championship, nothing of the match may outlive it; a finalist keeps his
    // Performance bonus and orders for the final.
    if (!won) clearMatchLeftovers(s);
    clearChampionshipMatch(s);
    showPendingFuneral(s, showFuneral);
    countDownFavour(s);

    if (won) {
        // The school's seed still stands after a win, so its place tells which semi-final was the
        // player's. With the school at seed 3, inFirst is false and semi-final 1 is simulated.
        const bool inFirst = isSchoolSeed(c.seed1) || isSchoolSeed(c.seed2);
        simulateSemiFinal(s, rng, inFirst ? 2 : 1, BracketSimulationLow, BracketSimulationHigh);
        c.playerInFinal = 1;
        return BracketScreen;
    }
    simulateSemiFinal(s, rng, c.playerSemiFinal == 1 ? 2 : 1, BracketSimulationLow,
                      BracketSimulationHigh);
    // The school's seed must go before survivor is asked: with the school at seed 1 and slot 5 at
    // seed 2, survivor would otherwise return the school instead of 5.
    for (int seed = 1; seed <= 4; ++seed) {
        std::int32_t& value = seedRef(c, seed);
        if (isSchoolSeed(value)) value = 0;
    }
    simulateChampionshipMatch(s, rng, survivor(c, 1), survivor(c, 2), BracketSimulationLow,
                              BracketSimulationHigh);
    return ChampionScreen;
}

const char* ficode(GameState& s, const std::function<void()>& showFuneral)
{
    // Unconditional, unlike in semicode, because no championship match follows the final. The
    // result is not looked at either: a win and a loss both lead to the champion screen.
    clearMatchLeftovers(s);
    clearChampionshipMatch(s);
    showPendingFuneral(s, showFuneral);
    return ChampionScreen;
}

std::string rivalLine(const GameState& s, int slot)
{
    if (!validLeagueSlot(slot)) return {};
    const LeagueWarrior& w = s.league[slot];
    return w.name + "  " + recordText(w.seasonWins, w.seasonLosses, w.seasonKills);
}

void playRivalSemiFinals(GameState& s, RandomSource& rng)
{
    Championship& c = s.championship;
    // Semi-final 1 draws its random numbers before semi-final 2. If only one seed of a pair is a
    // valid slot, that one goes through without a match or a change to its record.
    c.simulatedFinalist1 = simulateSemiFinal(s, rng, 1, RivalsSimulationLow, RivalsSimulationHigh);
    c.simulatedFinalist2 = simulateSemiFinal(s, rng, 2, RivalsSimulationLow, RivalsSimulationHigh);
}

int playRivalFinal(GameState& s, RandomSource& rng)
{
    s.manager.ratingPointsNextSeason = 2;
    const Championship& c = s.championship;
    // Returns the champion's slot, or 0 when neither stored finalist is a valid one.
    return simulateChampionshipMatch(s, rng, c.simulatedFinalist1, c.simulatedFinalist2,
                                     RivalsSimulationLow, RivalsSimulationHigh);
}

std::string_view drawSimulationSound(RandomSource& rng)
{
    // Nothing is remembered between calls, so the same sound can come up more than once in a
    // match.
    return drawEntry(rng, SimulationSounds);
}

}  // namespace corvale
