#include "scene/label_image.h"

#include <QFontMetrics>
#include <QPainter>

#include "family/text_encoding.h"

namespace {

QString Display(const std::string& bytes) {
    return QString::fromStdString(DecodeForDisplay(bytes));
}

// Text with its cell filled behind it, the cell's top left corner at (x, y).
void TextOut(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

QImage NewSurface(QImage::Format format) {
    QImage image(kLabelWidth, kLabelHeight, format);
    // Dots per metre fixed so that point sizes come out the same on every screen (96 dpi).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    return image;
}

}  // namespace

QImage DrawPersonLabel(const std::string& firstName, const std::string& lastName,
                       const std::string& dates, const std::string& sex, bool startPerson,
                       QImage::Format format) {
    QImage image = NewSurface(format);
    QPainter painter(&image);
    painter.setPen(startPerson ? QColor(255, 255, 255) : QColor(0, 0, 200));
    painter.drawRect(0, 0, kLabelWidth - 1, kLabelHeight - 1);
    QFont font("Arial");
    font.setPointSize(12);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(sex == "M" ? QColor(50, 50, 255) : QColor(200, 50, 50));
    painter.setPen(Qt::white);
    TextOut(painter, 0, 40, Display(dates));
    TextOut(painter, 0, 20, Display(lastName));
    TextOut(painter, 0, 0, Display(firstName));
    return image;
}

QImage DrawStatsImage(const std::string& position, const std::string& direction,
                      const std::string& rate, QImage::Format format) {
    QImage image = NewSurface(format);
    QPainter painter(&image);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::black);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(13);
    painter.setFont(font);
    TextOut(painter, 0, 40, QString::fromStdString(rate));
    TextOut(painter, 0, 20, QString::fromStdString(direction));
    TextOut(painter, 0, 0, QString::fromStdString(position));
    return image;
}
