/*
 * Runs the championship on three screens: the bracket from which the player starts his own
 * matches, the tournament between league warriors that he watches, and the champion's screen that
 * closes the season. Each constructor places the widgets, load() fills them from the game state,
 * and the click handlers call the championship and season-close functions before switching
 * screens. The state carries the results from one screen to the next. Each click handler sets a
 * flag before it plays a sound or changes the state, so a repeated click cannot run the same step
 * twice.
 */
#include "season/ui/season_screens.h"

#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "season/championship.h"
#include "season/season_close.h"
#include "state/game_state.h"

namespace corvale {
namespace {

const QString Cream = QStringLiteral("#f3e2b3");
const QString White = QStringLiteral("white");
const QString Gold = QStringLiteral("#ffd66b");
const QString InjuryRed = QStringLiteral("#ff8a6a");

// Makes a bold, centred, wrapping label. The plain format matters because Qt's default guesses
// from the content: a warrior named <b>Rex</b> would otherwise lose his brackets and appear in
// bold.
QLabel* text(QWidget* parent, const char* name, QRect place, FontFamily family, double points,
             const QString& colour, const QString& caption = {})
{
    QLabel* l = makeLabel(parent, name, place.x(), place.y(), place.width(), place.height());
    styleLabel(l, family, points, true, colour, Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);  // warriors' names are shown as typed
    l->setWordWrap(true);
    l->setText(caption);
    return l;
}

// A band of shade behind a group of texts keeps them readable over the picture.
void shade(QWidget* parent, QRect place)
{
    QLabel* band = makeLabel(parent, {}, place.x(), place.y(), place.width(), place.height());
    band->setStyleSheet(
        "background: rgba(0, 0, 0, 120); border: 2px solid #8a6a2c;"
        " border-radius: 12px;");
    // Puts the band beneath its sibling widgets, so it stays behind the texts whether they are
    // created before or after it.
    band->lower();
}

// Makes a clickable picture. When showPicture reports failure, the caption is drawn as text, so
// the button can still be found and used.
ClickLabel* pictureButton(App& app, QWidget* parent, const char* name, const QString& picture,
                          const QString& caption, const QString& tooltip, QRect place)
{
    auto* b = makeClickLabel(parent, name, place.x(), place.y(), place.width(), place.height());
    if (!showPicture(app, b, picture)) {
        b->setText(caption);
        styleLabel(b, FontTypographerRotunda, 18, true, Cream, Qt::AlignCenter);
    }
    b->setToolTip(tooltip);
    b->setCursor(gameCursor(app, "cursor_hand.png", 11, 2));
    return b;
}

void playTrack(App& app, std::string_view track)
{
    // The call is made whether or not music is off, and the setting goes along as the second
    // argument. Only the value 1 counts as off.
    app.audio().playMedia(std::string(track), app.state().ui.musicOff == 1);
}

// The close of the season shows the personnel notices by name; one not built yet is skipped.
class CloseHost final : public SeasonCloseHost {
public:
    explicit CloseHost(App& app) : app_(app) {}
    void showRosterRetirement() override { show("ygretire"); }
    void showLeagueRetirement() override { show("oretire"); }

private:
    void show(const char* notice)
    {
        // The check lets the season close run to its end even when a notice has no screen
        // registered.
        if (app_.hasScreen(notice)) app_.showPopup(notice);
    }
    App& app_;
};

}  // namespace

// ---- champ ---------------------------------------------------------------------------------

ChampScreen::ChampScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    resize(1358, 737);
    setBackground("bg_champ.jpg");

    // The bands are laid out symmetrically on the 1358-pixel width. The left one starts at 60, the
    // right one ends at 898 + 400 = 1298, leaving 60, and the middle one leaves 489 on both sides.
    shade(this, {60, 190, 400, 400});
    shade(this, {898, 190, 400, 400});
    shade(this, {489, 270, 380, 300});

