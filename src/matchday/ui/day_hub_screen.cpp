/*
 * Builds the day hub once at fixed pixel positions and refills it from the game state on load. The
 * constructor makes the labels and buttons and hides those that depend on the day; load takes
 * ready-made texts from dayHubView and sets what is visible. The bribe and the roster stats have
 * their own refresh methods, so that the click handlers can redraw them after a payment or a
 * pop-up without a full load. Rows count from 0 here while roster slots count from 1.
 */
#include "matchday/ui/day_hub_screen.h"

#include "hub/ui/hub_frame.h"
#include "matchday/day_hub.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

const QString RowInk = QStringLiteral("#f3e2b3");  // on the dark red bars
const QString Cream = QStringLiteral("#f3e2b3");

constexpr std::array<const char*, 5> StatHeadings = {"Strength", "Speed", "Agility", "Durability",
                                                     "Intangibles"};
constexpr std::array<const char*, 5> OpponentStatNames = {"Label36", "Label35", "Label34",
                                                          "Label33", "Label32"};
constexpr std::array<const char*, 5> RosterHeadingNames = {"Label8", "Label9", "Label10", "Label21",
                                                           "Label52"};

// The control names of one roster row, kept as data so that buildRow can build all three rows with
// the same code.
struct RowNames {
    std::array<const char*, 2> bars;
    const char* name;
    const char* injury;
    std::array<const char*, 5> stats;
    const char* headToHead;
    const char* primary;
};
// Ordered by roster slot, with slot 1 at index 0. buildRow picks its entry by slot - 1, so swapped
// entries would give a row the control names of another.
constexpr std::array<RowNames, 3> RowControls = {{
    {{"Image4", "Image7"},
     "Label31",
     "Label30",
     {"Label28", "Label26", "Label25", "Label24", "Label23"},
     "Label50",
     "Image14"},
    {{"Image8", "Image9"},
     "Label46",
     "Label29",
     {"Label41", "Label40", "Label39", "Label38", "Label37"},
     "Label47",
     "Image15"},
    {{"Image10", "Image13"},
     "Label60",
     "Label42",
     {"Label51", "Label48", "Label45", "Label44", "Label43"},
     "Label61",
     "Image17"},
}};

// Layout in pixels: the lines on the left, the five stat columns on the right.
constexpr int LineLeft = 200;
constexpr int OpponentLineWidth = 400;
constexpr int LineWidth = 550;
// The roster lines end at 200 + 550 = 750, which leaves 12 pixels before the first column. The
// five columns start at 762, 842, 922, 1002 and 1082, with 2 pixels between them.
constexpr int StatLeft = 762;
constexpr int StatStep = 80;
constexpr int StatWidth = 78;
constexpr int OpponentTop = 156;
constexpr int ButtonsTop = 228;
constexpr int RosterHeadingTop = 308;
// A row is 62 pixels tall (a bar of 32, a gap of 4, a bar of 26) and starts 76 below the one
// before, so 14 pixels stay free between rows.
constexpr std::array<int, 3> RowTops = {334, 410, 486};
constexpr double HeadingPoints = 10;
constexpr double NamePoints = 14;

QLabel* text(QWidget* parent, const char* name, QRect r, double points, const QString& colour,
             Qt::Alignment align, FontFamily family = FontGentiumBookBasic)
{
    QLabel* l = makeLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    styleLabel(l, family, points, true, colour, align);
    // Each text has a box one line high, so wrapping would push part of it out of sight. The name
    // lines and headings go through setFittedText to deal with their length.
    l->setWordWrap(false);
    return l;
}

QLabel* bar(App& app, QWidget* parent, const char* name, QRect r)
{
    QLabel* b = makeLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    if (!showPicture(app, b, "bar_opponent.png"))
        b->setStyleSheet("background: rgba(243, 226, 179, 200); border-radius: 4px;");
    return b;
}

}  // namespace

