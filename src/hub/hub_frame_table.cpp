/*
 * Turns the constant frame tables and the game state into what one hub screen shows. hubTabsOf()
 * leans on hubLayout() to recognise a screen, and hubStatus() returns a snapshot that must be
 * asked for again after the state changes.
 */
#include "hub/hub_frame_table.h"

#include "state/game_state.h"
#include "state/number_format.h"

namespace corvale {

const HubScreenLayout* hubLayout(std::string_view screen)
{
    for (const HubScreenLayout& layout : HubScreens) {
        if (layout.screen == screen) return &layout;
    }
    return nullptr;
}

std::vector<HubTab> hubTabsOf(std::string_view screen)
{
    std::vector<HubTab> tabs;
    // Without this test an unknown name would match no destination and get all six tabs.
    if (!hubLayout(screen)) return tabs;
    // The tab is a copy, so moving it below leaves the shared table alone.
    for (HubTab tab : HubTabs) {
        if (tab.destination == screen) continue;
        // The roster screen's standings tab sits a little further right and is narrower.
        if (screen == "mainrost" && tab.control == "Label18") tab.place = {18120, 6600, 1695, 1455};
        tabs.push_back(tab);
    }
    return tabs;
}

HubStatus hubStatus(const GameState& state)
{
    HubStatus status;
    status.header = "Day " + std::to_string(state.calendar.day) + ", Season " +
                    std::to_string(state.calendar.season) + " - Praetor " + state.manager.name;
    status.gold = goldText(state.ludus.gold);
    status.influence = plainNumberText(state.ludus.influence);
    // With no mission text the strip keeps its defaults: hidden, with both strings empty.
    if (!state.mission.text.empty()) {
        status.missionShown = true;
        status.missionText = state.mission.text;
        status.progress = "Progress: " + std::to_string(state.mission.progress) + "/" +
                          std::to_string(state.mission.target);
    }
    return status;
}

}  // namespace corvale
