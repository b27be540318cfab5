#pragma once

// Every warrior the game knows: the school's roster, the league, the head-to-head results,
// the free-agent pool and the academy recruits of the draft.
// A slot with a name is empty exactly when its name is empty; its other fields keep
// whatever they last held. After the records: a stat's fields found by its name, and the
// injury record that holds nothing (giving back what an injury took is the cure's, in
// match/injury.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/tables.h"

namespace corvale {

// A warrior of the player's school, roster slots 1 to 3.
struct RosterWarrior {
    std::string name;                           // first name, a blank and surname; "" = empty slot
    std::string firstName;                      // name generator scratch, not game data
    std::int16_t portrait = 0;                  // portrait number 1-90 ("glad<n>.jpg")
    std::int32_t age = 0;                       // age in years
    std::int32_t heightFeet = 0;                // height, whole feet 4-7
    std::int32_t heightInches = 0;              // height, inches over the feet 1-11
    std::int32_t weight = 0;                    // weight in pounds
    std::string hairColor;                      // one of HairColors
    std::string eyeColor;                       // one of EyeColors
    std::string trait;                          // whole trait text "Name: description"
    std::int32_t strength = 0;                  // current Strength (base plus boosts in force)
    std::int32_t speed = 0;                     // current Speed
    std::int32_t agility = 0;                   // current Agility
    std::int32_t durability = 0;                // current Durability; also saves against injury
    std::int32_t intangibles = 0;               // current Intangibles
    std::int32_t baseStrength = 0;              // permanent Strength
    std::int32_t baseSpeed = 0;                 // permanent Speed
    std::int32_t baseAgility = 0;               // permanent Agility
    std::int32_t baseDurability = 0;            // permanent Durability
    std::int32_t baseIntangibles = 0;           // permanent Intangibles
    std::int32_t potential = 0;                 // hidden development budget, 0 = no more gains
    std::int32_t seasonWins = 0;                // wins this season
    std::int32_t seasonLosses = 0;              // losses this season
    std::int32_t seasonKills = 0;               // kills this season
    std::int32_t careerWins = 0;                // career wins
    std::int32_t careerLosses = 0;              // career losses
    std::int32_t careerKills = 0;               // career kills
    std::int32_t leaguePoints = 0;              // league points this season
    std::string injury;                         // "Healthy" or the current injury's name
    std::int32_t injuryPercent = 0;             // severity of the injury in percent
    std::int32_t injuryDays = 0;                // days until the injury heals
    std::int32_t injuryStrengthLoss = 0;        // Strength the injury took from the base
    std::int32_t injurySpeedLoss = 0;           // Speed the injury took
    std::int32_t injuryAgilityLoss = 0;         // Agility the injury took
    std::int32_t injuryDurabilityLoss = 0;      // Durability the injury took
    std::int32_t energy = 0;                    // energy 0-100
    std::int32_t salary = 0;                    // gold per season of the contract
    std::int32_t contractSeasons = 0;           // seasons left on the contract, 0 = expired
    std::int32_t contractSettled = 0;           // 1 = dealt with in this contract phase
    std::string weaponName;                     // equipped weapon, "" = none
    std::int16_t weaponDamageMin = 0;           // weapon's minimum damage
    std::int16_t weaponDamageMax = 0;           // weapon's maximum damage
    std::int16_t weaponDurability = 0;          // weapon's current durability
    std::int16_t weaponDurabilityMax = 0;       // weapon's durability when bought
    std::int32_t brewIntolerance = 0;           // brew intolerance 0-90
    std::int32_t brewTaken = 0;                 // brew drunk today: 0 none, else offer 1-3
    std::int32_t brewBoostStrength = 0;         // Strength added by today's brew
    std::int32_t brewBoostSpeed = 0;            // Speed added by today's brew
    std::int32_t brewBoostAgility = 0;          // Agility added by today's brew
    std::int32_t brewBoostDurability = 0;       // Durability added by today's brew
    std::int32_t daysAway = 0;                  // days away on a quest or suspended
    std::string questKind;                      // quest under way: "minor", "major", "" = none
    std::int16_t questDanger = 0;               // danger of the quest under way
    std::int16_t questGlory = 0;                // glory of the quest under way
    std::int32_t trainingStrength = 0;          // plan: 0 none, 1 normal, 2 intensive
    std::int32_t trainingStrengthProgress = 0;  // progress towards a gain
    std::int32_t trainingSpeed = 0;             // Speed plan
    std::int32_t trainingSpeedProgress = 0;     // Speed progress
    std::int32_t trainingAgility = 0;           // Agility plan
    std::int32_t trainingAgilityProgress = 0;   // Agility progress
    std::int32_t trainingDurability = 0;        // Durability plan
    std::int32_t trainingDurabilityProgress = 0;   // Durability progress
    std::int32_t trainingIntangibles = 0;          // Intangibles plan
    std::int32_t trainingIntangiblesProgress = 0;  // Intangibles progress
    std::int32_t trainingAllStats = 0;             // all-stats plan
    std::int32_t trainingAllStatsProgress = 0;     // all-stats progress
    std::int32_t trainingFee = 0;                  // gold the plan costs a day, >0 = training

