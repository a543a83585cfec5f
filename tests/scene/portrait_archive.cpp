/*
 * Draws small portrait pictures and packs them, with an extended copy of a GEDCOM file, into one
 * zip archive. MakePortraitArchive reads the GEDCOM line by line, numbers the persons as their
 * records start, and adds a photo link behind a person's name line while queuing the picture that
 * link should find, if any. The zip is written only after the whole text is read, because the
 * GEDCOM itself is one of its entries. PortraitPicture and PngBomb also stand alone, for callers
 * that want a single picture.
 */
#include "scene/portrait_archive.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Without a ground, neighbouring persons get hues 47 degrees apart, so their pictures differ:
// person 1 has hue 47, person 8 has 376 % 360 = 16.
std::string Portrait(int person, const QString& initial, bool tall, const char* format,
                     QColor ground = {}) {
    return PortraitPicture(
        ground.isValid() ? ground : QColor::fromHsv((person * 47) % 360, 160, 200), initial, tall,
        format);
}

}  // namespace

std::string PortraitPicture(QColor ground, const QString& initial, bool tall, const char* format) {
    const QColor ink = Qt::white;
    const int width = 120;
    const int height = tall ? 180 : 120;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    // A band where a face would be: the card shows the upper third of a tall picture.
    painter.fillRect(0, tall ? 40 : 30, width, 20, ink.darker(130));
    QFont font("DejaVu Sans");
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    // The text box of a tall picture spans y 30 to 150, so the letter is centred at 90 and its
    // middle lies below the band at 40 to 60.
    painter.drawText(QRect(0, tall ? 30 : 0, width, 120), Qt::AlignCenter, initial);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes.toStdString();
}

namespace {

// `chunk` is the four-byte type followed by the data, and must hold at least the type. The length
// counts the data only, while the checksum covers both: "IEND" alone gets length 0. Both numbers
// are written high byte first, as PNG wants them.
void AppendChunk(std::string& png, const std::string& chunk) {
    const auto size = static_cast<std::uint32_t>(chunk.size() - 4);
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data()),
                            static_cast<uInt>(chunk.size()));
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<char>((size >> shift) & 0xFF));
    }
    png += chunk;
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<char>((crc >> shift) & 0xFF));
    }
}

}  // namespace

std::string PngBomb() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The lengths are given because the literals hold zero bytes, which would otherwise end the
    // string early. Here 4 bytes of type and 13 of header make 17; 0x4e20 is 20,000.
    AppendChunk(png, std::string("IHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x02\0\0\0", 17));
    AppendChunk(png, std::string("IDAT\x78\x9c\x63\0\0\0\x01\0\x01", 13));
    AppendChunk(png, "IEND");
    return png;
}

bool MakePortraitArchive(const std::string& gedcomPath, const std::string& archivePath,
                         std::string& problem) {
    std::ifstream in(gedcomPath);
    if (!in) {
        problem = "cannot read " + gedcomPath;
        return false;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    std::ostringstream gedcom;
    std::string line;
    // Starts at -1 so that the first INDI record becomes person 0, the numbering the kPortrait
    // constants use.
    int person = -1;
    while (std::getline(in, line)) {
        gedcom << line << "\n";
        if (line.size() > 4 && line.ends_with(" INDI")) {
            ++person;
            continue;
        }
        // A person needs exactly one NAME line: a second one would queue the same entry names
        // again, and zip_file_add refuses a name already in the archive.
        if (person < 0 || !line.starts_with("1 NAME ")) {
            continue;
        }
        // One byte only, so a name should begin with an ASCII letter. An empty name gives an empty
        // initial, as position 7 is then just the line's end.
        const QString initial = QString::fromStdString(line.substr(7, 1));
        const std::string name = "photos/p" + std::to_string(person);
        const auto link = [&](const std::string& file, const char* form, bool primary = false) {
            gedcom << "1 OBJE\n2 FILE " << file << "\n3 FORM " << form << "\n"
                   << (primary ? "2 _PRIM Y\n" : "");
        };
        switch (person) {
            case kPortraitPrimary:
                // The first photo shows an X instead of the initial, so a card that picks the
                // wrong one is easy to see.
                link(name + "-first.png", "png");
                link(name + ".png", "png", true);
                entries.emplace_back(name + "-first.png", Portrait(person, "X", false, "PNG"));
                entries.emplace_back(name + ".png",
                                     Portrait(person, initial, false, "PNG", Qt::black));
                break;
            case kPortraitOtherCase:
                // Only the link is in capitals; the entry below is photos/p4.jpg. The 4 is written
                // out, so it has to follow kPortraitOtherCase.
                link("PHOTOS/P4.JPG", "jpg");
                entries.emplace_back(name + ".jpg", Portrait(person, initial, true, "JPEG"));
                break;
            case kPortraitMissing:
                link(name + ".jpg", "jpg");
                break;
            case kPortraitClimbsOut:
                link("../" + name + ".jpg", "jpg");
                break;
            case kPortraitTooLarge:
                link(name + ".png", "png");
                entries.emplace_back(name + ".png", PngBomb());
                break;
            case kPortraitNotAPicture:
                link(name + ".jpg", "jpg");
                entries.emplace_back(name + ".jpg", "This is a letter, not a photo.\n");
                break;
            default: {
                // Even numbers are JPEG, odd ones PNG, and each third person is tall: person 2 is
                // a square JPEG, person 3 a tall PNG.
                const bool jpeg = person % 2 == 0;
                link(name + (jpeg ? ".jpg" : ".png"), jpeg ? "jpg" : "png");
                entries.emplace_back(
                    name + (jpeg ? ".jpg" : ".png"),
                    Portrait(person, initial, person % 3 == 0, jpeg ? "JPEG" : "PNG"));
            }
        }
    }
    entries.emplace(entries.begin(), "gedcom.ged", gedcom.str());
    int code = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        problem = "cannot write " + archivePath;
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes owned by `entries`. libzip reads them only in zip_close, so
        // `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source belongs to the archive once zip_file_add succeeds, so it is freed here only
            // on failure.
            zip_source_free(source);
            zip_discard(archive);
            problem = "cannot add " + name;
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before the discard. A failed
        // zip_close leaves the archive open, which is why it must still be discarded.
        problem = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}
