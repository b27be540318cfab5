/*
 * Builds and drives two popups, the betting schedule and the arena map. Each constructor creates
 * its widgets once and connects their clicks; load() then fills them from the GameState and can
 * run again without rebuilding anything. Clicks are passed to rule functions such as
 * toggleBetPanel, placeBet and promoteArena, which work on the shared state, and the popup redraws
 * or closes according to what they return. Matches, levels and promotions are numbered from one,
 * while the widget arrays start at zero, hence the repeated minus one.
 */
#include "matchday/ui/schedule_popup.h"

#include "hub/hub_frame_table.h"
#include "hub/ui/help_page.h"
#include "hub/ui/hub_frame.h"
#include "matchday/arena_levels.h"
#include "matchday/betting.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

const QString Cream = QStringLiteral("#f3e2b3");
const QString DarkRed = QStringLiteral("#800000");
const QString DarkGreen = QStringLiteral("#004000");
constexpr const char* PlainBetIcon = "beticon.gif";
constexpr const char* CancelBetIcon = "beticoncancel.gif";

QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Word wrap is switched off so that a long warrior name stays on one line and cannot spill into
// the row below.
QLabel* text(QWidget* parent, const QString& name, QRect r, FontFamily family, double points,
             const QString& colour)
{
    QLabel* l = makeLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    styleLabel(l, family, points, true, colour, Qt::AlignCenter);
    l->setWordWrap(false);
    return l;
}

// If the picture cannot be shown, the caption takes its place, so the control stays readable and
// clickable. The hand cursor is set here for both cases; callers wanting another one must set it
// afterwards.
ClickLabel* picture(App& app, QWidget* parent, const QString& name, const QString& file,
                    const QString& caption, QRect r, const QString& tooltip)
{
    auto* b = makeClickLabel(parent, name, r.x(), r.y(), r.width(), r.height());
    if (!showPicture(app, b, file)) {
        b->setText(caption);
        styleLabel(b, FontTypographerRotunda, 13, true, Cream, Qt::AlignCenter);
    }
    b->setToolTip(tooltip);
    b->setCursor(hubHandCursor(app));
    return b;
}

// The controls of the four matches.
struct MatchNames {
    const char* title;
    // In names, stats and odds, index 0 is side A and index 1 is side B.
    std::array<const char*, 2> names;
    // The five names follow the column order STR, SPE, AGI, DUR, INT, the same as the headings and
    // the values in load(). Reordering one of them alone would put numbers under the wrong
    // heading.
    std::array<std::array<const char*, 5>, 2> stats;
    std::array<const char*, 2> odds;
    const char* icon;
    int firstStake;  // Image number of side A's 100 button; the other five follow
};
// firstStake rises by six per match because each match owns six consecutive image numbers: 7-12,
// 13-18, 19-24 and 25-30.
constexpr std::array<MatchNames, 4> MatchControls = {{
    {"Label2",
     {"Label1", "Label3"},
     {{{"Label67", "Label68", "Label66", "Label69", "Label70"},
       {"Label26", "Label25", "Label27", "Label24", "Label23"}}},
     {"Label14", "Label15"},
     "Image2",
     7},
    {"Label5",
     {"Label4", "Label6"},
     {{{"Label31", "Label30", "Label32", "Label29", "Label28"},
       {"Label36", "Label35", "Label37", "Label34", "Label33"}}},
     {"Label16", "Label17"},
     "Image3",
     13},
    {"Label8",
     {"Label7", "Label9"},
     {{{"Label41", "Label40", "Label42", "Label39", "Label38"},
       {"Label46", "Label45", "Label47", "Label44", "Label43"}}},
     {"Label18", "Label19"},
     "Image4",
     19},
    {"Label11",
     {"Label10", "Label12"},
     {{{"Label51", "Label50", "Label52", "Label49", "Label48"},
       {"Label56", "Label55", "Label57", "Label54", "Label53"}}},
     {"Label20", "Label21"},
     "Image6",
     25},
}};

