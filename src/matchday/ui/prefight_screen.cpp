/*
 * Shows the two fighters, attendance and earnings before the fight, and lets the player set the
 * attitude, enter the arena or go back. load first calls enterPrefight, which resets the attitude
 * and has the earnings worked out once a day, and then fills the labels from prefightView. A click
 * on the earnings opens EarningsBreakdownPopup, which reads the same DayLedger and stacks the
 * lines that apply. The chosen attitude lives in the ledger, not in the buttons, so the buttons
 * are always redrawn from there.
 */
#include "matchday/ui/prefight_screen.h"

#include "hub/ui/hub_frame.h"
#include "matchday/earnings.h"
#include "matchday/prefight.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

const QString Cream = QStringLiteral("#f3e2b3");
constexpr const char* PrefightTrack = "prefightmus.mp3";
constexpr int LinesTop = 70;
constexpr int LineStep = 38;

QLabel* text(QWidget* parent, const QString& name, QRect r, double points, const QString& colour,
             FontFamily family = FontGentiumBookBasic)
{
    QLabel* l = makeLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    styleLabel(l, family, points, true, colour, Qt::AlignCenter);
    return l;
}

// A fighter's line keeps to one line of its box: a long name with a long career record is set
// smaller instead of wrapping out of the box.
constexpr double SmallestFighterPoints = 10;

constexpr double FighterPoints = 22;

// Shows the caption as text only when the picture can't be shown, so the button stays usable
// without it. The caller connects the click.
ClickLabel* pictureButton(App& app, QWidget* parent, const char* name, const char* picture,
                          const QString& caption, QRect r, const QString& tooltip)
{
    auto* b = makeClickLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    if (!showPicture(app, b, picture)) {
        b->setText(caption);
        styleLabel(b, FontTypographerRotunda, 16, true, Cream, Qt::AlignCenter);
    }
    b->setToolTip(tooltip);
    b->setCursor(hubHandCursor(app));
    return b;
}

struct AttitudeButton {
    const char* name;
    const char* picture;
    const char* caption;
    const char* tooltip;
};
// In attitude order from Cautious up. The constructor and showAttitude turn an index into an
// attitude by adding AttitudeCautious, so a reordered entry would set an attitude that its caption
// doesn't name.
constexpr std::array<AttitudeButton, 3> AttitudeButtons = {{
    {"Image4", "btn_cautious.png", "Cautious",
     "Tells your warrior to fight cautiously, look for good openings and just try to win by "
     "wearing down the opponent."},
    {"Image5", "btn_normal.png", "Normal",
     "Orders your warrior to just fight normally, leaving it up to them to decide when to be "
     "aggressive and when to fall back. The default mode."},
    {"Image6", "btn_aggressive.png", "Aggressive",
     "Orders your warrior to \"go for the kill\" and to be very aggressive in attacking the "
     "opponent. Can result in some quick kills, but can leave your warrior open at times."},
}};

}  // namespace

