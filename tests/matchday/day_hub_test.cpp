/*
 * Tests the daily bribe, the hub's display strings and the start of a day on small hand-built game
 * states. The bribe tests set gold and ledger entries, then check that what bribeControls shows
 * agrees with what payBribe accepts, and that a refused payment changes neither gold nor offer.
 * The view test compares finished text for the opponent and the roster rows. The last test checks
 * which states beginDay refuses and what it clears when it accepts.
 */
#include "matchday/day_hub.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "state/game_state.h"

namespace corvale {
namespace {

GameState hubState(double gold, int offer, int paid = 0)
{
    GameState s;
    test::makeFighters(s);
    s.calendar.seasonEndDay = 16;
    s.ludus.gold = gold;
    s.dayLedger.bribeOffer = offer;
    s.dayLedger.bribePaid = paid;
    return s;
}

// Gold decides between Offer and None: 300 meets an offer of 300, 299 does not. A zero offer gives
// NoBribe, unless `paid` already holds a payment, which gives Paid.
struct BribeCase {
    const char* name;
    double gold;
    int offer, paid;
    BribeControls shown;
    bool pays;
    double goldAfter;
};

class Bribe : public ::testing::TestWithParam<BribeCase> {};

TEST_P(Bribe, ControlsAndPayment)
{
    const BribeCase& c = GetParam();
    GameState s = hubState(c.gold, c.offer, c.paid);
    EXPECT_EQ(bribeControls(s), c.shown);
    EXPECT_EQ(payBribe(s), c.pays);
    EXPECT_DOUBLE_EQ(s.ludus.gold, c.goldAfter);
    if (c.pays) {
        // The ledger records 10, not the 300 gold handed over. With the offer cleared as well, a
        // second call must be refused.
        EXPECT_EQ(s.dayLedger.bribePaid, 10);
        EXPECT_EQ(s.dayLedger.bribeOffer, 0);
        EXPECT_EQ(bribeControls(s), BribeControls::Paid);  // also when the hub is built again
        EXPECT_FALSE(payBribe(s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bribe,
    ::testing::Values(BribeCase{"OfferEqualToGold", 300, 300, 0, BribeControls::Offer, true, 0},
                      BribeCase{"OfferOneAboveGold", 299, 300, 0, BribeControls::None, false, 299},
                      BribeCase{"NoOffer", 500, 0, 0, BribeControls::NoBribe, false, 500},
                      BribeCase{"AlreadyPaid", 500, 0, 10, BribeControls::Paid, false, 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BribeGold, GoldSpentAfterTheHubWasDrawnRefusesThePayment)
{
    GameState s = hubState(400, 300);
    ASSERT_EQ(bribeControls(s), BribeControls::Offer);
    // payBribe must compare the offer with the gold held at the call, not rely on the controls
    // drawn earlier: 250 is below 300, so gold and offer both stay.
    s.ludus.gold = 250;  // an upgrade bought meanwhile
    EXPECT_FALSE(payBribe(s));
    EXPECT_DOUBLE_EQ(s.ludus.gold, 250);
    EXPECT_EQ(s.dayLedger.bribeOffer, 300);
    EXPECT_EQ(bribeControls(s), BribeControls::None);
}

TEST(BribeMission, ABribeMissionCountsThePaymentEvenWithoutItsText)
{
    GameState s = hubState(400, 100);
    // Kind 4 counts payments, not gold: a bribe of 100 moves progress from 1 to 2. Kind 1 ignores
    // the payment and stays at 0.
    s.mission.kind = 4;
    s.mission.progress = 1;
    ASSERT_TRUE(payBribe(s));
    EXPECT_EQ(s.mission.progress, 2);
    GameState other = hubState(400, 100);
    other.mission.kind = 1;
    ASSERT_TRUE(payBribe(other));
    EXPECT_EQ(other.mission.progress, 0);
}

TEST(DayHubView, OpponentRosterAndEmptyRows)
{
    GameState s = hubState(500, 0);
    LeagueWarrior& o = s.league[4];
    o.seasonWins = 3;
    o.seasonLosses = 1;
    o.careerWins = 10;
    o.careerLosses = 4;
    o.careerKills = 2;
    o.injury = "Broken Rib";
    o.injuryPercent = 12;
    // Indexed by roster slot, then league index. Roster slots start at 1 but view rows at 0, so
    // this record shows in rows[0] and slot 3's strength in rows[2].
    s.headToHead[1][4] = {2, 1};
    s.roster[3].strength = 77;  // an empty slot keeps its old values
    s.calendar.matchType = "flamesword";
    const HubView v = dayHubView(s);
    EXPECT_EQ(v.opponentLine, "Brutus Kane  3-1-0 (10-4-2)");
    EXPECT_EQ(v.opponentInjury, "Broken Rib 12 %");
    EXPECT_EQ(v.opponentStats[0], "52");
    EXPECT_EQ(v.matchPicture, "flamingswordmatch.jpg");
    EXPECT_EQ(v.bribeAmount, "No Bribe");
    EXPECT_TRUE(v.rows[0].occupied);
    EXPECT_TRUE(v.rows[0].primary);
    EXPECT_EQ(v.rows[0].nameLine, "Aulus Varro  0-0-0 (0-0-0)");
    EXPECT_EQ(v.rows[0].injuryLine, "Healthy");
    EXPECT_EQ(v.rows[0].headToHead, "Career Versus: 2-1");
    EXPECT_FALSE(v.rows[2].occupied);
    EXPECT_EQ(v.rows[2].headToHead, "");
    EXPECT_EQ(v.rows[2].stats[0], "77");
}

TEST(BeginDay, NeedsAFighterAnOpponentAndARegularDay)
{
    GameState s = hubState(500, 0);
    s.dayLedger.strengthGainMark[2] = 1;
    s.dayLedger.allStatsGainMark[3] = 1;

    // Each refusal works on its own copy with one condition broken, so the valid `s` is still
    // there for the accepted call below.
    GameState none = s;
    none.ludus.primarySlot = 0;
    EXPECT_FALSE(beginDay(none));
    EXPECT_EQ(none.dayLedger.strengthGainMark[2], 1);

    GameState emptySlot = s;
    emptySlot.ludus.primarySlot = 2;  // nobody there
    EXPECT_FALSE(beginDay(emptySlot));

    GameState noOpponent = s;
    noOpponent.match.opponentIndex = 0;  // the fight screen could not go back from here
    EXPECT_FALSE(beginDay(noOpponent));

    GameState seasonOver = s;
    // The end day itself is already refused, not just the days after it.
    seasonOver.calendar.day = seasonOver.calendar.seasonEndDay;
    EXPECT_FALSE(beginDay(seasonOver));

    ASSERT_TRUE(beginDay(s));
    EXPECT_EQ(s.dayLedger.strengthGainMark[2], 0);
    EXPECT_EQ(s.dayLedger.allStatsGainMark[3], 0);
}

}  // namespace
}  // namespace corvale
