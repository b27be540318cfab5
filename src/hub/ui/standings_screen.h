#pragma once

#include "platform/screen.h"

namespace corvale {

// standing: the league news, the school's leading warrior and the league table.
class StandingsScreen : public Screen {
    Q_OBJECT
public:
    StandingsScreen(App& app, QWidget* parent);
    void load() override;
};

}  // namespace corvale
