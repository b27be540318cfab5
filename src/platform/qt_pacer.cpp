#include "platform/qt_pacer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace corvale {
namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

qint64 toMilliseconds(double seconds)
{
    if (!(seconds > 0)) return 0;
    return static_cast<qint64>(std::llround(seconds * 1000.0));
}

}  // namespace

QtPacer::QtPacer()
{
    if (qApp) qApp->installEventFilter(this);
}

QtPacer::~QtPacer()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool QtPacer::quitting() const
{
    return quit_ || (quitCheck_ && quitCheck_());
}

void QtPacer::quit()
{
    quit_ = true;
    for (QEventLoop* loop : loops_) loop->exit();
}

void QtPacer::runLoop(qint64 ms, bool* done, QEventLoop::ProcessEventsFlags flags)
{
    QElapsedTimer clock;  // monotonic
    clock.start();
    while (!quitting() && !(done && *done)) {
        const qint64 left = ms - clock.elapsed();
        if (ms >= 0 && left <= 0) break;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (ms >= 0) timer.start(static_cast<int>(left));
        loops_.push_back(&loop);
        const int result = loop.exec(flags);
        loops_.erase(std::find(loops_.begin(), loops_.end(), &loop));
        // A loop refuses to run (-1) once the application is exiting.
        if (result == -1) quit_ = true;
    }
}

void QtPacer::waitSeconds(double seconds)
{
    if (quitting()) return;
    const qint64 ms = toMilliseconds(seconds);
    if (ms == 0) return;
    runLoop(ms, nullptr);
}

void QtPacer::waitForContinue()
{
    if (quitting()) return;
    bool continued = false;
    bool* outer = continued_;
    const QPointer<QWidget> outerModal = continueModal_;
    continued_ = &continued;
    continueModal_ = QApplication::activeModalWidget();
    runLoop(-1, &continued);
    continued_ = outer;
    continueModal_ = outerModal;
}

void QtPacer::pause(double seconds)
{
    if (quitting()) return;
    const qint64 ms = toMilliseconds(seconds);
    if (ms == 0) return;
    const QPointer<QWidget> outerModal = pauseModal_;
    ++pauses_;
    pauseModal_ = QApplication::activeModalWidget();
    // The player's key presses and clicks stay queued until the next wait, as they would while
    // the game is busy: a space bar hit during a pause ends the next manual wait.
    runLoop(ms, nullptr, QEventLoop::ExcludeUserInputEvents);
    --pauses_;
    pauseModal_ = outerModal;
}

void QtPacer::signalContinue()
{
    if (!continued_) return;
    *continued_ = true;
    // Wake every loop: timed waits nested inside just carry on, the wait for continue ends.
    for (QEventLoop* loop : loops_) loop->exit();
}

bool QtPacer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!isUserInput(type)) return QObject::eventFilter(watched, event);
    // A window opened during the wait (a message box) keeps its own input.
    const QWidget* modal = QApplication::activeModalWidget();
    if (pauses_ > 0 && modal == pauseModal_.data()) return true;  // a pause takes no input
    if (continued_ && modal == continueModal_.data() &&
        (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            if (type == QEvent::KeyPress && !key->isAutoRepeat()) signalContinue();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace corvale
