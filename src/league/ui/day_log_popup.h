#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "league/day_log.h"
#include "platform/screen.h"

namespace corvale {

// aflog: the day log after the box score. Its one button runs the rest of the day; the screen
// is the driver's view (its lines) and host (the pop-ups it opens by name, when they exist).
class DayLogPopup final : public Popup, public DayLogView, public DayLogHost {
    Q_OBJECT
public:
    DayLogPopup(App& app, QWidget* parent);

    void simulationStarted() override;
    void showMatch(int match, const LeagueMatchLine& line) override;
    void showTraining(const std::string& text) override;
    void showSchedule(const std::string& text) override;
    void showDonation(const std::string& text) override;
    void showCleanup() override;

    void specialEvent() override;
    void missionReward() override;
    void funeral() override;

private:
    void simulate();
    void openIfBuilt(const char* name);

    QPushButton *simulate_, *default_;
    QLabel *heading_, *training_, *schedule_, *cleanup_, *donation_;
    std::array<QLabel*, 4> results_{}, wagers_{}, upsets_{};
};

}  // namespace corvale
