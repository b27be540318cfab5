/*
 * Shows the academy recruits and lets the player draft one, look at one more closely or skip. The
 * constructor builds the rows from a layout table, and load fills them from a single DraftView.
 * Drafting and skipping both test canLeave first and end in leave, which raises the season number
 * and switches to the new season screen. The left_ flag keeps that from happening twice.
 */
#include <QLabel>
#include <QPalette>
#include <array>

#include "hub/ui/help_page.h"
#include "hub/ui/hub_frame.h"
#include "personnel/contract_phase.h"
#include "personnel/newcomers.h"
#include "personnel/ui/personnel_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Layout of one recruit's row: widget names plus a single height from which the rest of the row is
// placed.
struct RecruitRowDesign {
    const char* name;
    const char* age;
    const char* note;
    std::array<const char*, 5> stats;
    const char* draft;
    const char* view;
    // Age and note sit 330 lower and the two pictures 75 higher. For the first row at 3030 that
    // gives 3360 and 2955.
    int top;  // twips
};

// Element 0 is recruit 1. The order must match rows_ and the rows of DraftView, which share the
// index.
constexpr std::array<RecruitRowDesign, 5> Rows = {{
    {"Label4",
     "Label7",
     "Label10",
     {"Label17", "Label18", "Label19", "Label20", "Label21"},
     "Image1",
     "Image20",
     3030},
    {"Label22",
     "Label12",
     "Label1",
     {"Label11", "Label9", "Label8", "Label6", "Label5"},
     "Image2",
     "Image6",
     4020},
    {"Label30",
     "Label29",
     "Label23",
     {"Label28", "Label27", "Label26", "Label25", "Label24"},
     "Image3",
     "Image10",
     4980},
    {"Label38",
     "Label37",
     "Label31",
     {"Label36", "Label35", "Label34", "Label33", "Label32"},
     "Image4",
     "Image11",
     5940},
    {"Label46",
     "Label45",
     "Label39",
     {"Label44", "Label43", "Label42", "Label41", "Label40"},
     "Image5",
     "Image12",
     6900},
}};
constexpr std::array<int, 5> StatLeft = {9000, 10080, 11160, 12240, 13320};
constexpr std::array<const char*, 5> Headings = {"Strength", "Speed", "Agility", "Durability",
                                                 "Intangibles"};
constexpr std::array<const char*, 5> HeadingNames = {"Label3", "Label13", "Label14", "Label15",
                                                     "Label16"};
// Each heading starts 120 twips left of its stat column but is 1095 wide against 855, so the
// centres meet: 8880 + 547.5 and 9000 + 427.5 are both 9427.5.
constexpr std::array<int, 5> HeadingLeft = {8880, 9960, 11040, 12120, 13200};

const QString Ink = QStringLiteral("#1a1008");

// eos2: the academy draft. The five recruits with age, stats and the scout's note; a draft
// picture per recruit (one season at 100 gold), a view picture for his card, help, and the
// skip. A draft or the skip raises the season number and hands over to the new season.
class AcademyDraftScreen : public Screen {
public:
    // Makes the widgets and connects the clicks without reading the game state; gold and recruit
    // texts wait for load.
    AcademyDraftScreen(App& app, QWidget* parent) : Screen(app, parent)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
        setBackground("bg_eos2.jpg");

