// The quest assignment "questset": the school's three soul quests for one roster warrior; a
// click on a quest's place sends him on it.

#include <array>

#include "development/quest_outcome.h"
#include "development/ui/development_controls.h"
#include "hub/ui/help_page.h"
#include "platform/app.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

struct QuestRow {
    // The first four members are control names; the two tops are in twips.
    const char* place;
    const char* danger;
    const char* glory;
    const char* days;
    int placeTop, figuresTop;
};
// Row order is offer order: index 0 is offer 1. The figures start 360 twips below the place in the
// first row and 315 in the other two.
constexpr std::array<QuestRow, 3> QuestRows = {{
    {"Label4", "Label8", "Label11", "Label7", 4200, 4560},
    {"Label2", "Label5", "Label1", "Label9", 5760, 6075},
    {"Label3", "Label12", "Label10", "Label13", 7200, 7515},
}};

// The columns: figure left, picture, tool tip.
struct QuestColumn {
    // Shared by the column's picture and its figure, both 960 twips wide, so the two stay in line.
    int left;
    const char* picture;
    const char* pictureName;
    const char* tooltip;
};
// The order danger, glory, days is relied on twice: by the control names gathered in the
// constructor and by the figures load() writes. Reordering the columns alone would put figures
// under the wrong picture.
constexpr std::array<QuestColumn, 3> QuestColumns = {{
    {6840, "col_danger.png", "Image2",
     "Danger Rating (1-100): Affects their chances of getting injured or other such calamity at "
     "the end of the quest."},
    {8520, "col_glory.png", "Image3",
     "Glory Rating (1-100): Affects their chances of finding gold and gaining stats at the end "
     "of a quest."},
    {9720, "col_days.png", "Image4",
     "The number of Days this quest will keep the warrior away. This carries over into the "
     "next season, if applicable."},
}};
constexpr int FigureWidth = 960;

// The constructor lays out a grid of three offers by three figures, load() fills it, and choose()
// sends the warrior and closes. The exit button closes without assigning anything.
class QuestAssignment : public Popup {
public:
    QuestAssignment(App& app, QWidget* parent);
    void load() override;

private:
    void choose(int offer);

    QLabel* name_ = nullptr;
    std::array<ClickLabel*, 3> places_{};
    std::array<std::array<QLabel*, 3>, 3> figures_{};  // per row: danger, glory, days
};

QuestAssignment::QuestAssignment(App& app, QWidget* parent) : Popup(app, parent)
{
    frameDevelopmentPopup(*this, 12735, 11250);
    setBackground("bg_questset.jpg");
    name_ = twipLabel(this, "Label6", 2160, 2400, 8535, 600);
    styleLabel(name_, FontTypographerRotunda, 21.75, false, "white", Qt::AlignCenter);

    const QCursor arrow = gameCursor(app_, "cursor_uparrow.png", 16, 1);
    // Runs on across the rows, so the nine pictures get distinct names, Image10 to Image18: the
    // third picture of the second row is 10 + 5 = Image15.
    int pictureNumber = 0;
    for (std::size_t r = 0; r < QuestRows.size(); ++r) {
        const QuestRow& row = QuestRows[r];
        places_[r] = twipClickLabel(this, row.place, 2160, row.placeTop, 4815, 375);
        styleLabel(places_[r], FontGentiumBookBasic, 15.75, true, "white",
                   Qt::AlignLeft | Qt::AlignVCenter);
        places_[r]->setCursor(arrow);
        // Copied into the click handler, since the loop counter is gone when the click comes.
        const int offer = static_cast<int>(r) + 1;
        connect(places_[r], &ClickLabel::clicked, this, [this, offer] { choose(offer); });
        const std::array<const char*, 3> names = {row.danger, row.glory, row.days};
        for (std::size_t c = 0; c < QuestColumns.size(); ++c) {
            const QuestColumn& col = QuestColumns[c];
            // The picture is 960 twips tall and ends 360 below the place's top. In the first row
            // it spans 3600 to 4560, ending just where the figure starts.
            QLabel* pic = twipPicture(app_, this, QString("Image%1").arg(10 + pictureNumber++),
                                      col.picture, col.left, row.placeTop - 960 + 360, 960, 960);
            // The place label reaches to 2160 + 4815 = 6975 and the danger picture starts at 6840.
            // The picture is made later and would lie on top, taking the clicks in that strip, so
            // it goes to the back.
            pic->lower();
            QLabel* l = twipLabel(this, names[c], col.left, row.figuresTop, FigureWidth, 540);
            styleLabel(l, FontGentiumBookBasic, 21.75, true, "white", Qt::AlignCenter);
            l->setToolTip(col.tooltip);
            figures_[r][c] = l;
        }
    }

    ClickLabel* help = twipPictureButton(app_, this, "Image5", "btn_help.png", 600, 780, 975, 945,
                                         "Help - About Soul Quests", "?");
    connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help15"); });
    ClickLabel* exit = twipPictureButton(app_, this, "Image1", "btn_exit.png", 5160, 8520, 2940,
                                         1575, "Exit Quest Assignment", "Exit");
    connect(exit, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("train.wav");
        accept();
    });
}

void QuestAssignment::load()
{
    const GameState& state = app_.state();
    const int slot = state.ui.handOverValue;
    // With a slot out of range the name stays blank, but the offers below are still shown.
    if (slot >= 1 && slot <= RosterSlots) name_->setText(toQString(state.roster[slot].name));
    for (std::size_t r = 0; r < places_.size(); ++r) {
        // The offers are counted from 1, the rows from 0.
        const QuestOffer& q = state.questOffers[static_cast<int>(r) + 1];
        places_[r]->setText(toQString(q.place));
        // The second index is the column: 0 danger, 1 glory, 2 days.
        figures_[r][0]->setText(QString::number(q.danger));
        figures_[r][1]->setText(QString::number(q.glory));
        figures_[r][2]->setText(QString::number(q.days));
    }
}

// The slot is read from the UI state at the click, and assignQuest() does its own range checks, so
// a bad slot changes nothing though the sound plays and the screen closes.
void QuestAssignment::choose(int offer)
{
    GameState& state = app_.state();
    app_.audio().playSound("spell.wav");
    assignQuest(state, app_.rng(), app_.lists(), state.ui.handOverValue, offer);
    // Closing matters here: the assignment draws three new offers, so the labels on view no longer
    // match the state.
    accept();
}

}  // namespace

CORVALE_REGISTER_POPUP("questset", QuestAssignment);

}  // namespace corvale
