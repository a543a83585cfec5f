#include "scene/portrait_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool IsAllowedFormat(const QByteArray& format) {
    static constexpr std::array<std::string_view, 6> kFormats = {"jpeg", "png",  "gif",
                                                                 "bmp",  "webp", "tiff"};
    const std::string_view name(format.constData(), static_cast<std::size_t>(format.size()));
    return std::find(kFormats.begin(), kFormats.end(), name) != kFormats.end();
}

// The square of `size` a card shows: the whole width (or height) of the shorter side, across
// the middle, its centre a third of the way down a picture taller than wide.
QRect PortraitSquare(QSize size) {
    const int side = std::min(size.width(), size.height());
    const int left = (size.width() - side) / 2;
    const int top = std::clamp(size.height() / 3 - side / 2, 0, size.height() - side);
    return {left, top, side, side};
}

// Whether a JPEG's bytes end its last scan: a file cut short decodes without complaint, grey
// below the cut. (Markers cannot occur inside a scan's coded data, and a thumbnail inside the
// file ends before the picture's own scans begin.)
bool JpegIsWhole(const std::string& bytes) {
    const std::size_t lastScan = bytes.rfind("\xFF\xDA");
    const std::size_t end = bytes.rfind("\xFF\xD9");
    return lastScan != std::string::npos && end != std::string::npos && end > lastScan;
}

}  // namespace

namespace {

// Reads the picture in `bytes` once it has passed the checks: at most `target` in size
// (a JPEG decodes straight to about that; others whole, then scaled), then `finish`ed.
template <typename Finish>
Outcome<QImage> DecodeChecked(const std::string& bytes, QSize target, Finish&& finish) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return Fail("cannot be read");
    }
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !IsAllowedFormat(format)) {
        return Fail(format.isEmpty() ? "not a picture"
                                     : "not a photo (" + format.toStdString() + ")");
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return Fail("damaged");
    }
    const std::int64_t pixels = static_cast<std::int64_t>(size.width()) * size.height();
    const bool jpeg = format == "jpeg";
    if (pixels > kMostPortraitPixels || (!jpeg && pixels > kMostWholeDecodePixels)) {
        return Fail("too large: " + std::to_string(size.width()) + " x " +
                    std::to_string(size.height()) + " pixels");
    }
    if (jpeg && !JpegIsWhole(bytes)) {
        return Fail("damaged: the picture is cut short");
    }
    // A JPEG's decoder scales by eighths as it reads: what comes is cut and scaled after.
    if (jpeg && (size.width() > 2 * target.width() || size.height() > 2 * target.height())) {
        const double scale =
            std::max(2.0 * target.width() / size.width(), 2.0 * target.height() / size.height());
        reader.setScaledSize(QSize(std::max(1, static_cast<int>(size.width() * scale)),
                                   std::max(1, static_cast<int>(size.height() * scale))));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return Fail("damaged: " + reader.errorString().toStdString());
    }
    return finish(std::move(image));
}

}  // namespace

Outcome<QImage> DecodePortrait(const std::string& bytes, int side) {
    return DecodeChecked(bytes, QSize(side, side), [side](QImage image) -> Outcome<QImage> {
        image = image.copy(PortraitSquare(image.size()))
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        // Black is the cards' see-through colour: a photo's black stays a very dark grey.
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qRed(row[x]) < 8 && qGreen(row[x]) < 4 && qBlue(row[x]) < 8) {
                    row[x] = qRgb(8, 4, 8);
                }
            }
        }
        return image;
    });
}

Outcome<QImage> DecodePicture(const std::string& bytes, QSize most) {
    return DecodeChecked(bytes, most, [most](QImage image) -> Outcome<QImage> {
        if (image.width() > most.width() || image.height() > most.height()) {
            image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return image;
    });
}
