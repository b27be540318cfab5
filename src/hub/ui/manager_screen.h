#pragma once

#include <array>

#include "platform/screen.h"

class QRadioButton;

namespace corvale {

class ClickLabel;

// gameopt: the manager's ratings and career, the season length, the combat-text speed, music,
// saving, quitting, and the way to the Memorial and the Tome of Champions.
class ManagerScreen : public Screen {
    Q_OBJECT
public:
    ManagerScreen(App& app, QWidget* parent);
    void load() override;

private:
    void chooseSpeed(int value);
    void toggleMusic();
    void askQuit();
    void showMusicPicture();

    ClickLabel* music_ = nullptr;
    std::array<QRadioButton*, 7> speeds_{};
};

}  // namespace corvale
