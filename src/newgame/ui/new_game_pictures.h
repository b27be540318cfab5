#pragma once

// Pictures and music of the new-game screens, in the data folder.

#include <QString>

class QLabel;

namespace corvale {

class App;

inline constexpr const char* SetupBackgroundPicture = "setu.jpg";
inline constexpr const char* WelcomeBackgroundPicture = "mainint.jpg";
inline constexpr const char* RandomNamePicture = "randomname.gif";
inline constexpr const char* LoyaltyPicture = "loyalty.gif";
inline constexpr const char* PerformancePicture = "performance.gif";
inline constexpr const char* DevelopmentPicture = "development.gif";
inline constexpr const char* HealingPicture = "healing.gif";
inline constexpr const char* PointsLeftPicture = "pointsleft.gif";
inline constexpr const char* PlusPicture = "plus.gif";
inline constexpr const char* MinusPicture = "minus.gif";
inline constexpr const char* AcceptPicture = "accept.gif";
inline constexpr const char* SetupMusic = "cremus.mp3";

// Shows the picture on the label, scaled to it; without the picture file the label shows the
// text instead, so the control can still be found and used.
void showPictureOrText(App& app, QLabel* label, const char* picture, const QString& text);

}  // namespace corvale
