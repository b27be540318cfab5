#include "shell/ui/title_screen.h"

#include <QPointer>

#include "persistence/hall_of_fame_file.h"
#include "persistence/slot_index.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "shell/title_rules.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr const char* kPicture = "bg_colin.jpg";
// The hand pointer over hot spots, with its hot spot.
constexpr const char* kCursor = "cursor_hand.png";
constexpr int kCursorX = 11;
constexpr int kCursorY = 2;
constexpr const char* kSword = "sword.wav";

}  // namespace

TitleScreen::TitleScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setBackground(kPicture);

    newGame_ = makeClickLabel(this, "Label1", 640, 56, 377, 49);
    loadGame_ = makeClickLabel(this, "Label2", 784, 136, 377, 49);
    hall_ = makeClickLabel(this, "Label3", 856, 208, 385, 57);
    exit_ = makeClickLabel(this, "Label4", 944, 288, 377, 57);
    loadGame_->setEnabled(false);

    const QCursor cursor = gameCursor(app, kCursor, kCursorX, kCursorY);
    // The captions are part of the title picture; without it the hot spots name themselves.
    const bool painted = hasBackground();
    const std::pair<ClickLabel*, const char*> spots[] = {{newGame_, "New Game"},
                                                         {loadGame_, "Load Game"},
                                                         {hall_, "Hall of Champions"},
                                                         {exit_, "Exit"}};
    for (const auto& [spot, caption] : spots) {
        spot->setCursor(cursor);
        if (!painted) {
            styleLabel(spot, FontTypographerRotunda, 24, true, "white");
            spot->setStyleSheet(
                "QLabel { color: white; background: transparent; }"
                "QLabel:disabled { color: gray; }");
            spot->setText(caption);
        }
    }

    connect(newGame_, &ClickLabel::clicked, this, &TitleScreen::newGame);
    connect(loadGame_, &ClickLabel::clicked, this, &TitleScreen::loadGame);
    connect(hall_, &ClickLabel::clicked, this, &TitleScreen::hallOfChampions);
    connect(exit_, &ClickLabel::clicked, this, &TitleScreen::exitGame);
}

void TitleScreen::load()
{
    // Load Game answers by the slot code read so far, and again once "svi.col" is read.
    enableLoadGame();
    // At start-up the disk's part waits for the first frame (App::whenShown); the Hall is
    // rewritten all the same, even should the title be gone by then.
    App& app = app_;
    app_.whenShown([&app, title = QPointer<TitleScreen>(this)] {
        writeHallOfFameFile(app.state(), app.saveFolder());
        readSlotIndex(app.state(), app.saveFolder());
        if (title) title->enableLoadGame();
    });
    app_.audio().playMedia("intro.mp3", app_.state().ui.musicOff == 1);
}

void TitleScreen::enableLoadGame()
{
    const std::int32_t code = app_.state().ui.saveSlotsCode;
    if (code == 0) loadGame_->setEnabled(false);
    if (code > 0) loadGame_->setEnabled(true);
}

void TitleScreen::newGame()
{
    // The set-up screen is opened by name; until it exists the hot spot does nothing.
    if (!app_.hasScreen("setu")) return;
    app_.audio().stopMedia();
    app_.audio().playSound(kSword);
    clearBackground();
    prepareNewGame(app_.state());
    app_.switchScreen("setu");
}

void TitleScreen::loadGame()
{
    GameState& state = app_.state();
    if (!app_.showPopup("savegame")) return;
    if (takeClosedWithoutLoading(state)) {
        // Cancelled, or a saved game was deleted: the list may have changed.
        readSlotIndex(state, app_.saveFolder());
        enableLoadGame();
        return;
    }
    app_.audio().stopMedia();
    app_.audio().playSound(kSword);
    clearBackground();
    loadGame_->hide();
    prepareLoadedGame(state);
    app_.switchScreen("mainrost");
}

void TitleScreen::hallOfChampions()
{
    if (!app_.hasScreen("hallfame")) return;
    app_.audio().stopMedia();
    app_.audio().playSound(kSword);
    app_.switchScreen("hallfame");
}

void TitleScreen::exitGame()
{
    // The whole sword sound plays, then every window closes; nothing is saved or asked.
    app_.audio().stopMedia();
    app_.audio().playSoundSync(kSword);
    app_.quit();
}

void TitleScreen::exitRequested()
{
    exitGame();
}

CORVALE_REGISTER_SCREEN("colin", TitleScreen);

}  // namespace corvale
