/*
 * Books a finished match into the game state, with youwi for a win and hewin for a loss. Both read
 * the result marks left in MatchState, roll for traits, update the mission and take the energy
 * cost through matchEnergyLoss, then book points, records, news and championship seeds. Order
 * matters: the warrior's data must be read before his roster slot is emptied, and primarySlot must
 * stay valid until the head-to-head row has been updated. A result must be booked only once, since
 * the counters are added to, not recomputed.
 */
#include "match/outcome.h"

#include "newgame/trait_names.h"
#include "roster/roster_slots.h"
#include "state/favour_names.h"
#include "state/halls.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr int SpoilsOfWarGold = 1000;

void clearRoundDamage(MatchContext& ctx)
{
    ctx.view.showRoundDamage(Side::Player, "");
    ctx.view.showRoundDamage(Side::Opponent, "");
}

void addGold(GameState& s, int amount, bool countsForMission)
{
    s.ludus.gold += amount;
    if (countsForMission && s.mission.kind == MissionCollectGold) s.mission.progress += amount;
}

}  // namespace

void matchEnergyLoss(GameState& s, RandomSource& rng, bool won)
{
    RosterWarrior& w = fighter(s);
    int loss = rng.randomInt(0, 6) + 2;
    // Doubling comes before the durability point, so a base loss of 8 becomes 16 and then drops to
    // 15 at most.
    if (won && hasTrait(w, TraitExhaustedRage) && s.match.playerWp <= 6) loss *= 2;
    if (rng.randomInt(1, 220) <= w.durability) loss -= 1;
    if (loss < 1) loss = 1;
    w.energy -= loss;
    if (w.energy < 0) w.energy = 0;
}

void uphead(GameState& s)
{
    const int slot = s.ludus.primarySlot;
    if (s.match.playerLost == LostByDefeat) s.headToHead[slot][s.match.opponentIndex].losses += 1;
    // A death wipes the whole row; otherwise the slot's next warrior would inherit the dead man's
    // record against each opponent.
    if (s.match.playerLost == LostByDeath) {
        for (HeadToHead& h : s.headToHead[slot]) h = HeadToHead{};
    }
}

void hewin(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    RosterWarrior& w = fighter(s);
    LeagueWarrior& o = opponent(s);
    const bool died = m.playerLost == LostByDeath;

    // The fear of failure takes a point of every stat for good, base values included.
    if (ctx.rng.randomInt(1, 100) == 1 && hasTrait(w, TraitAtychiphobia))
        addToAllStats(w, -1, true);
    if (s.mission.kind == MissionWinStraight && s.mission.progress > 0) s.mission.progress = 0;
    s.mission.lastResultMark = ResultMarkLost;
    s.boxScore.opponentWinner = 1;
    matchEnergyLoss(s, ctx.rng, false);
    if (favourActive(s, FavourWontMakeThatMistake)) addToAllStats(w, 1, true);
    clearRoundDamage(ctx);

    // The entry has to be written before emptyRosterSlot below clears the name and career record
    // it takes from w.
    if (died && m.playerMagicDeath == 1) {
        addMemorialEntry(s, w.name, w.careerWins, w.careerLosses, w.careerKills,
                         std::string(FateMagicPoisoning));
    }
    if (died) {
        o.leaguePoints += 2;
        o.seasonWins += 1;
        o.seasonKills += 1;
        o.careerKills += 1;
        o.careerWins += 1;
        // The slot is free: no name, no weapon, healthy, records and contract gone.
        emptyRosterSlot(s, s.ludus.primarySlot);
        if (favourActive(s, FavourSpoilsOfWar)) addGold(s, SpoilsOfWarGold, false);
    } else {
        o.leaguePoints += 1;
        o.seasonWins += 1;
        o.careerWins += 1;
    }
    if (s.calendar.matchType == MatchTypeChallenge) o.leaguePoints += 2;
    if (!died) {
        s.dayLog.newsKind = m.playerInjuryForfeit == 1 ? NewsWinByInjury : NewsWin;
        s.dayLog.winnerName = o.name;
        s.dayLog.loserName = w.name;
    }
    s.manager.careerLosses += 1;
    if (!died) {
        w.seasonLosses += 1;
        w.careerLosses += 1;
    }
    // uphead finds its row through primarySlot, so it has to run before a death sets that to 0.
    uphead(s);
    if (died) s.ludus.primarySlot = 0;
    Championship& c = s.championship;
    for (std::int32_t* seed : {&c.seed1, &c.seed2, &c.seed3, &c.seed4}) {
        if (*seed == ChampionshipPlayerSeed) *seed = 0;
    }
}

