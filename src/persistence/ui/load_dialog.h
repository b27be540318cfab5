#pragma once

#include <array>

#include "persistence/load_choices.h"
#include "platform/screen.h"

class QLabel;

namespace corvale {

class ClickLabel;

// The load dialog "savegame": the three save slots by their stored manager names. A click on a
// name loads that slot, a delete picture deletes its slot (no question: its tool tip warns),
// the cancel picture closes. UiState.handOverValue tells the opener what happened: 1 = closed
// without loading, unchanged = a game was loaded; opened with 100 (by the save) a click on a
// name does nothing. A slot that cannot be loaded is reported by a message naming it, and the
// dialog then closes as if cancelled, with the game state untouched.
class LoadDialog : public Popup {
    Q_OBJECT
public:
    LoadDialog(App& app, QWidget* parent);
    void load() override;

protected:
    void reject() override;

private:
    void cancel();
    void deleteSlot(int slot);
    void loadSlot(int slot);
    void closeWithoutLoading();

    ClickLabel* cancel_ = nullptr;
    std::array<QLabel*, 3> frames_{};
    std::array<ClickLabel*, 3> names_{};
    std::array<ClickLabel*, 3> deletes_{};
};

}  // namespace corvale
