#pragma once

// The name of a row of a table the rules look rows up in by name: a favour of FavorTable or a
// trait of TraitList. A rule is asked about a favour or a trait by such a name (favourActive,
// hasTrait in state/match_state.h), never by a text: a name is only made while compiling, from
// a text its table's lookup finds, so a text the table lacks cannot reach a rule. No rule turns
// a text it has read into a name. The state keeps the row's text (ActiveFavor.name,
// RosterWarrior.trait), which is what the saved game holds and a screen shows.

#include <string_view>

namespace corvale {

// A name of a row of the table that Lookup searches: Lookup::find(text) gives the table's own
// text of the row `text` names, or the empty text if it names none.
template <class Lookup>
class TableName {
public:
    // The row `text` names, for a named constant; only evaluated while compiling, where a text
    // that names no row stops the build.
    static consteval TableName known(std::string_view text)
    {
        const std::string_view found = Lookup::find(text);
        if (found.empty()) throw "not the name of a row of the table";
        return TableName(found);
    }

    // The row's text, as the state keeps it.
    constexpr std::string_view text() const { return text_; }

    constexpr bool operator==(const TableName&) const = default;

private:
    constexpr explicit TableName(std::string_view text) : text_(text) {}

    std::string_view text_;
};

// FavorTable's lookup, in state/favour_names.h.
struct FavourLookup;
// TraitList's lookup, beside the list in newgame/trait_names.h.
struct TraitLookup;

// A favour of FavorTable; the named ones are in state/favour_names.h.
using FavourName = TableName<FavourLookup>;
// A trait of TraitList, by its whole text; the named ones are in newgame/trait_names.h.
using TraitName = TableName<TraitLookup>;

}  // namespace corvale
