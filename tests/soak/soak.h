#pragma once

// The soak: whole games from a seed, played by a random but legal player who picks among what
// the screens offer through the rules the screens call, with the game's invariants checked
// after every day and every step of a season's end. The short run is a test; the long run is
// corvale_soak (tests/soak/soak_main.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "armory/armory_rules.h"
#include "armory/ludus_upgrades.h"
#include "development/brews.h"
#include "development/quest_outcome.h"
#include "development/training_options.h"
#include "hub/favours.h"
#include "hub/promotions.h"
#include "match/attacks/attack_routines.h"
#include "matchday/betting.h"
#include "matchday/day_hub.h"
#include "matchday/prefight.h"
#include "persistence/saved_game.h"
#include "personnel/contract_phase.h"
#include "personnel/negotiation.h"
#include "personnel/newcomers.h"
#include "roster/roster_display.h"
#include "roster/roster_rules.h"
#include "support/headless_game.h"

namespace corvale::test {

// Dialogs that answer Yes and show nothing.
class YesDialogs final : public Dialogs {
public:
    void message(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&, DialogIcon) override { return true; }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override
    {
        return std::nullopt;
    }
};

// Every check of the game's invariants that failed, one line each.
struct SoakFaults {
    std::vector<std::string> lines;
    void add(const std::string& step, const std::string& what)
    {
        lines.push_back(step + ": " + what);
    }
    bool empty() const { return lines.empty(); }
};

inline int filledEntries(const SlotArray<TomeEntry, HallSlots>& list)
{
    int n = 0;
    for (const TomeEntry& e : list) n += e.isEmpty() ? 0 : 1;
    return n;
}
inline int filledEntries(const SlotArray<MemorialEntry, HallSlots>& list)
{
    int n = 0;
    for (const MemorialEntry& e : list) n += e.isEmpty() ? 0 : 1;
    return n;
}
inline int leagueWarriors(const GameState& s)
{
    int n = 0;
    for (const LeagueWarrior& w : s.league) n += w.isEmpty() ? 0 : 1;
    return n;
}

// What holds after every step: the values the rules can use (savedGameValueProblem, the load's
// own check) and, at the steps the manager screen can save at, the day it saves
// (savedGameDayProblem); gold never below 0; the saved game reading back as the state it
// holds and writing the same bytes; records that add up.
inline void checkInvariants(const GameState& s, const std::string& step, SoakFaults& faults,
                            bool betweenMatchDays)
{
    if (const auto problem = savedGameValueProblem(s)) faults.add(step, "value: " + *problem);
    if (betweenMatchDays)
        if (const auto problem = savedGameDayProblem(s)) faults.add(step, "day: " + *problem);
    if (s.ludus.gold < 0) faults.add(step, "gold below 0: " + std::to_string(s.ludus.gold));

    // The file holds the state without today's "brew" bonus (savedGameState). The items are
    // read without the load's checks, which the lines above make.
    const GameState saved = savedGameState(s);
    const std::string text = savedGameText(s);
    GameState loaded = saved;
    std::string error;
    if (!parseSavedGameItems(text, loaded, &error)) {
        faults.add(step, "saved game does not read back: " + error);
    } else {
        if (savedGameText(loaded) != text) faults.add(step, "saved game text not byte-identical");
        // Every saved text is safe and every value fits: reading back changes nothing.
        if (!(loaded == saved)) faults.add(step, "saved game reads back as another state");
    }

    // A simulated championship match counts in the season's record only, so from the
    // championship to the new season a league warrior's season may run ahead of his career.
    const bool championshipCounted = s.championship.seed1 != 0 || s.championship.seed2 != 0 ||
                                     s.championship.seed3 != 0 || s.championship.seed4 != 0;
    auto record = [&](const std::string& who, int sw, int sl, int sk, int cw, int cl, int ck) {
        const bool careerBehind = !championshipCounted && (cw < sw || cl < sl || ck < sk);
        if (careerBehind || sk > sw || ck > cw)
            faults.add(step, who + " record " + std::to_string(sw) + "-" + std::to_string(sl) +
                                 "-" + std::to_string(sk) + " career " + std::to_string(cw) + "-" +
                                 std::to_string(cl) + "-" + std::to_string(ck));
    };
    for (int k = 1; k <= RosterSlots; ++k) {
        const RosterWarrior& w = s.roster[k];
        if (w.isEmpty()) continue;
        record("roster " + std::to_string(k), w.seasonWins, w.seasonLosses, w.seasonKills,
               w.careerWins, w.careerLosses, w.careerKills);
    }
    for (int k = 1; k <= LeagueSlots; ++k) {
        const LeagueWarrior& w = s.league[k];
        record("league " + std::to_string(k), w.seasonWins, w.seasonLosses, w.seasonKills,
               w.careerWins, w.careerLosses, w.careerKills);
    }
    // What the file does not hold: the championship's seeds and the day's working values.
    for (const std::int32_t seed :
         {s.championship.seed1, s.championship.seed2, s.championship.seed3, s.championship.seed4})
        if (seed < 0 || (seed > LeagueSlots && seed != ChampionshipPlayerSeed))
            faults.add(step, "championship seed " + std::to_string(seed));
    if (s.dayLedger.battleAttitude < 0 || s.dayLedger.battleAttitude > 3)
        faults.add(step, "battle attitude " + std::to_string(s.dayLedger.battleAttitude));
    if (s.dayLedger.brewBonusSlot < 0 || s.dayLedger.brewBonusSlot > LeagueSlots)
        faults.add(step, "brew bonus slot " + std::to_string(s.dayLedger.brewBonusSlot));
    if (s.ui.trainingSlot < 0 || s.ui.trainingSlot > RosterSlots)
        faults.add(step, "training slot " + std::to_string(s.ui.trainingSlot));
}

// A player who clicks at random among what the screens show, through their rules. His own
// draws come from his own source, so the game's draws stay the game's.
class RandomPlayer : public SteadyPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : pick_(seed) {}

