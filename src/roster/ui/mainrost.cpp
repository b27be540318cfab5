/*
 * Builds the roster screen's widgets once, in the constructor, and from then on only refills them
 * from a RosterView worked out from the game state. A click handler plays its sound, changes the
 * state or opens a popup, and then, where the screen may have changed, calls refreshRosterScreen,
 * which redraws the three rows, the primary fighter's panel and the hub's status bar together.
 * Popups about one warrior learn the slot from a field of state.ui written before they open. Slots
 * count from 1 while the arrays here count from 0, hence the slot - 1 at each lookup.
 */
#include "roster/ui/mainrost.h"

#include <QPixmap>
#include <algorithm>

#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "roster/roster_rules.h"
#include "roster/roster_text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// The controls of one roster row, by slot.
struct RowNames {
    const char* name;
    const char* contract;
    const char* injury;
    const char* age;
    std::array<const char*, 5> stats;
    // The gain marks, one under each stat and in the same order as stats.
    std::array<const char*, 5> marks;
    const char* energy;
    const char* details;
    const char* primary;
    const char* quest;
    const char* train;
    const char* release;
    const char* stopTraining;
    const char* awayLine;
    const char* awayPicture;
    // The bars behind the texts, in the order of pictureRects in buildRow: name line, contract and
    // injury lines, age.
    std::array<const char*, 3> pictures;
};

// Row i belongs to slot i + 1. The values are matched to the fields of RowNames by position alone,
// and nearly all are plain strings, so two swapped entries still compile and give the controls
// each other's names.
constexpr std::array<RowNames, 3> RowControls = {{
    {"Label71",
     "Label37",
     "Label65",
     "Label68",
     {"Label62", "Label21", "Label43", "Label45", "Label57"},
     {"Label42", "Label40", "Label44", "Label46", "Label60"},
     "XPBar1",
     "Image20",
     "Image13",
     "Image29",
     "Image12",
     "Image10",
     "Image26",
     "Label50",
     "Image31",
     {"Image1", "Image3", "Image4"}},
    {"Label30",
     "Label31",
     "Label38",
     "Label47",
     {"Label29", "Label23", "Label20", "Label27", "Label25"},
     {"Label48", "Label22", "Label26", "Label24", "Label28"},
     "XPBar2",
     "Image17",
     "Image11",
     "Image8",
     "Image15",
     "Image9",
     "Image16",
     "Label72",
     "Image32",
     {"Image6", "Image5", "Image7"}},
    {"Label63",
     "Label64",
     "Label66",
     "Label67",
     {"Label61", "Label53", "Label51", "Label58", "Label55"},
     {"Label69", "Label52", "Label56", "Label54", "Label59"},
     "XPBar3",
     "Image30",
     "Image25",
     "Image22",
     "Image27",
     "Image24",
     "Image28",
     "Label73",
     "Image33",
     {"Image19", "Image18", "Image21"}},
}};

// Index i means the same stat here, in the header and value tables below, in a row's stats and
// marks and in the view's arrays. A change of order has to be made in all of them.
constexpr std::array<const char*, 5> StatNames = {"Strength", "Speed", "Agility", "Durability",
                                                  "Intangibles"};
// Column headers above the rows, and the panel's headers, Strength to Intangibles.
constexpr std::array<const char*, 5> ColumnHeaders = {"Label11", "Label10", "Label9", "Label8",
                                                      "Label7"};
constexpr std::array<const char*, 5> PanelHeaders = {"Label3", "Label19", "Label5", "Label4",
                                                     "Label6"};
constexpr std::array<const char*, 5> PanelValues = {"Label36", "Label35", "Label34", "Label33",
                                                    "Label32"};

// Dark ink for the texts on the rows' light bars.
const QString RowInk = QStringLiteral("#2b1a0c");

