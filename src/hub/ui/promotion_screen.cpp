/*
 * Lists the promotions as rows of a check box and a picture, and lets the player buy or give back
 * each one. Rows count from 1 towards the promotion functions and the object names, but from 0 in
 * boxes_ and the Promotions table. The boxes hold no truth of their own: load and toggle both set
 * them from promotionBought.
 */
#include "hub/ui/promotion_screen.h"

#include <QCheckBox>
#include <QLabel>

#include "hub/promotion_figures.h"
#include "hub/promotions.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

// Each row, centred on the tavern's notice board: the box, then the promotion's picture with
// its name and figures.
constexpr int RowLeft = 380;
// Tops follow RowTop + (row - 1) * RowStep, so row 3 starts at 190 + 2 * 58 = 306. Pictures 44
// high leave 14 pixels between rows.
constexpr int RowTop = 190;
constexpr int RowStep = 58;
constexpr int PictureLeft = RowLeft + 40;
constexpr int PictureWidth = 560, PictureHeight = 44;

}  // namespace

PromotionScreen::PromotionScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_notices.jpg");
    resize(1358, 737);
    for (std::size_t i = 0; i < Promotions.size(); ++i) {
        const Promotion& p = Promotions[i];
        const int row = static_cast<int>(i) + 1;
        const int top = RowTop + (row - 1) * RowStep;
        auto* box = new QCheckBox(this);
        box->setObjectName(QString("Check%1").arg(row));
        // Centres the 26 pixel box on the picture's height: (44 - 26) / 2 = 9 pixels below the
        // row's top.
        box->setGeometry(RowLeft, top + (PictureHeight - 26) / 2, 26, 26);
        box->setCursor(hubHandCursor(app));
        box->setToolTip(toQString(p.name));
        // Only the player's click buys or gives back; the load sets the boxes silently.
        connect(box, &QCheckBox::clicked, this, [this, row] { toggle(row); });
        boxes_[i] = box;

        QLabel* picture = makeLabel(this, QString("Image%1").arg(row), PictureLeft, top,
                                    PictureWidth, PictureHeight);
        // If the picture cannot be shown, its name and figures are written out instead, so the row
        // still tells what is bought and for how much Influence.
        if (!showPicture(app, picture, toQString(p.picture))) {
            const PromotionFigures figures = promotionFigures(row);
            picture->setText(QString("%1   %2   %3   (%4)")
                                 .arg(toQString(p.name), toQString(figures.earnings),
                                      toQString(figures.attendance))
                                 .arg(figures.influenceCost));
            styleLabel(picture, FontGentiumBookBasic, 13, true, "white",
                       Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    addHubFrame(*this, "notices");
}

void PromotionScreen::load()
{
    fillHubStatusBar(*this);
    const GameState& state = app_.state();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(promotionBought(state, static_cast<int>(i) + 1));
}

// Qt has already flipped the box when clicked arrives, so after a refusal it disagrees with the
// state until it is set again below. That setChecked emits no clicked and cannot start this method
// anew.
void PromotionScreen::toggle(int row)
{
    GameState& state = app_.state();
    // The sound plays only when togglePromotion reports success.
    if (togglePromotion(state, row)) app_.audio().playSound("adsound.wav");
    // A box always shows its flag, also after a refused click.
    boxes_[static_cast<std::size_t>(row - 1)]->setChecked(promotionBought(state, row));
    fillHubStatusBar(*this);
    update();
}

CORVALE_REGISTER_SCREEN("notices", PromotionScreen);

}  // namespace corvale
