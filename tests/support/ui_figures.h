#pragma once

// How Qt draws a text in a font, glyph by glyph: which installed face draws each character (a
// glyph the first face lacks comes from the next face of its family's substitutes), and whether
// its figures read as written.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <string>
#include <vector>

namespace corvale::test {

struct DrawnGlyph {
    QRawFont face;       // the face at the size it is drawn
    quint32 glyph = 0;   // its glyph of the character
    bool found = false;  // false when no glyph run covers the character
};

// The glyph that draws text[index] when `font` lays out `text` on one line.
inline DrawnGlyph drawnGlyph(const QFont& font, const QString& text, int index)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns(index, 1)) {
        if (run.glyphIndexes().isEmpty()) continue;
        return {run.rawFont(), run.glyphIndexes().front(), true};
    }
    return {};
}

// "Family Style" of the face that draws text[index].
inline QString drawingFace(const QFont& font, const QString& text, int index)
{
    const DrawnGlyph g = drawnGlyph(font, text, index);
    return g.found ? g.face.familyName() + " " + g.face.styleName() : QString();
}

// The figures of `text` that `font` draws so that they can be misread: a figure that hangs
// below the line by more than 6% of the em or stands lower than three quarters of its face's
// capital H, as old-style figures do (the 7 of such a face reads as a J). Empty when every
// figure is a lining figure.
inline std::vector<std::string> misreadFigures(const QFont& font, const QString& text)
{
    // Measured large, where a pixel's rounding is no part of the shape.
    QFont large = font;
    large.setPixelSize(100);
    std::vector<std::string> problems;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit()) continue;
        const DrawnGlyph g = drawnGlyph(large, text, i);
        const std::string where = "'" + QString(text[i]).toStdString() + "' of \"" +
                                  text.toStdString() + "\" in " +
                                  drawingFace(large, text, i).toStdString();
        if (!g.found) {
            problems.push_back(where + " is not drawn");
            continue;
        }
        const QRectF figure = g.face.boundingRect(g.glyph);
        const QList<quint32> h = g.face.glyphIndexesForString("H");
        const qreal capital =
            h.isEmpty() || h[0] == 0 ? g.face.capHeight() : -g.face.boundingRect(h[0]).top();
        const qreal em = g.face.pixelSize();
        if (figure.bottom() > 0.06 * em) problems.push_back(where + " hangs below the line");
        if (-figure.top() < 0.75 * capital) problems.push_back(where + " stands below cap height");
    }
    return problems;
}

// Whether the text holds a figure.
inline bool hasFigure(const QString& text)
{
    for (const QChar c : text) {
        if (c.isDigit()) return true;
    }
    return false;
}

}  // namespace corvale::test
