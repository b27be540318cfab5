#pragma once

// Whole games without a window, through the rules the screens call, in the order the screens
// call them: a new world, the regular days (playHeadlessDay), the championship (the bracket
// and the fight screen's follow-ups, or the rivals' championship), the champion screen and
// the close of the season with its retirement notices, the contract phase, the draft, the
// new-season rollover and the manager's development. A HeadlessPlayer makes the choices a
// player makes on the screens; the default one makes none. Used by the soak, the played-
// through checks and the benchmarks.

#include <string>

#include "league/events.h"
#include "match/attack_contract.h"
#include "match/fight_view.h"
#include "match/match_day_end.h"
#include "match/match_setup.h"
#include "match/round_driver.h"
#include "matchday/headless_day.h"
#include "newgame/manager_setup.h"
#include "newgame/new_world.h"
#include "persistence/text_lists.h"
#include "personnel/contract_phase.h"
#include "personnel/negotiation.h"
#include "personnel/newcomers.h"
#include "personnel/retirement.h"
#include "roster/roster_display.h"
#include "roster/roster_rules.h"
#include "roster/roster_slots.h"
#include "season/championship.h"
#include "season/manager_development.h"
#include "season/new_season.h"
#include "season/season_close.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale::test {

// The choices of a player, each at the screen where it is made.
class HeadlessPlayer {
public:
    virtual ~HeadlessPlayer() = default;
    // The hub screens before a regular day begins (roster, training, quests, brews, armory,
    // upgrades, favours, promotions, schedule, bribe, pre-fight attitude).
    virtual void beforeDay(GameState&, RandomSource&, const TextLists&) {}
    // The contract phase before its close: negotiations and releases.
    virtual void contractPhase(GameState&, RandomSource&) {}
    // The draft: the recruit 1-5 drafted, 0 to skip.
    virtual int draftPick(const GameState&) { return 0; }
    // The manager's development screen with its points to spend.
    virtual void spendRatingPoints(GameState&) {}
    // Called after every regular day and after each step of the season's end.
    virtual void afterStep(const GameState&, const char* /*step*/) {}
    // Plays the regular day the hub screens lead to; a player who watches the day's steps
    // plays it through a day end's host of his own.
    virtual HeadlessDay playDay(GameState& s, RandomSource& rng, const TextLists& lists,
                                AttackRoutines& attacks)
    {
        return playHeadlessDay(s, rng, lists, attacks);
    }
};

// The way on when nobody on the roster can fight: with every slot taken, the release the
// roster offers for an away warrior; then the pool's rescue agent signed (drawn when the pool
// is empty, as the pool screen does).
struct RescueTaken {
    bool released = false;  // an away warrior let go from a full roster
    bool drawn = false;     // the pool was empty: the agent was drawn
    bool signed_ = false;   // the rescue agent signed
    double paid = 0;        // the payout of the release and the signing's price, as shown
};
inline RescueTaken takeTheRescue(GameState& s, RandomSource& rng, const TextLists& lists)
{
    RescueTaken taken;
    for (int slot = 1; slot <= RosterSlots && firstEmptyRosterSlot(s) == 0; ++slot) {
        if (!rescueReleaseOffered(s, slot)) continue;
        taken.paid += releasePayout(s.roster[slot]);
        releaseWarrior(s, rng, slot);
        taken.released = true;
    }
    bool poolEmpty = true;
    for (const FreeAgent& a : s.freeAgents) poolEmpty = poolEmpty && a.isEmpty();
    if (const int agent = drawRescueAgent(s, rng, lists); agent != 0) {
        const int price = signingPrice(s, agent);
        taken.drawn = poolEmpty;
        taken.signed_ = signFreeAgent(s, agent) != 0;
        if (taken.signed_) taken.paid += price;
    }
    return taken;
}

