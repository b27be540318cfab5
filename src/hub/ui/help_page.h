#pragma once

// The help pages (help1, help2, help3, help6 to help16): modal parchment pages of advice,
// centred on the frame and closed with their own close picture Image1. Each screen's help
// control opens its page with openHelpPage.

#include <string>

#include "hub/help_texts.h"
#include "platform/screen.h"

namespace corvale {

inline constexpr const char* HelpParchmentPicture = "bg_help.jpg";
inline constexpr const char* HelpClosePicture = "btn_close.png";
inline constexpr int HelpPageWidth = 900;  // pixels
inline constexpr int HelpPageHeight = 563;

class HelpPagePopup : public Popup {
    Q_OBJECT
public:
    HelpPagePopup(App& app, QWidget* parent, const HelpPage& page);
};

// The click of a help control: "click.wav", then the page, modally. Nothing happens after it
// closes.
void openHelpPage(App& app, const std::string& page);

}  // namespace corvale
