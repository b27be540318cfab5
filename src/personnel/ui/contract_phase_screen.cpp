/*
 * Shows the contract phase for the three roster slots and turns clicks into contract changes. The
 * constructor builds the widgets once from the Rows table, without any game data; load starts the
 * music and calls updatesc, which fills the texts and decides what is visible. Negotiating or
 * releasing changes the game state and then runs updatesc again, so the labels hold no state of
 * their own. Closing the phase settles it once, sets closed_ to shut out further clicks, and
 * switches to the next screen.
 */
#include "personnel/ui/contract_phase_screen.h"

#include <QPalette>

#include "hub/ui/help_page.h"
#include "hub/ui/hub_frame.h"
#include "persistence/save_game.h"
#include "personnel/contract_phase.h"
#include "personnel/ui/personnel_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "roster/roster_rules.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Layout of one roster row: the widget names and the places where the rows differ. Positions are
// in twips and pass through px() when the widgets are made; widths and heights common to the rows
// stand in the constructor.
struct RowDesign {
    const char* record;
    const char* contract;
    const char* health;
    const char* age;
    std::array<const char*, 5> stats;
    const char* negotiate;
    const char* release;
    int recordTop;  // twips
    int lineTop;    // contract and health
    int ageTop;
    int statTop;
    int buttonTop;
    std::array<int, 5> statLeft;
    std::array<const char*, 3> pictures;  // the two bars and the plate
    // Top of the first bar. The second bar lies 360 twips lower and the plate 195 lower, so the
    // first row has them at 2400, 2760 and 2595.
    int barTop;
};

// Element 0 belongs to roster slot 1. The order must match rows_ and the rows of
// ContractPhaseView, because all three are read with the same index.
constexpr std::array<RowDesign, 3> Rows = {{
    {"Label71",
     "Label1",
     "Label65",
     "Label68",
     {"Label17", "Label18", "Label19", "Label20", "Label21"},
     "Image1",
     "Image3",
     2475,
     2865,
     2625,
     2495,
     2300,
     {7680, 8640, 9480, 10560, 11760},
     {"Image5", "Image2", "Image6"},
     2400},
    {"Label4",
     "Label5",
     "Label6",
     "Label7",
     {"Label22", "Label23", "Label24", "Label25", "Label26"},
     "Image4",
     "Image10",
     4155,
     4545,
     4305,
     4200,
     4000,
     {7680, 8640, 9600, 10560, 11760},
     {"Image12", "Image8", "Image14"},
     4080},
    {"Label8",
     "Label9",
     "Label10",
     "Label11",
     {"Label27", "Label28", "Label29", "Label30", "Label31"},
     "Image11",
     "Image13",
     5955,
     6345,
     6105,
     6000,
     5800,
     {7680, 8640, 9600, 10560, 11760},
     {"Image16", "Image15", "Image17"},
     5880},
}};

constexpr std::array<const char*, 5> Headings = {"Strength", "Speed", "Agility", "Durability",
                                                 "Intangibles"};
constexpr std::array<const char*, 5> HeadingNames = {"Label3", "Label13", "Label14", "Label15",
                                                     "Label16"};
// Left edges in twips, paired by index with Headings and HeadingNames.
constexpr std::array<int, 5> HeadingLeft = {7560, 8520, 9360, 10440, 11640};

const QString Ink = QStringLiteral("#1a1008");

}  // namespace

