#include "hub/ui/promotion_screen.h"

#include <QCheckBox>
#include <QLabel>

#include "hub/promotions.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

constexpr int RowLeft = 480;
constexpr int RowTop = 190;
constexpr int RowStep = 58;

}  // namespace

PromotionScreen::PromotionScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_notices.jpg");
    resize(1358, 737);
    for (int row = 1; row <= 6; ++row) {
        const int top = RowTop + (row - 1) * RowStep;
        auto* box = new QCheckBox(this);
        box->setObjectName(QString("Check%1").arg(row));
        box->setGeometry(RowLeft, top + 8, 26, 26);
        box->setCursor(hubHandCursor(app));
        const Promotion& p = Promotions[static_cast<std::size_t>(row - 1)];
        box->setToolTip(QString::fromUtf8(p.name.data(), static_cast<int>(p.name.size())));
        // Only the player's click buys or gives back; the load sets the boxes silently.
        connect(box, &QCheckBox::clicked, this, [this, row] { toggle(row); });
        boxes_[static_cast<std::size_t>(row - 1)] = box;

        QLabel* picture = makeLabel(this, QString("Image%1").arg(row), RowLeft + 40, top, 320, 40);
        if (!showPicture(app, picture, QString("promo%1.png").arg(row))) {
            picture->setText(QString::fromUtf8(p.name.data(), static_cast<int>(p.name.size())) +
                             QString(" (%1)").arg(p.influenceCost));
            styleLabel(picture, "Gentium Book Basic", 13, true, "white",
                       Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    addHubFrame(*this, "notices");
}

void PromotionScreen::load()
{
    fillHubStatusBar(*this);
    const GameState& state = app_.state();
    for (int row = 1; row <= 6; ++row)
        boxes_[static_cast<std::size_t>(row - 1)]->setChecked(promotionBought(state, row));
}

void PromotionScreen::toggle(int row)
{
    GameState& state = app_.state();
    if (togglePromotion(state, row)) app_.audio().playSound("adsound.wav");
    // A box always shows its flag, also after a refused click.
    boxes_[static_cast<std::size_t>(row - 1)]->setChecked(promotionBought(state, row));
    fillHubStatusBar(*this);
    update();
}

CORVALE_REGISTER_SCREEN("notices", PromotionScreen);

}  // namespace corvale
