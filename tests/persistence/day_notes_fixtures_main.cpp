// Writes saved games of today's game whose day notes the tests keep
// (tests/fixtures/persistence/notes_*.sav, KeptSaves in tests/shell/kept_saves_test.cpp), so
// that every later version is tried on them:
//
//   corvale_day_notes_fixtures <folder> <the game's data folder> [games]
//
// It plays games from fixed seeds on the game's own lists, by the soak's random player, who
// first renames the warrior of roster slot 1 through the roster's rename rule (to a name with
// the notes' semicolon and colon, a comma and a letter of two bytes in it), and looks at every
// day the manager screen can save at: after a regular day's end, a new season's first day, and
// each regular day once more after its payment (every promotion the Influence covers ticked,
// the day begun, the pre-fight screen entered and left for the hub). Of these days it keeps
// - the first paid King's "brew" day whose notes are all telling: three clan names, a winner
//   and a loser of their own, a multiplier, the base earnings, the attendance bonus and the
//   earnings all different and neither 0 nor 1, the renamed warrior one of the news's names;
// - then, one at a time, the day that tells apart the most pairs of the notes' fields of one
//   kind that the days kept so far hold alike, until no day tells another pair apart.
// A paid day holds no stat-gain marks (the day's begin clears them), so the marks come from
// the days after a day's end. Each day kept is saved through the manager screen's save into a
// new folder, and its slot file is copied to <folder>/notes_n1_<name>.sav. The program prints
// for each where it was saved and the values its test checks, and last the pairs of fields no
// kept day tells apart. The same build writes the same files.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hub/promotions.h"
#include "matchday/arena_levels.h"
#include "matchday/day_hub.h"
#include "matchday/prefight.h"
#include "persistence/notes_fields.h"
#include "persistence/sample_game.h"
#include "persistence/save_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "roster/roster_rules.h"
#include "shell/load_game.h"
#include "shell/startup.h"
#include "soak/soak.h"
#include "state/text_rules.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace corvale;

namespace {

// Seasons each game is played for: the arena's first move up comes some forty wins in.
constexpr int Years = 4;

// The name slot 1's warrior is renamed to: the notes' own separators, a length's spelling, the
// file's item separator and a letter of two bytes (a text's length counts its bytes).
constexpr const char* RenamedName = "\u00c6butius; 7:Iron, the Bold";

struct SavableDay {
    GameState state;
    std::string where;
    test::SpelledNotes notes;
};

// The soak's random player, renaming first and noting every day the manager screen can save.
class FixturePlayer final : public test::RandomPlayer {
public:
    FixturePlayer(std::uint64_t seed, std::uint64_t gameSeed, std::vector<SavableDay>& days)
        : RandomPlayer(seed), gameSeed_(gameSeed), days_(days)
    {
    }

    void beforeDay(GameState& s, RandomSource& rng, const TextLists& lists) override
    {
        if (!renamed_) {
            const NameCheck check = checkNewName(RenamedName);
            if (check.result == NameCheck::Accepted && !s.roster[1].isEmpty())
                s.roster[1].name = check.name;
            renamed_ = true;
        }
        RandomPlayer::beforeDay(s, rng, lists);
        // The arena map's move up as soon as it is offered: an attendance bonus needs a crowd
        // that only the arenas above the first hold.
        for (int k = 1; k < ArenaLevelSlots; ++k)
            if (canPromoteArena(s, k)) promoteArena(s, k);
        // The renamed warrior fights whenever he can, so the news names him.
        if (s.roster[1].name == RenamedName && rowButtons(s, 1).primary) choosePrimary(s, 1);
    }

    // The day once more in a copy, paid and back on the hub; then the day itself.
    HeadlessDay playDay(GameState& s, RandomSource& rng, const TextLists& lists,
                        AttackRoutines& attacks) override
    {
        if (const auto* seeded = dynamic_cast<const SeededRandom*>(&rng)) {
            GameState paid = s;
            SeededRandom paidRng = *seeded;
            for (int row = 1; row <= static_cast<int>(Promotions.size()); ++row)
                if (!promotionBought(paid, row)) togglePromotion(paid, row);
            if (beginDay(paid) && enterPrefight(paid, paidRng))
                note(paid, "on the hub after the day's payment");
        }
        return RandomPlayer::playDay(s, rng, lists, attacks);
    }

