#include "shell/ui/run_game.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>

#include "platform/app.h"
#include "platform/data_folder.h"
#include "platform/deferred_audio.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_pacer.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "shell/startup.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {
namespace {

// How long the sound back end and the held writes wait for the frame's first paint at most.
constexpr int kUnpaintedStartMs = 2000;

}  // namespace

Screen* openTitle(App& app, std::function<void()> shown)
{
    app.holdUntilShown();
    const KeptRecordWrites kept = readKeptRecords(app.state(), app.saveFolder());
    app.whenShown([&app, kept] { writeKeptRecords(app.state(), app.saveFolder(), kept); });
    app.frame().show();
    Screen* title = app.switchScreen("colin");
    auto started = std::make_shared<bool>(false);
    const auto start = [&app, started, shown = std::move(shown)] {
        if (std::exchange(*started, true)) return;
        shown();
        app.runHeldWork();
    };
    afterFirstPaint(title ? static_cast<QWidget&>(*title) : app.frame(), start);
    QTimer::singleShot(kUnpaintedStartMs, &app.frame(), start);
    return title;
}

int runGame(int argc, char** argv)
{
    chooseMediaBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName("corvale");
    QApplication::setApplicationDisplayName("Corvale: Iron Wagers");
    // The desktop ties the window to the menu's entry (and its icon) by this name on Wayland,
    // and by the window class, the application name, on X11 (StartupWMClass in dist/).
    QApplication::setDesktopFileName("example.corvale.Corvale");
    // The frame ignores a close from the window manager unless the game quits.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    setPictureCacheLimit();

    const QString dataFolder = findDataFolder();
    std::string error;
    const std::optional<TextLists> lists = loadGameLists(dataFolder.toStdString(), &error);
    if (!lists) {
        QMessageBox::critical(
            nullptr, "Corvale: Iron Wagers",
            toQString(error) + "\n\nThe game cannot start without it (data folder: " + dataFolder +
                ").");
        return 1;
    }

    auto state = std::make_unique<GameState>();
    SeededRandom rng(SeededRandom::clockSeed());
    QtPacer pacer;
    // The sound back end is the audio module's, loaded once the title is painted.
    DeferredAudio audio([dataFolder] { return loadAudioModule(audioModulePath(), dataFolder); });
    QtDialogs dialogs;
    App app(*state, rng, *lists, pacer, audio, dialogs, dataFolder);
    pacer.setQuitCheck([&app] { return app.quitting(); });

    // The title is painted first; the sound back end (the audio module, Qt Multimedia and its
    // media plugin) is loaded on the next turn of the event loop, and the intro the title asked
    // for starts then; the files the start-up writes follow.
    openTitle(app, [&app, &audio] {
        const bool measuring = writeFirstPaintTimeIfAsked();
        audio.start();
        // A start-up measurement ends here, once the music is under way.
        if (measuring) QTimer::singleShot(0, &app.frame(), [&app] { app.quit(); });
    });
    const int code = QApplication::exec();
    // A run that ended some other way before its writes were made still makes them.
    app.runHeldWork();
    return code;
}

}  // namespace corvale
