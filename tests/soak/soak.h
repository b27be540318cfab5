#pragma once

// The soak: whole games from a seed, played by a random but legal player who picks among what
// the screens offer through the rules the screens call (the rescue too, when nobody can
// fight), with the game's invariants checked after every day and every step of a season's
// end: the values and the saved game, how the records relate (stat bookkeeping, one warrior
// in one place), what changes from one step to the next (careers, the dead, the contract
// close's salaries) and the money ledger (soak/soak_ledger.h). A day that cannot begin is a
// soft-lock and fails the game. The short run is a test; the long run is corvale_soak
// (tests/soak/soak_main.cpp).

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
#include "league/schedule.h"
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
#include "roster/warrior_stats.h"
#include "season/manager_development.h"
#include "soak/soak_ledger.h"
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

// ---- How the records relate --------------------------------------------------------------

// A warrior as the checks tell him apart: names repeat (nothing keeps them unique), so his
// portrait and age come with the name.
struct WarriorKey {
    std::string name;
    int portrait = 0;
    int age = 0;
    bool operator==(const WarriorKey&) const = default;
};
template <typename W>
WarriorKey keyOf(const W& w)
{
    return {w.name, w.portrait, w.age};
}

inline constexpr const char* StatNames[] = {"Strength", "Speed", "Agility", "Durability",
                                            "Intangibles"};

// The +3s of "glory" wins a roster warrior holds on his current stats (a glory win puts them on
// no base): on Intangibles every one since he came to the slot, as nothing resets his current
// Intangibles; on Strength, Speed, Agility and Durability those since the last reset of his
// current stats to base (a cure, an injury, the end of a brew's or the Performance bonus's
// day), which ends them on all four at once.
struct GloryHeld {
    std::string name;  // whose they are
    int portrait = 0;
    int combat = 0;
    int intangibles = 0;
};
using GloryBook = std::array<GloryHeld, RosterSlots>;

// What roster slot k's current value of stat holds on top of his base, the owned upgrades, the
// favour boost and today's brew.
inline int unexplainedBoost(const GameState& s, int k, Stat stat)
{
    const RosterWarrior& w = s.roster[k];
    const std::array<int, 4> brew = {w.brewBoostStrength, w.brewBoostSpeed, w.brewBoostAgility,
                                     w.brewBoostDurability};
    const auto i = static_cast<std::size_t>(stat);
    const int boost = w.brewTaken > 0 && i < brew.size() ? brew[i] : 0;
    return currentStat(w, stat) - baseStat(w, stat) - lastingStatBonus(s, k, stat) - boost;
}

// The book after a step: a warrior new to his slot holds nothing; a glory win of the step adds 3
// on all five; where the four combat stats hold nothing of it any more, a reset has ended it.
inline void updateGloryBook(GloryBook& book, const GameState& s, int gloryWinner)
{
    for (int k = 1; k <= RosterSlots; ++k) {
        GloryHeld& held = book[static_cast<std::size_t>(k - 1)];
        const RosterWarrior& w = s.roster[k];
        if (w.name != held.name || w.portrait != held.portrait) held = {w.name, w.portrait, 0, 0};
        if (w.isEmpty()) continue;
        if (k == gloryWinner) {
            held.combat += GloryBonus;
            held.intangibles += GloryBonus;
        }
        bool reset = true;
        for (const Stat stat : CombatStats) reset = reset && unexplainedBoost(s, k, stat) == 0;
        if (reset) held.combat = 0;
    }
}

