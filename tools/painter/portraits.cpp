// The warrior portraits: one face per portrait number, every feature drawn from the number.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint.h"

namespace {

// The palettes are indexed by draws whose upper bounds are written out in portrait(): 7 for the
// eight skins and eight hair colours, 4 for the five eyes, 6 for the seven cloths, 3 for the four
// metals and 5 for the six backdrops. Dice::range includes both ends, so a bound must change with
// its table, or a draw reads past the end or misses the new colour.
const QColor kSkins[] = {QColor(245, 214, 184), QColor(232, 190, 150), QColor(214, 165, 120),
                         QColor(190, 140, 98),  QColor(160, 110, 75),  QColor(128, 84, 56),
                         QColor(96, 62, 42),    QColor(226, 180, 160)};
const QColor kHair[] = {QColor(25, 20, 18),    QColor(60, 40, 25),   QColor(110, 70, 35),
                        QColor(160, 110, 60),  QColor(200, 160, 90), QColor(150, 60, 25),
                        QColor(140, 140, 140), QColor(220, 215, 200)};
const QColor kEyes[] = {QColor(70, 45, 25), QColor(40, 90, 140), QColor(60, 110, 70),
                        QColor(100, 100, 110), QColor(30, 25, 20)};
const QColor kCloth[] = {QColor(140, 30, 30),  QColor(40, 60, 120), QColor(50, 100, 50),
                         QColor(120, 90, 30),  QColor(90, 40, 100), QColor(30, 30, 30),
                         QColor(150, 150, 150)};
const QColor kMetal[] = {QColor(180, 185, 195), QColor(200, 160, 80), QColor(170, 110, 60),
                         QColor(120, 120, 130)};
const QColor kBack[] = {QColor(90, 60, 40), QColor(50, 50, 70),  QColor(70, 30, 30),
                        QColor(40, 60, 50), QColor(100, 80, 50), QColor(60, 40, 60)};

}  // namespace

