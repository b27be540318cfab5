/*
 * Shows the manager's ratings and career, and lets the player set combat-text speed and music,
 * save, quit or open two history screens. The constructor lays out the controls under fixed object
 * names; load finds the labels again by those names and fills them from the game state. Speed and
 * music live in state.ui, which the click handlers change directly. The music picture is drawn
 * from that state by showMusicPicture, both on load and after each toggle.
 */
#include "hub/ui/manager_screen.h"

#include <QLabel>
#include <QRadioButton>

#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "persistence/ui/save_button.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

namespace {

int px(int twips)
{
    return twipsToPixels(twips);
}

// Dark ink for the texts on the library's parchment.
const QString Ink = QStringLiteral("#2b1a0c");
// The indicator is 9 pixels wide with a radius of 5, which makes it round; the checked rule fills
// it with yellow so that the choice stands out on black.
const QString SpeedLook = QStringLiteral(
    "QRadioButton { color: white; background-color: black; padding: 2px 4px; }"
    "QRadioButton::indicator { width: 9px; height: 9px; border: 1px solid white;"
    " border-radius: 5px; background: black; }"
    "QRadioButton::indicator:checked { background: #f3c84b; }");

// The speed options, left to right, in CombatTextSpeeds order.
constexpr std::array<const char*, 7> SpeedOptions = {"Option5", "Option1", "Option2", "Option3",
                                                     "Option4", "Option6", "Option7"};
constexpr const char* ManualSpeedTip =
    "The commentary waits after each line for the Space Bar or the continue picture.";

constexpr const char* MusicOnPicture = "muson.gif";
constexpr const char* MusicOffPicture = "musoff.gif";

}  // namespace

ManagerScreen::ManagerScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_gameopt.jpg");
    resize(1358, 737);

    // The text set here is a placeholder; load replaces it with the length taken from the
    // calendar.
    QLabel* season = makeLabel(this, "Label22", px(12720), px(2040), px(2895), px(495));
    styleLabel(season, FontGentiumBookBasic, 18, true, "black", Qt::AlignCenter);
    season->setText("(20 Day Season)");

    QLabel* ratingsHead = makeLabel(this, "Label19", px(5520), px(2715), px(4200), px(400));
    ratingsHead->setText("Manager Ratings");
    styleLabel(ratingsHead, FontConstantia, 14.25, true, Ink, Qt::AlignLeft | Qt::AlignTop);
    QLabel* careerHead = makeLabel(this, "Label6", px(10560), px(2715), px(4200), px(400));
    careerHead->setText("Manager Career Stats");
    styleLabel(careerHead, FontConstantia, 14.25, true, Ink, Qt::AlignRight | Qt::AlignTop);
    // The tops lie 360 twips apart, which is also the height of each label, so the four lines
    // follow one another without overlap.
    constexpr std::array<int, 4> Tops = {3165, 3525, 3885, 4245};
    constexpr std::array<const char*, 4> RatingNames = {"Label36", "Label35", "Label34", "Label33"};
    constexpr std::array<const char*, 4> CareerNames = {"Label23", "Label3", "Label4", "Label5"};
    // One pass builds a line of both columns: the rating aligned left, the career figure beside it
    // aligned right. The texts are added by load.
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* r = makeLabel(this, RatingNames[i], px(5520), px(Tops[i]), px(4200), px(360));
        styleLabel(r, FontConstantia, 11.25, true, Ink, Qt::AlignLeft | Qt::AlignTop);
        QLabel* c = makeLabel(this, CareerNames[i], px(10560), px(Tops[i]), px(4200), px(360));
        styleLabel(c, FontConstantia, 11.25, true, Ink, Qt::AlignRight | Qt::AlignTop);
    }

    QLabel* speedHead = makeLabel(this, "Label7", px(4920), px(5520), px(5000), px(450));
    speedHead->setText("Combat Text Speed:");
    styleLabel(speedHead, FontGentiumBookBasic, 18, true, "black", Qt::AlignLeft | Qt::AlignTop);
    // The options have captions of different widths, so each is placed where the previous one
    // ended, plus 6 pixels.
    int left = px(4920);
    for (std::size_t i = 0; i < SpeedOptions.size(); ++i) {
        const CombatTextSpeed& speed = CombatTextSpeeds[i];
        auto* option = new QRadioButton(toQString(speed.caption), this);
        option->setObjectName(SpeedOptions[i]);
        option->setFont(gameFont(FontArial, 9, true));
        option->setStyleSheet(SpeedLook);
        option->setCursor(Qt::UpArrowCursor);
        // The size depends on font and style sheet, so this must follow both; the width it yields
        // also decides where the next option goes.
        option->adjustSize();
        option->move(left, px(6000));
        left += option->width() + 6;
        if (speed.value == CombatTextManual) option->setToolTip(ManualSpeedTip);
        // A plain copy of the value goes into the handler, which then needs neither the loop index
        // nor the table.
        const int value = speed.value;
        // Only the player's click changes the speed; the load selects silently.
        connect(option, &QRadioButton::clicked, this, [this, value] { chooseSpeed(value); });
        speeds_[i] = option;
    }

    const QCursor hand = hubHandCursor(app);
    // Builds one picture button of the bottom row. It captures locals by reference and so may be
    // called only within this constructor. The buttons start 2040 twips apart and are 1440 wide,
    // leaving gaps of 600.
    const auto picture = [this, &app, &hand](const char* name, int x, const char* file,
                                             const char* tip) {
        ClickLabel* p = makeClickLabel(this, name, px(x), px(6600), px(1440), px(1440));
        showPicture(app, p, file);
        p->setToolTip(tip);
        p->setCursor(hand);
        return p;
    };
    ClickLabel* save =
        picture("Image10", 5640, "btn_save.png",
                "Saves the current season to disk and allows you to continue it later.");
    connect(save, &ClickLabel::clicked, this, [this] { saveGame(app_); });
    ClickLabel* quit = picture("Image11", 7680, "btn_quit.png", "Exits the game.");
    connect(quit, &ClickLabel::clicked, this, [this] { askQuit(); });
    // The on picture is only the starting look; load corrects it when the music is off.
    music_ = picture("Image1", 9720, MusicOnPicture, "Turn Game Music On or Off");
    connect(music_, &ClickLabel::clicked, this, [this] { toggleMusic(); });
    ClickLabel* tome = picture("Image16", 11760, "btn_tome.png",
                               "Displays the history of the last 50 tournament playoff champions.");
    connect(tome, &ClickLabel::clicked, this,
            [this] { app_.switchScreen("tomechamp", "click.wav"); });
    ClickLabel* memorial =
        picture("Image15", 13800, "btn_memorial.png",
                "Displays the history of your last 50 killed or retired warriors.");
    connect(memorial, &ClickLabel::clicked, this,
            [this] { app_.switchScreen("memor", "click.wav"); });

    // The frame comes after the screen's own controls, and its name is the one this screen is
    // registered under.
    addHubFrame(*this, "gameopt");
}

