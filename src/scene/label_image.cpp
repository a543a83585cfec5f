#include "scene/label_image.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "family/text_encoding.h"

namespace {

QColor ToQColor(const LookColour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

std::uint32_t Argb(const LookColour& colour) {
    return 0xFF000000u | static_cast<std::uint32_t>(colour.r) << 16 |
           static_cast<std::uint32_t>(colour.g) << 8 | static_cast<std::uint32_t>(colour.b);
}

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

// The writing system of the first letter of a text that is not Latin (nor a digit, space or
// mark); nothing for Latin text. Kana or Hangul anywhere make Han text Japanese or Korean.
std::optional<QFontDatabase::WritingSystem> NonLatinWritingSystem(const QString& text) {
    using WS = QFontDatabase::WritingSystem;
    static const std::map<QChar::Script, WS> kSystems = {
        {QChar::Script_Greek, WS::Greek},       {QChar::Script_Cyrillic, WS::Cyrillic},
        {QChar::Script_Armenian, WS::Armenian}, {QChar::Script_Hebrew, WS::Hebrew},
        {QChar::Script_Arabic, WS::Arabic},     {QChar::Script_Syriac, WS::Syriac},
        {QChar::Script_Thaana, WS::Thaana},     {QChar::Script_Devanagari, WS::Devanagari},
        {QChar::Script_Bengali, WS::Bengali},   {QChar::Script_Gurmukhi, WS::Gurmukhi},
        {QChar::Script_Gujarati, WS::Gujarati}, {QChar::Script_Oriya, WS::Oriya},
        {QChar::Script_Tamil, WS::Tamil},       {QChar::Script_Telugu, WS::Telugu},
        {QChar::Script_Kannada, WS::Kannada},   {QChar::Script_Malayalam, WS::Malayalam},
        {QChar::Script_Sinhala, WS::Sinhala},   {QChar::Script_Thai, WS::Thai},
        {QChar::Script_Lao, WS::Lao},           {QChar::Script_Tibetan, WS::Tibetan},
        {QChar::Script_Myanmar, WS::Myanmar},   {QChar::Script_Georgian, WS::Georgian},
        {QChar::Script_Khmer, WS::Khmer},       {QChar::Script_Han, WS::SimplifiedChinese},
        {QChar::Script_Hiragana, WS::Japanese}, {QChar::Script_Katakana, WS::Japanese},
        {QChar::Script_Hangul, WS::Korean},     {QChar::Script_Ogham, WS::Ogham},
        {QChar::Script_Runic, WS::Runic},       {QChar::Script_Nko, WS::Nko},
    };
    std::optional<WS> found;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                  : text.at(i).unicode();
        const auto at = kSystems.find(QChar::script(code));
        if (at == kSystems.end()) {
            continue;
        }
        if (at->second == WS::Japanese || at->second == WS::Korean) {
            return at->second;
        }
        if (!found) {
            found = at->second;
        }
    }
    return found;
}

// The family for a label's line: Arial (Liberation Sans here) where it has the text's script,
// else the first sans family the machine has for it. Shaping a script that needs OpenType
// tables (Devanagari, Arabic) in a font without them warns on every label; with a font of
// its own the line is shaped once, by that font. Remembered by each drawing thread.
QString LabelFamily(const QString& text) {
    static const QString kArial = QStringLiteral("Arial");
    const std::optional<QFontDatabase::WritingSystem> system = NonLatinWritingSystem(text);
    if (!system) {
        return kArial;
    }
    thread_local std::map<QFontDatabase::WritingSystem, QString> chosen;
    const auto known = chosen.find(*system);
    if (known != chosen.end()) {
        return known->second;
    }
    QString family = kArial;
    const QString arial = QFontInfo(QFont(kArial)).family();
    if (!QFontDatabase::writingSystems(arial).contains(*system)) {
        const QStringList families = QFontDatabase::families(*system);
        const auto sans = std::find_if(families.begin(), families.end(), [](const QString& name) {
            return name.contains(QLatin1String("Sans")) && !name.contains(QLatin1String("Mono"));
        });
        if (sans != families.end()) {
            family = *sans;
        } else if (!families.isEmpty()) {
            family = families.front();
        }  // else no font has it: Qt's fallback draws what it can
    }
    chosen.emplace(*system, family);
    return family;
}

// The width of a label's line of text in its 12-point font, as the sum of its characters'
// advances: shaping whole strings costs more than drawing the far label, and at an eighth
// of the size kerning is lost in rounding. The advances are remembered by each thread that
// draws far labels (the windows', and a picture's own), for each family.
int LabelTextWidth(const QString& text) {
    struct Advances {
        QFontMetrics metrics;
        std::unordered_map<char16_t, int> widths;
    };
    thread_local std::map<QString, Advances> byFamily;
    const QString family = LabelFamily(text);
    auto at = byFamily.find(family);
    if (at == byFamily.end()) {
        at = byFamily.emplace(family, Advances{QFontMetrics(LabelFont(text)), {}}).first;
    }
    int width = 0;
    for (const QChar c : text) {
        auto [advance, fresh] = at->second.widths.try_emplace(c.unicode(), 0);
        if (fresh) {
            advance->second = at->second.metrics.horizontalAdvance(c);
        }
        width += advance->second;
    }
    return width;
}

// The portrait's square inside the border at the label's left: the photo, or a head and
// shoulders in the cell's colour on a darker ground while it is read.
void DrawPortrait(QPainter& painter, const QImage& square, const std::string& sex) {
    const QRect box(1, 1, kPortraitSide, kPortraitSide);
    if (!square.isNull()) {
        painter.drawImage(box, square);
        return;
    }
    const QColor cell = LabelTextBackground(sex);
    painter.fillRect(box, cell.darker(250));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cell);
    const int s = kPortraitSide;
    painter.drawEllipse(QRectF(1 + s * 0.32, 1 + s * 0.16, s * 0.36, s * 0.40));
    painter.drawChord(QRectF(1 + s * 0.12, 1 + s * 0.62, s * 0.76, s * 0.70), 0, 180 * 16);
    painter.restore();
}

}  // namespace

