/*
 * Builds the pop-up registered as "freepool" from tables of object names and grid positions, then
 * fills it from the game state. The constructor makes the widgets without any agent data; load,
 * which App::execModal runs before the pop-up appears, sets the texts and decides what is visible.
 * Tables, widgets and PoolView rows share one index from 0, while the click handlers pass an agent
 * number, which is that index plus one. Signing an agent closes the pop-up; viewing one opens
 * another pop-up on top and comes back here.
 */
#include <QLabel>
#include <QPalette>
#include <array>

#include "hub/ui/help_page.h"
#include "hub/ui/hub_frame.h"
#include "personnel/newcomers.h"
#include "personnel/ui/personnel_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr int Width = 1100;
constexpr int Height = 700;

struct AgentRowDesign {
    const char* sign;
    const char* view;
    const char* name;
    const char* fee;
    const char* age;
    // Listed by column, so entry s stands under Headings[s]. The numbers in the object names do
    // not run in column order: the second row goes Label5, Label8, Label9, Label6, Label7.
    std::array<const char*, 5> stats;
    std::array<const char*, 3> pictures;  // behind the name, the fee and the age
};

// Position in this table decides both the place on screen and the agent: entry i is drawn as row i
// and acts on agent i + 1.
constexpr std::array<AgentRowDesign, 5> Rows = {{
    {"Image2",
     "Image20",
     "Label71",
     "Label65",
     "Label68",
     {"Label62", "Label37", "Label20", "Label48", "Label57"},
     {"Image13", "Image14", "Image15"}},
    {"Image3",
     "Image8",
     "Label4",
     "Label2",
     "Label1",
     {"Label5", "Label8", "Label9", "Label6", "Label7"},
     {"Image12", "Image16", "Image17"}},
    {"Image4",
     "Image9",
     "Label12",
     "Label11",
     "Label10",
     {"Label17", "Label21", "Label22", "Label18", "Label19"},
     {"Image18", "Image19", "Image21"}},
    {"Image6",
     "Image10",
     "Label25",
     "Label24",
     "Label23",
     {"Label26", "Label29", "Label30", "Label27", "Label28"},
     {"Image22", "Image23", "Image24"}},
    {"Image7",
     "Image11",
     "Label33",
     "Label32",
     "Label31",
     {"Label34", "Label38", "Label39", "Label35", "Label36"},
     {"Image25", "Image26", "Image27"}},
}};

struct Heading {
    const char* text;
    const char* toolTip;
};
constexpr std::array<Heading, 5> Headings = {{{"Str", "Strength"},
                                              {"Spe", "Speed"},
                                              {"Agility", ""},
                                              {"Durab", "Durability"},
                                              {"Intang", "Intangibles"}}};

// The fifth row starts at 128 + 94 * 4 = 504 and its fee bar ends at 504 + 34 + 30 = 568, 20
// pixels above the close button at 700 - 112 = 588. A larger step has to fit into that gap.
constexpr int RowTop = 128;
constexpr int RowStep = 94;
// Column s starts at 630 + 70 * s, so the third is at 770. Labels are 66 wide, which leaves 4
// pixels between columns; the sign button follows the fifth at 986 and ends at 1066, inside the
// width of 1100.
constexpr int StatLeft = 630;
constexpr int StatStep = 70;