// A player who keeps the school fighting and does nothing else: an expired contract renewed at
// the first price offered (the shortest contract the gold covers), a recruit drafted into a
// free slot, and the rescue taken when nobody on the roster can fight.
class SteadyPlayer : public HeadlessPlayer {
public:
    void beforeDay(GameState& s, RandomSource& rng, const TextLists& lists) override
    {
        takeTheRescue(s, rng, lists);
    }
    void contractPhase(GameState& s, RandomSource& rng) override
    {
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            if (!canNegotiate(s, slot)) continue;
            const ContractTalk talk = openContractTalk(s, rng, slot);
            bool signed_ = false;
            for (int seasons = 1; seasons <= ContractOfferSlots && !signed_; ++seasons)
                if (talk.offered[static_cast<std::size_t>(seasons - 1)])
                    signed_ = acceptContractOffer(s, slot, seasons);
            if (!signed_) declineContract(s, slot);
        }
    }
    int draftPick(const GameState&) override { return 1; }
};

// A new game as the set-up screen makes it: the name accepted, the 20 points spent one at a
// time round the four ratings, the season length, the world.
inline void startNewGame(GameState& state, RandomSource& rng, const TextLists& lists,
                         std::int32_t seasonEndDay, const std::string& manager = "Aurelius")
{
    state = GameState{};
    acceptManagerName(state, manager);
    const ManagerRating order[] = {ManagerRating::Loyalty, ManagerRating::Performance,
                                   ManagerRating::Development, ManagerRating::Healing};
    for (int k = 0; state.ui.scratchIndex > 0; ++k) raiseRating(state, order[k % 4]);
    state.calendar.seasonEndDay = seasonEndDay;
    generateNewWorld(state, rng, lists);
}

// The fight screen's follow-ups of a championship match, without a window.
class ChampionshipMatchHost final : public MatchHost {
public:
    ChampionshipMatchHost(GameState& state, RandomSource& rng) : state_(state), rng_(rng) {}
    void showOrders() override {}
    void endOfRegularDay() override {}
    void afterSemiFinal() override
    {
        next = semicode(state_, rng_, [] {});
    }
    void afterFinal() override
    {
        next = ficode(state_, [] {});
    }
    std::string next;

private:
    GameState& state_;
    RandomSource& rng_;
};

// The close's retirement notices run where the pop-ups would show them.
class HeadlessCloseHost final : public SeasonCloseHost {
public:
    HeadlessCloseHost(GameState& state, RandomSource& rng, const TextLists& lists)
        : state_(state), rng_(rng), lists_(lists)
    {
    }
    void showRosterRetirement() override
    {
        retireRosterWarrior(state_, rng_, state_.ui.handOverValue);
    }
    void showLeagueRetirement() override
    {
        retireLeagueWarrior(state_, rng_, lists_, state_.ui.handOverValue);
    }

private:
    GameState& state_;
    RandomSource& rng_;
    const TextLists& lists_;
};

class SilentNewSeasonHost final : public NewSeasonHost {
public:
    void showProgressLine(NewSeasonLine) override {}
    void showDevelopmentLine(int, const std::string&) override {}
};

// The championship from the screen the last regular day led to ("champ" or "playsim") to the
// champion screen: the player's semi-final (and final) fought with these attacks, or the
// rivals' rounds simulated with the crowd's sounds drawn as the screen draws them.
inline void playChampionship(GameState& s, RandomSource& rng, const TextLists& lists,
                             AttackRoutines& attacks, const std::string& screen)
{
    if (screen == BracketScreen) {
        NoWaitPacer pacer;
        SilentAudio audio;
        TranscriptFightView view;
        view.recordLines = false;
        for (int match = 0; match < 2; ++match) {
            const BracketView v = openBracket(s);
            if (v.semiFinal1Button)
                beginPlayerSemiFinal(s, 1);
            else if (v.semiFinal2Button)
                beginPlayerSemiFinal(s, 2);
            else if (v.finalButton)
                beginPlayerFinal(s);
            else
                return;
            ChampionshipMatchHost host(s, rng);
            prepareMatch(s, rng);
            MatchContext ctx{s, rng, lists, pacer, audio, view};
            runMatch(ctx, attacks, host);
            if (host.next != BracketScreen) return;
        }
        return;
    }
    for (int k = 0; k < SoundsPerSimulation; ++k) drawSimulationSound(rng);
    playRivalSemiFinals(s, rng);
    for (int k = 0; k < SoundsPerSimulation; ++k) drawSimulationSound(rng);
    playRivalFinal(s, rng);
}