// Every roster warrior's current stats are his base, the school's owned upgrades of the stat,
// the favour boost his slot holds, today's brew boost while he holds it and the glory wins'
// 3s the book says he holds, nothing else. No league warrior's Strength, Speed, Agility or
// Durability is below 0, but for Rig The Match's 5 taken from one who had less.
inline void checkStatBookkeeping(const GameState& s, const std::string& step, SoakFaults& faults,
                                 const GloryBook& glory)
{
    for (int k = 1; k <= RosterSlots; ++k) {
        const RosterWarrior& w = s.roster[k];
        if (w.isEmpty()) continue;
        const GloryHeld& held = glory[static_cast<std::size_t>(k - 1)];
        const bool his = held.name == w.name && held.portrait == w.portrait;
        for (const Stat stat : AllStats) {
            const auto i = static_cast<std::size_t>(stat);
            const int gloryHeld = !his                        ? 0
                                  : stat == Stat::Intangibles ? held.intangibles
                                                              : held.combat;
            const int boost = unexplainedBoost(s, k, stat);
            if (boost != gloryHeld)
                faults.add(step, "roster " + std::to_string(k) + " " + w.name + " " + StatNames[i] +
                                     " " + std::to_string(currentStat(w, stat)) + ", its base " +
                                     std::to_string(baseStat(w, stat)) + " and boosts make " +
                                     std::to_string(currentStat(w, stat) - boost + gloryHeld));
        }
    }
    for (int k = 1; k <= LeagueSlots; ++k) {
        const LeagueWarrior& w = s.league[k];
        const int rigged = s.dayLedger.riggedSlot == k ? RigTheMatchPoints : 0;
        for (const int stat : {w.strength, w.speed, w.agility, w.durability})
            if (stat + rigged < 0)
                faults.add(step, "league " + std::to_string(k) + " " + w.name + " has a stat of " +
                                     std::to_string(stat));
    }
}

// A league warrior's Strength, Speed, Agility and Durability with what an injury in force holds
// of them: what his cure gives back.
inline std::array<int, 4> wholeCombatStats(const LeagueWarrior& w)
{
    const bool injured = w.injury != InjuryHealthy;
    const auto held = [&](int loss) { return injured ? loss : 0; };
    return {w.strength + held(w.injuryStrengthLoss), w.speed + held(w.injurySpeedLoss),
            w.agility + held(w.injuryAgilityLoss), w.durability + held(w.injuryDurabilityLoss)};
}

// Over a regular day a league warrior who is still in his slot keeps his stats with what his
// injury holds of them (an injury moves points into it, a cure gives them back), but for the
// day's bonuses: the "brew" day's +25 taken back from the warrior who held it and given to the
// next opponent, Rig The Match's 5 given back and taken from the next, a glory win's 3. So an
// injury taken while holding a bonus leaves him, when it heals, with his own stats.
inline void checkLeagueStatsOverADay(const GameState& start, const GameState& end, int gloryWinner,
                                     const std::string& step, SoakFaults& faults)
{
    for (int k = 1; k <= LeagueSlots; ++k) {
        const LeagueWarrior& was = start.league[k];
        const LeagueWarrior& is = end.league[k];
        if (is.name != was.name || is.portrait != was.portrait) continue;  // killed, replaced
        const auto in = [k](int slot) { return slot == k ? 1 : 0; };
        const int change =
            GloryBonus * in(gloryWinner) +
            BrewMatchBonus * (in(end.dayLedger.brewBonusSlot) - in(start.dayLedger.brewBonusSlot)) +
            RigTheMatchPoints * (in(start.dayLedger.riggedSlot) - in(end.dayLedger.riggedSlot));
        const std::array<int, 4> before = wholeCombatStats(was), after = wholeCombatStats(is);
        for (std::size_t i = 0; i < before.size(); ++i)
            if (after[i] != before[i] + change)
                faults.add(step, "league " + std::to_string(k) + " " + is.name + "'s " +
                                     StatNames[i] + " with what his injury holds went " +
                                     std::to_string(before[i]) + " to " + std::to_string(after[i]) +
                                     ", the day's bonuses make " +
                                     std::to_string(before[i] + change));
    }
}

// One warrior stands in one place: the roster, the league, the free-agent pool, and the
// academy's recruits while the draft is open (a drafted recruit's entry stays as it was).
inline void checkOneWarriorInOnePlace(const GameState& s, const std::string& step,
                                      SoakFaults& faults, bool draftOpen)
{
    std::vector<std::pair<WarriorKey, std::string>> seen;
    auto place = [&](const WarriorKey& key, const std::string& where) {
        if (key.name.empty()) return;
        for (const auto& [other, at] : seen)
            if (other == key) faults.add(step, key.name + " is both " + at + " and " + where);
        seen.emplace_back(key, where);
    };
    for (int k = 1; k <= RosterSlots; ++k) place(keyOf(s.roster[k]), "roster " + std::to_string(k));
    for (int k = 1; k <= LeagueSlots; ++k) place(keyOf(s.league[k]), "league " + std::to_string(k));
    for (int k = 1; k <= FreeAgentSlots; ++k)
        place(keyOf(s.freeAgents[k]), "free agent " + std::to_string(k));
    if (draftOpen)
        for (int k = 1; k <= DraftRecruitSlots; ++k)
            place(keyOf(s.draftRecruits[k]), "recruit " + std::to_string(k));
}

