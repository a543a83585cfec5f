// Portraits on the cards: photos decoded within their limits (a table of bad pictures), the
// squares a family's book keeps within its memory, and the cards of a scene showing a
// placeholder, then the photo, near the camera only in a large graph.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <sys/stat.h>

#include "layout/graph.h"
#include "rm/faults.h"
#include "scene/c3d_scene.h"
#include "scene/label_image.h"
#include "scene/portrait_archive.h"
#include "scene/portrait_book.h"
#include "scene/portrait_image.h"
#include "test_files.h"

namespace {

// A failed save is reported with the format's name but does not stop the test; the caller then
// gets whatever bytes were written.
std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// A little-endian TIFF claiming 100,000 x 100,000 pixels of one strip it does not hold.
std::string TiffBomb() {
    // The byte order mark, the number 42 and the offset of the directory, which follows at once at
    // byte 8. The length is given because of the zero bytes.
    std::string tiff("II*\0\x08\0\0\0", 8);
    const auto put16 = [&](unsigned v) {
        tiff.push_back(static_cast<char>(v & 0xFF));
        tiff.push_back(static_cast<char>(v >> 8));
    };
    const auto put32 = [&](unsigned v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // One directory entry of 12 bytes with a count of 1. A 16-bit value (type 3) may be written as
    // 32 bits because the low bytes come first.
    const auto entry = [&](unsigned tag, unsigned type, unsigned value) {
        put16(tag), put16(type), put32(1), put32(value);
    };
    // The number of entries, to be kept equal to the calls of `entry` below.
    put16(6);
    entry(256, 4, 100000);  // width
    entry(257, 4, 100000);  // height
    entry(258, 3, 8);       // bits a sample
    entry(262, 3, 1);       // black is zero
    // The file ends after 8 + 2 + 6 * 12 + 4 = 86 bytes, so offset 200 lies past its end.
    entry(273, 4, 200);     // the strip's offset
    entry(279, 4, 1000);    // and size
    put32(0);
    return tiff;
}

QRgb Middle(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(PortraitImages, APhotoBecomesASquareOfItsUpperThirdAndBadOnesSayWhy) {
    // A tall picture: blue above, red below. The card's square is its upper part.
    QImage tall(90, 300, QImage::Format_RGB32);
    tall.fill(Qt::red);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 90; ++x) {
            tall.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    for (const char* format : {"PNG", "JPEG", "BMP"}) {
        const Outcome<QImage> square = DecodePortrait(Encoded(tall, format), 62);
        ASSERT_TRUE(square) << format << ": " << square.Error().what;
        EXPECT_EQ(square.Value().size(), QSize(62, 62)) << format;
        // JPEG changes colours a little, so blue is held against a bound instead of an exact
        // value. Red from the lower part would give a blue near 0.
        EXPECT_GT(qBlue(square.Value().pixel(31, 10)), 200) << format << ": the upper third";
    }
    // A wide one: the middle of it.
    QImage wide(300, 100, QImage::Format_RGB32);
    // The left third is painted red below. The middle square, x 100 to 199, is green throughout,
    // so a crop taken from the left edge would show red.
    wide.fill(Qt::green);
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            wide.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    const Outcome<QImage> middle = DecodePortrait(Encoded(wide, "PNG"), 62);
    ASSERT_TRUE(middle);
    EXPECT_EQ(Middle(middle.Value()), qRgb(0, 255, 0));
    // Black stays visible where black is the cards' see-through colour.
    QImage black(40, 40, QImage::Format_RGB32);
    black.fill(Qt::black);
    const Outcome<QImage> dark = DecodePortrait(Encoded(black, "PNG"), 62);
    ASSERT_TRUE(dark);
    // The mask drops the alpha byte: an opaque black pixel is 0xFF000000 and would otherwise pass
    // as not 0.
    EXPECT_NE(Middle(dark.Value()) & 0xFFFFFF, 0u);

    const std::string jpeg = Encoded(tall, "JPEG");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // how the reason begins
    } cases[] = {
        {"a PNG of 20,000 x 20,000 pixels", PngBomb(), "too large: 20000 x 20000 pixels"},
        {"a TIFF claiming 100,000 x 100,000", TiffBomb(), "too large: 100000 x 100000"},
        {"a JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), "damaged"},
        {"a text file named .jpg", "Dear Ann, the photos follow.\n", "not a picture"},
        {"an SVG drawing",
         "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='20000'><rect "
         "width='20000' height='20000'/></svg>",
         "not a picture"},
        {"nothing", "", "not a picture"},
        {"a PNG's signature alone", std::string("\x89PNG\r\n\x1a\n", 8), ""},
    };
    for (const Case& c : cases) {
        const Outcome<QImage> decoded = DecodePortrait(c.bytes, 62);
        // Stops at a picture that decodes after all, since the next line asks for its error.
        ASSERT_FALSE(decoded) << c.what;
        // Only the beginning is compared, so a reason may go on with details.
        EXPECT_TRUE(decoded.Error().what.starts_with(c.reason))
            << c.what << ": " << decoded.Error().what;
    }
    // WebP comes to Qt as an optional plugin, so this is tried only where the writer offers it.
    if (QImageWriter::supportedImageFormats().contains("webp")) {
        EXPECT_TRUE(DecodePortrait(Encoded(tall, "WEBP"), 62)) << "WebP photos";
    }
}

TEST(PortraitBook, KeepsItsSquaresWithinItsMemoryAndTellsEachProblemOnce) {
    TemporaryFolder folder;
    ::mkdir(folder.File("Photos").c_str(), 0755);
    for (int i = 0; i < 6; ++i) {
        WriteFileForTest(folder.File("Photos/p" + std::to_string(i) + ".png"),
                         PortraitPicture(QColor::fromHsv(i * 50, 200, 200), "P", false, "PNG"));
    }
    WriteFileForTest(folder.File("letter.jpg"), "not a photo");
    // Person 1 has no link, which LinkOf must answer with a null pointer. The second link differs
    // from its file in case, and the third leaves out the folder.
    const PortraitLinks links = {{0, "Photos/p0.png"}, {2, "photos/P1.PNG"}, {3, "p2.png"}};
    // Only the path of family.ged matters here, as the folder the links start from; the test never
    // writes that file.
    const auto files = std::make_shared<PortraitFiles>(folder.File("family.ged"));
    // Four bytes for each pixel of a square. The book below may hold three such squares.
    const std::size_t square = PortraitBook::kSide * PortraitBook::kSide * 4;
    PortraitBook book(links, files, 3 * square);
    EXPECT_EQ(book.LinkOf(2)->file, "photos/P1.PNG");
    EXPECT_EQ(book.LinkOf(1), nullptr);
    // The path as written, ignoring case, and by its file name alone.
    for (const PortraitLink& link : links) {
        EXPECT_FALSE(book.Square(link.file).isNull()) << link.file;
    }
    // The three links above have filled the book, so each further square has to push one out: six
    // decoded, at most three held.
    for (int i = 3; i < 6; ++i) {
        EXPECT_FALSE(book.Square("Photos/p" + std::to_string(i) + ".png").isNull());
        EXPECT_LE(book.HeldBytes(), 3 * square);
    }
    EXPECT_EQ(book.Decoded(), 6u);
    // p5 was asked for last and is still held, so the count stays at 6. p0 was the first one in
    // and has gone, so asking for it makes 7.
    EXPECT_FALSE(book.Square("Photos/p5.png").isNull());
    EXPECT_EQ(book.Decoded(), 6u) << "a square held is not decoded again";
    EXPECT_FALSE(book.Square("Photos/p0.png").isNull());
    EXPECT_EQ(book.Decoded(), 7u) << "one that went is decoded again";

    EXPECT_TRUE(book.TakeProblems().empty());
    EXPECT_TRUE(book.Square("letter.jpg").isNull());
    // Asked twice on purpose: the failure must be told once. With the missing file and the folder
    // that makes three problems.
    EXPECT_TRUE(book.Square("letter.jpg").isNull());
    EXPECT_TRUE(book.Square("Photos/none.jpg").isNull());
    EXPECT_TRUE(book.Square("Photos").isNull()) << "a folder";
    const std::vector<std::string> problems = book.TakeProblems();
    // Asserted before the list is indexed. The folder's problem is counted, but its wording is
    // left open.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "letter.jpg: not a picture");
    EXPECT_EQ(problems[1], "Photos/none.jpg: the file is not found");
    EXPECT_TRUE(book.TakeProblems().empty());
}

// The number decides sex and year, so each card has a text of its own: card 0 is male and "b.
// 1000", card 1 female and "b. 1001". The comparison with a plain label further down repeats the
// values of card 0.
CGraphPerson Card(float x, std::int32_t number) {
    CGraphPerson p;
    p.m_x = x;
    p.m_strSex = number % 2 ? "F" : "M";
    p.m_strFirstName = "Ann";
    p.m_strLastName = "Lee";
    p.m_strDates = "b. " + std::to_string(1000 + number);
    p.m_number = number;
    return p;
}

class PortraitSceneGLTest : public ::testing::Test {
protected:
    void TearDown() override { rm::ClearFaults(); }

    // A scene of `persons` cards in a row, each person's photo red but person 1's (missing),
    // built on an offscreen device.
    void Build(int persons, bool portraits) {
        WriteFileForTest(folder.File("red.png"),
                         PortraitPicture(QColor(255, 0, 0), "R", false, "PNG"));
        Graph graph;
        graph.settings.m_nGraphType = 2;
        graph.settings.m_portraits = portraits;
        graph.settings.m_fDistanceY = 1;
        PortraitLinks links;
        for (int i = 0; i < persons; ++i) {
            graph.persons.push_back(Card(static_cast<float>(i), i));
            links.push_back({i, i == 1 ? "missing.png" : "red.png"});
        }
        book = std::make_shared<PortraitBook>(
            links, std::make_shared<PortraitFiles>(folder.File("family.ged")));
        scene = std::make_unique<C3DScene>(
            std::move(graph), [this](const std::string& text) { boxes.push_back(text); });
        scene->InitializeMembers();
        // The book goes in before BuildScene, so that the cards' portraits are already counted as
        // due when Build returns.
        scene->SetPortraits(book);
        scene->SetMeshSearchPath();
        ASSERT_TRUE(scene->CreateFrames());
        std::vector<rm::DeviceInfo> devices;
        ASSERT_EQ(scene->GetRoot().EnumerateOffscreenDevices(devices), rm::kOk);
        ASSERT_FALSE(devices.empty());
        ASSERT_EQ(scene->CreateDeviceAndView(devices[0].identifier, 640, 480), rm::kOk);
        ASSERT_TRUE(scene->BuildScene());
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        ASSERT_TRUE(boxes.empty()) << boxes.front();
    }
    // The texel of card `card`'s label at (x, y), 0xAARRGGBB.
    std::uint32_t Texel(std::size_t card, int x, int y) const {
        // Texels lie row by row from the top. at() throws for an index past the last one, but an x
        // beyond the width would land in the next row.
        const rm::Texture& texture = *scene->Cards().LabelOf(card).texture;
        return texture.Argb().at(static_cast<std::size_t>(y * texture.Width() + x));
    }
    // Leaves room for the rounding of scaled and 16-bit colours, and ignores alpha. The shift
    // binds tighter than the mask, so no brackets are needed.
    static bool Reddish(std::uint32_t argb) {
        return (argb >> 16 & 0xFF) > 200 && (argb >> 8 & 0xFF) < 60 && (argb & 0xFF) < 60;
    }

    // The order matters: members are destroyed from the last to the first, so the scene goes
    // before `boxes`, which its callback writes to, and before the folder with the photos.
    TemporaryFolder folder;
    std::shared_ptr<PortraitBook> book;
    std::vector<std::string> boxes;
    std::unique_ptr<C3DScene> scene;
};

TEST_F(PortraitSceneGLTest, ASmallGraphShowsPlaceholdersUntilThePhotosArePaintedIn) {
    Build(3, true);
    // Where the photo goes: the square's upper left quarter, above the band and the letter.
    const int x = 8;
    const int y = 8;
    EXPECT_FALSE(Reddish(Texel(0, x, y))) << "a placeholder first: the frame waits for nothing";
    // The missing photo of card 1 counts as due too; that it cannot be read shows only when it is
    // tried.
    EXPECT_EQ(scene->Cards().PortraitsDue(), 3u);
    EXPECT_TRUE(scene->Animating()) << "ticks go on while the photos are read";
    EXPECT_TRUE(scene->FinishLabels());
    EXPECT_EQ(scene->Cards().PortraitsDue(), 0u);
    EXPECT_TRUE(Reddish(Texel(0, x, y)));
    EXPECT_TRUE(Reddish(Texel(2, x, y)));
    EXPECT_FALSE(Reddish(Texel(1, x, y))) << "a missing photo keeps its placeholder";
    // Cards 0 and 2 show the same photo but differ in their dates, b. 1000 and b. 1002, so each
    // needs a texture of its own.
    EXPECT_NE(scene->Cards().LabelOf(0).texture, scene->Cards().LabelOf(2).texture)
        << "a card shares its label only with cards of the same photo";
    const std::vector<std::string> problems = book->TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "missing.png: the file is not found");
    // The second call finds nothing left to paint. The missing photo is not tried again.
    EXPECT_FALSE(scene->FinishLabels());
}

TEST_F(PortraitSceneGLTest, WithoutTheOptionTheCardsAreAsEver) {
    Build(2, false);
    // The values of card 0 as Card() makes them. They have to change together.
    const QImage plain = DrawPersonLabel("Ann", "Lee", "b. 1000", "M", true, QImage::Format_RGB16);
    const rm::Texture& texture = *scene->Cards().LabelOf(0).texture;
    // Equal widths are needed before single texels are compared, as Texel turns x and y into an
    // index by the width.
    ASSERT_EQ(texture.Width(), plain.width());
    for (const auto& [x, y] : {std::pair{8, 8}, std::pair{20, 30}, std::pair{100, 45}}) {
        EXPECT_EQ(Texel(0, x, y), plain.pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(scene->Cards().PortraitsDue(), 0u);
    // The book was handed to the scene all the same, so this shows that it was never asked for a
    // square.
    EXPECT_EQ(book->Decoded(), 0u);
}

TEST_F(PortraitSceneGLTest, ALargeGraphShowsPortraitsOnlyOnTheFullLabelsNearTheCamera) {
    Build(2100, true);
    EXPECT_EQ(scene->Cards().PortraitsDue(), 0u) << "far labels show no portrait";
    std::optional<ScenePose> pose = scene->Pose();
    ASSERT_TRUE(pose);
    // Person 1000 is at x 1000 in the layout and about 2100 in the scene, a step of 2.1 a person.
    pose->camera.SetTranslationPart({2100, 0, -20});  // before person 1000
    pose->tree = rm::Matrix();
    ASSERT_TRUE(scene->SetPose(*pose));
    // Labels are chosen for the camera's place while a frame is drawn. Before this frame no
    // portrait was due; after it FinishLabels has some to paint.
    ASSERT_TRUE(scene->RenderFrame(7000000));
    EXPECT_TRUE(scene->FinishLabels());
    ASSERT_EQ(scene->Cards().LabelOf(1000).texture->Width(), kLabelWidth);
    EXPECT_TRUE(Reddish(Texel(1000, 8, 8)));
    // Card 0 is far from the camera and keeps a label an eighth as wide.
    EXPECT_EQ(scene->Cards().LabelOf(0).texture->Width(), kLabelWidth / 8);
    EXPECT_LT(book->Decoded(), 10u) << "one photo, read once for the cards showing it";
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