// freepool: the five free agents of the season, with career record, fee, age and stats. An
// agent can be viewed on his card and signed into the first empty slot when the gold covers
// his fee; a roster nobody can fight for is always offered its cheapest agent (one is drawn
// when the pool is empty).
class FreePoolPopup : public Popup {
public:
    FreePoolPopup(App& app, QWidget* parent) : Popup(app, parent)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setFixedSize(Width, Height);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x14, 0x08));
        setPalette(palette);
        setBackground("bg_freepool.jpg");

        for (std::size_t s = 0; s < Headings.size(); ++s) {
            QLabel* h = makeTextLabel(this, QString("Heading%1").arg(s + 1),
                                      StatLeft + StatStep * static_cast<int>(s), RowTop - 34, 66,
                                      24, FontGentiumBookBasic, 11, "#f3e2b3");
            h->setText(Headings[s].text);
            h->setToolTip(Headings[s].toolTip);
        }
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            const AgentRowDesign& d = Rows[i];
            const int agent = static_cast<int>(i) + 1;
            const int top = RowTop + RowStep * static_cast<int>(i);
            Row& row = rows_[i];
            row.view = makePictureButton(app, this, d.view, 96, top + 10, 40, 48, "btn_view.png",
                                         "View", "View detailed stats for this warrior");
            // The pictures are made before the texts that lie over them, because Qt stacks a later
            // child above its earlier siblings. Made afterwards, they would cover the name, the
            // fee and the age.
            row.pictures[0] = makeLabel(this, d.pictures[0], 150, top, 400, 30);
            row.pictures[1] = makeLabel(this, d.pictures[1], 150, top + 34, 400, 30);
            row.pictures[2] = makeLabel(this, d.pictures[2], 560, top + 14, 60, 40);
            showPicture(app, row.pictures[0], "bar_row.png");
            showPicture(app, row.pictures[1], "bar_row.png");
            showPicture(app, row.pictures[2], "plate_top.png");
            row.name =
                makeTextLabel(this, d.name, 160, top, 380, 30, FontGentiumBookBasic, 12, "#1a1008");
            row.fee = makeTextLabel(this, d.fee, 160, top + 34, 380, 30, FontGentiumBookBasic, 11,
                                    "#1a1008");
            row.age =
                makeTextLabel(this, d.age, 560, top + 14, 60, 40, FontConstantia, 12, "white");
            row.age->setToolTip("Age of Warrior");
            for (std::size_t s = 0; s < row.stats.size(); ++s)
                row.stats[s] =
                    makeTextLabel(this, d.stats[s], StatLeft + StatStep * static_cast<int>(s),
                                  top + 14, 66, 40, FontGentiumBookBasic, 16, "#f3e2b3");
            row.sign = makePictureButton(app, this, d.sign, StatLeft + StatStep * 5 + 6, top + 18,
                                         80, 30, "btn_sign.png", "Sign", "Sign Warrior");
            // The agent number is captured by value, as the loop's variable is gone by the time of
            // a click.
            connect(row.sign, &ClickLabel::clicked, this, [this, agent] { sign(agent); });
            connect(row.view, &ClickLabel::clicked, this, [this, agent] { view(agent); });
        }
        ClickLabel* help = makePictureButton(app, this, "Image5", 24, 20, 65, 63, "btn_help.png",
                                             "Help", "Help - About Free Warrior Pool");
        // Has to follow makePictureButton, which sets an up-arrow cursor of its own.
        help->setCursor(hubHandCursor(app));
        connect(help, &ClickLabel::clicked, this, [this] { openHelpPage(app_, "help10"); });
        ClickLabel* close =
            makePictureButton(app, this, "Image1", (Width - 196) / 2, Height - 112, 196, 105,
                              "btn_close.png", "Close", "Close Free Warrior screen");
        close->setCursor(hubHandCursor(app));
        connect(close, &ClickLabel::clicked, this, [this] {
            app_.audio().playSound("click.wav");
            accept();
        });
    }

    void load() override
    {
        // A school that nobody can fight for, with every agent signed, finds one agent here.
        drawRescueAgent(app_.state(), app_.rng(), app_.lists());
        // Read after the rescue draw, so that an agent drawn there already appears in the rows.
        const PoolView view = freePoolView(app_.state());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const PoolRow& r = view[i];
            Row& row = rows_[i];
            row.name->setText(toQString(r.nameLine));
            row.fee->setText(toQString(r.feeLine));
            row.age->setText(toQString(r.age));
            for (std::size_t s = 0; s < row.stats.size(); ++s)
                row.stats[s]->setText(toQString(r.stats[s]));
            // The cast gives the braced list a single element type; a mix of QLabel and ClickLabel
            // pointers would not compile.
            for (QLabel* label : {row.name, row.fee, row.age, static_cast<QLabel*>(row.view)})
                label->setVisible(r.shown);
            for (QLabel* label : row.stats) label->setVisible(r.shown);
            for (QLabel* label : row.pictures) label->setVisible(r.shown);
            // A shown agent who cannot be signed keeps his row and his view button and loses only
            // the sign button.
            row.sign->setVisible(r.shown && r.signable);
        }
    }

private:
    // The widgets of one row. The pop-up owns them as their Qt parent, so these pointers are never
    // deleted here; they are null until the constructor fills them.
    struct Row {
        ClickLabel* sign = nullptr;
        ClickLabel* view = nullptr;
        QLabel* name = nullptr;
        QLabel* fee = nullptr;
        QLabel* age = nullptr;
        std::array<QLabel*, 5> stats{};
        std::array<QLabel*, 3> pictures{};
    };

    void sign(int agent)
    {
        // At most one agent is signed per opening. The pop-up object outlives accept(), since
        // App::showPopup deletes it later, so a further click must find this flag set.
        if (signed_) return;
        app_.audio().playSound("sword.wav");
        // A result of 0 leaves the pop-up open and the flag clear, so another agent can still be
        // chosen; the sound has played by then.
        if (signFreeAgent(app_.state(), agent) == 0) return;
        signed_ = true;
        accept();
    }

    void view(int agent)
    {
        app_.audio().playSound("click.wav");
        // Set before showPopup, which loads the named pop-up and returns only once it has closed.
        app_.state().ui.handOverValue = agent;
        app_.showPopup("recfree");
    }

    std::array<Row, 5> rows_{};
    bool signed_ = false;
};

}  // namespace

CORVALE_REGISTER_POPUP("freepool", FreePoolPopup);

}  // namespace corvale
