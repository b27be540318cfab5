#pragma once

// "mainint": the welcome screen at the end of a new game. It greets the player, gives a few
// words of advice, starts an ambient track and leads into the hub screens through its tabs.

#include "platform/screen.h"

namespace corvale {

class WelcomeScreen : public Screen {
    Q_OBJECT
public:
    WelcomeScreen(App& app, QWidget* parent);
    void load() override;
};

}  // namespace corvale
