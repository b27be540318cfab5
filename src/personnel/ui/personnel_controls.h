#pragma once

// Small building blocks shared by the off-season screens.

#include <QLabel>
#include <QString>

#include "platform/controls.h"
#include "platform/fonts.h"

namespace corvale {

class App;
class Popup;

// Twips of the game's layouts to pixels (15 twips a pixel at 96 dpi).
constexpr int px(int twips)
{
    return twips / 15;
}

// A picture button: the picture of the data folder stretched over it, or the fallback
// caption when the picture is missing.
ClickLabel* makePictureButton(App& app, QWidget* parent, const QString& objectName, int left,
                              int top, int width, int height, const QString& picture,
                              const QString& fallback, const QString& toolTip);

// A plain label that shows its text as typed, never as markup.
QLabel* makeTextLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                      int height, FontFamily family, double points, const QString& colour,
                      Qt::Alignment align = Qt::AlignCenter);

// A pop-up with nothing to show closes as soon as it is shown.
void closeUnseen(Popup& popup);

}  // namespace corvale