    void beforeDay(GameState& s, RandomSource& rng, const TextLists& lists) override
    {
        SteadyPlayer::beforeDay(s, rng, lists);
        roster(s, rng, lists);
        shops(s, rng);
        hub(s, rng);
        if (chance(60)) chooseAttitude(s, pick_.randomInt(1, 3));
    }

    void contractPhase(GameState& s, RandomSource& rng) override
    {
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const ContractPhaseView view = contractPhaseView(s);
            const ContractRow& row = view.rows[static_cast<std::size_t>(slot - 1)];
            if (row.shown && row.release && chance(10)) {
                releaseAtSeasonEnd(s, rng, slot);
                continue;
            }
            if (!row.negotiate || chance(15)) continue;  // some are let go unheard
            const ContractTalk talk = openContractTalk(s, rng, slot);
            std::vector<int> offers;
            for (int k = 1; k <= ContractOfferSlots; ++k)
                if (talk.offered[static_cast<std::size_t>(k - 1)]) offers.push_back(k);
            if (!offers.empty() && chance(85))
                acceptContractOffer(s, slot, offers[pickIndex(offers.size())]);
            else
                declineContract(s, slot);
        }
    }

    int draftPick(const GameState&) override { return chance(80) ? pick_.randomInt(1, 5) : 0; }

    void spendRatingPoints(GameState& s) override
    {
        const ManagerRating ratings[] = {ManagerRating::Loyalty, ManagerRating::Performance,
                                         ManagerRating::Development, ManagerRating::Healing};
        for (int tries = 0; tries < 12 && s.ui.scratchIndex > 0; ++tries)
            spendRatingPoint(s, ratings[pick_.randomInt(0, 3)]);
    }

