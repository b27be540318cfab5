#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace corvale {
namespace {

using PopupTest = test::UiFixture;

// The game's pop-ups have no close box: the Escape key must not close one behind the game's
// back (the opener would take the missing answer for one).
TEST_F(PopupTest, EscapeDoesNotClosePopup)
{
    Popup popup(app, &app.frame());
    popup.resize(200, 100);
    bool openAfterEscape = false;
    app.modalHook = [&](Popup& p) {
        QTest::keyClick(&p, Qt::Key_Escape);
        openAfterEscape = p.isVisible();
        p.accept();
    };
    app.execModal(popup);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(popup.result(), QDialog::Accepted);
}

TEST_F(PopupTest, CentredOnTheFrame)
{
    app.frame().move(100, 50);
    ASSERT_EQ(app.frame().frameGeometry(), QRect(100, 50, 1358, 737));
    QWidget popup;
    popup.resize(900, 563);
    app.centreOnFrame(popup);
    EXPECT_EQ(popup.pos(), QPoint(329, 137));  // 679 + 100 - 450, 368.5 + 50 - 281.5
}

}  // namespace
}  // namespace corvale
