#pragma once

#include <QString>
#include <array>
#include <string>

#include "platform/screen.h"
#include "records/record_rows.h"

class QLabel;

namespace corvale {

class ClickLabel;

// How one of the three record screens looks and where its close button leads. Places and
// sizes in pixels.
struct RecordDesign {
    const char* screen;      // "hallfame", "memor", "tomechamp"
    const char* background;  // picture of the data folder
    RecordRows (*rows)(const GameState&);
    int leftX, rightX;  // left edges of the two columns
    int topY;           // row of entries 1 and 26; rows are 24 pixels apart
    int leftWidth, rightWidth, rowHeight;
    const char* colour;
    double points;
    int closeX, closeY, closeWidth, closeHeight;
    bool upArrowOverClose;  // else the game's button pointer
    const char* closeToolTip;
    const char* closeSound;
    const char* returnsTo;
};

extern const RecordDesign HallOfChampionsDesign;
extern const RecordDesign MemorialDesign;
extern const RecordDesign TomeOfChampionsDesign;

// One list of record as 50 rows in two columns of 25 (Label1 to Label50; entry k in Label k)
// and a close picture Image2 that switches back to the opener. Reads the list once, at load,
// and changes nothing.
class RecordScreen : public Screen {
    Q_OBJECT
public:
    RecordScreen(App& app, QWidget* parent, const RecordDesign& design);
    void load() override;

private:
    void closeScreen();

    const RecordDesign& design_;
    std::array<QLabel*, HallSlots> rows_{};
    ClickLabel* close_ = nullptr;
};

class HallOfChampionsScreen : public RecordScreen {
public:
    HallOfChampionsScreen(App& app, QWidget* parent)
        : RecordScreen(app, parent, HallOfChampionsDesign)
    {
    }
};
class MemorialScreen : public RecordScreen {
public:
    MemorialScreen(App& app, QWidget* parent) : RecordScreen(app, parent, MemorialDesign) {}
};
class TomeOfChampionsScreen : public RecordScreen {
public:
    TomeOfChampionsScreen(App& app, QWidget* parent)
        : RecordScreen(app, parent, TomeOfChampionsDesign)
    {
    }
};

}  // namespace corvale