private:
    bool chance(int percent) { return pick_.randomInt(1, 100) <= percent; }
    std::size_t pickIndex(std::size_t n)
    {
        return static_cast<std::size_t>(pick_.randomInt(0, static_cast<int>(n) - 1));
    }
    int availableOthers(const GameState& s, int slot) const
    {
        int n = 0;
        for (int k = 1; k <= RosterSlots; ++k)
            if (k != slot && !s.roster[k].isEmpty() && s.roster[k].daysAway <= 0) ++n;
        return n;
    }

    // The roster screen and its pop-ups: the pool, releases, the primary, training plans,
    // quests and the brew lab.
    void roster(GameState& s, RandomSource& rng, const TextLists& lists)
    {
        const PoolView pool = freePoolView(s);
        for (int agent = 1; agent <= FreeAgentSlots; ++agent)
            if (pool[static_cast<std::size_t>(agent - 1)].signable && chance(8))
                signFreeAgent(s, agent);
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const RowButtons b = rowButtons(s, slot);
            if (b.release && availableOthers(s, slot) > 0 && chance(2)) {
                releaseWarrior(s, rng, slot);
                continue;
            }
            if (b.primary && chance(30)) choosePrimary(s, slot);
            if (b.train && chance(15)) {
                clickTrainingBox(s, slot, pick_.randomInt(0, TrainingAllStatsIndex - 1),
                                 chance(40));
            }
            if (b.stopTraining && chance(3)) stopTraining(s, slot);
            // A quest never sends the last warrior who could fight away: nobody could then
            // begin a day, and the days away only run down when one is played.
            if (b.quest && availableOthers(s, slot) > 0 && chance(4))
                assignQuest(s, rng, lists, slot, pick_.randomInt(1, QuestOfferSlots));
        }
        if (panelView(s).brewButton && chance(12))
            drinkBrew(s, rng, lists, dialogs_, pick_.randomInt(1, BrewOfferSlots));
    }

    // The armory and the ludus upgrades.
    void shops(GameState& s, RandomSource&)
    {
        for (int row = 1; row <= RosterSlots; ++row) {
            if (s.roster[row].isEmpty()) continue;
            if (chance(10)) {
                const int k = pick_.randomInt(1, ShopWeaponSlots);
                if (canSelectShopWeapon(s, k)) buyWeapon(s, k, row);
            }
            if (chance(10)) repairWeapon(s, row);
            if (chance(1)) discardWeapon(s, row);
        }
        for (int k = 1; k <= UpgradeOfferSlots; ++k)
            if (upgradeOfferOpen(s, k) && chance(10)) buyUpgrade(s, k);
    }

    // The hub: favours, promotions, the schedule's bets and the bribe.
    void hub(GameState& s, RandomSource& rng)
    {
        for (int k = 1; k <= FavorOfferSlots; ++k)
            if (canBuyFavour(s, k) && chance(15)) buyFavour(s, rng, k);
        for (int row = 1; row <= 6; ++row)
            if (chance(6)) togglePromotion(s, row);
        if (betIconsShown(s)) {
            for (int match = 1; match <= RivalMatchSlots; ++match) {
                if (!chance(20)) continue;
                const BetPanel panel = toggleBetPanel(s, match);
                if (!panel.open) continue;
                const std::int32_t side = pick_.randomInt(1, 2);
                const std::size_t stake = static_cast<std::size_t>(pick_.randomInt(0, 2));
                if (panel.stakes[stakeButton(side, stake)])
                    placeBet(s, match, side, BetStakes[stake]);
            }
        }
        if (bribeControls(s) == BribeControls::Offer && chance(30)) payBribe(s);
    }

    SeededRandom pick_;
    YesDialogs dialogs_;
};

// A player who checks the invariants after every step and keeps the first faults.
class CheckedPlayer final : public RandomPlayer {
public:
    CheckedPlayer(std::uint64_t seed, SoakFaults& faults) : RandomPlayer(seed), faults_(faults) {}
    void afterStep(const GameState& s, const char* step) override
    {
        if (faults_.lines.size() > 20) return;
        std::ostringstream where;
        where << "season " << s.calendar.season << " day " << s.calendar.day << " " << step;
        // The manager screen saves on the hub, between match days: after a new game, a
        // regular day that did not end the season, and the new season's development screen.
        const std::string name = step;
        const bool betweenMatchDays = name == "new game" || name == "setu2" ||
                                      (name == "day" && s.calendar.day < s.calendar.seasonEndDay);
        checkInvariants(s, where.str(), faults_, betweenMatchDays);
        checkSincePreviousStep(s, where.str(), std::string(step) == "champ" ? 1 : 0);
        remember(s);
    }

private:
    struct Seen {
        std::string name;
        int wins = 0, losses = 0, kills = 0;
    };

    // The halls only grow (a full one rewrites entry 1); a warrior who stays keeps his career;
    // one who died since is in the Memorial with the career he had, at most the one loss that
    // killed him more, and no win but those of the step's earlier matches (`earlierWins`: the
    // championship's semi-final before a fatal final).
    void checkSincePreviousStep(const GameState& s, const std::string& step, int earlierWins)
    {
        if (!previous_) return;
        if (filledEntries(s.memorial) < memorialCount_)
            faults_.add(step, "the Memorial lost an entry");
        if (filledEntries(s.tome) < tomeCount_) faults_.add(step, "the Tome lost an entry");
        for (int k = 1; k <= RosterSlots; ++k) {
            const Seen& before = roster_[static_cast<std::size_t>(k - 1)];
            if (before.name.empty()) continue;
            const RosterWarrior& w = s.roster[k];
            if (w.name == before.name) {
                if (w.careerWins < before.wins || w.careerLosses < before.losses ||
                    w.careerKills < before.kills)
                    faults_.add(step, "roster " + std::to_string(k) + " " + w.name +
                                          " lost part of his career record");
                continue;
            }
            for (int e = 1; e <= HallSlots; ++e) {
                const MemorialEntry& m = s.memorial[e];
                if (m.name != before.name || memorial_[static_cast<std::size_t>(e - 1)] == m.name)
                    continue;
                if (m.careerWins < before.wins || m.careerWins > before.wins + earlierWins ||
                    m.careerKills < before.kills || m.careerKills > before.kills + earlierWins ||
                    m.careerLosses < before.losses || m.careerLosses > before.losses + 1)
                    faults_.add(
                        step,
                        "Memorial entry " + m.name + " " + std::to_string(m.careerWins) + "-" +
                            std::to_string(m.careerLosses) + "-" + std::to_string(m.careerKills) +
                            ", career was " + std::to_string(before.wins) + "-" +
                            std::to_string(before.losses) + "-" + std::to_string(before.kills));
            }
        }
    }
    void remember(const GameState& s)
    {
        previous_ = true;
        memorialCount_ = filledEntries(s.memorial);
        tomeCount_ = filledEntries(s.tome);
        for (int k = 1; k <= RosterSlots; ++k) {
            const RosterWarrior& w = s.roster[k];
            roster_[static_cast<std::size_t>(k - 1)] = {w.name, w.careerWins, w.careerLosses,
                                                        w.careerKills};
        }
        for (int e = 1; e <= HallSlots; ++e)
            memorial_[static_cast<std::size_t>(e - 1)] = s.memorial[e].name;
    }

