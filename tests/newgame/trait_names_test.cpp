#include "newgame/trait_names.h"

#include <gtest/gtest.h>

#include <optional>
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
        const std::optional<TraitName> found = TraitName::find(c.name);
        ASSERT_EQ(found.has_value(), !c.text.empty()) << c.name;
        if (found) EXPECT_EQ(found->text().data(), c.text.data()) << c.name;  // the same bytes
    }
}

}  // namespace
}  // namespace corvale
