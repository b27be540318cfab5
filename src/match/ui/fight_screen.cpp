/*
 * Draws the match and serves the match driver as both its view and its host. load prepares the
 * fight and fills the labels; a click on the start picture then calls runMatch, which runs the
 * whole match inside that one click handler. Meanwhile the show methods put texts and numbers on
 * the screen, and the continue picture and the space bar pass the player's wish to go on through
 * the match state and the pacer. At the end one of the three follow-up methods finds the next
 * screen and switches to it. ready_ and running_ decide what a click on the start picture does.
 */
#include "match/ui/fight_screen.h"

#include <QKeyEvent>
#include <QPixmap>

#include "match/attacks/attack_routines.h"
#include "match/box_score_rules.h"
#include "match/fight_sounds.h"
#include "match/match_setup.h"
#include "matchday/day_end.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "season/championship.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

const QString White = QStringLiteral("white");
const QString Yellow = QStringLiteral("yellow");
const QString Cream = QStringLiteral("#f3e2b3");
const QString BleedRed = QStringLiteral("#ff6a4a");

// A new style sheet replaces the old one completely, so the transparent background has to be given
// again with each change of colour.
void setColour(QLabel* label, const QString& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
}

// A shaded band behind the commentary, the event line and the texts over the stands keeps them
// readable on the sand; an empty line shows no band.
void setShadedText(QLabel* label, const QString& colour, const QString& text)
{
    const QString band =
        text.isEmpty() ? QStringLiteral("background: transparent;")
                       : QStringLiteral("background: rgba(0, 0, 0, 110); border-radius: 10px;");
    // Sheet and text are set together because the band depends on the text; setText alone would
    // leave the band of the text before.
    label->setStyleSheet(QStringLiteral("color: %1; padding: 4px 12px; %2").arg(colour, band));
    label->setText(text);
}

// If the picture cannot be shown, the caption takes its place, so the match can still be started
// and continued.
ClickLabel* pictureButton(App& app, QWidget* parent, const char* name, const QString& picture,
                          const QString& caption, QRect place)
{
    auto* b = makeClickLabel(parent, name, place.x(), place.y(), place.width(), place.height());
    if (!showPicture(app, b, picture)) {
        b->setText(caption);
        styleLabel(b, FontTypographerRotunda, 18, true, "#f3e2b3", Qt::AlignCenter);
    }
    b->setCursor(gameCursor(app, "cursor_hand.png", 6, 2));
    return b;
}

}  // namespace

QLabel* FightScreen::label(const char* name, QRect place, FontFamily family, double points,
                           const QString& colour, Qt::Alignment align)
{
    QLabel* l = makeLabel(this, name, place.x(), place.y(), place.width(), place.height());
    styleLabel(l, family, points, true, colour, align);
    return l;
}

