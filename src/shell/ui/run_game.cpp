#include "shell/ui/run_game.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/data_folder.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/qt_audio.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_pacer.h"
#include "platform/screen.h"
#include "shell/startup.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

int runGame(int argc, char** argv)
{
    QtAudio::chooseBackend();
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
    QtAudio audio(dataFolder);
    QtDialogs dialogs;
    App app(*state, rng, *lists, pacer, audio, dialogs, dataFolder);
    pacer.setQuitCheck([&app] { return app.quitting(); });

    readKeptRecords(*state, app.saveFolder());

    app.frame().show();
    Screen* title = app.switchScreen("colin");
    // A start-up measurement (bench/startup) ends at the title's first frame.
    afterFirstPaint(title ? static_cast<QWidget&>(*title) : app.frame(), [&app] {
        if (writeFirstPaintTimeIfAsked()) app.quit();
    });
    return QApplication::exec();
}

}  // namespace corvale
