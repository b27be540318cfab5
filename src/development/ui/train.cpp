// The training plan screen "train": one roster warrior's daily plan, a box for each option,
// and the daily fee the plan costs.

#include <QCheckBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <array>

#include "development/training_options.h"
#include "development/ui/development_controls.h"
#include "hub/ui/help_page.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// The "Current" label of each single stat: control, caption, place in twips, font size.
struct CurrentStatLabel {
    const char* name;
    // Ends in a space because load() appends the figure straight to it.
    const char* caption;
    int left, top, width, height;
    // A double, since some labels use a fraction of a point such as 11.25.
    double points;
};
// Row i shows the stat AllStats[i] in load(), so the rows must keep that order, whatever the
// numbers in the control names.
constexpr std::array<CurrentStatLabel, 5> CurrentStatLabels = {{
    {"Label3", "Current Strength: ", 3600, 2760, 3015, 375, 12},
    {"Label5", "Current Speed: ", 3840, 4320, 2775, 375, 12},
    {"Label4", "Current Agility: ", 3720, 5880, 2895, 375, 12},
    {"Label6", "Current Durability: ", 4200, 7470, 2415, 255, 11.25},
    {"Label7", "Current Intangibles: ", 4080, 9030, 2535, 255, 11.25},
}};

// The heading picture of each single stat.
struct Heading {
    const char* name;
    const char* file;
    // Only the place differs; every heading is drawn 2130 by 840 twips.
    int left, top;
};
// No index ties these rows to a category. Each carries its own place, so their order does not
// matter.
constexpr std::array<Heading, 5> Headings = {{
    {"Image2", "head_strength.png", 1440, 2445},
    {"Image3", "head_speed.png", 1200, 4080},
    {"Image4", "head_agility.png", 1200, 5550},
    {"Image6", "head_durability.png", 1470, 7140},
    {"Image7", "head_intangibles.png", 1560, 8715},
}};

// The Normal box of each single stat's category stands at these tops, Intensive 360 lower.
constexpr std::array<int, 5> NormalBoxTops = {3240, 4800, 6360, 7920, 9480};

// The plan has no draft: each click writes to the warrior at once and the boxes are then redrawn
// from him. The exit button therefore has nothing to save and cannot undo a choice.
class TrainingScreen : public Popup {
public:
    TrainingScreen(App& app, QWidget* parent);
    void load() override;
    void done(int result) override;

private:
    QCheckBox* makeBox(const char* name, const char* caption, int left, int top, int width);
    void boxClicked(int category, bool intensive);
    void showBoxes();
    // Indexes the roster unchecked, so validSlot() must hold first. load() and boxClicked() test
    // it, and showBoxes() relies on them.
    RosterWarrior& warrior() { return app_.state().roster[app_.state().ui.trainingSlot]; }
    bool validSlot() const
    {
        const int slot = app_.state().ui.trainingSlot;
        return slot >= 1 && slot <= RosterSlots;
    }

    QLabel* title_ = nullptr;
    std::array<QLabel*, 5> current_{};
    // Six against five: index 5 is the all-stats category, which has no intensive box. Code that
    // walks both arrays must stop at the shorter one.
    std::array<QCheckBox*, 6> normal_{};
    std::array<QCheckBox*, 5> intensive_{};
    QLabel* fee_ = nullptr;
};

TrainingScreen::TrainingScreen(App& app, QWidget* parent) : Popup(app, parent)
{
    frameDevelopmentPopup(*this, 16440, 11055);
    setBackground("bg_train.jpg");

    title_ = twipLabel(this, "Label2", 480, 1560, 6735, 375);
    styleLabel(title_, FontTypographerRotunda, 15.75, false, "white", Qt::AlignCenter);

    for (const Heading& h : Headings)
        twipPicture(app_, this, h.name, h.file, h.left, h.top, 2130, 840);
    for (std::size_t i = 0; i < CurrentStatLabels.size(); ++i) {
        const CurrentStatLabel& c = CurrentStatLabels[i];
        current_[i] = twipLabel(this, c.name, c.left, c.top, c.width, c.height);
        styleLabel(current_[i], FontGentiumBookBasic, c.points, true, "cyan",
                   Qt::AlignRight | Qt::AlignVCenter);
    }

    // Stops before the all-stats row, whose intensive name and caption are null pointers and must
    // not reach makeBox().
    for (int category = 0; category < TrainingAllStatsIndex; ++category) {
        const TrainingOption& o = TrainingOptions[static_cast<std::size_t>(category)];
        const int width = category == 4 ? 5115 : 5095;
        const int top = NormalBoxTops[static_cast<std::size_t>(category)];
        QCheckBox* n = makeBox(o.normalBox, o.normalCaption, 1560, top, width);
        QCheckBox* x = makeBox(o.intensiveBox, o.intensiveCaption, 1560, top + 360, width);
        normal_[static_cast<std::size_t>(category)] = n;
        intensive_[static_cast<std::size_t>(category)] = x;
        // Only the player's clicks reach the plan: the boxes the screen sets itself are set
        // under a signal blocker and raise nothing.
        connect(n, &QCheckBox::clicked, this, [this, category] { boxClicked(category, false); });
        connect(x, &QCheckBox::clicked, this, [this, category] { boxClicked(category, true); });
    }
    // The all-stats choice has no visible box; its stored choice still costs its price.
    normal_[TrainingAllStatsIndex] =
        makeBox(TrainingOptions[TrainingAllStatsIndex].normalBox, "", 16320, 10800, 255);
    // The box is made all the same so that showBoxes() can treat the six categories alike. No
    // click is connected to it.
    normal_[TrainingAllStatsIndex]->hide();

    QLabel* emblem = twipPicture(app_, this, "Image8", "emblem_gold.png", 13200, 7800, 1320, 1320);
    emblem->setToolTip("Gold Training Allotment");
    emblem->setCursor(gameCursor(app_, "cursor_main.png", 2, 2));
    fee_ = twipLabel(this, "Label8", 14640, 8280, 1455, 495);
    styleLabel(fee_, FontTypographerRotunda, 24, true, "white", Qt::AlignLeft | Qt::AlignVCenter);
    fee_->setToolTip("Gold Training Allotment");

    ClickLabel* help = twipPictureButton(app_, this, "Image5", "btn_help.png", 14880, 480, 975, 945,
                                         "Help - About Training", "?");
    connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help9"); });
    ClickLabel* exit = twipPictureButton(app_, this, "Image1", "btn_exit.png", 12960, 9000, 2940,
                                         1575, "Exit Training and close this screen.", "Exit");
    connect(exit, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("click.wav");
        accept();
    });
}