ContractPhaseScreen::ContractPhaseScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    // The black window colour is painted only with auto fill on; it lies under the background
    // picture.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setBackground("bg_eos.jpg");

    // A few pixels either side of each column heading, so the widest ("Intangibles") is not
    // clipped at its ends; the headings stay centred over their columns.
    constexpr int HeadingPad = 4;
    for (std::size_t i = 0; i < HeadingNames.size(); ++i) {
        QLabel* h =
            makeTextLabel(this, HeadingNames[i], px(HeadingLeft[i]) - HeadingPad, px(1920),
                          px(1095) + 2 * HeadingPad, px(255), FontGentiumBookBasic, 11.25, "black");
        h->setText(Headings[i]);
    }

    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const RowDesign& d = Rows[i];
        // Slots count from 1 while the arrays count from 0. The click handlers below capture this
        // number by value, because the loop variable is gone by the time a click arrives.
        const int slot = static_cast<int>(i) + 1;
        // The bars and the plate behind the texts; never hidden.
        for (int b = 0; b < 2; ++b) {
            // Qt stacks a later sibling above an earlier one, so the bars and the plate have to be
            // made before the row's labels or they would cover them.
            QLabel* bar = makeLabel(this, d.pictures[static_cast<std::size_t>(b)], px(960),
                                    px(d.barTop + 360 * b), px(5520), px(390));
            showPicture(app, bar, "bar_row.png");
        }
        // The age box: its picture is clear where it lies over the bars' right ends.
        QLabel* plate =
            makeLabel(this, d.pictures[2], px(5520), px(d.barTop + 195), px(1515), px(390));
        showPicture(app, plate, "plate_contract.png");

        Row& row = rows_[i];
        row.record = makeTextLabel(this, d.record, px(1200), px(d.recordTop), px(5055), px(375),
                                   FontGentiumBookBasic, 11.25, "white");
        row.contract =
            makeTextLabel(this, d.contract, px(1440), px(d.lineTop), px(1695), px(255),
                          FontGentiumBookBasic, 9.75, Ink, Qt::AlignLeft | Qt::AlignVCenter);
        row.contract->setToolTip("Current contract length and Gold cost per season");
        row.health =
            makeTextLabel(this, d.health, px(3240), px(d.lineTop), px(2895), px(255),
                          FontGentiumBookBasic, 9.75, Ink, Qt::AlignLeft | Qt::AlignVCenter);
        row.age = makeTextLabel(this, d.age, px(6480), px(d.ageTop), px(615), px(375),
                                FontConstantia, 11.25, "white");
        row.age->setToolTip("Age of Warrior");
        for (std::size_t s = 0; s < row.stats.size(); ++s)
            row.stats[s] = makeTextLabel(this, d.stats[s], px(d.statLeft[s]), px(d.statTop),
                                         px(855), px(375), FontGentiumBookBasic, 20.25, Ink);
        row.negotiate =
            makePictureButton(app, this, d.negotiate, px(13320), px(d.buttonTop), px(975), px(975),
                              "btn_negotiate.png", "Negotiate", "Negotiate/offer new contract");
        // The -20, +14, 130 and 36 are already pixels and stay outside px(), unlike the twip
        // values around them.
        row.release = makePictureButton(app, this, d.release, px(15120) - 20, px(d.buttonTop) + 14,
                                        130, 36, "btn_release.png", "Release", "Release warrior");
        connect(row.negotiate, &ClickLabel::clicked, this, [this, slot] { negotiate(slot); });
        connect(row.release, &ClickLabel::clicked, this, [this, slot] { release(slot); });
    }

    // Created empty; updatesc writes the amount, so it follows every negotiation and release.
    gold_ = makeTextLabel(this, "Label2", px(18000), px(2670), px(1815), px(855),
                          FontGentiumBookBasic, 20.25, "white");
    gold_->setToolTip(
        "This is your current Gold total. Going bankrupt makes it very difficult to manage your "
        "team.");

    ClickLabel* help =
        makePictureButton(app, this, "Image9", px(18480), px(5400), px(975), px(945),
                          "btn_help.png", "Help", "Help - About the Contract Phase ");
    help->setCursor(hubHandCursor(app));
    connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help13"); });

    ClickLabel* close = makePictureButton(
        app, this, "Image7", px(14280), px(9600), px(3330), px(585), "btn_closecontract.png",
        "Close Contract Phase",
        "Close the contract phase and begin the War Academy Draft, where you can choose one of 5 "
        "fresh new recruits to join your team, IF you have an empty slot available");
    close->setCursor(hubHandCursor(app));
    connect(close, &ClickLabel::clicked, this, [this] { closePhase(); });
}

