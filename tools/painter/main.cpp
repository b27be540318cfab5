// The picture maker: paints every picture and mouse pointer of the game's data folder, or the
// game's icon for the desktop.
//
//   corvale_painter <data folder>
//   corvale_painter --icons <icon folder>
//
// Everything is drawn from code with a fixed seed per picture, so a run makes the same files
// every time with the same Qt version and fonts.
#include "gif.h"
#include "icon.h"
#include "paint.h"
#include "state/media_names.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMap>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

// The game's own tables, for the figures the promotion pictures show.
#include "hub/promotion_figures.h"

namespace media = corvale::media;

namespace {

// The folder the pictures go to. main sets it once before the first save; the --icons run leaves
// it empty and hands its folder to paintIcons instead.
QString gOut;
// Counts missing fonts, pictures without a drawing, wrong sizes and failed writes. Painting
// doesn't stop at the first one, so a run reports as many problems as it meets, and main turns a
// count above zero into exit status 1.
int gFailures = 0;

// A string_view need not end in a null, so the length is passed along rather than letting Qt look
// for the end.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// The file name's ending picks the encoder: .jpg goes through QImageWriter, .gif through writeGif,
// and other names become PNG. For PNG Qt reads the quality number as compression strength, where a
// low value such as 9 means a smaller file with the same pixels. A failed write is reported and
// counted, and the run goes on with the next picture.
void save(const QImage& img, std::string_view file)
{
    const QString name = qs(file);
    const QString path = gOut + "/" + name;
    bool ok = false;
    if (name.endsWith(".jpg")) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(80);
        writer.setOptimizedWrite(true);
        // JPEG has no alpha channel, so the image is handed over in an opaque format.
        ok = writer.write(img.convertToFormat(QImage::Format_RGB32));
    } else if (name.endsWith(".gif"))
        ok = writeGif(img, path);
    else
        ok = img.save(path, "PNG", 9);
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++gFailures;
    }
}

// A 32-bit FNV-1a hash of the name. It depends on the bytes alone, unlike library hashes that may
// differ between runs or builds, so a picture keeps its grain and random details from run to run;
// renaming a picture changes them.
int seedOf(std::string_view name)
{
    std::uint32_t h = 2166136261u;
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // give another hash on other platforms.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Clearing the top bit keeps the result at zero or above, so the callers' remainders, such as
    // seed % 100000, can't come out negative.
    return static_cast<int>(h & 0x7fffffff);
}

