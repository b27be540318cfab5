#include "platform/fonts.h"

#include <QFont>

namespace corvale {

const std::vector<FontMapping>& fontMappings()
{
    // fonts-sil-gentium-basic, fonts-blankenburg, fonts-gotico-antiqua, fonts-liberation2,
    // fonts-dejavu-core.
    static const std::vector<FontMapping> mappings = {
        {"Gentium Book Basic", {"Gentium Book Basic", "Gentium Basic", "DejaVu Serif"}},
        // The two display faces are blackletter: a round gothic and a textura.
        {"Typographer Rotunda", {"Hamlet", "Rusch", "Blankenburg_UNZ1A", "DejaVu Serif"}},
        {"Seagram tfb", {"Blankenburg_UNZ1A", "Blankenburg", "Hamlet", "DejaVu Serif"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        {"PerryGothic", {"DejaVu Sans", "Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Constantia", {"DejaVu Serif", "Liberation Serif"}},
    };
    return mappings;
}

void installFontSubstitutes()
{
    for (const FontMapping& m : fontMappings()) {
        QFont::removeSubstitutions(m.gameName);
        QFont::insertSubstitutions(m.gameName, m.faces);
    }
}

}  // namespace corvale