// Where a step stands: whether the manager screen can save there (between match days), and
// whether the academy's recruits stand for the draft.
struct StepPlace {
    bool betweenMatchDays = false;
    bool draftOpen = false;
};

// What holds after every step: the values the rules can use (savedGameValueProblem, the load's
// own check) and, at the steps the manager screen can save at, the day it saves
// (savedGameDayProblem); gold never below 0; the saved game reading back as the state it
// holds and writing the same bytes; records that add up; and the relations above.
inline void checkInvariants(const GameState& s, const std::string& step, SoakFaults& faults,
                            StepPlace place, const GloryBook& glory = {})
{
    if (const auto problem = savedGameValueProblem(s)) faults.add(step, "value: " + *problem);
    if (place.betweenMatchDays)
        if (const auto problem = savedGameDayProblem(s)) faults.add(step, "day: " + *problem);
    if (s.ludus.gold < 0) faults.add(step, "gold below 0: " + std::to_string(s.ludus.gold));

    // The file holds the state without today's "brew" bonus (savedGameState), and its day notes
    // say so, so the reading gives the bonus back. The items are read without the load's
    // checks, which the lines above make.
    const std::string text = savedGameText(s);
    GameState loaded = savedGameState(s);
    std::string error;
    if (!parseSavedGameItems(text, loaded, &error)) {
        faults.add(step, "saved game does not read back: " + error);
    } else {
        if (savedGameText(loaded) != text) faults.add(step, "saved game text not byte-identical");
        // Every saved text is safe and every value fits: reading back changes nothing.
        if (!(loaded == s)) faults.add(step, "saved game reads back as another state");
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

    checkStatBookkeeping(s, step, faults, glory);
    checkOneWarriorInOnePlace(s, step, faults, place.draftOpen);
}

// A player who clicks at random among what the screens show, through their rules. His own
// draws come from his own source, so the game's draws stay the game's.
class RandomPlayer : public SteadyPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed, MoneyLedger* ledger = nullptr)
        : pick_(seed), adventurous_(pick_.randomInt(1, 4) == 1), ledger_(ledger)
    {
    }

    void beforeDay(GameState& s, RandomSource& rng, const TextLists& lists) override
    {
        roster(s, rng, lists);
        shops(s, rng);
        hub(s, rng);
        if (chance(60)) chooseAttitude(s, pick_.randomInt(1, 3));
        // Last, whatever the clicks left (a brew may have killed the only fighter): the way on
        // when nobody can fight.
        RescueTaken taken;
        click(s, "the rescue", [&] {
            taken = takeTheRescue(s, rng, lists);
            return Money{-taken.paid};
        });
        rescues.releases += taken.released ? 1 : 0;
        rescues.drawn += taken.drawn ? 1 : 0;
        rescues.signings += taken.signed_ ? 1 : 0;
    }

    struct Rescues {
        int signings = 0;  // rescue agents signed
        int releases = 0;  // of them after the release of an away warrior
        int drawn = 0;     // of them drawn into an empty pool
    } rescues;

    void contractPhase(GameState& s, RandomSource& rng) override
    {
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const ContractPhaseView view = contractPhaseView(s);
            const ContractRow& row = view.rows[static_cast<std::size_t>(slot - 1)];
            if (row.shown && row.release && chance(10)) {
                const double payout = contractPayout(s.roster[slot]);
                click(s, "a release at the season's end",
                      [&] { return Money{releaseAtSeasonEnd(s, rng, slot) ? -payout : 0}; });
                continue;
            }
            if (!row.negotiate || chance(15)) continue;  // some are let go unheard
            ContractTalk talk;
            click(s, "the contract talk", [&] {
                talk = openContractTalk(s, rng, slot);
                return Money{};
            });
            std::vector<int> offers;
            for (int k = 1; k <= ContractOfferSlots; ++k)
                if (talk.offered[static_cast<std::size_t>(k - 1)]) offers.push_back(k);
            if (!offers.empty() && chance(85)) {
                const int seasons = offers[pickIndex(offers.size())];
                const double price = s.contractOffers[seasons].goldPerSeason;
                click(s, "a renewal",
                      [&] { return Money{acceptContractOffer(s, slot, seasons) ? -price : 0}; });
            } else {
                declineContract(s, slot);
            }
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

protected:
    // Where a fault is found, for the ledger's lines.
    static std::string where(const GameState& s, const std::string& step)
    {
        std::ostringstream at;
        at << "season " << s.calendar.season << " day " << s.calendar.day << " " << step;
        return at.str();
    }

private:
    // A click on a screen: `act` makes it and returns the money it should have moved (the
    // price the screen showed, nothing when the click is refused).
    template <typename Act>
    void click(GameState& s, const std::string& what, Act act)
    {
        const Money expected = act();
        if (ledger_) ledger_->expect(s, where(s, what), expected);
    }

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
        for (int agent = 1; agent <= FreeAgentSlots; ++agent) {
            if (!pool[static_cast<std::size_t>(agent - 1)].signable ||
                !chance(adventurous_ ? 40 : 8))
                continue;
            // The price the pool's row names.
            const double price =
                figureAfter(pool[static_cast<std::size_t>(agent - 1)].feeLine, "Signing Fee: ");
            click(s, "a signing", [&] { return Money{signFreeAgent(s, agent) ? -price : 0}; });
        }
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            const RowButtons b = rowButtons(s, slot);
            // Now and then the last warrior who could fight goes too, and the rescue follows.
            const bool others = availableOthers(s, slot) > 0 || chance(40);
            if (b.release && others && chance(adventurous_ ? 10 : 2)) {
                click(s, "a release", [&] { return Money{-releaseWarrior(s, rng, slot).payout}; });
                continue;
            }
            if (b.primary && chance(30)) choosePrimary(s, slot);
            if (b.train && chance(15)) {
                clickTrainingBox(s, slot, pick_.randomInt(0, TrainingAllStatsIndex - 1),
                                 chance(40));
            }
            if (b.stopTraining && chance(3)) stopTraining(s, slot);
            if (b.quest && others && chance(adventurous_ ? 25 : 4))
                assignQuest(s, rng, lists, slot, pick_.randomInt(1, QuestOfferSlots));
        }
        if (panelView(s).brewButton && chance(12)) {
            const int offer = pick_.randomInt(1, BrewOfferSlots);
            const int slot = s.ludus.primarySlot;
            const RosterWarrior drinker = s.roster[slot];
            const double price = s.brewOffers[offer].price;
            click(s, "a brew", [&] {
                if (drinkBrew(s, rng, lists, dialogs_, offer) == DrinkOutcome::NotDrunk)
                    return Money{};
                // A brew that kills pays half the rest of the contract.
                const bool died = s.roster[slot].isEmpty();
                return Money{-price - (died ? deathContractPayout(drinker) : 0)};
            });
        }
    }

    // The armory and the ludus upgrades.
    void shops(GameState& s, RandomSource&)
    {
        for (int row = 1; row <= RosterSlots; ++row) {
            if (s.roster[row].isEmpty()) continue;
            if (chance(10)) {
                const int k = pick_.randomInt(1, ShopWeaponSlots);
                const double price = s.shopWeapons[k].price;
                if (canSelectShopWeapon(s, k))
                    click(s, "a weapon", [&] { return Money{buyWeapon(s, k, row) ? -price : 0}; });
            }
            if (chance(10)) {
                const double cost = repairCost(s.roster[row]);
                click(s, "a repair", [&] { return Money{repairWeapon(s, row) ? -cost : 0}; });
            }
            if (chance(1)) click(s, "a discard", [&] { return discardWeapon(s, row), Money{}; });
        }
        for (int k = 1; k <= UpgradeOfferSlots; ++k) {
            if (!upgradeOfferOpen(s, k) || !chance(10)) continue;
            const double price = s.upgradeOffers[k].price;
            click(s, "a school upgrade", [&] { return Money{buyUpgrade(s, k) ? -price : 0}; });
        }
    }

    // The hub: favours, promotions, the schedule's bets and the bribe.
    void hub(GameState& s, RandomSource& rng)
    {
        for (int k = 1; k <= FavorOfferSlots; ++k) {
            if (!canBuyFavour(s, k) || !chance(15)) continue;
            const double cost = s.favorOffers[k].influenceCost;
            click(s, "a favour", [&] { return Money{0, buyFavour(s, rng, k) ? -cost : 0}; });
        }
        for (int row = 1; row <= 6; ++row) {
            if (!chance(6)) continue;
            // Ticked, it costs its Influence; unticked, it gives it back.
            const double cost = Promotions[static_cast<std::size_t>(row - 1)].influenceCost;
            const double sign = promotionBought(s, row) ? 1 : -1;
            click(s, "a promotion", [&] {
                return Money{0, togglePromotion(s, row) ? sign * cost : 0};
            });
        }
        if (betIconsShown(s)) {
            for (int match = 1; match <= RivalMatchSlots; ++match) {
                if (!chance(20)) continue;
                const BetPanel panel = toggleBetPanel(s, match);
                if (!panel.open) continue;
                const std::int32_t side = pick_.randomInt(1, 2);
                const std::size_t stake = static_cast<std::size_t>(pick_.randomInt(0, 2));
                // The stake is only taken when the match is settled.
                if (panel.stakes[stakeButton(side, stake)])
                    click(s, "a bet",
                          [&] { return placeBet(s, match, side, BetStakes[stake]), Money{}; });
            }
        }
        if (bribeControls(s) == BribeControls::Offer && chance(30)) {
            const double bribe = s.dayLedger.bribeOffer;
            click(s, "the bribe", [&] { return Money{payBribe(s) ? -bribe : 0}; });
        }
    }

    SeededRandom pick_;
    // One game in four is played by a player who sends his warriors away, signs and lets go
    // far more often, so the pool runs dry and the roster empties or goes away for the rescue.
    bool adventurous_;
    YesDialogs dialogs_;
    MoneyLedger* ledger_;
};

