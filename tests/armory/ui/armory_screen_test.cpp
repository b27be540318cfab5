/*
 * Drives the armory popup as a player would: clicks named widgets, then reads back texts,
 * visibility, borders, recorded sounds and the game state. `visit` opens the popup, runs a test's
 * steps inside it and leaves by the exit picture, so a visit's sounds end with the exit click. A
 * purchase takes two clicks, first a shop picture (Image2 to Image5 for slots 1 to 4), then the
 * picture of an empty hand.
 */
#include "armory/ui/armory_screen.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "roster/ui/mainrost.h"
#include "support/ui_fixture.h"

namespace corvale::test {
namespace {

// Gaius (slot 1, the primary) holds a worn War Hammer, Kaeso (slot 2) an empty hand, slot 3
// is empty but kept a Mace's name. The shop has a Flail, a Spear and a Stiletto; slot 3 is
// sold.
struct ArmoryUi : UiFixture {
    void SetUp() override
    {
        state.ludus.gold = 2000;
        RosterWarrior& g = state.roster[1];
        g.name = "Gaius Varro";
        g.weaponName = "War Hammer";
        g.weaponDamageMin = 5;
        g.weaponDamageMax = 12;
        g.weaponDurability = 18;
        g.weaponDurabilityMax = 22;
        state.roster[2].name = "Kaeso Dun";
        state.roster[2].weaponName.clear();
        state.roster[2].weaponDamageMin = 9;  // left by a weapon thrown away
        state.roster[3].weaponName = "Mace";
        state.roster[3].weaponDurability = 3;
        state.roster[3].weaponDurabilityMax = 20;
        state.ludus.primarySlot = 1;
        state.shopWeapons[1] = {"Flail", 3, 10, 22, 1250};
        state.shopWeapons[2] = {"Spear", 2, 9, 15, 1400};
        state.shopWeapons[3] = {"", 1, 5, 10, 500};
        state.shopWeapons[4] = {"Stiletto", 1, 6, 12, 600};
        app.frame().show();
    }

