/*
 * Opens the upgrades popup on a prepared state and checks what its two offer buttons and the owned
 * lines show, what clicks and key presses do, and where the buttons lie on the background. `visit`
 * runs a test's steps in the open popup and then leaves by the exit picture, so the exit click is
 * the last sound recorded.
 */
#include "armory/ui/ludus_upgrades_screen.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "support/ui_fixture.h"

namespace corvale::test {
namespace {

struct LudusUpgradesUi : UiFixture {
    void SetUp() override
    {
        state.ludus.gold = 3000;
        state.upgradeOffers[1] = {"onestatagi", 7, 1200};
        state.upgradeOffers[2] = {"gaingold", 15, 2400};
        state.ownedUpgrades[1] = {"allstats", 2};
        state.roster[1].name = "Gaius Varro";
        state.roster[1].agility = 40;
        state.roster[1].baseAgility = 38;
        app.frame().show();
    }
    template <typename F>
    void visit(F act)
    {
        app.modalHook = [&](Popup& p) {
            act(p);
            click(findIn(&p, "Image1"));
        };
        ASSERT_TRUE(app.showPopup("ludusup"));
        app.modalHook = nullptr;
        settle();
    }
    static bool shown(Popup& p, const char* name) { return findIn(&p, name)->isVisibleTo(&p); }
    static QString buttonText(Popup& p, const char* name)
    {
        return findIn<QPushButton>(&p, name)->text();
    }
};

TEST_F(LudusUpgradesUi, ABoughtOfferHidesAndItsLineShows)
{
    visit([&](Popup& p) {
        EXPECT_EQ(buttonText(p, "Command1"), "+7 to all Warrior Agility - Gold: 1,200");
        EXPECT_EQ(buttonText(p, "Command2"), "15% Chance of +250 Gold - Gold: 2,400");
        EXPECT_EQ(findIn(&p, "Command1")->toolTip(), "Purchase Upgrade");
        EXPECT_EQ(caption(findIn(&p, "Label1_1")), "+2 to all Warrior stats");
        EXPECT_EQ(caption(findIn(&p, "Label1_2")), "");
        click(findIn(&p, "Command1"));
        EXPECT_FALSE(shown(p, "Command1"));
        EXPECT_TRUE(shown(p, "Command2"));
        EXPECT_EQ(caption(findIn(&p, "Label1_2")), "+7 to all Warrior Agility");
        click(findIn(&p, "Command2"));  // 1,800 left: refused, nothing heard
        EXPECT_TRUE(shown(p, "Command2"));
    });
    EXPECT_EQ(state.ludus.gold, 1800);
    // The raise goes onto the current 40, not the base 38: 40 + 7 = 47.
    EXPECT_EQ(state.roster[1].agility, 47);
    EXPECT_EQ(state.upgradeOffers[2].kind, "gaingold");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound swordblock1.wav", "sound click.wav"}));
}

TEST_F(LudusUpgradesUi, TheEnterKeyBuysNothing)
{
    visit([&](Popup& p) {
        // A push button can be a dialog's default and react to Enter without being clicked.
        // Unchanged gold and a sound list with just the exit click show that no purchase happened.
        QTest::keyClick(&p, Qt::Key_Return);
        QTest::keyClick(&p, Qt::Key_Enter);
        QTest::keyClick(&p, Qt::Key_Space);
    });
    EXPECT_EQ(state.ludus.gold, 3000);
    EXPECT_EQ(state.upgradeOffers[1].kind, "onestatagi");
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav"}));
}

TEST_F(LudusUpgradesUi, TenOwnedHideBothOffers)
{
    // Slot 1 is filled by SetUp, so this makes ten. Gold is not what hides the offers: in the
    // first test an offer too dear to buy stays visible.
    for (int i = 2; i <= 10; ++i) state.ownedUpgrades[i] = {"moredamage", 1};
    visit([&](Popup& p) {
        EXPECT_FALSE(shown(p, "Command1"));
        EXPECT_FALSE(shown(p, "Command2"));
        EXPECT_EQ(caption(findIn(&p, "Label1_10")), "+1 to all Warrior Damage");
    });
}

// Both offer buttons stand on the parchment: the ground a few pixels outside each of their
// corners and sides is the sheet (grey 125 and more at its edges), never the wood around it
// (under 95).
TEST_F(LudusUpgradesUi, TheOfferButtonsStandOnTheParchment)
{
    visit([&](Popup& p) {
        const QImage shot = p.grab().toImage();
        for (const char* name : {"Command1", "Command2"}) {
            // Grows the button's rectangle by 6 pixels on each side, so the sampled points lie on
            // the ground and not on the button. The limit of 110 falls between the wood's 95 and
            // the sheet's 125.
            const QRect r = findIn(&p, name)->geometry().adjusted(-6, -6, 6, 6);
            for (const QPoint at :
                 {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                  QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
                EXPECT_GT(qGray(shot.pixel(at)), 110) << name << " at " << at.x() << "," << at.y();
        }
    });
}

}  // namespace
}  // namespace corvale::test
