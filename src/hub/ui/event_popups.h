#pragma once

#include "platform/screen.h"

class QLabel;

namespace corvale {

class ClickLabel;

// The frame of the day end's two event pop-ups: a message and a close picture.
class EventPopup : public Popup {
    Q_OBJECT
public:
    EventPopup(App& app, QWidget* parent, const char* background);

protected:
    virtual void closePicture() = 0;
    QLabel* message_ = nullptr;
};

// specev: a roster warrior suspended for some days.
class SuspensionPopup : public EventPopup {
    Q_OBJECT
public:
    SuspensionPopup(App& app, QWidget* parent);
    void load() override;

protected:
    void closePicture() override;
};

// specev2: the King's reward for a completed Secret Mission; its close draws the next one.
class MissionRewardPopup : public EventPopup {
    Q_OBJECT
public:
    MissionRewardPopup(App& app, QWidget* parent);
    void load() override;

protected:
    void closePicture() override;
};

}  // namespace corvale
