#include "platform/app.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QTimer>

#include "platform/frame.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace corvale {
namespace {

// Sees every event of the application while the App holds work, and runs the held work before
// the first one by which the player acts: a press of a mouse button or a key, or a close.
class HeldWorkInputGuard final : public QObject {
public:
    explicit HeldWorkInputGuard(App& app) : app_(app) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::Close:
                app_.runHeldWork();
                break;
            default:
                break;
        }
        return false;
    }

private:
    App& app_;
};

}  // namespace

void setPictureCacheLimit()
{
    // A full-size background is about 4 MB decoded; Qt's default 10 MB cache would keep only two,
    // and every screen switch would decode its pictures again.
    QPixmapCache::setCacheLimit(64 * 1024);
}

App::App(GameState& state, RandomSource& rng, const TextLists& lists, Pacer& pacer, Audio& audio,
         Dialogs& dialogs, QString dataFolder)
    : state_(state),
      rng_(rng),
      lists_(lists),
      pacer_(pacer),
      audio_(audio),
      dialogs_(dialogs),
      dataFolder_(std::move(dataFolder)),
      frame_(std::make_unique<Frame>(*this))
{
}

App::~App()
{
    if (current_) {
        current_->unload();
        delete current_;
        current_ = nullptr;
    }
}

QString App::dataPath(const QString& file) const
{
    return dataFolder_ + "/" + file;
}

QPixmap App::picture(const QString& file) const
{
    const QString path = dataPath(file);
    if (!QFile::exists(path)) return QPixmap();
    return QPixmap(path);
}

bool App::hasScreen(const std::string& name) const
{
    const ScreenEntry* entry = findScreen(name);
    return entry && (entry->makeScreen || entry->makePopup);
}

Screen* App::switchScreen(const std::string& name, const std::string& sound)
{
    const ScreenEntry* entry = findScreen(name);
    if (!entry || !entry->makeScreen) return nullptr;
    if (!sound.empty()) audio_.playSound(sound);
    Screen* target = entry->makeScreen(*this, frame_->screenArea());
    target->setObjectName(toQString(name));
    target->load();
    target->setGeometry(current_ ? current_->geometry() : frame_->screenArea()->rect());
    if (current_) {
        Screen* old = current_;
        old->unload();
        old->hide();
        // The old screen may be the one whose handler is running right now.
        old->deleteLater();
    }
    current_ = target;
    target->show();
    return target;
}

bool App::showPopup(const std::string& name)
{
    const ScreenEntry* entry = findScreen(name);
    if (!entry || !entry->makePopup) return false;
    Popup* popup = entry->makePopup(*this, frame_.get());
    popup->setObjectName(toQString(name));
    execModal(*popup);
    popup->deleteLater();
    return true;
}

void App::centreOnFrame(QWidget& popup)
{
    popup.move(frame_->centredPosition(popup.size()));
}

void App::execModal(Popup& popup)
{
    popup.load();
    popup.move(popup.placeOn(*frame_));
    if (modalHook) {
        auto hook = modalHook;
        QTimer::singleShot(0, &popup, [hook, &popup] { hook(popup); });
    }
    popup.exec();
}

void App::holdUntilShown()
{
    if (holding_) return;
    holding_ = true;
    if (!inputGuard_) inputGuard_ = std::make_unique<HeldWorkInputGuard>(*this);
    qApp->installEventFilter(inputGuard_.get());
}

void App::whenShown(std::function<void()> work)
{
    if (holding())
        heldWork_.push_back(std::move(work));
    else
        work();
}

void App::runHeldWork()
{
    if (!holding_) return;
    // The hold ends first: the work may send events of its own (a control enabled), and work
    // handed over from here on runs at once.
    holding_ = false;
    qApp->removeEventFilter(inputGuard_.get());
    const std::vector<std::function<void()>> work = std::move(heldWork_);
    heldWork_.clear();
    for (const auto& w : work) w();
}

void App::quit()
{
    quitting_ = true;
    if (quitHook) {
        quitHook();
        return;
    }
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

}  // namespace corvale
