#include "platform/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "platform/app.h"
#include "platform/fonts.h"

namespace corvale {

ClickLabel::ClickLabel(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    if (!objectName.isEmpty()) setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setPicture(App& app, const QString& file)
{
    const QPixmap picture = app.picture(file);
    if (!picture.isNull()) setPixmap(picture);
    setScaledContents(true);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled())
        emit clicked();
}

bool showPicture(App& app, QLabel* label, const QString& file)
{
    if (file.isEmpty()) return false;
    const QPixmap pixmap = app.picture(file);
    if (pixmap.isNull()) return false;
    label->setPixmap(pixmap);
    label->setScaledContents(true);
    return true;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                  int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(left, top, width, height);
    label->setWordWrap(true);
    // Every text the game shows is plain: a typed name such as "<b>Rex" is never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

ClickLabel* makeClickLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                           int height)
{
    auto* label = new ClickLabel(parent, objectName);
    label->setGeometry(left, top, width, height);
    label->setWordWrap(true);
    // Every text the game shows is plain: a typed name such as "<b>Rex" is never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QCursor gameCursor(App& app, const QString& file, int hotX, int hotY)
{
    const QPixmap picture = app.picture(file);
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, hotX, hotY);
}

void styleLabel(QLabel* label, FontFamily family, double points, bool bold, const QString& colour,
                Qt::Alignment align)
{
    label->setFont(gameFont(family, points, bold));
    // The colour goes in the palette, for every state: a style sheet on each of a screen's
    // hundred labels made every switch of screens several milliseconds slower. A label's own
    // style sheet, set later, keeps this colour unless it names another.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    label->setAlignment(align);
}

void setFittedText(QLabel* label, const QString& text, double points, double smallest, int room)
{
    if (room < 0) room = label->contentsRect().width();
    QFont font = label->font();
    font.setPointSizeF(points);
    while (font.pointSizeF() > smallest && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    label->setText(text);
}

}  // namespace corvale