    // Opens the armory, lets `act` work in it, then leaves by Exit.
    template <typename F>
    void visit(F act)
    {
        // The hook gets the open popup, so `act` runs while it is shown. The exit click follows
        // inside the hook; `act` must therefore leave the popup open.
        app.modalHook = [&](Popup& p) {
            act(p);
            click(findIn(&p, "Image1"));
        };
        ASSERT_TRUE(app.showPopup("armory"));
        // The hook refers to this call's `act`; left set, a later popup would run it after its
        // visit has ended.
        app.modalHook = nullptr;
        settle();
    }
    static bool shown(Popup& p, const char* name)
    {
        QWidget* w = findIn(&p, name);
        // isVisibleTo asks for visibility relative to the popup, so the answer doesn't depend on
        // the popup itself being on screen. A widget that isn't found counts as not shown.
        return w && w->isVisibleTo(&p);
    }
    static QString text(Popup& p, const char* name) { return caption(findIn(&p, name)); }
    static bool bordered(Popup& p, const char* name)
    {
        // The chosen shop picture is marked by a box frame on its QLabel.
        return findIn<QLabel>(&p, name)->frameShape() == QFrame::Box;
    }
};

TEST_F(ArmoryUi, ShowsTheRowsTheShopAndTheGold)
{
    visit([&](Popup& p) {
        EXPECT_EQ(text(p, "Label25"), "2,000");
        EXPECT_EQ(text(p, "Label71"), "Gaius Varro");
        EXPECT_EQ(text(p, "Label17"), "5-12");
        EXPECT_EQ(text(p, "Label20"), "18/22");
        EXPECT_TRUE(shown(p, "Command1"));
        // 22 - 18 = 4 missing points at 25 gold each.
        EXPECT_EQ(findIn(&p, "Command1")->toolTip(), "Repair Weapon (100 Gold)");
        EXPECT_TRUE(shown(p, "Command4"));
        EXPECT_TRUE(shown(p, "Image14"));
        EXPECT_FALSE(shown(p, "Image7"));
        // An empty hand: name and picture only.
        EXPECT_EQ(text(p, "Label18"), "Kaeso Dun");
        EXPECT_TRUE(shown(p, "Image8"));
        for (const char* name :
             {"Image13", "Label21", "Image15", "Label22", "Command2", "Command5"})
            EXPECT_FALSE(shown(p, name)) << name;
        // An empty slot shows nothing, whatever name its hand kept.
        for (const char* name : {"Label19", "Image10", "Image16", "Label23", "Image17", "Label24",
                                 "Command3", "Command6", "Image9"})
            EXPECT_FALSE(shown(p, name)) << name;
        EXPECT_EQ(text(p, "Label3"), "Flail");
        EXPECT_EQ(text(p, "Label1"), "Damage: 3-10");
        EXPECT_EQ(text(p, "Label2"), "Durability: 22");
        EXPECT_EQ(text(p, "Label4"), "Gold Cost: 1,250");
        // Shop slot 3 has no name and so counts as sold, though its price and figures are still in
        // the state.
        for (const char* name : {"Image4", "Label9", "Label10", "Label11", "Label12"})
            EXPECT_FALSE(shown(p, name)) << name;
        EXPECT_FALSE(bordered(p, "Image2"));
    });
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav"}));
}

TEST_F(ArmoryUi, ChoosingMovesTheBorderAndBuyingClearsIt)
{
    visit([&](Popup& p) {
        auto& armory = dynamic_cast<ArmoryScreen&>(p);
        click(findIn(&p, "Image2"));
        click(findIn(&p, "Image5"));
        // One choice at a time: the second click must take the border off the first picture.
        EXPECT_FALSE(bordered(p, "Image2"));
        EXPECT_TRUE(bordered(p, "Image5"));
        EXPECT_EQ(armory.selectedShopSlot(), 4);
        click(findIn(&p, "Image6"));  // a full hand: nothing, the choice stays
        EXPECT_EQ(armory.selectedShopSlot(), 4);
        click(findIn(&p, "Image8"));
        EXPECT_EQ(armory.selectedShopSlot(), 0);
        EXPECT_FALSE(bordered(p, "Image5"));
        EXPECT_FALSE(shown(p, "Image5"));
        EXPECT_TRUE(shown(p, "Image2"));
        EXPECT_EQ(text(p, "Label25"), "1,400");
        EXPECT_EQ(text(p, "Label21"), "1-6");
        // A bought weapon starts with the shop's 12 as both current and maximum durability, which
        // is why the repair button stays hidden while the discard button appears.
        EXPECT_EQ(text(p, "Label22"), "12/12");
        EXPECT_TRUE(shown(p, "Command5"));
        EXPECT_FALSE(shown(p, "Command2"));
        click(findIn(&p, "Image8"));  // no choice any more: nothing
    });
    EXPECT_EQ(state.roster[2].weaponName, "Stiletto");
    EXPECT_EQ(state.ludus.gold, 1400);
    // Two choices, the purchase and the exit. The clicks on the full hand and on a hand with no
    // weapon chosen stay silent.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav", "sound click.wav",
                                                      "sound sword.wav", "sound click.wav"}));
}

TEST_F(ArmoryUi, RepairAndDiscardRedrawTheirRowAndTheGold)
{
    visit([&](Popup& p) {
        click(findIn(&p, "Command1"));
        EXPECT_EQ(text(p, "Label25"), "1,900");
        EXPECT_EQ(text(p, "Label20"), "22/22");
        EXPECT_FALSE(shown(p, "Command1"));
        EXPECT_TRUE(shown(p, "Command4"));
        click(findIn(&p, "Command4"));
        EXPECT_FALSE(shown(p, "Command4"));
        EXPECT_FALSE(shown(p, "Label17"));
        EXPECT_TRUE(shown(p, "Image6"));
        EXPECT_FALSE(findIn<QLabel>(&p, "Image6")->pixmap().isNull());
    });
    EXPECT_TRUE(state.roster[1].weaponName.empty());
    // Throwing a weapon away clears its name and leaves the durability at the repaired 22, so an
    // empty hand must be told by the name.
    EXPECT_EQ(state.roster[1].weaponDurability, 22);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound swordblock3.wav", "sound sword.wav",
                                                      "sound click.wav"}));
}