// Makes a clickable label with a picture. The caption is drawn only when the picture can't be
// shown, so the button can still be read and clicked without it. Connecting the click is left to
// the caller.
ClickLabel* DayHubScreen::button(const char* name, const char* picture, const QString& caption,
                                 QRect place, const QString& tooltip)
{
    auto* b = makeClickLabel(this, name, place.x(), place.y(), place.width(), place.height());
    if (!showPicture(app_, b, picture)) {
        b->setText(caption);
        styleLabel(b, FontTypographerRotunda, 15, true, Cream, Qt::AlignCenter);
    }
    b->setToolTip(tooltip);
    b->setCursor(hubHandCursor(app_));
    return b;
}

DayHubScreen::DayHubScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_nextday.jpg");
    resize(1358, 737);
    buildOpponent();

    bribe_ = button("Image5", "btn_bribe.png", "Bribe", {LineLeft, ButtonsTop, 150, 56},
                    "Bribe Warrior (Amount they are asking for shown)");
    // Hidden until showBribe has read the day's bribe state; the amount and the paid mark start
    // the same way.
    bribe_->hide();
    // Giving this as the context makes Qt drop the connection when the screen is destroyed, so the
    // lambda can't run on a dead screen.
    connect(bribe_, &ClickLabel::clicked, this, [this] { bribeClicked(); });
    bribeAmount_ =
        text(this, "Label27", {LineLeft, ButtonsTop + 56, 150, 24}, 13, Cream, Qt::AlignCenter);
    bribeAmount_->setToolTip(
        "Allows you to bribe this warrior for the upcoming match to go easier on you, making a "
        "win much more likely. The gold amount tells you how much he would ask for.");
    bribeAmount_->hide();
    // The paid mark lies inside the Bribe button's rectangle (215 to 335 across, within 200 to
    // 350), so the two must not be shown together. showBribe keeps them apart.
    bribePaid_ = makeLabel(this, "Image16", LineLeft + 15, ButtonsTop + 8, 120, 40);
    showPicture(app_, bribePaid_, "mark_bribepaid.png");
    bribePaid_->setToolTip("Bribe Paid");
    bribePaid_->hide();

    begin_ = button("Image6", "btn_begin.png", "Begin Today's Matches", {360, 224, 240, 72},
                    "Begin Today's Matches! (A Primary Fighter must be assigned to start a new "
                    "day.)");
    connect(begin_, &ClickLabel::clicked, this, [this] { beginClicked(); });
    schedule_ = button("Image2", "btn_schedule.png", "Today's Schedule", {610, 224, 240, 72},
                       "View Today's Schedule and place side bets on matches, if desired.");
    connect(schedule_, &ClickLabel::clicked, this, [this] { scheduleClicked(); });
    arenaMap_ = button("Image11", "btn_arenamap.png", "Arena Map", {860, 224, 150, 72},
                       "View or Upgrade Arenas");
    connect(arenaMap_, &ClickLabel::clicked, this, [this] { arenaMapClicked(); });
    upgrades_ = button("Image18", "btn_upgrades.png", "Ludus Upgrades", {1016, 224, 150, 72},
                       "View or Upgrade your Ludus");
    connect(upgrades_, &ClickLabel::clicked, this, [this] { upgradesClicked(); });

    for (std::size_t i = 0; i < 5; ++i) {
        QLabel* h =
            text(this, RosterHeadingNames[i],
                 {StatLeft + static_cast<int>(i) * StatStep, RosterHeadingTop, StatWidth, 24},
                 HeadingPoints, "white", Qt::AlignCenter, FontSeagramTfb);
        // The same StatHeadings serve the opponent's columns in buildOpponent, so one change of
        // order there moves both sets of headings, and the stat texts must follow it.
        setFittedText(h, StatHeadings[i], HeadingPoints);
    }
    // Slots run from 1 and RowTops from 0: slot 3 takes RowTops[2] and stands at 486.
    for (int slot = 1; slot <= 3; ++slot)
        buildRow(slot, RowTops[static_cast<std::size_t>(slot - 1)]);
    addHubFrame(*this, "nextday");
}

