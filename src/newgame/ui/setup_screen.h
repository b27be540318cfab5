#pragma once

// "setu": the first screen of a new game. The player names the manager (typed or drawn from
// the first-name list), confirms with OK or Enter, spends the 20 rating points over Loyalty,
// Performance, Development and Healing, picks the season length and accepts, which builds the
// new world and moves on to the welcome screen.

#include <QLineEdit>
#include <array>

#include "newgame/manager_setup.h"
#include "platform/screen.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace corvale {

class ClickLabel;

class SetupScreen : public Screen {
    Q_OBJECT
public:
    SetupScreen(App& app, QWidget* parent);
    void load() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct RatingRow {
        ManagerRating rating;
        QLabel* caption;
        QLabel* value;
        ClickLabel* plus;
        ClickLabel* minus;
    };

    void acceptName();
    void drawRandomName();
    void change(const RatingRow& row, bool raise);
    void showPoints(const RatingRow& row);
    void showHelp();
    void chooseSeason(int seasonEndDay);
    void beginSeason();

    QLineEdit* name_;
    QPushButton* ok_;
    std::array<RatingRow, 4> rows_{};
    QLabel* pointsCaption_;
    QLabel* pointsLeft_;
    ClickLabel* accept_;
};

}  // namespace corvale
