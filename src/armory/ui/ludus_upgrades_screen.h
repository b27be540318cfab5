#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"
#include "state/game_state.h"

namespace corvale {

// The ludus upgrades: the two upgrades on offer as buttons that buy them, the ten lines of
// the upgrades the school owns, and the way out.
class LudusUpgradesScreen final : public Popup {
    Q_OBJECT
public:
    LudusUpgradesScreen(App& app, QWidget* parent);
    void load() override;

private:
    void showView();
    // Writes the owned upgrades into their ten lines.
    void showOwnedUpgrades();
    void buy(int k);
    void exitUpgrades();

    std::array<QPushButton*, UpgradeOfferSlots> offers_{};  // Command1, Command2
    std::array<QLabel*, OwnedUpgradeSlots> owned_{};        // Label1_1 .. Label1_10
    ClickLabel* exit_ = nullptr;                            // Image1
};

}  // namespace corvale
