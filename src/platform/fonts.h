#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvale {

// Every font the screens name, with the installed Debian faces that stand in for it, best
// first, and the style of the first face to ask for (empty: the one Qt picks). The one place
// where the game's font names meet the system's.
struct FontMapping {
    QString gameName;
    QStringList faces;
    QString style{};
};
const std::vector<FontMapping>& fontMappings();

// Registers the mappings with Qt (QFont::insertSubstitutions), so a widget may simply ask
// for "Typographer Rotunda". Call once after the application object exists.
void installFontSubstitutes();

// The font a screen asks for by the game's name: the size in points, bold or not, and the
// style its mapping names. Every control's font is made here (styleLabel makes its font here),
// so no label can miss a mapping's style.
QFont gameFont(const QString& family, double points, bool bold = false);

}  // namespace corvale
