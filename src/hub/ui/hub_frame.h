#pragma once

// The frame every hub screen carries (mainint, mainrost, favors, gameopt, nextday, notices,
// standing): the tabs to the other hub screens, the help button and the status bar.
//
// A hub screen calls addHubFrame(*this, "name") in its constructor, after building its own
// controls, and fillHubStatusBar(*this) in its load() and whenever gold, Influence or the
// mission progress change. A tab whose destination screen does not exist is hidden; so is a
// help button whose page does not exist.

#include <string_view>

class QCursor;
class QLabel;

namespace corvale {

class App;
class Screen;
class ClickLabel;

// Pictures of the frame in the data folder.
inline constexpr const char* HubHelpIconPicture = "btn_help.png";
inline constexpr const char* HubMissionSealPicture = "icon_mission.png";

// The game's hand pointer, shown over the tabs, the help buttons and the help pages' close
// picture.
QCursor hubHandCursor(App& app);

// Builds the tabs, help button and status bar of the named hub screen on it.
void addHubFrame(Screen& screen, std::string_view name);

// Writes the status bar from the game state: Label1 the day, season and manager, Label2 the
// gold, Label13 the Influence; while a mission is set, the seal Image35, the mission text
// Label49 and the screen's progress label are shown and filled, otherwise they stay hidden.
void fillHubStatusBar(Screen& screen);

}  // namespace corvale
