/*
 * Draws textures, buttons and small emblems procedurally with QPainter. Integer hashing gives
 * repeatable noise, the noise is layered into brightness maps, and texture() turns those into
 * images that the button and strip builders clip into shapes. The emblem functions build paths
 * from fractions of the rectangle or points they are given, and derive light and dark tones from
 * one colour through shade(). They bracket their work with save() and restore(), while the small
 * helpers steel() and haft() leave their pen and brush set for the caller to undo. Within each
 * drawing, later shapes cover earlier ones, so the order of the calls matters.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

// Steps the 64-bit state by a fixed constant, scrambles a copy of it and returns bits 16 to 47 of
// the result. Unsigned wraparound is part of the arithmetic, and the sequence depends only on the
// starting state.
std::uint32_t Dice::next()
{
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

namespace {

// Hashes a grid point and a seed to a value from 0 to 1, both ends included. It keeps no state, so
// the same point gives the same value in whatever order pixels are visited. The casts to unsigned
// make negative coordinates and overflowing products wrap in a defined way.
double lattice(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are kept and divided by their largest value, 16777215, so a hash with all of
    // them set gives exactly 1.0.
    return (h & 0xffffff) / 16777215.0;
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Blends the lattice values at the four corners of the cell around (x, y), first along x on the
// upper and lower sides, then along y between the two results. At whole coordinates it returns the
// lattice value itself.
double valueNoise(double x, double y, int seed)
{
    // floor, not a bare cast, keeps cells continuous across zero: -0.3 belongs to cell -1 with
    // fraction 0.7, where truncation would give cell 0 and a negative fraction.
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const double tx = smooth(x - xi), ty = smooth(y - yi);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Rounds to the nearest integer before limiting, so 127.5 becomes 128 and anything beyond either
// end sticks at 0 or 255.
int clamp255(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Light multiplies the channels while grain is added equally to all three, so grain still shows on
// dark tints. A channel of 200 with light 0.5 and grain 2 becomes 102. The result is fully opaque,
// whatever alpha the tint has.
QRgb mix(QColor c, double light, double grain)
{
    const double f = light;
    return qRgb(clamp255(c.red() * f + grain), clamp255(c.green() * f + grain),
                clamp255(c.blue() * f + grain));
}

}  // namespace

// Sums octaves of noise, each at about twice the frequency and half the weight of the one before.
// Dividing by the summed weights keeps the result between 0 and 1 for any octave count; four
// octaves weigh 0.9375 in total. At least one octave is required, as zero would divide zero by
// zero.
double fbm(double x, double y, int seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave reads its own lattice through the shifted seed, so the layers do not repeat
        // one pattern at different sizes.
        sum += amp * valueNoise(x, y, seed + o * 101);
        norm += amp;
        // A factor slightly off 2 keeps the grid points of successive octaves from falling on top
        // of each other, which would make the lattice visible.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Scales the colour channels and keeps alpha. Channels are limited one by one, so a strong factor
// can shift the hue: (200, 100, 50) at 1.4 gives (255, 140, 70), with red cut from 280.
QColor shade(QColor c, double factor)
{
    return QColor(clamp255(c.red() * factor), clamp255(c.green() * factor),
                  clamp255(c.blue() * factor), c.alpha());
}

// Works out a brightness factor for each pixel from the chosen material and applies it to the tint
// together with fine grain. Coordinates are divided by a feature size in pixels, so a larger image
// shows more of the pattern, not a magnified one. The same arguments give the same image, and the
// different seed offsets keep the noise layers independent.
QImage texture(int w, int h, Texture kind, QColor tint, int seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // The cast relies on the 32-bit pixel format chosen above; another format would need other
        // pixel writing code.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Per-pixel noise centred on zero, worth at most 3 levels up or down in each channel.
            const double grain = (lattice(x, y, seed + 7) - 0.5) * 6;
            double light = 1;
            switch (kind) {
                case Texture::Stone: {
                    const int rowH = 46;
                    const int row = y / rowH;
                    // Block width cycles through 92, 106 and 120 pixels by row, and odd rows shift
                    // by half a block so that vertical joints do not line up. Pixel (50, 50) lies
                    // in row 1: width 106, offset 53, bx = 103, by = 4.
                    const int blockW = 92 + (row % 3) * 14;
                    const int offset = (row % 2) * blockW / 2;
                    const int bx = (x + offset) % blockW, by = y % rowH;
                    const double n = fbm(x / 60.0, y / 60.0, seed);
                    const double fine = fbm(x / 7.0, y / 7.0, seed + 3, 3);
                    // Hashing the block's column and row gives one value for the whole block, so
                    // neighbouring stones differ in brightness by a constant of up to 0.07 either
                    // way.
                    const double block = lattice((x + offset) / blockW, row, seed + 11);
                    light = 0.62 + 0.45 * n + 0.18 * fine + 0.14 * (block - 0.5);
                    // Distance to the nearest side of the block. The tests below run from the
                    // joint inwards: under 2 is the dark joint, under 4 its softer border, and
                    // only then do the left and top sides get a highlight, which therefore covers
                    // just pixels 4 and 5. For pixel (50, 50) the distance is 2, so it takes the
                    // 0.8 factor.
                    const int edge =
                        std::min(std::min(bx, blockW - 1 - bx), std::min(by, rowH - 1 - by));
                    if (edge < 2)
                        light *= 0.45;
                    else if (edge < 4)
                        light *= 0.8;
                    else if (bx < 6 || by < 6)
                        light *= 1.06;
                    break;
                }
                case Texture::Parchment: {
                    const double n = fbm(x / 120.0, y / 120.0, seed);
                    // Unequal divisors stretch the noise, giving fibres about 3 pixels wide and 28
                    // tall.
                    const double fibres = fbm(x / 3.0, y / 28.0, seed + 5, 3);
                    light = 0.78 + 0.3 * n + 0.08 * fibres;
                    // The outer 8% on each side darkens towards the border. At a width of 500 that
                    // band is 40 pixels, so x = 10 gives 0.25 and a factor of 0.55 + 0.45 * 0.5 =
                    // 0.775. Capping edge at 1 leaves the middle unchanged.
                    const double dx = std::min(x, w - 1 - x) / (0.08 * w);
                    const double dy = std::min(y, h - 1 - y) / (0.08 * h);
                    const double edge = std::min(1.0, std::min(dx, dy));
                    light *= 0.55 + 0.45 * std::sqrt(edge);
                    break;
                }
                case Texture::Sand: {
                    const double n = fbm(x / 90.0, y / 40.0, seed);
                    // About 1.5% of the pixels pass the threshold and lose 40/255, roughly 0.16,
                    // of their brightness factor.
                    const double speck = lattice(x, y, seed + 9) > 0.985 ? -40 : 0;
                    light = 0.72 + 0.45 * n;
                    light += speck / 255.0;
                    break;
                }
                case Texture::Marble: {
                    const double n = fbm(x / 140.0, y / 140.0, seed, 6);
                    // The sine crosses zero along slanted lines, and adding n * 9 to its phase
                    // bends them into wandering veins. Only values under 0.06 are brightened: 0.5
                    // is added on the crossing itself, 0.25 at 0.03 and nothing at 0.06.
                    const double vein = std::abs(std::sin((x + y * 0.6) / 55.0 + n * 9.0));
                    light = 0.55 + 0.35 * n + (vein < 0.06 ? 0.5 * (0.06 - vein) / 0.06 : 0);
                    break;
                }
                case Texture::Wood: {
                    // The noise changes slowly along x and quickly along y, so the grain runs
                    // sideways. It also bends the bands of the sine below, which would otherwise
                    // be straight and repeat about every 31 pixels.
                    const double n = fbm(x / 300.0, y / 14.0, seed, 4);
                    const double ring = 0.5 + 0.5 * std::sin(y / 5.0 + n * 18.0);
                    light = 0.6 + 0.25 * ring + 0.25 * n;
                    break;
                }
                case Texture::Night: {
                    const double n = fbm(x / 200.0, y / 200.0, seed, 5);
                    // The noise loses weight down the image, from full strength in the top row to
                    // about half at the bottom, so the lighter clouds gather above.
                    light = 0.45 + 0.7 * n * (1.0 - 0.5 * y / h);
                    break;
                }
                case Texture::Blood: {
                    const double n = fbm(x / 80.0, y / 80.0, seed, 5);
                    // Squaring the noise pushes middling values down and leaves only the peaks
                    // bright: n = 0.5 gives 0.6, while n = 1 gives 1.2.
                    light = 0.4 + 0.8 * n * n;
                    break;
                }
                case Texture::Leather: {
                    const double n = fbm(x / 50.0, y / 50.0, seed, 4);
                    const double pores = fbm(x / 2.5, y / 2.5, seed + 4, 2);
                    light = 0.62 + 0.4 * n + 0.12 * pores;
                    break;
                }
            }
            line[x] = mix(tint, light, grain);
        }
    }
    return img;
}

// Darkens the image in place, outwards from the centre. The radius is half the diagonal, so the
// last stop falls exactly on the corners. An 800 by 600 image has radius 500 and stays untouched
// up to 275 pixels from its centre; a strength of 0.5 ends at alpha 128.
void vignette(QImage& image, double strength)
{
    QPainter p(&image);
    QRadialGradient g(image.width() / 2.0, image.height() / 2.0,
                      std::hypot(image.width(), image.height()) / 2.0);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, clamp255(255 * strength)));
    p.fillRect(image.rect(), g);
}

// Draws a double frame with a round boss on each corner. Lines are centred on the rectangle's edge
// and the bosses on its corners, so the painting reaches up to four line widths outside r, plus a
// thin outline; callers have to leave that room.
void ornamentFrame(QPainter& p, const QRectF& r, QColor colour, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The dark line is 2 units wider and goes down first, so 1 unit of it stays visible on each
    // side of the coloured line.
    p.setPen(QPen(shade(colour, 0.35), width + 2));
    p.drawRect(r);
    p.setPen(QPen(colour, width));
    p.drawRect(r);
    const QRectF inner = r.adjusted(width * 3, width * 3, -width * 3, -width * 3);
    p.setPen(QPen(shade(colour, 0.8), std::max(1.0, width / 2)));
    p.drawRect(inner);
    const double s = width * 4;
    for (const QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        QRadialGradient g(c, s);
        g.setColorAt(0, shade(colour, 1.3));
        g.setColorAt(1, shade(colour, 0.5));
        p.setBrush(g);
        p.setPen(QPen(shade(colour, 0.3), 1));
        p.drawEllipse(c, s, s);
    }
    p.restore();
}

namespace {

// Shrinks the font by 7% at a time until the text fits the rectangle as a single line, for example
// 20, 18.6, then about 17.3 points. The size test ends the loop once it drops below 5 points, even
// if the text is still too large, so very long text can overflow.
QFont fittedFont(const char* family, double pointSize, bool bold, const QString& text,
                 const QRectF& r)
{
    QFont f(family);
    f.setBold(bold);
    double size = pointSize;
    for (;;) {
        f.setPointSizeF(size);
        QFontMetricsF m(f);
        if ((m.horizontalAdvance(text) <= r.width() * 0.96 && m.height() <= r.height() * 1.05) ||
            size < 5)
            break;
        size *= 0.93;
    }
    return f;
}

}  // namespace

// Turns the text into a path, because an outline and a gradient spanning the letters can then be
// painted in one go. The text is centred in r after its size has been fitted.
void goldTitle(QPainter& p, const QRectF& r, const QString& text, double pointSize,
               const char* family, QColor top, QColor bottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = fittedFont(family, pointSize, false, text, r);
    QFontMetricsF m(f);
    const double tw = m.horizontalAdvance(text);
    // The y of a text position is its baseline, so half the difference of ascent and descent
    // centres the whole line. With ascent 30, descent 10 and a centre at 50, the baseline is 60
    // and the text spans 30 to 70.
    const QPointF base(r.center().x() - tw / 2, r.center().y() + (m.ascent() - m.descent()) / 2);
    QPainterPath path;
    path.addText(base, f, text);
    // The painter is moved for the shadow and moved back by the same amount; without the second
    // step the letters would land on top of their own shadow.
    p.translate(3, 4);
    p.fillPath(path, QColor(0, 0, 0, 160));
    p.translate(-3, -4);
    p.setPen(QPen(QColor(40, 20, 5), std::max(1.5, pointSize / 18.0), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    QLinearGradient g(0, base.y() - m.ascent(), 0, base.y() + m.descent());
    g.setColorAt(0, top);
    g.setColorAt(0.5, shade(top, 0.92));
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// Draws the text twice, first as a translucent shadow offset by 1.5 units, then in its colour.
// Both calls use the same flags and an equally large rectangle, so alignment and wrapping match.
void caption(QPainter& p, const QRectF& r, const QString& text, double pointSize, QColor colour,
             bool bold, const char* family, int flags)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fittedFont(family, pointSize, bold, text, r));
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(r.translated(1.5, 1.5), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

// Builds a button in layers: metal rim, textured face, gloss, inner line and text. A 200 by 60
// button gets a corner radius of 13.2 and a rim 4.8 wide. Empty text leaves the plaque blank.
QImage plaqueButton(int w, int h, const QString& text, QColor base, int seed)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting; the corners
    // outside the rounded rim keep this transparency.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(w, h) * 0.22;
    // One pixel of margin keeps the rim's outline from being cut off at the image border.
    const QRectF outer(1, 1, w - 2, h - 2);
    // the metal rim
    QLinearGradient rim(0, 0, 0, h);
    rim.setColorAt(0, QColor(250, 220, 140));
    rim.setColorAt(0.5, QColor(170, 120, 40));
    rim.setColorAt(1, QColor(90, 55, 15));
    p.setPen(QPen(QColor(40, 25, 5), 1.2));
    p.setBrush(rim);
    p.drawRoundedRect(outer, radius, radius);
    // the face, with a little grain
    const double inset = std::max(2.0, std::min(w, h) * 0.08);
    const QRectF face = outer.adjusted(inset, inset, -inset, -inset);
    // The texture covers the whole button and is opaque, so the clip path below is what keeps it
    // off the rim and the corners.
    QImage grain = texture(w, h, Texture::Leather, base, seed);
    QPainterPath facePath;
    facePath.addRoundedRect(face, radius * 0.7, radius * 0.7);
    p.save();
    p.setClipPath(facePath);
    p.drawImage(0, 0, grain);
    QLinearGradient gloss(0, face.top(), 0, face.bottom());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    // White turns to black within a tenth of the height, which makes a crisp edge across the
    // middle like a reflection on a polished surface.
    gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
    gloss.setColorAt(0.55, QColor(0, 0, 0, 20));
    gloss.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(face, gloss);
    // Drops the clip to the face before the inner line and the caption are drawn.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 190, 120), 1));
    p.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius * 0.6, radius * 0.6);
    if (!text.isEmpty()) {
        const QRectF tr = face.adjusted(face.width() * 0.05, 0, -face.width() * 0.05, 0);
        // This is a starting size only; caption() reduces it further when the text is too wide for
        // the face.
        caption(p, tr, text, std::max(7.0, face.height() * 0.42), QColor(255, 244, 214), true,
                kBookFont, Qt::AlignCenter | Qt::TextWordWrap);
    }
    return img;
}

// Draws a metal disc with a smaller coloured disc on top, which leaves a ring one tenth of the
// size wide on each side. Both gradients start up and left of the centre, so the light seems to
// come from there.
void medallion(QPainter& p, const QRectF& r, QColor base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient rim(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.7);
    rim.setColorAt(0, QColor(255, 232, 160));
    rim.setColorAt(0.6, QColor(180, 128, 40));
    rim.setColorAt(1, QColor(80, 50, 10));
    p.setPen(QPen(QColor(40, 25, 5), 1));
    p.setBrush(rim);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF face =
        r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    QRadialGradient g(face.center() - QPointF(face.width() * 0.2, face.height() * 0.2),
                      face.width() * 0.8);
    g.setColorAt(0, shade(base, 1.5));
    g.setColorAt(1, shade(base, 0.6));
    p.setBrush(g);
    p.drawEllipse(face);
    p.restore();
}

// Paints a rounded bar by clipping a full-size opaque texture to the shape and adding a
// light-to-dark overlay.
QImage strip(int w, int h, QColor base, int seed, bool parchment)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.25, h * 0.25);
    p.setClipPath(shape);
    p.drawImage(0, 0, texture(w, h, parchment ? Texture::Parchment : Texture::Leather, base, seed));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 255, 255, 40));
    g.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(img.rect(), g);
    // The outline is centred on the clip path, so with the clip still on its outer half would be
    // cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(120, 84, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return img;
}

// Draws a sheet, a roll at each end and four lines of mock writing. The sheet starts 0.6 of a
// roll's width inside r, so the rolls, painted afterwards, hide its ends: at a width of 100 the
// sheet begins at 7.2 and the left roll covers 0 to 12.
void drawScroll(QPainter& p, const QRectF& r, QColor paper)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double rollW = r.width() * 0.12;
    const QRectF sheet =
        r.adjusted(rollW * 0.6, r.height() * 0.08, -rollW * 0.6, -r.height() * 0.08);
    QLinearGradient g(sheet.topLeft(), sheet.bottomRight());
    g.setColorAt(0, shade(paper, 1.1));
    g.setColorAt(1, shade(paper, 0.8));
    p.setPen(QPen(shade(paper, 0.45), 1.2));
    p.setBrush(g);
    p.drawRect(sheet);
    for (double x : {r.left(), r.right() - rollW}) {
        QLinearGradient rg(x, 0, x + rollW, 0);
        rg.setColorAt(0, shade(paper, 0.55));
        rg.setColorAt(0.5, shade(paper, 1.15));
        rg.setColorAt(1, shade(paper, 0.55));
        p.setBrush(rg);
        p.drawRoundedRect(QRectF(x, r.top(), rollW, r.height()), rollW / 2, rollW / 3);
    }
    p.setPen(QPen(shade(paper, 0.4), std::max(1.0, r.height() / 40)));
    for (int i = 1; i <= 4; ++i) {
        const double y = sheet.top() + sheet.height() * i / 5.5;
        // Odd lines stop 22% short of the right side and even ones 12%, giving the ragged edge of
        // handwriting.
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.12, y),
                   QPointF(sheet.right() - sheet.width() * (0.12 + 0.1 * (i % 2)), y));
    }
    p.restore();
}

// Draws along an axis that runs from hilt to tip, so the shapes need no trigonometry of their own.
// The grip and pommel lie at negative x, about 22% of the blade length behind the hilt point, so
// callers must allow room there.
void drawSword(QPainter& p, QPointF hilt, QPointF tip, double width, QColor blade)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF d = tip - hilt;
    const double len = std::hypot(d.x(), d.y());
    // rotate() takes degrees and atan2 gives radians, hence the conversion.
    const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
    p.translate(hilt);
    p.rotate(angle);
    // blade along +x
    QPainterPath bladePath;
    bladePath.moveTo(0, -width / 2);
    bladePath.lineTo(len * 0.86, -width / 2);
    bladePath.lineTo(len, 0);
    bladePath.lineTo(len * 0.86, width / 2);
    bladePath.lineTo(0, width / 2);
    bladePath.closeSubpath();
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, shade(blade, 1.35));
    g.setColorAt(0.5, shade(blade, 0.95));
    g.setColorAt(1, shade(blade, 0.55));
    p.setPen(QPen(QColor(30, 30, 35), std::max(0.8, width / 8)));
    p.setBrush(g);
    p.drawPath(bladePath);
    // guard, grip and pommel
    p.setBrush(QColor(190, 140, 50));
    p.drawRoundedRect(QRectF(-width * 0.5, -width * 1.6, width * 0.8, width * 3.2), width * 0.3,
                      width * 0.3);
    p.setBrush(QColor(90, 50, 25));
    // The grip ends at the back edge of the guard: with length 100 and width 10 it runs from -22
    // to -5, and the guard from -5 to 3.
    p.drawRect(QRectF(-len * 0.22, -width * 0.35, len * 0.22 - width * 0.5, width * 0.7));
    p.setBrush(QColor(200, 150, 60));
    p.drawEllipse(QPointF(-len * 0.22, 0), width * 0.6, width * 0.6);
    p.restore();
}

// The control point of the top curve lies above r, but the curve covers only part of that way: its
// highest point is 2.5% of the height below the top of r, before the width of the pen is added.
void drawShield(QPainter& p, const QRectF& r, QColor face, QColor rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.1);
    path.quadTo(r.center().x(), r.top() - r.height() * 0.05, r.right(), r.top() + r.height() * 0.1);
    path.lineTo(r.right(), r.top() + r.height() * 0.5);
    path.quadTo(r.right(), r.bottom() - r.height() * 0.15, r.center().x(), r.bottom());
    path.quadTo(r.left(), r.bottom() - r.height() * 0.15, r.left(), r.top() + r.height() * 0.5);
    path.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, shade(face, 1.3));
    g.setColorAt(1, shade(face, 0.6));
    p.setPen(QPen(rim, std::max(1.5, r.width() / 12)));
    p.setBrush(g);
    p.drawPath(path);
    p.setBrush(rim);
    p.setPen(Qt::NoPen);
    p.drawEllipse(r.center(), r.width() * 0.12, r.width() * 0.12);
    p.restore();
}

// The gradient's centre sits up and left of c to give a highlight, and a thin ring at 70% of the
// radius suggests the raised edge.
void drawCoin(QPainter& p, QPointF c, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(0.6, QColor(222, 170, 40));
    g.setColorAt(1, QColor(120, 80, 10));
    p.setPen(QPen(QColor(90, 60, 5), std::max(0.7, radius / 8)));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 20), std::max(0.6, radius / 10)));
    p.drawEllipse(c, radius * 0.7, radius * 0.7);
    p.restore();
}

// Stacks five rows from the bottom up, each 18% of the full width narrower than the last. The
// seeded Dice scatters the coins slightly, so the same seed and rectangle give the same heap. r
// needs a height above zero, because the coin count divides by the radius.
void drawCoinHeap(QPainter& p, const QRectF& r, int seed)
{
    Dice d(static_cast<std::uint64_t>(seed));
    const double radius = r.height() * 0.16;
    for (int row = 0; row < 5; ++row) {
        const double width = r.width() * (1.0 - row * 0.18);
        // For a 100 by 50 rectangle the radius is 8 and the spacing 10.4, so the bottom row holds
        // 9 coins and the top row, 28 wide, holds 2. Later rows partly cover the ones below.
        const int n = std::max(1, static_cast<int>(width / (radius * 1.3)));
        for (int i = 0; i < n; ++i) {
            const double x = r.center().x() - width / 2 + (i + 0.5) * width / n + d.between(-2, 2);
            const double y = r.bottom() - radius - row * radius * 1.2 + d.between(-1.5, 1.5);
            drawCoin(p, QPointF(x, y), radius);
        }
    }
}

// Walks round the circle in half-tooth steps, even ones at full radius and odd ones at 78%. With
// 12 teeth that is 24 steps of 15 degrees.
void drawGear(QPainter& p, QPointF c, double radius, int teeth, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
        const double rr = (i % 2 == 0) ? radius : radius * 0.78;
        // Both ends of a step share one radius, and the next step starts at the same angle on the
        // other radius. The line joining them forms the straight flank of a tooth.
        const QPointF p0 = c + QPointF(std::cos(a0) * rr, std::sin(a0) * rr);
        const QPointF p1 = c + QPointF(std::cos(a1) * rr, std::sin(a1) * rr);
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, radius * 0.3, radius * 0.3);
    // Odd-even filling makes the circle inside the outline a hole, so the background shows through
    // the hub.
    path.setFillRule(Qt::OddEvenFill);
    QRadialGradient g(c, radius);
    g.setColorAt(0, shade(colour, 1.3));
    g.setColorAt(1, shade(colour, 0.6));
    p.setPen(QPen(shade(colour, 0.35), 1));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void drawScales(QPainter& p, const QRectF& r, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = r.center().x();
    p.setPen(QPen(colour, std::max(1.5, r.width() / 25)));
    p.drawLine(QPointF(cx, r.top() + r.height() * 0.1), QPointF(cx, r.bottom() - r.height() * 0.1));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.22),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.22));
    p.drawLine(QPointF(cx - r.width() * 0.22, r.bottom() - r.height() * 0.08),
               QPointF(cx + r.width() * 0.22, r.bottom() - r.height() * 0.08));
    // The two sides are mirrored by the sign alone. The cords hang at 36% of the width from the
    // centre, just inside the beam, which reaches 40%.
    for (double side : {-1.0, 1.0}) {
        const double px = cx + side * r.width() * 0.36;
        const double top = r.top() + r.height() * 0.22;
        const double panY = r.top() + r.height() * 0.6;
        p.setPen(QPen(shade(colour, 0.8), 1));
        p.drawLine(QPointF(px, top), QPointF(px - r.width() * 0.12, panY));
        p.drawLine(QPointF(px, top), QPointF(px + r.width() * 0.12, panY));
        p.setBrush(colour);
        QPainterPath pan;
        pan.moveTo(px - r.width() * 0.15, panY);
        pan.quadTo(px, panY + r.height() * 0.18, px + r.width() * 0.15, panY);
        pan.closeSubpath();
        p.drawPath(pan);
    }
    p.restore();
}

// Uses the same turned axis as drawSword(), here from base to top. Every offset is a fraction of
// the length, so the feather keeps its proportions at any size, though the outlines keep a fixed
// width.
void drawQuill(QPainter& p, QPointF base, QPointF top, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF d = top - base;
    const double len = std::hypot(d.x(), d.y());
    p.translate(base);
    p.rotate(std::atan2(d.y(), d.x()) * 180 / M_PI);
    QPainterPath feather;
    feather.moveTo(0, 0);
    feather.quadTo(len * 0.4, -len * 0.22, len, -len * 0.05);
    feather.quadTo(len * 0.5, len * 0.12, len * 0.12, len * 0.02);
    feather.closeSubpath();
    p.setPen(QPen(shade(colour, 0.5), 1));
    p.setBrush(colour);
    p.drawPath(feather);
    p.setPen(QPen(shade(colour, 0.4), 1.2));
    p.drawLine(QPointF(0, 0), QPointF(len * 0.95, -len * 0.04));
    p.restore();
}

// Paints from back to front: crest, dome, face guard, slits. The dome has to follow the crest to
// hide its lower edge, and the slits at 62%, 72% and 82% of the height lie within the guard, which
// spans 55% to 97%.
void drawHelmet(QPainter& p, const QRectF& r, QColor metal, QColor crest)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // crest
    QPainterPath c;
    c.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.35);
    c.quadTo(r.center().x(), r.top() - r.height() * 0.05, r.right() - r.width() * 0.1,
             r.top() + r.height() * 0.3);
    c.lineTo(r.right() - r.width() * 0.2, r.top() + r.height() * 0.4);
    c.quadTo(r.center().x(), r.top() + r.height() * 0.15, r.left() + r.width() * 0.28,
             r.top() + r.height() * 0.42);
    c.closeSubpath();
    p.setPen(QPen(shade(crest, 0.5), 1));
    p.setBrush(crest);
    p.drawPath(c);
    // dome, brim and cheek guard
    QPainterPath dome;
    dome.moveTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.75);
    dome.cubicTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.25,
                 r.right() - r.width() * 0.1, r.top() + r.height() * 0.25,
                 r.right() - r.width() * 0.15, r.top() + r.height() * 0.75);
    dome.lineTo(r.right() - r.width() * 0.05, r.top() + r.height() * 0.8);
    dome.lineTo(r.left() + r.width() * 0.05, r.top() + r.height() * 0.8);
    dome.closeSubpath();
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, shade(metal, 0.6));
    g.setColorAt(0.4, shade(metal, 1.4));
    g.setColorAt(1, shade(metal, 0.5));
    p.setPen(QPen(shade(metal, 0.3), 1.2));
    p.setBrush(g);
    p.drawPath(dome);
    p.setBrush(shade(metal, 0.8));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.32, r.top() + r.height() * 0.55,
                             r.width() * 0.36, r.height() * 0.42),
                      r.width() * 0.06, r.width() * 0.06);
    p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, r.width() / 30)));
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + r.height() * (0.62 + i * 0.1);
        p.drawLine(QPointF(r.left() + r.width() * 0.36, y),
                   QPointF(r.right() - r.width() * 0.36, y));
    }
    p.restore();
}

// Traces the outline from the lower left over three points; the middle one touches the top of r
// and the outer two stop 30% below it. The jewel takes both radii from the width, so it stays
// round when r is not square.
void drawCrown(QPainter& p, const QRectF& r, QColor gold)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath c;
    c.moveTo(r.left(), r.bottom());
    c.lineTo(r.left(), r.top() + r.height() * 0.3);
    c.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.6);
    c.lineTo(r.center().x(), r.top());
    c.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.6);
    c.lineTo(r.right(), r.top() + r.height() * 0.3);
    c.lineTo(r.right(), r.bottom());
    c.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(gold, 1.4));
    g.setColorAt(1, shade(gold, 0.6));
    p.setPen(QPen(shade(gold, 0.35), std::max(1.0, r.width() / 30)));
    p.setBrush(g);
    p.drawPath(c);
    p.setBrush(QColor(200, 20, 30));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - r.height() * 0.25), r.width() * 0.07,
                  r.width() * 0.07);
    p.restore();
}

// Two mirrored curves meet at the top and bottom of r. Their control points lie on the sides of r,
// but the curves reach only three quarters of the way there, so a 40 wide rectangle gives a drop
// 30 wide.
void drawDrop(QPainter& p, const QRectF& r, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath d;
    d.moveTo(r.center().x(), r.top());
    d.cubicTo(r.right(), r.top() + r.height() * 0.55, r.right(), r.bottom(), r.center().x(),
              r.bottom());
    d.cubicTo(r.left(), r.bottom(), r.left(), r.top() + r.height() * 0.55, r.center().x(), r.top());
    // Subtracting a negative y moves the bright spot down as well as left, into the round part of
    // the drop.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, -r.height() * 0.1), r.width());
    g.setColorAt(0, shade(colour, 1.6));
    g.setColorAt(1, shade(colour, 0.5));
    p.setPen(QPen(shade(colour, 0.35), 1));
    p.setBrush(g);
    p.drawPath(d);
    p.restore();
}

void drawFlask(QPainter& p, const QRectF& r, QColor liquid)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath f;
    const double neckW = r.width() * 0.24;
    f.moveTo(r.center().x() - neckW / 2, r.top() + r.height() * 0.12);
    f.lineTo(r.center().x() - neckW / 2, r.top() + r.height() * 0.4);
    f.cubicTo(r.left() - r.width() * 0.05, r.top() + r.height() * 0.5, r.left(), r.bottom(),
              r.center().x(), r.bottom());
    f.cubicTo(r.right(), r.bottom(), r.right() + r.width() * 0.05, r.top() + r.height() * 0.5,
              r.center().x() + neckW / 2, r.top() + r.height() * 0.4);
    f.lineTo(r.center().x() + neckW / 2, r.top() + r.height() * 0.12);
    f.closeSubpath();
    p.setPen(QPen(QColor(30, 40, 40), 1.2));
    p.setBrush(QColor(200, 230, 230, 90));
    p.drawPath(f);
    // The liquid is a plain rectangle that reaches below r, and the clip trims it to the glass.
    p.setClipPath(f);
    QLinearGradient g(0, r.top() + r.height() * 0.55, 0, r.bottom());
    g.setColorAt(0, shade(liquid, 1.4));
    g.setColorAt(1, shade(liquid, 0.6));
    p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height()), g);
    // The clip must be off for the stopper, which is wider than the neck and sits mostly above the
    // flask outline.
    p.setClipping(false);
    p.setBrush(QColor(130, 80, 40));
    p.drawRect(QRectF(r.center().x() - neckW * 0.6, r.top(), neckW * 1.2, r.height() * 0.13));
    p.restore();
}

// Places eight leaves on each side along a circle. On the right, the first is near the top at
// about (0.16, -0.99) radii from the centre and the last at the lower right near (0.71, 0.71),
// which leaves the wreath open at the bottom.
void drawLaurel(QPainter& p, const QRectF& r, QColor leaf)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    const double rad = std::min(r.width(), r.height()) * 0.42;
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 8; ++i) {
            const double a = M_PI * (0.55 + i * 0.1);
            const QPointF at = c + QPointF(side * std::cos(a) * rad * -1, std::sin(a) * rad * -1);
            // Each leaf has its own move and turn; without this inner pair they would add up from
            // leaf to leaf.
            p.save();
            p.translate(at);
            p.rotate(side * (i * 13.0 - 40));
            p.setPen(QPen(shade(leaf, 0.5), 0.8));
            p.setBrush(shade(leaf, 0.9 + 0.05 * (i % 3)));
            p.drawEllipse(QPointF(0, 0), rad * 0.12, rad * 0.26);
            p.restore();
        }
    }
    p.restore();
}

void drawStar(QPainter& p, QPointF c, double outer, double inner, int points, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at minus a quarter turn puts the first tip straight up, since y grows
        // downwards. Five points give ten corners 36 degrees apart, alternating between the outer
        // and inner radius.
        const double a = -M_PI / 2 + M_PI * i / points;
        const double rr = (i % 2 == 0) ? outer : inner;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    QRadialGradient g(c, outer);
    g.setColorAt(0, shade(colour, 1.5));
    g.setColorAt(1, shade(colour, 0.7));
    p.setPen(QPen(shade(colour, 0.35), 1));
    p.setBrush(g);
    p.drawPath(s);
    p.restore();
}

void drawLion(QPainter& p, const QRectF& r, QColor mane, QColor face)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    const double rad = std::min(r.width(), r.height()) * 0.48;
    QPainterPath m;
    // The 28 corners alternate between two radii, which gives the mane 14 tufts.
    for (int i = 0; i < 28; ++i) {
        const double a = 2 * M_PI * i / 28;
        const double rr = rad * ((i % 2) ? 0.82 : 1.0);
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            m.moveTo(pt);
        else
            m.lineTo(pt);
    }
    m.closeSubpath();
    p.setPen(QPen(shade(mane, 0.4), 1));
    p.setBrush(mane);
    p.drawPath(m);
    p.setBrush(face);
    p.drawEllipse(c + QPointF(0, rad * 0.05), rad * 0.55, rad * 0.6);
    p.setBrush(QColor(20, 10, 5));
    p.drawEllipse(c + QPointF(-rad * 0.22, -rad * 0.12), rad * 0.07, rad * 0.05);
    p.drawEllipse(c + QPointF(rad * 0.22, -rad * 0.12), rad * 0.07, rad * 0.05);
    QPainterPath nose;
    nose.moveTo(c + QPointF(-rad * 0.12, rad * 0.15));
    nose.lineTo(c + QPointF(rad * 0.12, rad * 0.15));
    nose.lineTo(c + QPointF(0, rad * 0.28));
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(QColor(40, 20, 10), std::max(1.0, rad / 20)));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree, so this starts at the left end and sweeps 180
    // degrees through the bottom. Two such half circles side by side form the muzzle.
    p.drawArc(QRectF(c.x() - rad * 0.2, c.y() + rad * 0.18, rad * 0.2, rad * 0.2), 180 * 16,
              180 * 16);
    p.drawArc(QRectF(c.x(), c.y() + rad * 0.18, rad * 0.2, rad * 0.2), 180 * 16, 180 * 16);
    p.restore();
}

void drawFlame(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Layers are 100%, 72% and 44% of r, share its bottom and centre line, and go from largest to
    // smallest so that the brighter ones stay visible. The colour array is indexed by layer, so a
    // further layer needs a further colour.
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - layer * 0.28;
        const QRectF f(r.center().x() - r.width() * k / 2, r.bottom() - r.height() * k,
                       r.width() * k, r.height() * k);
        QPainterPath path;
        path.moveTo(f.center().x(), f.top());
        path.cubicTo(f.right() + f.width() * 0.1, f.top() + f.height() * 0.45, f.right(),
                     f.bottom(), f.center().x(), f.bottom());
        // The curve stops left of the tip and 30% down, and closing the path joins the two with a
        // straight line. That makes the flame lean instead of being symmetrical.
        path.cubicTo(f.left(), f.bottom(), f.left() - f.width() * 0.1, f.top() + f.height() * 0.5,
                     f.center().x() - f.width() * 0.1, f.top() + f.height() * 0.3);
        path.closeSubpath();
        const QColor colours[] = {QColor(200, 40, 10), QColor(250, 140, 20), QColor(255, 235, 120)};
        p.setPen(Qt::NoPen);
        p.setBrush(colours[layer]);
        p.drawPath(path);
    }
    p.restore();
}

// Draws the wall first, then three tiers of nine dark arches, each tier with a ledge line below
// it. The tiers start at 28%, 52% and 76% of the height and the lowest arches end at 92%.
void drawColosseum(QPainter& p, const QRectF& r, QColor stone, QColor shadeColour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(stone, 1.2));
    g.setColorAt(1, shade(stone, 0.6));
    p.setPen(QPen(shade(stone, 0.4), 1));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(r.left(), r.bottom());
    body.lineTo(r.left(), r.top() + r.height() * 0.2);
    body.quadTo(r.center().x(), r.top() - r.height() * 0.05, r.right(), r.top() + r.height() * 0.2);
    body.lineTo(r.right(), r.bottom());
    body.closeSubpath();
    p.drawPath(body);
    const int tiers = 3;
    const int arches = 9;
    for (int t = 0; t < tiers; ++t) {
        const double top = r.top() + r.height() * (0.28 + t * 0.24);
        const double h = r.height() * 0.16;
        for (int a = 0; a < arches; ++a) {
            const double w = r.width() / arches;
            // Each arch takes the middle 60% of its ninth of the width, leaving a pier between
            // neighbours.
            const QRectF arch(r.left() + a * w + w * 0.2, top, w * 0.6, h);
            QPainterPath ap;
            ap.moveTo(arch.bottomLeft());
            ap.lineTo(arch.left(), arch.top() + arch.width() / 2);
            // The negative sweep runs clockwise from the left over the top to the right. The
            // square box makes it a half circle that begins where the previous line ended, so no
            // stray segment appears.
            ap.arcTo(QRectF(arch.left(), arch.top(), arch.width(), arch.width()), 180, -180);
            ap.lineTo(arch.bottomRight());
            ap.closeSubpath();
            p.setBrush(shadeColour);
            p.setPen(Qt::NoPen);
            p.drawPath(ap);
        }
        // The arches are drawn without a pen, so it has to be set again for each tier's ledge.
        p.setPen(QPen(shade(stone, 0.5), 1));
        p.drawLine(QPointF(r.left(), top + h + 2), QPointF(r.right(), top + h + 2));
    }
    p.restore();
}

// base is the foot of the shaft. The flame spans 0.68 to 1.1 of the height above it, so it
// overlaps the shaft, which ends at 0.7, and the torch stands a tenth taller than height. The glow
// comes between the two, tinting the shaft but not the flame.
void drawTorch(QPainter& p, QPointF base, double height)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 15, 5), 1));
    p.setBrush(QColor(90, 55, 25));
    p.drawRect(
        QRectF(base.x() - height * 0.05, base.y() - height * 0.7, height * 0.1, height * 0.7));
    QRadialGradient glow(base - QPointF(0, height * 0.85), height * 0.9);
    glow.setColorAt(0, QColor(255, 200, 90, 150));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(base - QPointF(0, height * 0.85), height * 0.9, height * 0.9);
    drawFlame(
        p, QRectF(base.x() - height * 0.18, base.y() - height * 1.1, height * 0.36, height * 0.42));
    p.restore();
}

// The skull and the jaw overlap between 55% and 72% of the height, so they read as one shape. The
// sockets mirror each other, covering 24% to 44% of the width and 56% to 76%.
void drawSkull(QPainter& p, const QRectF& r, QColor bone)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(shade(bone, 0.4), 1));
    p.setBrush(bone);
    p.drawEllipse(QRectF(r.left() + r.width() * 0.1, r.top(), r.width() * 0.8, r.height() * 0.72));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.55,
                             r.width() * 0.44, r.height() * 0.42),
                      r.width() * 0.08, r.width() * 0.08);
    p.setBrush(QColor(25, 15, 10));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.24, r.top() + r.height() * 0.3, r.width() * 0.2,
                         r.height() * 0.2));
    p.drawEllipse(QRectF(r.right() - r.width() * 0.44, r.top() + r.height() * 0.3, r.width() * 0.2,
                         r.height() * 0.2));
    p.restore();
}

namespace {

// Fits the gradient to the bounding box of the path, so every part passed on its own gets its full
// range from light to dark. The pen and brush stay changed afterwards.
void steel(QPainter& p, const QPainterPath& path, QColor base = QColor(175, 180, 190))
{
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, shade(base, 1.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, shade(base, 0.55));
    p.setPen(QPen(QColor(30, 30, 35), 1.1));
    p.setBrush(g);
    p.drawPath(path);
}

// A thick dark line under a thinner one gives a rod with a 1 unit outline and round ends. The pen
// stays set to the wood colour.
void haft(QPainter& p, QPointF a, QPointF b, double width, QColor wood = QColor(110, 70, 35))
{
    p.setPen(QPen(QColor(40, 22, 8), width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(wood, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

}  // namespace

// Picks the drawing by exact, case-sensitive name; an unknown kind paints nothing and leaves the
// painter as it was. Pens and brushes changed by the helpers are undone by the final restore().
void drawWeapon(QPainter& p, const QString& kind, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(r.width(), r.height());
    // The move must come before the scaling, or the centre would be scaled too. The shorter side
    // sets the scale, so a 200 by 150 rectangle gives 1.5 and a point at 40 lands 60 units from
    // the centre. Pen widths grow with it.
    p.translate(r.center());
    p.scale(s / 100.0, s / 100.0);
    // A unit square of 100 x 100 around the centre; most weapons lie on the diagonal.
    if (kind == "broadsword" || kind == "greatsword" || kind == "stiletto") {
        const double width = kind == "greatsword" ? 11 : kind == "broadsword" ? 9 : 5;
        // drawSword() adds its grip behind this point. For the broadsword, 22% of the way from
        // hilt to tip puts the pommel near (-40, 40), where the hafts of several other weapons
        // start.
        const QPointF hilt = kind == "stiletto" ? QPointF(-22, 22) : QPointF(-26, 26);
        const QPointF tip = kind == "greatsword" ? QPointF(44, -44)
                            : kind == "stiletto" ? QPointF(30, -30)
                                                 : QPointF(38, -38);
        drawSword(p, hilt, tip, width, QColor(185, 190, 200));
    } else if (kind == "handaxe" || kind == "battleaxe") {
        const bool big = kind == "battleaxe";
        haft(p, QPointF(-40, 40), QPointF(26, -26), big ? 7 : 6);
        p.save();
        p.translate(18, -18);
        // After this turn +x points up the haft, so the head can be written in level coordinates.
        p.rotate(-45);
        QPainterPath head;
        const double h = big ? 34 : 22;
        head.moveTo(-4, -6);
        head.quadTo(12, -h * 0.6, 18, -h);
        // The battleaxe edge is symmetrical, from -34 to 34, while that of the handaxe runs from
        // -22 to only 6.6.
        head.quadTo(26, 0, 18, h * (big ? 1 : 0.3));
        head.quadTo(10, 4, -4, 6);
        head.closeSubpath();
        // The second blade only touches the first along x = -4, so filling both as one path leaves
        // no gap between them.
        if (big) {
            head.moveTo(-4, -6);
            head.quadTo(-16, -h * 0.5, -20, -h * 0.9);
            head.quadTo(-28, 0, -20, h * 0.9);
            head.quadTo(-14, 4, -4, 6);
            head.closeSubpath();
        }
        steel(p, head);
        p.restore();
    } else if (kind == "cleaver") {
        haft(p, QPointF(-40, 40), QPointF(-14, 14), 8, QColor(70, 45, 25));
        QPainterPath blade;
        blade.moveTo(-16, 4);
        blade.lineTo(22, -34);
        blade.quadTo(40, -22, 40, -6);
        blade.lineTo(6, 26);
        blade.closeSubpath();
        steel(p, blade);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPointF(24, -18), 3, 3);
    } else if (kind == "mace" || kind == "warhammer") {
        haft(p, QPointF(-40, 40), QPointF(22, -22), 6);
        if (kind == "mace") {
            QPainterPath head;
            head.addEllipse(QPointF(24, -24), 15, 15);
            steel(p, head, QColor(150, 150, 160));
            // Eight spikes stand 45 degrees apart. Their bases lie at radius 14, just inside the
            // head's radius of 15, so no gap shows, and their tips reach 24. Each is painted
            // separately to get its own gradient.
            for (int i = 0; i < 8; ++i) {
                const double a = 2 * M_PI * i / 8;
                QPainterPath spike;
                spike.moveTo(24 + std::cos(a - 0.3) * 14, -24 + std::sin(a - 0.3) * 14);
                spike.lineTo(24 + std::cos(a) * 24, -24 + std::sin(a) * 24);
                spike.lineTo(24 + std::cos(a + 0.3) * 14, -24 + std::sin(a + 0.3) * 14);
                spike.closeSubpath();
                steel(p, spike);
            }
        } else {
            p.save();
            p.translate(24, -24);
            p.rotate(-45);
            QPainterPath head;
            head.addRoundedRect(QRectF(-26, -10, 40, 20), 3, 3);
            head.moveTo(14, -8);
            head.lineTo(30, 0);
            head.lineTo(14, 8);
            head.closeSubpath();
            steel(p, head, QColor(140, 140, 150));
            p.restore();
        }
    } else if (kind == "flail") {
        haft(p, QPointF(-40, 40), QPointF(-10, 10), 7);
        p.setPen(QPen(QColor(120, 120, 130), 2.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        QPainterPath chain;
        chain.moveTo(-10, 10);
        // The chain ends inside the ball, which is drawn afterwards and covers the loose end.
        chain.quadTo(12, 12, 20, -16);
        p.drawPath(chain);
        QPainterPath ball;
        ball.addEllipse(QPointF(22, -22), 13, 13);
        steel(p, ball, QColor(120, 120, 130));
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * M_PI * i / 10;
            QPainterPath spike;
            spike.moveTo(22 + std::cos(a - 0.35) * 12, -22 + std::sin(a - 0.35) * 12);
            spike.lineTo(22 + std::cos(a) * 21, -22 + std::sin(a) * 21);
            spike.lineTo(22 + std::cos(a + 0.35) * 12, -22 + std::sin(a + 0.35) * 12);
            spike.closeSubpath();
            steel(p, spike);
        }
    } else if (kind == "scythe") {
        haft(p, QPointF(-30, 46), QPointF(10, -40), 6);
        QPainterPath blade;
        blade.moveTo(8, -40);
        blade.quadTo(40, -44, 46, -10);
        blade.quadTo(34, -30, 10, -30);
        blade.closeSubpath();
        steel(p, blade);
    } else if (kind == "trident" || kind == "spear") {
        haft(p, QPointF(-44, 44), QPointF(26, -26), 5);
        p.save();
        p.translate(26, -26);
        // As with the axes, +x now points up the shaft from its end. Both heads reach x = 26,
        // which comes to about (44, -44) in the square and so stays within its limit of 50.
        p.rotate(-45);
        if (kind == "spear") {
            QPainterPath head;
            head.moveTo(-4, -5);
            head.quadTo(12, -9, 26, 0);
            head.quadTo(12, 9, -4, 5);
            head.closeSubpath();
            steel(p, head);
        } else {
            QPainterPath head;
            head.addRect(QRectF(-3, -13, 5, 26));
            for (double off : {-11.0, 0.0, 11.0}) {
                head.addRect(QRectF(0, off - 1.5, 18, 3));
                // Starts a new subpath, so each prong is a bar with its own triangular tip that
                // ends up in the same path as the crosspiece.
                head.moveTo(18, off - 4);
                head.lineTo(26, off);
                head.lineTo(18, off + 4);
                head.closeSubpath();
            }
            steel(p, head);
        }
        p.restore();
    } else if (kind == "brassknuckles") {
        QPainterPath k;
        k.addRoundedRect(QRectF(-38, -16, 76, 24), 10, 10);
        for (int i = 0; i < 4; ++i) k.addEllipse(QPointF(-27 + i * 18, -4), 6.5, 6.5);
        k.addRoundedRect(QRectF(-30, 10, 60, 16), 8, 8);
        k.addRoundedRect(QRectF(-22, 14, 44, 8), 4, 4);
        // With this rule the four circles become finger holes in the plate and the inner rounded
        // rectangle a slot in the lower bar. It works because each of them lies wholly inside its
        // surrounding shape.
        k.setFillRule(Qt::OddEvenFill);
        steel(p, k, QColor(200, 160, 70));
    } else if (kind == "emptyhand") {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(-20, -4, 40, 40), 12, 12);
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(-20 + i * 10.5, -34 + std::abs(i - 1.5) * 4, 9, 36), 4.5,
                                4.5);
        hand.addRoundedRect(QRectF(14, 0, 26, 10), 5, 5);
        // Odd-even filling would cut holes where the fingers and thumb overlap the palm. With
        // winding fill, simplified() merges everything into one outline, so the pen draws no lines
        // inside the hand.
        hand.setFillRule(Qt::WindingFill);
        QLinearGradient g(-20, -30, 20, 36);
        g.setColorAt(0, QColor(230, 190, 150));
        g.setColorAt(1, QColor(150, 100, 70));
        p.setPen(QPen(QColor(70, 40, 25), 1.2));
        p.setBrush(g);
        p.drawPath(hand.simplified());
    }
    p.restore();
}