void DayHubScreen::buildOpponent()
{
    QLabel* caption = text(this, "Label7", {LineLeft, OpponentTop - 30, 300, 28}, 15, Cream,
                           Qt::AlignLeft | Qt::AlignVCenter, FontTypographerRotunda);
    caption->setText("Next Opponent:");
    // The bars are made before the texts because Qt stacks later children above earlier ones; made
    // afterwards, they would cover the lines.
    bar(app_, this, "Image1", {LineLeft, OpponentTop, OpponentLineWidth, 32});
    bar(app_, this, "Image3", {LineLeft, OpponentTop + 36, OpponentLineWidth, 26});
    opponentLine_ =
        text(this, "Label71", {LineLeft + 10, OpponentTop, OpponentLineWidth - 20, 32}, NamePoints,
             RowInk, Qt::AlignLeft | Qt::AlignVCenter, FontTypographerRotunda);
    opponentInjury_ =
        text(this, "Label65", {LineLeft + 10, OpponentTop + 36, OpponentLineWidth - 20, 26}, 11,
             RowInk, Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t i = 0; i < 5; ++i) {
        const int left = StatLeft + static_cast<int>(i) * StatStep;
        QLabel* h = text(this, (std::string("OpponentHeading") + std::to_string(i + 1)).c_str(),
                         {left, OpponentTop - 26, StatWidth, 24}, HeadingPoints, "white",
                         Qt::AlignCenter, FontSeagramTfb);
        setFittedText(h, StatHeadings[i], HeadingPoints);
        opponentStats_[i] = text(this, OpponentStatNames[i], {left, OpponentTop, StatWidth, 32}, 15,
                                 "white", Qt::AlignCenter);
    }
    // Fills the space between the opponent's bar and the stat columns: from 200 + 400 + 12 = 612
    // to 752, with the columns starting at 762.
    matchPicture_ =
        makeLabel(this, "Image12", LineLeft + OpponentLineWidth + 12, OpponentTop - 28, 140, 84);
    // Stretches whatever picture is loaded to the 140 by 84 box, without keeping its proportions.
    matchPicture_->setScaledContents(true);
    matchPicture_->hide();
}

void DayHubScreen::buildRow(int slot, int top)
{
    const RowNames& n = RowControls[static_cast<std::size_t>(slot - 1)];
    // A reference, so that the pointers stored below land in rows_, where load and showRosterStats
    // find them later.
    Row& row = rows_[static_cast<std::size_t>(slot - 1)];
    row.bars[0] = bar(app_, this, n.bars[0], {LineLeft, top, LineWidth, 32});
    row.bars[1] = bar(app_, this, n.bars[1], {LineLeft, top + 36, LineWidth, 26});
    row.name = text(this, n.name, {LineLeft + 10, top, LineWidth - 20, 32}, NamePoints, RowInk,
                    Qt::AlignLeft | Qt::AlignVCenter, FontTypographerRotunda);
    row.injury = text(this, n.injury, {LineLeft + 10, top + 36, LineWidth - 20, 26}, 11, RowInk,
                      Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t i = 0; i < 5; ++i)
        row.stats[i] =
            text(this, n.stats[i], {StatLeft + static_cast<int>(i) * StatStep, top, StatWidth, 32},
                 15, "white", Qt::AlignCenter);
    // One label spans the five stat columns, 5 * 80 = 400 pixels, level with the injury line.
    row.headToHead = text(this, n.headToHead, {StatLeft, top + 36, 5 * StatStep, 26}, 11, Cream,
                          Qt::AlignCenter);
    row.headToHead->hide();
    // Stands left of the bars, from 164 to 196, so it never covers the name.
    row.primary = makeLabel(this, n.primary, LineLeft - 36, top + 1, 32, 32);
    showPicture(app_, row.primary, "mark_primary.png");
    row.primary->setToolTip("Current Primary Warrior");
    row.primary->hide();
}

