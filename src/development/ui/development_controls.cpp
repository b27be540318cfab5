/*
 * Places the development screens' controls by converting their twip measures to pixels. The label
 * helpers pass the converted place to the shared label makers, and the picture helpers build on
 * them and then load the image. The pop-up frame is separate and takes only a size.
 */
#include "development/ui/development_controls.h"

#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"

namespace corvale {

QRect twipRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QLabel* twipLabel(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    return makeLabel(parent, name, twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
}

ClickLabel* twipClickLabel(QWidget* parent, const QString& name, int left, int top, int width,
                           int height)
{
    return makeClickLabel(parent, name, twipsToPixels(left), twipsToPixels(top),
                          twipsToPixels(width), twipsToPixels(height));
}

ClickLabel* twipPictureButton(App& app, QWidget* parent, const QString& name, const QString& file,
                              int left, int top, int width, int height, const QString& tooltip,
                              const QString& fallback)
{
    ClickLabel* b = twipClickLabel(parent, name, left, top, width, height);
    // showPicture() reports whether the picture was set. Without this branch a button with no
    // image would be an empty, unmarked spot that still takes clicks.
    if (!showPicture(app, b, file)) {
        styleLabel(b, FontTypographerRotunda, 16, true, "#f3e2b3", Qt::AlignCenter);
        b->setText(fallback);
    }
    b->setToolTip(tooltip);
    b->setCursor(hubHandCursor(app));
    return b;
}

QLabel* twipPicture(App& app, QWidget* parent, const QString& name, const QString& file, int left,
                    int top, int width, int height)
{
    QLabel* l = twipLabel(parent, name, left, top, width, height);
    // The result is not looked at: a decoration without its file stays an empty label, with no
    // caption.
    showPicture(app, l, file);
    return l;
}

// Call this before the pop-up is shown, as Qt hides a widget whose window flags change. The
// background picture is left to the caller, which sets it with setBackground().
void frameDevelopmentPopup(QWidget& popup, int widthTwips, int heightTwips)
{
    popup.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    popup.setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    QPalette black = popup.palette();
    black.setColor(QPalette::Window, Qt::black);
    popup.setPalette(black);
    // Makes Qt fill the widget with the palette's Window colour, black here, before it paints.
    popup.setAutoFillBackground(true);
}

}  // namespace corvale