QImage transparent(int w, int h)
{
    // A new QImage holds undefined pixels, so the fill is needed before a painter blends onto it.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

enum class Motif {
    None,
    Arena,
    Colosseum,
    Torches,
    Coins,
    Skull,
    Laurel,
    Scroll,
    Crown,
    Lion,
    Flasks,
    Training
};

// One row describes one background, and sceneBackground paints it. A row that stops after the
// sheet flag gets the default sheetPlace; bg_ludusup.jpg gives its own.
struct Scene {
    // Serves as the key for findScene and as the source of the random seed, so it must match the
    // name in the picture table exactly.
    const char* file;
    Texture texture;
    QColor tint;
    const char* title;  // painted where the screen's title is part of its picture
    const char* foot;   // a caption at the foot of the picture
    Motif motif;
    // The flag also changes the order of painting: with a sheet the motif is drawn after the
    // vignette and the sheet, without one it lies under the vignette.
    bool parchmentSheet;  // a parchment sheet over the middle of the picture
    // where the sheet lies, as fractions of the picture: left, top, width, height
    QRectF sheetPlace = {0.08, 0.05, 0.84, 0.9};
};

// The full-size screens (besides the title and hub screens) and the pop-ups.
const Scene kScenes[] = {
    {"bg_setu.jpg", Texture::Marble, QColor(95, 80, 70), "", "", Motif::None, false},
    {"bg_fight.jpg", Texture::Sand, QColor(135, 100, 65), "", "", Motif::Arena, false},
    {"champback.jpg", Texture::Night, QColor(90, 70, 110), "", "", Motif::Colosseum, false},
    {"bg_newday.jpg", Texture::Sand, QColor(115, 85, 60), "", "", Motif::Torches, false},
    {"bg_champ.jpg", Texture::Marble, QColor(85, 70, 100), "", "", Motif::Crown, false},
    {"bg_playsim.jpg", Texture::Night, QColor(110, 80, 60), "", "", Motif::Colosseum, false},
    {"bg_winner.jpg", Texture::Marble, QColor(120, 95, 50), "", "", Motif::Laurel, false},
    {"bg_nextse.jpg", Texture::Parchment, QColor(200, 175, 130), "", "", Motif::Scroll, false},
    {"bg_setu2.jpg", Texture::Marble, QColor(90, 80, 70), "", "", Motif::Laurel, false},
    {"bg_eos.jpg", Texture::Wood, QColor(120, 80, 50), "", "", Motif::Coins, true},
    {"bg_eos2.jpg", Texture::Wood, QColor(110, 75, 45), "Available War Academy Graduates",
     "Post-Season: Draft Phase", Motif::Coins, true},
    {"bg_savegame.jpg", Texture::Parchment, QColor(200, 170, 120), "Saved Games", "", Motif::None,
     false},
    {"bg_recpop.jpg", Texture::Leather, QColor(85, 60, 40), "", "", Motif::None, false},
    {"bg_recfree.jpg", Texture::Leather, QColor(75, 60, 45), "", "", Motif::None, false},
    {"bg_recdraft.jpg", Texture::Leather, QColor(80, 65, 45), "", "", Motif::None, false},
    {"bg_help.jpg", Texture::Parchment, QColor(205, 185, 145), "", "", Motif::None, false},
    {"bg_warmod.jpg", Texture::Leather, QColor(90, 55, 35), "Gladiator Strategy", "", Motif::None,
     false},
    {"bg_boxscore.jpg", Texture::Leather, QColor(70, 50, 40), "Match Stats", "", Motif::None,
     false},
    {"bg_funeral.jpg", Texture::Stone, QColor(70, 65, 70), "Warrior Death!", "", Motif::Skull,
     false},
    {"bg_earntally.jpg", Texture::Wood, QColor(120, 85, 50), "", "", Motif::Coins, false},
    {"bg_sched.jpg", Texture::Parchment, QColor(190, 165, 120), "", "", Motif::None, false},
    {"bg_arenamap.jpg", Texture::Leather, QColor(90, 70, 45), "", "", Motif::None, false},
    {"bg_aflog.jpg", Texture::Stone, QColor(95, 85, 75), "", "", Motif::Torches, false},
    {"bg_train.jpg", Texture::Sand, QColor(105, 80, 55), "", "", Motif::Training, false},
    {"bg_potion.jpg", Texture::Night, QColor(70, 90, 80), "", "", Motif::Flasks, false},
    {"bg_questset.jpg", Texture::Leather, QColor(85, 65, 45), "", "", Motif::Scroll, false},
    {"bg_questres.jpg", Texture::Parchment, QColor(190, 165, 120), "", "", Motif::None, false},
    {"bg_armory.jpg", Texture::Stone, QColor(100, 95, 90), "", "", Motif::Torches, false},
    // wide enough for the two offer buttons, which stand near the window's edges
    {"bg_ludusup.jpg",
     Texture::Wood,
     QColor(125, 90, 55),
     "",
     "",
     Motif::None,
     true,
     {0.026, 0.05, 0.952, 0.9}},
    {"bg_specev.jpg", Texture::Leather, QColor(90, 60, 40), "", "", Motif::None, false},
    {"bg_specev2.jpg", Texture::Leather, QColor(70, 60, 55), "", "", Motif::None, false},
    {"bg_contneg.jpg", Texture::Leather, QColor(100, 70, 45), "", "", Motif::None, false},
    {"bg_freepool.jpg", Texture::Wood, QColor(90, 65, 45), "", "", Motif::None, false},
    {"bg_ygretire.jpg", Texture::Marble, QColor(85, 78, 72), "", "", Motif::Laurel, false},
    {"bg_oretire.jpg", Texture::Marble, QColor(80, 75, 80), "", "", Motif::Laurel, false},
};

// Draws the decoration of a scene in place, mostly at fractions of w and h so it follows the
// picture's size. Pen and brush may be left changed, but the opacity and transform set here are
// put back, because with a sheet the same painter goes on to draw the frame and titles.
void paintMotif(QPainter& p, Motif motif, int w, int h, int seed)
{
    switch (motif) {
        case Motif::None:
            break;
        case Motif::Arena: {
            // the arena wall along the top, a stain of blood in the sand
            drawColosseum(p, QRectF(0, 0, w, h * 0.28), QColor(150, 125, 95), QColor(70, 50, 35));
            Dice d(static_cast<std::uint64_t>(seed));
            for (int i = 0; i < 5; ++i) {
                QRadialGradient g(QPointF(d.between(0.2, 0.8) * w, d.between(0.55, 0.9) * h),
                                  d.between(20, 50));
                g.setColorAt(0, QColor(110, 20, 15, 90));
                g.setColorAt(1, QColor(110, 20, 15, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(g.center(), g.radius(), g.radius() * 0.6);
            }
            break;
        }
        case Motif::Colosseum:
            drawColosseum(p, QRectF(0, h * 0.35, w, h * 0.65), QColor(140, 115, 90),
                          QColor(50, 35, 30));
            break;
        case Motif::Torches:
            drawTorch(p, QPointF(w * 0.04, h * 0.62), h * 0.3);
            drawTorch(p, QPointF(w * 0.96, h * 0.62), h * 0.3);
            break;
        case Motif::Coins:
            drawCoinHeap(p, QRectF(w * 0.01, h * 0.72, w * 0.12, h * 0.22), seed);
            break;
        case Motif::Skull:
            p.setOpacity(0.35);
            // Width and height both come from h, so the skull isn't stretched in a wide picture.
            // The second one starts at 0.96 w less its own width, which leaves the same 4% margin
            // on the right.
            drawSkull(p, QRectF(w * 0.04, h * 0.7, h * 0.2, h * 0.22), QColor(220, 210, 190));
            drawSkull(p, QRectF(w * 0.96 - h * 0.2, h * 0.7, h * 0.2, h * 0.22),
                      QColor(220, 210, 190));
            p.setOpacity(1);
            break;
        case Motif::Laurel:
            p.setOpacity(0.55);
            drawLaurel(p, QRectF(w * 0.02, h * 0.25, w * 0.1, h * 0.5), QColor(110, 140, 60));
            p.save();
            // Together the two calls map x to w - x. In a picture 1000 wide the left laurel spans
            // 20 to 120 and its mirror image 980 to 880. The restore keeps later drawing from
            // being mirrored as well.
            p.translate(w, 0);
            p.scale(-1, 1);
            drawLaurel(p, QRectF(w * 0.02, h * 0.25, w * 0.1, h * 0.5), QColor(110, 140, 60));
            p.restore();
            p.setOpacity(1);
            break;
        case Motif::Scroll:
            p.setOpacity(0.4);
            drawQuill(p, QPointF(w * 0.93, h * 0.92), QPointF(w * 0.98, h * 0.7),
                      QColor(230, 230, 220));
            p.setOpacity(1);
            break;
        case Motif::Crown:
            p.setOpacity(0.5);
            drawCrown(p, QRectF(w * 0.44, h * 0.02, w * 0.12, h * 0.1), QColor(230, 190, 80));
            p.setOpacity(1);
            break;
        case Motif::Flasks: {
            // a shelf of brews along the foot, clear of the middle
            Dice d(static_cast<std::uint64_t>(seed));
            const QColor liquids[] = {QColor(60, 170, 80), QColor(170, 40, 40), QColor(70, 90, 190),
                                      QColor(200, 160, 40), QColor(130, 60, 160)};
            for (const double x0 : {w * 0.03, w * 0.7}) {
                p.fillRect(QRectF(x0 - 6, h * 0.955, w * 0.28, 8), QColor(70, 45, 25));
                double x = x0;
                while (x < x0 + w * 0.25) {
                    // The height is 1.1 to 1.5 times the width, and the top is set to the shelf
                    // line less that height, so flasks of different sizes stand on one level. With
                    // a flask at least 34 wide and a gap of at least 4, x grows on each turn and
                    // the loop ends.
                    const double fw = d.between(34, 52), fh = fw * d.between(1.1, 1.5);
                    drawFlask(p, QRectF(x, h * 0.955 - fh, fw, fh), liquids[d.range(0, 4)]);
                    x += fw + d.between(4, 12);
                }
            }
            break;
        }
        case Motif::Training: {
            // a wooden training post with a shield and crossed practice swords, at the right
            const double cx = w * 0.74, top = h * 0.12;
            // The gradient runs sideways across the 28-pixel post, dark at both edges and light in
            // the middle, which makes a flat rectangle look round. The crossbar uses the same
            // brush and lies outside the gradient for most of its length, so it takes the dark
            // edge colours there.
            QLinearGradient post(cx - 14, 0, cx + 14, 0);
            post.setColorAt(0, QColor(70, 45, 22));
            post.setColorAt(0.5, QColor(140, 95, 50));
            post.setColorAt(1, QColor(60, 38, 18));
            p.setPen(QPen(QColor(40, 25, 10), 1.5));
            p.setBrush(post);
            p.drawRect(QRectF(cx - 14, top, 28, h * 0.5));
            p.drawRect(QRectF(cx - 90, top + 70, 180, 22));
            drawShield(p, QRectF(cx - 45, top + 110, 90, 110), QColor(120, 40, 30),
                       QColor(190, 150, 70));
            drawSword(p, QPointF(cx - 150, top + 300), QPointF(cx - 40, top + 20), 6,
                      QColor(150, 120, 80));
            drawSword(p, QPointF(cx + 150, top + 300), QPointF(cx + 40, top + 20), 6,
                      QColor(150, 120, 80));
            break;
        }
        case Motif::Lion:
            drawLion(p, QRectF(w * 0.4, h * 0.3, w * 0.2, h * 0.3), QColor(160, 100, 40),
                     QColor(210, 160, 90));
            break;
    }
}

void parchmentSheet(QPainter& p, const QRectF& r, int seed)
{
    const QImage sheet = texture(static_cast<int>(r.width()), static_cast<int>(r.height()),
                                 Texture::Parchment, QColor(222, 200, 160), seed);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow lies 6 pixels right and 8 down and has to be drawn before the clip is set, which
    // would hide the part that sticks out.
    p.drawRoundedRect(r.translated(6, 8), 10, 10);
    QPainterPath clip;
    clip.addRoundedRect(r, 10, 10);
    // The image itself is square-cornered; the clip rounds it. The restore below drops the clip
    // again, so the caller can paint over the whole picture.
    p.setClipPath(clip);
    p.drawImage(r.topLeft(), sheet);
    p.restore();
}

// Builds a scene in layers: texture, then motif and vignette, or vignette, sheet and motif where
// there is a sheet, and last the frame and titles. Frame and titles come after the vignette so
// they keep their full brightness.
QImage sceneBackground(const Scene& s, int w, int h)
{
    const int seed = seedOf(s.file);
    QImage img = texture(w, h, s.texture, s.tint, seed % 100000);
    if (!s.parchmentSheet) {
        // This painter lives in the inner block so that it has ended before vignette works on the
        // image itself.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintMotif(p, s.motif, w, h, seed);
    }
    vignette(img, 0.75);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (s.parchmentSheet) {
        // The sheet lies out of the room's shadow, evenly lit to its edges where the screen
        // puts its controls.
        const QRectF& f = s.sheetPlace;
        // The fractions become pixels here: with the default place a picture of 1000 by 700 gets a
        // sheet at 80, 35 that is 840 by 630. The remainder by 977 makes a small seed of its own
        // for the sheet's grain.
        parchmentSheet(p, QRectF(w * f.left(), h * f.top(), w * f.width(), h * f.height()),
                       seed % 977);
        paintMotif(p, s.motif, w, h, seed);
    }
    ornamentFrame(p, QRectF(6, 6, w - 12, h - 12), QColor(200, 160, 70), w > 1000 ? 3.0 : 2.0);
    const QString title = QString::fromUtf8(s.title);
    if (!title.isEmpty()) {
        // 7% of the height, capped at 40: a picture 400 high gets 28, while one 768 high would get
        // 53.76 and is held at 40.
        const double size = std::min(40.0, h * 0.07);
        goldTitle(p, QRectF(w * 0.1, h * 0.02, w * 0.8, h * 0.1), title, size);
    }
    const QString foot = QString::fromUtf8(s.foot);
    if (!foot.isEmpty())
        goldTitle(p, QRectF(w * 0.2, h * 0.9, w * 0.6, h * 0.07), foot, std::min(28.0, h * 0.045));
    return img;
}

// Draws a fluted stone column that fills r. For a width of 150 the blocks at the top and foot are
// 52.5 high and the shaft between them is inset 15 on both sides, so it is 120 wide.
void drawColumn(QPainter& p, const QRectF& r)
{
    p.save();
    QLinearGradient shaft(r.left(), 0, r.right(), 0);
    shaft.setColorAt(0, QColor(90, 85, 78));
    shaft.setColorAt(0.35, QColor(215, 208, 195));
    shaft.setColorAt(1, QColor(80, 75, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(shaft);
    const double cap = r.width() * 0.35;
    p.drawRect(r.adjusted(r.width() * 0.1, cap, -r.width() * 0.1, -cap));
    p.setPen(QPen(QColor(70, 65, 60, 120), 1.5));
    for (int k = 1; k < 6; ++k) {
        // Five lines split the shaft into six equal strips. On a column 150 wide they stand 20
        // apart, the first 35 from the left edge.
        const double x = r.left() + r.width() * (0.1 + 0.8 * k / 6.0);
        p.drawLine(QPointF(x, r.top() + cap), QPointF(x, r.bottom() - cap));
    }
    p.setPen(QPen(QColor(60, 55, 50), 1));
    p.setBrush(shaft);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), cap));
    p.drawRect(QRectF(r.left(), r.bottom() - cap, r.width(), cap));
    p.restore();
}

// The bird is designed around the origin on a field of 200 by 160 and scaled to r, so the numbers
// below are design units, not pixels. A rectangle with other proportions stretches it: 520 by 420
// scales by 2.6 across and 2.625 down, while 70 by 56 scales evenly by 0.35.
void drawEagle(QPainter& p, const QRectF& r, QColor colour)
{
    p.save();
    p.translate(r.center());
    p.scale(r.width() / 200.0, r.height() / 160.0);
    QPainterPath wing;
    // Only the right wing is spelled out; the other is its mirror image. The beak isn't mirrored,
    // so the head looks to the right.
    wing.moveTo(0, -10);
    wing.cubicTo(30, -40, 70, -70, 100, -60);
    wing.lineTo(85, -45);
    wing.lineTo(95, -35);
    wing.lineTo(78, -22);
    wing.lineTo(88, -10);
    wing.lineTo(68, 0);
    wing.lineTo(74, 12);
    wing.cubicTo(40, 10, 20, 15, 8, 25);
    wing.closeSubpath();
    QPainterPath body;
    body.addEllipse(QPointF(0, 10), 16, 34);
    QPainterPath head;
    head.addEllipse(QPointF(0, -34), 12, 12);
    QPainterPath beak;
    beak.moveTo(8, -38);
    beak.lineTo(20, -32);
    beak.lineTo(8, -28);
    beak.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-14, 38);
    tail.lineTo(14, 38);
    tail.lineTo(22, 70);
    tail.lineTo(-22, 70);
    tail.closeSubpath();
    QPainterPath all = wing;
    QTransform mirror;
    mirror.scale(-1, 1);
    all.addPath(mirror.map(wing));
    // Merging the parts into one outline keeps the pen from drawing lines where they overlap.
    all = all.united(body).united(head).united(beak).united(tail);
    p.setPen(QPen(shade(colour, 0.4), 2));
    QLinearGradient g(0, -70, 0, 70);
    g.setColorAt(0, shade(colour, 1.3));
    g.setColorAt(1, shade(colour, 0.6));
    p.setBrush(g);
    p.drawPath(all);
    p.restore();
}

// The Hall of Champions: a red stage curtain between stone columns.
QImage hallPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Gives 0 in the depth of a fold and 1 on its crest. A fold repeats about every 119
            // pixels (19 times 2 pi), and the inner sine bends the folds a little on the way down.
            const double fold =
                0.5 + 0.5 * std::sin(x / 19.0 + 0.6 * std::sin(y / 140.0 + x / 300.0));
            const double n = fbm(x / 40.0, y / 160.0, 77, 3);
            // Squaring fold narrows the bright crests. With n at 0.5 the light runs from 0.35 to
            // 0.9, so red goes from about 52 to about 135; the clamps hold the result within a
            // colour channel whatever the noise adds.
            const double light = 0.35 + 0.55 * fold * fold + 0.2 * (n - 0.5);
            line[x] = qRgb(std::clamp(static_cast<int>(150 * light), 0, 255),
                           std::clamp(static_cast<int>(18 * light), 0, 255),
                           std::clamp(static_cast<int>(22 * light), 0, 255));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the valance across the top
    QPainterPath valance;
    valance.moveTo(0, 0);
    valance.lineTo(w, 0);
    valance.lineTo(w, 80);
    // Walks back from right to left in twelve scallops, as the outline has just come down the
    // right edge. The control point at 120 pulls the curve's lowest point to 100, halfway between
    // it and the ends at 80.
    for (int k = 12; k > 0; --k) {
        const double x0 = w * k / 12.0, x1 = w * (k - 1) / 12.0;
        valance.quadTo((x0 + x1) / 2, 120, x1, 80);
    }
    valance.closeSubpath();
    QLinearGradient vg(0, 0, 0, 110);
    vg.setColorAt(0, QColor(120, 10, 15));
    vg.setColorAt(1, QColor(70, 5, 8));
    p.setPen(QPen(QColor(210, 170, 70), 3));
    p.setBrush(vg);
    p.drawPath(valance);
    drawColumn(p, QRectF(20, 20, 150, h - 40));
    drawColumn(p, QRectF(w - 170, 20, 150, h - 40));
    // The painter has to finish before vignette changes the image, and a second one then paints
    // the title, which thus isn't darkened.
    p.end();
    vignette(img, 0.6);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    goldTitle(q, QRectF(w * 0.25, 12, w * 0.5, 70), "Hall of Champions", 40);
    return img;
}