// Builds one check box at a place in twips, without connecting it; the caller does that. The
// pop-up is its parent and so deletes it.
QCheckBox* TrainingScreen::makeBox(const char* name, const char* caption, int left, int top,
                                   int width)
{
    auto* box = new QCheckBox(toQString(caption), this);
    box->setObjectName(name);
    // Must come before the fitting below, which reads the box's width in pixels.
    box->setGeometry(twipRect(left, top, width, 255));
    box->setLayoutDirection(Qt::RightToLeft);  // the box stands to the right of its caption
    QFont f = gameFont(FontGentiumBookBasic, 11.25, true);
    // A caption a little too long for its box is set smaller rather than cut off.
    const int room = box->width() - 24;
    // Goes down from 11.25 in quarter points until the caption fits, at most 13 steps to 8 points.
    // A caption still too wide at 8 is left at that size.
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(box->text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    box->setFont(f);
    box->setStyleSheet("QCheckBox { color: white; background-color: rgb(64, 64, 64); }");
    return box;
}

// An invalid slot leaves the screen as it was built, with blank labels and unticked boxes.
void TrainingScreen::load()
{
    if (!validSlot()) return;
    const RosterWarrior& w = warrior();
    title_->setText("Assign Training: " + toQString(w.name));
    for (std::size_t i = 0; i < CurrentStatLabels.size(); ++i)
        current_[i]->setText(CurrentStatLabels[i].caption +
                             QString::number(currentStat(w, AllStats[i])));
    showBoxes();
    // Lowered last, once the boxes show the plan. done() leaves the flag raised, so each valid
    // load has to clear it.
    app_.state().ui.trainingChecksBusy = 0;
}

// Draws the boxes and the fee from the stored plan. Since one value drives both boxes of a
// category, they can never both be ticked afterwards: 1 ticks Normal, 2 ticks Intensive, 0
// neither.
void TrainingScreen::showBoxes()
{
    const RosterWarrior& w = warrior();
    for (std::size_t c = 0; c < normal_.size(); ++c) {
        const int choice = w.*TrainingOptions[c].plan;
        // Holds until the end of this pass and silences what setChecked() would emit for the box.
        const QSignalBlocker quiet(normal_[c]);
        normal_[c]->setChecked(choice == TrainingNormal);
        // The all-stats category has no entry in intensive_, so index 5 must not be used there.
        if (c < intensive_.size()) {
            const QSignalBlocker quietToo(intensive_[c]);
            intensive_[c]->setChecked(choice == TrainingIntensive);
        }
    }
    // The stored fee is shown, not a new sum. After a click clickTrainingBox() has already brought
    // it up to date.
    fee_->setText(QString::number(w.trainingFee));
}

// Qt has ticked or cleared the clicked box before this runs, but knows nothing of its partner.
// With Normal chosen, a click on Intensive leaves both ticked for a moment; the stored choice goes
// from 1 to 2, showBoxes() clears Normal, and the category's share of the fee rises from 25 to 50.
void TrainingScreen::boxClicked(int category, bool intensive)
{
    if (!validSlot()) return;
    UiState& ui = app_.state().ui;
    app_.audio().playSound("train.wav");
    ui.trainingChecksBusy = 1;
    // The returned choice is not needed, because showBoxes() reads the plan itself. It has to run
    // after this call, or it would draw the old choice and fee.
    clickTrainingBox(app_.state(), ui.trainingSlot, category, intensive);
    showBoxes();
    update();
    ui.trainingChecksBusy = 0;
}

// QDialog sends accept() and reject() through done(), so the flag is raised whether the player
// uses the exit button or the Escape key.
void TrainingScreen::done(int result)
{
    app_.state().ui.trainingChecksBusy = 1;
    Popup::done(result);
}

}  // namespace

CORVALE_REGISTER_POPUP("train", TrainingScreen);

}  // namespace corvale
