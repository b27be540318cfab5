// Writes the seed corpora of the three fuzz targets, one folder each:
//
//   <folder>/saved_game/    saved games ("colN.sav")
//   <folder>/slot_index/    slot indexes ("svi.col")
//   <folder>/hall_of_fame/  Halls of Champions ("hof.sav")
//
// Most seeds are what players have: games played from fixed seeds on the game's own lists by
// the soak's random player (roster moves, shops, brews, quests, favours, wagers, contracts and
// drafts), saved through the manager screen's save at a few places of each season (a new
// game, the second day, mid-season, the last regular day's hub, a new season's first day).
// The save writes all three files, as it does for a player. Beside them, the sample games that
// fill every field of the saved game (long texts, texts with commas, every offer and hall
// entry), full Halls of Champions, the hand-written file with its foreign spellings, and
// every slot code.
//
// The same build writes the same seeds. Every seed but the hand-written file must be accepted
// by its reader: a game played by the rules that saves a file the game refuses is a fault, and
// the program fails naming the file.
//
//   corvale_fuzz_seeds <folder> <the game's data folder>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "persistence/hall_of_fame_file.h"
#include "persistence/sample_game.h"
#include "persistence/save_game.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "shell/startup.h"
#include "soak/soak.h"
#include "state/tables.h"

namespace fs = std::filesystem;
using namespace corvale;

namespace {

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Whether the game's reader takes the bytes as a file of the corpus's kind; the error when not.
std::optional<std::string> refusal(const std::string& kind, const std::string& bytes)
{
    GameState s;
    std::string error;
    if (kind == "saved_game") {
        if (!parseSavedGame(bytes, s, &error)) return error;
    } else if (kind == "slot_index") {
        if (!parseSlotIndex(bytes)) return "not a slot code";
    } else if (!parseHallOfFame(bytes, s)) {
        return "not the 50 entries of the Hall";
    }
    return std::nullopt;
}

// The corpora, each file kept once whatever its name. Every seed must be accepted by its
// reader unless it is refused on purpose.
class Corpora {
public:
    explicit Corpora(const fs::path& folder) : folder_(folder)
    {
        for (const char* kind : {"saved_game", "slot_index", "hall_of_fame"})
            fs::create_directories(folder_ / kind);
    }
    void add(const std::string& kind, const std::string& name, const std::string& bytes,
             bool refusedOnPurpose = false)
    {
        if (!seen_.insert(kind + '\0' + bytes).second) return;
        const fs::path path = folder_ / kind / name;
        writeAll(path, bytes);
        ++written_;
        if (refusedOnPurpose) return;
        if (const auto why = refusal(kind, bytes)) {
            std::cerr << "fuzz_seeds: " << path.string() << " is refused: " << *why << "\n";
            failed = true;
        }
    }
    int written() const { return written_; }
    bool failed = false;

private:
    fs::path folder_;
    std::set<std::string> seen_;
    int written_ = 0;
};

// The manager screen's save into one folder shared by the games, as one player's folder is.
class Saver {
public:
    Saver(const fs::path& folder, Corpora& corpora) : folder_(folder), corpora_(corpora)
    {
        fs::create_directories(folder_);
    }

    void save(const GameState& played, const std::string& name)
    {
        GameState s = played;
        s.ui.saveSlotsCode = slotsCode_;
        SilentAudio audio;
        test::YesDialogs dialogs;
        if (saveGame(s, audio, dialogs, folder_.string(), [] {}) != SaveOutcome::Saved) {
            std::cerr << "fuzz_seeds: the save of " << name << " was not written\n";
            failed = true;
            return;
        }
        slotsCode_ = s.ui.saveSlotsCode;
        // The slot just written is the one whose bytes are new.
        for (int k = 1; k <= SaveSlots; ++k) {
            const fs::path slot = folder_ / slotFileName(k);
            if (fs::exists(slot)) corpora_.add("saved_game", name + ".sav", readAll(slot));
        }
        corpora_.add("hall_of_fame", name + ".hof", readAll(folder_ / HallOfFameFile));
        corpora_.add("slot_index", name + ".col", readAll(folder_ / SlotIndexFile));
    }