// Takes the opponent and row texts from one view made at the start, so they agree with each other.
// The bribe and the stats are read from the state by their own methods instead.
void DayHubScreen::load()
{
    const HubView v = dayHubView(app_.state());
    fillHubStatusBar(*this);
    setFittedText(opponentLine_, toQString(v.opponentLine), NamePoints);
    opponentInjury_->setText(toQString(v.opponentInjury));
    for (std::size_t i = 0; i < 5; ++i) opponentStats_[i]->setText(toQString(v.opponentStats[i]));
    // An empty name hides the label without asking for a picture, and a picture that can't be
    // shown hides it too, so no empty or outdated box is left.
    matchPicture_->setVisible(!v.matchPicture.empty() &&
                              showPicture(app_, matchPicture_, toQString(v.matchPicture)));
    showBribe();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        // Both arrays run in slot order, so index 0 is slot 1 in the view and on the screen.
        const HubRosterRow& r = v.rows[i];
        row.primary->setVisible(r.primary);
        for (QLabel* b : row.bars) b->setVisible(r.occupied);
        row.name->setVisible(r.occupied);
        row.injury->setVisible(r.occupied);
        row.headToHead->setVisible(r.occupied);
        setFittedText(row.name, toQString(r.nameLine), NamePoints);
        row.injury->setText(toQString(r.injuryLine));
        row.headToHead->setText(toQString(r.headToHead));
    }
    // The stat labels are not hidden for an empty slot as the lines above are, so whatever
    // rosterStatTexts gives for that slot is what stands there.
    showRosterStats();
    // A pop-up that is not part of the game yet leaves its button greyed out.
    schedule_->setEnabled(app_.hasScreen("sched"));
    arenaMap_->setEnabled(app_.hasScreen("arenamap"));
    upgrades_->setEnabled(app_.hasScreen("ludusup"));
}

// Turns the bribe state into three controls. Offer shows a live button with the amount, NoBribe
// the same button disabled with "No Bribe" under it, and Paid just the mark. With any other value
// all three are hidden.
void DayHubScreen::showBribe()
{
    const GameState& s = app_.state();
    const BribeControls c = bribeControls(s);
    bribe_->setVisible(c == BribeControls::Offer || c == BribeControls::NoBribe);
    bribe_->setEnabled(c == BribeControls::Offer);
    bribeAmount_->setVisible(c == BribeControls::Offer || c == BribeControls::NoBribe);
    bribeAmount_->setText(c == BribeControls::Offer ? QString::number(s.dayLedger.bribeOffer)
                                                    : QStringLiteral("No Bribe"));
    bribePaid_->setVisible(c == BribeControls::Paid);
}

void DayHubScreen::showRosterStats()
{
    const GameState& s = app_.state();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto stats = rosterStatTexts(s.roster[static_cast<int>(i) + 1]);
        for (std::size_t k = 0; k < 5; ++k) rows_[i].stats[k]->setText(toQString(stats[k]));
    }
}

// payBribe both decides and acts, so its result must be tested before the sound and the status bar
// refresh, which belong to a payment that went through.
void DayHubScreen::bribeClicked()
{
    if (!payBribe(app_.state())) {
        // The gold no longer covers the offer: the controls say so again.
        showBribe();
        return;
    }
    app_.audio().playSound("bet.wav");
    showBribe();
    fillHubStatusBar(*this);
    // repaint() draws at once, where update() would wait for the event loop.
    repaint();
}

// When beginDay refuses, the hub stays as it is, without a sound. It has to come before the
// switch, because the "newday" screen works out and pays the day's earnings as soon as it loads.
void DayHubScreen::beginClicked()
{
    if (!beginDay(app_.state())) return;
    app_.audio().stopMedia();
    app_.switchScreen("newday", "click.wav");
}

// The redraw comes after showPopup so that it picks up what the pop-up changed. It includes the
// roster stats, which arenaMapClicked leaves alone.
void DayHubScreen::upgradesClicked()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("ludusup");
    fillHubStatusBar(*this);
    showBribe();
    showRosterStats();
    update();
}

void DayHubScreen::arenaMapClicked()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("arenamap");
    // A promotion has spent gold, which decides the bribe too.
    fillHubStatusBar(*this);
    showBribe();
    update();
}

void DayHubScreen::scheduleClicked()
{
    app_.audio().playSound("click.wav");
    app_.showPopup("sched");
}

// The name is the key for switchScreen; the pre-fight screen's Back button comes here by it.
CORVALE_REGISTER_SCREEN("nextday", DayHubScreen);

}  // namespace corvale
