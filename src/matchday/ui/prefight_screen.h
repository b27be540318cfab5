#pragma once

#include <QLabel>
#include <array>
#include <cstddef>

#include "platform/controls.h"
#include "platform/screen.h"
#include "state/tables.h"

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
    // Label1 (base), Label2 (attendance bonus), one line per promotion from Label3 on,
    // Label13 (the King) and Label12 (the total), top to bottom.
    static constexpr std::size_t FirstPromotionLine = 2;
    static constexpr std::size_t KingLine = FirstPromotionLine + Promotions.size();
    static constexpr std::size_t TotalLine = KingLine + 1;
    std::array<QLabel*, TotalLine + 1> lines_{};
    ClickLabel* close_;
};

}  // namespace corvale
