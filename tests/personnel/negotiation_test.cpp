#include "personnel/negotiation.h"

#include <gtest/gtest.h>

#include "newgame/trait_names.h"
#include "personnel/contract_replies.h"
#include "support/favours_and_traits.h"
#include "support/scripted_random.h"

namespace corvale::test {
namespace {

// Slot 1 holds an expired warrior with modest ratings (every rating test below is scripted to
// fail unless a test says otherwise); the manager's Loyalty is 10.
struct Negotiation : ::testing::Test {
    GameState state;
    ScriptedRandom rng;

    void SetUp() override
    {
        RosterWarrior& w = state.roster[1];
        w.name = "Gaius Varro";
        w.strength = 50;
        w.speed = 50;
        w.agility = 50;
        w.durability = 50;
        w.intangibles = 50;
        w.contractSeasons = 0;
        w.salary = 200;
        state.manager.loyalty = 10;
        state.ludus.gold = 5000;
    }

    // Discontent exactly `score`: the start draw, Intangibles calming by 25, Loyalty annoying
    // by 25.
    void mood(int score)
    {
        rng.expect(1, 500, score);
        rng.expect(1, 220, 1);
        rng.expect(25, 50, 25);
        rng.expect(1, 40, 40);
        rng.expect(25, 50, 25);
    }
    // Glad prices from a start with every test failing and no discount, then the four steps.
    void gladPrices(int start, std::array<int, 4> steps = {20, 20, 20, 20})
    {
        rng.expect(50, 120, start);
        for (int i = 0; i < 5; ++i) rng.expect(1, 220, 220);
        rng.expect(1, 50, 50);
        for (int s : steps) rng.expect(20, 60, s);
    }
    void reluctantPrices(int start)
    {
        rng.expect(90, 170, start);
        for (int i = 0; i < 5; ++i) rng.expect(1, 200, 200);
        for (int i = 0; i < 4; ++i) rng.expect(30, 80, 30);
    }
    int offer(int k) const { return state.contractOffers[k].goldPerSeason; }
};

TEST_F(Negotiation, BandsSplitAt300And470)
{
    struct Case {
        int score;
        ContractBand band;
    };
    for (const Case c : {Case{300, ContractBand::Glad}, Case{301, ContractBand::Reluctant},
                         Case{470, ContractBand::Reluctant}, Case{471, ContractBand::Refusal}}) {
        SCOPED_TRACE(c.score);
        state.roster[1].contractSettled = 0;
        mood(c.score);
        if (c.band == ContractBand::Glad) {
            rng.expect(1, 40, 3);
            gladPrices(100);
        } else if (c.band == ContractBand::Reluctant) {
            rng.expect(1, 40, 3);
            reluctantPrices(100);
        } else {
            rng.expect(1, 19, 11);
        }
        const ContractTalk talk = openContractTalk(state, rng, 1);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(talk.discontent, c.score);
        EXPECT_EQ(talk.band, c.band);
        if (c.band == ContractBand::Glad) EXPECT_EQ(talk.reply, ContractRepliesGlad[2]);
        if (c.band == ContractBand::Reluctant) EXPECT_EQ(talk.reply, ContractRepliesReluctant[2]);
        if (c.band == ContractBand::Refusal) {
            EXPECT_EQ(talk.reply,
                      "No thank you. I have my reasons for moving on, and they are no "
                      "concern of yours. ");
            EXPECT_EQ(talk.declineCaption, "Exit Contract Screen");
            for (bool o : talk.offered) EXPECT_FALSE(o);
        } else {
            EXPECT_EQ(talk.declineCaption, "Choose Not to Resign Warrior");
        }
    }
}

TEST_F(Negotiation, LoyaltyAndIntangiblesStepsAtTheirEnds)
{
    struct Case {
        int intangibles, loyalty;
        int intangiblesRoll, loyaltyRoll;
        int expected;  // from a start of 200, both changes 30
    };
    // Intangibles 0 never calms, 220 always does; Loyalty 0 never calms, 20 calms on 1..20.
    for (const Case c :
         {Case{0, 0, 1, 1, 260}, Case{220, 20, 220, 20, 140}, Case{220, 20, 220, 21, 200}}) {
        SCOPED_TRACE(c.expected);
        state.roster[1].intangibles = c.intangibles;
        state.manager.loyalty = c.loyalty;
        rng.expect(1, 500, 200);
        rng.expect(1, 220, c.intangiblesRoll);
        rng.expect(25, 50, 30);
        rng.expect(1, 40, c.loyaltyRoll);
        rng.expect(25, 50, 30);
        rng.expect(1, 40, 1);
        // Glad prices; a Loyalty of 0 gets no discount on the lowest roll either.
        rng.expect(50, 120, 100);
        for (int i = 0; i < 4; ++i) rng.expect(1, 220, 220);
        rng.expect(1, 220, 220);  // Intangibles 220 passes even the highest roll
        if (c.intangibles == 220) rng.expect(10, 30, 10);
        rng.expect(1, 50, c.loyalty == 0 ? 1 : 50);
        for (int i = 0; i < 4; ++i) rng.expect(20, 60, 20);
        EXPECT_EQ(openContractTalk(state, rng, 1).discontent, c.expected);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(offer(5), c.intangibles == 220 ? 110 : 100);
    }
}

TEST_F(Negotiation, DiscountedPriceIsRoundedHalfToEvenFromExactHundredths)
{
    mood(100);
    rng.expect(1, 40, 1);
    rng.expect(50, 120, 110);
    for (int i = 0; i < 5; ++i) rng.expect(1, 220, 220);
    rng.expect(1, 50, 10);  // at the Loyalty of 10: the discount comes
    rng.expect(10, 35, 35);
    for (int s : {25, 20, 20, 20}) rng.expect(20, 60, s);
    openContractTalk(state, rng, 1);
    EXPECT_EQ(offer(5), 72);  // 71.5
    EXPECT_EQ(offer(4), 96);  // 96.5
    EXPECT_EQ(offer(3), 116);
    EXPECT_EQ(offer(2), 136);
    EXPECT_EQ(offer(1), 156);
}

TEST_F(Negotiation, RatingTestsAddTheirDraws)
{
    mood(100);
    rng.expect(1, 40, 1);
    rng.expect(50, 120, 50);
    rng.expect(1, 220, 50);  // Strength 50: passes
    rng.expect(25, 50, 40);
    rng.expect(1, 220, 51);  // Speed: fails
    rng.expect(1, 220, 1);   // Agility
    rng.expect(25, 50, 25);
    rng.expect(1, 220, 220);  // Durability
    rng.expect(1, 220, 50);   // Intangibles
    rng.expect(10, 30, 30);
    rng.expect(1, 50, 50);
    for (int i = 0; i < 4; ++i) rng.expect(20, 60, 60);
    openContractTalk(state, rng, 1);
    EXPECT_EQ(offer(5), 145);
    EXPECT_EQ(offer(1), 385);
}

TEST_F(Negotiation, GreedyPigAsksFivePerCentMoreRoundedHalfToEven)
{
    test::setTrait(state.roster[1], TraitGreedyPig);
    mood(100);
    rng.expect(1, 40, 1);
    rng.expect(50, 120, 120);
    rng.expect(1, 220, 1);
    rng.expect(25, 50, 50);
    rng.expect(1, 220, 1);
    rng.expect(25, 50, 50);
    rng.expect(1, 220, 1);
    rng.expect(25, 50, 30);
    rng.expect(1, 220, 220);
    rng.expect(1, 220, 220);
    rng.expect(1, 50, 50);
    for (int i = 0; i < 4; ++i) rng.expect(20, 60, 20);
    openContractTalk(state, rng, 1);
    EXPECT_EQ(offer(5), 262);  // 250 + 12.5
    EXPECT_EQ(offer(4), 284);  // 270 + 13.5
}

// The surcharge is added in the reluctant band too, and before the gold is compared: a price
// the gold would cover without it is not offered.
TEST_F(Negotiation, GreedyPigSurchargeComesBeforeTheGoldTest)
{
    for (const bool greedy : {false, true}) {
        SCOPED_TRACE(greedy);
        state.roster[1].contractSettled = 0;
        state.roster[1].trait =
            greedy ? std::string(TraitGreedyPig.text()) : "Loner: Keeps to himself";
        state.ludus.gold = 380;
        mood(400);
        rng.expect(1, 40, 1);
        rng.expect(90, 170, 160);
        rng.expect(1, 200, 50);  // Strength passes
        rng.expect(30, 60, 30);
        rng.expect(1, 200, 1);  // Speed passes
        rng.expect(30, 60, 60);
        for (int i = 0; i < 3; ++i) rng.expect(1, 200, 200);
        for (int i = 0; i < 4; ++i) rng.expect(30, 80, 30);
        const ContractTalk talk = openContractTalk(state, rng, 1);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(talk.band, ContractBand::Reluctant);
        // 370, 340, 310, 280, 250; with 5% more 388, 357, 326, 294, 262.
        const std::array<int, 5> expected = greedy ? std::array<int, 5>{388, 357, 326, 294, 262}
                                                   : std::array<int, 5>{370, 340, 310, 280, 250};
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(offer(k), expected[static_cast<std::size_t>(k - 1)]);
        // With the surcharge the 1-season offer is beyond the gold, and so none is shown.
        for (const bool shown : talk.offered) EXPECT_EQ(shown, !greedy);
        if (!greedy) EXPECT_EQ(talk.captions[0], "1 Season - 370 Gold per season");
        if (!greedy) EXPECT_EQ(talk.captions[1], "2 Seasons - 340 Gold per season");
    }
}

// At a Loyalty of 20 the discount comes on draws 1 to 20 of 50 and not on 21.
TEST_F(Negotiation, LoyaltyTwentyDiscountsOnDrawsUpToTwenty)
{
    state.manager.loyalty = 20;
    for (const int draw : {20, 21}) {
        SCOPED_TRACE(draw);
        state.roster[1].contractSettled = 0;
        mood(100);
        rng.expect(1, 40, 1);
        rng.expect(50, 120, 100);
        for (int i = 0; i < 5; ++i) rng.expect(1, 220, 220);
        rng.expect(1, 50, draw);
        if (draw == 20) rng.expect(10, 35, 10);
        for (int i = 0; i < 4; ++i) rng.expect(20, 60, 20);
        openContractTalk(state, rng, 1);
        EXPECT_TRUE(rng.exhausted());
        EXPECT_EQ(offer(5), draw == 20 ? 90 : 100);
        EXPECT_EQ(offer(1), draw == 20 ? 170 : 180);
    }
}

// The offers stop at the first the gold does not cover: all five or none, even where a longer,
// cheaper offer alone would be affordable.
TEST_F(Negotiation, AllFiveOffersOrNone)
{
    // Offers 180, 160, 140, 120, 100.
    struct Case {
        double gold;
        std::array<bool, 5> offered;
    };
    for (const Case c :
         {Case{180, {true, true, true, true, true}}, Case{179, {false, false, false, false, false}},
          Case{130, {false, false, false, false, false}},
          Case{99, {false, false, false, false, false}}}) {
        SCOPED_TRACE(c.gold);
        state.ludus.gold = c.gold;
        state.roster[1].contractSettled = 0;
        mood(100);
        rng.expect(1, 40, 1);
        gladPrices(100);
        const ContractTalk talk = openContractTalk(state, rng, 1);
        EXPECT_EQ(talk.offered, c.offered);
        if (c.offered[0]) EXPECT_EQ(talk.captions[0], "1 Season - 180 Gold per season");
        if (c.offered[4]) EXPECT_EQ(talk.captions[4], "5 Seasons - 100 Gold per season");
        // An offer not shown cannot be taken, though the gold would cover its price.
        GameState before = state;
        EXPECT_EQ(acceptContractOffer(state, 1, 5), c.offered[4]);
        if (!c.offered[4]) EXPECT_EQ(state, before);
    }
}

TEST_F(Negotiation, AcceptingChargesThatOfferOnce)
{
    for (int seasons : {1, 5}) {
        SCOPED_TRACE(seasons);
        state.roster[1].contractSeasons = 0;
        state.roster[1].contractSettled = 0;
        state.ludus.gold = 1000;
        mood(100);
        rng.expect(1, 40, 1);
        gladPrices(100);
        openContractTalk(state, rng, 1);
        ASSERT_TRUE(acceptContractOffer(state, 1, seasons));
        const int price = seasons == 1 ? 180 : 100;
        EXPECT_EQ(state.ludus.gold, 1000 - price);
        EXPECT_EQ(state.roster[1].contractSeasons, seasons);
        EXPECT_EQ(state.roster[1].salary, price);
        EXPECT_EQ(state.roster[1].contractSettled, 1);
        // Settled: a second acceptance takes nothing.
        EXPECT_FALSE(acceptContractOffer(state, 1, seasons));
        EXPECT_EQ(state.ludus.gold, 1000 - price);
    }
}

TEST_F(Negotiation, AnOfferTheGoldDoesNotCoverCannotBeTaken)
{
    state.ludus.gold = 150;
    mood(100);
    rng.expect(1, 40, 1);
    gladPrices(100);
    openContractTalk(state, rng, 1);
    EXPECT_FALSE(acceptContractOffer(state, 1, 1));
    // The 3-season price is covered, but with the 1-season one beyond the gold it is not shown.
    EXPECT_FALSE(acceptContractOffer(state, 1, 3));
    EXPECT_EQ(state.roster[1].contractSettled, 0);
    EXPECT_EQ(state.ludus.gold, 150);
    state.ludus.gold = 180;
    EXPECT_TRUE(acceptContractOffer(state, 1, 3));
}

TEST_F(Negotiation, DeclineAndRefusalOnlySettle)
{
    for (const int score : {100, 400, 471}) {
        SCOPED_TRACE(score);
        state.roster[1].contractSettled = 0;
        mood(score);
        if (score == 100) {
            rng.expect(1, 40, 1);
            gladPrices(100);
        } else if (score == 400) {
            rng.expect(1, 40, 1);
            reluctantPrices(100);
        } else {
            rng.expect(1, 19, 1);
        }
        openContractTalk(state, rng, 1);
        EXPECT_TRUE(rng.exhausted());
        // The offers just written stay; gold, salary and seasons are not touched.
        const GameState before = state;
        declineContract(state, 1);
        GameState expected = before;
        expected.roster[1].contractSettled = 1;
        EXPECT_EQ(state, expected);
    }
}

// A refusal prices nothing: the offers of the negotiation before stay as they were, and none
// of them can be taken. Nor can another warrior take the prices of a talk that was not his.
TEST_F(Negotiation, RefusalLeavesTheEarlierOffers)
{
    RosterWarrior& m = state.roster[3];
    m.name = "Marcus Tullo";
    m.contractSeasons = 0;
    mood(100);
    rng.expect(1, 40, 1);
    gladPrices(100);
    openContractTalk(state, rng, 1);
    const auto offers = state.contractOffers;
    GameState before = state;
    for (int seasons = 1; seasons <= ContractOfferSlots; ++seasons)
        EXPECT_FALSE(acceptContractOffer(state, 3, seasons)) << seasons;
    EXPECT_EQ(state, before);

    state.roster[1].contractSettled = 0;
    mood(500);
    rng.expect(1, 19, 19);
    const ContractTalk talk = openContractTalk(state, rng, 1);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(
        talk.reply,
        "Last year was difficult for me, and it is with a heavy heart that I refuse to resign "
        "and move on. Godspeed and goodbye.");
    EXPECT_EQ(state.contractOffers, offers);
    before = state;
    for (int slot : {1, 3}) {
        for (int seasons = 1; seasons <= ContractOfferSlots; ++seasons)
            EXPECT_FALSE(acceptContractOffer(state, slot, seasons)) << slot << " " << seasons;
    }
    EXPECT_EQ(state, before);
}

TEST_F(Negotiation, NoTalkForAnEmptyRunningSettledOrStrangeSlot)
{
    state.roster[2].contractSeasons = 0;  // empty slot
    state.roster[3].name = "Marcus Tullo";
    state.roster[3].contractSeasons = 2;
    const GameState before = state;
    for (int slot : {0, 2, 3, 4}) {
        EXPECT_FALSE(openContractTalk(state, rng, slot).valid);
        EXPECT_FALSE(acceptContractOffer(state, slot, 1));
        declineContract(state, slot);
    }
    state.roster[1].contractSettled = 1;
    EXPECT_FALSE(openContractTalk(state, rng, 1).valid);
    state.roster[1].contractSettled = 0;
    EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace corvale::test