    text(this, "Label6", {279, 92, 800, 56}, FontTypographerRotunda, 30, Gold,
         "Championship Tournament");
    text(this, "Label8", {70, 200, 380, 40}, FontTypographerRotunda, 20, Cream,
         "Semi-Final Match 1");
    text(this, "Label13", {908, 200, 380, 40}, FontTypographerRotunda, 20, Cream,
         "Semi-Final Match 2");
    text(this, "Label9", {499, 280, 360, 40}, FontTypographerRotunda, 22, Gold,
         "Championship Finals");
    text(this, "Label16", {70, 332, 380, 30}, FontGentiumBookBasic, 14, Cream, "vs.");
    text(this, "Label17", {908, 332, 380, 30}, FontGentiumBookBasic, 14, Cream, "vs.");
    text(this, "Label14", {499, 392, 360, 30}, FontGentiumBookBasic, 14, Cream, "vs.");

    // Element 0 is a filler so that a seed number can be used directly as the index. Seeds 1 and 2
    // stand under the first semi-final, seeds 3 and 4 under the second.
    const QRect nameRects[5] = {
        {}, {70, 250, 380, 44}, {70, 370, 380, 44}, {908, 250, 380, 44}, {908, 370, 380, 44}};
    const char* nameLabels[5] = {nullptr, "Label2", "Label3", "Label5", "Label12"};
    const char* injuryLabels[5] = {nullptr, "Label10", "Label1", "Label4", "Label11"};
    for (int seed = 1; seed <= 4; ++seed) {
        const QRect r = nameRects[seed];
        names_[seed] = text(this, nameLabels[seed], r, FontGentiumBookBasic, 17, White);
        // The injury line hangs 40 pixels below the top of the name. For seed 1 that is 250 + 40 =
        // 290, ending at 314, clear of the "vs." at 332.
        injuries_[seed] = text(this, injuryLabels[seed], {r.x(), r.y() + 40, r.width(), 24},
                               FontGentiumBookBasic, 11, InjuryRed);
        injuries_[seed]->hide();
    }
    finalist1_ = text(this, "Label7", {499, 340, 360, 44}, FontGentiumBookBasic, 17, White);
    finalist2_ = text(this, "Label15", {499, 430, 360, 44}, FontGentiumBookBasic, 17, White);

    semiFinal1_ = pictureButton(app_, this, "Image1", "btn_fight.png", "Fight",
                                "Begin championship semi-final match.", {162, 460, 196, 105});
    semiFinal2_ = pictureButton(app_, this, "Image3", "btn_fight.png", "Fight",
                                "Begin championship semi-final match.", {1000, 460, 196, 105});
    final_ = pictureButton(app_, this, "Image4", "btn_fight.png", "Fight",
                           "Begin Championship Finals match.", {581, 600, 196, 105});
    // No button shows until load() has asked the bracket which of them apply.
    for (ClickLabel* b : {semiFinal1_, semiFinal2_, final_}) b->hide();
    // The numbers are the codes begin() tests: 1 and 2 are passed on as the semi-final's number,
    // and 4 selects the final. No button sends 3.
    connect(semiFinal1_, &ClickLabel::clicked, this, [this] { begin(1); });
    connect(semiFinal2_, &ClickLabel::clicked, this, [this] { begin(2); });
    connect(final_, &ClickLabel::clicked, this, [this] { begin(4); });
}

void ChampScreen::load()
{
    // One call supplies everything the screen shows: the track, the names, the injuries and the
    // buttons. The code below only copies the view into the widgets.
    const BracketView v = openBracket(app_.state());
    playTrack(app_, v.track);
    for (int seed = 1; seed <= 4; ++seed) {
        names_[seed]->setText(toQString(v.names[seed]));
        injuries_[seed]->setText(toQString(v.injuries[seed]));
        // Visibility is set both ways, so an injury line shown by one load disappears in the next
        // if its text has become empty.
        injuries_[seed]->setVisible(!v.injuries[seed].empty());
    }
    finalist1_->setText(toQString(v.finalist1));
    finalist2_->setText(toQString(v.finalist2));
    semiFinal1_->setVisible(v.semiFinal1Button);
    semiFinal2_->setVisible(v.semiFinal2Button);
    final_->setVisible(v.finalButton);
}

