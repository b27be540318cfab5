#pragma once

// The frame shared by the seven hub screens: the six tabs that lead from one hub screen to
// another, the help button and the status bar along the bottom. Places are in twips, as the
// screens were laid out (15 twips to a pixel).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvale {

struct GameState;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};
// A place in pixels at 96 dots per inch, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips * 2 + 15) / 30;
}

struct HubTab {
    std::string_view control;      // the tab's control name, the same on every screen
    std::string_view destination;  // the hub screen it leads to
    TwipRect place;
    std::string_view tooltip;
};

inline constexpr std::array<HubTab, 6> HubTabs = {{
    {"Label12",
     "mainrost",
     {840, 2280, 1455, 1335},
     "This allows you to assign a new fighter as your prime one, and make decisions regarding "
     "your men."},
    {"Label14",
     "favors",
     {840, 4440, 1575, 1335},
     "This allows you to access and get various Favors using your Influence that have effects "
     "on the game."},
    {"Label15",
     "gameopt",
     {720, 6480, 1695, 1455},
     "This displays your overall record and your stats as a manager, and allows you to save the "
     "current season and exit the game."},
    {"Label16",
     "nextday",
     {18120, 2280, 1575, 1455},
     "Allows you to view the next warrior you are scheduled to fight, and their stats, and start "
     "the next day of the season."},
    {"Label17",
     "notices",
     {18120, 4440, 1695, 1455},
     "Allows you to promote your warriors to the surrounding regions using your Influence, "
     "possibly increasing your earnings and attendance for a match."},
    {"Label18",
     "standing",
     {18000, 6600, 1935, 1455},
     "Allows you to read news reports about occurances and events in the league, and view "
     "current league standings."},
}};

// What the frame of one hub screen carries.
struct HubScreenLayout {
    std::string_view screen;         // the screen's game name
    std::string_view title;          // the title painted in its background
    std::string_view helpPage;       // the page its help button opens; "" = no help button
    std::string_view progressLabel;  // the mission progress label; "" = no mission strip
    bool hasInfluenceTip;            // carries Label20, the Influence tool-tip area
    TwipRect influenceTip;
    int headerWidth;  // width of Label1
};

inline constexpr std::array<HubScreenLayout, 7> HubScreens = {{
    {"mainint", "Game Quick Help", "", "", true, {1560, 240, 615, 495}, 9615},
    {"mainrost", "Warrior Barracks", "help6", "Label12", false, {0, 0, 0, 0}, 9735},
    {"favors", "Back Alleyway", "help12", "Label11", true, {6840, 9960, 615, 495}, 9735},
    {"gameopt", "Praetor's Library", "", "Label11", true, {1560, 240, 615, 495}, 9615},
    {"nextday", "Arenamaster's Basilica", "help8", "Label11", true, {1560, 240, 615, 495}, 9735},
    {"notices", "Local Tavern Notices", "help2", "Label11", true, {1560, 240, 615, 495}, 9735},
    {"standing", "Town Meeting Hall", "help7", "Label3", true, {1560, 240, 615, 495}, 9615},
}};

// The layout of a hub screen; nullptr for a screen that is not one.
const HubScreenLayout* hubLayout(std::string_view screen);
// The tabs a hub screen carries, in table order: every tab but the one to itself (the
// welcome screen is no destination and carries all six). Places are those of that screen.
std::vector<HubTab> hubTabsOf(std::string_view screen);

// The places and texts of the status bar and the help button.
inline constexpr TwipRect HubHeaderPlace{5160, 9720, 9735, 735};
inline constexpr TwipRect HubGoldPlace{6660, 8800, 2415, 495};
inline constexpr TwipRect HubInfluencePlace{11040, 8800, 2535, 495};
inline constexpr TwipRect HubMissionSealPlace{5760, 10320, 1020, 570};
inline constexpr TwipRect HubMissionTextPlace{6720, 10440, 5535, 375};
inline constexpr TwipRect HubProgressPlace{11520, 10440, 3135, 375};
inline constexpr TwipRect HubHelpButtonPlace{9560, 8570, 975, 945};
inline constexpr std::string_view HubGoldTip = "Current Gold";
inline constexpr std::string_view HubInfluenceTip = "Current Influence";
inline constexpr std::string_view HubMissionSealTip =
    "King's Secret Mission - Complete this goal for a bonus!";
inline constexpr std::string_view HubInfluenceAreaTip =
    "This is your current Influence total. These points allow you to purchase Favors and "
    "promote your warrior's matches for greater attendance and earnings.";
inline constexpr std::string_view HubHelpButtonTip = "View Help about this screen.";

// What the status bar of a hub screen shows.
struct HubStatus {
    std::string header;         // "Day 1, Season 1 - Praetor Name"
    std::string gold;           // whole gold, grouped: "1,250"
    std::string influence;      // plain: "15", "15.5"
    bool missionShown = false;  // only while a mission is set
    std::string missionText;
    std::string progress;  // "Progress: 2/5"
};
HubStatus hubStatus(const GameState& state);

}  // namespace corvale
