/*
 * Paints a two-colour progress bar onto a kept pixmap and turns mouse events into signals. Setters
 * for the value, maximum, side and text visibility change a member and then call drawBar(), which
 * works out the filled width, repaints surface_, refreshes the label and asks Qt for a repaint;
 * paintEvent() then only copies surface_ to the widget. Settings travel through a QVariantMap that
 * leaves out defaults, so reading and storing must share the same default constants.
 */
#include "shell/ui/xpbar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

#include "platform/fonts.h"

namespace corvale {
namespace {

constexpr std::int16_t kDefaultValue = 1;
constexpr std::int16_t kDefaultMax = 100;
constexpr std::uint32_t kDefaultProgress = 16711680;  // blue
constexpr std::uint32_t kDefaultBack = 255;           // red
constexpr std::uint32_t kDefaultForecolor = 0;        // black

// Clamps before the cast, because converting an out-of-range double to a 16-bit integer is
// undefined: 40000 becomes 32767. A fraction is cut off, so percentOf() rounds first.
std::int16_t toInt16(double v)
{
    if (v > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

}  // namespace

XPBar::XPBar(QWidget* parent, const QString& objectName) : QWidget(parent), label_(new QLabel(this))
{
    if (!objectName.isEmpty()) setObjectName(objectName);
    label_->setObjectName("lblPercent");
    label_->setAlignment(Qt::AlignCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFont(gameFont(FontMsSansSerif, 12));
    setPercentForecolor(percentForecolor_);
    label_->hide();
    // A one-pixel surface gives drawBar() a valid pixmap to paint on while the widget still has no
    // area.
    surface_ = QPixmap(1, 1);
    surface_.fill(Qt::white);
}

void XPBar::setValue(std::int16_t v)
{
    if (v > max_) v = max_;
    value_ = v;
    // Listeners run before the redraw: they read the new value while surface_ still shows the old
    // one.
    emit changed();
    drawBar();
}

void XPBar::setMaxValue(std::int16_t m)
{
    // With 80 held, a new maximum of 50 draws a full bar, emits valuePassedMax() and makes the
    // percentage 160.
    max_ = m;
    drawBar();
}

void XPBar::setOppositeSide(bool on)
{
    opposite_ = on;
    drawBar();
}

void XPBar::setPercentVisible(bool on)
{
    percentVisible_ = on;
    label_->setVisible(on);
    drawBar();
}

void XPBar::setPercentForecolor(const QColor& c)
{
    percentForecolor_ = c;
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, c);
    label_->setPalette(palette);
}

std::int16_t XPBar::percentOf(int value, int max)
{
    if (value == 0 || max == 0) return (value == 0 && max == 0) ? 100 : 0;
    // The default rounding mode rounds a half to the even neighbour.
    std::int16_t p = toInt16(std::nearbyint(static_cast<double>(value) / max * 100.0));
    // 1 of 1000 rounds to 0 but reads 1, so a small remainder never looks empty.
    if (value > 0 && p == 0) p = 1;
    return p;
}

int XPBar::filledWidth(int width, int value, int max)
{
    // The order of these tests matters: 0 of 0 counts as full, and the division is reached only
    // when 0 < value < max, so it cannot divide by zero. At width 50, 33 of 100 gives 16.5, drawn
    // as 17 pixels.
    if (value == max) return width;
    if (value <= 0) return 0;
    if (value > max) return width;
    return static_cast<int>(std::lround(static_cast<double>(width) * value / max));
}

QColor XPBar::fromColourValue(std::uint32_t bgr)
{
    // 16711680 is 0xFF0000: red 0, green 0, blue 255. The top byte is ignored.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::uint32_t XPBar::toColourValue(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

void XPBar::drawBar()
{
    const int w = width();
    const int h = height();
    // Passing the maximum is told only when it decides the width: a value equal to the
    // maximum, or at or below 0, is drawn by the earlier rules.
    if (value_ != max_ && value_ > 0 && value_ > max_) emit valuePassedMax();
    int fill = filledWidth(w, value_, max_);
    if (fill < 0) fill = 0;
    // The bar fills from the left unless it is set to fill from the right.
    const int left = opposite_ ? w - fill : 0;

    if (surface_.size() != QSize(w, h) && w > 0 && h > 0) {
        QPixmap grown(w, h);
        grown.fill(Qt::white);
        QPainter copy(&grown);
        copy.drawPixmap(0, 0, surface_);
        surface_ = grown;
    }
    {
        // The inner scope ends this painter before surface_ is used again.
        QPainter painter(&surface_);
        painter.fillRect(0, 0, w, h, backColor_);
        // For 0 of 0 the width is full, yet this test leaves the bar in the back colour while the
        // text reads 100.
        if (value_ != 0) painter.fillRect(left, 0, fill, h, progressColor_);
    }
    label_->setGeometry(0, 0, w, h);
    label_->setText(QString::number(percent()));
    update();
}

void XPBar::readSettings(const QVariantMap& s)
{
    // Members are written directly, so the whole map costs one redraw at the end.
    value_ = toInt16(s.value("Value", kDefaultValue).toInt());
    max_ = toInt16(s.value("MaxValue", kDefaultMax).toInt());
    opposite_ = s.value("OppositeSide", false).toBool();
    percentVisible_ = s.value("PercentVisible", false).toBool();
    label_->setVisible(percentVisible_);
    backColor_ = fromColourValue(s.value("BackColor", kDefaultBack).toUInt());
    progressColor_ = fromColourValue(s.value("ProgressColor", kDefaultProgress).toUInt());
    setPercentForecolor(fromColourValue(s.value("PercentForecolor", kDefaultForecolor).toUInt()));
    drawBar();
}

QVariantMap XPBar::storeSettings()
{
    QVariantMap s;
    auto keep = [&s](const char* key, const QVariant& v, const QVariant& def) {
        if (v != def) s.insert(key, v);
    };
    keep("Value", int(value_), int(kDefaultValue));
    keep("MaxValue", int(max_), int(kDefaultMax));
    keep("OppositeSide", opposite_, false);
    keep("PercentVisible", percentVisible_, false);
    keep("ProgressColor", toColourValue(progressColor_), kDefaultProgress);
    keep("BackColor", toColourValue(backColor_), kDefaultBack);
    keep("PercentForecolor", toColourValue(percentForecolor_), kDefaultForecolor);
    drawBar();
    return s;
}

void XPBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

void XPBar::resizeEvent(QResizeEvent*)
{
    drawBar();
}

void XPBar::showEvent(QShowEvent*)
{
    drawBar();
}

void XPBar::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    emit mouseDown(e->button(), e->modifiers(), float(p.x()), float(p.y()));
}

void XPBar::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    emit mouseMoved(e->buttons(), e->modifiers(), float(p.x()), float(p.y()));
}

void XPBar::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    emit mouseUp(e->button(), e->modifiers(), float(p.x()), float(p.y()));
    // Releasing outside the bar emits mouseUp() alone, so dragging off cancels a click.
    if (e->button() == Qt::LeftButton && rect().contains(p.toPoint())) emit clicked();
}

void XPBar::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

}  // namespace corvale
