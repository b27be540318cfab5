#pragma once

#include "platform/screen.h"

class QLabel;

namespace corvale {

class ClickLabel;

// favors: the favour in force and the two offers; a click on an offer's description buys it.
class FavoursScreen : public Screen {
    Q_OBJECT
public:
    FavoursScreen(App& app, QWidget* parent);
    void load() override;

private:
    void buy(int k);
    void showFavours();

    QLabel* active_ = nullptr;
    struct Offer {
        QLabel* name = nullptr;
        ClickLabel* description = nullptr;
        QLabel* days = nullptr;
        QLabel* cost = nullptr;
        QLabel* daysPicture = nullptr;  // each picture stands and goes with its number
        QLabel* costPicture = nullptr;
    };
    Offer offers_[2];
};

}  // namespace corvale