void ManagerScreen::load()
{
    fillHubStatusBar(*this);
    const GameState& state = app_.state();
    const Manager& m = state.manager;
    // Fills a label by object name and passes over a name that is not found. In the first call
    // below, the season length is the end day less one: an end day of 21 gives "(20 Day Season)".
    const auto set = [this](const char* name, const std::string& text) {
        if (auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
            label->setText(toQString(text));
    };
    set("Label22", "(" + std::to_string(state.calendar.seasonEndDay - 1) + " Day Season)");
    set("Label36", "Loyalty: " + std::to_string(m.loyalty));
    set("Label35", "Performance: " + std::to_string(m.performance));
    set("Label34", "Development: " + std::to_string(m.development));
    set("Label33", "Healing: " + std::to_string(m.healing));
    set("Label23",
        "Win/Loss Record: " + std::to_string(m.careerWins) + "-" + std::to_string(m.careerLosses));
    set("Label3", "Kills: " + std::to_string(m.careerKills));
    set("Label4", "Championships Reached: " + std::to_string(m.championshipsReached));
    set("Label5", "Championships Won: " + std::to_string(m.championshipsWon));

    // Options are matched by value, not by position. setChecked does not emit clicked, so
    // chooseSpeed is not run, and buttons with the same parent exclude each other, so the earlier
    // choice is cleared. If no value matches, the selection stays as it was.
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        if (CombatTextSpeeds[i].value == state.ui.combatTextSpeed) speeds_[i]->setChecked(true);
    }
    showMusicPicture();
}

void ManagerScreen::chooseSpeed(int value)
{
    GameState& state = app_.state();
    // A radio button also emits clicked when it is already selected; this return keeps such a
    // click silent.
    if (state.ui.combatTextSpeed == value) return;
    app_.audio().playSound("click.wav");
    state.ui.combatTextSpeed = value;
}

void ManagerScreen::toggleMusic()
{
    GameState& state = app_.state();
    app_.audio().playSoundSync("click.wav");
    // musicOff is a number used as a flag: 0 lets music play, 1 silences it. Switching off stops
    // the media at once, while switching on only leaves a request.
    if (state.ui.musicOff == 0) {
        state.ui.musicOff = 1;
        app_.audio().stopMedia();
    } else {
        state.ui.musicOff = 0;
        // Nothing starts here; the roster screen's next visit starts an ambient track.
        state.ui.ambientMusicRequest = AmbientMusicRestart;
    }
    showMusicPicture();
}

void ManagerScreen::showMusicPicture()
{
    const bool off = app_.state().ui.musicOff == 1;
    // Clearing first removes the fallback text or the old picture, so nothing of the previous
    // setting remains if the new picture cannot be shown.
    music_->clear();
    if (!showPicture(app_, music_, off ? MusicOffPicture : MusicOnPicture))
        music_->setText(off ? "Music Off" : "Music On");
    // Records the picture name that fits the setting, even when the text stands in for the
    // picture.
    music_->setProperty("corvalePicture", off ? MusicOffPicture : MusicOnPicture);
    music_->update();
}

void ManagerScreen::askQuit()
{
    app_.audio().playSound("click.wav");
    // The answer is kept in a variable so that the second click sounds for Yes and No alike,
    // before a Yes ends the program.
    const bool yes = app_.dialogs().askYesNo(std::string(QuitQuestionTitle),
                                             std::string(QuitQuestionText), DialogIcon::Critical);
    app_.audio().playSound("click.wav");
    if (yes) app_.quit();
}

CORVALE_REGISTER_SCREEN("gameopt", ManagerScreen);

}  // namespace corvale
