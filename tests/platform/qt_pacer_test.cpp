/*
 * Measures how long the pacer's waits last and what can end them or get through while they run.
 * Each test schedules actions with single-shot timers and then blocks in a wait, so the actions
 * happen inside that wait. The elapsed time then shows which action ended it. Lower bounds are
 * exact, while upper bounds leave room for a slow machine.
 */
#include "platform/qt_pacer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvale {
namespace {

struct QtPacerTest : public ::testing::Test {
    QtPacer pacer;
    QWidget window;
    QElapsedTimer clock;

    QtPacerTest()
    {
        window.resize(200, 100);
        window.show();
        // Started last, so the time taken to show the window is not counted.
        clock.start();
    }
    // Runs `action` after `ms` milliseconds, from inside whatever wait is running then.
    void at(int ms, std::function<void()> action)
    {
        // The window is the timer's context object, so an action still pending when the fixture is
        // destroyed is dropped.
        QTimer::singleShot(ms, &window, std::move(action));
    }
    void pressSpace() { QTest::keyClick(&window, Qt::Key_Space); }
};

TEST_F(QtPacerTest, TimedWaitLastsItsTime)
{
    pacer.waitSeconds(0.2);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(QtPacerTest, TimedWaitKeepsTheInterfaceAlive)
{
    // Declared in the test, the button is destroyed before its parent window, which therefore
    // never deletes it.
    QPushButton button("b", &window);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    at(20, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
    pacer.waitSeconds(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtPacerTest, TimedWaitIgnoresContinue)
{
    // Both the signal at 20 ms and the key at 40 ms fall well inside the 200 ms wait, and neither
    // may shorten it.
    at(20, [&] { pacer.signalContinue(); });
    at(40, [&] { pressSpace(); });
    pacer.waitSeconds(0.2);
    EXPECT_GE(clock.elapsed(), 200);
}

TEST_F(QtPacerTest, SpaceBarEndsAManualWait)
{
    at(50, [&] { pressSpace(); });
    pacer.waitForContinue();
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(QtPacerTest, OneContinueIsConsumedPerManualWait)
{
    at(20, [&] {
        pacer.signalContinue();
        pacer.signalContinue();  // a double click on the continue picture
    });
    // Ends the second wait. Had the extra signal from 20 ms been kept, that wait would return long
    // before 150 ms.
    at(150, [&] { pacer.signalContinue(); });
    pacer.waitForContinue();
    const qint64 first = clock.elapsed();
    EXPECT_LT(first, 150);
    pacer.waitForContinue();  // the second click above must not end this one
    EXPECT_GE(clock.elapsed(), 150);
}

TEST_F(QtPacerTest, ContinueGivenBeforeTheWaitDoesNotCount)
{
    // Neither of these may be remembered: the wait has to last until the signal at 100 ms.
    pacer.signalContinue();
    pressSpace();
    at(100, [&] { pacer.signalContinue(); });
    pacer.waitForContinue();
    EXPECT_GE(clock.elapsed(), 100);
}

TEST_F(QtPacerTest, QuittingEndsEveryWait)
{
    at(30, [&] { pacer.quit(); });
    pacer.waitForContinue();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(pacer.quitting());
    clock.restart();
    // Once quitting, the two timed calls, ten seconds in total, must return almost at once.
    pacer.waitSeconds(5);
    pacer.pause(5);
    pacer.waitForContinue();
    EXPECT_LT(clock.elapsed(), 100);
}

TEST_F(QtPacerTest, QuittingDuringATimedWaitEndsIt)
{
    bool appQuitting = false;
    pacer.setQuitCheck([&] { return appQuitting; });
    at(30, [&] {
        appQuitting = true;
        pacer.quit();
    });
    pacer.waitSeconds(5);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(QtPacerTest, PauseRepaintsButTakesNoInput)
{
    QPushButton button("b", &window);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    bool timerRan = false;
    at(20, [&] {
        timerRan = true;
        // The click is made while the pause runs and must be lost, not delivered late: the count
        // is still 0 after the pause.
        QTest::mouseClick(&button, Qt::LeftButton);
    });
    pacer.pause(0.15);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&button, Qt::LeftButton);  // input works again afterwards
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace corvale
