#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

struct BetPanel;

// The schedule "sched": the day's four league matches with both warriors' records, stats and
// odds, and a bet on each (side A or B, 100, 250 or 500 gold), placed and cancelled here and
// settled with the day's matches.
class SchedulePopup final : public Popup {
    Q_OBJECT
public:
    SchedulePopup(App& app, QWidget* parent);
    void load() override;

private:
    struct Match {
        QLabel* title = nullptr;
        std::array<QLabel*, 2> names{};
        std::array<std::array<QLabel*, 5>, 2> stats{};
        std::array<QLabel*, 2> odds{};
        ClickLabel* icon = nullptr;
        std::array<ClickLabel*, 6> stakes{};  // side A 100, 250, 500, side B 100, 250, 500
    };
    void buildMatch(int match);
    void showPanel(int match, const BetPanel& panel);
    void iconClicked(int match);
    void stakeClicked(int match, int side, int stake);

    std::array<Match, 4> matches_;
    ClickLabel *help_, *exit_;
};

// The arena map "arenamap": the four arena levels and the promotion to the next one.
class ArenaMapPopup final : public Popup {
    Q_OBJECT
public:
    ArenaMapPopup(App& app, QWidget* parent);
    void load() override;

private:
    void promoteClicked(int k);

    std::array<QLabel*, 4> city_{}, capacity_{}, tick_{};
    std::array<QLabel*, 3> wins_{}, price_{};
    std::array<ClickLabel*, 3> promote_{};
    ClickLabel *exit_, *help_;
};

}  // namespace corvale