PrefightScreen::PrefightScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_newday.jpg");
    // The positions below are worked out for this width and centred on 679, half of 1358: "VS."
    // runs from 610 to 748, with a fighter's box of 520 on either side.
    resize(1358, 737);
    fighter_ =
        text(this, "Label1", {90, 70, 520, 50}, FighterPoints, "white", FontTypographerRotunda);
    // Wrapping is switched off here because text() leaves it as makeLabel set it, and load fits
    // the line by its point size instead.
    fighter_->setWordWrap(false);
    versus_ = text(this, "Label2", {610, 70, 138, 50}, 24, Cream, FontTypographerRotunda);
    versus_->setText("VS.");
    opponent_ =
        text(this, "Label3", {748, 70, 520, 50}, FighterPoints, "white", FontTypographerRotunda);
    opponent_->setWordWrap(false);
    location_ = text(this, "Label5", {279, 140, 800, 36}, 16, Cream);

    QLabel* crowdCaption = text(this, "AttendanceCaption", {329, 200, 340, 28}, 13, Cream);
    crowdCaption->setText("Attendance");
    attendance_ = text(this, "Label6", {329, 228, 340, 44}, 22, "white");
    attendance_->setToolTip("Total Match Attendance");
    QLabel* earnCaption = text(this, "EarningsCaption", {689, 200, 340, 28}, 13, Cream);
    earnCaption->setText("Earnings");
    // A ClickLabel, unlike the attendance beside it, because a click here opens the breakdown. It
    // is styled by hand since text() makes plain labels.
    earnings_ = makeClickLabel(this, "Label4", 689, 228, 340, 44);
    styleLabel(earnings_, FontGentiumBookBasic, 22, true, "#ffd27d", Qt::AlignCenter);
    earnings_->setCursor(hubHandCursor(app_));
    earnings_->setToolTip(
        "Your total earnings paid for this fight; click for a detailed earnings breakdown.");
    connect(earnings_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("train.wav");
        app_.showPopup("earntally");
    });

    king_ = makeLabel(this, "Image8", 1060, 200, 80, 80);
    showPicture(app_, king_, "icon_king.png");
    king_->setToolTip("Earnings are multiplied by 2-5X and gain +1 League Point for a win!");
    // Stays hidden until load knows whether the King attends.
    king_->hide();
    matchPicture_ = makeLabel(this, "Image14", 130, 196, 150, 90);
    matchPicture_->setScaledContents(true);
    matchPicture_->hide();

    attitudeCaption_ = text(this, "Label7", {329, 310, 700, 32}, 16, Cream, FontTypographerRotunda);
    attitudeCaption_->setText("Set Primary Battle Attitude:");
    for (std::size_t i = 0; i < 3; ++i) {
        const AttitudeButton& a = AttitudeButtons[i];
        // The three buttons start at 419, 599 and 779, each 160 wide with 20 between, which
        // centres the group under its caption.
        attitudes_[i] = pictureButton(app_, this, a.name, a.picture, a.caption,
                                      {419 + static_cast<int>(i) * 180, 350, 160, 60}, a.tooltip);
        // A constant of its own for each pass, captured by value, so that each button keeps its
        // attitude after the loop has ended.
        const int attitude = static_cast<int>(i) + AttitudeCautious;
        connect(attitudes_[i], &ClickLabel::clicked, this,
                [this, attitude] { attitudeClicked(attitude); });
    }

    enter_ = pictureButton(app_, this, "Image7", "btn_enterarena.png", "Enter the Arena",
                           {559, 460, 240, 80}, "This button enters the arena to begin the match!");
    // Nothing is handed to the fight screen here: the attitude was already stored in the ledger
    // when it was chosen.
    connect(enter_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSoundSync("train.wav");
        app_.switchScreen("fight");
    });
    back_ = pictureButton(app_, this, "Image13", "btn_back.png", "Back", {120, 600, 196, 105},
                          "Forgot to place bets or set training? Click here to go back and finish "
                          "setting up your options.");
    // Going back undoes nothing. The earnings stay paid and the figures stay in the ledger, but
    // the next entry sets the attitude to Normal again.
    connect(back_, &ClickLabel::clicked, this, [this] {
        app_.audio().stopMedia();
        app_.switchScreen("nextday", "click.wav");
    });
}

void PrefightScreen::load()
{
    GameState& s = app_.state();
    // Must run before prefightView, which would otherwise show the attendance and earnings as they
    // stood before they were worked out.
    const bool firstEntry = enterPrefight(s, app_.rng());
    const PrefightView v = prefightView(s);
    setFittedText(fighter_, toQString(v.fighter), FighterPoints, SmallestFighterPoints);
    setFittedText(opponent_, toQString(v.opponent), FighterPoints, SmallestFighterPoints);
    location_->setText(toQString(v.location));
    attendance_->setToolTip(toQString(v.crowdTip));
    attendance_->setText(toQString(v.attendance));
    earnings_->setText(toQString(v.earnings));
    king_->setVisible(v.kingShown);
    matchPicture_->setVisible(!v.matchPicture.empty() &&
                              showPicture(app_, matchPicture_, toQString(v.matchPicture)));
    // Comes after enterPrefight, so the button marked is the Normal one that the entry has just
    // set.
    showAttitude();
    // firstEntry is true only when this call worked out the earnings, so a later load on the same
    // day doesn't start the track again.
    if (firstEntry) app_.audio().playMedia(PrefightTrack, s.ui.musicOff == 1);
}

