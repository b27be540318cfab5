#include "roster/ui/mainrost.h"

#include <QPixmap>
#include <algorithm>

#include "hub/ui/hub_frame.h"
#include "platform/app.h"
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
    std::array<const char*, 3> pictures;
};

constexpr std::array<RowNames, 3> RowControls = {{
    {"Label71", "Label37", "Label65", "Label68",
     {"Label62", "Label21", "Label43", "Label45", "Label57"},
     {"Label42", "Label40", "Label44", "Label46", "Label60"}, "XPBar1", "Image20", "Image13",
     "Image29", "Image12", "Image10", "Image26", "Label50", "Image31",
     {"Image1", "Image3", "Image4"}},
    {"Label30", "Label31", "Label38", "Label47",
     {"Label29", "Label23", "Label20", "Label27", "Label25"},
     {"Label48", "Label22", "Label26", "Label24", "Label28"}, "XPBar2", "Image17", "Image11",
     "Image8", "Image15", "Image9", "Image16", "Label72", "Image32",
     {"Image6", "Image5", "Image7"}},
    {"Label63", "Label64", "Label66", "Label67",
     {"Label61", "Label53", "Label51", "Label58", "Label55"},
     {"Label69", "Label52", "Label56", "Label54", "Label59"}, "XPBar3", "Image30", "Image25",
     "Image22", "Image27", "Image24", "Image28", "Label73", "Image33",
     {"Image19", "Image18", "Image21"}},
}};

constexpr std::array<const char*, 5> StatNames = {"Strength", "Speed", "Agility", "Durability",
                                                  "Intangibles"};
// Column headers above the rows, and the panel's headers, Strength to Intangibles.
constexpr std::array<const char*, 5> ColumnHeaders = {"Label11", "Label10", "Label9", "Label8",
                                                      "Label7"};
constexpr std::array<const char*, 5> PanelHeaders = {"Label3", "Label19", "Label5", "Label4",
                                                     "Label6"};
constexpr std::array<const char*, 5> PanelValues = {"Label36", "Label35", "Label34", "Label33",
                                                    "Label32"};

const QString Body = QStringLiteral("Gentium Book Basic");
const QString Title = QStringLiteral("Typographer Rotunda");
const QString Header = QStringLiteral("Seagram tfb");

// Layout of the rows: the first row's top, the step between rows, the stat columns.
constexpr int RowTop = 190;
constexpr int RowStep = 125;
constexpr int StatLeft = 640;
constexpr int StatStep = 95;
constexpr int StatWidth = 90;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainRost::MainRost(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_mainrost.jpg");
    resize(1358, 737);
    buildPanel();
    for (std::size_t i = 0; i < 5; ++i) {
        auto* header = makeLabel(this, ColumnHeaders[i], StatLeft + static_cast<int>(i) * StatStep,
                                 RowTop - 30, StatWidth, 26);
        header->setText(StatNames[i]);
        styleLabel(header, Header, 13, false, "white", Qt::AlignCenter);
    }
    for (int slot = 1; slot <= RosterSlots; ++slot) buildRow(slot, RowTop + (slot - 1) * RowStep);
    buildSchoolButtons();
    addHubFrame(*this, "mainrost");
}

ClickLabel* MainRost::pictureButton(const QString& objectName, const QString& picture,
                                    const QString& caption, QRect place)
{
    auto* button = makeClickLabel(this, objectName, place.x(), place.y(), place.width(),
                                  place.height());
    const QPixmap pixmap = app_.picture(picture);
    if (!pixmap.isNull()) {
        button->setPixmap(pixmap);
        button->setScaledContents(true);
    } else {
        // Without its picture the button still says what it does.
        button->setText(caption);
        styleLabel(button, Body, 11, true, "#f3e2b3", Qt::AlignCenter);
        button->setStyleSheet(
            "QLabel { color: #f3e2b3; background: rgba(60, 30, 10, 170);"
            " border: 1px solid #b08a3c; } QLabel:disabled { color: #8a7a66; }");
    }
    return button;
}