// ---- From one step to the next -------------------------------------------------------------

// A warrior killed since the last step (a new Memorial entry of a death) is on neither the
// roster nor in the league any more. He is told from a namesake by his portrait and by the
// career the entry keeps (his own, up to the step's matches).
inline void checkTheDeadAreGone(const GameState& before, const GameState& after,
                                const std::string& step, SoakFaults& faults)
{
    for (int e = 1; e <= HallSlots; ++e) {
        const MemorialEntry& m = after.memorial[e];
        const bool death = m.fate == FateKilledInBattle || m.fate == FateKilledByBrew ||
                           m.fate == FateMagicPoisoning;
        if (m.isEmpty() || !death || m == before.memorial[e]) continue;
        const auto couldBeHim = [&](const auto& w) {
            return w.name == m.name && w.careerWins <= m.careerWins &&
                   w.careerLosses <= m.careerLosses && w.careerKills <= m.careerKills &&
                   m.careerLosses <= w.careerLosses + 1;
        };
        const auto stillThere = [&](const auto& was, const auto& place, const char* where) {
            for (int k = 1; k <= place.count; ++k) {
                const auto& w = place[k];
                if (w.name == was.name && w.portrait == was.portrait &&
                    w.careerWins >= was.careerWins && w.careerLosses >= was.careerLosses)
                    faults.add(step, m.name + " died (" + m.fate + ") but is still " + where + " " +
                                         std::to_string(k));
            }
        };
        const auto gone = [&](const auto& w) {
            if (!couldBeHim(w)) return;
            stillThere(w, after.roster, "roster");
            stillThere(w, after.league, "league");
        };
        for (const RosterWarrior& w : before.roster) gone(w);
        for (const LeagueWarrior& w : before.league) gone(w);
    }
}