// Places in twips.
constexpr int NameLeft = 2160, NameWidth = 3855;
// Headings and both warrior rows share these lefts, which keeps the columns aligned. The columns
// are 840 twips apart and 615 wide, leaving a gap of 225.
constexpr std::array<int, 5> StatLefts = {6360, 7200, 8040, 8880, 9720};
constexpr int StatWidth = 615;
constexpr int OddsLeft = 10680, OddsWidth = 975;
constexpr int IconLeft = 11760, IconSize = 960;
constexpr std::array<int, 3> StakeLefts = {13080, 13920, 14760};
constexpr int StakeSize = 750;
constexpr std::array<int, 4> TitleTops = {1590, 3390, 5180, 6970};
// Indexed by match minus one. Matches lie 1800 twips apart and side B sits 600 below side A, so a
// row of height 495 leaves 105 free before the next.
constexpr std::array<int, 4> SideATops = {2040, 3840, 5640, 7440};
constexpr std::array<int, 4> SideBTops = {2640, 4440, 6240, 8040};
// The stake buttons do not keep an even step between matches (1845, 1830, then 1740), so each top
// is listed. Side B must start at least StakeSize below side A: in match 2, 3525 + 750 = 4275 is
// exactly where side B begins.
constexpr std::array<int, 4> StakeATops = {1680, 3525, 5355, 7095};
constexpr std::array<int, 4> StakeBTops = {2460, 4275, 6120, 7875};
constexpr std::array<int, 4> IconTops = {1995, 3825, 5640, 7440};
constexpr int RowHeight = 495;

// Parallel to StakeTips and BetStakes: one index k picks the picture, the tooltip and the amount
// of a button, so the three lists must keep the same order.
constexpr std::array<const char*, 3> StakePictures = {"btn_bet100.png", "btn_bet250.png",
                                                      "btn_bet500.png"};
constexpr std::array<const char*, 3> StakeTips = {"Place 100 Gold bet on this warrior.",
                                                  "Place 250 Gold bet on this warrior.",
                                                  "Place 500 Gold bet on this warrior"};

}  // namespace

SchedulePopup::SchedulePopup(App& app, QWidget* parent) : Popup(app, parent)
{
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the window is left through the Exit picture.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(twipsToPixels(18000), twipsToPixels(10110));
    setBackground("bg_sched.jpg");
    const std::array<std::pair<const char*, const char*>, 6> heads = {{{"Label22", "STR"},
                                                                       {"Label62", "SPE"},
                                                                       {"Label63", "AGI"},
                                                                       {"Label64", "DUR"},
                                                                       {"Label65", "INT"},
                                                                       {"Label13", "Odds"}}};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        // The first five headings stand over the stat columns; the sixth belongs to the odds
        // column, and the test also keeps StatLefts from being read past its end.
        const QRect r = i < 5 ? twips(StatLefts[i], 1560, StatWidth, 360)
                              : twips(OddsLeft, 1560, OddsWidth, 360);
        text(this, heads[i].first, r, FontGentiumBookBasic, 12, DarkGreen)
            ->setText(heads[i].second);
    }
    for (int m = 1; m <= 4; ++m) buildMatch(m);
    help_ = picture(app_, this, "Image5", "btn_help.png", "Help", twips(480, 720, 975, 945),
                    "Help - About The Schedule Screen and Betting");
    connect(help_, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help11"); });
    exit_ = picture(app_, this, "Image1", "btn_exit.png", "Exit", twips(8400, 8760, 1950, 1050),
                    "Exit Schedule");
    connect(exit_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("click.wav");
        accept();
    });
}