// Goes through all three buttons, so the border of the former choice is cleared in the same pass
// that marks the new one.
void PrefightScreen::showAttitude()
{
    const int current = app_.state().dayLedger.battleAttitude;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool chosen = current == static_cast<int>(i) + AttitudeCautious;
        attitudes_[i]->setStyleSheet(chosen ? QStringLiteral("border: 1px solid #f3e2b3;")
                                            : QStringLiteral("border: none;"));
        // Holds the same answer as the border in a form that can be read back without parsing the
        // style sheet.
        attitudes_[i]->setProperty("chosen", chosen);
        attitudes_[i]->repaint();
    }
}

void PrefightScreen::attitudeClicked(int attitude)
{
    // Choosing the current attitude again, or cautious for a Totally Fearless fighter, ends here
    // with no sound and no redraw.
    if (!chooseAttitude(app_.state(), attitude)) return;
    app_.audio().playSound("primf.wav");
    showAttitude();
}

EarningsBreakdownPopup::EarningsBreakdownPopup(App& app, QWidget* parent) : Popup(app, parent)
{
    // With CustomizeWindowHint only the hints named here apply: the window keeps a title bar but
    // gets no close box, so the Close button below is the one on offer.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(600, 600);
    setBackground("bg_earntally.jpg");
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The King's and total lines have fixed names; the others are numbered from their index,
        // so index 2 becomes Label3.
        const QString name = i == KingLine    ? QStringLiteral("Label13")
                             : i == TotalLine ? QStringLiteral("Label12")
                                              : QString("Label%1").arg(i + 1);
        const bool total = i == TotalLine;
        lines_[i] = text(this, name, {40, LinesTop + static_cast<int>(i) * LineStep, 520, 34},
                         total ? 16 : 14, total ? Cream : "white");
        // Hides the attendance and promotion lines until load finds text for them. Base, King and
        // total are left unhidden.
        if (i >= 1 && i < KingLine) lines_[i]->hide();
    }
    close_ = pictureButton(app_, this, "Image1", "btn_close.png", "Close", {202, 470, 196, 105},
                           "Close Earnings Report screen");
    connect(close_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("train.wav");
        accept();
    });
}

// Sets both text and visibility of each optional line, so nothing from an earlier opening is left
// standing.
void EarningsBreakdownPopup::load()
{
    const EarningsBreakdown b = earningsBreakdown(app_.state());
    lines_[0]->setText(toQString(b.base));
    lines_[1]->setText(toQString(b.attendanceBonus));
    lines_[1]->setVisible(!b.attendanceBonus.empty());
    for (std::size_t i = 0; i < b.promotion.size(); ++i) {
        QLabel* line = lines_[FirstPromotionLine + i];
        line->setText(toQString(b.promotion[i]));
        line->setVisible(!b.promotion[i].empty());
    }
    // This line isn't hidden when the King stays away; its empty text is what makes the loop below
    // pass over it.
    lines_[KingLine]->setText(toQString(b.king));
    lines_[TotalLine]->setText(toQString(b.total));
    // The lines shown stand one under the other, the final total last.
    int top = LinesTop;
    // With one promotion and no other extras, the base stands at 70, the promotion at 108 and the
    // total at 146. isHidden() reports a line's own hiding, so this also works before the pop-up
    // is on screen.
    for (QLabel* line : lines_) {
        if (line->isHidden() || (line == lines_[KingLine] && line->text().isEmpty())) continue;
        line->move(line->x(), top);
        top += LineStep;
    }
}

// The hub's begin button switches here by this name, and the earnings label opens the pop-up by
// the one below.
CORVALE_REGISTER_SCREEN("newday", PrefightScreen);
CORVALE_REGISTER_POPUP("earntally", EarningsBreakdownPopup);

}  // namespace corvale
