/*
 * Turns warrior fields into the short texts of the roster screen and weapon names into picture
 * files. The functions only read what they are given and return new strings, so a text has to be
 * asked for again after the state changes. Roster and league warriors share one template for each
 * line they have in common, which keeps the wording alike.
 */
#include "roster/roster_text.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "state/number_format.h"

namespace corvale {
namespace {

struct WeaponPictureRow {
    std::string_view name;
    std::string_view picture;
};
// The row count is part of the type, so a new weapon kind needs the 13 raised too.
constexpr std::array<WeaponPictureRow, 13> WeaponPictures = {{
    {"Hand Axe", "handaxe.jpg"},
    {"Battle Axe", "battleaxe.jpg"},
    {"Cleaver", "cleaver.jpg"},
    {"Brass Knuckles", "brassknuckles.jpg"},
    {"Mace", "mace.jpg"},
    {"Flail", "flail.jpg"},
    {"Scythe", "scythe.jpg"},
    {"Broadsword", "broadsword.jpg"},
    {"Greatsword", "greatsword.jpg"},
    {"War Hammer", "warhammer.jpg"},
    {"Trident", "trident.jpg"},
    {"Spear", "spear.jpg"},
    {"Stiletto", "stiletto.jpg"},
}};

}  // namespace

namespace {

// Works for both warrior types because they use the same names for the name and the six record
// fields.
template <typename W>
std::string nameLineOf(const W& w)
{
    return w.name + "  " + recordText(w.seasonWins, w.seasonLosses, w.seasonKills) + " (" +
           recordText(w.careerWins, w.careerLosses, w.careerKills) + ")";
}

template <typename W>
std::string injuryLineOf(const W& w)
{
    // The percentage is joined on only for an injured warrior; a healthy one shows the injury text
    // alone.
    if (w.isHealthy()) return w.injury;
    return w.injury + " " + std::to_string(w.injuryPercent) + " %";
}

}  // namespace

std::string nameLine(const RosterWarrior& w)
{
    return nameLineOf(w);
}

std::string nameLine(const LeagueWarrior& w)
{
    return nameLineOf(w);
}

std::string contractLine(const RosterWarrior& w)
{
    return std::to_string(w.contractSeasons) + " Seasons (" + std::to_string(w.salary) + ")";
}

std::string injuryLine(const RosterWarrior& w)
{
    return injuryLineOf(w);
}

std::string injuryLine(const LeagueWarrior& w)
{
    return injuryLineOf(w);
}

std::string suspensionLine(const RosterWarrior& w)
{
    return "Suspended - " + std::to_string(w.daysAway) + " Days";
}

std::string questLine(const RosterWarrior& w)
{
    return "Quest - " + std::to_string(w.daysAway) +
           " Days, Danger: " + std::to_string(w.questDanger) +
           ", Glory: " + std::to_string(w.questGlory);
}

std::string weaponTooltip(const RosterWarrior& w)
{
    return w.weaponName + "  Damage: " + std::to_string(w.weaponDamageMin) + "-" +
           std::to_string(w.weaponDamageMax);
}

std::string weaponDurabilityText(const RosterWarrior& w)
{
    return std::to_string(w.weaponDurability) + "/" + std::to_string(w.weaponDurabilityMax);
}

std::string weaponPicture(const std::string& weaponName)
{
    // The match is exact, so "hand axe" finds no row.
    for (const auto& row : WeaponPictures)
        if (row.name == weaponName) return std::string(row.picture);
    return {};
}

// m = 1 with a = 2 gives "[+3]"; m = 0 with a = 1 gives "[+1]".
std::string gainMark(int m, int a)
{
    // A stat gain and an all-stats gain on the same day add up.
    if (m != 1 && m != 2 && a != 1 && a != 2) return {};
    return "[+" + std::to_string(m + a) + "]";
}

}  // namespace corvale
