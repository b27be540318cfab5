#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "armory/armory_view.h"
#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The armory: the three warriors' weapons with their repair and discard buttons, the four
// weapons on sale and the school's gold. A click on a shop weapon chooses it, a click on a
// warrior's empty hand then buys it there.
class ArmoryScreen final : public Popup {
    Q_OBJECT
public:
    ArmoryScreen(App& app, QWidget* parent);
    void load() override;

    // The chosen shop slot, 1-4, or 0 for none.
    int selectedShopSlot() const { return selected_; }

private:
    struct Row {
        QLabel* name = nullptr;
        ClickLabel* picture = nullptr;
        QString pictureFile;  // the picture the weapon picture holds
        QLabel* damageIcon = nullptr;
        QLabel* damage = nullptr;
        QLabel* durabilityIcon = nullptr;
        QLabel* durability = nullptr;
        QPushButton* repair = nullptr;
        QPushButton* discard = nullptr;
        QLabel* primary = nullptr;
    };
    struct Slot {
        ClickLabel* picture = nullptr;
        QString pictureFile;
        QLabel* name = nullptr;
        QLabel* damage = nullptr;
        QLabel* durability = nullptr;
        QLabel* price = nullptr;
    };

    void buildRow(int row);
    void buildSlot(int k);
    void showView();
    void applyRow(Row& row, const WeaponRowView& view);
    void applySlot(int k, const ShopSlotView& view);

    void selectSlot(int k);
    void buyInto(int row);
    void repair(int row);
    void discard(int row);
    void exitArmory();

    std::array<Row, RosterSlots> rows_;
    std::array<Slot, ShopWeaponSlots> slots_;
    QLabel* gold_ = nullptr;      // Label25
    ClickLabel* exit_ = nullptr;  // Image1
    int selected_ = 0;
};

}  // namespace corvale