// The Memorial: dark stone with an eagle emblem.
QImage memorialPicture(int w, int h)
{
    QImage img = texture(w, h, Texture::Stone, QColor(62, 62, 70), 9191);
    vignette(img, 0.7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.28);
    drawEagle(p, QRectF(w / 2.0 - 260, h / 2.0 - 200, 520, 420), QColor(200, 170, 90));
    p.setOpacity(1);
    // The two small eagles mirror each other in place but not in shape: they cover 230 to 300
    // pixels left and right of the centre, and both heads look right.
    drawEagle(p, QRectF(w / 2.0 - 300, 20, 70, 56), QColor(210, 175, 90));
    drawEagle(p, QRectF(w / 2.0 + 230, 20, 70, 56), QColor(210, 175, 90));
    goldTitle(p, QRectF(w * 0.28, 12, w * 0.44, 70), "Lost Warriors Memorial", 36, kBlackletter,
              QColor(235, 235, 240), QColor(140, 140, 150));
    ornamentFrame(p, QRectF(6, 6, w - 12, h - 12), QColor(160, 160, 170), 3);
    return img;
}

// The Tome of Champions: the two parchment pages of an open book. The pages hold the screen's
// two columns of rows (192 to 637 and 728 to 1172 across, 80 to 676 down) with room above the
// first row and below the last; the spine runs between the columns; the book ends short of the
// Close button at the right (from 1200 across).
QImage tomePicture(int w, int h)
{
    QImage img = texture(w, h, Texture::Leather, QColor(70, 38, 25), 5151);
    vignette(img, 0.6);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The book is placed in fixed pixels to fit the screen's columns and does not follow w and h.
    // The pages end at 1180, the cover at 1186 and the shadow at 1190, so the book stays clear of
    // the button at 1200.
    const QRectF book(170, 52, 1010, 660);
    // The middle between the end of the left column and the start of the right one: (637 + 728) /
    // 2.
    const double spine = 682.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRoundedRect(book.adjusted(-4, -2, 10, 10), 12, 12);
    // the cover, with a gilt edge
    p.setPen(QPen(QColor(200, 160, 70), 1.5));
    p.setBrush(QColor(90, 40, 20));
    p.drawRoundedRect(book.adjusted(-6, -6, 6, 6), 10, 10);
    p.setPen(Qt::NoPen);
    // The left page is 512.5 wide and the right one 497.5, since the spine isn't in the middle of
    // the book. The seed 600 + side gives the two sheets a different grain.
    for (int side = 0; side < 2; ++side) {
        const QRectF page =
            side == 0 ? QRectF(book.left(), book.top(), spine - book.left(), book.height())
                      : QRectF(spine, book.top(), book.right() - spine, book.height());
        const QImage paper =
            texture(static_cast<int>(page.width()), static_cast<int>(page.height()),
                    Texture::Parchment, QColor(230, 212, 170), 600 + side);
        p.drawImage(page.topLeft(), paper);
        // the page curves into the spine
        QLinearGradient g(side == 0 ? page.right() : page.left(), 0,
                          side == 0 ? page.right() - 40 : page.left() + 40, 0);
        g.setColorAt(0, QColor(60, 35, 10, 130));
        g.setColorAt(1, QColor(60, 35, 10, 0));
        // The shade falls off within 40 pixels of the spine. Past its last stop the gradient goes
        // on fully transparent, so filling the whole page leaves the rest of the paper as it was.
        p.fillRect(page, g);
    }
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.drawLine(QPointF(spine, book.top()), QPointF(spine, book.bottom()));
    goldTitle(p, QRectF(w * 0.3, 0, w * 0.4, 46), "Tome of Champions", 34);
    return img;
}

