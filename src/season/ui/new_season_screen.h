#pragma once

// "nextse": the new-season screen after the contract phase and the draft. It names the season
// about to begin; its OK runs the off-season rollover, showing each step's line as it is done,
// and then hands over to the manager's development screen.

#include <array>

#include "platform/screen.h"
#include "season/new_season.h"

class QLabel;

namespace corvale {

class ClickLabel;

class NewSeasonScreen : public Screen, private NewSeasonHost {
    Q_OBJECT
public:
    NewSeasonScreen(App& app, QWidget* parent);
    void load() override;

private:
    void runRollover();
    void showProgressLine(NewSeasonLine line) override;
    void showDevelopmentLine(int slot, const std::string& line) override;

    QLabel* prompt_;
    std::array<QLabel*, 5> progress_{};     // in the order of NewSeasonLine
    std::array<QLabel*, 3> development_{};  // roster slots 1-3
    ClickLabel* ok_;
};

}  // namespace corvale