double LabelLineScale(int textWidth, int room) {
    return textWidth > room ? std::max(kNarrowestLabelLine, static_cast<double>(room) / textWidth)
                            : 1.0;
}

QFont LabelFont(const QString& text) {
    QFont font(LabelFamily(text));
    font.setPointSize(kCardLook.fontPixels * 72 / 96);  // the labels are drawn at 96 dots an inch
    return font;
}

QImage DrawPersonLabel(const std::string& firstName, const std::string& lastName,
                       const std::string& dates, const std::string& sex, bool startPerson,
                       QImage::Format format, const LabelPortrait& portrait) {
    QImage image = NewSurface(format);
    QPainter painter(&image);
    const int left = portrait.shown ? kPortraitSide + 2 : 0;
    if (portrait.shown) {
        DrawPortrait(painter, portrait.square, sex);
    }
    // The border, a pixel wide, as four filled strips (far quicker than a stroked outline).
    const QColor border = ToQColor(startPerson ? kCardLook.startBorder : kCardLook.border);
    painter.fillRect(0, 0, kLabelWidth, 1, border);
    painter.fillRect(0, kLabelHeight - 1, kLabelWidth, 1, border);
    painter.fillRect(0, 0, 1, kLabelHeight, border);
    painter.fillRect(kLabelWidth - 1, 0, 1, kLabelHeight, border);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(LabelTextBackground(sex));
    painter.setPen(ToQColor(kCardLook.text));
    // Each line in a font that has its script; a name keeps its own direction (Qt's bidi).
    const QString lines[3] = {Display(firstName), Display(lastName), Display(dates)};
    for (int line = 2; line >= 0; --line) {
        painter.setFont(LabelFont(lines[line]));
        // A line wider than the card is narrowed to fit (to 60% at most, then cut), so that a
        // long date line in German or French keeps its last year.
        const double scale = LabelLineScale(painter.fontMetrics().horizontalAdvance(lines[line]),
                                            kLabelWidth - 1 - left);
        painter.save();
        painter.translate(left, 0);
        painter.scale(scale, 1.0);
        TextOut(painter, 0, kCardLook.lineStep * line, lines[line]);
        painter.restore();
    }
    return image;
}

std::vector<std::uint32_t> DrawFarPersonLabel(const std::string& firstName,
                                              const std::string& lastName, const std::string& dates,
                                              const std::string& sex, bool startPerson, int width,
                                              int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xFF000000u);
    const std::uint32_t border = Argb(startPerson ? kCardLook.startBorder : kCardLook.border);
    const std::uint32_t cell = Argb(sex == "M" ? kCardLook.maleCell : kCardLook.femaleCell);
    // What the text does to a cell seen from afar: a lighter band.
    const std::uint32_t text = Argb(sex == "M" ? kCardLook.maleBand : kCardLook.femaleBand);
    const std::string* lines[3] = {&firstName, &lastName, &dates};
    for (int line = 0; line < 3; ++line) {
        // The full label's cell: 17 rows from row 20 * line, as wide as the text.
        const int measured = LabelTextWidth(Display(*lines[line]));
        const int advance = static_cast<int>(measured * LabelLineScale(measured));
        const int cellWidth = std::min(width, (advance * width + kLabelWidth - 1) / kLabelWidth);
        const int top = line * kCardLook.lineStep * height / kLabelHeight;
        const int bottom = std::max(
            top + 1, (line * kCardLook.lineStep + kCardLook.cellHeight) * height / kLabelHeight);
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
    return ToQColor(sex == "M" ? kCardLook.maleCell : kCardLook.femaleCell);
}

rm::Color LabelFarColor(const std::string& sex) {
    const QColor colour = LabelTextBackground(sex);
    return rm::Color{static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
                     static_cast<float>(colour.blueF()), 1.0f};
}