// The title screen: the arena at night, the game's name and the four hot-spot captions, each
// painted under its hot spot.
QImage titlePicture(int w, int h)
{
    QImage img = texture(w, h, Texture::Night, QColor(60, 55, 90), 4242);
    {
        // The inner block ends this painter before the vignette. Moon, arena and torches are
        // darkened with the sky, while the names and captions painted later stay bright.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // a moon and the arena
        QRadialGradient moon(QPointF(w * 0.14, h * 0.16), h * 0.12);
        moon.setColorAt(0, QColor(255, 250, 225));
        moon.setColorAt(0.6, QColor(240, 230, 190));
        // The drop from opaque to alpha 60 between 0.6 and 0.62 makes the moon's rim; the rest of
        // the radius is a fading halo. At a height of 700 the radius is 84 and the disc ends near
        // 50.
        moon.setColorAt(0.62, QColor(240, 230, 190, 60));
        moon.setColorAt(1, QColor(240, 230, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(moon);
        p.drawEllipse(moon.center(), h * 0.12, h * 0.12);
        drawColosseum(p, QRectF(0, h * 0.5, w, h * 0.5), QColor(150, 120, 90), QColor(40, 30, 35));
        drawTorch(p, QPointF(w * 0.06, h * 0.96), h * 0.22);
        drawTorch(p, QPointF(w * 0.94, h * 0.96), h * 0.22);
    }
    vignette(img, 0.8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    goldTitle(p, QRectF(60, 190, 560, 140), "Corvale", 96);
    drawSword(p, QPointF(150, 336), QPointF(560, 336), 8, QColor(200, 205, 215));
    goldTitle(p, QRectF(80, 352, 520, 74), "Iron Wagers", 50, kGothic);

    struct Spot {
        // In pixels of the picture, not scaled by w and h; it has to stay in step with the
        // screen's hot spot.
        QRect rect;
        const char* text;
    };
    const Spot spots[] = {
        {QRect(640, 56, 377, 49), "New Game"},
        {QRect(784, 136, 377, 49), "Load Game"},
        {QRect(856, 208, 385, 57), "Hall of Champions"},
        {QRect(944, 288, 377, 57), "Exit"},
    };
    for (const Spot& s : spots) {
        // a dark band behind each caption so it reads on the sky
        QLinearGradient band(s.rect.left(), 0, s.rect.right(), 0);
        band.setColorAt(0, QColor(0, 0, 0, 0));
        band.setColorAt(0.15, QColor(0, 0, 0, 110));
        band.setColorAt(0.85, QColor(0, 0, 0, 110));
        band.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(s.rect, band);
        goldTitle(p, QRectF(s.rect).adjusted(8, 2, -8, -2), s.text, s.rect.height() * 0.62);
    }
    return img;
}

// The tab icons of the hub screens.
void tabIcon(QPainter& p, int which, const QRectF& r)
{
    const QColor paper(230, 210, 165);
    const QRectF inner =
        r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05);
    // The number is the position in hubBackground's list of tabs, so the order of the cases and of
    // that list belong together. The default takes 5, the sixth tab.
    switch (which) {
        case 0:  // scroll with quill and ink pot
            drawScroll(p, inner, paper);
            drawQuill(p, QPointF(inner.right() - inner.width() * 0.3, inner.bottom()),
                      QPointF(inner.right(), inner.top()), QColor(245, 245, 240));
            p.setBrush(QColor(30, 30, 40));
            p.setPen(QPen(QColor(10, 10, 10), 1));
            p.drawRoundedRect(QRectF(inner.left(), inner.bottom() - inner.height() * 0.25,
                                     inner.width() * 0.22, inner.height() * 0.25),
                              3, 3);
            break;
        case 1:  // scales
            drawScales(p, inner, QColor(220, 180, 80));
            break;
        case 2:  // scroll with cog wheels
            drawScroll(p, inner, paper);
            drawGear(p, inner.center() + QPointF(-inner.width() * 0.12, 0), inner.height() * 0.22,
                     10, QColor(150, 150, 160));
            drawGear(p, inner.center() + QPointF(inner.width() * 0.2, inner.height() * 0.12),
                     inner.height() * 0.15, 8, QColor(190, 150, 70));
            break;
        case 3:  // scroll with crossed swords
            drawScroll(p, inner, paper);
            drawSword(
                p,
                QPointF(inner.left() + inner.width() * 0.2, inner.bottom() - inner.height() * 0.1),
                QPointF(inner.right() - inner.width() * 0.15, inner.top() + inner.height() * 0.1),
                5, QColor(200, 205, 215));
            drawSword(
                p,
                QPointF(inner.right() - inner.width() * 0.2, inner.bottom() - inner.height() * 0.1),
                QPointF(inner.left() + inner.width() * 0.15, inner.top() + inner.height() * 0.1), 5,
                QColor(200, 205, 215));
            break;
        case 4:  // open scroll with a gold coin
            drawScroll(p, inner, paper);
            drawCoin(p, inner.center(), inner.height() * 0.22);
            break;
        default:  // scroll with fighters and a helmet
            drawScroll(p, inner, paper);
            drawHelmet(p,
                       QRectF(inner.center().x() - inner.height() * 0.28,
                              inner.top() + inner.height() * 0.15, inner.height() * 0.56,
                              inner.height() * 0.6),
                       QColor(180, 185, 195), QColor(170, 30, 30));
            break;
    }
}

// light tells how the content area is prepared: parchment for black text or a dark panel for
// white. file must end in a null, since seedOf gets it as a plain C string; main passes the data
// of a table entry's name.
QImage hubBackground(const char* file, const QString& title, bool light, int w, int h)
{
    const int seed = seedOf(file);
    QImage img = texture(w, h, Texture::Stone, QColor(120, 105, 90), seed % 100000);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // a parchment sheet where the screen writes black text, a dark panel where it writes white
        const QRectF content(190, 120, w - 380, 440);
        // The content area starts 190 from the left and is w - 380 wide, so the right margin is
        // 190 too. The icons on the left end at 161 and stay clear of it.
        if (light)
            parchmentSheet(p, content, seed % 991);
        else {
            p.setPen(QPen(QColor(200, 160, 70, 160), 2));
            p.setBrush(QColor(10, 8, 6, 165));
            p.drawRoundedRect(content, 12, 12);
        }
    }
    // Here the sheet or panel gets the vignette too, unlike the sheet of a scene. Frame, title,
    // icons and boxes follow after it and stay unshaded.
    vignette(img, 0.7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ornamentFrame(p, QRectF(6, 6, w - 12, h - 12), QColor(200, 160, 70), 3);
    goldTitle(p, QRectF(300, 22, w - 600, 84), title, 44);

    // the six tab icons, where the tabs lie
    const QRectF tabs[] = {
        QRectF(56, 152, 97, 89),    QRectF(56, 296, 105, 89),   QRectF(48, 432, 113, 97),
        QRectF(1208, 152, 105, 97), QRectF(1208, 296, 113, 97), QRectF(1200, 440, 129, 97),
    };
    // Tabs 0 to 2 run down the left side and 3 to 5 down the right, and the index picks the
    // drawing in tabIcon. A dark ellipse a little larger than the tab goes under it, so the icon
    // stands out from the stone.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(tabs[i].adjusted(-6, -4, 6, 4));
        tabIcon(p, i, tabs[i]);
    }

    // the gold box (coins at its left) and the Influence box (a red banner at its right)
    const QRectF gold(388, 578, 236, 52), influence(724, 578, 240, 52);
    for (const QRectF& box : {gold, influence}) {
        p.setPen(QPen(QColor(200, 160, 70), 2));
        p.setBrush(QColor(20, 14, 10, 200));
        p.drawRoundedRect(box, 8, 8);
    }
    drawCoinHeap(p, QRectF(gold.left() + 4, gold.top() + 4, 48, 44), seed);
    {
        const QRectF b(influence.right() - 44, influence.top() + 2, 34, 48);
        QPainterPath banner;
        banner.moveTo(b.topLeft());
        banner.lineTo(b.topRight());
        banner.lineTo(b.bottomRight());
        banner.lineTo(b.center().x(), b.bottom() - 10);
        banner.lineTo(b.bottomLeft());
        banner.closeSubpath();
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, QColor(200, 30, 30));
        g.setColorAt(1, QColor(110, 10, 10));
        p.setBrush(g);
        p.setPen(QPen(QColor(220, 180, 80), 1.5));
        p.drawPath(banner);
    }
    // the header plate of the status bar
    p.setPen(QPen(QColor(200, 160, 70), 2));
    p.setBrush(QColor(20, 14, 10, 170));
    // The plate reaches down to y = 726 and across to 1020, so the picture has to be at least that
    // large.
    p.drawRoundedRect(QRectF(330, 642, 690, 84), 10, 10);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Small pictures

QImage weaponPicture(const QString& kind, int w, int h)
{
    QImage img =
        texture(w, h, Texture::Leather, QColor(70, 50, 35), seedOf(kind.toStdString()) % 1000);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 150, 70), 2));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on its line, so an inset of 1 puts the border exactly on the outer
    // two pixels with nothing cut off.
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    drawWeapon(p, kind, QRectF(6, 6, w - 12, h - 12));
    return img;
}