// Layout of the rows. Each row is laid out around its energy bar: the name line, the contract
// and injury lines and the bar on the left, the stats on the right, the action buttons under
// the stats.
constexpr std::array<int, 3> EnergyBarTop = {330, 418, 514};
constexpr std::array<int, 3> EnergyBarWidth = {169, 161, 161};
constexpr int EnergyBarLeft = 328;
constexpr int EnergyBarHeight = 13;
constexpr int RowAboveBar = 74;  // from a row's top to its energy bar
constexpr int RowLeft = 200;
constexpr int StatLeft = 660;
// A step of 95 with labels 90 wide leaves 5 pixels between columns; the five columns run from 660
// to 1130.
constexpr int StatStep = 95;
constexpr int StatWidth = 90;
constexpr int ButtonLeft = 510;
constexpr int ButtonGap = 6;
constexpr int DefaultButtonWidth = 93;  // a button whose picture is missing
constexpr int ButtonHeight = 28;
constexpr int ButtonDown = 56;  // from a row's top to its buttons

// Expects slot 1-3, as the index is not checked. The tops come out at 330 - 74 = 256 for slot 1,
// 344 for slot 2 and 440 for slot 3, so the rows are not evenly spaced.
int rowTop(int slot)
{
    return EnergyBarTop[static_cast<std::size_t>(slot - 1)] - RowAboveBar;
}

// The sizes at which the two name texts start; setFittedText gets them as the size to use while
// the text fits.
constexpr double NameLinePoints = 14;
constexpr double PrimaryNamePoints = 17;

}  // namespace

// Only fixed texts are set here. Names, stats and the visibility of the buttons come with the
// first refreshRosterScreen, so the screen is not ready to be seen before that.
MainRost::MainRost(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_mainrost.jpg");
    resize(1358, 737);
    buildPanel();
    for (std::size_t i = 0; i < 5; ++i) {
        // The headers use the same left edge and step as the stat labels in buildRow, so each
        // stands over its column, 24 pixels above the first row.
        auto* header = makeLabel(this, ColumnHeaders[i], StatLeft + static_cast<int>(i) * StatStep,
                                 rowTop(1) - 24, StatWidth, 22);
        header->setText(StatNames[i]);
        styleLabel(header, FontSeagramTfb, 13, false, "white", Qt::AlignCenter);
    }
    for (int slot = 1; slot <= RosterSlots; ++slot) buildRow(slot, rowTop(slot));
    buildSchoolButtons();
    addHubFrame(*this, "mainrost");
}

// The button is a child of this screen, so Qt deletes it along with the screen and callers keep a
// plain pointer.
ClickLabel* MainRost::pictureButton(const QString& objectName, const QString& picture,
                                    const QString& caption, QRect place)
{
    auto* button =
        makeClickLabel(this, objectName, place.x(), place.y(), place.width(), place.height());
    if (!showPicture(app_, button, picture)) {
        // Without its picture the button still says what it does.
        button->setText(caption);
        styleLabel(button, FontGentiumBookBasic, 11, true, "#f3e2b3", Qt::AlignCenter);
    }
    return button;
}

