#include "platform/first_paint.h"

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

namespace corvale {
namespace {

// Watches one widget until its first paint event, then hands `then` to the event loop and
// goes. The paint event is sent before the frame is flushed to the window; the queued call
// runs after the flush.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> then)
        : QObject(&widget), then_(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !fired_) {
            fired_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, [then = std::move(then_)] { then(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool fired_ = false;
};

}  // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> then)
{
    new FirstPaintWatch(widget, std::move(then));
}

bool writeFirstPaintTimeIfAsked()
{
    const QString path = qEnvironmentVariable(kFirstPaintFileVariable);
    if (path.isEmpty()) return false;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(ns) + "\n");
    return true;
}

}  // namespace corvale
