// The brew lab "potion": the season's three brews; a click on an affordable brew's name has
// the primary fighter drink it, and the lab closes.

#include <array>
#include <utility>

#include "development/brews.h"
#include "development/ui/development_controls.h"
#include "hub/ui/help_page.h"
#include "platform/app.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// One offer's row: the clickable name and the three figures, with the row's tops in twips.
struct BrewRow {
    // The first four members are control names, handed on to the label makers.
    const char* name;
    const char* bonus;
    const char* danger;
    const char* price;
    // The figures are 540 twips tall and the name 420, so figuresTop lies 90 to 105 above nameTop
    // to keep the two roughly level.
    int nameLeft, nameTop, figuresTop;
};
// Row order is offer order: index 0 stands for offer 1, both when load() fills the row and when a
// click passes the offer on.
constexpr std::array<BrewRow, 3> BrewRows = {{
    {"Label14", "Label4", "Label5", "Label6", 1800, 4140, 4045},
    {"Label1", "Label7", "Label3", "Label2", 1680, 5380, 5275},
    {"Label8", "Label11", "Label10", "Label9", 1800, 6660, 6570},
}};

// The constructor builds the empty controls and load() fills them from the state. Only drink() has
// the game change; leaving by the exit button alters nothing.
class BrewLab : public Popup {
public:
    BrewLab(App& app, QWidget* parent);
    void load() override;

private:
    void drink(int offer);

    // Plain pointers: the labels are made with the pop-up as their parent, which deletes them
    // under Qt's ownership rule.
    struct Row {
        ClickLabel* name;
        QLabel* bonus;
        QLabel* danger;
        QLabel* price;
    };
    std::array<Row, 3> rows_{};
};

BrewLab::BrewLab(App& app, QWidget* parent) : Popup(app, parent)
{
    frameDevelopmentPopup(*this, 12765, 10155);
    setBackground("bg_potion.jpg");
    const QCursor hand = gameCursor(app_, "cursor_hand.png", 11, 2);
    for (std::size_t i = 0; i < BrewRows.size(); ++i) {
        const BrewRow& r = BrewRows[i];
        Row& row = rows_[i];
        row.name = twipClickLabel(this, r.name, r.nameLeft, r.nameTop, 4400, 420);
        styleLabel(row.name, FontGentiumBookBasic, 14.25, true, "white", Qt::AlignCenter);
        // The disabled rule is what turns a brew grey when load() disables its name.
        row.name->setStyleSheet(
            "QLabel { color: white; background: transparent; }"
            " QLabel:disabled { color: rgb(128, 128, 128); }");
        row.name->setCursor(hand);
        row.name->setToolTip("Click to purchase and use this Brew.");
        const int offer = static_cast<int>(i) + 1;
        // The offer is captured by value because the click comes long after this loop has ended.
        connect(row.name, &ClickLabel::clicked, this, [this, offer] { drink(offer); });
        // Capturing by reference is fine here, since the helper is used up within the same pass of
        // the loop.
        auto figure = [&](const char* name, int left, int width) {
            QLabel* l = twipLabel(this, name, left, r.figuresTop, width, 540);
            styleLabel(l, FontGentiumBookBasic, 20.25, true, "white", Qt::AlignCenter);
            return l;
        };
        // The columns span 6360-7860, 7920-9420 and 9480-11280 twips, so they stand 60 twips apart
        // without overlapping.
        row.bonus = figure(r.bonus, 6360, 1500);
        row.danger = figure(r.danger, 7920, 1500);
        row.price = figure(r.price, 9480, 1800);
    }
    // Headings over the three figure columns, named as the brews' help page names them.
    constexpr int HeadingTop = 3480;
    const std::array<std::pair<const char*, const char*>, 3> headings = {
        {{"headingBonus", "Bonus"}, {"headingDanger", "Danger"}, {"headingPrice", "Gold"}}};
    // The same lefts and widths as the figure columns above; a column that moves must be changed
    // in both places.
    const std::array<std::pair<int, int>, 3> columns = {{{6360, 1500}, {7920, 1500}, {9480, 1800}}};
    for (std::size_t c = 0; c < headings.size(); ++c) {
        QLabel* heading = twipLabel(this, headings[c].first, columns[c].first, HeadingTop,
                                    columns[c].second, 360);
        styleLabel(heading, FontGentiumBookBasic, 12, true, "#f3e2b3", Qt::AlignCenter);
        heading->setText(headings[c].second);
    }
    ClickLabel* exit = twipPictureButton(app_, this, "Image1", "btn_exit.png", 5280, 7800, 2940,
                                         1575, "Exit Lab", "Exit");
    connect(exit, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("click.wav");
        accept();
    });
    ClickLabel* help = twipPictureButton(app_, this, "Image5", "btn_help.png", 480, 480, 975, 945,
                                         "Help - About Brews", "?");
    connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help3"); });
}

void BrewLab::load()
{
    const GameState& state = app_.state();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The offers are counted from 1, the rows from 0.
        const BrewOffer& b = state.brewOffers[static_cast<int>(i) + 1];
        Row& row = rows_[i];
        row.name->setText(toQString(b.name));
        // A range of 5 to 10 shows as "5-10%". The last percent sign has no digit after it, so
        // arg() leaves it as text.
        row.bonus->setText(QString("%1-%2%").arg(b.bonusMinPercent).arg(b.bonusMaxPercent));
        row.danger->setText(QString::number(b.danger));
        row.price->setText(QString::number(b.price));
        // A brew above the school's gold cannot be bought; its figures stay in view.
        row.name->setEnabled(b.price <= state.ludus.gold);
    }
}

// The offer number is 1-3. The lab closes after the call without looking at how it went, so one
// visit allows one click on a brew.
void BrewLab::drink(int offer)
{
    app_.audio().playSound("potion.wav");
    drinkBrew(app_.state(), app_.rng(), app_.lists(), app_.dialogs(), offer);
    accept();
}

}  // namespace

CORVALE_REGISTER_POPUP("potion", BrewLab);

}  // namespace corvale
