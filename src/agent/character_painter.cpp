/*
 * Paints one frame from nothing but its arguments: PaintCharacter makes a transparent image, draws
 * the figure at the left and then, if there is text, the balloon at the right. Nearly all of the
 * figure's measures are shares of the look's width and height, so one set of numbers serves every
 * size. The pose moves, scales and fades the figure as a whole and also sets its arms and eyes.
 * Later shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "agent/character_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace agent {

namespace {

// In pixels, and not scaled with the figure: the balloon's text keeps its size beside a small
// character.
constexpr int kGap = 8;
constexpr int kBalloonWidth = 260;
constexpr int kMinHeight = 180;
constexpr double kPi = 3.14159265358979323846;

QColor Colour(std::uint32_t rgb, int alpha = 255) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

// An arm from the shoulder at `angle` degrees (0 straight down, 90 straight out towards
// `side`, which is +1 for the screen's right and -1 for its left).
void PaintArm(QPainter& painter, const CharacterLook& look, QPointF shoulder, double angle,
              double side, double length) {
    const double radians = angle * kPi / 180.0;
    // Screen y grows downwards, so a positive cosine lowers the hand: 0 degrees puts it `length`
    // below the shoulder, 90 level with it, and more than 90 a little above. A negative angle
    // swings it inwards across the body.
    const QPointF hand =
        shoulder + QPointF(side * std::sin(radians) * length, std::cos(radians) * length);
    QPen sleeve(Colour(look.body).darker(115), look.width * 0.09, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(sleeve);
    painter.drawLine(shoulder, (shoulder + hand) / 2);
    QPen skin(Colour(look.skin), look.width * 0.075, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(skin);
    painter.drawLine((shoulder + hand) / 2, hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(look.sash));
    // The band sits on the elbow and hides the seam where the sleeve's line meets the skin's.
    painter.drawEllipse((shoulder + hand) / 2, look.width * 0.05, look.width * 0.05);
    painter.setBrush(Colour(look.skin));
    painter.drawEllipse(hand, look.width * 0.055, look.width * 0.055);
}

void PaintFigure(QPainter& painter, const CharacterLook& look, const Pose& pose) {
    const double w = look.width;
    const double h = look.height;
    painter.save();
    // Grows out of the tail's tip when it appears, and floats a little all the time.
    const QPointF tip(w * 0.5, h * 0.98);
    // The last call acts on the points first: they are lifted and taken relative to the tip, then
    // scaled, then put back. Scaling about the tip keeps it in place while the figure grows;
    // without the two moves it would grow out of the picture's top left corner.
    painter.translate(tip);
    painter.scale(pose.appear, pose.appear);
    painter.translate(-tip + QPointF(0, -pose.lift * h));
    painter.setOpacity(std::clamp(pose.appear, 0.0, 1.0));
    painter.setPen(Qt::NoPen);

    // A tail of smoke, fading out towards its tip.
    QPainterPath tail;
    tail.moveTo(w * 0.34, h * 0.58);
    tail.cubicTo(w * 0.30, h * 0.75, w * 0.62, h * 0.80, w * 0.50, h * 0.97);
    tail.cubicTo(w * 0.78, h * 0.82, w * 0.70, h * 0.70, w * 0.66, h * 0.58);
    tail.closeSubpath();
    QLinearGradient smoke(0, h * 0.58, 0, h * 0.98);
    smoke.setColorAt(0, Colour(look.body, 235));
    smoke.setColorAt(1, Colour(look.body, 40));
    painter.setBrush(smoke);
    painter.drawPath(tail);

    // Torso, sash and head.
    QPainterPath torso;
    torso.moveTo(w * 0.28, h * 0.32);
    torso.lineTo(w * 0.72, h * 0.32);
    torso.quadTo(w * 0.70, h * 0.48, w * 0.66, h * 0.60);
    torso.lineTo(w * 0.34, h * 0.60);
    torso.quadTo(w * 0.30, h * 0.48, w * 0.28, h * 0.32);
    QLinearGradient cloth(w * 0.28, 0, w * 0.72, 0);
    cloth.setColorAt(0, Colour(look.body).lighter(125));
    cloth.setColorAt(1, Colour(look.body).darker(110));
    painter.setBrush(cloth);
    painter.drawPath(torso);
    painter.setBrush(Colour(look.sash));
    painter.drawRoundedRect(QRectF(w * 0.32, h * 0.55, w * 0.36, h * 0.06), 3, 3);

    const QPointF head(w * 0.5, h * 0.2);
    const double r = w * 0.14;
    painter.setBrush(Colour(look.skin));
    painter.drawRect(QRectF(w * 0.45, h * 0.26, w * 0.10, h * 0.07));  // neck
    // The bright centre lies up and to the left of the head's middle, as if lit from there; the
    // torso's gradient is lighter on the left to match.
    QRadialGradient face(head - QPointF(r * 0.3, r * 0.3), r * 1.4);
    face.setColorAt(0, Colour(look.skin).lighter(115));
    face.setColorAt(1, Colour(look.skin).darker(110));
    painter.setBrush(face);
    painter.drawEllipse(head, r, r);
    // A turban with a jewel.
    painter.setBrush(Colour(look.sash));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half of the oval.
    painter.drawChord(QRectF(head.x() - r * 1.05, head.y() - r * 1.25, r * 2.1, r * 1.6), 0,
                      180 * 16);
    painter.setBrush(QColor(200, 30, 60));
    painter.drawEllipse(head + QPointF(0, -r * 0.62), r * 0.16, r * 0.2);

    // Eyes (closed in a blink) and a smile.
    const QColor dark(30, 30, 50);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = head + QPointF(side * r * 0.38, r * 0.05);
        if (pose.blink) {
            // At least one pixel wide, since a share alone gets too thin on small figures: 48 *
            // 0.015 is 0.72.
            painter.setPen(QPen(dark, std::max(1.0, w * 0.015)));
            painter.drawLine(eye - QPointF(r * 0.15, 0), eye + QPointF(r * 0.15, 0));
            // The pen has to go again, or the next shapes, such as the other eye, would get an
            // outline.
            painter.setPen(Qt::NoPen);
        } else {
            painter.setBrush(Qt::white);
            painter.drawEllipse(eye, r * 0.17, r * 0.2);
            painter.setBrush(dark);
            painter.drawEllipse(eye + QPointF(0, r * 0.04), r * 0.08, r * 0.1);
        }
    }
    painter.setPen(QPen(dark, std::max(1.0, w * 0.018), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // From 200 degrees on through 140 more, to 340: the bottom of the oval, which makes a smile.
    painter.drawArc(QRectF(head.x() - r * 0.4, head.y() + r * 0.05, r * 0.8, r * 0.55), 200 * 16,
                    140 * 16);
    painter.setPen(Qt::NoPen);

    // Arms: hanging a little outwards, raised for a gesture to their side, or both turned in
    // and down to point below.
    // Short enough that a raised hand stays inside the picture.
    const double length = w * 0.25;
    const double hanging = 18;
    // The inner Mix raises the arm from 18 to 100 degrees, the outer one turns that result towards
    // -25, so pointing down wins when both are full. With rightArm 0.5 and pointDown 0 the angle
    // is 18 + 82 * 0.5 = 59.
    const double right = Mix(Mix(hanging, 100, pose.rightArm), -25, pose.pointDown);
    const double left = Mix(Mix(hanging, 100, pose.leftArm), -25, pose.pointDown);
    // At 100 degrees the hand reaches 0.69 + 0.25 * 0.985 = 0.936 of the width, and its radius of
    // 0.055 brings that to 0.991, just inside the edge. A longer arm or a shoulder further out
    // would be cut off.
    PaintArm(painter, look, QPointF(w * 0.69, h * 0.35), right, +1, length);
    PaintArm(painter, look, QPointF(w * 0.31, h * 0.35), left, -1, length);
    painter.restore();
}

void PaintBalloon(QPainter& painter, const CharacterLook& look, const QString& text,
                  int imageHeight) {
    QFont font = painter.font();
    font.setPointSizeF(10);
    painter.setFont(font);
    const int padding = 10;
    const QRect textArea(look.width + kGap + padding, padding, kBalloonWidth - 2 * padding,
                         imageHeight - 2 * padding);
    // Measures the wrapped text first, with the same flags as the drawing below, so that the box
    // fits the lines as they will break.
    const QRect used =
        painter.boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // The box grows with the text until the text area is full: text 40 high gives a box 60 high.
    const QRectF box(look.width + kGap, 1, kBalloonWidth - 1,
                     std::min(used.height(), textArea.height()) + 2 * padding);
    QPainterPath balloon;
    balloon.addRoundedRect(box, 10, 10);
    // A point towards the character's head.
    QPainterPath point;
    // Aims at the head's height, but stays 14 above the bottom of a low box so that the point's
    // base still meets its side.
    const double y = std::min(box.bottom() - 14, look.height * 0.2);
    point.moveTo(box.left() + 1, y - 7);
    point.lineTo(look.width * 0.72, y);
    point.lineTo(box.left() + 1, y + 7);
    point.closeSubpath();
    // United into one outline; drawn separately, the box's border would run across the base of the
    // point.
    balloon = balloon.united(point);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawPath(balloon);
    painter.setPen(Qt::black);
    painter.drawText(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

// Independent of pose and text, so the picture keeps its size as the balloon comes and goes. A
// look of 120x150 gives 120 + 8 + 260 = 388 by 180.
QSize CharacterImageSize(const CharacterLook& look) {
    return QSize(look.width + kGap + kBalloonWidth, std::max(look.height, kMinHeight));
}

QImage PaintCharacter(const CharacterLook& look, const Pose& pose, const QString& balloonText) {
    QImage image(CharacterImageSize(look), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (pose.appear > 0) {
        PaintFigure(painter, look, pose);
    }
    if (!balloonText.isEmpty()) {
        PaintBalloon(painter, look, balloonText, image.height());
    }
    return image;
}

}  // namespace agent