void MainRost::buildRow(int slot, int top)
{
    const RowNames& names = RowControls[static_cast<std::size_t>(slot - 1)];
    Row& row = rows_[static_cast<std::size_t>(slot - 1)];

    // Pictures first, so the texts lie on them.
    const std::array<QRect, 3> pictureRects = {QRect(175, top, 400, 30),
                                               QRect(175, top + 34, 400, 52),
                                               QRect(580, top, 52, 30)};
    for (std::size_t i = 0; i < 3; ++i) {
        const QRect& r = pictureRects[i];
        auto* picture = makeLabel(this, names.pictures[i], r.x(), r.y(), r.width(), r.height());
        const QPixmap pixmap = app_.picture("bar_row.png");
        if (!pixmap.isNull()) {
            picture->setPixmap(pixmap);
            picture->setScaledContents(true);
        } else {
            picture->setStyleSheet("background: rgba(30, 20, 10, 150);");
            picture->setAttribute(Qt::WA_TranslucentBackground, false);
        }
        row.pictures[i] = picture;
    }

    row.name = makeClickLabel(this, names.name, 185, top + 3, 385, 24);
    styleLabel(row.name, Title, 14, true, "#f3e2b3", Qt::AlignLeft | Qt::AlignVCenter);
    row.name->setToolTip("Click to rename this gladiator.");
    row.name->setWordWrap(false);
    connect(row.name, &ClickLabel::clicked, this, [this, slot] { renameSlot(slot); });

    row.contract = makeLabel(this, names.contract, 185, top + 36, 385, 22);
    styleLabel(row.contract, Body, 11, true, "white", Qt::AlignLeft | Qt::AlignVCenter);
    row.injury = makeLabel(this, names.injury, 185, top + 60, 385, 22);
    styleLabel(row.injury, Body, 11, true, "white", Qt::AlignLeft | Qt::AlignVCenter);
    row.age = makeLabel(this, names.age, 580, top + 3, 52, 24);
    styleLabel(row.age, Body, 12, true, "white", Qt::AlignCenter);

    for (std::size_t i = 0; i < 5; ++i) {
        const int left = StatLeft + static_cast<int>(i) * StatStep;
        row.stats[i] = makeLabel(this, names.stats[i], left, top + 2, StatWidth, 24);
        styleLabel(row.stats[i], Body, 14, true, "white", Qt::AlignCenter);
        row.marks[i] = makeLabel(this, names.marks[i], left, top + 28, StatWidth, 20);
        styleLabel(row.marks[i], Body, 11, true, "#7dff7d", Qt::AlignCenter);
        row.marks[i]->hide();
    }

    // The bar keeps its defaults: 0 to 100, filled from the left, no percent text.
    row.energy = new XPBar(this, names.energy);
    row.energy->setGeometry(StatLeft, top + 56, 5 * StatStep - 5, 14);
    row.energy->setToolTip("Energy");

    const int buttonTop = top + 84;
    row.details = pictureButton(names.details, "btn_details.png", "Details",
                                QRect(175, buttonTop, 120, 36));
    row.primary = pictureButton(names.primary, "btn_primary.png", "Primary",
                                QRect(300, buttonTop, 120, 36));
    row.quest = pictureButton(names.quest, "btn_quest.png", "Quest",
                              QRect(425, buttonTop, 120, 36));
    row.train = pictureButton(names.train, "btn_train.png", "Train",
                              QRect(550, buttonTop, 120, 36));
    row.release = pictureButton(names.release, "btn_release.png", "Release",
                                QRect(675, buttonTop, 120, 36));
    row.stopTraining = pictureButton(names.stopTraining, "btn_stoptrain.png", "Stop Training",
                                     QRect(800, buttonTop, 120, 36));
    row.details->setToolTip("View this gladiator's details.");
    row.primary->setToolTip("Make this gladiator your primary fighter.");
    row.quest->setToolTip("Send this gladiator on a quest.");
    row.train->setToolTip("Assign a training plan.");
    row.release->setToolTip("Release this gladiator.");
    row.stopTraining->setToolTip("Stop this gladiator's training.");
    row.stopTraining->hide();
    enableForPopup(row.details, "recpop");
    enableForPopup(row.quest, "questset");
    enableForPopup(row.train, "train");

    connect(row.details, &ClickLabel::clicked, this, [this, slot] { detailsSlot(slot); });
    connect(row.primary, &ClickLabel::clicked, this, [this, slot] { choosePrimarySlot(slot); });
    connect(row.quest, &ClickLabel::clicked, this, [this, slot] { questSlot(slot); });
    connect(row.train, &ClickLabel::clicked, this, [this, slot] { trainSlot(slot); });
    connect(row.release, &ClickLabel::clicked, this, [this, slot] { releaseSlot(slot); });
    connect(row.stopTraining, &ClickLabel::clicked, this, [this, slot] { stopTrainingSlot(slot); });

    // The away line covers the place of the action buttons.
    row.awayPicture = makeLabel(this, names.awayPicture, 300, buttonTop + 3, 400, 30);
    const QPixmap away = app_.picture("bar_away.png");
    if (!away.isNull()) {
        row.awayPicture->setPixmap(away);
        row.awayPicture->setScaledContents(true);
    } else {
        row.awayPicture->setStyleSheet("background: rgba(80, 10, 10, 170);");
        row.awayPicture->setAttribute(Qt::WA_TranslucentBackground, false);
    }
    row.awayPicture->hide();
    row.awayLine = makeLabel(this, names.awayLine, 310, buttonTop + 3, 380, 30);
    styleLabel(row.awayLine, Body, 11, true, "#ffd27d", Qt::AlignCenter);
    row.awayLine->hide();
}

