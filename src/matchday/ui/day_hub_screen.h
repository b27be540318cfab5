#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The day hub "nextday": today's opponent, the special match, the bribe, the roster against
// him, and the ways into the day: begin, the schedule with its bets, the arena map and the
// ludus upgrades.
class DayHubScreen final : public Screen {
    Q_OBJECT
public:
    DayHubScreen(App& app, QWidget* parent);
    void load() override;

private:
    struct Row {
        std::array<QLabel*, 2> bars{};
        QLabel* name = nullptr;
        QLabel* injury = nullptr;
        std::array<QLabel*, 5> stats{};
        QLabel* headToHead = nullptr;
        QLabel* primary = nullptr;
    };
    ClickLabel* button(const char* name, const char* picture, const QString& caption, QRect place,
                       const QString& tooltip);
    void buildOpponent();
    void buildRow(int slot, int top);
    void showBribe();
    void showRosterStats();

    void bribeClicked();
    void beginClicked();
    void upgradesClicked();
    void arenaMapClicked();
    void scheduleClicked();

    QLabel *opponentLine_, *opponentInjury_, *matchPicture_;
    std::array<QLabel*, 5> opponentStats_{};
    ClickLabel *bribe_, *begin_, *schedule_, *arenaMap_, *upgrades_;
    QLabel *bribeAmount_, *bribePaid_;
    std::array<Row, 3> rows_;
};

}  // namespace corvale
