#include "platform/screen.h"

#include <QPainter>
#include <map>

#include "platform/app.h"

namespace corvale {
namespace {

std::map<std::string, ScreenEntry>& registry()
{
    static std::map<std::string, ScreenEntry> screens;
    return screens;
}

void paintPicture(QWidget* widget, const QPixmap& picture)
{
    if (picture.isNull()) return;
    QPainter painter(widget);
    painter.drawPixmap(widget->rect(), picture);
}

}  // namespace

void registerScreen(const std::string& name, ScreenEntry entry) { registry()[name] = std::move(entry); }

const ScreenEntry* findScreen(const std::string& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

Screen::Screen(App& app, QWidget* parent) : QWidget(parent), app_(app) {}

void Screen::setBackground(const QString& file)
{
    background_ = app_.picture(file);
    update();
}

void Screen::paintEvent(QPaintEvent*) { paintPicture(this, background_); }

Popup::Popup(App& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
}

void Popup::setBackground(const QString& file)
{
    background_ = app_.picture(file);
    update();
}

void Popup::paintEvent(QPaintEvent*) { paintPicture(this, background_); }

}  // namespace corvale