    SoakFaults& faults_;
    bool previous_ = false;
    int memorialCount_ = 0, tomeCount_ = 0;
    std::array<Seen, RosterSlots> roster_{};
    std::array<std::string, HallSlots> memorial_{};
};

struct SoakRun {
    int seasons = 0;    // seasons completed
    int days = 0;       // regular days played
    int stalled = 0;    // 1 = the game stopped in a season in which nobody could fight
    std::string stall;  // where and how it stopped
    int schoolTitles = 0;
    SoakFaults faults;
};

// One whole game from a seed: a new game of the seed's season length, then `seasons` years,
// each checked: the season number up by one, one more champion in the Tome (or entry 1
// rewritten once the Tome is full), nine league warriors. A game ends early, as a stall and
// not a fault, when every warrior left is away and the gold signs nobody: no day can then
// begin, and days away only run down at a day's end.
inline SoakRun soakGame(std::uint64_t seed, int seasons, const TextLists& lists)
{
    SoakRun run;
    GameState s;
    SeededRandom rng(seed);
    const std::int32_t lengths[] = {SeasonEndDayQuick, SeasonEndDayMedium, SeasonEndDayDefault};
    startNewGame(s, rng, lists, lengths[seed % 3]);
    CheckedPlayer player(seed ^ 0x9e3779b97f4a7c15ULL, run.faults);
    player.afterStep(s, "new game");
    for (int year = 0; year < seasons && run.faults.empty(); ++year) {
        const int season = s.calendar.season;
        const int tome = filledEntries(s.tome);
        const SeasonPlayed played = playYear(s, rng, lists, attacks::arenaAttacks(), player);
        run.days += played.daysPlayed;
        if (played.championshipScreen.empty()) {
            ++run.stalled;
            std::ostringstream what;
            what << "season " << season << " stalled on day " << s.calendar.day
                 << ": nobody can fight;";
            for (int k = 1; k <= RosterSlots; ++k) {
                const RosterWarrior& w = s.roster[k];
                what << " slot " << k << " ";
                if (w.isEmpty())
                    what << "empty";
                else
                    what << "away " << w.daysAway << " quest '" << w.questKind << "' injury '"
                         << w.injury << "' " << w.injuryDays << "d";
            }
            what << ", gold " << s.ludus.gold;
            run.stall = what.str();
            break;
        }
        ++run.seasons;
        if (played.champion.school) ++run.schoolTitles;
        const std::string where = "end of season " + std::to_string(season);
        if (s.calendar.season != season + 1)
            run.faults.add(where, "season number " + std::to_string(s.calendar.season));
        const int tomeNow = filledEntries(s.tome);
        if (tome < HallSlots ? tomeNow != tome + 1 : tomeNow != HallSlots)
            run.faults.add(where, "Tome holds " + std::to_string(tomeNow));
        if (played.champion.tomeEntry == 0 ||
            s.tome[played.champion.tomeEntry].name != played.champion.name ||
            s.tome[played.champion.tomeEntry].season != season)
            run.faults.add(where, "the champion " + played.champion.name + " is not in the Tome");
        if (leagueWarriors(s) != LeagueSlots) run.faults.add(where, "league not nine");
        if (s.calendar.day != 1) run.faults.add(where, "the new season is not on day 1");
    }
    return run;
}

}  // namespace corvale::test
