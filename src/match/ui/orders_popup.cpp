/*
 * Puts the six orders on screen as a frameless dialog of clickable pictures and turns a click into
 * an order on the game state. The constructor builds the labels, load() opens the orders on the
 * state, and pick() ends the dialog.
 */
#include "match/ui/orders_popup.h"

#include "match/orders.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {

OrdersPopup::OrdersPopup(App& app, QWidget* parent) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(900, 508);
    setBackground("bg_warmod.jpg");
    for (int i = 0; i < 6; ++i) {
        const OrderChoice& choice = OrderChoices[static_cast<std::size_t>(i)];
        const QString name = QString("Image%1").arg(i + 1);
        // Rows start 72 pixels apart and are 70 high, so the sixth ends at 70 + 360 + 70 = 500,
        // inside the dialog's 508.
        ClickLabel* b = makeClickLabel(this, name, 50, 70 + i * 72, 800, 70);
        if (!showPicture(app_, b, QString("btn_order%1.png").arg(i + 1))) {
            b->setText(toQString(choice.caption));
            styleLabel(b, FontTypographerRotunda, 18, true, "#f3e2b3", Qt::AlignCenter);
        }
        b->setToolTip(toQString(choice.tooltip));
        b->setCursor(gameCursor(app_, "cursor_uparrow.png", 16, 0));
        // The loop counts from 0 but orders count from 1. i is captured by value because the loop
        // is over when a click arrives.
        connect(b, &ClickLabel::clicked, this, [this, i] { pick(i + 1); });
        buttons_[static_cast<std::size_t>(i)] = b;
    }
}

void OrdersPopup::load()
{
    openOrders(app_.state());
}

void OrdersPopup::pick(int order)
{
    for (const std::string& sound : orderSounds(order)) app_.audio().playSoundSync(sound);
    giveOrder(app_.state(), order);
    accept();
}

CORVALE_REGISTER_POPUP("warmod", OrdersPopup);

}  // namespace corvale