void ChampScreen::begin(int button)
{
    // The flag is not cleared again in this class, so one screen object starts at most one match.
    if (starting_) return;  // one match per bracket
    starting_ = true;
    for (ClickLabel* b : {semiFinal1_, semiFinal2_, final_}) b->hide();
    GameState& s = app_.state();
    // The match is prepared in the state before the switch, so that the fight screen opens on it.
    if (button == 4)
        beginPlayerFinal(s);
    else
        beginPlayerSemiFinal(s, button);
    app_.audio().playSoundSync(std::string(BracketButtonSound));
    app_.switchScreen("fight");
}

// ---- playsim -------------------------------------------------------------------------------

PlaySimScreen::PlaySimScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    resize(1358, 737);
    setBackground("bg_playsim.jpg");

    shade(this, {60, 140, 1238, 300});
    QLabel* heading = text(this, "Label5", {129, 40, 1100, 70}, FontTypographerRotunda, 28, Gold,
                           "Championship Tournament Semi-Final Round");
    QLabel* match1 =
        text(this, "Label9", {80, 160, 560, 40}, FontTypographerRotunda, 20, Cream, "Match 1");
    QLabel* match2 =
        text(this, "Label12", {718, 160, 560, 40}, FontTypographerRotunda, 20, Cream, "Match 2");
    QLabel* vs1 = text(this, "Label10", {80, 270, 560, 30}, FontGentiumBookBasic, 14, Cream, "vs.");
    QLabel* vs2 =
        text(this, "Label11", {718, 270, 560, 30}, FontGentiumBookBasic, 14, Cream, "vs.");
    lines_[1] = text(this, "Label1", {80, 216, 560, 44}, FontGentiumBookBasic, 16, White);
    lines_[2] = text(this, "Label2", {80, 310, 560, 44}, FontGentiumBookBasic, 16, White);
    lines_[3] = text(this, "Label3", {718, 216, 560, 44}, FontGentiumBookBasic, 16, White);
    lines_[4] = text(this, "Label4", {718, 310, 560, 44}, FontGentiumBookBasic, 16, White);
    semiFinals_ = pictureButton(app_, this, "Image2", "btn_simulate.png", "Simulate",
                                "Watch both semi-final matches.", {581, 560, 196, 105});

    // The final's heading and button take exactly the same places as those of the semi-final
    // round, so only one round may be visible at a time.
    QLabel* finalHeading = text(this, "Label8", {129, 40, 1100, 70}, FontTypographerRotunda, 28,
                                Gold, "Championship Tournament Finals Round");
    finalist1_ = text(this, "Label7", {339, 216, 680, 44}, FontGentiumBookBasic, 18, White);
    QLabel* vsFinal =
        text(this, "Label13", {339, 280, 680, 30}, FontGentiumBookBasic, 14, Cream, "vs.");
    finalist2_ = text(this, "Label6", {339, 330, 680, 44}, FontGentiumBookBasic, 18, White);
    final_ = pictureButton(app_, this, "Image3", "btn_simulate.png", "Simulate",
                           "Watch the Championship Finals match.", {581, 560, 196, 105});

    // Each list must name every widget of its round, since the change of round is made by hiding
    // one list and showing the other. A label left out of this one would stay on the screen during
    // the final. The shade belongs to neither list and serves both rounds.
    semiFinalRound_ = {heading,   match1,    match2,    vs1,       vs2,
                       lines_[1], lines_[2], lines_[3], lines_[4], semiFinals_};
    finalRound_ = {finalHeading, finalist1_, vsFinal, finalist2_, final_};
    for (QWidget* w : finalRound_) w->hide();
    connect(semiFinals_, &ClickLabel::clicked, this, &PlaySimScreen::playSemiFinals);
    connect(final_, &ClickLabel::clicked, this, &PlaySimScreen::playFinal);
}

