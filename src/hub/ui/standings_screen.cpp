/*
 * Shows the league table: a news line, a highlighted top row and nine further rows with stats,
 * league points and injury marks. Tables of object names describe the rows; the constructor
 * creates the labels from them, and load finds the same labels again to write in the values of
 * standingsView. A name changed in a table therefore changes in both places at once. Positions are
 * in twips until twipLabel converts them.
 */
#include "hub/ui/standings_screen.h"

#include <QLabel>
#include <array>

#include "hub/hub_frame_table.h"
#include "hub/standings.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {

namespace {

// Name, the five stats, league points, injury mark and plate of each table row.
struct RowNames {
    const char* name;
    // The order matters: entries 0 to 4 take the stats and entry 5 the league points, matching the
    // columns in ColumnX.
    std::array<const char*, 6> numbers;  // Strength .. Intangibles, league points
    const char* mark;
    const char* plate;
};
// The empty mark name means that this row gets no injury picture; buildRow tests for it, and load
// never looks one up.
constexpr RowNames TopRow = {
    "Label39", {"Label36", "Label35", "Label34", "Label33", "Label32", "Label40"}, "", "Image23"};
// Rows run from top to bottom, and entry r shows view.rows[r]. The label numbers follow no steady
// sequence, so they must be taken from here and not computed.
constexpr std::array<RowNames, 9> TableRows = {{
    {"Label8",
     {"Label9", "Label10", "Label11", "Label18", "Label21", "Label22"},
     "Image11",
     "Image2"},
    {"Label23",
     {"Label24", "Label25", "Label26", "Label28", "Label29", "Label30"},
     "Image12",
     "Image5"},
    {"Label37",
     {"Label38", "Label41", "Label42", "Label43", "Label44", "Label45"},
     "Image13",
     "Image6"},
    {"Label46",
     {"Label47", "Label48", "Label50", "Label51", "Label52", "Label53"},
     "Image14",
     "Image7"},
    {"Label81",
     {"Label80", "Label79", "Label78", "Label77", "Label76", "Label75"},
     "Image15",
     "Image4"},
    {"Label74",
     {"Label73", "Label72", "Label71", "Label70", "Label69", "Label68"},
     "Image16",
     "Image8"},
    {"Label67",
     {"Label66", "Label65", "Label64", "Label63", "Label62", "Label61"},
     "Image17",
     "Image9"},
    {"Label60",
     {"Label59", "Label58", "Label57", "Label56", "Label55", "Label54"},
     "Image18",
     "Image10"},
    {"Label88",
     {"Label87", "Label86", "Label85", "Label84", "Label83", "Label82"},
     "Image19",
     "Image3"},
}};
struct Header {
    const char* name;
    const char* caption;
};
// Captions stand in the same order as ColumnX; entry c is the heading of column c.
constexpr std::array<Header, 6> Headers = {{{"Label7", "Strength"},
                                            {"Label19", "Speed"},
                                            {"Label5", "Agility"},
                                            {"Label4", "Durability"},
                                            {"Label6", "Intangibles"},
                                            {"Label31", "League Pts."}}};
// Twips of the six number columns, and of the rows.
constexpr std::array<int, 6> ColumnX = {9720, 10680, 11640, 12720, 13920, 15480};
constexpr int ColumnWidth = 960;
constexpr int NumberHeight = 420;
// Twips added on each side of a column for its header. The first header starts at 9720 - 300 =
// 9420 and is 960 + 600 = 1560 wide, so it reaches into the next header's area, but its centred
// caption stays over its own column.
constexpr int HeaderOverhang = 300;
constexpr int HeaderY = 3240;
constexpr int TopNumbersY = 3570;
constexpr int TopNameY = 3660;
constexpr int NameX = 4200;
constexpr int NameWidth = 5280;
constexpr int NameHeight = 330;
// With numbers 420 high, a step of 480 leaves 60 twips between the rows.
constexpr int RowStep = 480;

int px(int twips)
{
    return twipsToPixels(twips);
}

QLabel* twipLabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    return makeLabel(parent, name, px(x), px(y), px(w), px(h));
}

}  // namespace