// attacks_ only points at the object arenaAttacks returns, and runMatch uses it later, so that
// object must outlive the match.
FightScreen::FightScreen(App& app, QWidget* parent)
    : Screen(app, parent), attacks_(&attacks::arenaAttacks())
{
    resize(1358, 737);
    setBackground("bg_fight.jpg");
    // Lets the screen take the keyboard focus, without which keyPressEvent would not get the space
    // bar.
    setFocusPolicy(Qt::StrongFocus);

    playerPortrait_ = makeLabel(this, "Image7", 40, 40, 220, 260);
    opponentPortrait_ = makeLabel(this, "Image6", 1098, 40, 220, 260);
    // The dark fill and the border mark the place of a portrait even while it has no picture.
    for (QLabel* p : {playerPortrait_, opponentPortrait_})
        p->setStyleSheet("background: rgba(0, 0, 0, 90); border: 2px solid #8a6a2c;");

    // The two sides mirror each other across the width of 1358: this name begins 20 from the left
    // edge, and the opponent's ends at 1338, 20 from the right. Moving one side means moving the
    // other.
    playerName_ = label("Label1", {20, 306, 400, 36}, FontTypographerRotunda, 20, White,
                        Qt::AlignLeft | Qt::AlignVCenter);
    opponentName_ = label("Label4", {938, 306, 400, 36}, FontTypographerRotunda, 20, White,
                          Qt::AlignRight | Qt::AlignVCenter);
    // The WP stand high enough to stay in view above the orders pop-up, which opens centred on
    // the frame in every round while the player picks an order.
    playerWp_ = label("Label3", {280, 28, 140, 80}, FontSeagramTfb, 44, White, Qt::AlignCenter);
    opponentWp_ = label("Label6", {938, 28, 140, 80}, FontSeagramTfb, 44, White, Qt::AlignCenter);
    playerRound_ =
        label("Label10", {280, 140, 140, 40}, FontPerryGothic, 22, "#ff5a3c", Qt::AlignCenter);
    opponentRound_ =
        label("Label11", {938, 140, 140, 40}, FontPerryGothic, 22, "#ff5a3c", Qt::AlignCenter);

    playerBleedIcon_ = makeLabel(this, "Image4", 290, 196, 32, 32);
    opponentBleedIcon_ = makeLabel(this, "Image5", 948, 196, 32, 32);
    playerBleed_ =
        label("Label12", {326, 196, 64, 32}, FontPerryGothic, 18, BleedRed, Qt::AlignCenter);
    opponentBleed_ =
        label("Label13", {984, 196, 64, 32}, FontPerryGothic, 18, BleedRed, Qt::AlignCenter);
    // Icon and number of a side stay hidden until showBleeding is called for it.
    for (QLabel* icon : {playerBleedIcon_, opponentBleedIcon_}) {
        showPicture(app_, icon, "icon_bleed.png");
        icon->setToolTip("Bleeding WP damage per turn");
        icon->hide();
    }
    for (QLabel* l : {playerBleed_, opponentBleed_}) {
        l->setToolTip("Bleeding WP damage per turn");
        l->hide();
    }

    attitude_ = label("Label14", {938, 350, 400, 28}, FontGentiumBookBasic, 13, White,
                      Qt::AlignRight | Qt::AlignVCenter);
    favourName_ =
        label("Label2", {440, 20, 478, 30}, FontTypographerRotunda, 15, "#f3e2b3", Qt::AlignCenter);
    favourText_ =
        label("Label5", {440, 50, 478, 50}, FontGentiumBookBasic, 11, White, Qt::AlignCenter);
    favourText_->setWordWrap(true);
    // load shows these two again only when the setup has a favour to show.
    favourName_->hide();
    favourText_->hide();

    welcome_ =
        label("Label8", {440, 110, 478, 120}, FontGentiumBookBasic, 14, "#f3e2b3", Qt::AlignCenter);
    welcome_->setWordWrap(true);
    // The commentary, the event line and the start/continue pictures sit one under the other,
    // so a three-line death text is never covered by the continue picture.
    commentary_ =
        label("Label7", {180, 400, 998, 138}, FontGentiumBookBasic, 15, White, Qt::AlignCenter);
    commentary_->setWordWrap(true);
    setShadedText(commentary_, White, {});
    event_ =
        label("Label9", {180, 538, 998, 80}, FontGentiumBookBasic, 14, Yellow, Qt::AlignCenter);
    event_->setWordWrap(true);
    setShadedText(event_, Yellow, {});

    weapon_ = makeLabel(this, "Image2", 60, 350, 120, 90);
    weapon_->hide();

    // Start and continue share one place, centred on the screen (581 plus half of 196 is 679, half
    // of 1358). They do not overlap because continue begins hidden and startClicked hides start
    // before the match runs.
    start_ = pictureButton(app_, this, "Image1", "btn_start.png", "Begin", {581, 620, 196, 105});
    start_->setToolTip("This gives the signal for the match to begin.");
    connect(start_, &ClickLabel::clicked, this, [this] { startClicked(); });

    continue_ =
        pictureButton(app_, this, "Image3", "btn_continue.png", "Continue", {581, 620, 196, 105});
    continue_->setToolTip("Press the space bar or click here to continue.");
    continue_->hide();
    connect(continue_, &ClickLabel::clicked, this, [this] { continueClicked(); });
}