// Creates the widgets of one match, numbered 1-4, and stores them in matches_. The texts for the
// warriors and the visibility of the stakes come later, from load() and showPanel().
void SchedulePopup::buildMatch(int match)
{
    const auto i = static_cast<std::size_t>(match - 1);
    const MatchNames& n = MatchControls[i];
    Match& mt = matches_[i];
    mt.title = text(this, n.title, twips(NameLeft, TitleTops[i], NameWidth, 420),
                    FontTypographerRotunda, match <= 2 ? 18 : 15.75, DarkRed);
    mt.title->setText(QStringLiteral("Match %1").arg(match));
    const std::array<int, 2> tops = {SideATops[i], SideBTops[i]};
    for (std::size_t side = 0; side < 2; ++side) {
        mt.names[side] =
            text(this, n.names[side], twips(NameLeft, tops[side], NameWidth, RowHeight),
                 FontGentiumBookBasic, 12.75, "black");
        for (std::size_t k = 0; k < 5; ++k)
            mt.stats[side][k] =
                text(this, n.stats[side][k], twips(StatLefts[k], tops[side], StatWidth, RowHeight),
                     FontGentiumBookBasic, 14.25, "black");
        mt.odds[side] = text(this, n.odds[side], twips(OddsLeft, tops[side], OddsWidth, RowHeight),
                             FontGentiumBookBasic, 14.25, "black");
    }
    mt.icon = picture(app_, this, n.icon, PlainBetIcon, "Bet",
                      twips(IconLeft, IconTops[i], IconSize, IconSize),
                      "Place a bet on the outcome of this match.");
    // Replaces the hand cursor that picture() has just set, so it has to follow that call.
    mt.icon->setCursor(Qt::UpArrowCursor);
    connect(mt.icon, &ClickLabel::clicked, this, [this, match] { iconClicked(match); });
    const std::array<int, 2> stakeTops = {StakeATops[i], StakeBTops[i]};
    // Sides are numbered from one here, as the betting functions expect them, and reduced by one
    // only to index stakeTops.
    for (int side = BetSideA; side <= BetSideB; ++side) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t b = stakeButton(side, k);
            // For example, the 250 button of side B in match 2 has b = 4 and is therefore named
            // Image17 (13 + 4).
            const QString name = QStringLiteral("Image%1").arg(n.firstStake + static_cast<int>(b));
            ClickLabel* stake =
                picture(app_, this, name, StakePictures[k], QString::number(BetStakes[k]),
                        twips(StakeLefts[k], stakeTops[static_cast<std::size_t>(side - 1)],
                              StakeSize, StakeSize),
                        StakeTips[k]);
            stake->setCursor(Qt::UpArrowCursor);
            // Stakes start hidden; from then on showPanel() alone decides which of them appear.
            stake->hide();
            const int amount = BetStakes[k];
            // match, side and amount are captured by value because the click comes long after this
            // loop and its variables have gone.
            connect(stake, &ClickLabel::clicked, this,
                    [this, match, side, amount] { stakeClicked(match, side, amount); });
            mt.stakes[b] = stake;
        }
    }
}

void SchedulePopup::load()
{
    const GameState& s = app_.state();
    for (int m = 1; m <= 4; ++m) {
        Match& mt = matches_[static_cast<std::size_t>(m - 1)];
        // rivalMatches is indexed by the match number itself, unlike matches_.
        const RivalMatch& rm = s.rivalMatches[m];
        const std::array<int, 2> sides = {rm.sideA, rm.sideB};
        const std::array<std::string, 2> odds = {rm.oddsA, rm.oddsB};
        for (std::size_t side = 0; side < 2; ++side) {
            // The slot number is checked before it indexes the league. A side that fails is
            // skipped, and its labels keep the text they had.
            if (!SlotArray<LeagueWarrior, LeagueSlots>::inRange(sides[side])) continue;
            const LeagueWarrior& w = s.league[sides[side]];
            mt.names[side]->setText(toQString(scheduleNameLine(w)));
            const std::array<int, 5> v = {w.strength, w.speed, w.agility, w.durability,
                                          w.intangibles};
            for (std::size_t k = 0; k < 5; ++k) mt.stats[side][k]->setText(QString::number(v[k]));
            mt.odds[side]->setText(toQString(odds[side]));
        }
        // The panel is derived from the state on every load, so reopening the schedule does not
        // depend on what the widgets last showed.
        showPanel(m, loadedBetPanel(s, m));
        // This answer does not depend on the match, so the four icons appear or disappear
        // together. The stakes are handled separately by showPanel().
        mt.icon->setVisible(betIconsShown(s));
    }
}

