#include "scene/label_image.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <unordered_map>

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

// The width of a label's line of text in 12-point Arial, as the sum of its characters'
// advances: shaping whole strings costs more than drawing the far label, and at an eighth
// of the size kerning is lost in rounding. The advances are remembered by each thread that
// draws far labels (the windows', and a picture's own).
int LabelTextWidth(const QString& text) {
    thread_local const QFontMetrics metrics([] {
        QFont font("Arial");
        font.setPointSize(12);
        return font;
    }());
    thread_local std::unordered_map<char16_t, int> advances;
    int width = 0;
    for (const QChar c : text) {
        auto [at, fresh] = advances.try_emplace(c.unicode(), 0);
        if (fresh) {
            at->second = metrics.horizontalAdvance(c);
        }
        width += at->second;
    }
    return width;
}

}  // namespace

QImage DrawPersonLabel(const std::string& firstName, const std::string& lastName,
                       const std::string& dates, const std::string& sex, bool startPerson,
                       QImage::Format format) {
    QImage image = NewSurface(format);
    QPainter painter(&image);
    // The border, a pixel wide, as four filled strips (far quicker than a stroked outline).
    const QColor border = startPerson ? QColor(255, 255, 255) : QColor(0, 0, 200);
    painter.fillRect(0, 0, kLabelWidth, 1, border);
    painter.fillRect(0, kLabelHeight - 1, kLabelWidth, 1, border);
    painter.fillRect(0, 0, 1, kLabelHeight, border);
    painter.fillRect(kLabelWidth - 1, 0, 1, kLabelHeight, border);
    QFont font("Arial");
    font.setPointSize(12);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(LabelTextBackground(sex));
    painter.setPen(Qt::white);
    TextOut(painter, 0, 40, Display(dates));
    TextOut(painter, 0, 20, Display(lastName));
    TextOut(painter, 0, 0, Display(firstName));
    return image;
}

std::vector<std::uint32_t> DrawFarPersonLabel(const std::string& firstName,
                                              const std::string& lastName, const std::string& dates,
                                              const std::string& sex, bool startPerson, int width,
                                              int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xFF000000u);
    const std::uint32_t border = startPerson ? 0xFFFFFFFFu : 0xFF0000C8u;
    const std::uint32_t cell = sex == "M" ? 0xFF3232FFu : 0xFFC83232u;
    // What the text does to a cell seen from afar: a lighter band.
    const std::uint32_t text = sex == "M" ? 0xFF9898FFu : 0xFFE49898u;
    const std::string* lines[3] = {&firstName, &lastName, &dates};
    for (int line = 0; line < 3; ++line) {
        // The full label's cell: 17 rows from row 20 * line, as wide as the text.
        const int advance = LabelTextWidth(Display(*lines[line]));
        const int cellWidth = std::min(width, (advance * width + kLabelWidth - 1) / kLabelWidth);
        const int top = line * 20 * height / kLabelHeight;
        const int bottom = std::max(top + 1, (line * 20 + 17) * height / kLabelHeight);
        for (int y = top; y < bottom && y < height; ++y) {
            const bool band = bottom - top >= 3 && y > top && y + 1 < bottom;
            for (int x = 0; x < cellWidth; ++x) {
                pixels[y * width + x] = band && x > 0 && x + 1 < cellWidth ? text : cell;
            }
        }
    }
    for (int x = 0; x < width; ++x) {
        pixels[x] = pixels[(height - 1) * width + x] = border;
    }
    for (int y = 0; y < height; ++y) {
        pixels[y * width] = pixels[y * width + width - 1] = border;
    }
    return pixels;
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

QColor LabelTextBackground(const std::string& sex) {
    return sex == "M" ? QColor(50, 50, 255) : QColor(200, 50, 50);
}

rm::Color LabelFarColor(const std::string& sex) {
    const QColor colour = LabelTextBackground(sex);
    return rm::Color{static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
                     static_cast<float>(colour.blueF()), 1.0f};
}
