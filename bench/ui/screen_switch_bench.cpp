// The switch to each of the busiest screens, offscreen: the screen built and loaded from the
// game state, the frame painted once, and the events the switch posted handled (the old
// screen's deletion among them), as the event loop does before the next frame. Each should fit in
// one frame at 60 Hz (16.7 ms). The pixmap cache has the game's own limit. "warm" runs with the
// pictures already in the cache, as on a screen seen before; "cold" empties the cache first, so
// every picture is read and decoded from the data folder.
// Run: QT_QPA_PLATFORM=offscreen corvale_screen_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmapCache>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "../bench_support.h"
#include "matchday/day_hub.h"
#include "matchday/earnings.h"
#include "platform/app.h"
#include "platform/data_folder.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "shell/startup.h"

namespace {

using namespace corvale;

class QuietDialogs final : public Dialogs {
public:
    void message(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&, DialogIcon) override { return false; }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override
    {
        return std::nullopt;
    }
};

// One App on the game's own lists and data folder, with an instant pacer and no sound. main
// makes it inside the QApplication's life and destroys it before the QApplication goes.
struct Game {
    GameState state;
    SeededRandom rng{17};
    TextLists lists;
    NoWaitPacer pacer;
    SilentAudio audio;
    QuietDialogs dialogs;
    std::unique_ptr<App> app;

    static inline Game* current = nullptr;
    static Game& get() { return *current; }

    Game()
    {
        const QString folder = findDataFolder();
        std::string error;
        if (auto loaded = loadGameLists(folder.toStdString(), &error))
            lists = std::move(*loaded);
        else
            lists = bench::benchLists();
        app = std::make_unique<App>(state, rng, lists, pacer, audio, dialogs, folder);
        app->frame().show();
    }
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The day hub of day 10, or that state after the pre-fight screen (day begun, earnings paid)
// for the fight screen, or the season's close for the contract phase.
enum class From { MidSeason, PreFight, SeasonClosed };

const GameState& startState(From from)
{
    static const GameState mid = bench::midSeason();
    static const GameState prefight = [] {
        GameState s = bench::midSeason();
        SeededRandom rng(21);
        beginDay(s);
        computeDayEarnings(s, rng);
        return s;
    }();
    static const GameState closed = [] {
        bench::SeasonEnd end = bench::seasonEndingIn("champ");
        SeededRandom rng(22);
        test::playChampionship(end.state, rng, bench::benchLists(), attacks::arenaAttacks(),
                               end.screen);
        test::closeTheSeason(end.state, rng, bench::benchLists());
        return end.state;
    }();
    switch (from) {
        case From::PreFight:
            return prefight;
        case From::SeasonClosed:
            return closed;
        default:
            return mid;
    }
}

void BM_SwitchTo(benchmark::State& st, const char* screen, From from, bool cold)
{
    Game& g = Game::get();
    // The switch comes from the roster, or to the roster from the day hub.
    const std::string before = std::string(screen) == "mainrost" ? "nextday" : "mainrost";
    for (auto _ : st) {
        st.PauseTiming();
        g.state = startState(from);
        g.app->switchScreen(before);
        g.app->frame().repaint();
        settle();
        if (cold) QPixmapCache::clear();
        st.ResumeTiming();
        Screen* shown = g.app->switchScreen(screen);
        g.app->frame().repaint();
        settle();
        benchmark::DoNotOptimize(shown);
    }
    if (!g.app->currentScreen() || g.app->currentScreen()->objectName() != screen)
        st.SkipWithError("the screen did not open");
}

#define SWITCH_BENCH(NAME, SCREEN, FROM)                             \
    BENCHMARK_CAPTURE(BM_SwitchTo, NAME##_warm, SCREEN, FROM, false) \
        ->Unit(benchmark::kMillisecond)                              \
        ->MinTime(0.5);                                              \
    BENCHMARK_CAPTURE(BM_SwitchTo, NAME##_cold, SCREEN, FROM, true)  \
        ->Unit(benchmark::kMillisecond)                              \
        ->MinTime(0.5)

SWITCH_BENCH(mainrost, "mainrost", From::MidSeason);
SWITCH_BENCH(nextday, "nextday", From::MidSeason);
SWITCH_BENCH(fight, "fight", From::PreFight);
SWITCH_BENCH(standing, "standing", From::MidSeason);
SWITCH_BENCH(eos, "eos", From::MidSeason);
SWITCH_BENCH(eos_season_closed, "eos", From::SeasonClosed);

// A round of the five screens, each switched to from the one before and painted, as a player
// goes from the roster to the day hub, the fight, the standings and the contract phase: the
// pictures stay in Qt's pixmap cache only as far as its limit lets them. Arg 0 keeps the
// game's own limit; another arg sets that many MB (10 is Qt's default, two or three full-size
// backgrounds). The time is that of the five switches together.
void BM_ScreenRound(benchmark::State& st)
{
    Game& g = Game::get();
    const int gameLimit = QPixmapCache::cacheLimit();
    if (st.range(0) > 0) QPixmapCache::setCacheLimit(static_cast<int>(st.range(0)) * 1024);
    struct Step {
        const char* screen;
        From from;
    };
    const Step round[] = {{"mainrost", From::MidSeason},
                          {"nextday", From::MidSeason},
                          {"fight", From::PreFight},
                          {"standing", From::MidSeason},
                          {"eos", From::MidSeason}};
    QPixmapCache::clear();
    for (auto _ : st) {
        for (const Step& step : round) {
            st.PauseTiming();
            g.state = startState(step.from);
            st.ResumeTiming();
            benchmark::DoNotOptimize(g.app->switchScreen(step.screen));
            g.app->frame().repaint();
            settle();
        }
    }
    QPixmapCache::setCacheLimit(gameLimit);
}
BENCHMARK(BM_ScreenRound)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFontSubstitutes();
    setPictureCacheLimit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        // The game's widgets must go before the QApplication does.
        Game game;
        Game::current = &game;
        benchmark::RunSpecifiedBenchmarks();
        Game::current = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