// Creates the controls of slot 1-3 and stores them in rows_ for applyRow. The order of creation
// matters, because Qt stacks a later sibling above an earlier one.
void MainRost::buildRow(int slot, int top)
{
    const RowNames& names = RowControls[static_cast<std::size_t>(slot - 1)];
    Row& row = rows_[static_cast<std::size_t>(slot - 1)];

    // Pictures first, so the texts lie on them.
    const std::array<QRect, 3> pictureRects = {QRect(RowLeft, top, 390, 26),
                                               QRect(RowLeft, top + 28, 300, 38),
                                               QRect(RowLeft + 396, top, 52, 26)};
    for (std::size_t i = 0; i < 3; ++i) {
        const QRect& r = pictureRects[i];
        auto* picture = makeLabel(this, names.pictures[i], r.x(), r.y(), r.width(), r.height());
        showPicture(app_, picture, "bar_row.png");
        row.pictures[i] = picture;
    }

    row.name = makeClickLabel(this, names.name, RowLeft + 10, top + 1, 375, 24);
    styleLabel(row.name, FontTypographerRotunda, NameLinePoints, true, RowInk,
               Qt::AlignLeft | Qt::AlignVCenter);
    row.name->setToolTip("Click to rename this gladiator.");
    // The name stays on one line; applyRow makes room for a long one through the font size, not by
    // wrapping.
    row.name->setWordWrap(false);
    // The slot is captured by value because the click comes long after this call has returned. The
    // same holds for the button connections below.
    connect(row.name, &ClickLabel::clicked, this, [this, slot] { renameSlot(slot); });

    row.contract = makeLabel(this, names.contract, RowLeft + 10, top + 29, 285, 18);
    styleLabel(row.contract, FontGentiumBookBasic, 11, true, RowInk,
               Qt::AlignLeft | Qt::AlignVCenter);
    row.injury = makeLabel(this, names.injury, RowLeft + 10, top + 46, 285, 18);
    styleLabel(row.injury, FontGentiumBookBasic, 11, true, RowInk,
               Qt::AlignLeft | Qt::AlignVCenter);
    row.age = makeLabel(this, names.age, RowLeft + 396, top + 1, 52, 24);
    styleLabel(row.age, FontGentiumBookBasic, 12, true, RowInk, Qt::AlignCenter);

    for (std::size_t i = 0; i < 5; ++i) {
        const int left = StatLeft + static_cast<int>(i) * StatStep;
        row.stats[i] = makeLabel(this, names.stats[i], left, top, StatWidth, 24);
        styleLabel(row.stats[i], FontGentiumBookBasic, 14, true, "white", Qt::AlignCenter);
        row.marks[i] = makeLabel(this, names.marks[i], left, top + 24, StatWidth, 20);
        styleLabel(row.marks[i], FontGentiumBookBasic, 11, true, "#7dff7d", Qt::AlignCenter);
        // Hidden until applyRow finds a gain to show.
        row.marks[i]->hide();
    }

    // The bar keeps its defaults: 0 to 100, filled from the left, no percent text.
    row.energy = new XPBar(this, names.energy);
    const auto k = static_cast<std::size_t>(slot - 1);
    // The bar takes its top from the table, which equals top + RowAboveBar only while the caller
    // passes rowTop(slot). Another top would move the texts and leave the bar behind.
    row.energy->setGeometry(EnergyBarLeft, EnergyBarTop[k], EnergyBarWidth[k], EnergyBarHeight);
    row.energy->setToolTip("Energy Bar");
    // Its caption shows and hides with it.
    row.energyCaption = makeLabel(this, QString(names.energy) + "Caption", RowLeft + 10,
                                  EnergyBarTop[k] - 4, EnergyBarLeft - RowLeft - 16, 20);
    // The caption is right-aligned in a label running from 210 to 322, so the word ends 6 pixels
    // before the bar at 328.
    row.energyCaption->setText("Energy");
    styleLabel(row.energyCaption, FontGentiumBookBasic, 10, true, "white",
               Qt::AlignRight | Qt::AlignVCenter);

    // The buttons stand side by side, each as wide as its picture at the button height.
    const int buttonTop = top + ButtonDown;
    int buttonLeft = ButtonLeft;
    // Each call places one button and moves buttonLeft past it, so the order of the calls is the
    // order on screen. A picture of 186 by 56 becomes 186 * 28 / 56 = 93 wide, and the next button
    // starts at 510 + 93 + 6 = 609. The isEmpty test also keeps a missing picture from causing a
    // division by zero.
    const auto button = [&](const char* objectName, const QString& picture,
                            const QString& caption) {
        const QSize size = app_.picture(picture).size();
        const int width =
            size.isEmpty() ? DefaultButtonWidth : size.width() * ButtonHeight / size.height();
        ClickLabel* b = pictureButton(objectName, picture, caption,
                                      QRect(buttonLeft, buttonTop, width, ButtonHeight));
        buttonLeft += width + ButtonGap;
        return b;
    };
    // The away line is measured from the primary button to the stop button, so these two must stay
    // the first and last of the buttons it covers.
    row.details = button(names.details, "btn_details.png", "Details");
    row.primary = button(names.primary, "btn_primary.png", "Assign Primary Fighter");
    row.quest = button(names.quest, "btn_quest.png", "Quest");
    row.train = button(names.train, "btn_train.png", "Train Warrior");
    row.release = button(names.release, "btn_release.png", "Release Warrior");
    row.stopTraining = button(names.stopTraining, "btn_stoptrain.png", "Stop Training");
    row.details->setToolTip("View this gladiator's details.");
    row.primary->setToolTip("Make this gladiator your primary fighter.");
    row.quest->setToolTip("Send this gladiator on a quest.");
    row.train->setToolTip("Assign a training plan.");
    row.release->setToolTip("Release this gladiator.");
    row.stopTraining->setToolTip("Stop this gladiator's training.");
    row.stopTraining->hide();
    // Only the buttons that open a popup are checked; the other three act on the game state
    // directly.
    enableForPopup(row.details, "recpop");
    enableForPopup(row.quest, "questset");
    enableForPopup(row.train, "train");

    connect(row.details, &ClickLabel::clicked, this, [this, slot] { detailsSlot(slot); });
    connect(row.primary, &ClickLabel::clicked, this, [this, slot] { choosePrimarySlot(slot); });
    connect(row.quest, &ClickLabel::clicked, this, [this, slot] { questSlot(slot); });
    connect(row.train, &ClickLabel::clicked, this, [this, slot] { trainSlot(slot); });
    connect(row.release, &ClickLabel::clicked, this, [this, slot] { releaseSlot(slot); });
    connect(row.stopTraining, &ClickLabel::clicked, this, [this, slot] { stopTrainingSlot(slot); });

    // The away line covers the place of the action buttons beside the details button.
    const int awayLeft = row.primary->x();
    // QRect::right() is the last pixel inside the rectangle, so the + 1 is needed to get the full
    // width. With six buttons of the default width the line starts at 609, ends before 1098 and is
    // 489 wide.
    const int awayWidth = row.stopTraining->geometry().right() + 1 - awayLeft;
    row.awayPicture =
        makeLabel(this, names.awayPicture, awayLeft, buttonTop, awayWidth, ButtonHeight);
    showPicture(app_, row.awayPicture, "bar_away.png");
    row.awayPicture->hide();
    row.awayLine =
        makeLabel(this, names.awayLine, awayLeft + 10, buttonTop, awayWidth - 20, ButtonHeight);
    styleLabel(row.awayLine, FontGentiumBookBasic, 11, true, "#ffd27d", Qt::AlignCenter);
    row.awayLine->hide();
    // The home positions are kept because applyRow may move both. It starts from these at each
    // refresh, so shifts never add up.
    row.releasePlace = row.release->geometry();
    row.awayPlace = row.awayPicture->geometry();
}

