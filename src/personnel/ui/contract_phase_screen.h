#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// eos: the contract phase at a season's end. Per roster slot the name and season record,
// contract, health, age and five stats, with Negotiate (contneg) for an expired contract and
// Release; the close (Image7) pays next season's salaries and leads to the draft (eos2) or the
// new season (nextse).
class ContractPhaseScreen : public Screen {
    Q_OBJECT
public:
    ContractPhaseScreen(App& app, QWidget* parent);
    void load() override;
    // Fills every row and applies the visibility rules.
    void updatesc();

private:
    struct Row {
        QLabel* record = nullptr;
        QLabel* contract = nullptr;
        QLabel* health = nullptr;
        QLabel* age = nullptr;
        std::array<QLabel*, 5> stats{};
        ClickLabel* negotiate = nullptr;
        ClickLabel* release = nullptr;
    };
    void negotiate(int slot);
    void release(int slot);
    void closePhase();

    std::array<Row, 3> rows_{};
    QLabel* gold_ = nullptr;
    bool closed_ = false;  // the close has run; the screen is on its way out
};

}  // namespace corvale
