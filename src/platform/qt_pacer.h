#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "state/services.h"

class QWidget;

namespace corvale {

// The game's waits on Qt. Each wait runs a nested event loop on a monotonic clock, so the
// interface stays alive; every wait ends at once when the program quits.
//
// The continue rule: a wait for continue ends on the next space-bar press or the next
// signalContinue() made while it runs; one press ends one wait. A press during a timed wait
// is ignored. A press made while the game is busy (a pause, a sound played to its end, a rule
// running) waits in the queue and so ends the next manual wait at once. Auto-repeated space
// presses (the key held down) count as one.
class QtPacer final : public QObject, public Pacer {
    Q_OBJECT
public:
    QtPacer();
    ~QtPacer() override;

    void waitSeconds(double seconds) override;
    void waitForContinue() override;
    void pause(double seconds) override;
    bool quitting() const override;
    void signalContinue() override;

    // Where the program's own quitting is known (the App); checked by quitting().
    void setQuitCheck(std::function<bool()> check) { quitCheck_ = std::move(check); }
    // Ends every wait in progress and makes later waits return at once.
    void quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a nested loop for `ms` milliseconds (or until `done` is set when given).
    void runLoop(qint64 ms, bool* done,
                 QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    std::function<bool()> quitCheck_;
    bool quit_ = false;
    std::vector<QEventLoop*> loops_;
    bool* continued_ = nullptr;        // flag of the innermost wait for continue
    QPointer<QWidget> continueModal_;  // the modal window active when that wait began
    int pauses_ = 0;                   // pauses in progress: user input waits
    QPointer<QWidget> pauseModal_;     // the modal window active when the pause began
};

}  // namespace corvale
