// What a loaded game may hold: the values no game of the rules can write are refused, so no
// later rule meets them (savedGameValueProblem), and a file holds a day between two match
// days, as the manager screen saves it (savedGameDayProblem).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/saved_game.h"
#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/media_names.h"
#include "state/tables.h"
#include "state/text_rules.h"
#include "state/world_tables.h"

namespace corvale {
namespace {

// Bounds of what a game reaches, far beyond any real game yet well inside the 32-bit fields, so
// no sum or product of the rules can overflow on them.
constexpr std::int64_t MaxSavedGold = 100'000'000;  // a fee, a salary, a bonus, a mission's gold
constexpr double MaxSavedGoldHeld = 1e15;           // gold and Influence, held exactly by a double
constexpr std::int64_t MaxContractSeasons = 99;
// Stats grow by a few points a season; a favour, a match type or a fear can take a stat near 0
// a few points below it.
constexpr std::int64_t MaxStat = 100'000;
constexpr std::int64_t MinStat = -1'000;
constexpr std::int64_t MaxCount = 10'000'000;   // careers, head-to-heads, the manager's record
constexpr std::int64_t MaxSeasonCount = 1'000;  // a season's record and league points
constexpr std::int64_t MaxSeasons = 1'000'000;  // the season number
constexpr std::int64_t MinAge = 16;             // the youngest recruit
constexpr std::int64_t MaxAge = 1'000'000;      // a year older each season
constexpr std::int64_t MaxDaysOut = 1'000;      // injuries heal and trips end within weeks
constexpr std::int64_t MaxTrainingProgress = MaxCount;
constexpr std::int64_t MaxInjuryPercent = 100;
constexpr std::int64_t MaxQuestRating = 100;  // a quest's danger and glory
constexpr int MaxTextCharacters = 32767;      // the most a line edit of the screens takes
constexpr int MaxHeadlineCharacters = 4 * MaxTextCharacters;  // a sentence around two names

std::string shown(std::string_view text)
{
    const std::string cut =
        text.size() > 24 ? std::string(text.substr(0, 24)) + "..." : std::string(text);
    return "\"" + savedGameSafeText(cut) + "\"";
}

template <typename List>
bool listed(const List& list, std::string_view value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// A field as a refusal names it: "the <text>", or the text alone where it begins with its own
// "today's"; a plural takes "are".
struct Field {
    std::string_view text;
    bool plural = false;
    Field(const char* t) : text(t) {}
    Field(std::string_view t, bool many) : text(t), plural(many) {}
};
Field many(const char* text)
{
    return {text, true};
}

// Notes the first value that no game writes; every later check is then skipped. A field is
// named as "the <field> of <record> <index>" (or "the <field>" alone), built only on failure,
// and the refusal reads as one clause: "the league points of roster warrior 1 are -1, which
// the game cannot use".
class ValueCheck {
public:
    void range(std::int64_t v, std::int64_t lo, std::int64_t hi, Field field,
               const char* record = nullptr, int index = 0)
    {
        if (problem_ || (v >= lo && v <= hi)) return;
        refuse(field, record, index, std::to_string(v));
    }
    // A number the rules take from a short list only (`listed` says whether v is on it).
    void listedNumber(std::int64_t v, bool listed, Field field, const char* record = nullptr,
                      int index = 0)
    {
        if (problem_ || listed) return;
        refuse(field, record, index, std::to_string(v));
    }
    void oneOf(std::int64_t v, std::initializer_list<std::int64_t> values, Field field,
               const char* record = nullptr, int index = 0)
    {
        listedNumber(v, std::find(values.begin(), values.end(), v) != values.end(), field, record,
                     index);
    }
    void real(double v, double lo, double hi, Field field)
    {
        if (problem_ || (std::isfinite(v) && v >= lo && v <= hi)) return;
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
        const std::string spelled = written.ec == std::errc() ? std::string(buffer, written.ptr)
                                                              : std::string("not a number");
        refuse(field, nullptr, 0, spelled);
    }
    void text(const std::string& t, int maxCharacters, Field field, const char* record = nullptr,
              int index = 0)
    {
        if (problem_ || static_cast<int>(t.size()) <= maxCharacters) return;
        const int characters = characterCount(t);
        if (characters <= maxCharacters) return;
        refuse(field, record, index, std::to_string(characters) + " characters long");
    }
    // A key the rules compare: one of `keys`, or empty where `emptyToo`.
    template <typename List>
    void key(const std::string& t, const List& keys, bool emptyToo, Field field,
             const char* record = nullptr, int index = 0)
    {
        if (problem_ || (emptyToo && t.empty()) || listed(keys, t)) return;
        refuse(field, record, index, shown(t));
    }
    // A key of the rules' own tables (`known` says whether it is one), or empty.
    void knownOrEmpty(const std::string& t, bool known, Field field, const char* record = nullptr,
                      int index = 0)
    {
        if (problem_ || t.empty() || known) return;
        refuse(field, record, index, shown(t));
    }
    void fail(const std::string& what)
    {
        if (!problem_) problem_ = what + ", which the game cannot use";
    }
    bool failed() const { return problem_.has_value(); }
    std::optional<std::string> result() const { return problem_; }

private:
    void refuse(Field field, const char* record, int index, const std::string& value)
    {
        constexpr std::string_view today = "today's ";
        std::string n = field.text.substr(0, today.size()) == today ? "" : "the ";
        n += field.text;
        if (record) n += std::string(" of ") + record + " " + std::to_string(index);
        fail(n + (field.plural ? " are " : " is ") + value);
    }
    std::optional<std::string> problem_;
};

const WeaponKind* weaponKind(std::string_view name)
{
    for (const WeaponKind& k : WeaponKinds)
        if (k.name == name) return &k;
    return nullptr;
}

const UpgradeKind* upgradeKind(std::string_view code)
{
    for (const UpgradeKind& k : UpgradeKinds)
        if (k.code == code) return &k;
    return nullptr;
}

// The largest of a weapon field over every kind, for a sold weapon or one out of the shop.
template <typename Field>
int largestOverKinds(Field field)
{
    int most = 0;
    for (const WeaponKind& k : WeaponKinds) most = std::max(most, (k.*field).max);
    return most;
}

void checkManagerAndSchool(const GameState& s, ValueCheck& c)
{
    const Manager& m = s.manager;
    c.text(m.name, ManagerNameMaxLength, "manager's name");
    // Loyalty has no floor: each release may cost a point.
    c.range(m.loyalty, -MaxCount, ManagerRatingMax, "manager's Loyalty");
    c.range(m.performance, 0, ManagerRatingMax, "manager's Performance");
    c.range(m.development, 0, ManagerRatingMax, "manager's Development");
    c.range(m.healing, 0, ManagerRatingMax, "manager's Healing");
    c.range(m.careerWins, 0, MaxCount, many("manager's career wins"));
    c.range(m.careerLosses, 0, MaxCount, many("manager's career losses"));
    c.range(m.careerKills, 0, MaxCount, many("manager's career kills"));
    c.range(m.championshipsReached, 0, MaxCount, many("manager's championships reached"));
    c.range(m.championshipsWon, 0, MaxCount, many("manager's championships won"));

    const Ludus& l = s.ludus;
    c.real(l.gold, -MaxSavedGoldHeld, MaxSavedGoldHeld, "gold");
    c.real(l.influence, -MaxSavedGoldHeld, MaxSavedGoldHeld, "Influence");
    c.range(l.primarySlot, 0, RosterSlots, "Primary Fighter's slot");
    c.range(l.barredSlot, 0, RosterSlots, "barred slot");
    c.range(l.illegalTacticsFired, 0, 1, "Illegal Tactics mark");
    c.range(l.arenaLevel, 1, ArenaLevelSlots, "arena level");

    for (int k = 1; k <= ArenaLevelSlots; ++k) {
        const ArenaLevel& a = s.arenaLevels[k];
        const ArenaLevelRange& r = ArenaLevelRanges[static_cast<std::size_t>(k - 1)];
        c.text(a.city, MaxTextCharacters, "city", "arena level", k);
        c.range(a.capacity, r.capacity.min, r.capacity.max, "capacity", "arena level", k);
        if (k == ArenaLevelSlots) continue;  // the top level has no way up
        c.range(a.promotionWins, r.promotionWins.min, r.promotionWins.max, many("wins to move up"),
                "arena level", k);
        c.range(a.promotionPrice, r.promotionPrice.min, r.promotionPrice.max, "price to move up",
                "arena level", k);
    }

    const Calendar& cal = s.calendar;
    c.oneOf(cal.seasonEndDay, {SeasonEndDayQuick, SeasonEndDayMedium, SeasonEndDayDefault},
            "season's last day");
    c.range(cal.day, 1, cal.seasonEndDay, "day");
    c.range(cal.season, 1, MaxSeasons, "season");

    const Mission& mi = s.mission;
    c.text(mi.text, MaxTextCharacters, "mission");
    c.range(mi.kind, 0, static_cast<std::int64_t>(MissionKinds.size()), "mission's kind");
    c.range(mi.rewardKind, 0, static_cast<std::int64_t>(MissionRewardKinds.size()),
            "mission's reward kind");
    if (c.failed()) return;
    if (mi.kind >= 1) {
        const MissionKind& k = MissionKinds[static_cast<std::size_t>(mi.kind - 1)];
        c.range(mi.target, k.targetMin, k.targetMax, "mission's target");
    }
    if (mi.rewardKind >= 1) {
        const MissionRewardKind& k =
            MissionRewardKinds[static_cast<std::size_t>(mi.rewardKind - 1)];
        c.range(mi.rewardAmount, k.amountMin, k.amountMax, "mission's reward");
    }
    c.range(mi.progress, 0, MaxSavedGold, "mission's progress");
    c.oneOf(mi.lastResultMark, {0, ResultMarkLost, ResultMarkWon}, "mission's latest result");

    const UiState& ui = s.ui;
    c.range(ui.musicOff, 0, 1, "music switch");
    c.listedNumber(
        ui.combatTextSpeed,
        std::any_of(CombatTextSpeeds.begin(), CombatTextSpeeds.end(),
                    [&](const CombatTextSpeed& o) { return o.value == ui.combatTextSpeed; }),
        "combat text speed");
    c.range(ui.promotionChecksLoading, 0, 1, "promotion screen's guard");
    c.range(ui.trainingChecksBusy, 0, 1, "training screen's guard");
}

// An upgrade on offer or owned: a kind of the table with a size in its range, or no kind (an
// offer bought, a free slot) and no size.
void checkUpgrade(const std::string& code, std::int64_t amount, ValueCheck& c, const char* record,
                  int k)
{
    const UpgradeKind* kind = upgradeKind(code);
    c.knownOrEmpty(code, kind != nullptr, "kind", record, k);
    if (kind)
        c.range(amount, kind->amountMin, kind->amountMax, "size", record, k);
    else
        c.range(amount, 0, 0, "size", record, k);
}

void checkShopsAndOffers(const GameState& s, ValueCheck& c)
{
    for (int k = 1; k <= UpgradeOfferSlots; ++k) {
        const UpgradeOffer& o = s.upgradeOffers[k];
        checkUpgrade(o.kind, o.amount, c, "upgrade offer", k);
        c.range(o.price, UpgradePriceMin, UpgradePriceMax, "price", "upgrade offer", k);
    }
    for (int k = 1; k <= OwnedUpgradeSlots; ++k)
        checkUpgrade(s.ownedUpgrades[k].kind, s.ownedUpgrades[k].amount, c, "owned upgrade", k);

    for (int k = 1; k <= ShopWeaponSlots; ++k) {
        const ShopWeapon& w = s.shopWeapons[k];
        const WeaponKind* kind = weaponKind(w.name);
        c.knownOrEmpty(w.name, kind != nullptr, "weapon", "armory slot", k);
        if (kind) {
            c.range(w.damageMin, kind->damageMin.min, kind->damageMin.max, "least damage",
                    "armory slot", k);
            c.range(w.damageMax, kind->damageMax.min, kind->damageMax.max, "most damage",
                    "armory slot", k);
            c.range(w.durability, kind->durability.min, kind->durability.max, "durability",
                    "armory slot", k);
            c.range(w.price, kind->price.min, kind->price.max, "price", "armory slot", k);
        } else {  // sold: what the weapon held
            c.range(w.damageMin, 0, largestOverKinds(&WeaponKind::damageMin), "least damage",
                    "armory slot", k);
            c.range(w.damageMax, 0, largestOverKinds(&WeaponKind::damageMax), "most damage",
                    "armory slot", k);
            c.range(w.durability, 0, largestOverKinds(&WeaponKind::durability), "durability",
                    "armory slot", k);
            c.range(w.price, 0, largestOverKinds(&WeaponKind::price), "price", "armory slot", k);
        }
    }

    for (int k = 1; k <= BrewOfferSlots; ++k) {
        const BrewOffer& b = s.brewOffers[k];
        const BrewOfferRange& r = BrewOfferRanges[static_cast<std::size_t>(k - 1)];
        c.text(b.name, MaxTextCharacters, "name", "brew", k);
        c.range(b.bonusMinPercent, r.bonusMin.min, r.bonusMin.max, "least bonus", "brew", k);
        c.range(b.bonusMaxPercent - std::int64_t{b.bonusMinPercent}, r.spread.min, r.spread.max,
                "spread of the bonus", "brew", k);
        c.range(b.danger, r.danger.min, r.danger.max, "danger", "brew", k);
        c.range(b.price, r.price.min, r.price.max, "price", "brew", k);
    }

    for (int k = 1; k <= QuestOfferSlots; ++k) {
        const QuestOffer& q = s.questOffers[k];
        const QuestOfferRange& r = QuestOfferRanges[static_cast<std::size_t>(k - 1)];
        c.text(q.place, MaxTextCharacters, "place", "quest", k);
        c.range(q.days, r.days.min, r.days.max, many("days"), "quest", k);
        c.range(q.danger, r.danger.min, r.danger.max, "danger", "quest", k);
        c.range(q.glory, r.glory.min, r.glory.max, "glory", "quest", k);
    }

    const ActiveFavor& f = s.activeFavor;
    c.knownOrEmpty(f.name, findFavor(f.name) != nullptr, "favour in force");
    c.text(f.description, MaxTextCharacters, "favour's description");
    c.range(f.daysLeft, 0, FavorDaysMax, many("favour's days left"));
    c.range(f.targetSlot, 0, RosterSlots, "favour's target slot");
    for (int k = 1; k <= FavorOfferSlots; ++k) {
        const FavorOffer& o = s.favorOffers[k];
        c.knownOrEmpty(o.name, findFavor(o.name) != nullptr, "favour", "favour offer", k);
        c.text(o.description, MaxTextCharacters, "description", "favour offer", k);
        // 0 once bought; costs are cleared before each new draw.
        c.range(o.days, 0, FavorDaysMax, many("days"), "favour offer", k);
        c.range(o.influenceCost, 0, 2, "Influence cost", "favour offer", k);
    }
}

// The bounds every warrior's record shares.
template <typename W>
void checkStats(const W& w, ValueCheck& c, const char* record, int k)
{
    c.text(w.name, MaxTextCharacters, "name", record, k);
    c.range(w.portrait, 1, media::kPortraitCount, "portrait", record, k);
    c.range(w.age, MinAge, MaxAge, "age", record, k);
    c.range(w.strength, MinStat, MaxStat, "Strength", record, k);
    c.range(w.speed, MinStat, MaxStat, "Speed", record, k);
    c.range(w.agility, MinStat, MaxStat, "Agility", record, k);
    c.range(w.durability, MinStat, MaxStat, "Durability", record, k);
    c.range(w.intangibles, MinStat, MaxStat, "Intangibles", record, k);
    // A roster warrior's potential has no floor in his late twenties and thirties.
    c.range(w.potential, MinStat, MaxStat, "potential", record, k);
    c.range(w.careerWins, 0, MaxCount, many("career wins"), record, k);
    c.range(w.careerLosses, 0, MaxCount, many("career losses"), record, k);
    c.range(w.careerKills, 0, MaxCount, many("career kills"), record, k);
}

template <typename W>
void checkSeasonAndInjury(const W& w, ValueCheck& c, const char* record, int k)
{
    c.range(w.seasonWins, 0, MaxSeasonCount, many("season's wins"), record, k);
    c.range(w.seasonLosses, 0, MaxSeasonCount, many("season's losses"), record, k);
    c.range(w.seasonKills, 0, MaxSeasonCount, many("season's kills"), record, k);
    c.range(w.leaguePoints, 0, MaxSeasonCount, many("league points"), record, k);
    c.text(w.injury, MaxTextCharacters, "injury", record, k);
    c.range(w.injuryPercent, 0, MaxInjuryPercent, "injury's severity", record, k);
    c.range(w.injuryDays, 0, MaxDaysOut, many("injury's days"), record, k);
    c.range(w.injuryStrengthLoss, MinStat, MaxStat, "Strength an injury took", record, k);
    c.range(w.injurySpeedLoss, MinStat, MaxStat, "Speed an injury took", record, k);
    c.range(w.injuryAgilityLoss, MinStat, MaxStat, "Agility an injury took", record, k);
    c.range(w.injuryDurabilityLoss, MinStat, MaxStat, "Durability an injury took", record, k);
}

template <typename W>
void checkBody(const W& w, ValueCheck& c, const char* record, int k, bool noneYet)
{
    // Draft recruits hold nothing before the first draft.
    auto body = [&](std::int64_t v, std::int64_t lo, std::int64_t hi, Field field) {
        if (!(noneYet && v == 0)) c.range(v, lo, hi, field, record, k);
    };
    body(w.heightFeet, HeightBands.front().feet, HeightBands.back().feet, "height");
    body(w.heightInches, HeightInches.min, HeightInches.max, many("inches over the height"));
    body(w.weight, HeightBands.front().weight.min, HeightBands.back().weight.max, "weight");
    c.key(w.hairColor, HairColors, true, "hair", record, k);
    c.key(w.eyeColor, EyeColors, true, many("eyes"), record, k);
    c.text(w.trait, MaxTextCharacters, "trait", record, k);
}

void checkRoster(const GameState& s, ValueCheck& c)
{
    constexpr const char* who = "roster warrior";
    const int heaviestWeapon = largestOverKinds(&WeaponKind::damageMax);
    const int longestWeapon = largestOverKinds(&WeaponKind::durability);
    for (int k = 1; k <= RosterSlots; ++k) {
        const RosterWarrior& w = s.roster[k];
        checkStats(w, c, who, k);
        checkSeasonAndInjury(w, c, who, k);
        checkBody(w, c, who, k, false);
        c.range(w.baseStrength, MinStat, MaxStat, "base Strength", who, k);
        c.range(w.baseSpeed, MinStat, MaxStat, "base Speed", who, k);
        c.range(w.baseAgility, MinStat, MaxStat, "base Agility", who, k);
        c.range(w.baseDurability, MinStat, MaxStat, "base Durability", who, k);
        c.range(w.baseIntangibles, MinStat, MaxStat, "base Intangibles", who, k);
        c.range(w.energy, 0, 100, "energy", who, k);
        c.range(w.salary, 0, MaxSavedGold, "salary", who, k);
        c.range(w.contractSeasons, 0, MaxContractSeasons, many("contract seasons"), who, k);
        c.knownOrEmpty(w.weaponName, weaponKind(w.weaponName) != nullptr, "weapon", who, k);
        c.range(w.weaponDamageMin, 0, heaviestWeapon, "weapon's least damage", who, k);
        c.range(w.weaponDamageMax, 0, heaviestWeapon, "weapon's most damage", who, k);
        // A match wears 1 or 2 off: a weapon breaks at 0 or -1.
        c.range(w.weaponDurability, -1, longestWeapon, "weapon's durability", who, k);
        c.range(w.weaponDurabilityMax, 0, longestWeapon, "weapon's full durability", who, k);
        c.range(w.brewIntolerance, 0, BrewIntoleranceCap, "brew intolerance", who, k);
        c.range(w.brewTaken, 0, BrewOfferSlots, "brew taken", who, k);
        c.range(w.brewBoostStrength, MinStat, MaxStat, "Strength of today's brew", who, k);
        c.range(w.brewBoostSpeed, MinStat, MaxStat, "Speed of today's brew", who, k);
        c.range(w.brewBoostAgility, MinStat, MaxStat, "Agility of today's brew", who, k);
        c.range(w.brewBoostDurability, MinStat, MaxStat, "Durability of today's brew", who, k);
        c.range(w.daysAway, 0, MaxDaysOut, many("days away"), who, k);
        c.key(w.questKind, std::array{QuestMinor, QuestMajor}, true, "quest", who, k);
        c.range(w.questDanger, 0, MaxQuestRating, "quest's danger", who, k);
        c.range(w.questGlory, 0, MaxQuestRating, "quest's glory", who, k);
        for (const std::int32_t plan :
             {w.trainingStrength, w.trainingSpeed, w.trainingAgility, w.trainingDurability,
              w.trainingIntangibles, w.trainingAllStats})
            c.range(plan, 0, 2, "training plan", who, k);
        for (const std::int32_t progress :
             {w.trainingStrengthProgress, w.trainingSpeedProgress, w.trainingAgilityProgress,
              w.trainingDurabilityProgress, w.trainingIntangiblesProgress,
              w.trainingAllStatsProgress})
            c.range(progress, 0, MaxTrainingProgress, "training progress", who, k);
        c.range(w.trainingFee, 0, MaxSavedGold, "training fee", who, k);
        for (int l = 1; l <= LeagueSlots && !c.failed(); ++l) {
            const HeadToHead& h = s.headToHead[k][l];
            for (const auto& [count, what] : {std::pair{h.wins, "wins"}, {h.losses, "losses"}})
                if (count < 0 || count > MaxCount)
                    c.fail("the head-to-head " + std::string(what) + " of roster warrior " +
                           std::to_string(k) + " against league warrior " + std::to_string(l) +
                           " are " + std::to_string(count));
        }
    }
}

void checkLeagueAndPool(const GameState& s, ValueCheck& c)
{
    for (int k = 1; k <= LeagueSlots; ++k) {
        const LeagueWarrior& w = s.league[k];
        // A league slot is refilled at once when its warrior dies or retires.
        if (w.isEmpty()) c.fail("league slot " + std::to_string(k) + " holds nobody");
        checkStats(w, c, "league warrior", k);
        checkSeasonAndInjury(w, c, "league warrior", k);
    }
    for (int k = 1; k <= 3; ++k)
        c.range(s.leagueSpareCareerKills[k], 0, 0, many("career kills"), "league slot",
                LeagueSlots + k);
    for (int k = 1; k <= FreeAgentSlots; ++k) {
        const FreeAgent& a = s.freeAgents[k];
        checkStats(a, c, "free agent", k);
        checkBody(a, c, "free agent", k, false);
        c.range(a.signingFee, FreeAgentBaseFee, FreeAgentBaseFee + 6 * FreeAgentFeeStep.max,
                "signing fee", "free agent", k);
    }
    for (int k = 1; k <= DraftRecruitSlots; ++k) {
        const DraftRecruit& d = s.draftRecruits[k];
        c.range(d.portrait, 0, media::kPortraitCount, "portrait", "recruit", k);
        checkBody(d, c, "recruit", k, true);
    }
}

void checkDay(const GameState& s, ValueCheck& c)
{
    c.range(s.match.opponentIndex, 1, LeagueSlots, "today's opponent");
    for (int m = 1; m <= RivalMatchSlots; ++m) {
        const RivalMatch& rm = s.rivalMatches[m];
        c.range(rm.sideA, 1, LeagueSlots, "first side", "league match", m);
        c.range(rm.sideB, 1, LeagueSlots, "second side", "league match", m);
        c.key(rm.oddsA, OddsTable, false, many("odds of the first side"), "league match", m);
        c.key(rm.oddsB, OddsTable, false, many("odds of the second side"), "league match", m);
        c.range(rm.betSide, 0, 2, "side bet on", "league match", m);
        c.oneOf(rm.betAmount, {0, 100, 250, 500}, "stake", "league match", m);
        c.range(rm.betPanelOpen, 0, 1, many("stake buttons"), "league match", m);
    }
    const DayLedger& d = s.dayLedger;
    c.range(d.betsTotal, 0, RivalMatchSlots * 500, many("day's stakes"));
    c.range(d.attendance, 0, ArenaLevelRanges.back().capacity.max, "today's attendance");
    for (std::size_t i = 0; i < Promotions.size(); ++i) {
        const Promotion& p = Promotions[i];
        const int row = static_cast<int>(i) + 1;
        c.range(d.*p.bought, 0, 1, "mark", "promotion", row);
        c.range(d.*p.bonus, 0, MaxSavedGold, "gold", "promotion", row);
    }
    if (d.bribeOffer != 0)
        c.range(d.bribeOffer, BribeOfferRange.min, BribeOfferRange.max, "bribe offer");
    c.oneOf(d.bribePaid, {0, 10}, "bribe's mark");
    c.range(d.brewFizzled, 0, 1, "fizzled brew's mark");
    c.key(s.dayLog.newsKind, NewsKinds, true, "kind of the news");
    c.text(s.dayLog.headline, MaxHeadlineCharacters, "headline");

    // The day's notes: the match type, the clans and the news's names, the payment's figures
    // and the stat-gain marks.
    c.key(s.calendar.matchType, MatchTypes, true, "day's match type");
    for (int k = 1; k <= 3; ++k) c.text(s.dayLog.clanName[k], MaxTextCharacters, "name", "clan", k);
    c.text(s.dayLog.winnerName, MaxTextCharacters, "news's winner");
    c.text(s.dayLog.loserName, MaxTextCharacters, "news's loser");
    c.range(d.kingAttends, 0, 1, "King's visit");
    // The King comes to a paid day only: the payment brings him and the day's end sends him.
    if (d.kingAttends == 1 && d.attendance == 0)
        c.fail("the King attends a day that is not paid yet");
    c.key(d.kingMultiplierText, KingMultiplierTexts, true, "King's multiplier");
    // His visit comes with his multiplier, which the earnings' breakdown shows.
    if (d.kingAttends == 1 && d.kingMultiplierText.empty())
        c.fail("the King attends a day without his multiplier");
    c.range(d.baseEarnings, 0, DayBaseEarningsMost, many("base earnings"));
    c.range(d.attendanceBonus, 0, DayAttendanceBonusMost, "attendance bonus");
    c.range(d.earnings, 0, DayEarningsMost, many("day's earnings"));
    const SlotArray<std::int32_t, 3>* marks[] = {&d.strengthGainMark,    &d.speedGainMark,
                                                 &d.agilityGainMark,     &d.durabilityGainMark,
                                                 &d.intangiblesGainMark, &d.allStatsGainMark};
    const char* marked[] = {"Strength",   "Speed",       "Agility",
                            "Durability", "Intangibles", "all stats"};
    for (std::size_t m = 0; m < std::size(marks) && !c.failed(); ++m)
        for (int k = 1; k <= RosterSlots; ++k) {
            const std::int32_t v = (*marks[m])[k];
            if (v < 0 || v > GainMarkMost)
                c.fail("the gain mark of roster warrior " + std::to_string(k) + "'s " + marked[m] +
                       " is " + std::to_string(v));
        }
}

// The halls fill from entry 1 without a gap; a full hall writes its next entry over entry 1.
template <typename Entry>
void checkHall(const SlotArray<Entry, HallSlots>& hall, ValueCheck& c, const char* record)
{
    bool gap = false;
    for (int k = 1; k <= HallSlots; ++k) {
        const Entry& e = hall[k];
        if (e.isEmpty()) {
            gap = true;
            continue;
        }
        if (gap) c.fail(std::string(record) + " " + std::to_string(k) + " follows a free one");
        c.text(e.name, MaxTextCharacters, "name", record, k);
        c.range(e.careerWins, 0, MaxCount, many("career wins"), record, k);
        c.range(e.careerLosses, 0, MaxCount, many("career losses"), record, k);
        c.range(e.careerKills, 0, MaxCount, many("career kills"), record, k);
    }
}

void checkHalls(const GameState& s, ValueCheck& c)
{
    checkHall(s.memorial, c, "Memorial entry");
    for (int k = 1; k <= HallSlots; ++k)
        if (!s.memorial[k].isEmpty())
            c.key(s.memorial[k].fate, MemorialCauses, false, "fate", "Memorial entry", k);
    checkHall(s.tome, c, "Tome entry");
    // One champion a season, in the order of the seasons; once the Tome is full each new
    // champion takes entry 1, so only entry 1 may stand after the last.
    for (int k = 1; k <= HallSlots && !c.failed(); ++k) {
        const TomeEntry& e = s.tome[k];
        if (e.isEmpty()) break;
        c.range(e.season, 1, s.calendar.season, "season", "Tome entry", k);
        if (k == 1) continue;
        const std::int32_t before = s.tome[k - 1].season;
        const bool entryOneWritten =
            k == 2 && before > s.tome[HallSlots].season && !s.tome[HallSlots].isEmpty();
        if (e.season <= before && !entryOneWritten)
            c.fail("Tome entry " + std::to_string(k) + " is of season " + std::to_string(e.season) +
                   ", after season " + std::to_string(before));
    }
}

}  // namespace

std::optional<std::string> savedGameValueProblem(const GameState& state)
{
    ValueCheck c;
    checkManagerAndSchool(state, c);
    checkShopsAndOffers(state, c);
    checkRoster(state, c);
    checkLeagueAndPool(state, c);
    checkDay(state, c);
    checkHalls(state, c);
    return c.result();
}

std::optional<std::string> savedGameDayProblem(const GameState& state)
{
    ValueCheck c;
    // The manager screen saves between match days: the regular season's days, before the
    // championship of its last.
    c.range(state.calendar.day, 1, state.calendar.seasonEndDay - 1, "day");
    // No screen is half way through loading.
    c.range(state.ui.promotionChecksLoading, 0, 0, "promotion screen's guard");
    // Today's opponent and the four league matches are nine different league warriors.
    std::array<bool, LeagueSlots + 1> seen{};
    auto see = [&](std::int32_t slot) {
        if (slot < 1 || slot > LeagueSlots) return;
        if (seen[static_cast<std::size_t>(slot)])
            c.fail("league slot " + std::to_string(slot) + " stands twice in the day's pairings");
        seen[static_cast<std::size_t>(slot)] = true;
    };
    see(state.match.opponentIndex);
    for (const RivalMatch& m : state.rivalMatches) {
        see(m.sideA);
        see(m.sideB);
    }
    // Between match days only today's opponent on a "brew" day holds the day's +25, and on
    // every "brew" day he does: the day end, a new game and a new season's day 1 give it him
    // with the type. (A file from before the day's notes holds no match type.)
    const std::int32_t brew = state.dayLedger.brewBonusSlot;
    if (brew != 0 &&
        (brew != state.match.opponentIndex || state.calendar.matchType != MatchTypeBrew))
        c.fail("league slot " + std::to_string(brew) +
               " holds the \"brew\" day's bonus, but is not today's opponent on a \"brew\" day");
    if (brew == 0 && state.calendar.matchType == MatchTypeBrew)
        c.fail("today's opponent on a \"brew\" day does not hold the day's bonus");
    return c.result();
}

}  // namespace corvale
