/*
 * Shows the favour in force and two offers for sale, and turns a click on an offer's description
 * into a purchase. The constructor builds the controls once from a small table of object names;
 * showFavours then copies the game state into them. Both load and buy go through it, so a visit
 * and a purchase refresh the screen in the same way.
 */
#include "hub/ui/favours_screen.h"

#include "hub/favours.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/number_format.h"

namespace corvale {

namespace {

// Object names of one offer's controls, and the left edge in pixels from which their positions are
// offset.
struct OfferControls {
    const char* name;
    const char* description;
    const char* days;
    const char* cost;
    const char* daysPicture;
    const char* costPicture;
    const char* frame;
    int left;
};
// Entry i serves offers_[i]. With a width of 400 the first offer spans 250 to 650 and the second
// starts at 710, which leaves 60 pixels between them.
constexpr OfferControls OfferNames[2] = {
    {"Label7", "Label5", "Label22", "Label19", "Image1", "Image2", "Image5", 250},
    {"Label4", "Label6", "Label9", "Label8", "Image3", "Image4", "Image6", 710},
};
constexpr int OfferWidth = 400;
constexpr int OfferTop = 250;

}  // namespace

FavoursScreen::FavoursScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_favors.jpg");
    resize(1358, 737);

    QLabel* heading = makeLabel(this, "Label3", 330, 140, 700, 32);
    heading->setText("Currently Active Favor:");
    styleLabel(heading, FontTypographerRotunda, 20, true, "#f3e2b3", Qt::AlignCenter);
    active_ = makeLabel(this, "Label24", 330, 176, 700, 30);
    styleLabel(active_, FontGentiumBookBasic, 15, true, "white", Qt::AlignCenter);
    active_->setWordWrap(false);

    for (int i = 0; i < 2; ++i) {
        const OfferControls& n = OfferNames[i];
        Offer& o = offers_[i];
        // Frame and name share one rectangle. Qt paints later siblings over earlier ones, so the
        // frame has to be created first or it would cover the name.
        QLabel* frame = makeLabel(this, n.frame, n.left, OfferTop, OfferWidth, 54);
        showPicture(app, frame, "frame_offer.png");
        o.name = makeLabel(this, n.name, n.left, OfferTop, OfferWidth, 54);
        styleLabel(o.name, FontTypographerRotunda, 17, true, "#f3e2b3", Qt::AlignCenter);
        o.name->setWordWrap(false);
        o.description =
            makeClickLabel(this, n.description, n.left + 10, OfferTop + 64, OfferWidth - 20, 130);
        styleLabel(o.description, FontGentiumBookBasic, 14, true, "white",
                   Qt::AlignHCenter | Qt::AlignTop);
        o.description->setWordWrap(true);
        o.description->setToolTip("Purchase this favor");
        o.description->setCursor(hubHandCursor(app));
        // i is captured by value because the loop is long over when a click arrives. The + 1 makes
        // index 0 buy offer 1, the numbering used by the game state.
        connect(o.description, &ClickLabel::clicked, this, [this, i] { buy(i + 1); });

        QLabel* daysPicture = o.daysPicture =
            makeLabel(this, n.daysPicture, n.left + 60, OfferTop + 210, 40, 40);
        showPicture(app, daysPicture, "col_days.png");
        daysPicture->setToolTip("Number of Days this Favor lasts");
        o.days = makeLabel(this, n.days, n.left + 104, OfferTop + 210, 80, 40);
        styleLabel(o.days, FontTypographerRotunda, 20, true, "white",
                   Qt::AlignLeft | Qt::AlignVCenter);
        o.days->hide();
        QLabel* costPicture = o.costPicture =
            makeLabel(this, n.costPicture, n.left + 220, OfferTop + 210, 40, 40);
        showPicture(app, costPicture, "icon_influence.png");
        costPicture->setToolTip("Influence Cost of Favor");
        o.cost = makeLabel(this, n.cost, n.left + 264, OfferTop + 210, 80, 40);
        styleLabel(o.cost, FontTypographerRotunda, 20, true, "white",
                   Qt::AlignLeft | Qt::AlignVCenter);
        o.cost->hide();
    }
    addHubFrame(*this, "favors");
}

void FavoursScreen::load()
{
    fillHubStatusBar(*this);
    showFavours();
}

void FavoursScreen::showFavours()
{
    const GameState& state = app_.state();
    const ActiveFavor& favour = state.activeFavor;
    if (!favour.isEmpty()) {
        active_->setText(
            toQString(favour.name + " - Days Remaining: " + std::to_string(favour.daysLeft)));
        active_->setToolTip(toQString(favour.description));
    } else {
        // The label is reused, so the text and tooltip of a favour that has ended must be wiped
        // here or they would stay on screen.
        active_->clear();
        active_->setToolTip({});
    }
    for (int i = 0; i < 2; ++i) {
        const FavorOffer& offer = state.favorOffers[i + 1];
        Offer& o = offers_[i];
        o.name->setText(toQString(offer.name));
        o.description->setText(toQString(offer.description));
        o.days->setText(QString::number(offer.days));
        // A count of zero or less hides the number together with its picture, so an offer without
        // days shows no stray 0. The cost below follows the same rule.
        o.days->setVisible(offer.days > 0);
        o.daysPicture->setVisible(offer.days > 0);
        o.cost->setText(QString::number(offer.influenceCost));
        o.cost->setVisible(offer.influenceCost > 0);
        o.costPicture->setVisible(offer.influenceCost > 0);
    }
}

void FavoursScreen::buy(int k)
{
    GameState& state = app_.state();
    if (!canBuyFavour(state, k)) return;  // a refused purchase is silent
    app_.audio().playSoundSync("click.wav");
    app_.audio().playSound("spell.wav");
    // The purchase has to precede the two refreshes below, since both read the state and would
    // otherwise show the values from before it.
    buyFavour(state, app_.rng(), k);
    fillHubStatusBar(*this);
    showFavours();
    update();
}

CORVALE_REGISTER_SCREEN("favors", FavoursScreen);

}  // namespace corvale
