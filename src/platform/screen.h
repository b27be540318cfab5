#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace corvale {

class App;
class Frame;

// A full-size game screen, a child of the frame. The constructor builds the controls; load()
// runs when the screen is switched to and builds the display from the game state; unload()
// runs when the next screen replaces it.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(App& app, QWidget* parent);
    virtual void load() {}
    virtual void unload() {}
    // The window manager asked to close the frame while this screen is shown. The game's own
    // exit: by default the player confirms and the game ends; screens with an exit of their
    // own run it instead.
    virtual void exitRequested();
    App& app() { return app_; }

protected:
    // Paints this picture of the data folder over the whole screen (skipped if missing).
    void setBackground(const QString& file);
    // Releases the background picture.
    void clearBackground();
    bool hasBackground() const { return !background_.isNull(); }
    void paintEvent(QPaintEvent* event) override;

    App& app_;

private:
    QPixmap background_;
};

// A modal pop-up centred on the frame. load() runs before it is shown. Like the game's own
// pop-ups, it has no close box: it ends only through its own controls, never through the
// Escape key or the window manager's close.
class Popup : public QDialog {
    Q_OBJECT
public:
    Popup(App& app, QWidget* parent);
    virtual void load() {}
    // Where the pop-up opens over the frame (its top-left in global coordinates): centred,
    // unless a pop-up must leave part of the screen under it in view.
    virtual QPoint placeOn(const Frame& frame) const;
    App& app() { return app_; }

protected:
    void setBackground(const QString& file);
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    App& app_;

private:
    QPixmap background_;
};

// Screens and pop-ups register themselves by their game name with the macros below, from
// their own .cpp file; the App builds them by that name.
struct ScreenEntry {
    std::function<Screen*(App&, QWidget*)> makeScreen;  // full-size screens
    std::function<Popup*(App&, QWidget*)> makePopup;    // pop-ups
};
void registerScreen(const std::string& name, ScreenEntry entry);
const ScreenEntry* findScreen(const std::string& name);
// Every registered name, in alphabetical order.
std::vector<std::string> registeredScreenNames();

}  // namespace corvale

#define CORVALE_REGISTER_SCREEN(NAME, CLASS)                                                       \
    static const bool corvaleRegistered_##CLASS = [] {                                             \
        ::corvale::registerScreen(NAME, {[](::corvale::App& a, QWidget* p) -> ::corvale::Screen* { \
                                             return new CLASS(a, p);                               \
                                         },                                                        \
                                         nullptr});                                                \
        return true;                                                                               \
    }()

#define CORVALE_REGISTER_POPUP(NAME, CLASS)                                          \
    static const bool corvaleRegistered_##CLASS = [] {                               \
        ::corvale::registerScreen(                                                   \
            NAME, {nullptr, [](::corvale::App& a, QWidget* p) -> ::corvale::Popup* { \
                       return new CLASS(a, p);                                       \
                   }});                                                              \
        return true;                                                                 \
    }()
