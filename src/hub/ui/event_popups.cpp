/*
 * Shows the two special events in popups that share one frame. The EventPopup constructor builds
 * the background, the message label and the close button; each load() then carries out its event
 * on the game state and fills in the message. Closing goes through closePicture(), which ends in
 * accept().
 */
#include "hub/ui/event_popups.h"

#include <QLabel>
#include <QTimer>

#include "hub/ui/hub_frame.h"
#include "league/events.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {

namespace {

constexpr int PopupWidth = 700;
constexpr int PopupHeight = 500;

}  // namespace

EventPopup::EventPopup(App& app, QWidget* parent, const char* background) : Popup(app, parent)
{
    setWindowTitle("Special Event");
    setFixedSize(PopupWidth, PopupHeight);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x2b, 0x1a, 0x0c));
    setPalette(dark);
    setAutoFillBackground(true);
    setBackground(background);

    message_ = makeLabel(this, "Label2", 70, 90, PopupWidth - 140, 250);
    styleLabel(message_, FontGentiumBookBasic, 15, true, "white", Qt::AlignCenter);
    message_->setWordWrap(true);
    // Plain text keeps characters in the message from being read as markup.
    message_->setTextFormat(Qt::PlainText);

    // Centred, 24 pixels above the bottom edge: left (700 - 196) / 2 = 252, top 500 - 105 - 24 =
    // 371.
    ClickLabel* close =
        makeClickLabel(this, "Image1", (PopupWidth - 196) / 2, PopupHeight - 105 - 24, 196, 105);
    // If the picture can't be shown, a text caption keeps the button visible.
    if (!showPicture(app, close, "btn_close.png")) {
        styleLabel(close, FontGentiumBookBasic, 15.75, true, "white", Qt::AlignCenter);
        close->setText("Close");
    }
    close->setToolTip("Close Special Event Screen");
    close->setCursor(hubHandCursor(app));
    connect(close, &ClickLabel::clicked, this, [this] { closePicture(); });
}

SuspensionPopup::SuspensionPopup(App& app, QWidget* parent)
    : EventPopup(app, parent, "bg_specev.jpg")
{
}

void SuspensionPopup::load()
{
    const std::optional<Suspension> s = suspendWarrior(app_.state(), app_.rng());
    // The zero timer lets load() return before accept() runs from the event loop.
    if (!s) {
        // Nobody could be suspended: there is nothing to tell.
        QTimer::singleShot(0, this, [this] { accept(); });
        return;
    }
    message_->setText(toQString(s->message));
}

void SuspensionPopup::closePicture()
{
    app_.audio().playSound("train.wav");
    accept();
}

MissionRewardPopup::MissionRewardPopup(App& app, QWidget* parent)
    : EventPopup(app, parent, "bg_specev2.jpg")
{
}

void MissionRewardPopup::load()
{
    GameState& state = app_.state();
    app_.audio().playMedia("questmus.mp3", state.ui.musicOff == 1);
    message_->setText(toQString(payMissionReward(state)));
}

void MissionRewardPopup::closePicture()
{
    app_.audio().stopMedia();
    app_.audio().playSound("sword.wav");
    // The next mission starts only here, after load() has paid the reward for the finished one.
    startNextMission(app_.state(), app_.rng());
    accept();
}

CORVALE_REGISTER_POPUP("specev", SuspensionPopup);
CORVALE_REGISTER_POPUP("specev2", MissionRewardPopup);

}  // namespace corvale