        for (std::size_t i = 0; i < HeadingNames.size(); ++i) {
            QLabel* h = makeTextLabel(this, HeadingNames[i], px(HeadingLeft[i]), px(2520), px(1095),
                                      px(255), FontGentiumBookBasic, 9.75, "black");
            h->setText(Headings[i]);
        }
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            const RecruitRowDesign& d = Rows[i];
            // Recruits count from 1 in the game state. The number is captured by value, since the
            // handlers run long after this loop has ended.
            const int recruit = static_cast<int>(i) + 1;
            Row& row = rows_[i];
            // The first row's name box is 375 twips high, the others 255.
            row.name = makeTextLabel(this, d.name, px(4920), px(d.top), px(3855),
                                     px(i == 0 ? 375 : 255), FontGentiumBookBasic, 12, Ink);
            row.age = makeTextLabel(this, d.age, px(4920), px(d.top + 330), px(1095), px(255),
                                    FontArial, 9, "#000040");
            row.note = makeTextLabel(this, d.note, px(6120), px(d.top + 330), px(8055), px(255),
                                     FontArial, 9, "#004000");
            for (std::size_t s = 0; s < row.stats.size(); ++s)
                row.stats[s] = makeTextLabel(this, d.stats[s], px(StatLeft[s]), px(d.top), px(855),
                                             px(255), FontArial, 11.25, Ink);
            ClickLabel* draft = makePictureButton(
                app, this, d.draft, px(14400), px(d.top - 75), px(735), px(735), "btn_draft.png",
                "Draft", "Draft new warrior and pay the 100 Gold, 1 Season fee");
            ClickLabel* view = makePictureButton(
                app, this, d.view, px(15240), px(d.top - 75), px(600), px(720), "btn_view.png",
                "View", "View detailed stats and portrait for this warrior");
            connect(draft, &ClickLabel::clicked, this, [this, recruit] { draftPick(recruit); });
            connect(view, &ClickLabel::clicked, this, [this, recruit] { viewRecruit(recruit); });
        }
        gold_ = makeTextLabel(this, "Label2", px(120), px(3960), px(2295), px(855),
                              FontGentiumBookBasic, 20.25, "white");
        gold_->setToolTip(
            "This is your current Gold total. Going bankrupt makes it very difficult to manage "
            "your team.");
        ClickLabel* help =
            makePictureButton(app, this, "Image9", px(720), px(5880), px(975), px(945),
                              "btn_help.png", "Help", "Help - About the Draft Phase ");
        help->setCursor(hubHandCursor(app));
        connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help14"); });
        ClickLabel* skip = makePictureButton(
            app, this, "Image7", px(8880), px(9150), px(3150), px(570), "btn_skip.png",
            "Skip Draft",
            "Close the draft phase without selecting a draft pick and move on to the next season.");
        connect(skip, &ClickLabel::clicked, this, [this] { skipDraft(); });
    }

    void load() override
    {
        // One view supplies the gold and the rows together. There is no visibility step as on the
        // contract phase screen: the five rows are always shown.
        const DraftView view = draftView(app_.state());
        gold_->setText(toQString(view.gold));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const DraftRow& r = view.rows[i];
            Row& row = rows_[i];
            row.name->setText(toQString(r.name));
            row.age->setText(toQString(r.age));
            row.note->setText(toQString(r.note));
            for (std::size_t s = 0; s < r.stats.size(); ++s)
                row.stats[s]->setText(toQString(r.stats[s]));
        }
    }

private:
    struct Row {
        QLabel* name = nullptr;
        QLabel* age = nullptr;
        QLabel* note = nullptr;
        std::array<QLabel*, 5> stats{};
    };

    // The draft and the skip leave only once, and only when the new season is there to go to.
    bool canLeave() const { return !left_ && app_.hasScreen(NewSeasonScreen); }

    // The shared way out for a draft and a skip. It does no checking itself, so callers must have
    // passed canLeave; a second run would raise the season number again.
    void leave()
    {
        // Set first, so canLeave already refuses further clicks while the season is raised and the
        // screens change.
        left_ = true;
        // Raised before the switch, so the new season screen opens on the new number.
        advanceSeasonNumber(app_.state());
        app_.switchScreen(NewSeasonScreen);
    }

    void draftPick(int recruit)
    {
        // Tested before the recruit is drafted, so nobody is signed when there is no screen to go
        // on to.
        if (!canLeave()) return;
        app_.audio().playSound("click.wav");
        // A result of 0 keeps the player here with left_ still false, so he can pick another
        // recruit or skip.
        if (draftRecruit(app_.state(), recruit) == 0) return;
        leave();
    }

    // Leaves the recruits and the roster alone; the season still moves on, just as after a draft.
    void skipDraft()
    {
        if (!canLeave()) return;
        app_.audio().playSound("click.wav");
        leave();
    }

    // Passes the recruit's number through ui.handOverValue, the same field that carries the roster
    // slot to the contract talk. It must be set before showPopup, and each use overwrites the last
    // one. Viewing does not end the draft, so canLeave is not asked.
    void viewRecruit(int recruit)
    {
        app_.audio().playSound("click.wav");
        app_.state().ui.handOverValue = recruit;
        app_.showPopup("recdraft");
    }

    std::array<Row, 5> rows_{};
    QLabel* gold_ = nullptr;
    // Goes from false to true once in leave and is not reset by this class.
    bool left_ = false;
};

}  // namespace

CORVALE_REGISTER_SCREEN("eos2", AcademyDraftScreen);

}  // namespace corvale
