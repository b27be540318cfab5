#pragma once

// The help pages: one small page of advice for each screen that has a help button.

#include <string_view>
#include <vector>

namespace corvale {

struct HelpPage {
    std::string_view name;   // "help1" ... the page's screen name
    std::string_view title;  // the heading of the page
    std::vector<std::string_view> paragraphs;
    bool resizable = false;  // a sizeable window rather than a fixed dialog
};

// All fourteen pages: help1, help2, help3 and help6 to help16.
const std::vector<HelpPage>& helpPages();
// The page of that name; nullptr when there is none.
const HelpPage* findHelpPage(std::string_view name);

}  // namespace corvale
