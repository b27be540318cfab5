#include "state/favour_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvale {
namespace {

// A favour is found by its exact name: another letter case, a blank more or a part of the
// name finds nothing.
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
    for (const Case& c : cases) EXPECT_EQ(favourNamed(c.name), c.found) << c.name;
}

}  // namespace
}  // namespace corvale
