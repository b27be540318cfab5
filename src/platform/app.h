#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/random.h"
#include "state/services.h"

namespace corvale {

struct TextLists;  // the game's lists, read once at start-up

// Sizes Qt's pixmap cache for the game's pictures. Call once after the application object
// exists.
void setPictureCacheLimit();

struct GameState;
class Frame;
class Screen;
class Popup;

// The running game as the screens see it: the one game state, the random source, the lists
// read at start-up, the platform services and the frame. Screens get it in their constructor;
// tests build their own App on fakes, so nothing reaches the state through a global.
class App {
public:
    App(GameState& state, RandomSource& rng, const TextLists& lists, Pacer& pacer, Audio& audio,
        Dialogs& dialogs, QString dataFolder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    GameState& state() { return state_; }
    RandomSource& rng() { return rng_; }
    const TextLists& lists() const { return lists_; }
    Pacer& pacer() { return pacer_; }
    Audio& audio() { return audio_; }
    Dialogs& dialogs() { return dialogs_; }

    // The game's data folder (lists, pictures, sounds, music) and a file in it.
    const QString& dataFolder() const { return dataFolder_; }
    QString dataPath(const QString& file) const;
    // A picture from the data folder; a null pixmap when the file is missing.
    QPixmap picture(const QString& file) const;

    Frame& frame() { return *frame_; }

    // Screens and pop-ups are found by their game name ("mainrost", "help1", ...).
    bool hasScreen(const std::string& name) const;
    // Replaces the current full-size screen: plays the sound (if any), builds the target and
    // runs its load, gives it the current geometry, unloads the old screen (deleted once the
    // handler that called this has returned) and shows the target. Returns the new screen,
    // or nullptr when no screen of that name exists yet.
    Screen* switchScreen(const std::string& name, const std::string& sound = {});
    Screen* currentScreen() const { return current_; }

    // Builds the named pop-up and shows it modally, centred on the frame; returns when it has
    // closed. False when no pop-up of that name exists yet.
    bool showPopup(const std::string& name);
    // Places a pop-up over the middle of the frame.
    void centreOnFrame(QWidget& popup);
    // Shows a pop-up the caller built: runs its load, centres it and waits until it closes.
    void execModal(Popup& popup);

    // Tests set this: it is called with each pop-up as soon as it is shown modally, so the test
    // can click in it and close it instead of a player.
    std::function<void(Popup&)> modalHook;

    // The game ends: waits stop and the event loop exits.
    void quit();
    bool quitting() const { return quitting_; }
    // Tests set this: quit() then marks the game as quitting and calls it in place of
    // closing the windows and leaving the event loop.
    std::function<void()> quitHook;

    // Work on the disk that need not hold up the title's first frame: the start-up's writes of
    // "svi.col" and "hof.sav". Once holdUntilShown() has been called, whenShown queues work, in
    // order, until runHeldWork() runs the queue and ends the hold; from then on, and in an App
    // that never held (as the tests' do unless they ask), whenShown runs work at once. While the
    // hold lasts, the first mouse press, key press or window close anywhere in the application
    // runs the queue before that event is handled, so nothing the player does finds a file not
    // yet written. runGame holds until the title's first frame (openTitle).
    void holdUntilShown();
    void whenShown(std::function<void()> work);
    void runHeldWork();
    bool holding() const { return holding_; }

    // The folder of the saved games, "svi.col" and "hof.sav": the process's current folder
    // in the game ("."); tests point it at a temporary folder.
    const std::string& saveFolder() const { return saveFolder_; }
    void setSaveFolder(std::string folder) { saveFolder_ = std::move(folder); }

private:
    GameState& state_;
    RandomSource& rng_;
    const TextLists& lists_;
    Pacer& pacer_;
    Audio& audio_;
    Dialogs& dialogs_;
    QString dataFolder_;
    std::unique_ptr<Frame> frame_;
    Screen* current_ = nullptr;
    bool quitting_ = false;
    std::string saveFolder_ = ".";
    bool holding_ = false;
    std::vector<std::function<void()>> heldWork_;
    std::unique_ptr<QObject> inputGuard_;  // the application's event filter while holding
};

}  // namespace corvale
