#pragma once

#include <QColor>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace corvale {

// The game's progress bar: a horizontal bar filled in proportion to Value / MaxValue over a
// background, with an optional percentage text. The roster screen's energy bars are three of
// them. What is drawn stays on the bar's own surface until the next redraw, so a colour
// written alone shows at the next redraw.
class XPBar : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("RegisteredName", "Corvale.XPBar")
public:
    explicit XPBar(QWidget* parent = nullptr, const QString& objectName = {});

    // Value is limited to MaxValue when written (no lower limit) and raises changed(), even
    // when it is the old value; then the bar is redrawn.
    std::int16_t value() const { return value_; }
    void setValue(std::int16_t v);
    // Writing MaxValue does not limit the Value already held.
    std::int16_t maxValue() const { return max_; }
    void setMaxValue(std::int16_t m);
    // The bar fills from the right.
    bool oppositeSide() const { return opposite_; }
    void setOppositeSide(bool on);
    bool percentVisible() const { return percentVisible_; }
    void setPercentVisible(bool on);
    // Colours do not redraw the bar; the text colour shows at once.
    QColor progressColor() const { return progressColor_; }
    void setProgressColor(const QColor& c) { progressColor_ = c; }
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c) { backColor_ = c; }
    QColor percentForecolor() const { return percentForecolor_; }
    void setPercentForecolor(const QColor& c);

    std::int16_t percent() const { return percentOf(value_, max_); }
    void drawBar();

    // The stored settings of a bar, under the keys "Value", "MaxValue", "OppositeSide",
    // "PercentVisible", "ProgressColor", "BackColor", "PercentForecolor" (colours as the
    // 32-bit value with red in the lowest byte). A missing key takes its default; a value
    // equal to its default is not stored. Reading stores Value as read, unlimited and without
    // changed().
    void readSettings(const QVariantMap& settings);
    QVariantMap storeSettings();

    // The rules of the drawing, for any bar.
    // Percent: 100 when both are 0, 0 when one is; else V / M x 100 rounded half to even
    // (kept within 16 bits), and at least 1 for a positive value.
    static std::int16_t percentOf(int value, int max);
    // Width of the filled part on a bar `width` pixels wide (rounded to the nearest pixel).
    static int filledWidth(int width, int value, int max);
    // The 32-bit colour value (red lowest) and back.
    static QColor fromColourValue(std::uint32_t bgr);
    static std::uint32_t toColourValue(const QColor& c);

    // The drawing surface (what the bar shows).
    const QPixmap& surface() const { return surface_; }
    QLabel* percentLabel() const { return label_; }

signals:
    void valuePassedMax();
    void clicked();
    void changed();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::int16_t value_ = 1;
    std::int16_t max_ = 100;
    bool opposite_ = false;
    bool percentVisible_ = false;
    QColor progressColor_{0, 0, 255};
    QColor backColor_{255, 0, 0};
    QColor percentForecolor_{0, 0, 0};
    QPixmap surface_;
    QLabel* label_;
};

}  // namespace corvale
