/*
 * Lays out one row for each manager rating and spends the season's points a click at a time. The
 * constructor builds the widgets without touching the game state, and load() prepares the state
 * and fills in the numbers. Each plus goes through raise(), which lets spendRatingPoint change the
 * state and then reads the results back. The points left live in state.ui.scratchIndex, so the
 * screen keeps no count of its own. accept() settles the mission and leaves for the roster.
 */
#include "season/ui/manager_development_screen.h"

#include "hub/ui/hub_frame.h"
#include "newgame/ui/new_game_pictures.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "season/manager_development.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr const char* BackgroundPicture = "bg_setu2.jpg";

void styleNumber(QLabel* label)
{
    styleLabel(label, FontPerryGothic, 36, false, "white", Qt::AlignCenter);
}

}  // namespace

ManagerDevelopmentScreen::ManagerDevelopmentScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground(BackgroundPicture);
    // The widget names do not follow the row order (the second value is Label6, the third Label3),
    // so they are tabled instead of being built from the index.
    struct Row {
        ManagerRating rating;
        const char* caption;
        const char* value;
        const char* button;
        const char* picture;
        const char* text;
    };
    // The loop below runs to rows_.size(), which is 4, so this table must hold at least as many
    // entries or it is read past its end.
    const Row rows[] = {
        {ManagerRating::Loyalty, "Image2", "Label2", "Image10", LoyaltyPicture, "Loyalty"},
        {ManagerRating::Performance, "Image6", "Label6", "Image11", PerformancePicture,
         "Performance"},
        {ManagerRating::Development, "Image7", "Label3", "Image12", DevelopmentPicture,
         "Development"},
        {ManagerRating::Healing, "Image8", "Label4", "Image13", HealingPicture, "Healing"},
    };
    const QCursor hand = hubHandCursor(app);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows[i];
        // Rows are 80 pixels apart: 230, 310, 390 and 470. The points-left row at 550 carries on
        // the same step.
        const int top = 230 + static_cast<int>(i) * 80;
        // The offsets centre each widget on the 64-pixel number: (64 - 48) / 2 = 8 for the
        // caption, (64 - 40) / 2 = 12 for the plus.
        QLabel* caption = makeLabel(this, r.caption, 380, top + 8, 220, 48);
        showPictureOrText(app, caption, r.picture, r.text);
        rows_[i] = {r.rating, makeLabel(this, r.value, 610, top, 100, 64)};
        styleNumber(rows_[i].value);
        ClickLabel* plus = makeClickLabel(this, r.button, 720, top + 12, 40, 40);
        showPictureOrText(app, plus, PlusPicture, "+");
        plus->setToolTip("Increase by 1");
        plus->setCursor(hand);
        // Captures the index, not r: the rows table dies with the constructor, while rows_ lives
        // as long as the screen.
        connect(plus, &ClickLabel::clicked, this, [this, i] { raise(rows_[i]); });
    }
    QLabel* pointsCaption = makeLabel(this, "Image9", 380, 558, 220, 48);
    showPictureOrText(app, pointsCaption, PointsLeftPicture, "Points Left");
    pointsLeft_ = makeLabel(this, "Label7", 610, 550, 100, 64);
    styleNumber(pointsLeft_);

    ClickLabel* acceptButton = makeClickLabel(this, "Image3", 1010, 540, 196, 105);
    showPictureOrText(app, acceptButton, AcceptPicture, "Begin");
    acceptButton->setToolTip("Accept the stats and begin the new season.");
    acceptButton->setCursor(hand);
    connect(acceptButton, &ClickLabel::clicked, this, &ManagerDevelopmentScreen::accept);
}

void ManagerDevelopmentScreen::load()
{
    GameState& state = app_.state();
    // Runs before any number is read, so the labels show the state as this call leaves it.
    startManagerDevelopment(state);
    for (const RatingRow& row : rows_)
        row.value->setText(QString::number(ratingField(state.manager, row.rating)));
    pointsLeft_->setText(QString::number(state.ui.scratchIndex));
}

void ManagerDevelopmentScreen::raise(const RatingRow& row)
{
    GameState& state = app_.state();
    // A rating at its maximum ends the click without a sound. Any other result plays the click and
    // rewrites both numbers from the state.
    if (spendRatingPoint(state, row.rating) == RatingPointResult::AtMaximum) return;
    app_.audio().playSound("click.wav");
    row.value->setText(QString::number(ratingField(state.manager, row.rating)));
    pointsLeft_->setText(QString::number(state.ui.scratchIndex));
    row.value->repaint();
    pointsLeft_->repaint();
}

void ManagerDevelopmentScreen::accept()
{
    if (accepted_) return;  // a second click draws no second mission
    accepted_ = true;
    GameState& state = app_.state();
    app_.audio().stopMedia();
    app_.audio().playSound("sword.wav");
    // A mission completed in the championship is paid first; the reward draws the next one.
    const bool paid = missionRewardDue(state) && app_.showPopup("specev2");
    // The popup opens only when a reward is due. If none is due, or showPopup returns false, the
    // mission is drawn here.
    if (!paid) drawNewSeasonMission(state, app_.rng());
    app_.switchScreen("mainrost");
}

CORVALE_REGISTER_SCREEN("setu2", ManagerDevelopmentScreen);

}  // namespace corvale
