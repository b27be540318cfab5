/*
 * Builds the armory popup once and redraws it from the game state after each accepted action. The
 * constructor lays out three warrior rows and four shop slots from two constant tables, and load
 * drops any earlier choice. A purchase takes two clicks: selectSlot stores the shop slot in
 * selected_, and buyInto tries it on the hand clicked next. The handlers leave the checks to the
 * armory rules and stop when these refuse. After a success showView applies a fresh ArmoryView, so
 * no handler changes a control itself.
 */
#include "armory/ui/armory_screen.h"

#include "armory/armory_rules.h"
#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// The controls of one weapon row, by roster slot, and their tops in twips.
struct RowControls {
    const char* name;
    const char* picture;
    const char* damageIcon;
    const char* damage;
    const char* durabilityIcon;
    const char* durability;
    const char* repair;
    const char* discard;
    const char* primary;
    // Each row lists its own tops because the spacing is uneven: the pictures start at 4425, 5880
    // and 7440, steps of 1455 and 1560.
    int pictureTop, damageIconTop, damageTop, durabilityIconTop, durabilityTop;
    int repairTop, discardTop, nameTop, primaryTop;
};
// The entries are positional: nine control names, then nine tops in the order the struct declares
// them. Swapping two tops still compiles and only misplaces the controls.
constexpr std::array<RowControls, 3> RowTable = {{
    {"Label71", "Image6", "Image11", "Label17", "Image12", "Label20", "Command1", "Command4",
     "Image14", 4425, 4660, 4665, 5140, 5145, 4560, 5040, 4770, 4560},
    {"Label18", "Image8", "Image13", "Label21", "Image15", "Label22", "Command2", "Command5",
     "Image7", 5880, 6120, 6120, 6600, 6600, 6050, 6560, 6250, 6105},
    {"Label19", "Image10", "Image16", "Label23", "Image17", "Label24", "Command3", "Command6",
     "Image9", 7440, 7680, 7680, 8160, 8160, 7640, 8130, 7820, 7575},
}};

// The controls of one shop slot, and their places in twips.
struct SlotControls {
    const char* picture;
    const char* name;
    const char* damage;
    const char* durability;
    const char* price;
    // In each entry the labels start 1320 twips right of the picture, which leaves a gap of 120
    // beside its width of 1200.
    int pictureLeft, labelLeft;
    int damageTop, durabilityTop, priceTop;
};
constexpr std::array<SlotControls, 4> SlotTable = {{
    {"Image2", "Label3", "Label1", "Label2", "Label4", 1560, 2880, 2670, 3000, 3330},
    {"Image3", "Label5", "Label6", "Label7", "Label8", 5040, 6360, 2685, 3015, 3345},
    {"Image4", "Label9", "Label10", "Label11", "Label12", 8640, 9960, 2685, 3015, 3345},
    {"Image5", "Label13", "Label14", "Label15", "Label16", 12120, 13440, 2685, 3015, 3345},
}};

// Converts the four measures from twips once for both kinds of label. The return type follows the
// maker passed in, so clickLabel gets its ClickLabel back without a cast.
template <typename Make>
auto* placed(Make make, QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return make(parent, name, twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                twipsToPixels(height));
}

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return placed(makeLabel, parent, name, left, top, width, height);
}

ClickLabel* clickLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return placed(makeClickLabel, parent, name, left, top, width, height);
}

// Loads a picture into a control unless it holds it already; a missing file leaves the
// control as it was.
void loadPicture(App& app, QLabel* control, QString& held, const std::string& file)
{
    // An empty name comes from a hidden slot or an unknown weapon kind and keeps the present
    // picture. The held name changes only after a successful load, so a picture that failed is
    // tried again at the next redraw.
    if (file.empty() || toQString(file) == held) return;
    if (showPicture(app, control, toQString(file))) held = toQString(file);
}

}  // namespace

ArmoryScreen::ArmoryScreen(App& app, QWidget* parent) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twipsToPixels(16515), twipsToPixels(10515));
    // Black under the background picture.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The palette's Window colour is painted only because automatic background filling is switched
    // on above.
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setBackground("bg_armory.jpg");

    // Every row and slot must be built before load runs, since showView writes to their controls
    // without testing the pointers.
    for (int r = 1; r <= RosterSlots; ++r) buildRow(r);
    for (int k = 1; k <= ShopWeaponSlots; ++k) buildSlot(k);

    // The gold is written in black: a parchment plaque under it keeps it readable on the
    // dark stone of the background.
    QLabel* plaque = label(this, "goldPlaque", 5160, 9360, 1695, 645);
    plaque->setStyleSheet(
        "background: rgba(236, 221, 182, 235); border: 2px solid #b8924a; border-radius: 6px;");
    // It has the same place and size as the plaque and is created after it, because a later
    // sibling is drawn on top in Qt.
    gold_ = label(this, "Label25", 5160, 9360, 1695, 645);
    styleLabel(gold_, FontGentiumBookBasic, 24, true, "black", Qt::AlignCenter);
    gold_->setWordWrap(false);
    gold_->setToolTip("Current Gold");

    exit_ = clickLabel(this, "Image1", 9120, 8760, 2940, 1575);
    // If the picture cannot be shown, the control gets a caption instead, so the way out stays
    // visible.
    if (!showPicture(app_, exit_, "btn_exit.png")) {
        exit_->setText("Exit");
        styleLabel(exit_, FontGentiumBookBasic, 18, true, "#f3e2b3", Qt::AlignCenter);
    }
    exit_->setToolTip("Exit Armory");
    exit_->setCursor(hubHandCursor(app_));
    connect(exit_, &ClickLabel::clicked, this, [this] { exitArmory(); });
}