// The champion screen and its OK: the Tome's entry, the close with its retirements.
inline ChampionRecord closeTheSeason(GameState& s, RandomSource& rng, const TextLists& lists)
{
    const ChampionRecord champion = recordChampion(s);
    HeadlessCloseHost host(s, rng, lists);
    closeSeason(s, rng, host);
    return champion;
}

// The contract phase's close, the draft when it follows, the new season's rollover and the
// manager's development screen with its accept.
inline void playOffSeason(GameState& s, RandomSource& rng, const TextLists& lists,
                          HeadlessPlayer& player)
{
    player.contractPhase(s, rng);
    player.afterStep(s, "eos");
    const ContractClosePlan plan = planContractClose(s);
    applyContractClose(s, rng, lists, plan);
    player.afterStep(s, "contract close");
    if (plan.target == DraftScreen) {
        const int pick = player.draftPick(s);
        if (pick != 0) draftRecruit(s, pick);
        advanceSeasonNumber(s);
        player.afterStep(s, "eos2");
    }
    NoWaitPacer pacer;
    SilentAudio audio;
    SilentNewSeasonHost host;
    runNewSeasonRollover(s, rng, lists, pacer, audio, host);
    player.afterStep(s, "nextse");
    startManagerDevelopment(s);
    player.spendRatingPoints(s);
    if (missionRewardDue(s)) {
        payMissionReward(s);
        startNextMission(s, rng);
    } else {
        drawNewSeasonMission(s, rng);
    }
    player.afterStep(s, "setu2");
}

struct SeasonPlayed {
    int daysPlayed = 0;
    std::string championshipScreen;  // "champ", "playsim", or "" when a day could not begin
    ChampionRecord champion;
};

// The regular days until the last one leads to the championship. A day that cannot begin
// ends the season early: the game would wait for a choice the player does not make (the soak
// counts it as a soft-lock).
inline SeasonPlayed playRegularSeason(GameState& s, RandomSource& rng, const TextLists& lists,
                                      AttackRoutines& attacks, HeadlessPlayer& player)
{
    SeasonPlayed played;
    for (int guard = 0; guard < 64; ++guard) {
        player.beforeDay(s, rng, lists);
        const HeadlessDay day = player.playDay(s, rng, lists, attacks);
        if (!day.played) return played;
        ++played.daysPlayed;
        player.afterStep(s, "day");
        if (day.nextScreen == BracketScreen || day.nextScreen == "playsim") {
            played.championshipScreen = day.nextScreen;
            return played;
        }
    }
    return played;
}

// A whole year: the regular season, the championship, the close, the off-season and the
// rollover into the next season. A season in which a day could not begin returns with no
// championship screen.
inline SeasonPlayed playYear(GameState& s, RandomSource& rng, const TextLists& lists,
                             AttackRoutines& attacks, HeadlessPlayer& player)
{
    SeasonPlayed played = playRegularSeason(s, rng, lists, attacks, player);
    if (played.championshipScreen.empty()) return played;
    playChampionship(s, rng, lists, attacks, played.championshipScreen);
    player.afterStep(s, "champ");
    played.champion = closeTheSeason(s, rng, lists);
    player.afterStep(s, "winner");
    playOffSeason(s, rng, lists, player);
    return played;
}

}  // namespace corvale::test