    bool isEmpty() const { return name.empty(); }
    // Away on a quest or suspended: days away left, or a major quest whose days have run out
    // but whose outcome is still to be told (one that ran out on a season's last day waits for
    // the next regular day's end). An away warrior cannot fight or be chosen, and the roster
    // offers him none of its buttons but the rescue's release. A minor quest whose days have
    // run out leaves its warrior at home meanwhile.
    bool isAway() const { return daysAway > 0 || questKind == QuestMajor; }
    // A quest whose outcome has not been told yet: its kind stays set until the outcome closes,
    // also across a season's end. Nothing may overwrite it: no new quest is offered and no
    // suspension picks its warrior, even while he is at home.
    bool questUnderWay() const { return !questKind.empty(); }
    // No injury in force: the injury text is "Healthy" (any other text, the empty one too, is
    // an injury's).
    bool isHealthy() const { return injury == InjuryHealthy; }
    bool operator==(const RosterWarrior&) const = default;
};

// A warrior of the league, slots 1 to 9. A league slot is refilled at once when its
// warrior dies or retires, so slot numbers stored elsewhere stay valid.
struct LeagueWarrior {
    std::string name;                       // first name, a blank and surname
    std::int16_t portrait = 0;              // portrait number 1-90
    std::int32_t age = 0;                   // age in years
    std::int32_t strength = 0;              // Strength
    std::int32_t speed = 0;                 // Speed
    std::int32_t agility = 0;               // Agility
    std::int32_t durability = 0;            // Durability; also saves in the player's match
    std::int32_t intangibles = 0;           // Intangibles (not part of the rating)
    std::int32_t potential = 0;             // hidden development budget
    std::int32_t seasonWins = 0;            // wins this season
    std::int32_t seasonLosses = 0;          // losses this season
    std::int32_t seasonKills = 0;           // kills this season
    std::int32_t leaguePoints = 0;          // league points this season
    std::int32_t careerWins = 0;            // career wins
    std::int32_t careerLosses = 0;          // career losses
    std::int32_t careerKills = 0;           // career kills
    std::string injury;                     // "Healthy" or the current injury's name
    std::int32_t injuryPercent = 0;         // severity of the injury in percent
    std::int32_t injuryDays = 0;            // days until the injury heals
    std::int32_t injuryStrengthLoss = 0;    // Strength the injury took
    std::int32_t injurySpeedLoss = 0;       // Speed the injury took
    std::int32_t injuryAgilityLoss = 0;     // Agility the injury took
    std::int32_t injuryDurabilityLoss = 0;  // Durability the injury took

    bool isEmpty() const { return name.empty(); }
    // Strength + Speed + Agility + Durability: the rating of simulated matches and odds.
    std::int32_t rating() const { return strength + speed + agility + durability; }
    // No injury in force: the injury text is "Healthy".
    bool isHealthy() const { return injury == InjuryHealthy; }
    bool operator==(const LeagueWarrior&) const = default;
};

// Results between one roster slot and one league slot (belongs to the slots, not the men).
struct HeadToHead {
    std::int32_t wins = 0;    // wins of the roster slot over the league slot, no kill
    std::int32_t losses = 0;  // losses of the roster slot that he survived

