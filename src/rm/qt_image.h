// Qt images as retained-mode pixels (for code that draws labels with QPainter).
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

#include "rm/mesh.h"

namespace rm {

// The image's texels in `format` (of `Texel`-sized words), rows top to bottom.
template <typename Texel>
std::vector<Texel> TexelsFromImage(const QImage& source, QImage::Format format) {
    const QImage image = source.convertToFormat(format);
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<Texel> pixels(width * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const Texel*>(image.constScanLine(y));
        std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y * width));
    }
    return pixels;
}

// 0xAARRGGBB words, rows top to bottom.
inline std::vector<std::uint32_t> PixelsFromImage(const QImage& source) {
    return TexelsFromImage<std::uint32_t>(source, QImage::Format_ARGB32);
}

// 5-6-5 texels, rows top to bottom (an RGB16 image's own, else converted to it).
inline std::vector<std::uint16_t> Rgb565FromImage(const QImage& source) {
    return TexelsFromImage<std::uint16_t>(source, QImage::Format_RGB16);
}

inline std::shared_ptr<Texture> TextureFromImage(const QImage& image) {
    return std::make_shared<Texture>(image.width(), image.height(), PixelsFromImage(image));
}

}  // namespace rm
