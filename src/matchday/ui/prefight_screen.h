#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The pre-fight screen "newday": both fighters, the arena, today's crowd and earnings (worked
// out and paid once a day), the King, the special match and the battle attitude; back to the
// hub, the earnings breakdown or into the arena.
class PrefightScreen final : public Screen {
    Q_OBJECT
public:
    PrefightScreen(App& app, QWidget* parent);
    void load() override;

private:
    void showAttitude();
    void attitudeClicked(int attitude);

    QLabel *fighter_, *versus_, *opponent_, *location_, *attendance_, *attitudeCaption_;
    QLabel *king_, *matchPicture_;
    ClickLabel *earnings_, *enter_, *back_;
    std::array<ClickLabel*, 3> attitudes_{};
};

// The earnings breakdown "earntally".
class EarningsBreakdownPopup final : public Popup {
    Q_OBJECT
public:
    EarningsBreakdownPopup(App& app, QWidget* parent);
    void load() override;

private:
    std::array<QLabel*, 10> lines_{};  // Label1 .. Label8, Label13, Label12
    ClickLabel* close_;
};

}  // namespace corvale
