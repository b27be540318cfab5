#include "platform/first_paint.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <vector>

#include "support/temp_folder.h"

namespace corvale {
namespace {

class CountingWidget final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The call comes once, after the first paint has run (not from inside it, before the frame
// reaches the window), and never again on later paints.
TEST(FirstPaint, CallsOnceAfterTheFirstPaint)
{
    CountingWidget widget;
    widget.resize(40, 30);
    std::vector<int> paintsSeen;
    afterFirstPaint(widget, [&] { paintsSeen.push_back(widget.paints); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty()) << "called before the widget was shown";

    widget.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsSeen.empty(); }, 5000));
    EXPECT_EQ(paintsSeen, std::vector<int>{1});

    widget.repaint();
    widget.update();
    QTest::qWait(20);
    EXPECT_GE(widget.paints, 2);
    EXPECT_EQ(paintsSeen.size(), 1u);
}

// The bench reads the first frame's time from the file the variable names, on the same clock
// it started the game by; unset, nothing is written.
TEST(FirstPaint, TimeIsWrittenOnlyWhenAsked)
{
    test::TempFolder folder;
    const std::string file = folder.file("paint");
    const QByteArray saved = qgetenv(kFirstPaintFileVariable);
    qunsetenv(kFirstPaintFileVariable);
    EXPECT_FALSE(writeFirstPaintTimeIfAsked());
    EXPECT_FALSE(folder.exists("paint"));

    qputenv(kFirstPaintFileVariable, QByteArray::fromStdString(file));
    const long long before = steadyNanoseconds();
    EXPECT_TRUE(writeFirstPaintTimeIfAsked());
    const long long after = steadyNanoseconds();
    if (saved.isEmpty())
        qunsetenv(kFirstPaintFileVariable);
    else
        qputenv(kFirstPaintFileVariable, saved);

    std::ifstream in(file);
    long long written = 0;
    ASSERT_TRUE(in >> written);
    EXPECT_GE(written, before);
    EXPECT_LE(written, after);
}

}  // namespace
}  // namespace corvale
