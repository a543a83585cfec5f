// The images the 3D window hangs in its scene: each person's 256 x 64 label and the three
// lines of the statistics overlay. Drawn with QPainter on a 16-bit RGB image, as black as a
// new surface where nothing is drawn (black is the see-through colour).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "rm/frame.h"
#include "scene/card_look.h"

constexpr int kLabelWidth = kCardLook.labelWidth;
constexpr int kLabelHeight = kCardLook.labelHeight;
constexpr double kNarrowestLabelLine = kCardLook.narrowestLine;

// How much narrower a line of `textWidth` pixels is drawn: 1 when it fits in `room` (the
// label's width inside its right border, less a portrait's square).
double LabelLineScale(int textWidth, int room = kLabelWidth - 1);

// A portrait on a label: a square at its left inside the border (kPortraitSide pixels), the
// lines beside it. Shown with no picture, the square is a placeholder (a head and shoulders
// in the cell's colour) until the photo comes.
constexpr int kPortraitSide = kLabelHeight - 2;
struct LabelPortrait {
    bool shown = false;
    QImage square;  // kPortraitSide x kPortraitSide, or null for the placeholder
};

// Border white for the starting person, dark blue (0, 0, 200) for everyone else; the three
// lines at y 0, 20 and 40 in their LabelFont, white
// on (50, 50, 255) when the sex text is exactly "M", else on (200, 50, 50). The texts are the
// bytes the document holds (UTF-8 when valid, else Windows-1252).
QImage DrawPersonLabel(const std::string& firstName, const std::string& lastName,
                       const std::string& dates, const std::string& sex, bool startPerson,
                       QImage::Format format, const LabelPortrait& portrait = {});

// The 12-point font a label's line of text is drawn in: Arial (Liberation Sans where Arial is
// missing) for Latin text and any script it has, else the first sans family the machine has
// for the text's script (Noto Sans Devanagari, Noto Sans CJK JP, ...).
QFont LabelFont(const QString& text);

// A label as a person far away shows it, `width` x `height` (a quarter of the full size or
// less), drawn without the text: its cells in their colours with a lighter band where the
// letters are, which is all that shows at that size. 0xAARRGGBB.
std::vector<std::uint32_t> DrawFarPersonLabel(const std::string& firstName,
                                              const std::string& lastName, const std::string& dates,
                                              const std::string& sex, bool startPerson, int width,
                                              int height);

// White text on black cells at y 0, 20 and 40, in the default font.
QImage DrawStatsImage(const std::string& position, const std::string& direction,
                      const std::string& rate, QImage::Format format);

// The colour behind a label's text: blue for a man, red for anybody else.
QColor LabelTextBackground(const std::string& sex);
// What a card far away shows: a point of that colour.
rm::Color LabelFarColor(const std::string& sex);
