#pragma once

// Pictures and music of the new-game screens, in the data folder.

#include <QString>

class QLabel;

namespace corvale {

class App;

inline constexpr const char* SetupBackgroundPicture = "bg_setu.jpg";
inline constexpr const char* WelcomeBackgroundPicture = "bg_mainint.jpg";
inline constexpr const char* RandomNamePicture = "btn_randomname.png";
inline constexpr const char* LoyaltyPicture = "cap_loyalty.png";
inline constexpr const char* PerformancePicture = "cap_performance.png";
inline constexpr const char* DevelopmentPicture = "cap_development.png";
inline constexpr const char* HealingPicture = "cap_healing.png";
inline constexpr const char* PointsLeftPicture = "cap_points.png";
inline constexpr const char* PlusPicture = "btn_plus.png";
inline constexpr const char* MinusPicture = "btn_minus.png";
inline constexpr const char* AcceptPicture = "btn_accept.png";
inline constexpr const char* SeasonOptionPicture = "opt_season.png";
inline constexpr const char* SeasonOptionDownPicture = "opt_season_down.png";
inline constexpr const char* SetupHelpPicture = "btn_help.png";
inline constexpr const char* SetupMusic = "cremus.mp3";

// Shows the picture on the label, scaled to it; without the picture file the label shows the
// text instead, so the control can still be found and used.
void showPictureOrText(App& app, QLabel* label, const char* picture, const QString& text);

}  // namespace corvale