void MainRost::buildPanel()
{
    banner_ = makeLabel(this, "Image23", 430, 12, 500, 60);
    const QPixmap banner = app_.picture("banner_primary.png");
    if (!banner.isNull()) {
        banner_->setPixmap(banner);
        banner_->setScaledContents(true);
    }
    primaryName_ = makeLabel(this, "Label39", 440, 22, 480, 40);
    styleLabel(primaryName_, Title, 20, true, "#f3e2b3", Qt::AlignCenter);
    primaryName_->setWordWrap(false);
    for (std::size_t i = 0; i < 5; ++i) {
        const int left = 345 + static_cast<int>(i) * 135;
        panelHeaders_[i] = makeLabel(this, PanelHeaders[i], left, 78, 130, 24);
        panelHeaders_[i]->setText(StatNames[i]);
        styleLabel(panelHeaders_[i], Header, 13, false, "white", Qt::AlignCenter);
        panelValues_[i] = makeLabel(this, PanelValues[i], left, 102, 130, 26);
        styleLabel(panelValues_[i], Body, 15, true, "white", Qt::AlignCenter);
    }
    brewButton_ = pictureButton("Image14", "btn_brew.png", "Brew", QRect(215, 30, 64, 64));
    brewButton_->setToolTip("Visit the brew lab for your primary fighter.");
    enableForPopup(brewButton_, "potion");
    connect(brewButton_, &ClickLabel::clicked, this, [this] { openBrewLab(); });
    brewLine_ = makeLabel(this, "Label41", 175, 100, 165, 40);
    styleLabel(brewLine_, Body, 11, true, "#c8a0ff", Qt::AlignCenter);
    brewLine_->hide();

    weaponPicture_ = makeLabel(this, "Image37", 1040, 18, 80, 80);
    styleLabel(weaponPicture_, Body, 10, true, "white", Qt::AlignCenter);
    weaponPicture_->setScaledContents(true);
    weaponPicture_->hide();
    weaponDurability_ = makeLabel(this, "Label70", 1030, 100, 100, 24);
    styleLabel(weaponDurability_, Body, 12, true, "white", Qt::AlignCenter);
    weaponDurability_->setToolTip("Weapon durability");
    weaponDurability_->hide();
}

void MainRost::buildSchoolButtons()
{
    recruit_ = pictureButton("Image2", "btn_recruit.png", "Recruit", QRect(180, 575, 120, 80));
    recruit_->setToolTip("Visit the free-agent pool to sign a new gladiator.");
    enableForPopup(recruit_, "freepool");
    connect(recruit_, &ClickLabel::clicked, this, [this] { openFreeAgents(); });
    armory_ = pictureButton("Image36", "btn_armory.png", "Armory", QRect(1060, 575, 120, 80));
    armory_->setToolTip("Visit the armory to buy, repair and discard weapons.");
    enableForPopup(armory_, "armory");
    connect(armory_, &ClickLabel::clicked, this, [this] { openArmory(); });
}

void MainRost::enableForPopup(QWidget* button, const char* popup)
{
    button->setEnabled(app_.hasScreen(popup));
}

void MainRost::load()
{
    GameState& state = app_.state();
    serveAmbientMusicRequest(state, app_.rng(), app_.audio());
    refreshRosterScreen();
}

void MainRost::refreshRosterScreen()
{
    const RosterView view = rosterView(app_.state());
    for (std::size_t i = 0; i < rows_.size(); ++i) applyRow(rows_[i], view.rows[i]);
    applyPanel(view.panel);
    fillHubStatusBar(*this);
    update();
}

