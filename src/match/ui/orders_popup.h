#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The manager's orders in the middle of a match: six orders, one per picture; picking one
// closes the dialog, which ends only that way.
class OrdersPopup final : public Popup {
    Q_OBJECT
public:
    OrdersPopup(App& app, QWidget* parent);
    void load() override;

private:
    void pick(int order);
    std::array<ClickLabel*, 6> buttons_{};
};

}  // namespace corvale
