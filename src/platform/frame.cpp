#include "platform/frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/app.h"
#include "platform/screen.h"

namespace corvale {

Frame::Frame(App& app) : QWidget(nullptr), app_(app)
{
    setObjectName("MDIForm1");
    // No Close command on the frame: the player leaves through the title's Exit or the
    // manager screen's quit. A close that still comes (a key of the window manager, the task
    // bar) reaches closeEvent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle("Corvale: Iron Wagers");
    setFixedSize(kWidth, kHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

QPoint Frame::centredPosition(QSize popup) const
{
    // left = frame.width / 2 + frame.left - popup.width / 2, likewise for the top.
    const QRect outer = frameGeometry();
    const float left = outer.width() / 2.0f + outer.left() - popup.width() / 2.0f;
    const float top = outer.height() / 2.0f + outer.top() - popup.height() / 2.0f;
    return QPoint(static_cast<int>(left), static_cast<int>(top));
}

void Frame::closeEvent(QCloseEvent* event)
{
    // The game's own quit closes every window: let that through.
    if (app_.quitting()) {
        event->accept();
        return;
    }
    // The window manager's close is the game's own exit, never a silent loss of a game in
    // progress: the screen shown decides (the title leaves at once, elsewhere the player
    // confirms).
    event->ignore();
    if (Screen* current = app_.currentScreen())
        current->exitRequested();
    else
        app_.quit();
}

}  // namespace corvale