    bool operator==(const HeadToHead&) const = default;
};

// A warrior of the free-agent pool, slots 1 to 5; "" name = signed.
struct FreeAgent {
    std::string name;               // first name, a blank and surname; "" = signed
    std::string firstName;          // name generator scratch, not game data
    std::int16_t portrait = 0;      // portrait number 1-90
    std::int32_t age = 0;           // age in years
    std::int32_t strength = 0;      // Strength
    std::int32_t speed = 0;         // Speed
    std::int32_t agility = 0;       // Agility
    std::int32_t durability = 0;    // Durability
    std::int32_t intangibles = 0;   // Intangibles
    std::int32_t potential = 0;     // hidden potential
    std::int32_t careerWins = 0;    // career wins
    std::int32_t careerLosses = 0;  // career losses
    std::int32_t careerKills = 0;   // career kills
    std::int32_t signingFee = 0;    // gold to sign him, also his one-season salary
    std::int32_t heightFeet = 0;    // height, whole feet
    std::int32_t heightInches = 0;  // height, inches over the feet
    std::int32_t weight = 0;        // weight in pounds
    std::string hairColor;          // one of HairColors
    std::string eyeColor;           // one of EyeColors
    std::string trait;              // whole trait text

    bool isEmpty() const { return name.empty(); }
    bool operator==(const FreeAgent&) const = default;
};

// An academy recruit of the season-end draft, slots 1 to 5.
struct DraftRecruit {
    std::string name;               // first name, a blank and surname
    std::int32_t age = 0;           // age in years, 16-19
    std::int32_t strength = 0;      // Strength
    std::int32_t speed = 0;         // Speed
    std::int32_t agility = 0;       // Agility
    std::int32_t durability = 0;    // Durability
    std::int32_t intangibles = 0;   // Intangibles
    std::int32_t potential = 0;     // hidden potential
    std::string scoutingNote;       // scouting note shown on the draft card
    std::int16_t portrait = 0;      // portrait number 1-90
    std::int32_t heightFeet = 0;    // height, whole feet
    std::int32_t heightInches = 0;  // height, inches over the feet
    std::int32_t weight = 0;        // weight in pounds
    std::string hairColor;          // one of HairColors
    std::string eyeColor;           // one of EyeColors
    std::string trait;              // whole trait text