TEST_F(ArmoryUi, APurchaseTheGoldNoLongerCoversIsRefusedAndTheChoiceStays)
{
    // 1350 - 100 for the repair leaves exactly the Flail's price. Taking 0.5 more from the state
    // behind the open screen shows that the purchase tests the gold at the click, not when the
    // weapon was chosen.
    state.ludus.gold = 1350;
    visit([&](Popup& p) {
        auto& armory = dynamic_cast<ArmoryScreen&>(p);
        click(findIn(&p, "Image2"));    // the Flail, 1,250
        click(findIn(&p, "Command1"));  // 100 for the repair leaves 1,250
        click(findIn(&p, "Command4"));  // and Gaius's hand is empty
        state.ludus.gold -= 0.5;        // a fraction short
        click(findIn(&p, "Image6"));
        EXPECT_EQ(armory.selectedShopSlot(), 1);
        EXPECT_TRUE(bordered(p, "Image2"));
    });
    EXPECT_EQ(state.ludus.gold, 1249.5);
    EXPECT_EQ(state.shopWeapons[1].name, "Flail");
    EXPECT_TRUE(state.roster[1].weaponName.empty());
}

TEST_F(ArmoryUi, EveryOpeningStartsWithoutAChoice)
{
    visit([&](Popup& p) { click(findIn(&p, "Image2")); });
    // The first visit ended with the Flail chosen and nothing bought. If that choice survived, the
    // click on Kaeso's empty hand below would buy it.
    visit([&](Popup& p) {
        EXPECT_EQ(dynamic_cast<ArmoryScreen&>(p).selectedShopSlot(), 0);
        EXPECT_FALSE(bordered(p, "Image2"));
        click(findIn(&p, "Image8"));
    });
    EXPECT_TRUE(state.roster[2].weaponName.empty());
    EXPECT_EQ(state.ludus.gold, 2000);
}

TEST_F(ArmoryUi, TheRosterOpensItAndShowsTheGoldAndTheNewWeaponAfter)
{
    state.roster[1].weaponName.clear();
    state.roster[1].weaponDurability = 0;
    ASSERT_NE(app.switchScreen("mainrost"), nullptr);
    settle();
    ASSERT_TRUE(find("Image36")->isEnabled());
    EXPECT_FALSE(find("Image37")->isVisible());
    // `visit` opens the popup itself; here the roster's own picture has to open it, so the hook is
    // set by hand. Afterwards the roster must have redrawn: 2000 - 1400 = 600 gold and the Spear
    // at 15/15.
    app.modalHook = [&](Popup& p) {
        click(findIn(&p, "Image3"));  // the Spear, 1,400
        click(findIn(&p, "Image6"));
        click(findIn(&p, "Image1"));
    };
    click(find("Image36"));
    settle();
    EXPECT_EQ(state.roster[1].weaponName, "Spear");
    EXPECT_TRUE(find("Image37")->isVisible());
    EXPECT_EQ(find("Image37")->toolTip(), "Spear  Damage: 2-9");
    EXPECT_EQ(caption(find("Label70")), "15/15");
    EXPECT_EQ(caption(find("Label2")), "600");
}

// The gold is black text: what lies under it must be light, or it cannot be read.
TEST_F(ArmoryUi, TheGoldStandsOnALightGround)
{
    visit([&](Popup& p) {
        QWidget* gold = findIn(&p, "Label25");
        ASSERT_NE(gold, nullptr);
        const QImage shot = p.grab().toImage();
        // geometry() is relative to the label's parent, which fits the grabbed picture's
        // coordinates when that parent is the popup.
        const QRect box = gold->geometry();
        // The ground left and right of the centred figures, away from the glyphs.
        int light = 0, samples = 0;
        for (int y = box.top() + 6; y <= box.bottom() - 6; y += 3) {
            for (int x : {box.left() + 8, box.left() + 12, box.right() - 12, box.right() - 8}) {
                ++samples;
                if (qGray(shot.pixel(x, y)) > 150) ++light;
            }
        }
        // Integer arithmetic: with 40 samples, more than 36 must be light. A label too low to give
        // a sample fails too, because 0 is not greater than 0.
        EXPECT_GT(light, samples * 9 / 10);
    });
}

}  // namespace
}  // namespace corvale::test