// kind is the file name without the ending match.jpg. A kind without a branch of its own gets the
// skull, as suddendeath does, and one missing from names gets an empty title.
QImage matchPicture(const QString& kind, int w, int h)
{
    const int seed = seedOf(kind.toStdString()) % 1000;
    QImage img = texture(w, h, Texture::Sand, QColor(150, 115, 80), seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The symbol takes the middle 40% of the width and ends at 8 + 0.62 h, while the title starts
    // at 0.7 h. At a height of 150 that is 101 against 105; below 100 the two would overlap.
    const QRectF art(w * 0.3, 8, w * 0.4, h * 0.62);
    if (kind == "glory")
        drawLaurel(p, art, QColor(120, 160, 60));
    else if (kind == "challenge") {
        drawSword(p, QPointF(art.left(), art.bottom()), QPointF(art.right(), art.top()), 5,
                  QColor(210, 210, 220));
        drawSword(p, QPointF(art.right(), art.bottom()), QPointF(art.left(), art.top()), 5,
                  QColor(210, 210, 220));
    } else if (kind == "flamingsword") {
        drawFlame(p, art);
        drawSword(p, QPointF(art.center().x(), art.bottom()), QPointF(art.center().x(), art.top()),
                  6, QColor(230, 200, 160));
    } else if (kind == "brewcheat")
        drawFlask(p, art, QColor(60, 170, 80));
    else if (kind == "lion")
        drawLion(p, art, QColor(160, 100, 40), QColor(215, 165, 95));
    else if (kind == "royalguest")
        drawCrown(p, art, QColor(235, 190, 70));
    else if (kind == "greed")
        drawCoinHeap(p, art, seed);
    else if (kind == "endurance")
        drawShield(p, art, QColor(140, 40, 40), QColor(210, 170, 80));
    else
        drawSkull(p, art, QColor(230, 220, 200));
    static const QMap<QString, QString> names = {
        {"glory", "Glory Match"},
        {"challenge", "Challenge Match"},
        {"flamingsword", "Flaming Sword"},
        {"brewcheat", "Brew Cheat"},
        {"lion", "Lion Match"},
        {"royalguest", "Royal Guest"},
        {"greed", "Greed Match"},
        {"endurance", "Endurance Match"},
        {"suddendeath", "Sudden Death"},
    };
    goldTitle(p, QRectF(6, h * 0.7, w - 12, h * 0.27), names.value(kind), 20);
    p.setPen(QPen(QColor(190, 150, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return img;
}

// Both icons use coin seed 5, so the heap is the same in the two, and the cancelled one differs by
// its red cross and the grain of the wood. The picture is square, and main compares its height
// with the table afterwards.
QImage betIcon(int size, bool cancel)
{
    QImage img = texture(size, size, Texture::Wood, QColor(90, 60, 35), cancel ? 12 : 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCoinHeap(p, QRectF(size * 0.1, size * 0.2, size * 0.8, size * 0.7), 5);
    if (cancel) {
        p.setPen(QPen(QColor(200, 20, 20), size * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
        p.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    }
    return img;
}

// A round medallion like the manager screen's other buttons, clear around it.
QImage musicIcon(int size, bool on)
{
    // The clear surround survives in the .gif file, where writeGif turns pixels with an alpha
    // below 128 into the transparent entry.
    QImage img = transparent(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    medallion(p, QRectF(1, 1, size - 2, size - 2), on ? QColor(60, 110, 60) : QColor(110, 50, 40));
    // a note
    const QColor ink(250, 235, 190);
    p.setPen(QPen(ink, size * 0.05));
    p.setBrush(ink);
    p.drawEllipse(QPointF(size * 0.4, size * 0.65), size * 0.09, size * 0.07);
    p.drawEllipse(QPointF(size * 0.64, size * 0.58), size * 0.09, size * 0.07);
    p.drawLine(QPointF(size * 0.48, size * 0.65), QPointF(size * 0.48, size * 0.3));
    p.drawLine(QPointF(size * 0.72, size * 0.58), QPointF(size * 0.72, size * 0.24));
    p.drawLine(QPointF(size * 0.48, size * 0.3), QPointF(size * 0.72, size * 0.24));
    if (!on) {
        p.setPen(QPen(QColor(220, 30, 30), size * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size * 0.25, size * 0.25), QPointF(size * 0.75, size * 0.75));
    }
    return img;
}

// Captions painted into the plaque buttons.
const QMap<QString, QString>& buttonCaptions()
{
    // Maps a picture's file name to its text. smallPicture looks here after its named cases, so an
    // entry with no case of its own becomes a plaque button or a caption strip without further
    // code. The three bet amounts are read by the coin drawing instead.
    static const QMap<QString, QString> m = {
        {"btn_exit.png", "Exit"},
        {"btn_done.png", "Done"},
        {"btn_ok.png", "OK"},
        {"btn_close.png", "Close"},
        {"btn_back.png", "Back"},
        {"btn_accept.png", "Accept"},
        {"btn_continue.png", "Press Space to Continue"},
        {"btn_details.png", "Details"},
        {"btn_primary.png", "Assign Primary Fighter"},
        {"btn_quest.png", "Quest"},
        {"btn_train.png", "Train Warrior"},
        {"btn_release.png", "Release Warrior"},
        {"btn_stoptrain.png", "Stop Training"},
        {"btn_recruit.png", "Recruit"},
        {"btn_armory.png", "Armory"},
        {"btn_start.png", "Start Match"},
        {"btn_bribe.png", "Bribe"},
        {"btn_begin.png", "Start Season Day"},
        {"btn_schedule.png", "View Today's Schedule"},
        {"btn_arenamap.png", "Arena Map"},
        {"btn_upgrades.png", "Upgrades"},
        {"btn_cautious.png", "Cautious"},
        {"btn_normal.png", "Normal"},
        {"btn_aggressive.png", "Aggressive"},
        {"btn_enterarena.png", "Enter the Arena"},
        {"btn_bet100.png", "100"},
        {"btn_bet250.png", "250"},
        {"btn_bet500.png", "500"},
        {"btn_promote.png", "Promote"},
        {"btn_closecontract.png", "Close Contract Phase"},
        {"btn_skip.png", "Skip Draft"},
        {"btn_sign.png", "Sign"},
        {"btn_fight.png", "Fight"},
        {"btn_simulate.png", "Simulate"},
        {"btn_ok_small.png", "OK"},
        {"mark_bribepaid.png", "Bribe Paid"},
        {"cap_loyalty.png", "Loyalty"},
        {"cap_performance.png", "Performance"},
        {"cap_development.png", "Development"},
        {"cap_healing.png", "Healing"},
        {"cap_points.png", "Points"},
        {"head_strength.png", "Strength"},
        {"head_speed.png", "Speed"},
        {"head_agility.png", "Agility"},
        {"head_durability.png", "Durability"},
        {"head_intangibles.png", "Intangibles"},
        {"banner_primary.png", "Primary Fighter"},
    };
    return m;
}

// The six order buttons of the orders dialog: caption and colour.
struct Order {
    const char* text;
    QColor colour;
};
const Order kOrders[] = {
    {"Normal Attack", QColor(40, 70, 160)},
    {"Normal Attack until end of match", QColor(40, 70, 160)},
    {"Defensive Attack", QColor(40, 120, 50)},
    {"Defensive Attack until end of match", QColor(40, 120, 50)},
    {"Lunge Attack!", QColor(200, 110, 20)},
    {"Precision Vein Attack", QColor(160, 25, 25)},
};

// A round medallion with a symbol.
QImage medallionPicture(int w, int h, QColor base,
                        const std::function<void(QPainter&, const QRectF&)>& symbol)
{
    QImage img = transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle takes the shorter side less a pixel of margin at both ends, centred in the
    // picture. For 50 by 40 that is 38 across, at 6, 1, and the symbol's box, inset by 22% on the
    // four sides, is about 21 across.
    const double s = std::min(w, h) - 2;
    const QRectF r((w - s) / 2, (h - s) / 2, s, s);
    medallion(p, r, base);
    symbol(p, r.adjusted(s * 0.22, s * 0.22, -s * 0.22, -s * 0.22));
    return img;
}

void cross(QPainter& p, const QRectF& r, QColor c)
{
    p.setPen(QPen(c, r.width() * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// A plus or minus sign drawn as bars (a font's signs are too thin at button size).
void sign(QPainter& p, const QRectF& r, bool plus, QColor c)
{
    const double t = r.height() * 0.22;
    p.setPen(QPen(QColor(40, 25, 5), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - t / 2, r.width(), t), t / 3, t / 3);
    if (plus)
        p.drawRoundedRect(QRectF(r.center().x() - t / 2, r.top(), t, r.height()), t / 3, t / 3);
}

void glyph(QPainter& p, const QRectF& r, const QString& text, QColor c)
{
    caption(p, r, text, r.height() * 0.9, c, true, kBookFont);
}

// The row 1-6 of the promotion whose picture `file` is, if it is one.
std::optional<int> promotionRowOf(std::string_view file)
{
    // Compares against the picture names in the game's promotion table. The result counts from 1,
    // and promotionFigures is given it as it is, while indexing the table takes off 1 again.
    for (std::size_t i = 0; i < corvale::Promotions.size(); ++i)
        if (corvale::Promotions[i].picture == file) return static_cast<int>(i) + 1;
    return std::nullopt;
}

// Finds the drawing for a small picture by its name. The order of the tests matters: single names
// come before the prefix groups they would fall into, and the caption table comes last. A name
// that matches nothing is reported, and a clear picture of the right size is returned so the run
// can go on.
QImage smallPicture(const media::Picture& pic)
{
    const QString name = qs(pic.file);
    const int w = pic.width, h = pic.height;
    const int seed = seedOf(pic.file) % 1000;
    const auto& captions = buttonCaptions();

    if (name.startsWith("btn_order")) {
        // The character after the nine of btn_order is the button's number: btn_order3 gives 3 and
        // so kOrders[2]. It has to be 1 to 6 to stay inside the list.
        const Order& o = kOrders[name.mid(9, 1).toInt() - 1];
        return plaqueButton(w, h, o.text, o.colour, seed);
    }
    if (const auto row = promotionRowOf(pic.file)) {
        // the promotion's name, then its figures as the match day draws them: the earnings
        // and attendance percents and the Influence cost, each over a small caption
        const corvale::Promotion& promo = corvale::Promotions[static_cast<std::size_t>(*row - 1)];
        const corvale::PromotionFigures figures = corvale::promotionFigures(*row);
        QImage img = strip(w, h, QColor(120, 30, 30), seed, false);
        QPainter p(&img);
        caption(p, QRectF(10, 2, w * 0.49 - 10, h - 4), qs(promo.name), h * 0.36,
                QColor(255, 240, 205), true, kBookFont, Qt::AlignVCenter | Qt::AlignLeft);
        struct Figure {
            QString text;
            const char* label;
            double left, width;
            bool star;  // the cost, beside the Influence star
        };
        // left and width are fractions of the picture. The three columns follow on without gaps,
        // 0.50 to 0.67, 0.67 to 0.84 and 0.84 to 0.99, so widening one means moving those after
        // it.
        const Figure shown[] = {
            {qs(figures.earnings), "Earnings", 0.50, 0.17, false},
            {qs(figures.attendance), "Attendance", 0.67, 0.17, false},
            {QString::number(figures.influenceCost), "Influence", 0.84, 0.15, true},
        };
        const QColor gold(255, 225, 130), ink(235, 205, 160);
        for (const Figure& f : shown) {
            const QRectF number(w * f.left, 2, w * f.width, h * 0.62);
            const QRectF label(w * f.left, h * 0.62, w * f.width, h * 0.36);
            if (f.star) {
                // The star's centre is 0.25 h from the column's left edge and its radius 0.2 h, so
                // it ends at 0.45 h, where the number starts.
                drawStar(p, QPointF(number.left() + h * 0.25, number.center().y()), h * 0.2,
                         h * 0.09, 5, QColor(240, 200, 80));
                caption(p, number.adjusted(h * 0.45, 0, 0, 0), f.text, h * 0.42, gold, true,
                        kBookFont, Qt::AlignVCenter | Qt::AlignLeft);
            } else {
                caption(p, number, f.text, h * 0.42, gold, true, kBookFont, Qt::AlignCenter);
            }
            caption(p, label, f.label, h * 0.22, ink, false, kBookFont, Qt::AlignCenter);
        }
        return img;
    }
    if (name == "btn_help.png")
        return medallionPicture(w, h, QColor(40, 70, 130), [](QPainter& p, const QRectF& r) {
            glyph(p, r, "?", QColor(255, 240, 200));
        });
    if (name == "btn_cancel.png")
        return medallionPicture(w, h, QColor(120, 30, 30), [](QPainter& p, const QRectF& r) {
            cross(p, r, QColor(255, 240, 210));
        });
    if (name == "btn_delete.png")
        return medallionPicture(w, h, QColor(60, 60, 60), [](QPainter& p, const QRectF& r) {
            cross(p, r, QColor(230, 40, 30));
        });
    if (name == "btn_plus.png")
        return medallionPicture(w, h, QColor(40, 110, 50), [](QPainter& p, const QRectF& r) {
            sign(p, r, true, QColor(255, 245, 210));
        });
    if (name == "btn_minus.png")
        return medallionPicture(w, h, QColor(120, 40, 30), [](QPainter& p, const QRectF& r) {
            sign(p, r, false, QColor(255, 245, 210));
        });
    if (name == "btn_randomname.png")
        return medallionPicture(w, h, QColor(90, 60, 120), [](QPainter& p, const QRectF& r) {
            drawQuill(p, r.bottomLeft(), r.topRight(), QColor(245, 245, 235));
        });
    if (name == "btn_brew.png")
        return medallionPicture(w, h, QColor(40, 90, 70), [](QPainter& p, const QRectF& r) {
            drawFlask(p, r, QColor(90, 200, 110));
        });
    if (name == "btn_save.png")
        return medallionPicture(w, h, QColor(50, 80, 120), [](QPainter& p, const QRectF& r) {
            drawScroll(p, r, QColor(230, 210, 165));
        });
    if (name == "btn_quit.png")
        return medallionPicture(w, h, QColor(120, 35, 30), [](QPainter& p, const QRectF& r) {
            cross(p, r, QColor(250, 230, 200));
        });
    if (name == "btn_tome.png")
        return medallionPicture(w, h, QColor(100, 70, 30), [](QPainter& p, const QRectF& r) {
            drawCrown(p, r, QColor(240, 200, 80));
        });
    if (name == "btn_memorial.png")
        return medallionPicture(w, h, QColor(60, 60, 70), [](QPainter& p, const QRectF& r) {
            drawSkull(p, r, QColor(230, 220, 200));
        });
    if (name == "btn_negotiate.png")
        return medallionPicture(w, h, QColor(50, 90, 60), [](QPainter& p, const QRectF& r) {
            drawQuill(p, r.bottomLeft(), r.topRight(), QColor(245, 245, 235));
        });
    if (name == "btn_releasewarrior.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawScroll(p, QRectF(2, 2, w - 4, h - 4), QColor(225, 205, 160));
        cross(p, QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.4), QColor(190, 25, 25));
        return img;
    }
    if (name == "btn_draft.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawScroll(p, QRectF(2, 2, w - 4, h - 4), QColor(225, 205, 160));
        return img;
    }
    if (name == "btn_view.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawHelmet(p, QRectF(2, 4, w - 4, h - 8), QColor(180, 185, 195), QColor(170, 30, 30));
        return img;
    }
    if (name == "icon_mission.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawScroll(p, QRectF(2, 4, w * 0.7, h - 8), QColor(225, 205, 160));
        QRadialGradient g(QPointF(w * 0.75, h * 0.55), h * 0.35);
        g.setColorAt(0, QColor(210, 40, 40));
        g.setColorAt(1, QColor(110, 10, 10));
        p.setPen(QPen(QColor(70, 5, 5), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(w * 0.75, h * 0.55), h * 0.32, h * 0.32);
        return img;
    }
    if (name == "icon_bleed.png" || name == "icon_injury.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (name == "icon_bleed.png")
            drawDrop(p, QRectF(w * 0.2, 1, w * 0.6, h - 2), QColor(180, 15, 15));
        else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 20, 20));
            p.drawRect(QRectF(w * 0.38, h * 0.1, w * 0.24, h * 0.8));
            p.drawRect(QRectF(w * 0.1, h * 0.38, w * 0.8, h * 0.24));
        }
        return img;
    }
    if (name == "icon_influence.png")
        return medallionPicture(w, h, QColor(130, 25, 25), [](QPainter& p, const QRectF& r) {
            drawStar(p, r.center(), r.width() * 0.55, r.width() * 0.22, 5, QColor(245, 205, 90));
        });
    if (name == "icon_king.png")
        return medallionPicture(w, h, QColor(90, 40, 110), [](QPainter& p, const QRectF& r) {
            drawCrown(p, r, QColor(245, 200, 70));
        });
    if (name == "icon_info.png")
        return medallionPicture(w, h, QColor(40, 70, 130), [](QPainter& p, const QRectF& r) {
            glyph(p, r, "i", QColor(255, 245, 210));
        });
    if (name == "icon_damage.png" || name == "icon_durability.png" ||
        name == "mark_primaryweapon.png" || name == "mark_primary.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (name == "icon_damage.png")
            drawSword(p, QPointF(2, h - 2), QPointF(w - 2, 2), 3, QColor(220, 220, 230));
        else if (name == "icon_durability.png")
            drawShield(p, QRectF(2, 1, w - 4, h - 2), QColor(120, 90, 50), QColor(210, 170, 80));
        else
            drawStar(p, QPointF(w / 2.0, h / 2.0), w * 0.46, w * 0.2, 5, QColor(245, 205, 70));
        return img;
    }
    if (name == "emblem_gold.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawCoin(p, QPointF(w / 2.0, h / 2.0), w * 0.46);
        return img;
    }
    if (name == "mark_tick.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath tick;
        tick.moveTo(w * 0.12, h * 0.55);
        tick.lineTo(w * 0.40, h * 0.82);
        tick.lineTo(w * 0.88, h * 0.18);
        // The tick is stroked twice on the same path: first dark and 0.2 w wide, then green and
        // 0.12 w wide, which leaves a dark rim of 0.04 w. At 25 pixels that is 5, 3 and a rim of
        // 1. No brush is set, so the open path isn't filled.
        p.setPen(QPen(QColor(20, 50, 15), w * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(90, 200, 70), w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        return img;
    }
    if (name == "col_danger.png" || name == "col_glory.png" || name == "col_days.png") {
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(w * 0.1, h * 0.1, w * 0.8, h * 0.8);
        if (name == "col_danger.png") {
            drawSkull(p, r, QColor(230, 220, 200));
        } else if (name == "col_glory.png") {
            drawLaurel(p, r, QColor(120, 170, 60));
            drawStar(p, r.center(), w * 0.18, w * 0.08, 5, QColor(245, 205, 70));
        } else {
            // an hourglass
            const double cx = r.center().x(), cy = r.center().y();
            QPainterPath glass;
            // The outline goes down one side to the waist, which is 6 pixels wide, on to the foot
            // and back up the other side, so one closed path holds both bulbs.
            glass.moveTo(r.left() + r.width() * 0.2, r.top());
            glass.lineTo(r.right() - r.width() * 0.2, r.top());
            glass.lineTo(cx + 3, cy);
            glass.lineTo(r.right() - r.width() * 0.2, r.bottom());
            glass.lineTo(r.left() + r.width() * 0.2, r.bottom());
            glass.lineTo(cx - 3, cy);
            glass.closeSubpath();
            p.setPen(QPen(QColor(60, 40, 15), 2));
            p.setBrush(QColor(220, 235, 245, 200));
            p.drawPath(glass);
            p.setBrush(QColor(220, 180, 90));
            p.drawPolygon(
                QPolygonF({QPointF(cx - 9, r.bottom() - 1), QPointF(cx + 9, r.bottom() - 1),
                           QPointF(cx, r.bottom() - 14)}));
            p.setBrush(QColor(110, 70, 30));
            p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() - 3, r.width() * 0.8, 5));
            p.drawRect(QRectF(r.left() + r.width() * 0.1, r.bottom() - 2, r.width() * 0.8, 5));
        }
        return img;
    }
    if (name == "opt_season.png" || name == "opt_season_down.png") {
        const bool down = name == "opt_season_down.png";
        // The two states differ in the strip's colour and in the dot, which is gold when down. The
        // dot sits in a square of side h at the left end, leaving the rest of the strip free.
        QImage img = strip(w, h, down ? QColor(150, 110, 40) : QColor(90, 70, 50), seed, false);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 25, 5), 1.5));
        p.setBrush(down ? QColor(240, 200, 80) : QColor(60, 45, 30));
        p.drawEllipse(QPointF(h / 2.0, h / 2.0), h * 0.28, h * 0.28);
        return img;
    }
    if (name == "plate_contract.png") {
        // The contract phase's age box. It is placed over the right end of the row's two bars
        // (from 5520 twips, where the bars end at 6480), so only the part right of the bars is
        // painted: a dark box for the white age.
        constexpr double BarsEnd = (6480.0 - 5520.0) / 1515.0;
        // This name begins with plate_ and so has to be handled before the prefix test that
        // follows.
        QImage img = transparent(w, h);
        QPainter p(&img);
        // Rounding up keeps the box off the last pixel column the bars touch. BarsEnd is 960 /
        // 1515, about 0.634: at a width of 100 the box starts at 64 and is 36 wide.
        const int left = static_cast<int>(std::ceil(w * BarsEnd));
        p.drawImage(left, 0, strip(w - left, h, QColor(95, 55, 30), seed, false));
        return img;
    }
    if (name.startsWith("bar_") || name.startsWith("plate_") || name == "slot_frame.png" ||
        name == "frame_offer.png") {
        // The dark group is named by hand; other bars, plates and frames count as light and pass
        // true as strip's last argument.
        const bool dark = name == "bar_away.png" || name == "bar_opponent.png" ||
                          name == "plate_top.png" || name == "frame_offer.png";
        const QColor base = name == "bar_away.png"       ? QColor(70, 60, 55)
                            : name == "bar_opponent.png" ? QColor(110, 35, 30)
                            : name == "plate_top.png"    ? QColor(120, 25, 25)
                            : name == "frame_offer.png"  ? QColor(80, 55, 35)
                            : name == "bar_contract.png" ? QColor(160, 125, 85)
                                                         : QColor(215, 190, 145);
        return strip(w, h, base, seed, !dark);
    }
    // These names are in the caption table too, so this test has to come before the table lookup,
    // which would make plaques of them.
    if (name == "btn_bet100.png" || name == "btn_bet250.png" || name == "btn_bet500.png") {
        // a stake: a gold coin struck with its amount
        QImage img = transparent(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = std::min(w, h) / 2.0 - 1;
        drawCoin(p, QPointF(w / 2.0, h / 2.0), radius);
        const QRectF face(w / 2.0 - radius * 0.66, h / 2.0 - radius * 0.5, radius * 1.32, radius);
        QFont font(kBookFont);
        font.setBold(true);
        font.setPixelSize(static_cast<int>(radius * 0.7));
        p.setFont(font);
        p.setPen(QColor(255, 245, 200, 170));
        // The pale copy goes first, 0.8 pixels right and down, and the dark one over it, so the
        // digits look pressed into the metal.
        p.drawText(face.translated(0.8, 0.8), Qt::AlignCenter, captions.value(name));
        p.setPen(QColor(70, 40, 5));
        p.drawText(face, Qt::AlignCenter, captions.value(name));
        return img;
    }
    if (captions.contains(name)) {
        const QString text = captions.value(name);
        if (name.startsWith("cap_") || name.startsWith("head_") || name.startsWith("col_") ||
            name == "banner_primary.png" || name == "mark_bribepaid.png") {
            QImage img =
                strip(w, h, name == "mark_bribepaid.png" ? QColor(60, 110, 60) : QColor(90, 50, 30),
                      seed, false);
            QPainter p(&img);
            goldTitle(p, QRectF(4, 2, w - 8, h - 4), text, h * 0.55, kBookFont);
            return img;
        }
        QColor base(120, 35, 25);
        if (name == "btn_cautious.png")
            base = QColor(40, 110, 50);
        else if (name == "btn_normal.png")
            base = QColor(40, 70, 150);
        else if (name == "btn_aggressive.png")
            base = QColor(170, 60, 20);
        return plaqueButton(w, h, text, base, seed);
    }
    // Reached when a name in the picture table has neither a case above nor a caption. The count
    // makes main return 1, although the clear picture is still saved.
    std::fprintf(stderr, "no drawing for %s\n", qPrintable(name));
    ++gFailures;
    return transparent(w, h);
}

// Paints a 32 by 32 pointer. The tip has to lie on the hot spot from the table, as that is the
// point a click counts for. The last branch serves names other than the two tested.
QImage cursorPicture(const media::Cursor& c)
{
    const QString name = qs(c.file);
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "cursor_main.png") {
        drawSword(p, QPointF(26, 26), QPointF(c.hotX, c.hotY), 3.2, QColor(225, 228, 235));
    } else if (name == "cursor_hand.png") {
        // a pointing gauntlet: the finger up, its tip at the hot spot
        QPainterPath hand;
        // The hand is drawn with fixed numbers and doesn't read hotX or hotY. Its fingertip lies
        // near 11, 1, so a moved hot spot in the table means redrawing the path.
        hand.moveTo(9, 3);
        hand.cubicTo(9, 0.5, 13.5, 0.5, 13.5, 3);
        hand.lineTo(13.5, 13);
        hand.lineTo(16, 12.5);
        hand.lineTo(19, 13);
        hand.lineTo(22, 14);
        hand.cubicTo(25, 14.5, 26, 16, 26, 18);
        hand.lineTo(25, 25);
        hand.cubicTo(24, 29, 22, 30, 18, 30);
        hand.lineTo(12, 30);
        hand.cubicTo(9, 30, 7, 28, 5, 25);
        hand.lineTo(2, 19);
        hand.cubicTo(1, 17, 3, 15.5, 5, 17);
        hand.lineTo(9, 20);
        hand.closeSubpath();
        QLinearGradient g(0, 0, 32, 32);
        g.setColorAt(0, QColor(250, 225, 150));
        g.setColorAt(1, QColor(170, 115, 40));
        p.setPen(QPen(QColor(30, 20, 5), 1.4));
        p.setBrush(g);
        p.drawPath(hand);
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.drawLine(QPointF(16, 13), QPointF(16, 19));
        p.drawLine(QPointF(19.5, 13.5), QPointF(19.5, 19));
    } else {
        // an upward arrow, its point at the hot spot
        QPainterPath arrow;
        // The arrow hangs from the hot spot: a head 20 wide and 12 high, then a shaft 8 wide down
        // to y = 30. It fits the 32 pixels for hotX from 10 to 22 and hotY below 18.
        arrow.moveTo(c.hotX, c.hotY);
        arrow.lineTo(c.hotX + 10, c.hotY + 12);
        arrow.lineTo(c.hotX + 4, c.hotY + 12);
        arrow.lineTo(c.hotX + 4, 30);
        arrow.lineTo(c.hotX - 4, 30);
        arrow.lineTo(c.hotX - 4, c.hotY + 12);
        arrow.lineTo(c.hotX - 10, c.hotY + 12);
        arrow.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    }
    return img;
}

// Tells whether the name is one of the hub screens and, if so, stores its title. title is written
// on success alone and must point to a string.
bool isHub(const QString& name, QString* title)
{
    static const QMap<QString, QString> hubs = {
        {"bg_mainint.jpg", "Game Quick Help"},        {"bg_mainrost.jpg", "Warrior Barracks"},
        {"bg_favors.jpg", "Back Alleyway"},           {"bg_gameopt.jpg", "Praetor's Library"},
        {"bg_nextday.jpg", "Arenamaster's Basilica"}, {"bg_notices.jpg", "Local Tavern Notices"},
        {"bg_standing.jpg", "Town Meeting Hall"},
    };
    if (!hubs.contains(name)) return false;
    *title = hubs.value(name);
    return true;
}

// Returns a pointer into kScenes, which lasts for the whole run, or null for a name not listed
// there.
const Scene* findScene(const QString& name)
{
    for (const Scene& s : kScenes)
        if (name == QString::fromUtf8(s.file)) return &s;
    return nullptr;
}

// Qt quietly takes another family for one that is missing, which would change the lettering
// without an error. The loop goes through the three families before main stops, so the user learns
// of the missing ones in one run. The font list needs the QGuiApplication to exist already.
void checkFonts()
{
    for (const char* family : {kBookFont, kBlackletter, kGothic}) {
        if (!QFontDatabase::families().contains(QString::fromUtf8(family))) {
            std::fprintf(stderr,
                         "the font \"%s\" is missing (install fonts-sil-gentium-basic, "
                         "fonts-blankenburg, fonts-gotico-antiqua)\n",
                         family);
            ++gFailures;
        }
    }
}

}  // namespace

// Paints the whole set in three passes: pictures, portraits, pointers. The exit status is 0 when
// no failure was counted, 1 after a failure and 2 for a wrong call.
int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is made, so it has to be set first. The
    // offscreen platform lets the program paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The icons run uses neither gOut nor the font check, and it has its own count of failures:
    // whatever their number, the status is 1.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "--icons")
        return paintIcons(QString::fromLocal8Bit(argv[2])) ? 1 : 0;
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvale_painter <data folder> | --icons <icon folder>\n");
        return 2;
    }
    gOut = QString::fromLocal8Bit(argv[1]);
    // The result isn't looked at here: where the folder can't be made, the saves below fail and
    // are counted.
    QDir().mkpath(gOut);
    checkFonts();
    // Stops before the first picture is written, so a set with substitute lettering doesn't
    // replace an earlier one.
    if (gFailures) return 1;

    int count = 0;
    // The first match decides, from single names to patterns. match.jpg has to be tested before
    // the plain .jpg ending, which takes a JPEG left over for a weapon: a name such as
    // lionmatch.jpg loses nine characters and becomes lion.
    for (const media::Picture& pic : media::kPictures) {
        const QString name = qs(pic.file);
        QString hubTitle;
        QImage img;
        if (name == "bg_colin.jpg")
            img = titlePicture(pic.width, pic.height);
        else if (name == "bg_hallfame.jpg")
            img = hallPicture(pic.width, pic.height);
        else if (name == "bg_memor.jpg")
            img = memorialPicture(pic.width, pic.height);
        else if (name == "bg_tomechamp.jpg")
            img = tomePicture(pic.width, pic.height);
        else if (isHub(name, &hubTitle))
            img = hubBackground(
                pic.file.data(), hubTitle,
                name == "bg_mainint.jpg" || name == "bg_gameopt.jpg" || name == "bg_standing.jpg",
                pic.width, pic.height);
        else if (const Scene* s = findScene(name))
            img = sceneBackground(*s, pic.width, pic.height);
        else if (name.endsWith("match.jpg"))
            img = matchPicture(name.chopped(9), pic.width, pic.height);
        else if (name == "emptyhandicon.jpg")
            img = weaponPicture("emptyhand", pic.width, pic.height);
        else if (name.endsWith(".jpg"))
            img = weaponPicture(name.chopped(4), pic.width, pic.height);
        else if (name == "beticon.gif" || name == "beticoncancel.gif")
            img = betIcon(pic.width, name == "beticoncancel.gif");
        else if (name == "muson.gif" || name == "musoff.gif")
            img = musicIcon(pic.width, name == "muson.gif");
        else
            img = smallPicture(pic);
        // Some painters set their own size, such as betIcon and musicIcon, which take the width
        // alone and return a square. A mismatch with the table is counted, but the picture is
        // saved all the same.
        if (img.width() != pic.width || img.height() != pic.height) {
            std::fprintf(stderr, "%s came out %dx%d\n", qPrintable(name), img.width(),
                         img.height());
            ++gFailures;
        }
        save(img, pic.file);
        ++count;
    }
    // Portraits are numbered from 1, and the number goes both into the file name and to portrait.
    // They don't pass through the size check above.
    for (int n = 1; n <= media::kPortraitCount; ++n) {
        const std::string file = "glad" + std::to_string(n) + ".jpg";
        save(portrait(n, media::kPortraitWidth, media::kPortraitHeight), file);
        ++count;
    }
    for (const media::Cursor& c : media::kCursors) {
        save(cursorPicture(c), c.file);
        ++count;
    }
    std::printf("painted %d pictures into %s\n", count, qPrintable(gOut));
    return gFailures ? 1 : 0;
}
