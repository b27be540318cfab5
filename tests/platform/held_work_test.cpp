/*
 * Hands callbacks to the fixture's app while it holds work back, and checks when they run. The
 * callbacks and the input widget append to one shared journal, so the order of its entries shows
 * whether work ran before or after an event was handled. A test starts the hold with
 * holdUntilShown, queues work with whenShown, and then releases it through runHeldWork or by
 * sending input to the widget. The parameterized test at the end puts several kinds of input
 * through the same sequence.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "support/ui_fixture.h"

namespace corvale {
namespace {

struct HeldWork : public test::UiFixture {
    std::vector<std::string> journal;
    std::function<void()> note(std::string what)
    {
        // The closure owns a copy of the text but holds only a pointer to the fixture, so it must
        // not run after the fixture is gone.
        return [this, what] { journal.push_back(what); };
    }
};

// A widget that notes each press, key and close that reaches it.
class InputWidget final : public QWidget {
public:
    explicit InputWidget(std::vector<std::string>& journal) : journal_(journal)
    {
        resize(60, 40);
        // Qt drops a move with no button down before it reaches a widget without mouse tracking,
        // so the "move" entry depends on this.
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { journal_.push_back("press"); }
    void mouseDoubleClickEvent(QMouseEvent*) override { journal_.push_back("double click"); }
    void mouseMoveEvent(QMouseEvent*) override { journal_.push_back("move"); }
    void keyPressEvent(QKeyEvent*) override { journal_.push_back("key"); }
    void closeEvent(QCloseEvent*) override { journal_.push_back("close"); }

private:
    // The test's own journal, not a copy, so it must outlive the widget.
    std::vector<std::string>& journal_;
};

TEST_F(HeldWork, WithoutAHoldWorkRunsAtOnce)
{
    EXPECT_FALSE(app.holding());
    app.whenShown(note("work"));
    EXPECT_EQ(journal, std::vector<std::string>{"work"});
}

TEST_F(HeldWork, HeldWorkRunsOnceInOrderAndLaterWorkAtOnce)
{
    app.holdUntilShown();
    app.whenShown(note("first"));
    app.whenShown(note("second"));
    EXPECT_TRUE(journal.empty());
    app.runHeldWork();
    EXPECT_FALSE(app.holding());
    // A second run must find nothing left; otherwise "first" and "second" would appear twice in
    // the journal.
    app.runHeldWork();
    app.whenShown(note("later"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "later"}));
}

// Work queued by held work itself (a screen loaded from it) runs at once, after it.
TEST_F(HeldWork, WorkHandedOverByHeldWorkRunsAtOnce)
{
    app.holdUntilShown();
    app.whenShown([this] {
        journal.push_back("outer");
        // This runs inline, between the two outer entries, so the hold must already be lifted
        // while held work is still running.
        app.whenShown(note("inner"));
        journal.push_back("outer done");
    });
    app.runHeldWork();
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "outer done"}));
}

// Showing, painting and moving the mouse are no act of the player: the work stays held.
TEST_F(HeldWork, PaintsAndMovesLeaveItHeld)
{
    InputWidget widget(journal);
    app.holdUntilShown();
    app.whenShown(note("work"));
    widget.show();
    // Waiting for exposure makes sure the window is really on screen before the hold is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), QPointF(12, 12), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.holding());
    EXPECT_EQ(journal, std::vector<std::string>{"move"});
}

struct ActCase {
    // Becomes the suffix of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::function<void(QWidget&)> act;
    const char* seen;  // what the widget notes of it
};

class HeldWorkBeforeAnAct : public HeldWork, public ::testing::WithParamInterface<ActCase> {};

// The player's first press, key or close runs the held work before it reaches any widget, and
// only the first.
TEST_P(HeldWorkBeforeAnAct, RunsTheHeldWorkBeforeTheActIsHandled)
{
    const ActCase& c = GetParam();
    InputWidget widget(journal);
    app.holdUntilShown();
    app.whenShown(note("work"));
    c.act(widget);
    // The second act adds only its own entry: for Key the journal ends as work, key, key.
    c.act(widget);
    EXPECT_FALSE(app.holding());
    EXPECT_EQ(journal, (std::vector<std::string>{"work", c.seen, c.seen}));
}

INSTANTIATE_TEST_SUITE_P(
    Acts, HeldWorkBeforeAnAct,
    ::testing::Values(ActCase{"MousePress",
                              [](QWidget& w) {
                                  QTest::mousePress(&w, Qt::LeftButton, {}, {5, 5});
                              },
                              "press"},
                      ActCase{"DoubleClick",
                              [](QWidget& w) {
                                  // Sent alone, with no press ahead of it, so the double click
                                  // itself has to release the work.
                                  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5),
                                                QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                                Qt::NoModifier);
                                  QCoreApplication::sendEvent(&w, &e);
                              },
                              "double click"},
                      ActCase{"Key", [](QWidget& w) { QTest::keyPress(&w, Qt::Key_Space); }, "key"},
                      ActCase{"Close",
                              [](QWidget& w) {
                                  QCloseEvent e;
                                  QCoreApplication::sendEvent(&w, &e);
                              },
                              "close"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
