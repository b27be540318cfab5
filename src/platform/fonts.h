#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace corvale {

// A font family as the game names it. A control asks for its font only by one of the
// constants below (gameFont, styleLabel and the controls built on them take a FontFamily,
// never a typed name), and fontMappings() is built from the same constants, so a misspelt
// family does not build: Qt would draw a family it does not know in another face, unseen.
class FontFamily {
public:
    constexpr explicit FontFamily(const char* name) : name_(name) {}
    // The name Qt is asked for; installFontSubstitutes registers the faces under it.
    QString name() const { return toQString(name_); }
    friend constexpr bool operator==(FontFamily a, FontFamily b)
    {
        return std::string_view(a.name_) == b.name_;
    }

private:
    const char* name_;
};

inline constexpr FontFamily FontGentiumBookBasic{"Gentium Book Basic"};
inline constexpr FontFamily FontTypographerRotunda{"Typographer Rotunda"};
inline constexpr FontFamily FontSeagramTfb{"Seagram tfb"};
inline constexpr FontFamily FontArial{"Arial"};
inline constexpr FontFamily FontMsSansSerif{"MS Sans Serif"};
inline constexpr FontFamily FontPerryGothic{"PerryGothic"};
inline constexpr FontFamily FontTimesNewRoman{"Times New Roman"};
inline constexpr FontFamily FontConstantia{"Constantia"};

// Every family above, with the installed Debian faces that stand in for it, best first, and
// the style of the first face to ask for (empty: the one Qt picks). The one place where the
// game's font names meet the system's.
struct FontMapping {
    FontFamily family;
    QStringList faces;
    QString style{};
};
const std::vector<FontMapping>& fontMappings();

// Registers the mappings with Qt (QFont::insertSubstitutions), so a widget may simply ask
// for FontTypographerRotunda.name(). Call once after the application object exists.
void installFontSubstitutes();

// The font a screen asks for by the game's family: the size in points, bold or not, and the
// style its mapping names. Every control's font is made here (styleLabel makes its font here),
// so no label can miss a mapping's style.
QFont gameFont(FontFamily family, double points, bool bold = false);

}  // namespace corvale
