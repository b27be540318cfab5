#include "newgame/trait_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvale {
namespace {

// A trait is found by its whole name only: a shorter name that begins another trait's name,
// another letter case or a name with its colon finds nothing. What is found views the list's
// own whole text.
TEST(TraitNamed, FindsTheWholeTextByTheWholeNameOnly)
{
    struct Case {
        std::string_view name;
        std::string_view text;  // empty: no trait
    };
    const Case cases[] = {
        {"Blood Rage", TraitList[7]},
        {"Blind As A Bat", TraitList[6]},
        {"Nothing Special", TraitList[25]},
        {"Blood", ""},
        {"Born", ""},
        {"blood rage", ""},
        {"Blood Rage:", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string_view found = TraitLookup::find(c.name);
        EXPECT_EQ(found, c.text) << c.name;
        if (!c.text.empty()) EXPECT_EQ(found.data(), c.text.data());  // the same bytes
    }
}

}  // namespace
}  // namespace corvale
