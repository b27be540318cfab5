#pragma once

// The seven lists of the data folder, read at start-up by the item reader of the game's files
// and handed to every rule that draws from them.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "state/random.h"

namespace corvale {

// One of the game's name lists: exactly `count` items are read, the rest of the file is
// ignored. Items are numbered 1..count.
struct TextList {
    std::string file;
    int count = 0;
    std::vector<std::string> items;  // items[0] is item 1

    // Item i, 1-based. The lists are checked at start-up, so every pick is in range; an index
    // outside them gives the nearest item (or "" for an empty list) rather than throwing.
    const std::string& item(int i) const
    {
        static const std::string none;
        if (items.empty()) return none;
        const std::size_t k =
            i < 1 ? 0 : std::min(static_cast<std::size_t>(i - 1), items.size() - 1);
        return items[k];
    }
    // Item randomInt(1, count): the pick every user of a list makes.
    const std::string& pick(RandomSource& rng) const { return item(rng.randomInt(1, count)); }
};

// The seven lists, read once at start-up from the game's data folder.
struct TextLists {
    TextList firstNames;   // "firstnames.txt", 207
    TextList surnames;     // "names.txt", 223
    TextList potions;      // "potions.txt", 100
    TextList arenaCities;  // "arenacity.txt", 309
    TextList clans;        // "clan.txt", 100
    TextList questPlaces;  // "qloc.txt", 262
    TextList injuries;     // "inj.txt", 119
};

// Reads the first `count` items of a list file. Nothing (and a reason in *error) when the
// file is missing or unreadable or holds fewer than `count` items.
std::optional<TextList> readTextList(const std::string& path, const std::string& file, int count,
                                     std::string* error);

// Reads all seven lists from a folder and checks them (the clan list must hold at least three
// distinct names, since three different clans are drawn). Nothing and a message naming the file
// when one is missing, short or unusable.
std::optional<TextLists> loadTextLists(const std::string& folder, std::string* error);

}  // namespace corvale
