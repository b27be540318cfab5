#include "state/favour_names.h"

#include <gtest/gtest.h>

#include <optional>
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
        const std::optional<FavourName> found = FavourName::find(c.name);
        ASSERT_EQ(found.has_value(), !c.found.empty()) << c.name;
        if (found) EXPECT_EQ(found->text().data(), c.found.data()) << c.name;  // the same bytes
    }
}

// A constant is the name the lookup finds, and two favours' names differ.
TEST(FavourNamed, AConstantIsTheNameItsTextFinds)
{
    static_assert(FavourMuddyField.text() == "Muddy Field");
    EXPECT_EQ(FavourName::find("Muddy Field"), FavourMuddyField);
    EXPECT_NE(FavourMuddyField, FavourDrugged);
}

}  // namespace
}  // namespace corvale