void ArmoryScreen::buildRow(int r)
{
    // Roster slots count from 1, the table and rows_ from 0; slot 3 therefore uses entry 2.
    const RowControls& c = RowTable[static_cast<std::size_t>(r - 1)];
    Row& row = rows_[static_cast<std::size_t>(r - 1)];

    row.picture = clickLabel(this, c.picture, 2520, c.pictureTop, 1200, 1215);
    row.picture->setCursor(hubHandCursor(app_));
    // Every hand starts with the empty picture, so a weapon name outside the known kinds still has
    // something to show at the first redraw.
    loadPicture(app_, row.picture, row.pictureFile, std::string(EmptyHandPicture));
    // The slot number is captured by value, because r is gone by the time a click arrives.
    connect(row.picture, &ClickLabel::clicked, this, [this, r] { buyInto(r); });

    row.damageIcon = label(this, c.damageIcon, 3720, c.damageIconTop, 360, 345);
    showPicture(app_, row.damageIcon, "icon_damage.png");
    row.damageIcon->setToolTip("Damage");
    row.damage = label(this, c.damage, 4080, c.damageTop, 855, 285);
    styleLabel(row.damage, FontGentiumBookBasic, 14.25, true, "white",
               Qt::AlignLeft | Qt::AlignVCenter);
    row.damage->setWordWrap(false);
    row.durabilityIcon = label(this, c.durabilityIcon, 3720, c.durabilityIconTop, 360, 345);
    showPicture(app_, row.durabilityIcon, "icon_durability.png");
    row.durabilityIcon->setToolTip("Current/Max Durability");
    row.durability = label(this, c.durability, 4080, c.durabilityTop, 855, 285);
    styleLabel(row.durability, FontGentiumBookBasic, 14.25, true, "white",
               Qt::AlignLeft | Qt::AlignVCenter);
    row.durability->setWordWrap(false);

    // The repair and discard buttons share their left edge, size and font; only the name, caption
    // and top differ.
    const auto button = [this](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(twipsToPixels(1200), twipsToPixels(top), twipsToPixels(1095),
                       twipsToPixels(375));
        b->setFont(gameFont(FontGentiumBookBasic, 12, true));
        b->setCursor(Qt::UpArrowCursor);
        // Plain buttons: neither Enter nor the space bar repairs or throws anything away.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    row.repair = button(c.repair, "Repair", c.repairTop);
    row.discard = button(c.discard, "Discard", c.discardTop);
    connect(row.repair, &QPushButton::clicked, this, [this, r] { repair(r); });
    connect(row.discard, &QPushButton::clicked, this, [this, r] { discard(r); });

    row.name = label(this, c.name, 6000, c.nameTop, 6975, 615);
    styleLabel(row.name, FontGentiumBookBasic, 21.75, true, "white",
               Qt::AlignLeft | Qt::AlignVCenter);
    row.name->setWordWrap(false);
    row.name->setCursor(Qt::UpArrowCursor);

    row.primary = label(this, c.primary, 13440, c.primaryTop, 720, 975);
    showPicture(app_, row.primary, "mark_primaryweapon.png");
    row.primary->setToolTip("Current Primary Warrior");
}

void ArmoryScreen::buildSlot(int k)
{
    const SlotControls& c = SlotTable[static_cast<std::size_t>(k - 1)];
    Slot& slot = slots_[static_cast<std::size_t>(k - 1)];
    slot.picture = clickLabel(this, c.picture, c.pictureLeft, 2325, 1200, 1215);
    slot.picture->setCursor(hubHandCursor(app_));
    // The frame is off until applySlot finds this slot to be the chosen one.
    slot.picture->setFrameShape(QFrame::NoFrame);
    // The selection's border is drawn in the label's text colour.
    QPalette palette = slot.picture->palette();
    palette.setColor(QPalette::WindowText, QColor(Qt::white));
    slot.picture->setPalette(palette);
    connect(slot.picture, &ClickLabel::clicked, this, [this, k] { selectSlot(k); });

    slot.name = label(this, c.name, c.labelLeft, 2265, 2295, 405);
    styleLabel(slot.name, FontGentiumBookBasic, 14.25, true, "white",
               Qt::AlignLeft | Qt::AlignVCenter);
    slot.name->setWordWrap(false);
    // Each entry pairs the address of a Slot member with its control name and top, so the loop
    // below can create the label and store it in the right member.
    const std::array<std::pair<QLabel**, std::pair<const char*, int>>, 3> figures = {{
        {&slot.damage, {c.damage, c.damageTop}},
        {&slot.durability, {c.durability, c.durabilityTop}},
        {&slot.price, {c.price, c.priceTop}},
    }};
    for (const auto& [control, where] : figures) {
        *control = label(this, where.first, c.labelLeft, where.second, 1815, 405);
        styleLabel(*control, FontGentiumBookBasic, 11.25, true, "white",
                   Qt::AlignLeft | Qt::AlignVCenter);
        (*control)->setWordWrap(false);
    }
}

void ArmoryScreen::load()
{
    // Zero means no choice, as shop slots count from 1. Resetting it here keeps a choice from an
    // earlier visit from being bought by the first click on a hand.
    selected_ = 0;
    showView();
}

void ArmoryScreen::showView()
{
    // The whole view is rebuilt each time, because one action can touch several places: a purchase
    // changes the gold, a shop slot and a weapon row.
    const ArmoryView view = armoryView(app_.state());
    for (std::size_t i = 0; i < rows_.size(); ++i) applyRow(rows_[i], view.rows[i]);
    for (int k = 1; k <= ShopWeaponSlots; ++k)
        applySlot(k, view.shop[static_cast<std::size_t>(k - 1)]);
    gold_->setText(toQString(view.gold));
    update();
}

void ArmoryScreen::applyRow(Row& row, const WeaponRowView& view)
{
    row.name->setText(toQString(view.name));
    row.name->setVisible(view.nameShown);
    loadPicture(app_, row.picture, row.pictureFile, view.picture);
    // Hiding the picture leaves the loaded image and its held name in place, so both still agree
    // when the row is shown again.
    row.picture->setVisible(view.pictureShown);
    for (QLabel* w : {row.damageIcon, row.damage, row.durabilityIcon, row.durability})
        w->setVisible(view.figuresShown);
    row.damage->setText(toQString(view.damage));
    row.durability->setText(toQString(view.durability));
    row.repair->setToolTip(toQString(view.repairTooltip));
    row.repair->setVisible(view.repairShown);
    row.discard->setVisible(view.discardShown);
    row.primary->setVisible(view.primary);
}

void ArmoryScreen::applySlot(int k, const ShopSlotView& view)
{
    Slot& slot = slots_[static_cast<std::size_t>(k - 1)];
    loadPicture(app_, slot.picture, slot.pictureFile, view.picture);
    slot.name->setText(toQString(view.name));
    slot.damage->setText(toQString(view.damage));
    slot.durability->setText(toQString(view.durability));
    slot.price->setText(toQString(view.price));
    for (QLabel* w :
         {static_cast<QLabel*>(slot.picture), slot.name, slot.damage, slot.durability, slot.price})
        w->setVisible(view.shown);
    // Only the choice in force carries a border.
    slot.picture->setFrameShape(view.shown && selected_ == k ? QFrame::Box : QFrame::NoFrame);
}

void ArmoryScreen::selectSlot(int k)
{
    // Clicking a weapon that is sold or too dear leaves an earlier choice in force.
    if (!canSelectShopWeapon(app_.state(), k)) return;
    app_.audio().playSound("click.wav");
    selected_ = k;
    showView();
}

// Without a choice selected_ is 0, which is no shop slot, so the rules refuse and the click does
// nothing. The gold is checked again there, since a repair may have spent it after the choice was
// made.
void ArmoryScreen::buyInto(int row)
{
    // A refused purchase keeps the choice, so it can still go into another hand.
    if (!buyWeapon(app_.state(), selected_, row)) return;
    app_.audio().playSound("sword.wav");
    // The choice is cleared before the redraw, which reads selected_ to place the border.
    selected_ = 0;
    showView();
}

// A repair keeps the current shop choice, even when the gold left no longer covers its price;
// buyWeapon then refuses the purchase.
void ArmoryScreen::repair(int row)
{
    if (!repairWeapon(app_.state(), row)) return;
    app_.audio().playSound("swordblock3.wav");
    showView();
}

// The weapon is gone at the first click, with no question asked. The redraw then shows the empty
// hand, ready for a purchase.
void ArmoryScreen::discard(int row)
{
    if (!discardWeapon(app_.state(), row)) return;
    app_.audio().playSound("sword.wav");
    showView();
}

void ArmoryScreen::exitArmory()
{
    app_.audio().playSound("click.wav");
    // Purchases and repairs are already in the game state, so closing has nothing left to store
    // there.
    accept();
}

CORVALE_REGISTER_POPUP("armory", ArmoryScreen);

}  // namespace corvale