// Creates the primary fighter's panel above the rows. Brew line and weapon labels start hidden,
// and applyPanel decides what is seen.
void MainRost::buildPanel()
{
    banner_ = makeLabel(this, "Image23", RowLeft, 128, 300, 36);
    showPicture(app_, banner_, "banner_primary.png");
    primaryName_ = makeLabel(this, "Label39", RowLeft, 166, 300, 32);
    styleLabel(primaryName_, FontTypographerRotunda, PrimaryNamePoints, true, "#f3e2b3",
               Qt::AlignCenter);
    primaryName_->setWordWrap(false);
    for (std::size_t i = 0; i < 5; ++i) {
        const int left = 510 + static_cast<int>(i) * 95;
        panelHeaders_[i] = makeLabel(this, PanelHeaders[i], left, 130, 90, 22);
        panelHeaders_[i]->setText(StatNames[i]);
        styleLabel(panelHeaders_[i], FontSeagramTfb, 13, false, "white", Qt::AlignCenter);
        panelValues_[i] = makeLabel(this, PanelValues[i], left, 154, 90, 26);
        styleLabel(panelValues_[i], FontGentiumBookBasic, 15, true, "white", Qt::AlignCenter);
    }
    brewButton_ = pictureButton("Image14", "btn_brew.png", "Brew", QRect(990, 128, 64, 64));
    brewButton_->setToolTip("Visit the brew lab for your primary fighter.");
    enableForPopup(brewButton_, "potion");
    connect(brewButton_, &ClickLabel::clicked, this, [this] { openBrewLab(); });
    // 470 wide, the span of the five stat columns above it (4 * 95 + 90), so the centred text sits
    // in their middle and ends before the brew button at 990.
    brewLine_ = makeLabel(this, "Label41", 510, 186, 470, 24);
    styleLabel(brewLine_, FontGentiumBookBasic, 11, true, "#c8a0ff", Qt::AlignCenter);
    brewLine_->hide();

    weaponPicture_ = makeLabel(this, "Image37", 1074, 128, 64, 64);
    // The text style matters only when the weapon's picture cannot be shown and its name is
    // written here instead.
    styleLabel(weaponPicture_, FontGentiumBookBasic, 10, true, "white", Qt::AlignCenter);
    weaponPicture_->setScaledContents(true);
    weaponPicture_->hide();
    weaponDurability_ = makeLabel(this, "Label70", 1066, 194, 80, 22);
    styleLabel(weaponDurability_, FontGentiumBookBasic, 12, true, "white", Qt::AlignCenter);
    weaponDurability_->setToolTip("Weapon durability");
    weaponDurability_->hide();
}

