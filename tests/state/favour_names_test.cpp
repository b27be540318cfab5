#include "state/favour_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvale {
namespace {

// A favour is found by its exact name: another letter case, a blank more or a part of the
// name finds nothing. What is found views the table's own text, never the text it was found
// by, which may not outlive it.
TEST(FavourNamed, FindsAFavourByItsExactName)
{
    struct Case {
        std::string_view name;
        std::string_view found;  // empty: no favour
    };
    const Case cases[] = {
        {"Muddy Field", FavorTable[10].name},
        {"That's What They Get!", FavorTable[12].name},
        {"muddy field", ""},
        {"Muddy Field ", ""},
        {"Muddy", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Asked by a text that is gone by the time the name is read.
        std::string asked(c.name);
        const std::string_view found = FavourLookup::find(asked);
        asked.assign(asked.size(), '#');
        EXPECT_EQ(found, c.found) << c.name;
    }
}

// A constant holds the table's own text, and two favours' names differ.
TEST(FavourNamed, AConstantIsTheTablesText)
{
    static_assert(FavourMuddyField.text() == "Muddy Field");
    EXPECT_EQ(FavourMuddyField.text(), FavorTable[10].name);
    EXPECT_EQ(FavourMuddyField, FavourName::known("Muddy Field"));
    EXPECT_NE(FavourMuddyField, FavourDrugged);
}

}  // namespace
}  // namespace corvale
