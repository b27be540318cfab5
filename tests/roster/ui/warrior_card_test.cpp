/*
 * Opens the warrior cards as popups and reads them by control name. The number of the warrior is
 * put into the shared hand-over value before the popup opens, and a hook running inside the popup
 * copies the captions and presses the close button. The popup name decides which list the number
 * refers to: the roster, the free agents or the draft recruits.
 */
#include <gtest/gtest.h>

#include <map>

#include "newgame/traits.h"
#include "support/ui_fixture.h"

namespace corvale::test {
namespace {

struct WarriorCardScreen : UiFixture {
    // Opens the card, reads every text by control name and closes it with its button.
    std::map<std::string, QString> show(const char* popup, int index)
    {
        state.ui.handOverValue = index;
        std::map<std::string, QString> seen;
        // Everything is copied into the map while the card is open, since its widgets may be gone
        // once it closes. The size and two tooltips are stored under made-up keys that match no
        // control name.
        app.modalHook = [&](Popup& card) {
            for (const char* name : {"Label1", "Label18", "Label19", "Label2", "Label3", "Label4",
                                     "Label5", "Label6", "Label7", "Label12", "Label14"})
                seen[name] = caption(findIn(&card, name));
            seen["size"] = QString("%1x%2").arg(card.width()).arg(card.height());
            seen["trait tip"] = findIn(&card, "Label12")->toolTip();
            seen["close tip"] = findIn(&card, "Image2")->toolTip();
            // The last step of the hook: after this click the card must not be read again.
            click(findIn(&card, "Image2"));
        };
        EXPECT_TRUE(app.showPopup(popup));
        settle();
        return seen;
    }
};

TEST_F(WarriorCardScreen, FreeAgentCard)
{
    state.roster[1].name = "Gaius";  // someone can fight: no rescue, the agent costs his fee
    FreeAgent& a = state.freeAgents[4];
    a.name = "Decimus Arro";
    a.heightFeet = 5;
    a.heightInches = 11;
    a.weight = 205;
    a.age = 29;
    a.strength = 61;
    a.speed = 45;
    a.agility = 52;
    a.durability = 70;
    a.intangibles = 33;
    a.trait = "Nothing Special: This warrior has no special trait.";
    a.signingFee = 1500;
    a.portrait = 7;
    auto seen = show("recfree", 4);
    EXPECT_EQ(seen["Label1"], "Decimus Arro");
    EXPECT_EQ(seen["Label18"], "Height: 5'11");
    EXPECT_EQ(seen["Label19"], "Weight: 205");
    EXPECT_EQ(seen["Label2"], "Age: 29");
    EXPECT_EQ(seen["Label3"], "Strength: 61");
    EXPECT_EQ(seen["Label7"], "Intangibles: 33");
    EXPECT_EQ(seen["Label12"], "Nothing Special: This warrior has no special trait.");
    EXPECT_EQ(seen["Label14"], "Signing Fee: 1500 Gold");
    EXPECT_EQ(seen["size"], "900x563");
    EXPECT_EQ(seen["trait tip"], "Warrior Trait");
    EXPECT_EQ(seen["close tip"], "Close");
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound click.wav"});
    EXPECT_EQ(state.ui.handOverValue, 4) << "kept after the card closes";
}

TEST_F(WarriorCardScreen, DraftCardStatesTheFixedTerms)
{
    state.draftRecruits[2].name = "Titus Vell";
    // No fee is set on the recruit, yet the card names one: the terms of a draft are fixed at 100
    // gold and one season.
    state.draftRecruits[2].age = 17;
    auto seen = show("recdraft", 2);
    EXPECT_EQ(seen["Label1"], "Titus Vell");
    EXPECT_EQ(seen["Label2"], "Age: 17");
    EXPECT_EQ(seen["Label14"], "Signing Fee: 100 Gold, 1 Season");
}

TEST_F(WarriorCardScreen, EveryTraitFitsItsBoxWhole)
{
    std::string longest;
    // Picks the longest trait by character count, keeping the first of equals, so the text under
    // test follows the list when a trait is added or reworded.
    for (std::string_view trait : TraitList)
        if (trait.size() > longest.size()) longest = std::string(trait);
    state.roster[2].name = "Gaius";
    state.roster[2].trait = longest;
    state.ui.handOverValue = 2;
    QRect needed, room;
    app.modalHook = [&](Popup& card) {
        auto* box = qobject_cast<QLabel*>(findIn(&card, "Label12"));
        room = box->contentsRect();
        // Lays the text out with the box's own font, wrapped to its inner width. Text that needs
        // more lines gives a taller rectangle than the room, and a single word too long to wrap
        // gives a wider one.
        needed = QFontMetrics(box->font()).boundingRect(room, Qt::TextWordWrap, box->text());
        click(findIn(&card, "Image2"));
    };
    ASSERT_TRUE(app.showPopup("recpop"));
    settle();
    EXPECT_LE(needed.height(), room.height()) << longest;
    EXPECT_LE(needed.width(), room.width()) << longest;
}

TEST_F(WarriorCardScreen, AnIndexOutOfRangeShowsAnEmptyCard)
{
    state.roster[1].name = "Gaius";
    // Slot 7 lies past the last roster slot. The card must still open and close, with empty
    // captions, and must not fall back to Gaius in slot 1.
    auto seen = show("recpop", 7);
    EXPECT_EQ(seen["Label1"], "");
    EXPECT_EQ(seen["Label14"], "");
}

}  // namespace
}  // namespace corvale::test