StandingsScreen::StandingsScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground("bg_standing.jpg");
    resize(1358, 737);

    QLabel* news = twipLabel(this, "Image1", 4080, 2210, 960, 960);
    showPicture(app, news, "icon_info.png");
    // The icon stays hidden until load has a headline to go with it.
    news->hide();
    QLabel* headline = twipLabel(this, "Label27", 5040, 2280, 11775, 855);
    styleLabel(headline, FontGentiumBookBasic, 12, true, "black", Qt::AlignLeft | Qt::AlignVCenter);
    headline->setWordWrap(true);

    for (std::size_t c = 0; c < Headers.size(); ++c) {
        // A header is wider than its column, centred over it.
        QLabel* h = twipLabel(this, Headers[c].name, ColumnX[c] - HeaderOverhang, HeaderY,
                              ColumnWidth + 2 * HeaderOverhang, 330);
        h->setText(Headers[c].caption);
        styleLabel(h, FontGentiumBookBasic, 11, true, "black", Qt::AlignCenter);
        h->setWordWrap(false);
    }

    // Builds one row from its names. Numbers and name have separate heights because their labels
    // differ in size; top selects the plate, text size and colour of the highlighted row.
    const auto buildRow = [this, &app](const RowNames& names, int numbersY, int nameY, bool top) {
        // The plate is created before the name so that the name is painted over it.
        QLabel* plate = twipLabel(this, names.plate, 4080, nameY - 90, 5520, 390);
        showPicture(app, plate, top ? "plate_top.png" : "plate_row.png");
        QLabel* name = twipLabel(this, names.name, NameX, nameY - 30, NameWidth, NameHeight);
        styleLabel(name, FontGentiumBookBasic, top ? 12 : 11.25, true, top ? "white" : "black",
                   Qt::AlignCenter);
        name->setWordWrap(false);
        // Plain text keeps Qt from reading characters such as < in a caption as markup.
        name->setTextFormat(Qt::PlainText);
        for (std::size_t c = 0; c < names.numbers.size(); ++c) {
            QLabel* n =
                twipLabel(this, names.numbers[c], ColumnX[c], numbersY, ColumnWidth, NumberHeight);
            styleLabel(n, FontTypographerRotunda, 18, true, "black", Qt::AlignCenter);
        }
        // Tests the first character, so an empty name skips the mark. The name must not be null.
        if (*names.mark) {
            QLabel* mark = twipLabel(this, names.mark, 3600, numbersY, 420, 420);
            showPicture(app, mark, "icon_injury.png");
            mark->hide();
        }
    };
    buildRow(TopRow, TopNumbersY, TopNameY, true);
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        // Row 0 has its numbers at 4080 and its name at 4200; the last row, r = 8, lies 3840
        // lower, at 7920 and 8040.
        const int step = RowStep * static_cast<int>(r);
        buildRow(TableRows[r], 4080 + step, 4200 + step, false);
    }
    addHubFrame(*this, "standing");
}

void StandingsScreen::load()
{
    fillHubStatusBar(*this);
    const StandingsView view = standingsView(app_.state());
    // The result is used below without a null check, so each name looked up must belong to a label
    // that the constructor made.
    const auto label = [this](const char* name) {
        return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    };
    if (!view.headline.empty()) {
        label("Image1")->show();
        label("Label27")->setText(toQString(view.headline));
    }
    // The top row is written only when the view says it is shown; on a first visit without one,
    // its labels stay blank on the plate.
    if (view.top.shown) {
        label(TopRow.name)->setText(toQString(view.top.caption));
        for (std::size_t c = 0; c < 5; ++c)
            label(TopRow.numbers[c])->setText(QString::number(view.top.stats[c]));
        label(TopRow.numbers[5])->setText(QString::number(view.top.leaguePoints));
    }
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        // The loop is bounded by TableRows, so the view has to supply at least nine rows.
        const StandingsRow& row = view.rows[r];
        const RowNames& names = TableRows[r];
        label(names.name)->setText(toQString(row.caption));
        for (std::size_t c = 0; c < 5; ++c)
            label(names.numbers[c])->setText(QString::number(row.stats[c]));
        label(names.numbers[5])->setText(QString::number(row.leaguePoints));
        QLabel* mark = label(names.mark);
        // Mark and tooltip are set for each row on every load, so a warrior who has recovered
        // loses the mark on the next visit.
        mark->setVisible(row.injured);
        mark->setToolTip(toQString(row.injuryTip));
    }
}

// The name has to equal the one given to addHubFrame, since tabs find their destination screens by
// registered name.
CORVALE_REGISTER_SCREEN("standing", StandingsScreen);

}  // namespace corvale