void youwi(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    RosterWarrior& w = fighter(s);
    LeagueWarrior& o = opponent(s);
    const bool killed = m.playerWon == WonByKill;
    const int slot = s.ludus.primarySlot;

    if (ctx.rng.randomInt(1, 100) == 1 && hasTrait(w, TraitDestructivePersonality))
        addToAllStats(w, 1, true);
    // lastResultMark still holds the previous match's result here, so it must not be set until
    // after this test. With progress 3, a win after a win gives 4.
    if (s.mission.kind == MissionWinStraight) {
        // A streak counts wins from its first one on: a win made before the streak began (the
        // mark of the previous match) is not counted again.
        if (s.mission.progress == 0)
            s.mission.progress = 1;
        else if (s.mission.lastResultMark == ResultMarkWon)
            s.mission.progress += 1;
    }
    s.boxScore.playerWinner = 1;
    s.mission.lastResultMark = ResultMarkWon;
    matchEnergyLoss(s, ctx.rng, true);
    clearRoundDamage(ctx);

    if (favourActive(s, FavourConditionalBribes)) {
        const int roll = ctx.rng.randomInt(1, 100);
        // The amount, 50 to 250, is drawn even when the 50% roll fails, so both outcomes use the
        // same number of rolls.
        const int amount = ctx.rng.randomInt(0, 200) + 50;
        if (roll <= 50) addGold(s, amount, true);
    }
    if (killed) {
        // "Anytime any warrior dies, you collect 1,000 Gold": a kill by the school's own
        // warrior pays too.
        if (favourActive(s, FavourSpoilsOfWar)) addGold(s, SpoilsOfWarGold, true);
        w.leaguePoints += 2;
        w.seasonWins += 1;
        w.seasonKills += 1;
        s.manager.careerKills += 1;
        w.careerKills += 1;
        w.careerWins += 1;
    } else {
        w.leaguePoints += 1;
        w.seasonWins += 1;
        w.careerWins += 1;
    }
    if (ctx.rng.randomInt(1, 100) <= 4 && hasTrait(w, TraitGloryHound)) w.leaguePoints += 1;
    if (!killed) s.headToHead[slot][m.opponentIndex].wins += 1;
    // The successor already holds the league slot, so the results in this column belong to the
    // dead man and are cleared.
    if (killed) {
        clearHeadToHeadColumn(s, m.opponentIndex);
    }
    if (favourActive(s, FavourBloodIsMyGlory) && ctx.rng.randomInt(1, 100) <= 30)
        w.leaguePoints += 1;
    // The bonuses add up: a kill in a challenge match with the king present gives 2 + 1 + 2 = 5
    // points before any trait or favour.
    if (s.dayLedger.kingAttends == 1) w.leaguePoints += 1;
    if (s.calendar.matchType == MatchTypeChallenge) w.leaguePoints += 2;
    if (!killed) {
        s.dayLog.newsKind = m.opponentInjuryForfeit == 1 ? NewsWinByInjury : NewsWin;
        s.dayLog.winnerName = w.name;
        s.dayLog.loserName = o.name;
    }
    s.manager.careerWins += 1;
    // After a kill o is the successor, who must not start with a loss.
    if (!killed) {
        o.seasonLosses += 1;
        o.careerLosses += 1;
    }
    Championship& c = s.championship;
    if (c.semiFinalMatch == 1) {
        // Seeds 1 and 2 form one semi-final pair and 3 and 4 the other, so a win clears the seed
        // paired with the player's.
        if (c.seed1 == ChampionshipPlayerSeed) c.seed2 = 0;
        if (c.seed2 == ChampionshipPlayerSeed) c.seed1 = 0;
        if (c.seed3 == ChampionshipPlayerSeed) c.seed4 = 0;
        if (c.seed4 == ChampionshipPlayerSeed) c.seed3 = 0;
    }
    if (c.finalMatch == 1) {
        s.manager.championshipsWon += 1;
        for (std::int32_t* seed : {&c.seed1, &c.seed2, &c.seed3, &c.seed4}) {
            if (*seed > 0 && *seed != ChampionshipPlayerSeed) *seed = 0;
        }
    }
}

}  // namespace corvale
