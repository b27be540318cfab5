#include <QLineEdit>

#include "hub/hub_frame_table.h"
#include "platform/controls.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

// From the title screen's New Game to the welcome screen of a complete world, and on into
// the hub through the welcome screen's tabs.
struct NewGameFlowTest : public test::UiFixture {
    test::TempFolder saves;
    NewGameFlowTest() { app.setSaveFolder(saves.path()); }
    std::string current() { return app.currentScreen()->objectName().toStdString(); }
};

TEST_F(NewGameFlowTest, TitleToWelcomeScreenAndOnIntoTheHub)
{
    ASSERT_NE(app.switchScreen("colin"), nullptr);
    click(find("Label1"));
    settle();
    ASSERT_EQ(current(), "setu");
    QTest::keyClicks(find<QLineEdit>("Text1"), "Varro");
    QTest::keyClick(find<QLineEdit>("Text1"), Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
        for (const char* plus : {"Image10", "Image11", "Image12", "Image13"}) click(find(plus));
    }
    click(find("Option1"));
    click(find("Image3"));
    settle();
    ASSERT_EQ(current(), "mainint");
    EXPECT_EQ(state.manager.name, "Varro");
    EXPECT_EQ(state.manager.loyalty, 5);
    EXPECT_EQ(state.calendar.seasonEndDay, 16);
    EXPECT_EQ(state.dayLedger.battleAttitude, 2);
    EXPECT_FALSE(state.mission.text.empty());
    EXPECT_EQ(caption(find("Label1")), "Day 1, Season 1 - Praetor Varro");

    // Every tab whose screen exists is there and leads to it.
    for (const HubTab& tab : hubTabsOf("mainint")) {
        auto* label = find<ClickLabel>(std::string(tab.control).c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(!label->isHidden(), app.hasScreen(std::string(tab.destination))) << tab.control;
    }
    ASSERT_TRUE(app.hasScreen("mainrost"));
    click(find("Label12"));
    settle();
    EXPECT_EQ(current(), "mainrost");
}

}  // namespace
}  // namespace corvale