// These two belong to the school rather than to a warrior, so no refresh hides or changes them.
void MainRost::buildSchoolButtons()
{
    recruit_ = pictureButton("Image2", "btn_recruit.png", "Recruit", QRect(200, 572, 120, 80));
    recruit_->setToolTip("View and recruit free warriors.");
    enableForPopup(recruit_, "freepool");
    connect(recruit_, &ClickLabel::clicked, this, [this] { openFreeAgents(); });
    armory_ = pictureButton("Image36", "btn_armory.png", "Armory", QRect(1040, 572, 120, 80));
    armory_->setToolTip("Visit the armory to buy, repair and discard weapons.");
    enableForPopup(armory_, "armory");
    connect(armory_, &ClickLabel::clicked, this, [this] { openArmory(); });
}

// Greys the button out when the app has no screen of that name, so a click cannot ask for a
// missing popup. It is decided once, while the screen is being built.
void MainRost::enableForPopup(QWidget* button, const char* popup)
{
    button->setEnabled(app_.hasScreen(popup));
}

// A served music request is cleared, so loading the screen again does not change the track. With
// music off the request stays pending and is tried again at the next load.
void MainRost::load()
{
    GameState& state = app_.state();
    serveAmbientMusicRequest(state, app_.rng(), app_.audio());
    refreshRosterScreen();
}

// The view is worked out afresh from the whole state, so handlers need not say what they changed.
// Entry i of view.rows goes to the widgets of slot i + 1.
void MainRost::refreshRosterScreen()
{
    const RosterView view = rosterView(app_.state());
    for (std::size_t i = 0; i < rows_.size(); ++i) applyRow(rows_[i], view.rows[i]);
    applyPanel(view.panel);
    fillHubStatusBar(*this);
    update();
}

