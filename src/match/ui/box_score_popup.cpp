/*
 * Shows the match report, with the player on the left and the opponent on the right, and the
 * notice of a dead warrior. Both pop-ups build their labels in the constructor without any match
 * data and fill them in load, from texts that boxScoreTexts and funeralText make out of the game
 * state. That state must therefore be complete before either is opened. Closing the report also
 * changes the state through closeBoxScore, while closing the funeral notice only plays a sound.
 */
#include "match/ui/box_score_popup.h"

#include "match/box_score_rules.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Without the picture the label carries the word itself, so the pop-up can still be closed. An
// empty tooltip sets none, as for the funeral notice.
ClickLabel* doneButton(App& app, QWidget* parent, int left, int top, const QString& tooltip)
{
    ClickLabel* b = makeClickLabel(parent, "Image1", left, top, 196, 105);
    if (!showPicture(app, b, "btn_done.png")) {
        b->setText("Done");
        styleLabel(b, FontTypographerRotunda, 18, true, "#f3e2b3", Qt::AlignCenter);
    }
    if (!tooltip.isEmpty()) b->setToolTip(tooltip);
    b->setCursor(gameCursor(app, "cursor_hand.png", 6, 2));
    return b;
}

}  // namespace

// Makes the centred lines of the report; the influence number is built separately because it is
// left-aligned beside its icon.
QLabel* BoxScorePopup::text(const char* name, int left, int top, int width, int height,
                            double points, const QString& colour)
{
    QLabel* l = makeLabel(this, name, left, top, width, height);
    styleLabel(l, FontGentiumBookBasic, points, true, colour, Qt::AlignCenter);
    return l;
}

BoxScorePopup::BoxScorePopup(App& app, QWidget* parent) : Popup(app, parent)
{
    // Borderless, so its place on the frame is exactly where it is drawn.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Width, Height);
    setBackground("bg_boxscore.jpg");
    heading_ = text("Label3", 30, 44, 791, 28, 16, "#f3e2b3");
    // The columns run from 40 to 410 and from 441 to 811, which leaves 40 free at both edges of
    // the 851 wide pop-up.
    const int left = 40, right = 441, width = 370;
    playerName_ = text("Label2", left, 72, width, 32, 18, "white");
    opponentName_ = text("Label6", right, 72, width, 32, 18, "white");
    playerWinner_ = text("Label5", left, 102, width, 30, 18, "yellow");
    opponentWinner_ = text("Label1", right, 102, width, 30, 18, "yellow");
    // The word is fixed here, so load only has to switch its visibility.
    for (QLabel* w : {playerWinner_, opponentWinner_}) {
        w->setText("Winner!");
        w->hide();
    }
    // Four rows from 134 in steps of 26 end at 238, just above the Done picture at 250.
    constexpr int LineTop = 134, LineStep = 26;
    playerHits_ = text("Label9", left, LineTop, width, LineStep, 14, "white");
    opponentHits_ = text("Label12", right, LineTop, width, LineStep, 14, "white");
    playerRate_ = text("Label11", left, LineTop + LineStep, width, LineStep, 14, "white");
    opponentRate_ = text("Label10", right, LineTop + LineStep, width, LineStep, 14, "white");
    playerHighest_ = text("Label18", left, LineTop + 2 * LineStep, width, LineStep, 14, "white");
    opponentHighest_ = text("Label7", right, LineTop + 2 * LineStep, width, LineStep, 14, "white");
    playerAverage_ = text("Label16", left, LineTop + 3 * LineStep, width, LineStep, 14, "white");
    opponentAverage_ = text("Label8", right, LineTop + 3 * LineStep, width, LineStep, 14, "white");
    // The Influence gained stands left of the Done picture, on its middle.
    influenceIcon_ = makeLabel(this, "Image2", 190, 278, 48, 48);
    const QPixmap icon = app_.picture("icon_influence.png");
    // If the icon is missing, its label stays without a picture and the number beside it still
    // appears.
    if (!icon.isNull()) influenceIcon_->setPixmap(icon);
    influenceIcon_->setToolTip("Influence Gained");
    influenceIcon_->hide();
    influence_ = makeLabel(this, "Label4", 246, 278, 80, 48);
    styleLabel(influence_, FontGentiumBookBasic, 18, true, "#f3e2b3",
               Qt::AlignLeft | Qt::AlignVCenter);
    // At 327 with a width of 196 its middle is 425, half the width of the pop-up; a change of
    // Width has to move it along.
    done_ = doneButton(app_, this, 327, 250, "Close Match Report");
    connect(done_, &ClickLabel::clicked, this, [this] { closeReport(); });
}

QPoint BoxScorePopup::placeOn(const Frame& frame) const
{
    // At the top of the frame, centred across it: the fight screen's last commentary and event
    // lines, which tell how the match ended, stay readable below the report.
    return {frame.centredPosition(size()).x(), frame.geometry().top() + TopMargin};
}

void BoxScorePopup::load()
{
    app_.audio().playSound("primf.wav");
    // All texts are taken in one go, so the labels keep them whatever happens to the state
    // afterwards.
    const BoxScoreTexts t = boxScoreTexts(app_.state());
    heading_->setText(toQString(t.heading));
    playerName_->setText(toQString(t.playerName));
    opponentName_->setText(toQString(t.opponentName));
    playerWinner_->setVisible(t.playerWinner);
    opponentWinner_->setVisible(t.opponentWinner);
    playerHits_->setText(toQString(t.playerHits));
    opponentHits_->setText(toQString(t.opponentHits));
    playerRate_->setText(toQString(t.playerRate));
    opponentRate_->setText(toQString(t.opponentRate));
    playerHighest_->setText(toQString(t.playerHighest));
    opponentHighest_->setText(toQString(t.opponentHighest));
    playerAverage_->setText(toQString(t.playerAverage));
    opponentAverage_->setText(toQString(t.opponentAverage));
    // Without influence to show, icon and number stay as the constructor left them.
    if (t.influenceShown) {
        influenceIcon_->show();
        influence_->setText(toQString(t.influence));
    }
}

void BoxScorePopup::closeReport()
{
    app_.audio().playSound("train.wav");
    // Comes only now, when the player has finished reading and load no longer needs the match
    // data.
    closeBoxScore(app_.state(), app_.rng());
    accept();
}

FuneralPopup::FuneralPopup(App& app, QWidget* parent) : Popup(app, parent)
{
    // With CustomizeWindowHint only the hints named here apply, which gives a title bar without a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(880, 644);
    setBackground("bg_funeral.jpg");
    notice_ = makeLabel(this, "Label1", 80, 160, 720, 300);
    styleLabel(notice_, FontGentiumBookBasic, 17, true, "white", Qt::AlignCenter);
    notice_->setWordWrap(true);
    done_ = doneButton(app_, this, 342, 500, {});
    connect(done_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("train.wav");
        accept();  // the dirge plays on
    });
}

void FuneralPopup::load()
{
    app_.audio().playMedia("deaththe.mp3", app_.state().ui.musicOff == 1);
    // The notice is made from the state at this moment, so the dead warrior's details must be
    // stored before the pop-up opens.
    notice_->setText(toQString(funeralText(app_.state())));
}

// The fight screen opens both pop-ups by these names, so a renaming has to be made there as well.
CORVALE_REGISTER_POPUP("boxscore", BoxScorePopup);
CORVALE_REGISTER_POPUP("funeral", FuneralPopup);

}  // namespace corvale
