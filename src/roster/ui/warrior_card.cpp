/*
 * Lays out a fixed-size, frameless card pop-up and fills its labels with one warrior's texts. The
 * WarriorCard constructor only places and styles empty labels; load() then asks the virtual card()
 * for the texts and copies them in. RecPop, RecFree and RecDraft differ in background and in the
 * list card() reads. All three take the index from state.ui.handOverValue, so the opener has to
 * set it before load() runs.
 */
#include "roster/ui/warrior_card.h"

#include <QPixmap>

#include "personnel/newcomers.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// At 15 twips to the pixel, 13500 / 15 = 900 and 8445 / 15 = 563.
constexpr int CardWidth = 900;  // 13500 x 8445 twips
constexpr int CardHeight = 563;

// Same order as CardView::stats, since load() pairs them by index: Label3 shows Strength and
// Label7 Intangibles.
constexpr std::array<const char*, 5> StatLabels = {"Label3", "Label4", "Label5", "Label6",
                                                   "Label7"};

}  // namespace

WarriorCard::WarriorCard(App& app, QWidget* parent, const QString& background) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(CardWidth, CardHeight);
    setBackground(background);

    name_ = makeLabel(this, "Label1", 40, 18, 820, 52);
    styleLabel(name_, FontTypographerRotunda, 26, true, "#f3e2b3", Qt::AlignCenter);
    name_->setWordWrap(false);

    portrait_ = makeLabel(this, "Image3", 40, 84, 260, 300);
    portrait_->setScaledContents(true);
    portrait_->setStyleSheet("background: rgba(0, 0, 0, 90); border: 2px solid #8a6a2c;");

    trait_ = makeLabel(this, "Label12", 40, 396, 260, 124);
    styleLabel(trait_, FontGentiumBookBasic, 11, true, "white", Qt::AlignLeft | Qt::AlignTop);
    // setStyleSheet replaces the label's whole sheet, so the white text colour is given again
    // here.
    trait_->setStyleSheet(
        "color: white; background: rgba(0, 0, 0, 110); border: 1px solid #8a6a2c; padding: 6px;");
    trait_->setToolTip("Warrior Trait");

    height_ = makeLabel(this, "Label18", 360, 96, 220, 30);
    styleLabel(height_, FontGentiumBookBasic, 14, true, "white");
    weight_ = makeLabel(this, "Label19", 600, 96, 240, 30);
    styleLabel(weight_, FontGentiumBookBasic, 14, true, "white");
    age_ = makeLabel(this, "Label2", 360, 136, 220, 30);
    styleLabel(age_, FontGentiumBookBasic, 14, true, "white");
    // Rows start at 190, 230, 270, 310 and 350; the last ends at 382, just above the money line at
    // 400.
    for (std::size_t i = 0; i < stats_.size(); ++i) {
        stats_[i] = makeLabel(this, StatLabels[i], 360, 190 + static_cast<int>(i) * 40, 400, 32);
        styleLabel(stats_[i], FontGentiumBookBasic, 15, true, "white");
    }
    money_ = makeLabel(this, "Label14", 360, 400, 500, 30);
    styleLabel(money_, FontGentiumBookBasic, 13, true, "#f3e2b3");

    // Placed at 680, 438, which leaves 24 pixels to the right edge and 20 to the bottom.
    closeButton_ = makeClickLabel(this, "Image2", CardWidth - 220, CardHeight - 125, 196, 105);
    // Without the picture the button falls back to a text caption, so the frameless card still
    // shows a way to close it.
    if (!showPicture(app_, closeButton_, "btn_close.png")) {
        closeButton_->setText("Close");
        styleLabel(closeButton_, FontTypographerRotunda, 18, true, "#f3e2b3", Qt::AlignCenter);
    }
    closeButton_->setToolTip("Close");
    connect(closeButton_, &ClickLabel::clicked, this, [this] { closeCard(); });
}

void WarriorCard::load()
{
    // card() is pure virtual here, so it can be called from load() but not from the constructor,
    // where the derived part does not exist yet.
    const std::optional<CardView> view = card();
    if (!view) return;  // nothing to show for an index out of range
    name_->setText(toQString(view->name));
    height_->setText(toQString(view->height));
    weight_->setText(toQString(view->weight));
    age_->setText(toQString(view->age));
    for (std::size_t i = 0; i < stats_.size(); ++i) stats_[i]->setText(toQString(view->stats[i]));
    trait_->setText(toQString(view->trait));
    money_->setText(toQString(view->money));
    // A missing portrait leaves the frame empty.
    portrait_->setPixmap(app_.picture(toQString(view->portrait)));
}

void WarriorCard::closeCard()
{
    app_.audio().playSound("click.wav");
    accept();
}

RecPop::RecPop(App& app, QWidget* parent) : WarriorCard(app, parent, "bg_recpop.jpg") {}

std::optional<CardView> RecPop::card() const
{
    // handOverValue is a roster slot here, but a pool or draft index in the other two cards; the
    // range check must come before the lookup.
    const GameState& state = app_.state();
    const int i = state.ui.handOverValue;
    if (!state.roster.inRange(i)) return std::nullopt;
    return rosterCard(state.roster[i]);
}

RecFree::RecFree(App& app, QWidget* parent) : WarriorCard(app, parent, "bg_recfree.jpg") {}

std::optional<CardView> RecFree::card() const
{
    const GameState& state = app_.state();
    const int i = state.ui.handOverValue;
    if (!state.freeAgents.inRange(i)) return std::nullopt;
    // The price needs the whole state, not just the agent, because a rescue agent's fee is capped
    // at the school's gold.
    return freeAgentCard(state.freeAgents[i], signingPrice(state, i));
}

RecDraft::RecDraft(App& app, QWidget* parent) : WarriorCard(app, parent, "bg_recdraft.jpg") {}

std::optional<CardView> RecDraft::card() const
{
    const GameState& state = app_.state();
    const int i = state.ui.handOverValue;
    if (!state.draftRecruits.inRange(i)) return std::nullopt;
    return draftCard(state.draftRecruits[i]);
}

CORVALE_REGISTER_POPUP("recpop", RecPop);
CORVALE_REGISTER_POPUP("recfree", RecFree);
CORVALE_REGISTER_POPUP("recdraft", RecDraft);

}  // namespace corvale