// The contract close pays next season's salaries: every warrior who stays has a contract for
// the new season and is paid for it, at his salary unless he was renewed in the talks (paid
// there); every other warrior is gone; no debt is left. Returns the salaries the close owes.
inline Money contractCloseSalaries(const GameState& before, const GameState& after,
                                   const std::string& step, SoakFaults& faults)
{
    double due = 0;
    for (int k = 1; k <= RosterSlots; ++k) {
        const RosterWarrior& was = before.roster[k];
        const RosterWarrior& is = after.roster[k];
        if (is.isEmpty()) continue;
        if (is.name != was.name || is.portrait != was.portrait) {
            faults.add(step, "the close brought " + is.name + " into roster " + std::to_string(k));
            continue;
        }
        if (is.contractSeasons < 1)
            faults.add(step, is.name + " stays without a contract for the new season");
        if (was.contractSettled != 1) due += was.salary;
    }
    if (after.ludus.gold < 0) faults.add(step, "the close left a debt");
    return {-due};
}

// A player who checks the invariants after every step and keeps the first faults, and keeps
// the books of the school's money through every click and step (soak/soak_ledger.h).
class CheckedPlayer final : public RandomPlayer {
public:
    CheckedPlayer(std::uint64_t seed, SoakFaults& faults)
        : RandomPlayer(seed, &ledger_), faults_(faults), ledger_(faults)
    {
    }
    void afterStep(const GameState& s, const char* step) override
    {
        if (faults_.lines.size() > 20) return;
        const std::string at = where(s, step);
        const std::string name = step;
        // The manager screen saves on the hub, between match days: after a new game, a
        // regular day that did not end the season, and the new season's development screen.
        const bool betweenMatchDays = name == "new game" || name == "setu2" ||
                                      (name == "day" && s.calendar.day < s.calendar.seasonEndDay);
        // The recruits stand for the draft from the close that makes them to the pick.
        const bool draftOpen =
            name == "contract close" && last_ && s.calendar.season == last_->calendar.season;
        // The day's glory win into the book, and the resets since the last step out of it,
        // before the stats are checked against it.
        const bool day = name == "day" && dayStart_;
        updateGloryBook(glory_, s, day ? gloryWinner_.roster : 0);
        if (day) checkLeagueStatsOverADay(*dayStart_, s, gloryWinner_.league, at, faults_);
        dayStart_.reset();
        gloryWinner_ = {};
        checkInvariants(s, at, faults_,
                        {.betweenMatchDays = betweenMatchDays, .draftOpen = draftOpen}, glory_);
        checkSincePreviousStep(s, at, name == "champ" ? 1 : 0);
        if (last_) {
            checkTheDeadAreGone(*last_, s, at, faults_);
            checkStepMoney(*last_, s, name, at);
        } else {
            ledger_.open(s);
        }
        last_ = s;
        remember(s);
    }

