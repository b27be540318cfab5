/*
 * Runs the new-game set-up on one screen: name, season length and rating points, then the start of
 * the season. The constructor builds all the controls but keeps the rating block and the accept
 * image hidden; a valid name reveals the block, and spending the last point reveals the image. The
 * choices go straight into the shared GameState through acceptManagerName, raiseRating,
 * lowerRating and chooseSeason, so the labels only mirror it. Accepting generates the world around
 * those values and switches to the next screen.
 */
#include "newgame/ui/setup_screen.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "hub/ui/help_page.h"
#include "hub/ui/hub_frame.h"
#include "newgame/new_world.h"
#include "newgame/ui/new_game_pictures.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/tables.h"
#include "state/text_rules.h"

namespace corvale {
namespace {

// The name box takes no double quote and no control character (line breaks included): the
// manager's name is the identity of a saved game and is written between double quotes.
class ManagerNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the keystroke or paste. Converting to UCS-4 first lets a
    // character outside the 16-bit range be judged whole instead of as two surrogates. Empty text
    // passes, since the box has to be clearable; blank names are turned down later by
    // acceptManagerName.
    State validate(QString& input, int&) const override
    {
        for (char32_t c : input.toUcs4()) {
            if (!isNameCharacter(c)) return Invalid;
        }
        return Acceptable;
    }
};

QString number(std::int32_t v)
{
    return QString::number(v);
}

}  // namespace