// The order of the draws from d is part of the result. A draw added, removed or moved gives
// different values to the features after it, and so changes the face of existing numbers. Painting
// runs from back to front, each layer covering the edges of the one before.
QImage portrait(int number, int w, int h)
{
    // The seed depends on the number alone, so a portrait keeps its features at any size; number 1
    // gives 7936.
    Dice d(static_cast<std::uint64_t>(number) * 7919u + 17u);
    // A new QImage has undefined pixels, so the backdrop has to be painted over it first. The
    // inner block ends that painter before p starts, because an image can have only one active
    // painter at a time.
    QImage img(w, h, QImage::Format_RGB32);
    {
        QImage back = texture(w, h, Texture::Stone, kBack[d.range(0, 5)], 300 + number);
        QPainter bp(&img);
        bp.drawImage(0, 0, back);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in a design space of 160 by 200. A 320 by 400 picture doubles
    // everything, pen widths included; another ratio than 4 to 5 stretches the face.
    p.scale(w / 160.0, h / 200.0);

    const QColor skin = kSkins[d.range(0, 7)];
    const QColor hair = kHair[d.range(0, 7)];
    const QColor eye = kEyes[d.range(0, 4)];
    const QColor cloth = kCloth[d.range(0, 6)];
    const QColor metal = kMetal[d.range(0, 3)];
    const int helmet = d.range(0, 5);     // 0, 1: none; 2 galea; 3 broad brim; 4 cap; 5 crested
    // Drawn even when a helmet will hide the hair, so the helmet does not shift the later draws.
    const int hairStyle = d.range(0, 4);  // 0 bald, 1 crop, 2 long, 3 curls, 4 topknot
    const int beard = d.range(0, 4);      // 0, 1 none, 2 stubble, 3 full, 4 moustache
    const int scars = d.range(0, 3);      // 0, 1 none, 2 cheek, 3 brow and nose
    const int armour = d.range(0, 2);     // 0 tunic, 1 shoulder guard, 2 leather strap
    // Half the width and roughly half the height of the head, measured from its centre (cx, cy);
    // nearly all features are placed as fractions of these two, so they follow the shape of the
    // face.
    const double faceW = d.between(30, 38);
    const double faceH = d.between(42, 50);
    const double jaw = d.between(0.75, 1.0);
    const double cx = 80 + d.between(-3, 3);
    const double cy = 92;

    // shoulders and clothing
    QPainterPath body;
    body.moveTo(0, 200);
    // The hem spans the full 160 units, while the 36 unit collar follows cx, so the neck stays
    // centred in it when the head is shifted.
    body.cubicTo(5, 150, 40, 140, cx - 18, 138);
    body.lineTo(cx + 18, 138);
    body.cubicTo(120, 140, 155, 150, 160, 200);
    body.closeSubpath();
    QLinearGradient clothGrad(0, 140, 0, 200);
    clothGrad.setColorAt(0, shade(cloth, 1.2));
    clothGrad.setColorAt(1, shade(cloth, 0.6));
    p.setPen(QPen(shade(cloth, 0.4), 1.2));
    p.setBrush(clothGrad);
    p.drawPath(body);
    if (armour == 1) {
        QPainterPath guard;
        guard.moveTo(10, 175);
        guard.cubicTo(20, 145, 45, 140, 60, 145);
        guard.lineTo(55, 175);
        guard.closeSubpath();
        QLinearGradient mg(10, 140, 60, 175);
        mg.setColorAt(0, shade(metal, 1.4));
        mg.setColorAt(1, shade(metal, 0.6));
        p.setBrush(mg);
        p.setPen(QPen(shade(metal, 0.3), 1));
        p.drawPath(guard);
        // The ridges step 8 up and 4 to the right, following the slanted edge of the guard: the
        // first starts at (18, 170), the last at (26, 154).
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(18 + i * 4, 170 - i * 8), QPointF(56, 168 - i * 8));
    } else if (armour == 2) {
        p.setPen(QPen(QColor(70, 40, 20), 9));
        p.drawLine(QPointF(40, 200), QPointF(120, 142));
        p.setPen(QPen(QColor(200, 160, 70), 2));
        // The stud sits on the strap: at x = 82 the strap's line is at 200 - 42 * 58 / 80, about
        // 169.6.
        p.drawEllipse(QPointF(82, 170), 4, 4);
    }

    // neck
    p.setPen(QPen(shade(skin, 0.55), 1));
    p.setBrush(shade(skin, 0.85));
    // The neck starts above the chin, where the head covers it later, and ends at least 147 down,
    // below the collar line at 138, so no gap shows at either end.
    p.drawRect(QRectF(cx - faceW * 0.45, cy + faceH * 0.6, faceW * 0.9, 30));

    // hair behind the head
    if (hairStyle == 2 && helmet < 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(hair, 0.85));
        p.drawRoundedRect(QRectF(cx - faceW * 1.1, cy - faceH * 0.9, faceW * 2.2, faceH * 2.0), 20,
                          20);
    }

    // ears and head
    p.setPen(QPen(shade(skin, 0.5), 1));
    p.setBrush(shade(skin, 0.9));
    // The ears are centred on the sides of the face, and the head painted next hides their inner
    // halves.
    p.drawEllipse(QPointF(cx - faceW, cy + 2), 6, 10);
    p.drawEllipse(QPointF(cx + faceW, cy + 2), 6, 10);
    QPainterPath head;
    head.moveTo(cx, cy - faceH);
    head.cubicTo(cx + faceW * 1.3, cy - faceH, cx + faceW * 1.05, cy + faceH * 0.3,
                 cx + faceW * jaw * 0.75, cy + faceH * 0.7);
    // The control point at 1.05 faceH is not reached: the curve's lowest point is 0.25 * 0.7 + 0.5
    // * 1.05 + 0.25 * 0.7 = 0.875 faceH below cy. A smaller jaw pulls in both ends and narrows the
    // chin.
    head.quadTo(cx, cy + faceH * 1.05, cx - faceW * jaw * 0.75, cy + faceH * 0.7);
    head.cubicTo(cx - faceW * 1.05, cy + faceH * 0.3, cx - faceW * 1.3, cy - faceH, cx, cy - faceH);
    // The centre is moved up and left, so the light seems to fall from there.
    QRadialGradient skinGrad(QPointF(cx - faceW * 0.3, cy - faceH * 0.3), faceW * 2);
    skinGrad.setColorAt(0, shade(skin, 1.12));
    skinGrad.setColorAt(1, shade(skin, 0.7));
    p.setBrush(skinGrad);
    p.drawPath(head);

    // eyes and brows
    const double eyeY = cy - faceH * 0.05;
    const double eyeDx = faceW * 0.42;
    for (double side : {-1.0, 1.0}) {
        const QPointF e(cx + side * eyeDx, eyeY);
        p.setPen(QPen(shade(skin, 0.45), 0.8));
        p.setBrush(QColor(240, 236, 228));
        p.drawEllipse(e, 6.5, 3.6);
        p.setPen(Qt::NoPen);
        p.setBrush(eye);
        // Multiplying by side moves both irises half a unit towards the nose.
        p.drawEllipse(e + QPointF(side * -0.5, 0.2), 2.8, 2.8);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(e + QPointF(side * -0.5, 0.2), 1.2, 1.2);
        p.setPen(QPen(shade(hair, 0.8), 2.6, Qt::SolidLine, Qt::RoundCap));
        // Drawn once for each eye, so the two brows differ. It moves the outer end only: 3 lifts
        // it to 10 above the eye, -2 lowers it to 5.
        const double tilt = d.between(-2, 3);
        p.drawLine(e + QPointF(-side * 7, -6 + tilt * side * 0), e + QPointF(side * 7, -7 - tilt));
    }
    // nose
    p.setPen(QPen(shade(skin, 0.5), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    const double noseLen = d.between(14, 20);
    nose.moveTo(cx - 1, eyeY + 2);
    nose.quadTo(cx + 3, eyeY + noseLen * 0.6, cx + 5, eyeY + noseLen);
    nose.quadTo(cx, eyeY + noseLen + 3, cx - 5, eyeY + noseLen);
    p.drawPath(nose);
    // mouth
    const double mouthY = cy + faceH * 0.5;
    const double mood = d.between(-3, 2);
    p.setPen(QPen(QColor(110, 50, 45), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(cx - 9, mouthY);
    // The curve moves by half the control point's offset. Mood 2 raises the middle by 1 and turns
    // the corners down; mood -3 lowers it by 1.5 into a smile.
    mouth.quadTo(cx, mouthY - mood, cx + 9, mouthY);
    p.drawPath(mouth);

    // beard
    if (beard == 2) {
        // A source of its own keeps these 520 draws out of d, which still has the side of a cheek
        // scar to give.
        Dice stubble(static_cast<std::uint64_t>(number) + 999u);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(hair.red(), hair.green(), hair.blue(), 120));
        for (int i = 0; i < 260; ++i) {
            // With y growing downwards, angles between 0 and pi lie on the lower face. The least
            // radius of 0.55 keeps the dots off the mouth: straight down they start at 0.2 + 0.75
            // * 0.55, about 0.61 faceH, and the mouth is at 0.5.
            const double a = stubble.between(0.15, M_PI - 0.15);
            const double rr = stubble.between(0.55, 1.0);
            const QPointF pt(cx + std::cos(a) * faceW * jaw * 0.85 * rr,
                             cy + faceH * 0.2 + std::sin(a) * faceH * 0.75 * rr);
            p.drawEllipse(pt, 0.8, 0.8);
        }
    } else if (beard == 3) {
        QPainterPath b;
        b.moveTo(cx - faceW * 0.95, cy + faceH * 0.05);
        b.quadTo(cx - faceW * 0.9, cy + faceH * 1.25, cx, cy + faceH * 1.3);
        b.quadTo(cx + faceW * 0.9, cy + faceH * 1.25, cx + faceW * 0.95, cy + faceH * 0.05);
        b.quadTo(cx + faceW * 0.6, cy + faceH * 0.55, cx, mouthY - 5);
        b.quadTo(cx - faceW * 0.6, cy + faceH * 0.55, cx - faceW * 0.95, cy + faceH * 0.05);
        b.moveTo(cx - 8, mouthY - 1);
        b.quadTo(cx, mouthY + 5, cx + 8, mouthY - 1);
        b.quadTo(cx, mouthY + 1, cx - 8, mouthY - 1);
        // The second outline lies inside the first, so the odd-even rule leaves it unpainted and
        // the mouth shows through the beard.
        b.setFillRule(Qt::OddEvenFill);
        p.setPen(QPen(shade(hair, 0.6), 1));
        p.setBrush(hair);
        p.drawPath(b);
    } else if (beard == 4) {
        QPainterPath m;
        m.moveTo(cx - 14, mouthY + 4);
        m.quadTo(cx - 8, mouthY - 8, cx, mouthY - 5);
        m.quadTo(cx + 8, mouthY - 8, cx + 14, mouthY + 4);
        m.quadTo(cx + 6, mouthY - 2, cx, mouthY - 2);
        m.quadTo(cx - 6, mouthY - 2, cx - 14, mouthY + 4);
        p.setPen(QPen(shade(hair, 0.6), 1));
        p.setBrush(hair);
        p.drawPath(m);
    }

    // scars
    p.setPen(QPen(QColor(150, 60, 55, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    if (scars == 2) {
        // This is the last draw from d, so making it only for this kind of scar disturbs nothing
        // else.
        const double side = d.range(0, 1) ? 1 : -1;
        p.drawLine(QPointF(cx + side * faceW * 0.3, eyeY + 8),
                   QPointF(cx + side * faceW * 0.8, eyeY + 26));
        for (int i = 0; i < 4; ++i) {
            const double t = i / 3.0;
            // The four stitches repeat the line of the cut: t = 0 gives 0.3 faceW and 8 down, t =
            // 1 gives 0.8 faceW and 26 down, its two ends.
            const QPointF at(cx + side * faceW * (0.3 + 0.5 * t), eyeY + 8 + 18 * t);
            p.drawLine(at + QPointF(-2.5, 1.5), at + QPointF(2.5, -1.5));
        }
    } else if (scars == 3) {
        p.drawLine(QPointF(cx - eyeDx - 4, eyeY - 14), QPointF(cx - eyeDx + 5, eyeY + 9));
        p.drawLine(QPointF(cx - 4, eyeY + 9), QPointF(cx + 6, eyeY + 13));
    }

    // hair on top, or the helmet
    if (helmet < 2) {
        p.setPen(QPen(shade(hair, 0.6), 1));
        p.setBrush(hair);
        if (hairStyle == 1 || hairStyle == 2) {
            QPainterPath top;
            top.moveTo(cx - faceW * 1.02, cy - faceH * 0.2);
            top.cubicTo(cx - faceW * 1.2, cy - faceH * 1.35, cx + faceW * 1.2, cy - faceH * 1.35,
                        cx + faceW * 1.02, cy - faceH * 0.2);
            top.quadTo(cx + faceW * 0.6, cy - faceH * 0.75, cx, cy - faceH * 0.7);
            top.quadTo(cx - faceW * 0.6, cy - faceH * 0.75, cx - faceW * 1.02, cy - faceH * 0.2);
            p.drawPath(top);
        } else if (hairStyle == 3) {
            for (int i = 0; i < 16; ++i) {
                // The angles run from 1.05 pi to 1.95 pi, where the sine is negative, so the curls
                // form an arc over the head.
                const double a = M_PI * (1.05 + i * 0.9 / 15);
                p.drawEllipse(QPointF(cx + std::cos(a) * faceW * 0.95,
                                      cy - faceH * 0.35 + std::sin(a) * faceH * 0.7),
                              7, 7);
            }
        } else if (hairStyle == 4) {
            // The knot is painted first so that the hair below covers its base.
            p.drawEllipse(QPointF(cx, cy - faceH * 1.05), 9, 8);
            QPainterPath top;
            top.moveTo(cx - faceW * 1.0, cy - faceH * 0.3);
            top.cubicTo(cx - faceW * 1.1, cy - faceH * 1.2, cx + faceW * 1.1, cy - faceH * 1.2,
                        cx + faceW * 1.0, cy - faceH * 0.3);
            top.quadTo(cx, cy - faceH * 0.8, cx - faceW * 1.0, cy - faceH * 0.3);
            p.drawPath(top);
        } else {
            // A bald head gets a faint highlight, on the same side as the light on the skin.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawEllipse(QPointF(cx - faceW * 0.3, cy - faceH * 0.75), faceW * 0.35, faceH * 0.15);
        }
    } else {
        // The gradient is laid across the whole helmet, so the dome, brim and cheek guards share
        // one shine.
        QLinearGradient mg(cx - faceW * 1.3, 0, cx + faceW * 1.3, 0);
        mg.setColorAt(0, shade(metal, 0.55));
        mg.setColorAt(0.35, shade(metal, 1.35));
        mg.setColorAt(1, shade(metal, 0.5));
        p.setPen(QPen(shade(metal, 0.3), 1.2));
        p.setBrush(mg);
        QPainterPath dome;
        dome.moveTo(cx - faceW * 1.12, cy - faceH * 0.15);
        dome.cubicTo(cx - faceW * 1.25, cy - faceH * 1.45, cx + faceW * 1.25, cy - faceH * 1.45,
                     cx + faceW * 1.12, cy - faceH * 0.15);
        dome.lineTo(cx + faceW * 1.12, cy - faceH * 0.3);
        dome.quadTo(cx, cy - faceH * 0.5, cx - faceW * 1.12, cy - faceH * 0.3);
        dome.closeSubpath();
        p.drawPath(dome);
        // A cap matches neither case and keeps just the dome and the band.
        if (helmet == 3) {
            p.drawEllipse(QPointF(cx, cy - faceH * 0.25), faceW * 1.7, faceH * 0.14);
        } else if (helmet == 2 || helmet == 5) {
            // cheek guards
            for (double side : {-1.0, 1.0}) {
                QPainterPath cheek;
                cheek.moveTo(cx + side * faceW * 1.12, cy - faceH * 0.25);
                cheek.lineTo(cx + side * faceW * 1.15, cy + faceH * 0.45);
                cheek.lineTo(cx + side * faceW * 0.78, cy + faceH * 0.55);
                cheek.lineTo(cx + side * faceW * 0.8, cy - faceH * 0.2);
                cheek.closeSubpath();
                p.drawPath(cheek);
            }
        }
        p.setBrush(shade(metal, 0.8));
        p.drawRect(QRectF(cx - faceW * 1.12, cy - faceH * 0.32, faceW * 2.24, 5));
        if (helmet == 5 || helmet == 2) {
            const QColor crest = helmet == 5 ? QColor(170, 30, 30) : QColor(40, 40, 40);
            QPainterPath c;
            c.moveTo(cx - faceW * 0.9, cy - faceH * 1.05);
            c.quadTo(cx, cy - faceH * 1.9, cx + faceW * 1.4, cy - faceH * 1.2);
            c.quadTo(cx + faceW * 0.2, cy - faceH * 1.3, cx - faceW * 0.7, cy - faceH * 0.95);
            c.closeSubpath();
            p.setPen(QPen(shade(crest, 0.5), 1));
            p.setBrush(crest);
            p.drawPath(c);
        }
    }

    // a frame
    p.resetTransform();
    p.setPen(QPen(QColor(30, 20, 10), 3));
    // Without this the brush left from the hair or helmet would fill the whole picture.
    p.setBrush(Qt::NoBrush);
    // Half of the 3 pixel pen falls on each side of the line, so an inset of 1.5 keeps the border
    // wholly inside the image.
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.setPen(QPen(QColor(190, 150, 70), 1.5));
    p.drawRect(QRectF(4, 4, w - 8, h - 8));
    return img;
}
