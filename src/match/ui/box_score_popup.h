#pragma once

#include <QLabel>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The match report after a regular match; closing it clears the match's leftovers. It opens
// over the upper part of the fight screen, above the match's last commentary lines.
class BoxScorePopup final : public Popup {
    Q_OBJECT
public:
    static constexpr int Width = 851, Height = 370, TopMargin = 8;

    BoxScorePopup(App& app, QWidget* parent);
    void load() override;
    QPoint placeOn(const Frame& frame) const override;

private:
    void closeReport();
    QLabel* text(const char* name, int left, int top, int width, int height, double points,
                 const QString& colour);
    QLabel *heading_, *playerName_, *opponentName_, *playerWinner_, *opponentWinner_;
    QLabel *playerHits_, *opponentHits_, *playerRate_, *opponentRate_;
    QLabel *playerHighest_, *opponentHighest_, *playerAverage_, *opponentAverage_;
    QLabel *influenceIcon_, *influence_;
    ClickLabel* done_;
};

// The notice of a warrior killed in the arena, with its dirge.
class FuneralPopup final : public Popup {
    Q_OBJECT
public:
    FuneralPopup(App& app, QWidget* parent);
    void load() override;

private:
    QLabel* notice_;
    ClickLabel* done_;
};

}  // namespace corvale
