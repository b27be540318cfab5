#pragma once

// Building blocks the training, brew and quest screens share: controls placed in twips, the
// picture buttons with the game's hand pointer.

#include <QLabel>
#include <QRect>
#include <QString>

#include "platform/controls.h"

namespace corvale {

class App;

// A place given in twips, in pixels.
QRect twipRect(int left, int top, int width, int height);

// A label at a place given in twips.
QLabel* twipLabel(QWidget* parent, const QString& name, int left, int top, int width, int height);
ClickLabel* twipClickLabel(QWidget* parent, const QString& name, int left, int top, int width,
                           int height);

// A picture button at a place in twips, with the hand pointer and its tool tip; the caption
// stands in when the picture is missing.
ClickLabel* twipPictureButton(App& app, QWidget* parent, const QString& name, const QString& file,
                              int left, int top, int width, int height, const QString& tooltip,
                              const QString& fallback);

// A fixed picture at a place in twips (nothing shows when the file is missing).
QLabel* twipPicture(App& app, QWidget* parent, const QString& name, const QString& file, int left,
                    int top, int width, int height);

// A pop-up of the given size in twips, without title bar, with its background picture.
void frameDevelopmentPopup(QWidget& popup, int widthTwips, int heightTwips);

}  // namespace corvale