    void afterStep(const GameState& s, const char* step) override
    {
        const std::string name = step;
        if (name == "day" && s.calendar.day < s.calendar.seasonEndDay)
            note(s, "on the roster screen after the day's end");
        if (name == "setu2") note(s, "on the roster screen of the new season's first day");
    }

private:
    // A day is noted when it may hold what the days kept need: the King or the "brew" bonus,
    // or a stat-gain mark.
    void note(const GameState& s, const std::string& when)
    {
        const DayLedger& d = s.dayLedger;
        bool marked = false;
        for (const auto* marks :
             {&d.strengthGainMark, &d.speedGainMark, &d.agilityGainMark, &d.durabilityGainMark,
              &d.intangiblesGainMark, &d.allStatsGainMark})
            for (const std::int32_t mark : *marks) marked = marked || mark != 0;
        if (!marked && d.kingAttends == 0 && d.brewBonusSlot == 0) return;
        auto notes = test::spellOutNotes(test::dayNotesOf(savedGameText(s)));
        if (!notes) return;
        days_.push_back({s,
                         "seed " + std::to_string(gameSeed_) + ", season " +
                             std::to_string(s.calendar.season) + " day " +
                             std::to_string(s.calendar.day) + ", " + when,
                         *notes});
    }

    std::uint64_t gameSeed_;
    std::vector<SavableDay>& days_;
    bool renamed_ = false;
};

using FieldPair = std::pair<int, int>;

// The pairs of fields of one kind that these notes hold apart.
std::set<FieldPair> toldApart(const test::SpelledNotes& notes)
{
    std::set<FieldPair> apart;
    const auto& f = notes.fields;
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = i + 1; j < f.size(); ++j)
            if (f[i].text == f[j].text && f[i].value != f[j].value)
                apart.emplace(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    return apart;
}

// A paid King's "brew" day whose every text differs from every other and whose payment's
// figures differ from one another and from the flags' and marks' 0 and 1.
bool tellingKingsBrewDay(const SavableDay& day)
{
    const GameState& s = day.state;
    const DayLedger& d = s.dayLedger;
    if (s.calendar.matchType != MatchTypeBrew || d.brewBonusSlot == 0 || d.kingAttends != 1)
        return false;
    const std::set<std::int32_t> figures = {d.baseEarnings, d.attendanceBonus, d.earnings};
    if (figures.size() != 3 || figures.count(0) || figures.count(1)) return false;
    std::set<std::string> texts;
    for (const test::SpelledField& f : day.notes.fields)
        if (f.text) {
            if (f.value.empty()) return false;
            texts.insert(f.value);
        }
    return texts.size() == 7 &&
           (s.dayLog.winnerName == RenamedName || s.dayLog.loserName == RenamedName);
}

// A text as a C++ literal, a letter beyond ASCII as its universal character name.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        char32_t letter = 0;
        const int length = decodeUtf8(text, i, letter);
        if (length > 1) {
            char name[16];
            std::snprintf(name, sizeof name, letter > 0xffff ? "\\U%08x" : "\\u%04x",
                          static_cast<unsigned>(letter));
            out += name;
        } else {
            if (text[i] == '"' || text[i] == '\\') out += '\\';
            out += text[i];
        }
        i += static_cast<std::size_t>(std::max(length, 1));
    }
    return out + "\"";
}

