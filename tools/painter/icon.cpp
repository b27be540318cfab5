// The game's icon for the desktop's menus: a gladiator's helmet over two crossed swords on a
// gold-rimmed medallion, drawn with the same pieces as the game's picture buttons.
#include "icon.h"

#include <QDir>
#include <QPainter>
#include <cstdio>

#include "paint.h"

namespace {

// The design is laid out on a 64-unit square and scaled to each size, so every size keeps the
// same proportions; the swords are left out where they would only blur.
constexpr double kUnits = 64;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSmallestWithSwords = 32;

}  // namespace

QImage gameIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    medallion(p, QRectF(1, 1, 62, 62), QColor(55, 50, 100));
    if (size >= kSmallestWithSwords) {
        const QColor blade(205, 210, 220);
        drawSword(p, QPointF(16, 50), QPointF(52, 10), 4, blade);
        drawSword(p, QPointF(48, 50), QPointF(12, 10), 4, blade);
    }
    drawHelmet(p, QRectF(13, 10, 38, 44), QColor(185, 190, 200), QColor(190, 30, 25));
    return img;
}

int paintIcons(const QString& folder)
{
    int failures = 0;
    for (const int size : kSizes) {
        const QString dir = QString("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        const QString path = dir + "/corvale.png";
        if (!QDir().mkpath(dir) || !gameIcon(size).save(path, "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    std::printf("painted %zu icon sizes into %s\n", std::size(kSizes), qPrintable(folder));
    return failures;
}
