// A GEDZIP archive of a test family with portraits, made by the tests: a coloured square with
// the person's initial for each person (some taller than wide, some JPEG, some PNG), one
// person with two photos of which the second is marked as the main one, one linked in another
// case, one whose photo is missing, one whose link climbs out of the archive, one whose photo
// is a PNG claiming 20,000 x 20,000 pixels and one whose "photo" is text.
#pragma once

#include <QColor>
#include <QString>

#include <string>

// A picture of one colour with an initial in white and a band where a face would be, 120 x 120
// (or 120 x 180, `tall`), in `format` ("PNG", "JPEG", ...).
std::string PortraitPicture(QColor ground, const QString& initial, bool tall, const char* format);
// A PNG claiming 20,000 x 20,000 pixels (1.6 GB decoded), with a few bytes of them.
std::string PngBomb();

// Writes the archive of the GEDCOM file at `gedcomPath` at `archivePath`; false (and why in
// `problem`) when it cannot.
bool MakePortraitArchive(const std::string& gedcomPath, const std::string& archivePath,
                         std::string& problem);

// The persons (numbers in file order) whose cards show a placeholder rather than a photo.
inline constexpr int kPortraitMissing = 5;
inline constexpr int kPortraitClimbsOut = 6;
inline constexpr int kPortraitTooLarge = 7;
inline constexpr int kPortraitNotAPicture = 13;
// The person with two photos, the second marked primary (drawn in white on black), and the
// one linked in another case.
inline constexpr int kPortraitPrimary = 1;
inline constexpr int kPortraitOtherCase = 4;