// Sets texts, visibility and geometry on each call, whether or not they changed, so nothing from
// the slot's last warrior lingers. Whether a button is enabled is left as buildRow set it.
void MainRost::applyRow(Row& row, const RowView& view)
{
    // A long name with a long record is set smaller rather than cut off.
    setFittedText(row.name, toQString(view.nameLine), NameLinePoints);
    row.contract->setText(toQString(view.contractLine));
    row.injury->setText(toQString(view.injuryLine));
    row.age->setText(toQString(view.age));
    for (std::size_t i = 0; i < 5; ++i) {
        row.stats[i]->setText(toQString(view.stats[i]));
        row.marks[i]->setText(toQString(view.gainMarks[i]));
        row.marks[i]->setVisible(!view.gainMarks[i].empty());
    }
    // An empty row shows nothing at all; a filled one shows its texts, pictures, energy bar
    // and details button whatever else holds.
    for (QWidget* w : std::initializer_list<QWidget*>{row.name, row.contract, row.injury, row.age,
                                                      row.energy, row.energyCaption, row.details})
        w->setVisible(view.occupied);
    for (QLabel* w : row.stats) w->setVisible(view.occupied);
    for (QLabel* w : row.pictures) w->setVisible(view.occupied);

    // Each button follows its own flag from the view; the rules behind the flags are not repeated
    // here.
    row.primary->setVisible(view.buttons.primary);
    row.quest->setVisible(view.buttons.quest);
    row.train->setVisible(view.buttons.train);
    row.release->setVisible(view.buttons.release);
    row.stopTraining->setVisible(view.buttons.stopTraining);

    // The clamp keeps the value within the bar's range and makes the narrowing cast harmless: 130
    // draws as a full bar, -5 as an empty one.
    row.energy->setValue(static_cast<std::int16_t>(std::clamp(view.energy, 0, 100)));

    // The release of an away warrior, offered when nobody can fight and no slot is free,
    // stands at the right end of his away line, which makes room for it.
    QRect away = row.awayPlace;
    QRect release = row.releasePlace;
    // With default widths the away line spans 609 to 1097. The release button moves from 906 to
    // 1005, and the line then ends at 1005 - 6 - 1 = 998, which leaves the usual gap of 6 pixels.
    if (view.awayShown && view.buttons.release) {
        release.moveRight(away.right());
        away.setRight(release.left() - ButtonGap - 1);
        // The stop button and the away bar were created later and so lie above the release button;
        // raising it keeps it visible and clickable in its new place.
        row.release->raise();
    }
    // Done in the ordinary case as well, since that is what brings a moved button and a shortened
    // line back home.
    row.release->setGeometry(release);
    row.awayPicture->setGeometry(away);
    row.awayLine->setGeometry(away.adjusted(10, 0, -10, 0));
    row.awayLine->setText(toQString(view.awayLine));
    row.awayLine->setVisible(view.awayShown);
    row.awayPicture->setVisible(view.awayShown);
}

// Only the banner and the headers follow panel.present. The name and the stat values stay visible
// and show whatever strings the view holds.
void MainRost::applyPanel(const PanelView& panel)
{
    banner_->setVisible(panel.present);
    for (QLabel* header : panelHeaders_) header->setVisible(panel.present);
    setFittedText(primaryName_, toQString(panel.name), PrimaryNamePoints);
    for (std::size_t i = 0; i < 5; ++i) panelValues_[i]->setText(toQString(panel.stats[i]));
    brewButton_->setVisible(panel.brewButton);
    brewLine_->setText(toQString(panel.brewLine));
    brewLine_->setVisible(!panel.brewLine.empty());

    // weaponPictureFile_ is left alone here, so when the same weapon is shown again its picture is
    // still in the label and need not be loaded.
    if (!panel.weaponShown) {
        weaponPicture_->hide();
        weaponDurability_->hide();
        return;
    }
    // The picture is loaded only when the file name changes, as a refresh follows nearly every
    // click. The name is noted before loading, so a picture that failed is not tried again at each
    // refresh and the weapon's name stays in its place.
    if (!panel.weaponPicture.empty() && toQString(panel.weaponPicture) != weaponPictureFile_) {
        weaponPictureFile_ = toQString(panel.weaponPicture);
        weaponPicture_->setText({});
        if (!showPicture(app_, weaponPicture_, weaponPictureFile_)) {
            // No picture to show: the weapon's name stands in for it.
            weaponPicture_->setPixmap({});
            weaponPicture_->setText(toQString(panel.weaponName));
        }
    }
    weaponPicture_->setToolTip(toQString(panel.weaponTooltip));
    weaponPicture_->show();
    weaponDurability_->setText(toQString(panel.weaponDurability));
    weaponDurability_->show();
}