    // The day, its day end watched step by step for the ledger.
    HeadlessDay playDay(GameState& s, RandomSource& rng, const TextLists& lists,
                        AttackRoutines& attacks) override
    {
        dayStart_ = s;
        LedgerDay watched(s, rng, lists, ledger_, where(s, "day"));
        const HeadlessDay day = playHeadlessDay(s, rng, lists, attacks, watched);
        watched.finish(day);
        gloryWinner_ = watched.gloryWinner();
        return day;
    }

private:
    struct Seen {
        std::string name;
        int portrait = 0;
        int wins = 0, losses = 0, kills = 0;
    };

    // What a step of the season's end pays or charges beyond the clicks made in it (a day's
    // own stretches are booked by LedgerDay).
    void checkStepMoney(const GameState& before, const GameState& s, const std::string& step,
                        const std::string& at)
    {
        if (step == "champ") {
            // The school's championship matches: booked where no favour and no death of its
            // fighter can move money in them.
            const int fighter = before.ludus.primarySlot;
            const bool fought = before.roster.inRange(fighter) && !before.roster[fighter].isEmpty();
            const bool died = fought && s.roster[fighter].isEmpty();
            if (fought && (fightMovesGold(before) || died))
                ledger_.open(s);
            else
                ledger_.expect(s, at, {});
        } else if (step == "winner") {
            // The school's champion is paid his prize.
            const int fighter = before.ludus.primarySlot;
            bool schoolChampion = false;
            for (int e = 1; e <= HallSlots; ++e)
                if (!(s.tome[e] == before.tome[e]) && before.roster.inRange(fighter) &&
                    !before.roster[fighter].isEmpty())
                    schoolChampion = s.tome[e].name == before.roster[fighter].name;
            ledger_.expect(s, at, {schoolChampion ? SchoolChampionPrize : 0.0});
        } else if (step == "contract close") {
            ledger_.expect(s, at, contractCloseSalaries(before, s, at, faults_));
        } else if (step == "eos2") {
            int drafted = 0;
            for (int k = 1; k <= RosterSlots; ++k)
                drafted += before.roster[k].isEmpty() && !s.roster[k].isEmpty() ? 1 : 0;
            ledger_.expect(s, at, {-static_cast<double>(DraftSalary) * drafted});
        } else if (step == "setu2") {
            ledger_.expect(
                s, at,
                missionRewardDue(before) ? LedgerDay::missionRewardMoney(before.mission) : Money{});
        } else {
            ledger_.expect(s, at, {});
        }
    }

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
            if (w.name == before.name && w.portrait == before.portrait) {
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
            roster_[static_cast<std::size_t>(k - 1)] = {w.name, w.portrait, w.careerWins,
                                                        w.careerLosses, w.careerKills};
        }
        for (int e = 1; e <= HallSlots; ++e)
            memorial_[static_cast<std::size_t>(e - 1)] = s.memorial[e].name;
    }

    SoakFaults& faults_;
    MoneyLedger ledger_;
    std::optional<GameState> last_;
    std::optional<GameState> dayStart_;  // the day as its match day began, after the clicks
    LedgerDay::GloryWinner gloryWinner_;
    GloryBook glory_;
    bool previous_ = false;
    int memorialCount_ = 0, tomeCount_ = 0;
    std::array<Seen, RosterSlots> roster_{};
    std::array<std::string, HallSlots> memorial_{};
};