// Needs a filled game state, which is why the music setting and the rows are read here and not in
// the constructor.
void ContractPhaseScreen::load()
{
    app_.audio().playMedia("conmusic.mp3", app_.state().ui.musicOff == 1);
    updatesc();
}

// Takes one view of the state and draws everything from it, so the gold and the rows agree with
// each other. It can be called any number of times, since it overwrites every text and sets
// visibility both ways.
void ContractPhaseScreen::updatesc()
{
    const ContractPhaseView view = contractPhaseView(app_.state());
    gold_->setText(toQString(view.gold));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ContractRow& r = view.rows[i];
        Row& row = rows_[i];
        row.record->setText(toQString(r.record));
        row.contract->setText(toQString(r.contract));
        row.health->setText(toQString(r.health));
        row.age->setText(toQString(r.age));
        for (std::size_t s = 0; s < row.stats.size(); ++s)
            row.stats[s]->setText(toQString(r.stats[s]));
        for (QLabel* label : {row.record, row.contract, row.health, row.age})
            label->setVisible(r.shown);
        for (QLabel* label : row.stats) label->setVisible(r.shown);
        // A button needs its own permission as well as a shown row, so a row that is not shown
        // offers no action.
        row.negotiate->setVisible(r.shown && r.negotiate);
        row.release->setVisible(r.shown && r.release);
    }
    update();
}

// Passes the slot to the popup through ui.handOverValue, which the popup reads as it loads. The
// value therefore has to be set before showPopup, and the rows are redrawn afterwards to pick up a
// new contract or a departure.
void ContractPhaseScreen::negotiate(int slot)
{
    if (closed_) return;
    app_.state().ui.handOverValue = slot;
    app_.audio().playSound("click.wav");
    app_.showPopup("contneg");
    updatesc();
}

// Releases the warrior in a slot from 1 to 3, after a check and a confirmation. Answering no
// leaves the state as it was.
void ContractPhaseScreen::release(int slot)
{
    if (closed_) return;
    GameState& state = app_.state();
    // Asks a fresh view whether release is allowed, so the rule is checked against the current
    // state and not against what was last drawn. Slot 1 is row 0.
    if (!contractPhaseView(state).rows[static_cast<std::size_t>(slot - 1)].release) return;
    // A release cannot be undone and may pay out the whole contract at one click, so it asks
    // first, with the roster's own question.
    if (!app_.dialogs().askYesNo("Confirmation", releaseQuestion(state.roster[slot]))) return;
    app_.audio().playSound("release.wav");
    // Uses the game's random source, so a release can move the random sequence on.
    releaseAtSeasonEnd(state, app_.rng(), slot);
    updatesc();
}

// Works in two steps: planContractClose says where to go and what is left unpaid, and
// applyContractClose then carries out that same plan. The target is tested in between, while
// backing out still costs nothing.
void ContractPhaseScreen::closePhase()
{
    if (closed_) return;
    GameState& state = app_.state();
    const ContractClosePlan plan = planContractClose(state);
    // Without its next screen the phase stays open and nothing is settled.
    if (!app_.hasScreen(plan.target)) return;
    // Set before anything is settled. From here negotiate, release and closePhase return on their
    // first line, so a second click cannot pay the salaries twice, even while the unpaid message
    // is up.
    closed_ = true;
    app_.audio().stopMedia();
    applyContractClose(state, app_.rng(), app_.lists(), plan);
    app_.audio().playSound("click.wav");
    // The names come from the plan made before the settlement, so they can still be told after it
    // has been applied.
    if (!plan.unpaid.empty()) app_.dialogs().message(GameTitle, unpaidMessage(plan.unpaid));
    app_.switchScreen(plan.target);
}

CORVALE_REGISTER_SCREEN("eos", ContractPhaseScreen);

}  // namespace corvale
