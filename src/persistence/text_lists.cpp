/*
 * Loads the game's text lists from one folder, all or nothing. Each file is read whole and split
 * by ItemReader until the wanted number of items is reached, and the first list that fails ends
 * the load. The reason goes to error, which may be null.
 */
#include "persistence/text_lists.h"

#include <fstream>
#include <set>
#include <sstream>

#include "persistence/item_reader.h"

namespace corvale {

std::optional<TextList> readTextList(const std::string& path, const std::string& file, int count,
                                     std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "The list \"" + file + "\" is missing from the game's data folder.";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    TextList list{file, count, {}};
    list.items.reserve(static_cast<std::size_t>(count));
    ItemReader reader(text);
    // Stops at count, so further items in the file are ignored; running out earlier is caught by
    // the check below.
    while (static_cast<int>(list.items.size()) < count) {
        auto item = reader.next();
        if (!item) break;
        list.items.push_back(std::move(item->text));
    }
    if (static_cast<int>(list.items.size()) < count) {
        if (error)
            *error = "The list \"" + file + "\" holds " + std::to_string(list.items.size()) +
                     " items; the game needs " + std::to_string(count) + ".";
        return std::nullopt;
    }
    return list;
}

std::optional<TextLists> loadTextLists(const std::string& folder, std::string* error)
{
    TextLists lists;
    struct ListFile {
        TextList* target;
        const char* file;
        int count;
    };
    // The targets point into the local lists, so a failure partway drops whatever was already
    // filled.
    const ListFile files[] = {
        {&lists.firstNames, "firstnames.txt", 207},
        {&lists.surnames, "names.txt", 223},
        {&lists.potions, "potions.txt", 100},
        {&lists.arenaCities, "arenacity.txt", 309},
        {&lists.clans, "clan.txt", 100},
        {&lists.questPlaces, "qloc.txt", 262},
        {&lists.injuries, "inj.txt", 119},
    };
    for (const ListFile& s : files) {
        auto list = readTextList(folder + "/" + s.file, s.file, s.count, error);
        // readTextList has already set the error text.
        if (!list) return std::nullopt;
        *s.target = std::move(*list);
    }
    // The set merges repeated names: 100 entries made of two names pass the count check but leave
    // a size of 2 and fail here.
    const std::set<std::string> clans(lists.clans.items.begin(), lists.clans.items.end());
    if (clans.size() < 3) {
        if (error) *error = "The list \"clan.txt\" must hold at least three different names.";
        return std::nullopt;
    }
    return lists;
}

}  // namespace corvale
