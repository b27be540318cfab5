/*
 * Builds the upgrades popup once in the constructor and then only refills its widgets from the
 * game state. load() and each successful purchase go through showView(), which asks
 * ludusUpgradesView for captions, visibility and owned lines, so the screen keeps no copy of the
 * state. Buttons pass their offer number, counted from 1, to buy(), while the widget arrays count
 * from 0. Leaving plays a sound and accepts the dialog.
 */
#include "armory/ui/ludus_upgrades_screen.h"

#include "armory/ludus_upgrades.h"
#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace corvale {
namespace {

struct OfferPlace {
    const char* name;
    TwipRect place;
};
constexpr std::array<OfferPlace, 2> OfferButtons = {{
    {"Command1", {480, 2080, 4695, 375}},
    {"Command2", {5640, 2040, 4335, 375}},
}};

// Converts position and size separately, so OfferButtons can stay in twips like the other
// measurements here.
QRect pixels(const TwipRect& r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

}  // namespace

LudusUpgradesScreen::LudusUpgradesScreen(App& app, QWidget* parent) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twipsToPixels(10380), twipsToPixels(10380));
    // Black under the background picture.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setBackground("bg_ludusup.jpg");

    for (int k = 1; k <= UpgradeOfferSlots; ++k) {
        const OfferPlace& o = OfferButtons[static_cast<std::size_t>(k - 1)];
        auto* b = new QPushButton(this);
        b->setObjectName(o.name);
        b->setGeometry(pixels(o.place));
        b->setFont(gameFont(FontGentiumBookBasic, 11.25, true));
        b->setCursor(Qt::UpArrowCursor);
        b->setToolTip("Purchase Upgrade");
        // Plain buttons: the Enter key buys nothing.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        // k is captured by value because the loop variable is gone by the time a click arrives.
        connect(b, &QPushButton::clicked, this, [this, k] { buy(k); });
        offers_[static_cast<std::size_t>(k - 1)] = b;
    }

    for (int i = 1; i <= OwnedUpgradeSlots; ++i) {
        QLabel* line =
            makeLabel(this, QString("Label1_%1").arg(i), twipsToPixels(1800),
                      twipsToPixels(3360 + 360 * (i - 1)), twipsToPixels(4935), twipsToPixels(375));
        styleLabel(line, FontGentiumBookBasic, 12, true, "black",
                   Qt::AlignRight | Qt::AlignVCenter);
        line->setWordWrap(false);
        owned_[static_cast<std::size_t>(i - 1)] = line;
    }

    exit_ = makeClickLabel(this, "Image1", twipsToPixels(7200), twipsToPixels(8640),
                           twipsToPixels(2940), twipsToPixels(1575));
    // Without the picture the label falls back to styled text, so the way out stays visible.
    if (!showPicture(app_, exit_, "btn_exit.png")) {
        exit_->setText("Exit");
        styleLabel(exit_, FontGentiumBookBasic, 18, true, "#f3e2b3", Qt::AlignCenter);
    }
    exit_->setToolTip("Exit Ludus Upgrades");
    exit_->setCursor(hubHandCursor(app_));
    connect(exit_, &ClickLabel::clicked, this, [this] { exitUpgrades(); });
}

void LudusUpgradesScreen::load()
{
    showView();
}

void LudusUpgradesScreen::showView()
{
    const LudusUpgradesView view = ludusUpgradesView(app_.state());
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        offers_[i]->setText(toQString(view.offerCaptions[i]));
        offers_[i]->setVisible(view.offerShown[i]);
    }
    showOwnedUpgrades();
}

void LudusUpgradesScreen::showOwnedUpgrades()
{
    const LudusUpgradesView view = ludusUpgradesView(app_.state());
    for (std::size_t i = 0; i < owned_.size(); ++i) {
        owned_[i]->setText(toQString(view.ownedLines[i]));
        // repaint() draws the line at once instead of waiting for the event loop.
        owned_[i]->repaint();
    }
}

void LudusUpgradesScreen::buy(int k)
{
    // A refused purchase ends here, with no sound and no redraw.
    if (!buyUpgrade(app_.state(), k)) return;
    app_.audio().playSound("swordblock1.wav");
    showView();
}

void LudusUpgradesScreen::exitUpgrades()
{
    app_.audio().playSound("click.wav");
    accept();
}

CORVALE_REGISTER_POPUP("ludusup", LudusUpgradesScreen);

}  // namespace corvale