    bool isEmpty() const { return name.empty(); }
    bool operator==(const DraftRecruit&) const = default;
};

// The five stats in the column order of every stat row (WarriorStats holds their names). The
// first four, the combat stats, form the rating; an injury strikes only them and a brew raises
// only them.
enum class Stat { Strength = 0, Speed, Agility, Durability, Intangibles };
inline constexpr std::array<Stat, 5> AllStats = {Stat::Strength, Stat::Speed, Stat::Agility,
                                                 Stat::Durability, Stat::Intangibles};
inline constexpr std::array<Stat, 4> CombatStats = {Stat::Strength, Stat::Speed, Stat::Agility,
                                                    Stat::Durability};

// The five values of any warrior's record (each holds them under the same names), by stat:
// for a roster warrior his current values, what he fights with.
template <typename W>
inline constexpr std::array<std::int32_t W::*, 5> StatFields = {
    &W::strength, &W::speed, &W::agility, &W::durability, &W::intangibles};
// A roster warrior's five base values, by stat: what he has earned.
inline constexpr std::array<std::int32_t RosterWarrior::*, 5> BaseStatFields = {
    &RosterWarrior::baseStrength, &RosterWarrior::baseSpeed, &RosterWarrior::baseAgility,
    &RosterWarrior::baseDurability, &RosterWarrior::baseIntangibles};

// Stat s of any warrior's record (a roster warrior's current value).
template <typename W>
constexpr auto& currentStat(W& w, Stat s)
{
    return w.*StatFields<std::remove_const_t<W>>[static_cast<std::size_t>(s)];
}

// A roster warrior's base value of stat s.
template <typename W>
constexpr auto& baseStat(W& w, Stat s)
{
    return w.*BaseStatFields[static_cast<std::size_t>(s)];
}

// The fields of one combat stat of a roster warrior: what he fights with, what he has earned,
// what the injury in force took from the base, and what today's brew added.
struct RosterCombatStat {
    Stat stat;
    std::int32_t RosterWarrior::*current;
    std::int32_t RosterWarrior::*base;
    std::int32_t RosterWarrior::*injuryLoss;
    std::int32_t RosterWarrior::*brewBoost;
};
inline constexpr std::array<RosterCombatStat, 4> RosterCombatStats = {{
    {Stat::Strength, &RosterWarrior::strength, &RosterWarrior::baseStrength,
     &RosterWarrior::injuryStrengthLoss, &RosterWarrior::brewBoostStrength},
    {Stat::Speed, &RosterWarrior::speed, &RosterWarrior::baseSpeed, &RosterWarrior::injurySpeedLoss,
     &RosterWarrior::brewBoostSpeed},
    {Stat::Agility, &RosterWarrior::agility, &RosterWarrior::baseAgility,
     &RosterWarrior::injuryAgilityLoss, &RosterWarrior::brewBoostAgility},
    {Stat::Durability, &RosterWarrior::durability, &RosterWarrior::baseDurability,
     &RosterWarrior::injuryDurabilityLoss, &RosterWarrior::brewBoostDurability},
}};

// The fields of one combat stat of a league warrior: his one value of it and what the injury
// in force took from that.
struct LeagueCombatStat {
    Stat stat;
    std::int32_t LeagueWarrior::*current;
    std::int32_t LeagueWarrior::*injuryLoss;
};
inline constexpr std::array<LeagueCombatStat, 4> LeagueCombatStats = {{
    {Stat::Strength, &LeagueWarrior::strength, &LeagueWarrior::injuryStrengthLoss},
    {Stat::Speed, &LeagueWarrior::speed, &LeagueWarrior::injurySpeedLoss},
    {Stat::Agility, &LeagueWarrior::agility, &LeagueWarrior::injuryAgilityLoss},
    {Stat::Durability, &LeagueWarrior::durability, &LeagueWarrior::injuryDurabilityLoss},
}};
// Both tables run in the order of CombatStats, so the row of stat s is the table's [s].
static_assert([] {
    for (std::size_t i = 0; i < CombatStats.size(); ++i)
        if (RosterCombatStats[i].stat != CombatStats[i] ||
            LeagueCombatStats[i].stat != CombatStats[i])
            return false;
    return true;
}());

// The combat-stat table of a warrior's kind, for a rule written once for both.
constexpr const auto& combatStatsOf(const RosterWarrior&)
{
    return RosterCombatStats;
}
constexpr const auto& combatStatsOf(const LeagueWarrior&)
{
    return LeagueCombatStats;
}

// Writes a warrior's injury (roster or league): its name, severity and days, leaving what the
// loss fields hold to the caller (the injury's strike, or the cure that gives them back).
template <typename W>
void recordInjury(W& w, std::string_view name, std::int32_t percent, std::int32_t days)
{
    w.injury = name;
    w.injuryPercent = percent;
    w.injuryDays = days;
}

// Writes a warrior's injury record (roster or league) whole, as an injury that took nothing:
// its name and days, 0 percent and no losses, so its end has nothing to give back. Whatever the
// loss fields held is dropped, not given back (a cure gives back: cureInjury, match/injury.h).
template <typename W>
void injureWithoutLoss(W& w, std::string_view name, std::int32_t days)
{
    recordInjury(w, name, 0, days);
    for (const auto& f : combatStatsOf(w)) w.*f.injuryLoss = 0;
}

// No injury and none held: "Healthy", 0 days and percent, no losses, nothing given back. A
// warrior who comes into a slot or leaves one starts so.
template <typename W>
void clearInjury(W& w)
{
    injureWithoutLoss(w, InjuryHealthy, 0);
}

}  // namespace corvale