void FightScreen::load()
{
    GameState& s = app_.state();
    // Kept for startClicked, which must not call runMatch when the preparation below was skipped.
    ready_ = matchCanBegin(s);
    if (!ready_) {
        // Nothing to fight: the screen says why, and the start picture leads back to the roster.
        setShadedText(commentary_, White, "There is no primary fighter for today's match.");
        start_->setToolTip("Return to the roster.");
        return;
    }
    // Needs the check above to have passed. The labels below are filled from this one result, so
    // they all describe the same fight.
    const FightSetup setup = prepareMatch(s, app_.rng());
    // An empty name keeps the background set in the constructor.
    if (!setup.background.empty()) setBackground(toQString(setup.background));
    app_.audio().playMedia(std::string(ArenaTrack), s.ui.musicOff == 1);
    showPicture(app_, playerPortrait_, toQString(setup.playerPortrait));
    showPicture(app_, opponentPortrait_, toQString(setup.opponentPortrait));
    attitude_->setText(toQString(setup.attitudeCaption));
    if (setup.weaponShown) {
        weapon_->show();
        showPicture(app_, weapon_, toQString(setup.weaponPicture));
        weapon_->setToolTip(toQString(setup.weaponTooltip));
    }
    playerName_->setText(toQString(setup.playerName));
    opponentName_->setText(toQString(setup.opponentName));
    playerWp_->setText(QString::number(setup.playerWp));
    opponentWp_->setText(QString::number(setup.opponentWp));
    if (setup.favourShown) {
        setShadedText(favourName_, Cream, toQString(setup.favourName));
        setShadedText(favourText_, White, toQString(setup.favourDescription));
        favourName_->show();
        favourText_->show();
    }
    setShadedText(welcome_, Cream, toQString(setup.welcome));
    setShadedText(commentary_, White, toQString(setup.commentary));
}

void FightScreen::startClicked()
{
    // The flag is not reset here after the match, so a further click cannot start a second one on
    // this screen.
    if (running_) return;  // one match per screen
    if (!ready_) {
        // Set on this path too, so that a quick second click does not switch screens twice.
        running_ = true;
        app_.switchScreen("mainrost", "click.wav");
        return;
    }
    running_ = true;
    start_->hide();
    // Taken before the match begins, so that the space bar reaches this screen from the first wait
    // on.
    setFocus();
    // The context is a local variable, which is enough because runMatch returns only when the
    // match has ended or was abandoned. The screen goes in as the view here and as the host in the
    // call below.
    MatchContext ctx{app_.state(), app_.rng(), app_.lists(), app_.pacer(), app_.audio(), *this};
    // The result is not needed: the follow-up comes through the host methods, and an abandoned
    // match books nothing.
    runMatch(ctx, *attacks_, *this);
    // The follow-up has replaced this screen; it is deleted once this handler has returned.
}

void FightScreen::continueClicked()
{
    // Marked before the signal, so that code woken by it already finds the request.
    app_.state().match.continueRequested = -1;
    app_.pacer().signalContinue();
}

void FightScreen::keyPressEvent(QKeyEvent* event)
{
    // The pacer takes the space bar of a manual wait itself; here it only marks the request.
    if (event->key() == Qt::Key_Space) {
        app_.state().match.continueRequested = -1;
        event->accept();
        return;
    }
    // Other keys keep the handling of the base class.
    Screen::keyPressEvent(event);
}