struct SoakRun {
    int seasons = 0;  // seasons completed
    int days = 0;     // regular days played
    int stalled = 0;  // 1 = a day could not begin, with no way on: a fault
    int schoolTitles = 0;
    RandomPlayer::Rescues rescues;
    SoakFaults faults;
};

// How the soak begins the game of a seed: its season length, one of the three in turn, and the
// seed of its player's own choices.
inline std::int32_t soakSeasonLength(std::uint64_t seed)
{
    const std::int32_t lengths[] = {SeasonEndDayQuick, SeasonEndDayMedium, SeasonEndDayDefault};
    return lengths[seed % 3];
}
inline std::uint64_t soakPlayerSeed(std::uint64_t seed)
{
    return seed ^ 0x9e3779b97f4a7c15ULL;
}

// One whole game from a seed: a new game of the seed's season length, then `seasons` years,
// each checked: the season number up by one, one more champion in the Tome (or entry 1
// rewritten once the Tome is full), nine league warriors. A regular day that cannot begin
// after the player has taken the way on the screens offer (the rescue when nobody can
// fight) is a soft-lock: the game ends there with a fault.
inline SoakRun soakGame(std::uint64_t seed, int seasons, const TextLists& lists)
{
    SoakRun run;
    GameState s;
    SeededRandom rng(seed);
    startNewGame(s, rng, lists, soakSeasonLength(seed));
    CheckedPlayer player(soakPlayerSeed(seed), run.faults);
    player.afterStep(s, "new game");
    for (int year = 0; year < seasons && run.faults.empty(); ++year) {
        const int season = s.calendar.season;
        const int tome = filledEntries(s.tome);
        const SeasonPlayed played = playYear(s, rng, lists, attacks::arenaAttacks(), player);
        run.days += played.daysPlayed;
        if (played.championshipScreen.empty()) {
            ++run.stalled;
            std::ostringstream what;
            what << "day " << s.calendar.day << ";";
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
            run.faults.add("season " + std::to_string(season),
                           "soft-lock, no day can begin: " + what.str());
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
    run.rescues = player.rescues;
    return run;
}

}  // namespace corvale::test