SetupScreen::SetupScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground(SetupBackgroundPicture);
    // Lets the screen itself hold the keyboard focus, so Enter still arrives in keyPressEvent when
    // the name box is not focused.
    setFocusPolicy(Qt::StrongFocus);
    // Without its picture the screen is dark, so its white texts stay readable.
    const bool hasBackground = !app.picture(SetupBackgroundPicture).isNull();
    if (!hasBackground) {
        QPalette dark = palette();
        dark.setColor(QPalette::Window, QColor(0x2a, 0x1e, 0x16));
        setPalette(dark);
        // A plain child widget does not paint its palette's window colour by itself; without this
        // the dark colour would have no effect.
        setAutoFillBackground(true);
    }

    name_ = new QLineEdit(this);
    name_->setObjectName("Text1");
    name_->setGeometry(483, 120, 400, 40);
    name_->setMaxLength(ManagerNameMaxLength);
    name_->setAlignment(Qt::AlignHCenter);
    // The line edit does not take ownership of a validator, so the box is also made its parent and
    // deletes it.
    name_->setValidator(new ManagerNameValidator(name_));
    name_->setFont(gameFont(FontTypographerRotunda, 15.75));
    name_->setStyleSheet(
        "QLineEdit { color: white; background: rgba(20, 14, 10, 170); border: 1px solid #b8903c; }");
    // Enter reaches the screen's own key handler, wherever the focus is; the name box lets the
    // key through, so answering its returnPressed too would run OK twice.

    QLabel* hint = makeLabel(this, "Label1", 483, 164, 400, 24);
    styleLabel(hint, FontGentiumBookBasic, 12, true, "white", Qt::AlignHCenter | Qt::AlignTop);
    hint->setText("Press ENTER when done.");

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Command1");
    // The button is only 9 by 14 pixels; Enter, routed through keyPressEvent, is the way the hint
    // label tells the player to use.
    ok_->setGeometry(679, 723, 9, 14);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SetupScreen::acceptName);

    ClickLabel* randomName = makeClickLabel(this, "Image18", 893, 108, 64, 64);
    showPictureOrText(app, randomName, RandomNamePicture, "?");
    randomName->setToolTip(
        "Generate a random name for your Manager, if you wish. Click until you get a name you "
        "like.");
    connect(randomName, &ClickLabel::clicked, this, &SetupScreen::drawRandomName);

    ClickLabel* help = makeClickLabel(this, "Image4", 1260, 30, 65, 63);
    showPictureOrText(app, help, SetupHelpPicture, "Help");
    help->setToolTip("Info/Help");
    connect(help, &ClickLabel::clicked, this, &SetupScreen::showHelp);

    // The season length: three options in one group.
    auto* group = new QButtonGroup(this);
    struct Season {
        const char* name;
        const char* caption;
        const char* tip;
        int endDay;
        int top;
    };
    // Each entry ties a caption to the end day that chooseSeason stores, so the two have to be
    // changed together.
    const Season seasons[] = {
        {"Option2", "20 Days (Default)", "This is the default, 20 Day season length.",
         SeasonEndDayDefault, 250},
        {"Option1", "15 Days (Medium Length)",
         "Set season length to 15 Days, the middle of the road option.", SeasonEndDayMedium, 300},
        {"Option5", "10 Days (Quick Season)", "Set season length to 10 Days, the shortest option.",
         SeasonEndDayQuick, 350},
    };
    // Graphical options: the picture, and the pressed picture while chosen.
    QString optionStyle = "QRadioButton { color: white; background: transparent; }";
    // Both pictures are required before the graphical style is used, because that style hides the
    // round indicator: with one missing, the chosen option could not be told from the others.
    // Otherwise the plain radio button stays.
    if (!app.picture(SeasonOptionPicture).isNull() &&
        !app.picture(SeasonOptionDownPicture).isNull())
        optionStyle =
            QString(
                "QRadioButton { color: white; border-image: url(%1); padding-left: 34px; }"
                "QRadioButton:checked { border-image: url(%2); }"
                "QRadioButton::indicator { width: 0; height: 0; }")
                .arg(app.dataPath(SeasonOptionPicture), app.dataPath(SeasonOptionDownPicture));
    for (const Season& s : seasons) {
        auto* option = new QRadioButton(s.caption, this);
        option->setObjectName(s.name);
        option->setGeometry(960, s.top, 300, 40);
        option->setToolTip(s.tip);
        option->setFont(gameFont(FontArial, 14.25, true));
        option->setStyleSheet(optionStyle);
        // Matches the default that load() stores. Setting the check mark in code does not emit
        // clicked, so neither chooseSeason nor its sound runs here.
        option->setChecked(s.endDay == SeasonEndDayDefault);
        group->addButton(option);
        // The lambda needs its own copy of the value: s refers to the local seasons array, which
        // is gone once the constructor returns.
        const int endDay = s.endDay;
        connect(option, &QRadioButton::clicked, this, [this, endDay] { chooseSeason(endDay); });
    }

    // The rating block, hidden until OK.
    struct Row {
        ManagerRating rating;
        const char* caption;
        const char* value;
        const char* plus;
        const char* minus;
        const char* picture;
        const char* text;
    };
    // Matched to rows_ by index, so this table needs an entry for each element of rows_.
    const Row rows[] = {
        {ManagerRating::Loyalty, "Image2", "Label2", "Image10", "Image14", LoyaltyPicture,
         "Loyalty"},
        {ManagerRating::Performance, "Image6", "Label6", "Image11", "Image15", PerformancePicture,
         "Performance"},
        {ManagerRating::Development, "Image7", "Label3", "Image12", "Image16", DevelopmentPicture,
         "Development"},
        {ManagerRating::Healing, "Image8", "Label4", "Image13", "Image17", HealingPicture,
         "Healing"},
    };
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows[i];
        // Rows sit 80 pixels apart: index 0 is at 230 and index 3 at 470, which leaves the points
        // line at 550 free.
        const int top = 230 + static_cast<int>(i) * 80;
        RatingRow& row = rows_[i];
        row.rating = r.rating;
        row.caption = makeLabel(this, r.caption, 380, top + 8, 220, 48);
        showPictureOrText(app, row.caption, r.picture, r.text);
        row.value = makeLabel(this, r.value, 610, top, 100, 64);
        styleLabel(row.value, FontPerryGothic, 36, false, "white", Qt::AlignCenter);
        row.plus = makeClickLabel(this, r.plus, 720, top + 12, 40, 40);
        showPictureOrText(app, row.plus, PlusPicture, "+");
        row.plus->setToolTip("Increase by 1");
        row.minus = makeClickLabel(this, r.minus, 770, top + 12, 40, 40);
        showPictureOrText(app, row.minus, MinusPicture, QString::fromUtf8("\u2212"));
        row.minus->setToolTip("Decrease by 1");
        // Captures the index and looks the row up in the member array on each click, so nothing
        // refers to the locals r and row after the constructor ends.
        connect(row.plus, &ClickLabel::clicked, this, [this, i] { change(rows_[i], true); });
        connect(row.minus, &ClickLabel::clicked, this, [this, i] { change(rows_[i], false); });
    }
    pointsCaption_ = makeLabel(this, "Image9", 380, 558, 220, 48);
    showPictureOrText(app, pointsCaption_, PointsLeftPicture, "Points Left");
    pointsLeft_ = makeLabel(this, "Label7", 610, 550, 100, 64);
    styleLabel(pointsLeft_, FontPerryGothic, 36, false, "white", Qt::AlignCenter);
    // Hidden until acceptName, because the points are handed out only with a valid name.
    for (const RatingRow& row : rows_) {
        for (QWidget* w : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.value),
                           static_cast<QWidget*>(row.plus), static_cast<QWidget*>(row.minus)})
            w->hide();
    }
    pointsCaption_->hide();
    pointsLeft_->hide();

    accept_ = makeClickLabel(this, "Image3", 1010, 540, 196, 105);
    showPictureOrText(app, accept_, AcceptPicture, "Begin");
    accept_->setToolTip("Accept the stats and begin the season.");
    accept_->hide();
    connect(accept_, &ClickLabel::clicked, this, &SetupScreen::beginSeason);

    // The picture buttons show the game's hand pointer.
    const QCursor hand = hubHandCursor(app);
    // Has to stay after the last makeClickLabel call; a click label created later would miss the
    // hand pointer.
    for (ClickLabel* button : findChildren<ClickLabel*>(Qt::FindDirectChildrenOnly))
        button->setCursor(hand);
}

