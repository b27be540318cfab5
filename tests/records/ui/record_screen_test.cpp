/*
 * Opens the hall, memorial and tome screens in a UI fixture and checks the rows, the Close picture
 * and the way back. The parameterised tests run once per line of kScreens: they fill the fixture's
 * state, open the screen through the app and look its labels up by object name. Rows are Label1 to
 * Label50 and the Close picture is Image2, so renaming these breaks the lookups. Two further tests
 * sample the drawn tome page and compare the row texts.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "records/ui/record_screen.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

// Stands in for the screen a record screen returns to, for one test; what was registered
// under that name before is put back afterwards.
class StandIn : public Screen {
public:
    using Screen::Screen;
};

class ScopedStandIn {
public:
    explicit ScopedStandIn(const std::string& name) : name_(name)
    {
        // The entry is copied by value before registerScreen replaces it, so the destructor still
        // has the old contents. For a name that was not registered, old_ stays value-initialised
        // and that is what gets registered at the end.
        if (const ScreenEntry* e = findScreen(name)) old_ = *e;
        registerScreen(name,
                       {[](App& a, QWidget* p) -> Screen* { return new StandIn(a, p); }, nullptr});
    }
    ~ScopedStandIn() { registerScreen(name_, old_); }

private:
    std::string name_;
    ScreenEntry old_{};
};

struct RecordCase {
    const char* screen;
    const char* returnsTo;
    const char* sound;
    const char* tip;
    // Expected geometry of Label1, Label50 and Image2, given as x, y, width and height.
    QRect firstRow, lastRow, close;
};

// Rows 1 to 25 stand in the left column and 26 to 50 in the right one. The tops of the first and
// last row lie 576 pixels apart on these screens (120 to 696, or 80 to 656), which makes 24 pixels
// a row over 24 steps.
const RecordCase kScreens[] = {
    {"hallfame",
     "colin",
     "sword.wav",
     "Close Hall of Champions",
     {264, 120, 429, 17},
     {688, 696, 429, 17},
     {8, 624, 196, 105}},
    {"memor",
     "gameopt",
     "train.wav",
     "Close Memorial screen",
     {200, 120, 479, 17},
     {672, 696, 479, 17},
     {1160, 608, 196, 105}},
    {"tomechamp",
     "gameopt",
     "train.wav",
     "Close Tome of Champions",
     {192, 80, 445, 20},
     {728, 656, 444, 20},
     {1200, 616, 130, 70}},
};

class RecordScreenTest : public test::UiFixture, public ::testing::WithParamInterface<RecordCase> {
protected:
    // Puts an entry k with the given name into the screen's own list.
    void use(int k, const std::string& name)
    {
        // Copied into a std::string so that == compares the text; on the const char* itself it
        // would compare addresses.
        const std::string screen = GetParam().screen;
        if (screen == "hallfame") state.hall[k] = {name, k, 1, 0, 30};
        if (screen == "memor") state.memorial[k] = {name, k, 1, 0, "Retired"};
        if (screen == "tomechamp") state.tome[k] = {name, k, 1, 0, k};
    }
    Screen* open()
    {
        Screen* s = app.switchScreen(GetParam().screen);
        settle();
        return s;
    }
    // The temporary string lives until the end of the whole expression, so c_str() stays valid
    // during the lookup.
    QLabel* row(int k) { return find<QLabel>(("Label" + std::to_string(k)).c_str()); }
};

TEST_P(RecordScreenTest, EmptyListShowsNoRow)
{
    ASSERT_NE(open(), nullptr);
    for (int k = 1; k <= 50; ++k) {
        // Stops the test at a missing label, since the next lines dereference it.
        ASSERT_NE(row(k), nullptr);
        EXPECT_TRUE(row(k)->isHidden()) << k;
        EXPECT_TRUE(row(k)->text().isEmpty()) << k;
    }
    auto* close = find<QLabel>("Image2");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->geometry(), GetParam().close);
    EXPECT_EQ(close->toolTip().toStdString(), GetParam().tip);
}

TEST_P(RecordScreenTest, EntryKStandsInRowKAndFreeEntriesKeepTheirPlace)
{
    use(1, "First");
    use(3, "Third");
    use(25, "Bottom Left");
    use(26, "Top Right");
    use(50, " ");  // blanks count as a name
    // Taken after the entries are set and before the screen opens, so the comparison at the end
    // shows that opening it changes nothing in the game state.
    const GameState before = state;
    ASSERT_NE(open(), nullptr);
    for (int k = 1; k <= 50; ++k) {
        const bool used = k == 1 || k == 3 || k == 25 || k == 26 || k == 50;
        EXPECT_EQ(row(k)->isHidden(), !used) << k;
    }
    EXPECT_EQ(row(1)->geometry(), GetParam().firstRow);
    EXPECT_EQ(row(50)->geometry(), GetParam().lastRow);
    // Row 26 starts the second column level with row 1, and row 25 ends the first column level
    // with row 50.
    EXPECT_EQ(row(26)->geometry().top(), GetParam().firstRow.top());
    EXPECT_EQ(row(25)->geometry().top(), GetParam().lastRow.top());
    EXPECT_TRUE(caption(row(3)).startsWith("Third"));
    EXPECT_EQ(row(3)->textFormat(), Qt::PlainText);  // a name like "<b>Rex" stays as typed
    // The name is a single blank, and what follows it differs by screen: the hall gives " , Age",
    // while the memorial and the tome put " - " after the name and so begin with two blanks.
    EXPECT_TRUE(caption(row(50)).startsWith("  ") || caption(row(50)).startsWith(" ,") ||
                caption(row(50)).startsWith(" -"));
    EXPECT_TRUE(state == before);
}

TEST_P(RecordScreenTest, CloseSoundsAndReturnsToTheOpener)
{
    ScopedStandIn target(GetParam().returnsTo);
    use(2, "Someone");
    const GameState before = state;
    ASSERT_NE(open(), nullptr);
    click(find<QLabel>("Image2"));
    settle();
    // The whole event list is compared, so a sound on opening or a second one on closing fails as
    // well.
    EXPECT_EQ(audio.events, std::vector<std::string>{std::string("sound ") + GetParam().sound});
    ASSERT_NE(app.currentScreen(), nullptr);
    EXPECT_EQ(app.currentScreen()->objectName().toStdString(), GetParam().returnsTo);
    EXPECT_TRUE(state == before);
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.screen); });

using RecordRowsOnScreen = test::UiFixture;

// The Tome's rows lie on its pages with paper above the first and below the last row, and its
// Close picture stands clear of the book (of its pages and of the gilt edge of its cover).
TEST_F(RecordRowsOnScreen, TheTomesRowsLieOnItsPagesAndItsCloseStandsOffTheBook)
{
    ASSERT_NE(app.switchScreen("tomechamp"), nullptr);
    settle();
    const QImage shot = app.currentScreen()->grab().toImage();
    const auto grey = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
    constexpr int Paper = 110;  // the pages are lighter, the leather and the cover darker
    constexpr int Margin = 16;
    for (const char* top : {"Label1", "Label26"}) {
        const QRect r = find(top)->geometry();
        // QRect::right() is left + width - 1, so the samples stay within the row's width. Label1
        // at x 192, width 445 and top 80 is sampled at x 192, 414 and 636, at height 64.
        for (int x : {r.left(), r.center().x(), r.right()})
            EXPECT_GT(grey(x, r.top() - Margin), Paper) << top << " at " << x;
    }
    for (const char* bottom : {"Label25", "Label50"}) {
        const QRect r = find(bottom)->geometry();
        for (int x : {r.left(), r.center().x(), r.right()})
            EXPECT_GT(grey(x, r.bottom() + Margin), Paper) << bottom << " at " << x;
    }
    // A ring 12 pixels out from the Close picture: no sample of it is on the book.
    const QRect around = find("Image2")->geometry().adjusted(-12, -12, 12, 12);
    // Collects the samples as bright as paper or brighter. For the picture at 1200, 616 they run
    // down x 1188 and along the heights 604 and 697, two pixels apart.
    std::vector<QPoint> onTheBook;
    for (int y = around.top(); y <= around.bottom(); y += 2)
        if (grey(around.left(), y) >= Paper) onTheBook.push_back({around.left(), y});
    for (int x = around.left(); x <= around.right(); x += 2)
        for (int y : {around.top(), around.bottom()})
            if (grey(x, y) >= Paper) onTheBook.push_back({x, y});
    // The message is evaluated just on failure, when the list has a first element; front() on an
    // empty vector would be undefined.
    EXPECT_TRUE(onTheBook.empty()) << onTheBook.size() << " samples, the first at "
                                   << onTheBook.front().x() << "," << onTheBook.front().y();
}

TEST_F(RecordRowsOnScreen, ShowTheRowTexts)
{
    state.hall[1] = {"Tiberius", 41, 7, 12, 34};
    state.memorial[2] = {"Nero", 3, 1, 0, "Killed - Magic Poisoning"};
    state.tome[3] = {"Marcus", 55, 10, 20, 7};
    app.switchScreen("hallfame");
    EXPECT_EQ(caption(find("Label1")), "Tiberius, Age: 34, Career Record: 41-7-12");
    app.switchScreen("memor");
    settle();
    EXPECT_EQ(caption(find("Label2")), "Nero - Killed - Magic Poisoning, Career Record: 3-1-0");
    app.switchScreen("tomechamp");
    settle();
    EXPECT_EQ(caption(find("Label3")), "Marcus - Season 7, Season Rec: 55-10-20");
}

}  // namespace
}  // namespace corvale