// releaseWarrior pays out without checking, so the offer is tested again here, before the
// question. The question is built while w still holds the warrior, because the release empties the
// slot that w refers to.
void MainRost::releaseSlot(int slot)
{
    GameState& state = app_.state();
    const RosterWarrior& w = state.roster[slot];
    if (w.isEmpty()) return;
    app_.audio().playSound("click.wav");
    // The gold may have fallen since the button was drawn.
    if (!rowButtons(state, slot).release) {
        // The message appears only when gold is the reason. For another reason the refresh simply
        // takes the outdated button away.
        if (!releaseAffordable(w, state.ludus.gold))
            app_.dialogs().message("Release", releaseRefusal(w));
        refreshRosterScreen();
        return;
    }
    if (!app_.dialogs().askYesNo("Confirmation", releaseQuestion(w))) return;
    app_.audio().playSound("release.wav");
    releaseWarrior(state, app_.rng(), slot);
    refreshRosterScreen();
}

// Asks until the player cancels, leaves the box empty or gives an acceptable name. The first two
// return without a refresh, since nothing has changed.
void MainRost::renameSlot(int slot)
{
    GameState& state = app_.state();
    if (state.roster[slot].isEmpty()) return;
    app_.audio().playSound("click.wav");
    for (;;) {
        const auto answer = app_.dialogs().inputBox(RenameTitle, RenamePrompt, "");
        if (!answer) return;
        const NameCheck check = checkNewName(*answer);
        if (check.result == NameCheck::Keep) return;
        if (check.result == NameCheck::Refused) {
            app_.dialogs().message(RenameTitle, check.message);
            // The box opens empty again after a refusal, so the name has to be typed anew.
            continue;
        }
        state.roster[slot].name = check.name;
        break;
    }
    // A full refresh rather than a new row label, because the panel shows a name too.
    refreshRosterScreen();
}

// Does not check that the slot is filled; it relies on the button being shown only where the view
// allows it.
void MainRost::choosePrimarySlot(int slot)
{
    app_.audio().playSound("primf.wav");
    choosePrimary(app_.state(), slot);
    refreshRosterScreen();
}

// This popup gets its slot through ui.trainingSlot, not through the handOverValue that the quest
// and details popups use. It has to be set before showPopup.
void MainRost::trainSlot(int slot)
{
    app_.audio().playSound("click.wav");
    app_.state().ui.trainingSlot = slot;
    app_.showPopup("train");
    refreshRosterScreen();
}

// Takes effect at once, without a question, although the fee already paid is not returned.
void MainRost::stopTrainingSlot(int slot)
{
    app_.audio().playSound("release.wav");
    stopTraining(app_.state(), slot);
    refreshRosterScreen();
}

// handOverValue is shared with detailsSlot, so it is written anew right before each popup and
// should not be relied on afterwards.
void MainRost::questSlot(int slot)
{
    app_.state().ui.handOverValue = slot;
    app_.audio().playSound("click.wav");
    app_.showPopup("questset");
    refreshRosterScreen();
}

// Unlike the other popup handlers this one does not refresh, so changes made by the details popup
// would not show here until the next refresh.
void MainRost::detailsSlot(int slot)
{
    app_.audio().playSound("click.wav");
    app_.state().ui.handOverValue = slot;
    app_.showPopup("recpop");
}

// No slot is handed over, as the brew lab is opened for the primary fighter, whom the state
// already marks.
void MainRost::openBrewLab()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("potion");
    refreshRosterScreen();
}

void MainRost::openFreeAgents()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("freepool");
    // A recruit may have filled an empty slot, which changes a whole row and can change the
    // release offers of the others.
    refreshRosterScreen();
}

void MainRost::openArmory()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("armory");
    // The visit may have spent gold, which decides the release buttons too.
    refreshRosterScreen();
}

// The name is the same one the constructor passes to addHubFrame; change them together.
CORVALE_REGISTER_SCREEN("mainrost", MainRost);

}  // namespace corvale
