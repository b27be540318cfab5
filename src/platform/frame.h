#pragma once

#include <QWidget>

namespace corvale {

class App;

// The frame window "MDIForm1": fixed size, centred, holding one full-size screen at a time.
// It has no Close command: a close request from the window manager is handled as the game's
// own exit.
class Frame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1358;
    static constexpr int kHeight = 737;

    explicit Frame(App& app);
    // The area the screens fill.
    QWidget* screenArea() { return this; }
    // Top-left position for a pop-up of this size, centred on the frame.
    QPoint centredPosition(QSize popup) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
};

}  // namespace corvale
