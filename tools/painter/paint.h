#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

// A small deterministic random source for the pictures (the same numbers on every machine).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
    {
    }
    std::uint32_t next();
    // A whole number from lo to hi inclusive.
    int range(int lo, int hi)
    {
        return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    double unit() { return next() / 4294967296.0; }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t state_;
};

// Fonts of the pictures.
inline const char* kBookFont = "Gentium Book Basic";
inline const char* kBlackletter = "Blankenburg_UNZ1A";
inline const char* kGothic = "Zainer";

// Smooth value noise in 0..1 with several octaves.
double fbm(double x, double y, int seed, int octaves = 5);

enum class Texture { Stone, Parchment, Sand, Marble, Wood, Night, Blood, Leather };
// Fills an image with a texture in the given tint.
QImage texture(int w, int h, Texture kind, QColor tint, int seed);
void vignette(QImage& image, double strength);
// A gold frame of two lines with corner studs, inset by margin.
void ornamentFrame(QPainter& p, const QRectF& r, QColor colour, double width = 3.0);
// A title in a gold blackletter face, centred in the rectangle, with outline and shadow.
void goldTitle(QPainter& p, const QRectF& r, const QString& text, double pointSize,
               const char* family = kBlackletter, QColor top = QColor(255, 226, 140),
               QColor bottom = QColor(176, 112, 30));
// Plain caption text fitted into the rectangle.
void caption(QPainter& p, const QRectF& r, const QString& text, double pointSize, QColor colour,
             bool bold = true, const char* family = kBookFont, int flags = Qt::AlignCenter);
// A raised plaque with a caption: the picture buttons.
QImage plaqueButton(int w, int h, const QString& text, QColor base, int seed);
// A round medallion button with a symbol painted by the caller.
void medallion(QPainter& p, const QRectF& r, QColor base);
// A parchment strip (bars and plates behind text).
QImage strip(int w, int h, QColor base, int seed, bool parchment);

// Symbols used by icons and screens.
void drawScroll(QPainter& p, const QRectF& r, QColor paper);
void drawSword(QPainter& p, QPointF hilt, QPointF tip, double width, QColor blade);
void drawShield(QPainter& p, const QRectF& r, QColor face, QColor rim);
void drawCoin(QPainter& p, QPointF centre, double radius);
void drawCoinHeap(QPainter& p, const QRectF& r, int seed);
void drawGear(QPainter& p, QPointF centre, double radius, int teeth, QColor colour);
void drawScales(QPainter& p, const QRectF& r, QColor colour);
void drawQuill(QPainter& p, QPointF base, QPointF top, QColor colour);
void drawHelmet(QPainter& p, const QRectF& r, QColor metal, QColor crest);
void drawCrown(QPainter& p, const QRectF& r, QColor gold);
void drawDrop(QPainter& p, const QRectF& r, QColor colour);
void drawFlask(QPainter& p, const QRectF& r, QColor liquid);
void drawLaurel(QPainter& p, const QRectF& r, QColor leaf);
void drawStar(QPainter& p, QPointF centre, double outer, double inner, int points, QColor colour);
void drawLion(QPainter& p, const QRectF& r, QColor mane, QColor face);
void drawFlame(QPainter& p, const QRectF& r);
void drawColosseum(QPainter& p, const QRectF& r, QColor stone, QColor shade);
void drawTorch(QPainter& p, QPointF base, double height);
void drawSkull(QPainter& p, const QRectF& r, QColor bone);

// Weapons, drawn from the top-right (point) to the bottom-left (grip) of the rectangle.
void drawWeapon(QPainter& p, const QString& kind, const QRectF& r);

// A portrait "gladN.jpg".
QImage portrait(int number, int w, int h);

// The colour of a QColor with its lightness scaled.
QColor shade(QColor c, double factor);