void FightScreen::showCommentary(const std::string& text)
{
    setShadedText(commentary_, White, toQString(text));
}
// An empty text clears the line and its band, which magicPoisoning and preAttackFavours use after
// their pauses.
void FightScreen::showEvent(const std::string& text)
{
    setShadedText(event_, Yellow, toQString(text));
}
void FightScreen::showWelcome(const std::string& text)
{
    setShadedText(welcome_, Cream, toQString(text));
}

// Both names are coloured on each call, so the yellow of the previous attacker goes away without a
// call to showNoAttacker in between.
void FightScreen::showAttacker(Side attacker)
{
    setColour(playerName_, attacker == Side::Player ? Yellow : White);
    setColour(opponentName_, attacker == Side::Opponent ? Yellow : White);
}

void FightScreen::showNoAttacker()
{
    setColour(playerName_, White);
    setColour(opponentName_, White);
}

// The number is shown as it comes, so a loss of 5 from 2 WP appears as -3.
void FightScreen::showWp(Side side, int wp)
{
    (side == Side::Player ? playerWp_ : opponentWp_)->setText(QString::number(wp));
}

void FightScreen::showRoundDamage(Side side, const std::string& text)
{
    (side == Side::Player ? playerRound_ : opponentRound_)->setText(toQString(text));
}

// A repeated call just replaces the number, and the icon stays visible.
void FightScreen::showBleeding(Side side, int perRound)
{
    QLabel* icon = side == Side::Player ? playerBleedIcon_ : opponentBleedIcon_;
    QLabel* text = side == Side::Player ? playerBleed_ : opponentBleed_;
    icon->show();
    setShadedText(text, BleedRed, QString::number(perRound));
    text->show();
}

void FightScreen::showAttitude(const std::string& text)
{
    attitude_->setText(toQString(text));
}

void FightScreen::showContinueButton(bool visible)
{
    continue_->setVisible(visible);
}

void FightScreen::showOrders()
{
    app_.showPopup("warmod");
    setFocus();  // so that the space bar reaches the fight again
}

namespace {

// The day end's host on the fight screen: the box score, the day log (which shows the day's
// funeral notice itself) and each quest result as pop-ups.
class FightDayEndHost final : public DayEndHost {
public:
    explicit FightDayEndHost(App& app) : app_(app) {}
    void pause(double seconds) override { app_.pacer().pause(seconds); }
    void showBoxScore() override { app_.showPopup("boxscore"); }
    void runDayLog() override { app_.showPopup("aflog"); }
    void stopMusic() override { app_.audio().stopMedia(); }
    void showQuestResult(int slot) override
    {
        // The quest result tells the warrior of the slot it is handed.
        app_.state().ui.handOverValue = slot;
        // The pop-up is opened by name alone, so the slot must be stored first. The field is
        // shared: midFightInjury reads its fear marker from it, and the slot overwrites whatever
        // it held.
        app_.showPopup("questres");
    }

private:
    App& app_;
};

}  // namespace

void FightScreen::endOfRegularDay()
{
    // The day end runs completely within the next call, so the host can live on the stack.
    FightDayEndHost host(app_);
    const std::string next = runRegularDayEnd(app_.state(), app_.rng(), host);
    // A name without a registered screen leads to the roster, so the player is not left on a
    // finished fight. The two methods below do the same.
    app_.switchScreen(app_.hasScreen(next) ? next : "mainrost");
}

void FightScreen::afterSemiFinal()
{
    // The funeral notice is handed over as a callback, which leaves it to semicode whether and
    // when it opens.
    const char* next = semicode(app_.state(), app_.rng(), [this] { app_.showPopup("funeral"); });
    app_.switchScreen(app_.hasScreen(next) ? next : "mainrost");
}

void FightScreen::afterFinal()
{
    // Works like the semi-final, but ficode gets no random source.
    const char* next = ficode(app_.state(), [this] { app_.showPopup("funeral"); });
    app_.switchScreen(app_.hasScreen(next) ? next : "mainrost");
}

// Other code reaches this screen by the name given here.
CORVALE_REGISTER_SCREEN("fight", FightScreen);

}  // namespace corvale
