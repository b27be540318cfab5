#pragma once

// "setu2": the manager's development at the start of a season. The points the championship
// granted go one at a time on the four ratings, none above 20; the accept stops the new-season
// music, settles a mission completed in the championship, gives the manager a new mission and
// opens the roster screen on day 1.

#include <array>

#include "newgame/manager_setup.h"
#include "platform/screen.h"

class QLabel;

namespace corvale {

class ClickLabel;

class ManagerDevelopmentScreen : public Screen {
    Q_OBJECT
public:
    ManagerDevelopmentScreen(App& app, QWidget* parent);
    void load() override;

private:
    struct RatingRow {
        ManagerRating rating;
        QLabel* value;
    };

    void raise(const RatingRow& row);
    void accept();

    std::array<RatingRow, 4> rows_{};
    QLabel* pointsLeft_;
    bool accepted_ = false;  // the season begins once
};

}  // namespace corvale
