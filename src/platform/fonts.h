#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvale {

// Every font the screens name, with the installed Debian faces that stand in for it, best
// first. The one place where the game's font names meet the system's.
struct FontMapping {
    QString gameName;
    QStringList faces;
};
const std::vector<FontMapping>& fontMappings();

// Registers the mappings with Qt (QFont::insertSubstitutions), so a widget may simply ask
// for "Typographer Rotunda". Call once after the application object exists.
void installFontSubstitutes();

}  // namespace corvale
