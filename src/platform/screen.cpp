/*
 * Keeps the table of screen factories by name that the registration macros fill, and gives the two
 * widget bases their shared behaviour. In both, setBackground stores a picture and requests a
 * repaint, and paintEvent later draws it through paintPicture. They part ways on closing: a Screen
 * by default asks the player before quitting, while a Popup turns away Escape and the window
 * manager's close.
 */
#include "platform/screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <map>

#include "platform/app.h"
#include "platform/frame.h"
#include "state/tables.h"

namespace corvale {
namespace {

// The function-local static is built on first use, so registrations made during static
// initialisation of other source files work in whatever order those files are initialised.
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

void registerScreen(const std::string& name, ScreenEntry entry)
{
    // Registering a name again replaces its earlier entry.
    registry()[name] = std::move(entry);
}

const ScreenEntry* findScreen(const std::string& name)
{
    // Later registrations do not move map entries, so the returned pointer stays usable; an
    // unknown name gives null.
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> registeredScreenNames()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry()) names.push_back(name);
    return names;
}

Screen::Screen(App& app, QWidget* parent) : QWidget(parent), app_(app) {}

void Screen::setBackground(const QString& file)
{
    background_ = app_.picture(file);
    update();
}

void Screen::clearBackground()
{
    background_ = QPixmap();
    update();
}

void Screen::paintEvent(QPaintEvent*)
{
    paintPicture(this, background_);
}

void Screen::exitRequested()
{
    if (app_.dialogs().askYesNo(std::string(QuitQuestionTitle), std::string(QuitQuestionText),
                                DialogIcon::Critical))
        app_.quit();
}

Popup::Popup(App& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
}

QPoint Popup::placeOn(const Frame& frame) const
{
    return frame.centredPosition(size());
}

void Popup::setBackground(const QString& file)
{
    background_ = app_.picture(file);
    update();
}

void Popup::paintEvent(QPaintEvent*)
{
    paintPicture(this, background_);
}

void Popup::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape by rejecting the dialog; accepting the event here also keeps it
    // from passing on to the parent.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Popup::closeEvent(QCloseEvent* event)
{
    // The window manager's close (a spontaneous event) is refused, unless the game is ending;
    // the pop-up's own code closes it with close(), accept() or done().
    if (event->spontaneous() && !app_.quitting()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace corvale