void MainRost::applyRow(Row& row, const RowView& view)
{
    row.name->setText(q(view.nameLine));
    row.contract->setText(q(view.contractLine));
    row.injury->setText(q(view.injuryLine));
    row.age->setText(q(view.age));
    for (std::size_t i = 0; i < 5; ++i) {
        row.stats[i]->setText(q(view.stats[i]));
        row.marks[i]->setText(q(view.gainMarks[i]));
        row.marks[i]->setVisible(!view.gainMarks[i].empty());
    }
    // An empty row shows nothing at all; a filled one shows its texts, pictures, energy bar
    // and details button whatever else holds.
    for (QWidget* w : std::initializer_list<QWidget*>{row.name, row.contract, row.injury, row.age,
                                                      row.energy, row.details})
        w->setVisible(view.occupied);
    for (QLabel* w : row.stats) w->setVisible(view.occupied);
    for (QLabel* w : row.pictures) w->setVisible(view.occupied);

    row.primary->setVisible(view.buttons.primary);
    row.quest->setVisible(view.buttons.quest);
    row.train->setVisible(view.buttons.train);
    row.release->setVisible(view.buttons.release);
    row.stopTraining->setVisible(view.buttons.stopTraining);

    row.energy->setValue(static_cast<std::int16_t>(std::clamp(view.energy, 0, 100)));

    row.awayLine->setText(q(view.awayLine));
    row.awayLine->setVisible(view.awayShown);
    row.awayPicture->setVisible(view.awayShown);
}

void MainRost::applyPanel(const PanelView& panel)
{
    banner_->setVisible(panel.present);
    for (QLabel* header : panelHeaders_) header->setVisible(panel.present);
    primaryName_->setText(q(panel.name));
    for (std::size_t i = 0; i < 5; ++i) panelValues_[i]->setText(q(panel.stats[i]));
    brewButton_->setVisible(panel.brewButton);
    brewLine_->setText(q(panel.brewLine));
    brewLine_->setVisible(!panel.brewLine.empty());

    if (!panel.weaponShown) {
        weaponPicture_->hide();
        weaponDurability_->hide();
        return;
    }
    if (!panel.weaponPicture.empty() && q(panel.weaponPicture) != weaponPictureFile_) {
        weaponPictureFile_ = q(panel.weaponPicture);
        const QPixmap pixmap = app_.picture(weaponPictureFile_);
        if (!pixmap.isNull()) {
            weaponPicture_->setText({});
            weaponPicture_->setPixmap(pixmap);
        } else {
            // No picture to show: the weapon's name stands in for it.
            weaponPicture_->setPixmap({});
            const std::string tip = panel.weaponTooltip;
            weaponPicture_->setText(q(tip.substr(0, tip.find("  Damage:"))));
        }
    }
    weaponPicture_->setToolTip(q(panel.weaponTooltip));
    weaponPicture_->show();
    weaponDurability_->setText(q(panel.weaponDurability));
    weaponDurability_->show();
}

void MainRost::releaseSlot(int slot)
{
    GameState& state = app_.state();
    const RosterWarrior& w = state.roster[slot];
    if (w.isEmpty()) return;
    app_.audio().playSound("click.wav");
    // The gold may have fallen since the button was drawn.
    if (!releaseAffordable(w, state.ludus.gold)) {
        app_.dialogs().message("Release", releaseRefusal(w));
        refreshRosterScreen();
        return;
    }
    if (!app_.dialogs().askYesNo("Confirmation", releaseQuestion(w))) return;
    app_.audio().playSound("release.wav");
    releaseWarrior(state, app_.rng(), slot);
    refreshRosterScreen();
}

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
            continue;
        }
        state.roster[slot].name = check.name;
        break;
    }
    refreshRosterScreen();
}

void MainRost::choosePrimarySlot(int slot)
{
    app_.audio().playSound("primf.wav");
    choosePrimary(app_.state(), slot);
    refreshRosterScreen();
}

void MainRost::trainSlot(int slot)
{
    app_.audio().playSound("click.wav");
    app_.state().ui.trainingSlot = slot;
    app_.showPopup("train");
    refreshRosterScreen();
}

void MainRost::stopTrainingSlot(int slot)
{
    app_.audio().playSound("release.wav");
    stopTraining(app_.state(), slot);
    refreshRosterScreen();
}

void MainRost::questSlot(int slot)
{
    app_.state().ui.handOverValue = slot;
    app_.audio().playSound("click.wav");
    app_.showPopup("questset");
    refreshRosterScreen();
}

void MainRost::detailsSlot(int slot)
{
    app_.audio().playSound("click.wav");
    app_.state().ui.handOverValue = slot;
    app_.showPopup("recpop");
}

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
    refreshRosterScreen();
}

void MainRost::openArmory()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("armory");
    // The visit may have spent gold, which decides the release buttons too.
    refreshRosterScreen();
}

CORVALE_REGISTER_SCREEN("mainrost", MainRost);

}  // namespace corvale
