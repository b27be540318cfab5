/*
 * Shows a record list as two columns of labels, with one class serving three screens that differ
 * only in their RecordDesign. The constructor places the labels, hidden, and the close picture
 * from that design. On load, the design's row function turns the game state into texts, and each
 * label is filled and shown or cleared and hidden. Closing plays the design's sound and switches
 * to the screen it names.
 */
#include "records/ui/record_screen.h"

#include <QCursor>
#include <QLabel>
#include <QPalette>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace corvale {

// Twips of the design over 15, to pixels of the 1358 x 737 screen.
const RecordDesign HallOfChampionsDesign = {"hallfame",
                                            "bg_hallfame.jpg",
                                            hallRows,
                                            264,
                                            688,
                                            120,
                                            429,
                                            429,
                                            17,
                                            "white",
                                            11.25,
                                            8,
                                            624,
                                            196,
                                            105,
                                            false,
                                            "Close Hall of Champions",
                                            "sword.wav",
                                            "colin"};
// The values are matched to the RecordDesign fields by position, so a field added or moved in the
// struct must be added or moved in all three designs; neighbouring numbers swapped by mistake
// would still compile.
const RecordDesign MemorialDesign = {"memor",
                                     "bg_memor.jpg",
                                     memorialRows,
                                     200,
                                     672,
                                     120,
                                     479,
                                     479,
                                     17,
                                     "white",
                                     11.25,
                                     1160,
                                     608,
                                     196,
                                     105,
                                     false,
                                     "Close Memorial screen",
                                     "train.wav",
                                     "gameopt"};
// Unlike the other two, this design uses black text, taller rows and the up-arrow pointer over the
// close picture.
const RecordDesign TomeOfChampionsDesign = {"tomechamp",
                                            "bg_tomechamp.jpg",
                                            tomeRows,
                                            192,
                                            728,
                                            80,
                                            445,
                                            444,
                                            20,
                                            "black",
                                            12,
                                            1200,
                                            616,
                                            130,
                                            70,
                                            true,
                                            "Close Tome of Champions",
                                            "train.wav",
                                            "gameopt"};

namespace {

// The 25th row starts 24 * 24 = 576 pixels below topY. With a topY of 120 and a row height of 17
// it ends at 713, inside the 737 pixel screen; check this sum when changing the step or a design's
// top.
constexpr int RowStep = 24;
constexpr int RowsPerColumn = 25;
constexpr double SmallestPoints = 7.0;

}  // namespace

// The design is kept by reference, so it must outlive the screen; the three designs above are
// namespace-scope constants and do.
RecordScreen::RecordScreen(App& app, QWidget* parent, const RecordDesign& design)
    : Screen(app, parent), design_(design)
{
    // The black fill is what shows if the background picture is null, because paintPicture then
    // draws nothing.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setBackground(design.background);

    for (int k = 1; k <= HallSlots; ++k) {
        const bool left = k <= RowsPerColumn;
        // Both columns count their rows from 0: entry 25 is row 24 on the left, entry 26 is row 0
        // on the right, and entry 27 is row 1, 24 pixels below topY.
        const int row = left ? k - 1 : k - RowsPerColumn - 1;
        QLabel* label = makeLabel(this, QString("Label%1").arg(k),
                                  left ? design.leftX : design.rightX, design.topY + RowStep * row,
                                  left ? design.leftWidth : design.rightWidth, design.rowHeight);
        styleLabel(label, FontGentiumBookBasic, design.points, true, design.colour,
                   Qt::AlignCenter);
        label->setWordWrap(false);
        label->setTextFormat(Qt::PlainText);  // names are shown as typed, never as markup
        // Labels stay hidden until load() finds an entry for them.
        label->hide();
        rows_[static_cast<std::size_t>(k - 1)] = label;
    }

    close_ = makeClickLabel(this, "Image2", design.closeX, design.closeY, design.closeWidth,
                            design.closeHeight);
    close_->setPicture(app, "btn_close.png");
    close_->setToolTip(design.closeToolTip);
    if (design.upArrowOverClose) {
        close_->setCursor(Qt::UpArrowCursor);
    } else {
        close_->setCursor(gameCursor(app, "cursor_hand.png", 11, 2));
    }
    connect(close_, &ClickLabel::clicked, this, &RecordScreen::closeScreen);
}

void RecordScreen::load()
{
    // The rows come back as a copy, so the labels do not follow later changes to the state until
    // load() runs again.
    const RecordRows rows = design_.rows(app_.state());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QLabel* label = rows_[i];
        // Clearing and hiding matters when load() runs again: an entry that has since become free
        // would otherwise keep its old text on show.
        if (rows[i].empty()) {
            label->clear();
            label->hide();
            continue;
        }
        // A row wider than its box is set in a smaller size until it fits (or reaches 7 pt).
        setFittedText(label, toQString(rows[i]), design_.points, SmallestPoints);
        label->show();
    }
}

void RecordScreen::closeScreen()
{
    app_.audio().playSound(design_.closeSound);
    app_.switchScreen(design_.returnsTo);
}

// Each line registers a factory during static initialisation; the screen itself is built only when
// that factory is called.
CORVALE_REGISTER_SCREEN("hallfame", HallOfChampionsScreen);
CORVALE_REGISTER_SCREEN("memor", MemorialScreen);
CORVALE_REGISTER_SCREEN("tomechamp", TomeOfChampionsScreen);

}  // namespace corvale
