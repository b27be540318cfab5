/*
 * Builds the three-slot load popup, fills it from the saved games and turns a click into a load, a
 * delete or a cancel. The constructor creates the slot widgets hidden, and load() shows those
 * whose slot has something to offer. Every way out reports through state().ui.handOverValue: the
 * paths that load nothing write ClosedWithoutLoading before closing, while a successful load
 * leaves the dialog without writing it here. A new way of closing must keep to that rule, or the
 * opener would mistake it for a load.
 */
#include "persistence/ui/load_dialog.h"

#include <QCursor>
#include <QPixmap>

#include "persistence/load_choices.h"
#include "persistence/save_game.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "shell/load_game.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr const char* kSound = "train.wav";

// Top edges in pixels; the left edges and sizes are the same for all slots and stand in the
// constructor. The frames are 96 apart, but the delete pictures sit 2, 3 and 2 below their frames,
// so one fixed step would not reproduce the table.
struct SlotPlaces {
    int frameTop, nameTop, deleteTop;
};
// Frame picture, name label and delete picture of slots 1-3.
constexpr SlotPlaces kPlaces[3] = {{152, 164, 154}, {248, 260, 251}, {344, 356, 346}};
// These three name tables are indexed by slot - 1, as kPlaces is.
const char* const kFrameNames[3] = {"Image2", "Image3", "Image4"};
const char* const kLabelNames[3] = {"Label1", "Label2", "Label3"};
const char* const kDeleteNames[3] = {"Image5", "Image6", "Image7"};

}  // namespace

LoadDialog::LoadDialog(App& app, QWidget* parent) : Popup(app, parent)
{
    setFixedSize(901, 609);
    setStyleSheet("LoadDialog { background: black; }");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setBackground("bg_savegame.jpg");

    const QCursor mainCursor = gameCursor(app, "cursor_hand.png", 11, 2);
    const QCursor smallCursor = gameCursor(app, "cursor_main.png", 2, 2);

    cancel_ = makeClickLabel(this, "Image1", 32, 32, 32, 32);
    cancel_->setPicture(app, "btn_cancel.png");
    cancel_->setToolTip("Cancel and close Save Game screen");
    cancel_->setCursor(mainCursor);
    connect(cancel_, &ClickLabel::clicked, this, &LoadDialog::cancel);

    for (int i = 0; i < 3; ++i) {
        // Arrays count from 0 and slots from 1. The click handlers capture this number by value,
        // because the loop variable is gone when they run.
        const int slot = i + 1;
        frames_[i] = makeLabel(this, kFrameNames[i], 184, kPlaces[i].frameTop, 178, 38);
        const QPixmap frame = app.picture("slot_frame.png");
        // Without the picture the frame stays an empty label and the slot still works.
        if (!frame.isNull()) frames_[i]->setPixmap(frame);
        frames_[i]->setScaledContents(true);
        frames_[i]->hide();

        names_[i] = makeClickLabel(this, kLabelNames[i], 200, kPlaces[i].nameTop, 145, 17);
        styleLabel(names_[i], FontArial, 8.25, true, "black", Qt::AlignCenter);
        names_[i]->setWordWrap(false);
        names_[i]->setTextFormat(Qt::PlainText);  // a manager's name as typed, never as markup
        names_[i]->setToolTip("Load Save Game");
        names_[i]->setCursor(slot == 1 ? QCursor(Qt::UpArrowCursor) : smallCursor);
        names_[i]->hide();
        connect(names_[i], &ClickLabel::clicked, this, [this, slot] { loadSlot(slot); });

        deletes_[i] = makeClickLabel(this, kDeleteNames[i], 144, kPlaces[i].deleteTop, 31, 31);
        deletes_[i]->setPicture(app, "btn_delete.png");
        deletes_[i]->setToolTip("Delete saved game (not recoverable!)");
        deletes_[i]->setCursor(smallCursor);
        deletes_[i]->hide();
        connect(deletes_[i], &ClickLabel::clicked, this, [this, slot] { deleteSlot(slot); });
    }
    // The name labels lie on their frames.
    for (auto* name : names_) name->raise();
}

void LoadDialog::load()
{
    const LoadChoices choices = loadChoices(app_.state(), app_.saveFolder());
    // The index runs into arrays of three, so there must be no more choices than that.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const LoadChoice& choice = choices[i];
        frames_[i]->setVisible(choice.offered);
        names_[i]->setVisible(choice.offered);
        deletes_[i]->setVisible(choice.offered);
        names_[i]->setText(toQString(choice.caption));
    }
}

// Used by the cancel picture, a delete and a failed load. It ends in accept(), so the value must
// be written first.
void LoadDialog::closeWithoutLoading()
{
    app_.state().ui.handOverValue = ClosedWithoutLoading;
    accept();
}

void LoadDialog::reject()
{
    // However the dialog is closed, the opener must not take it for a load.
    app_.state().ui.handOverValue = ClosedWithoutLoading;
    Popup::reject();
}

void LoadDialog::cancel()
{
    app_.audio().playSound(kSound);
    closeWithoutLoading();
}

// Works in delete-only mode too, since handOverValue is not tested here. The dialog closes whether
// or not the delete succeeded, so the rows are not refreshed.
void LoadDialog::deleteSlot(int slot)
{
    app_.audio().playSound(kSound);
    if (const auto problem = deleteSavedGame(app_.state(), app_.saveFolder(), slot))
        app_.dialogs().message(GameTitle, *problem);
    closeWithoutLoading();
}

void LoadDialog::loadSlot(int slot)
{
    GameState& state = app_.state();
    // In delete-only mode the click ends before the sound, and the dialog stays open.
    if (state.ui.handOverValue == DeleteOnlyHandOver) return;
    app_.audio().playSound(kSound);
    std::string error;
    if (!loadSavedGame(state, app_.rng(), app_.lists(), app_.saveFolder(), slot, &error)) {
        app_.dialogs().message(GameTitle, error + " Nothing was loaded.");
        closeWithoutLoading();
        return;
    }
    // handOverValue is deliberately not written on this path, which is how the opener recognises a
    // load.
    accept();
}

// saveGame(App&) opens the popup by this same string, so the two must change together.
CORVALE_REGISTER_POPUP("savegame", LoadDialog);

}  // namespace corvale
