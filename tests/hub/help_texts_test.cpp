/*
 * Checks the set of help pages, the size of each one, and that the help buttons of the hub screens
 * lead to a page that exists.
 */
#include <gtest/gtest.h>

#include <set>

#include "hub/help_texts.h"
#include "hub/hub_frame_table.h"

namespace corvale {
namespace {

TEST(HelpPages, FourteenPagesEachWithAFewParagraphs)
{
    std::set<std::string_view> names;
    for (const HelpPage& page : helpPages()) {
        names.insert(page.name);
        // With its heading a page holds three to ten texts.
        EXPECT_GE(page.paragraphs.size() + 1, 3u) << page.name;
        // The heading counts as one text, so a page may have two to nine paragraphs.
        EXPECT_LE(page.paragraphs.size() + 1, 10u) << page.name;
        for (std::string_view p : page.paragraphs) EXPECT_FALSE(p.empty()) << page.name;
        const bool sizeable =
            page.name == "help3" || page.name == "help12" || page.name == "help13";
        EXPECT_EQ(page.resizable, sizeable) << page.name;
    }
    // Compared as a set, so the order in which helpPages() lists the pages does not matter.
    EXPECT_EQ(names, (std::set<std::string_view>{"help1", "help2", "help3", "help6", "help7",
                                                 "help8", "help9", "help10", "help11", "help12",
                                                 "help13", "help14", "help15", "help16"}));
}

TEST(HelpPages, EveryHubHelpButtonHasItsPage)
{
    for (const HubScreenLayout& layout : HubScreens) {
        // A layout with an empty page name has no help to look up.
        if (!layout.helpPage.empty()) {
            EXPECT_NE(findHelpPage(layout.helpPage), nullptr);
        }
    }
    // A name without a page gives a null pointer, which callers can test for.
    EXPECT_EQ(findHelpPage("help4"), nullptr);
}

}  // namespace
}  // namespace corvale