void SetupScreen::load()
{
    GameState& state = app_.state();
    app_.audio().playMedia(SetupMusic, state.ui.musicOff != 0);
    // Stored up front because the checked option sends no click: a player who leaves the season
    // options alone still gets a season length.
    state.calendar.seasonEndDay = SeasonEndDayDefault;
    name_->setFocus();
}

void SetupScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button instead of calling acceptName directly. click() does nothing on
        // a disabled button, so Enter has no effect once a name has been accepted.
        ok_->click();
        return;
    }
    Screen::keyPressEvent(event);
}

void SetupScreen::acceptName()
{
    app_.audio().playSound("click.wav");
    // An empty or blank name is no name: OK waits for a real one.
    if (!acceptManagerName(app_.state(), name_->text().toStdString())) return;
    // Reached only after acceptManagerName returned true, so the ratings and points read below are
    // the ones it has just set up.
    for (const RatingRow& row : rows_) {
        row.caption->show();
        row.value->show();
        row.plus->show();
        row.minus->show();
        row.value->setText(number(ratingField(app_.state().manager, row.rating)));
    }
    pointsCaption_->show();
    pointsLeft_->show();
    pointsLeft_->setText(number(app_.state().ui.scratchIndex));
    // A second OK would run acceptManagerName again and hand out the 20 points anew on top of the
    // ratings already raised.
    ok_->setEnabled(false);
}

void SetupScreen::drawRandomName()
{
    app_.audio().playSound("click.wav");
    // Only fills the box; the name reaches the state through OK, which checks it like a typed one.
    // Each click replaces what was there.
    name_->setText(toQString(app_.lists().firstNames.pick(app_.rng())));
}

void SetupScreen::change(const RatingRow& row, bool raise)
{
    app_.audio().playSound("click.wav");
    // The return values can be ignored: when no point is left, or the rating is already 0, the
    // state is unchanged and showPoints writes the same numbers again.
    if (raise)
        raiseRating(app_.state(), row.rating);
    else
        lowerRating(app_.state(), row.rating);
    showPoints(row);
}

void SetupScreen::showPoints(const RatingRow& row)
{
    const GameState& state = app_.state();
    // ratingField takes a non-const Manager, so the value is read through app_.state() and not
    // through the const reference above.
    row.value->setText(number(ratingField(app_.state().manager, row.rating)));
    pointsLeft_->setText(number(state.ui.scratchIndex));
    // Once shown the accept image stays, even if points are handed back.
    if (state.ui.scratchIndex == 0) accept_->show();
}

void SetupScreen::showHelp()
{
    openHelpPage(app_, "help1");
}

void SetupScreen::chooseSeason(int seasonEndDay)
{
    app_.audio().playSound("train.wav");
    // Takes effect at once, before or after the name is accepted; generateNewWorld leaves the
    // value alone.
    app_.state().calendar.seasonEndDay = seasonEndDay;
}

void SetupScreen::beginSeason()
{
    app_.audio().stopMedia();
    app_.audio().playSound("sword.wav");
    // The world has to be complete before the switch, so that the next screen finds finished data.
    // The name, ratings and season length are already in the state and carry over.
    generateNewWorld(app_.state(), app_.rng(), app_.lists());
    app_.switchScreen("mainint");
}

// Ties the class to the name "setu", the same kind of key that beginSeason passes to switchScreen.
CORVALE_REGISTER_SCREEN("setu", SetupScreen);

}  // namespace corvale
