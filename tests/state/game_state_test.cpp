/*
 * Guards the shape and the starting values of the game state. Field types are checked while
 * compiling, so a changed width stops the build before a test runs. The tests then sample a
 * freshly built GameState across its records, and check which stats make up a league warrior's
 * rating.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "state/game_state.h"

namespace corvale {
namespace {

// The saved game writes each field in its width; a few that are easy to get wrong.
static_assert(std::is_same_v<decltype(Ludus::gold), double>);
// Influence is a double like gold, while the level right below it is a 16-bit integer, so the
// fields of one record do not share a width.
static_assert(std::is_same_v<decltype(Ludus::influence), double>);
static_assert(std::is_same_v<decltype(Ludus::arenaLevel), std::int16_t>);
static_assert(std::is_same_v<decltype(UiState::ambientMusicRequest), std::int16_t>);
static_assert(std::is_same_v<decltype(RosterWarrior::portrait), std::int16_t>);
static_assert(std::is_same_v<decltype(RosterWarrior::weaponDurability), std::int16_t>);
static_assert(std::is_same_v<decltype(ShopWeapon::price), std::int16_t>);
static_assert(std::is_same_v<decltype(ArenaLevel::promotionWins), std::int16_t>);
// Wider than the win count beside it: a 16-bit field ends at 32,767, and a price above that fits
// only here.
static_assert(std::is_same_v<decltype(ArenaLevel::promotionPrice), std::int32_t>);
static_assert(std::is_same_v<decltype(MatchState::playerBleeding), std::int16_t>);
static_assert(std::is_same_v<decltype(Championship::finalMatch), std::int16_t>);

TEST(InitialState, EveryNumberZeroAndEveryTextEmpty)
{
    // A const object with no initializer compiles only if its members have defaults or a default
    // constructor is written out, so a bare number added to the state can already fail here.
    const GameState s;
    // Fields of different widths are converted to double to share one table; 16-bit and 32-bit
    // integers convert exactly, so comparing with 0 loses nothing. Several rows use a high index,
    // such as 50, to reach elements far into the arrays.
    const std::pair<const char*, double> numbers[] = {
        {"Ludus.gold", s.ludus.gold},
        {"Ludus.primarySlot", s.ludus.primarySlot},
        {"Manager.ratingPointsNextSeason", s.manager.ratingPointsNextSeason},
        {"Calendar.day", s.calendar.day},
        {"Mission.lastResultMark", s.mission.lastResultMark},
        {"UiState.combatTextSpeed", s.ui.combatTextSpeed},
        {"RosterWarrior.energy 3", s.roster[3].energy},
        {"LeagueWarrior.careerKills 9", s.league[9].careerKills},
        {"spare league career kills 3", s.leagueSpareCareerKills[3]},
        {"HeadToHead.losses 3,9", s.headToHead[3][9].losses},
        {"OwnedUpgrade.amount 10", s.ownedUpgrades[10].amount},
        {"ArenaLevel.capacity 4", s.arenaLevels[4].capacity},
        {"DayLedger.bribeOffer", s.dayLedger.bribeOffer},
        {"DayLedger.allStatsGainMark 3", s.dayLedger.allStatsGainMark[3]},
        {"MatchState.performanceBonus 4", s.match.performanceBonus[4]},
        {"BoxScore.opponentHitDamage 50", s.boxScore.opponentHitDamage[50]},
        {"Championship.seed4", s.championship.seed4},
        {"ContractOffer.goldPerSeason 5", s.contractOffers[5].goldPerSeason},
    };
    for (const auto& [field, value] : numbers) EXPECT_EQ(value, 0) << field;

    const std::pair<const char*, std::string> texts[] = {
        {"Manager.name", s.manager.name},
        {"Calendar.matchType", s.calendar.matchType},
        {"RosterWarrior.injury 1", s.roster[1].injury},
        {"FreeAgent.trait 5", s.freeAgents[5].trait},
        {"ActiveFavor.name", s.activeFavor.name},
        {"RivalMatch.oddsB 4", s.rivalMatches[4].oddsB},
        {"DayLog.clanName 3", s.dayLog.clanName[3]},
        {"DayLog.generatedFirstNames 9", s.dayLog.generatedFirstNames[9]},
        {"MemorialEntry.fate 50", s.memorial[50].fate},
    };
    for (const auto& [field, value] : texts) EXPECT_EQ(value, "") << field;

    // A default record must also count as a free slot, because isEmpty is how a slot is told from
    // a used one.
    EXPECT_TRUE(s.roster[1].isEmpty());
    EXPECT_TRUE(s.ownedUpgrades[1].isEmpty());
    EXPECT_TRUE(s.hall[50].isEmpty());
}

// 40 + 50 + 60 + 70 = 220; adding the intangibles of 95 would give 315.
TEST(LeagueWarrior, RatingIsTheFirstFourStats)
{
    LeagueWarrior w;
    w.strength = 40;
    w.speed = 50;
    w.agility = 60;
    w.durability = 70;
    w.intangibles = 95;
    EXPECT_EQ(w.rating(), 220);
}

}  // namespace
}  // namespace corvale
