/*
 * Checks a progress bar by reading back the pixels it painted, its percent figure and the signals
 * it raised. The width tests set up a bar, turn its surface into an image and compare the filled
 * columns with the expected span. The event tests attach signal spies and follow how writes to the
 * value and the maximum limit, redraw and report. The settings tests read a map into the bar and
 * look at what it would store again.
 */
#include "shell/ui/xpbar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSignalSpy>

namespace corvale {
namespace {

// The columns of the bar's surface painted in the bar colour (on its middle row).
struct Span {
    int from = -1, to = -1;  // [from, to), both -1 when nothing is filled
    bool operator==(const Span&) const = default;
};
// Gives the first matching column and one past the last, so painted columns 0 to 84 come back as
// {0, 85}. With no match the span keeps its -1, -1.
Span filledSpan(const XPBar& bar)
{
    const QImage img = bar.surface().toImage();
    Span s;
    for (int x = 0; x < img.width(); ++x) {
        if (QColor(img.pixel(x, img.height() / 2)) == bar.progressColor()) {
            if (s.from < 0) s.from = x;
            s.to = x + 1;
        }
    }
    return s;
}

struct WidthCase {
    const char* name;
    int width, max, value;
    bool opposite;
    Span filled;
    int percent;
};

class XPBarWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(XPBarWidth, PaintsTheFilledPartAndPercent)
{
    const WidthCase& c = GetParam();
    XPBar bar;
    bar.resize(c.width, 13);
    bar.setMaxValue(static_cast<std::int16_t>(c.max));
    bar.setOppositeSide(c.opposite);
    // Written last, as setValue limits the value to the maximum in force at that moment and
    // redraws with the side already chosen.
    bar.setValue(static_cast<std::int16_t>(c.value));
    EXPECT_EQ(filledSpan(bar), c.filled);
    EXPECT_EQ(bar.percent(), c.percent);
    EXPECT_EQ(bar.percentLabel()->text(), QString::number(c.percent));
    // Outside the filled part the background shows.
    const QImage img = bar.surface().toImage();
    // Picks a column at the end away from the fill: {0, 25} of 100 looks at 99, {75, 100} at 0,
    // and an empty span at 0 too. A full bar has no such column and is skipped.
    const int outside = c.filled.from == 0 ? c.width - 1 : 0;
    if (c.filled.to - c.filled.from < c.width) {
        EXPECT_EQ(QColor(img.pixel(outside, 6)), bar.backColor());
    }
}

// Pixels round a half up, unlike the percent: 84.5 fills 85 columns. EnergyOne is 1.61 pixels and
// fills 2. OneOf200 is half a pixel and half a percent, and both show as 1.
INSTANTIATE_TEST_SUITE_P(
    Values, XPBarWidth,
    ::testing::Values(WidthCase{"Empty", 100, 100, 0, false, {}, 0},
                      WidthCase{"Full", 169, 100, 100, false, {0, 169}, 100},
                      WidthCase{
                          "Half", 169, 100, 50, false, {0, 85}, 50},  // 84.5 to the nearest pixel
                      WidthCase{"Quarter", 100, 100, 25, false, {0, 25}, 25},
                      WidthCase{"QuarterFromTheRight", 100, 100, 25, true, {75, 100}, 25},
                      WidthCase{"EnergyOne", 161, 100, 1, false, {0, 2}, 1},
                      WidthCase{"ZeroOfZeroShowsOnlyBackground", 100, 0, 0, false, {}, 100},
                      WidthCase{"Negative", 100, 100, -5, false, {}, -5},
                      WidthCase{"AboveMaxIsLimited", 100, 100, 150, false, {0, 100}, 100},
                      WidthCase{"OneOf200", 100, 200, 1, false, {0, 1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PercentCase {
    int value, max, percent;
};
TEST(XPBarPercent, RoundsHalfToEvenAndShowsAnyPositiveValue)
{
    // Halves go to the even side: 5 of 200 is 2.5 and gives 2, 7 of 200 is 3.5 and gives 4. One of
    // 200 would round to 0 but shows 1, being positive. A maximum of 0 gives 100 for value 0 and 0
    // for value 5, and 1000 of 1 stops at 32767, the 16-bit limit.
    const PercentCase cases[] = {{0, 100, 0},     {0, 0, 100},     {5, 0, 0},    {1, 200, 1},
                                 {3, 200, 2},     {5, 200, 2},     {7, 200, 4},  {1, 8, 12},
                                 {3, 8, 38},      {100, 100, 100}, {-1, 200, 0}, {-3, 200, -2},
                                 {200, 1, 20000}, {1000, 1, 32767}};
    for (const PercentCase& c : cases)
        EXPECT_EQ(XPBar::percentOf(c.value, c.max), c.percent) << c.value << " of " << c.max;
}

TEST(XPBarEvents, ValueWritesRaiseChangeEveryTimeAndNeverPassMax)
{
    XPBar bar;
    bar.resize(100, 13);
    QSignalSpy changed(&bar, &XPBar::changed);
    QSignalSpy passed(&bar, &XPBar::valuePassedMax);
    // The default maximum is 100, so 150 is cut before drawing and valuePassedMax stays silent.
    // Writing 40 twice still counts as two changes.
    bar.setValue(150);
    EXPECT_EQ(bar.value(), 100);
    bar.setValue(40);
    bar.setValue(40);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(passed.count(), 0);
}

TEST(XPBarEvents, LoweringMaxKeepsTheValueAndRaisesPassMaxOnEachRedraw)
{
    XPBar bar;
    bar.resize(100, 13);
    bar.setValue(80);
    QSignalSpy passed(&bar, &XPBar::valuePassedMax);
    bar.setMaxValue(50);
    EXPECT_EQ(bar.value(), 80);
    // 80 of 50 would need 160 columns; the fill stops at the bar's 100.
    EXPECT_EQ(filledSpan(bar), (Span{0, 100}));
    EXPECT_EQ(passed.count(), 1);
    bar.drawBar();
    EXPECT_EQ(passed.count(), 2);
    // The value 80 is within the maximum again, so this redraw adds no signal.
    bar.setMaxValue(100);
    EXPECT_EQ(passed.count(), 2);
}

TEST(XPBarEvents, AValueAtOrBelowZeroNeverPassesMax)
{
    // -2 stays above a maximum lowered to -10, but a value at or below 0 draws an empty bar
    // before the maximum is looked at.
    XPBar bar;
    bar.resize(100, 13);
    bar.setValue(-2);
    QSignalSpy passed(&bar, &XPBar::valuePassedMax);
    bar.setMaxValue(-10);
    EXPECT_EQ(bar.value(), -2);
    EXPECT_EQ(filledSpan(bar), Span{});
    EXPECT_EQ(passed.count(), 0);
}

TEST(XPBarEvents, AColourShowsOnlyAtTheNextRedraw)
{
    XPBar bar;
    bar.resize(100, 13);
    bar.setValue(50);
    bar.setProgressColor(Qt::green);
    // Column 10 lies inside the filled half and still has the default blue, as setting the colour
    // does not repaint.
    EXPECT_EQ(QColor(bar.surface().toImage().pixel(10, 6)), QColor(0, 0, 255));
    // Writing the same value is enough, because setValue redraws even when nothing changed.
    bar.setValue(50);
    EXPECT_EQ(QColor(bar.surface().toImage().pixel(10, 6)), QColor(Qt::green));
}

TEST(XPBarSettings, DefaultsAreRedBackBlueBarAndAreNotStored)
{
    XPBar bar;
    bar.readSettings({});
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(bar.maxValue(), 100);
    EXPECT_FALSE(bar.oppositeSide());
    EXPECT_FALSE(bar.percentVisible());
    // The number holds blue in its high byte and red in its low one: blue is 255 * 65536 =
    // 16711680, red is 255.
    EXPECT_EQ(XPBar::toColourValue(bar.progressColor()), 16711680u);
    EXPECT_EQ(XPBar::toColourValue(bar.backColor()), 255u);
    EXPECT_EQ(XPBar::toColourValue(bar.percentForecolor()), 0u);
    EXPECT_TRUE(bar.storeSettings().isEmpty());
}

TEST(XPBarSettings, StoredSettingsComeBackAndValueIsReadUnlimited)
{
    XPBar bar;
    bar.resize(100, 13);
    QSignalSpy changed(&bar, &XPBar::changed);
    // Reading bypasses setValue's limit and signal: 120 stays above the maximum of 60 and no
    // change is raised.
    bar.readSettings(
        {{"Value", 120}, {"MaxValue", 60}, {"PercentVisible", true}, {"BackColor", 0x00FF00u}});
    EXPECT_EQ(bar.value(), 120);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(bar.backColor(), QColor(0, 255, 0));
    const QVariantMap stored = bar.storeSettings();
    // QVariantMap sorts its keys, hence the alphabetical order; settings still at their defaults
    // are left out.
    EXPECT_EQ(stored.keys(), (QStringList{"BackColor", "MaxValue", "PercentVisible", "Value"}));
    EXPECT_EQ(stored.value("Value").toInt(), 120);
}

}  // namespace
}  // namespace corvale
