/*
 * Builds the picture buttons and one-line labels of the personnel pop-ups on top of the platform's
 * label helpers, and closes a pop-up that turns out to have nothing to show.
 */
#include "personnel/ui/personnel_controls.h"

#include <QTimer>

#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"

namespace corvale {

ClickLabel* makePictureButton(App& app, QWidget* parent, const QString& objectName, int left,
                              int top, int width, int height, const QString& picture,
                              const QString& fallback, const QString& toolTip)
{
    ClickLabel* button = makeClickLabel(parent, objectName, left, top, width, height);
    if (!showPicture(app, button, picture)) {
        button->setText(fallback);
        styleLabel(button, FontGentiumBookBasic, 11, true, "#f3e2b3", Qt::AlignCenter);
        button->setStyleSheet("color: #f3e2b3; background: rgba(40, 20, 5, 170);");
    }
    button->setToolTip(toolTip);
    // Replaces the pointing hand set by ClickLabel's constructor.
    button->setCursor(Qt::UpArrowCursor);
    return button;
}

QLabel* makeTextLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                      int height, FontFamily family, double points, const QString& colour,
                      Qt::Alignment align)
{
    QLabel* label = makeLabel(parent, objectName, left, top, width, height);
    styleLabel(label, family, points, true, colour, align);
    label->setTextFormat(Qt::PlainText);
    // makeLabel turns wrapping on; a caller that wants several lines turns it on again.
    label->setWordWrap(false);
    return label;
}

void closeUnseen(Popup& popup)
{
    popup.setWindowOpacity(0);
    // Called from load, this runs before exec() has begun, and a direct reject would not stop
    // exec() from showing the pop-up. The zero timer fires inside its event loop instead.
    QTimer::singleShot(0, &popup, [&popup] { popup.reject(); });
}

}  // namespace corvale
