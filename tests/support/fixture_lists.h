#pragma once

#include <string>

#include "persistence/text_lists.h"

namespace corvale::test {

// Small in-memory lists with the game's item counts: "First1".."First207", "Sur1".., so a
// test can tell which item a draw picked.
inline TextList fixtureList(const std::string& file, const std::string& stem, int count)
{
    TextList list{file, count, {}};
    for (int i = 1; i <= count; ++i) list.items.push_back(stem + std::to_string(i));
    return list;
}

inline TextLists fixtureLists()
{
    TextLists l;
    l.firstNames = fixtureList("firstnames.txt", "First", 207);
    l.surnames = fixtureList("names.txt", "Sur", 223);
    l.potions = fixtureList("potions.txt", "Potion", 100);
    l.arenaCities = fixtureList("arenacity.txt", "City", 309);
    l.clans = fixtureList("clan.txt", "Clan", 100);
    l.questPlaces = fixtureList("qloc.txt", "Place", 262);
    l.injuries = fixtureList("inj.txt", "Injury", 119);
    return l;
}

}  // namespace corvale::test