// The values the test checks of a day kept, as a row of its table.
void printEntry(const SavableDay& day, const std::string& file)
{
    const GameState& s = day.state;
    const DayLedger& d = s.dayLedger;
    const int opponent = s.match.opponentIndex;
    std::printf("    // %s: %s.\n", file.c_str(), day.where.c_str());
    std::printf("    {\"%s\", %d, %d, %d, %d,\n", file.c_str(), s.calendar.season, s.calendar.day,
                opponent, s.league[opponent].strength);
    std::printf("     {%s, %s, {%s, %s, %s},\n", quoted(s.calendar.matchType).c_str(),
                d.brewBonusSlot != 0 ? "true" : "false", quoted(s.dayLog.clanName[1]).c_str(),
                quoted(s.dayLog.clanName[2]).c_str(), quoted(s.dayLog.clanName[3]).c_str());
    std::printf("      %s, %s,\n", quoted(s.dayLog.winnerName).c_str(),
                quoted(s.dayLog.loserName).c_str());
    std::printf("      %d, %s, %d, %d, %d,\n", d.kingAttends, quoted(d.kingMultiplierText).c_str(),
                d.baseEarnings, d.attendanceBonus, d.earnings);
    std::printf("      {{");
    const SlotArray<std::int32_t, 3>* marks[] = {&d.strengthGainMark,    &d.speedGainMark,
                                                 &d.agilityGainMark,     &d.durabilityGainMark,
                                                 &d.intangiblesGainMark, &d.allStatsGainMark};
    for (std::size_t m = 0; m < std::size(marks); ++m)
        std::printf("%s{%d, %d, %d}", m ? ", " : "", (*marks[m])[1], (*marks[m])[2],
                    (*marks[m])[3]);
    std::printf("}}}},\n");
}

// Saves the day through the manager screen's save into a new folder and copies its slot file
// out; false when the game does not write it or refuses to load what it wrote.
bool saveKept(const SavableDay& day, const TextLists& lists, const fs::path& file)
{
    test::TempFolder folder;
    GameState s = day.state;
    SilentAudio audio;
    test::YesDialogs dialogs;
    if (saveGame(s, audio, dialogs, folder.path(), [] {}) != SaveOutcome::Saved) return false;
    GameState loaded;
    SeededRandom rng(1);
    std::string error;
    if (!loadSavedGame(loaded, rng, lists, folder.path(), 1, &error)) {
        std::fprintf(stderr, "day_notes_fixtures: %s is refused: %s\n", day.where.c_str(),
                     error.c_str());
        return false;
    }
    std::ofstream(file, std::ios::binary) << folder.read(slotFileName(1));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: corvale_day_notes_fixtures <folder> <the game's data folder> "
                     "[games]\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const int games = argc > 3 ? std::atoi(argv[3]) : 1300;
    std::string error;
    const std::optional<TextLists> lists = loadGameLists(argv[2], &error);
    if (!lists) {
        std::fprintf(stderr, "day_notes_fixtures: %s\n", error.c_str());
        return 1;
    }

    std::vector<SavableDay> days;
    for (int g = 1; g <= games; ++g) {
        const auto seed = static_cast<std::uint64_t>(g);
        GameState s;
        SeededRandom rng(seed);
        test::startNewGame(s, rng, *lists, SeasonEndDayDefault);
        FixturePlayer player(seed * 7919, seed, days);
        for (int year = 0; year < Years; ++year)
            if (test::playYear(s, rng, *lists, attacks::arenaAttacks(), player)
                    .championshipScreen.empty())
                break;
    }

    std::vector<std::pair<const SavableDay*, std::string>> kept;
    for (const SavableDay& day : days)
        if (tellingKingsBrewDay(day)) {
            kept.emplace_back(&day, "kings_brew_day");
            break;
        }
    if (kept.empty()) {
        std::fprintf(stderr, "day_notes_fixtures: no telling King's \"brew\" day was played\n");
        return 1;
    }
    std::set<FieldPair> apart = toldApart(kept.front().first->notes);
    for (int n = 1;; ++n) {
        const SavableDay* best = nullptr;
        std::size_t most = 0;
        for (const SavableDay& day : days) {
            std::size_t more = 0;
            for (const FieldPair& p : toldApart(day.notes)) more += apart.count(p) ? 0 : 1;
            if (more > most) {
                best = &day;
                most = more;
            }
        }
        if (!best) break;
        const std::set<FieldPair> now = toldApart(best->notes);
        apart.insert(now.begin(), now.end());
        kept.emplace_back(best, "day_" + std::to_string(n));
    }

    fs::create_directories(folder);
    std::vector<test::SpelledNotes> keptNotes;
    for (const auto& [day, name] : kept) {
        const std::string file = "notes_n1_" + name + ".sav";
        if (!saveKept(*day, *lists, folder / file)) return 1;
        printEntry(*day, file);
        keptNotes.push_back(day->notes);
    }
    for (const auto& [first, second] : test::fieldsToldApartByNone(keptNotes))
        std::printf("no day kept tells field %d from field %d\n", first, second);
    return 0;
}
