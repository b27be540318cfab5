#include "newgame/trait_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvale {
namespace {

// A trait is found by its whole name only: a shorter name that begins another trait's name,
// another letter case or a name with its colon finds nothing. What is found is the list's own
// whole text, which outlives the text it was asked by.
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
        // Asked by a text that is gone by the time the name is read.
        std::string asked(c.name);
        const std::string_view found = TraitLookup::find(asked);
        asked.assign(asked.size(), '#');
        EXPECT_EQ(found, c.text) << c.name;
    }
}

}  // namespace
}  // namespace corvale
