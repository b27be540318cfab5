#pragma once

#include <array>

#include "platform/screen.h"
#include "state/tables.h"

class QCheckBox;

namespace corvale {

// notices: the six promotions of the coming match day, bought and given back with Influence.
class PromotionScreen : public Screen {
    Q_OBJECT
public:
    PromotionScreen(App& app, QWidget* parent);
    void load() override;

private:
    void toggle(int row);

    std::array<QCheckBox*, Promotions.size()> boxes_{};  // Check1 on, one per promotion
};

}  // namespace corvale
