#include "platform/fonts.h"

#include <QFont>

namespace corvale {

const std::vector<FontMapping>& fontMappings()
{
    // fonts-sil-gentium-basic, fonts-blankenburg, fonts-gotico-antiqua, fonts-liberation2,
    // fonts-dejavu-core.
    static const std::vector<FontMapping> mappings = {
        {FontGentiumBookBasic, {"Gentium Book Basic", "Gentium Basic", "DejaVu Serif"}},
        // The two display faces are blackletter: a round gothic and a textura. The round
        // gothic shows the gold, the Influence, the training fee and the records, and the
        // figures of Hamlet's display cut (Tertia 18) are old-style: its 7 hangs below the
        // line and reads as a J. Its text cut (Cicero 12) has the same letters and no figures
        // at all, so Qt draws every figure (and "!") from the next face, Jessen, a round
        // gothic whose figures are lining: the words stay Hamlet's, 1,275 reads 1,275.
        {FontTypographerRotunda,
         {"Hamlet", "Jessen", "Rusch", "Blankenburg_UNZ1A", "DejaVu Serif"},
         "Cicero 12"},
        {FontSeagramTfb, {"Blankenburg_UNZ1A", "Blankenburg", "Hamlet", "DejaVu Serif"}},
        {FontArial, {"Liberation Sans", "DejaVu Sans"}},
        {FontMsSansSerif, {"Liberation Sans", "DejaVu Sans"}},
        {FontPerryGothic, {"DejaVu Sans", "Liberation Sans"}},
        {FontTimesNewRoman, {"Liberation Serif", "DejaVu Serif"}},
        {FontConstantia, {"DejaVu Serif", "Liberation Serif"}},
    };
    return mappings;
}

QFont gameFont(FontFamily family, double points, bool bold)
{
    QFont font(family.name());
    font.setPointSizeF(points);
    font.setBold(bold);
    for (const FontMapping& m : fontMappings()) {
        if (m.family == family && !m.style.isEmpty()) font.setStyleName(m.style);
    }
    return font;
}

void installFontSubstitutes()
{
    for (const FontMapping& m : fontMappings()) {
        QFont::removeSubstitutions(m.family.name());
        QFont::insertSubstitutions(m.family.name(), m.faces);
    }
}

}  // namespace corvale