    bool failed = false;

private:
    fs::path folder_;
    Corpora& corpora_;
    int slotsCode_ = 0;
};

// The soak's random player, saving on the hub at a few places of each season.
class SavingPlayer final : public test::RandomPlayer {
public:
    SavingPlayer(std::uint64_t seed, Saver& saver, std::string game)
        : RandomPlayer(seed), saver_(saver), game_(std::move(game))
    {
    }
    void afterStep(const GameState& s, const char* step) override
    {
        const std::string name = step;
        const int day = s.calendar.day;
        const int last = s.calendar.seasonEndDay;
        // The manager screen saves on the hub, between match days.
        const bool hub = name == "new game" || name == "setu2" || (name == "day" && day < last);
        if (!hub) return;
        if (name == "day" && day != 2 && day != last / 2 && day != last - 1) return;
        saver_.save(s, game_ + "-season" + std::to_string(s.calendar.season) + "-day" +
                           std::to_string(day));
    }

private:
    Saver& saver_;
    std::string game_;
};

// Games of each season length, each many seasons long, so that warriors of long careers
// retire into the Hall of Champions. The Hall goes on from one game to the next, as the title
// reads it from the player's folder for every game.
void playSavedGames(Saver& saver, const TextLists& lists)
{
    struct Game {
        std::uint64_t seed;
        std::int32_t seasonEndDay;
        const char* manager;
        int seasons;
    };
    const Game games[] = {
        {11, SeasonEndDayQuick, "Aurelius", 30},
        {12, SeasonEndDayMedium, "Cassia Varro", 12},
        {13, SeasonEndDayDefault, "Tiberius O'Neill", 10},
    };
    SlotArray<HallEntry, HallSlots> hall;
    for (const Game& g : games) {
        GameState s;
        SeededRandom rng(g.seed);
        test::startNewGame(s, rng, lists, g.seasonEndDay, g.manager);
        s.hall = hall;
        SavingPlayer player(g.seed * 7919, saver, "game" + std::to_string(g.seed));
        player.afterStep(s, "new game");
        for (int year = 0; year < g.seasons; ++year)
            if (test::playYear(s, rng, lists, attacks::arenaAttacks(), player)
                    .championshipScreen.empty())
                break;
        hall = s.hall;
    }
}

void addSamples(Corpora& corpora, const std::string& handWritten)
{
    for (int seed = 1; seed <= 8; ++seed) {
        test::SampleOptions options;
        options.commasInTexts = seed % 2 == 0;
        corpora.add("saved_game", "sample" + std::to_string(seed) + ".sav",
                    savedGameText(test::sampleGame(static_cast<unsigned>(seed), options)));
    }
    // Full Halls, from the sample games' Memorials: 50 entries, names with commas among them.
    for (int seed = 1; seed <= 2; ++seed) {
        test::SampleOptions options;
        options.commasInTexts = seed == 2;
        GameState s = test::sampleGame(static_cast<unsigned>(100 + seed), options);
        for (int k = 1; k <= HallSlots; ++k) {
            const MemorialEntry& m = s.memorial[k];
            const std::string name = m.isEmpty() ? "Retired " + std::to_string(k) : m.name;
            s.hall[k] = {name, m.careerWins + 50, m.careerLosses, m.careerKills, 30 + k % 12};
        }
        corpora.add("hall_of_fame", "sample" + std::to_string(seed) + ".hof", hallOfFameText(s));
    }
    // Its foreign spellings (blanks round numbers, " .5", an unquoted text) reach the item
    // reader's every path; its values are not a game's, so the load refuses it.
    corpora.add("saved_game", "hand_written.sav", readAll(handWritten), true);
    for (int code = 0; code < 8; ++code) {
        GameState s;
        s.ui.saveSlotsCode = code;
        corpora.add("slot_index", "code" + std::to_string(code) + ".col", slotIndexText(s));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: corvale_fuzz_seeds <folder> <the game's data folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::string error;
    const std::optional<TextLists> lists = loadGameLists(argv[2], &error);
    if (!lists) {
        std::cerr << "fuzz_seeds: " << error << "\n";
        return 1;
    }
    fs::remove_all(folder);
    Corpora corpora(folder);
    Saver saver(folder / "player", corpora);
    playSavedGames(saver, *lists);
    addSamples(corpora, std::string(CORVALE_TEST_DATA_DIR) + "/persistence/hand_written.sav");
    fs::remove_all(folder / "player");
    if (saver.failed || corpora.failed) return 1;
    std::cout << "fuzz_seeds: " << corpora.written() << " seeds in " << folder.string() << "\n";
    return 0;
}