void PlaySimScreen::load()
{
    // Only the four seeds are filled in here. The finalists are not known until the semi-finals
    // have been played, so playSemiFinals() writes them.
    const GameState& s = app_.state();
    for (int seed = 1; seed <= 4; ++seed)
        lines_[seed]->setText(toQString(rivalLine(s, seedValue(s.championship, seed))));
}

// Starts the rivals' track and plays a fixed number of drawn sounds. They are drawn with
// app_.rng(), the same source the matches are then played with, so changing the number of sounds
// or their place in the order can change who wins.
void PlaySimScreen::crowdNoise()
{
    playTrack(app_, RivalsTrack);
    for (int k = 0; k < SoundsPerSimulation; ++k)
        app_.audio().playSoundSync(std::string(drawSimulationSound(app_.rng())));
}

void PlaySimScreen::playSemiFinals()
{
    if (semiFinalsPlayed_) return;
    semiFinalsPlayed_ = true;
    semiFinals_->hide();  // before the first sound: the round is played once
    crowdNoise();
    GameState& s = app_.state();
    // Must come before the finalists' lines are written below, since simulatedFinalist1 and
    // simulatedFinalist2 are read from the state afterwards.
    playRivalSemiFinals(s, app_.rng());
    playTrack(app_, RivalsTrack);
    for (QWidget* w : semiFinalRound_) w->hide();
    for (QWidget* w : finalRound_) w->show();
    finalist1_->setText(toQString(rivalLine(s, s.championship.simulatedFinalist1)));
    finalist2_->setText(toQString(rivalLine(s, s.championship.simulatedFinalist2)));
    repaint();
}

void PlaySimScreen::playFinal()
{
    // The final needs its finalists, so it is refused until the semi-finals have been played, and
    // it is refused again once it has been started itself.
    if (!semiFinalsPlayed_ || finalPlayed_) return;
    finalPlayed_ = true;
    final_->hide();  // before the first sound: the final is played once
    crowdNoise();
    // The final is played into the state before the switch, because the champion's screen takes
    // its title and champion from there when it loads.
    playRivalFinal(app_.state(), app_.rng());
    app_.switchScreen(ChampionScreen);
}

// ---- winner --------------------------------------------------------------------------------

WinnerScreen::WinnerScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    resize(1358, 737);
    setBackground("bg_winner.jpg");
    shade(this, {229, 200, 900, 220});
    title_ = text(this, "Label2", {249, 220, 860, 80}, FontTypographerRotunda, 26, Gold);
    champion_ = text(this, "Label3", {249, 310, 860, 90}, FontTypographerRotunda, 36, White);
    close_ = pictureButton(app_, this, "Image2", "btn_ok.png", "OK",
                           "Close the season and begin the contract phase.", {581, 560, 196, 105});
    connect(close_, &ClickLabel::clicked, this, &WinnerScreen::closeTheSeason);
}

void WinnerScreen::load()
{
    playTrack(app_, ChampionTrack);
    GameState& s = app_.state();
    title_->setText(toQString(championTitle(s)));
    // recordChampion works on the live state, so the flag keeps a second load() from recording the
    // champion again. The label keeps the name from the first load, while the track and the title
    // are set each time.
    if (!recorded_) {
        recorded_ = true;
        champion_->setText(toQString(recordChampion(s).name));
    }
}

void WinnerScreen::closeTheSeason()
{
    if (closing_) return;  // the season closes once
    closing_ = true;
    close_->hide();
    app_.audio().playSound(std::string(SeasonCloseSound));
    // The host lives only until this function returns, so closeSeason may use it during the call
    // but must not keep a reference to it.
    CloseHost host(app_);
    closeSeason(app_.state(), app_.rng(), host);
    // The season is already closed at this point. If no "eos" screen is registered, the player
    // goes to the roster instead of being stranded here.
    app_.switchScreen(app_.hasScreen("eos") ? "eos" : "mainrost");
}

CORVALE_REGISTER_SCREEN("champ", ChampScreen);
CORVALE_REGISTER_SCREEN("playsim", PlaySimScreen);
CORVALE_REGISTER_SCREEN("winner", WinnerScreen);

}  // namespace corvale
