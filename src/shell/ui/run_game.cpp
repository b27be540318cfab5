#include "shell/ui/run_game.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/data_folder.h"
#include "platform/deferred_audio.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_pacer.h"
#include "platform/screen.h"
#include "shell/startup.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {
namespace {

// How long the sound back end waits for the frame's first paint at most.
constexpr int kUnpaintedAudioStartMs = 2000;

}  // namespace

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
            QString::fromStdString(error) +
                "\n\nThe game cannot start without it (data folder: " + dataFolder + ").");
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

    const KeptRecordWrites kept = readKeptRecords(*state, app.saveFolder());
    writeKeptRecords(*state, app.saveFolder(), kept);

    app.frame().show();
    Screen* title = app.switchScreen("colin");
    // The title is painted first; the sound back end (the audio module, Qt Multimedia and its
    // media plugin) is loaded on the next turn of the event loop, and the intro the title asked
    // for starts then.
    afterFirstPaint(title ? static_cast<QWidget&>(*title) : app.frame(), [&app, &audio] {
        const bool measuring = writeFirstPaintTimeIfAsked();
        audio.start();
        // A start-up measurement ends here, once the music is under way.
        if (measuring) QTimer::singleShot(0, &app.frame(), [&app] { app.quit(); });
    });
    // A frame that is never painted (started on a hidden desk) still gets its music.
    QTimer::singleShot(kUnpaintedAudioStartMs, &app.frame(), [&audio] { audio.start(); });
    return QApplication::exec();
}

}  // namespace corvale