// Brings one match's icon and six stake buttons into line with the given panel. It changes widgets
// only, so callers must have updated the state beforehand.
void SchedulePopup::showPanel(int match, const BetPanel& panel)
{
    Match& mt = matches_[static_cast<std::size_t>(match - 1)];
    showPicture(app_, mt.icon, panel.open ? CancelBetIcon : PlainBetIcon);
    // Records on the widget which of the two pictures it stands for, since the picture itself
    // cannot easily be asked.
    mt.icon->setProperty("cancelPicture", panel.open);
    for (std::size_t b = 0; b < 6; ++b) mt.stakes[b]->setVisible(panel.stakes[b]);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

// toggleBetPanel both takes the state and returns the panel to draw, so it must run exactly once
// per click.
void SchedulePopup::iconClicked(int match)
{
    app_.audio().playSound("bet.wav");
    showPanel(match, toggleBetPanel(app_.state(), match));
}

void SchedulePopup::stakeClicked(int match, int side, int stake)
{
    app_.audio().playSound("bet.wav");
    // The gold is checked again here, so panels opened side by side cannot stake more than it.
    if (!placeBet(app_.state(), match, side, stake)) return;
    // Reached only when the bet was accepted; a refused one leaves the panel as it was. The panel
    // is read back from the state, so the buttons reflect the bet as recorded.
    showPanel(match, loadedBetPanel(app_.state(), match));
}

// --- arena map ------------------------------------------------------------------------------

namespace {

struct LevelNames {
    const char* city;
    const char* capacity;
    const char* tick;
};
// Index 0 is level 1, the lowest row on the map.
constexpr std::array<LevelNames, 4> LevelControls = {{{"Label3", "Label6", "Image3"},
                                                      {"Label2", "Label7", "Image4"},
                                                      {"Label11", "Label8", "Image7"},
                                                      {"Label14", "Label13", "Image9"}}};
struct PromotionNames {
    const char* wins;
    const char* button;
    const char* price;
};
// Index 0 is promotion 1, which leads from level 1 to level 2; hence three entries for four
// levels.
constexpr std::array<PromotionNames, 3> PromotionControls = {{{"Label9", "Image2", "Label10"},
                                                              {"Label5", "Image10", "Label15"},
                                                              {"Label12", "Image11", "Label16"}}};

// Higher levels are drawn further up: level 4 is at 110 and level 1 at 110 + 3 * 120 = 470.
int levelTop(int level)
{
    return 110 + (4 - level) * 120;
}

}  // namespace

ArenaMapPopup::ArenaMapPopup(App& app, QWidget* parent) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    // Positions in this popup are already pixels and must not go through twips().
    setFixedSize(1000, 700);
    setBackground("bg_arenamap.jpg");
    for (int level = 1; level <= 4; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        const int top = levelTop(level);
        city_[i] = text(this, LevelControls[i].city, {80, top, 330, 40}, FontTypographerRotunda, 20,
                        Cream);
        capacity_[i] = text(this, LevelControls[i].capacity, {80, top + 44, 330, 30},
                            FontGentiumBookBasic, 13, "white");
        tick_[i] = makeLabel(this, LevelControls[i].tick, 880, top + 10, 48, 48);
        showPicture(app_, tick_[i], "mark_tick.png");
        // A starting display with only level 1 ticked; load() replaces it with the ticks of the
        // view.
        tick_[i]->setVisible(level == 1);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A promotion sits in the row of the level it leads to, so k = 1 uses level 2 and lands at
        // 350.
        const int top = levelTop(k + 1);
        wins_[i] = text(this, PromotionControls[i].wins, {420, top + 14, 300, 30},
                        FontGentiumBookBasic, 13, "white");
        promote_[i] = picture(app_, this, PromotionControls[i].button, "btn_promote.png", "Promote",
                              {730, top + 4, 120, 40},
                              "Promote to the next Arena level by paying this amount of Gold!");
        connect(promote_[i], &ClickLabel::clicked, this, [this, k] { promoteClicked(k); });
        price_[i] = text(this, PromotionControls[i].price, {730, top + 46, 120, 28},
                         FontGentiumBookBasic, 13, Cream);
    }
    exit_ = picture(app_, this, "Image1", "btn_exit.png", "Exit", {402, 590, 196, 105},
                    "Exit Arena Map");
    connect(exit_, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("click.wav");
        accept();
    });
    help_ = picture(app_, this, "Image5", "btn_help.png", "Help", {40, 610, 65, 63},
                    "Help - About Arena Upgrades");
    connect(help_, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help16"); });
}

// Copies a view worked out by arenaMapView(), so no arena rule is decided here. Each promotion's
// button and price share one flag and vanish together.
void ArenaMapPopup::load()
{
    const ArenaMapView v = arenaMapView(app_.state());
    for (std::size_t i = 0; i < 4; ++i) {
        city_[i]->setText(toQString(v.city[i]));
        capacity_[i]->setText(toQString(v.capacity[i]));
        tick_[i]->setVisible(v.tick[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        wins_[i]->setText(toQString(v.wins[i]));
        price_[i]->setText(toQString(v.price[i]));
        promote_[i]->setVisible(v.promotionShown[i]);
        promote_[i]->setEnabled(v.promotionShown[i]);
        price_[i]->setVisible(v.promotionShown[i]);
    }
}

// A refused promotion leaves the map open, without a sound. A successful one closes it, so the
// rows need no refresh here.
void ArenaMapPopup::promoteClicked(int k)
{
    if (!promoteArena(app_.state(), k)) return;
    app_.audio().playSound("sword.wav");
    accept();
}

CORVALE_REGISTER_POPUP("sched", SchedulePopup);
CORVALE_REGISTER_POPUP("arenamap", ArenaMapPopup);

}  // namespace corvale
