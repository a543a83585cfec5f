// Rendering the test scene offscreen through surfaceless EGL and comparing it with a reviewed
// baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "image_compare.h"
#include "rm/device.h"
#include "rm/faults.h"
#include "rm/gl/offscreen_device.h"
#include "rm/mesh.h"
#include "rm/test_scene.h"

namespace {

// A 64 x 64 offscreen device and a mesh builder loaded from the test data.
struct SmallView {
    rm::Root root;
    std::unique_ptr<rm::Device> device;
    std::unique_ptr<rm::MeshBuilder> builder;

    bool Open(const char* mesh) {
        root.AddSearchPath(RM_TEST_DATA);
        std::vector<rm::DeviceInfo> devices;
        root.EnumerateOffscreenDevices(devices);
        return !devices.empty() &&
               root.CreateOffscreenDevice(devices[0].identifier, 64, 64, device) == rm::kOk &&
               root.CreateMeshBuilder(builder) == rm::kOk && builder->Load(mesh) == rm::kOk;
    }
};

// Stripes of 16-bit colours, `width` x `height`, a colour a column.
std::vector<std::uint16_t> Stripes(int width, int height) {
    std::vector<std::uint16_t> stripes(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        stripes[i] =
            static_cast<std::uint16_t>(0x1234u * (i % static_cast<std::size_t>(width) + 1));
    }
    return stripes;
}

// A card whose label is `label`, `distance` straight ahead of the camera, in a 64 x 64 view.
struct LabelCard {
    SmallView view;
    std::unique_ptr<rm::Frame> scene;
    std::unique_ptr<rm::Viewport> viewport;
    std::shared_ptr<rm::Texture> label;

    bool Open(int width, int height, const std::vector<std::uint16_t>& texels, float distance) {
        if (!view.Open("two_quads.x") ||
            view.root.CreateTexture(width, height, texels, label) != rm::kOk) {
            return false;
        }
        scene = rm::Frame::CreateRoot();
        scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
        rm::Frame* camera = scene->CreateChild();
        camera->SetPosition(nullptr, 0, 0, -distance);
        std::shared_ptr<rm::Mesh> card;
        view.builder->CreateMesh(card);
        card->SetGroupTexture(0, label);
        scene->CreateChild()->AddVisual(card);
        return view.root.CreateViewport(*view.device, *camera, 0, 0, 64, 64, viewport) == rm::kOk;
    }

    std::vector<std::uint32_t> Render() {
        EXPECT_EQ(viewport->Render(*scene), rm::kOk);
        return static_cast<rm::gl::OffscreenDevice&>(*view.device).ReadPixels();
    }
};

TEST(RmRenderGLTest, CardBarAndDecalMatchTheBaseline) {
    rm::Root root;
    ASSERT_EQ(root.AddSearchPath(RM_TEST_DATA), rm::kOk);
    std::vector<rm::DeviceInfo> devices;
    ASSERT_EQ(root.EnumerateOffscreenDevices(devices), rm::kOk);
    ASSERT_FALSE(devices.empty()) << "no OpenGL 3.3 core renderer";
    std::unique_ptr<rm::Device> device;
    ASSERT_EQ(root.CreateOffscreenDevice(devices[0].identifier, 320, 240, device), rm::kOk);

    TestScene built;
    std::string error;
    ASSERT_TRUE(BuildTestScene(root, built, error)) << error;
    rm::Frame* camera = built.camera;
    rm::Frame* scene = built.scene.get();

    std::unique_ptr<rm::Viewport> viewport;
    ASSERT_EQ(root.CreateViewport(*device, *camera, 0, 0, 320, 240, viewport), rm::kOk);
    ASSERT_EQ(viewport->SetBack(100.0f), rm::kOk);
    // Two thirds along the longer side: half the shorter side's 240 pixels at distance 1.
    ASSERT_EQ(viewport->SetField(2.0f / 3.0f), rm::kOk);
    ASSERT_EQ(viewport->Clear(), rm::kOk);
    ASSERT_EQ(viewport->Render(*scene), rm::kOk);
    ASSERT_EQ(device->Update(), rm::kOk);
    const std::vector<std::uint32_t> pixels =
        static_cast<rm::gl::OffscreenDevice&>(*device).ReadPixels();

    // Spot checks that do not depend on the baseline: the background in a corner, the
    // background through the see-through hole in the middle of the card.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x1A1A33u);
    EXPECT_EQ(pixels[120 * 320 + 160] & 0xFFFFFF, 0x1A1A33u);

    const ImageCompareResult result = CompareWithBaseline("rm_scene.png", 320, 240, pixels);
    EXPECT_TRUE(result.ok) << result.message;
}

TEST(RmDeviceGLTest, EnumerationAndFailures) {
    rm::Root root;
    std::vector<rm::DeviceInfo> devices;
    ASSERT_EQ(root.EnumerateOffscreenDevices(devices), rm::kOk);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].name.empty());
    EXPECT_EQ(devices[0].hardware, !rm::IsSoftwareRenderer(devices[0].name));
    EXPECT_EQ(devices[0].renderDepths, (std::vector<int>{16, 24, 32}));

    std::unique_ptr<rm::Device> device;
    EXPECT_EQ(root.CreateOffscreenDevice("no such device", 64, 64, device), rm::kBadDevice);
    rm::InjectFault("Root::CreateDevice", rm::kOutOfMemory);
    EXPECT_EQ(root.CreateOffscreenDevice(devices[0].identifier, 64, 64, device), rm::kOutOfMemory);
    rm::ClearFaults();
    ASSERT_EQ(root.CreateOffscreenDevice(devices[0].identifier, 64, 48, device), rm::kOk);
    EXPECT_EQ(device->GetWidth(), 64);
    EXPECT_EQ(device->GetHeight(), 48);
}

}  // namespace

namespace {

TEST(RmRenderGLTest, ManyLabelledCardsTakeAFewDrawCalls) {
    SmallView view;
    ASSERT_TRUE(view.Open("two_quads.x"));
    rm::Root& root = view.root;
    rm::Device* device = view.device.get();
    rm::MeshBuilder* builder = view.builder.get();
    auto scene = rm::Frame::CreateRoot();
    rm::Frame* camera = scene->CreateChild();
    camera->SetPosition(nullptr, 0, 0, -50);
    // 600 cards, each with its own 32 x 8 label: three pages of 256 labels.
    for (int i = 0; i < 600; ++i) {
        std::shared_ptr<rm::Mesh> card;
        builder->CreateMesh(card);
        card->SetGroupTexture(0, std::make_shared<rm::Texture>(
                                     32, 8, std::vector<std::uint32_t>(32 * 8, 0xFF000000u + i)));
        rm::Frame* frame = scene->CreateChild();
        frame->AddVisual(card);
        frame->SetPosition(nullptr, static_cast<float>(i % 30), static_cast<float>(i / 30), 0);
    }
    std::unique_ptr<rm::Viewport> viewport;
    root.CreateViewport(*device, *camera, 0, 0, 64, 64, viewport);
    ASSERT_EQ(viewport->Render(*scene), rm::kOk);
    EXPECT_EQ(device->GetRenderer().LastDrawCalls(), 3 + 1) << "three label pages, one body";
}

}  // namespace

namespace {

// The renderer keeps each branch's instance data between frames; every kind of change made
// after a frame must still show in the next one.
class RmKeptInstancesGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.AddSearchPath(RM_TEST_DATA);
        std::vector<rm::DeviceInfo> devices;
        root.EnumerateOffscreenDevices(devices);
        ASSERT_FALSE(devices.empty());
        ASSERT_EQ(root.CreateOffscreenDevice(devices[0].identifier, 32, 32, device), rm::kOk);
        root.CreateMeshBuilder(builder);
        ASSERT_EQ(builder->Load("two_quads.x"), rm::kOk);
        scene->SetSceneBackground({0, 0, 0, 1});
        scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
        camera->SetPosition(nullptr, 0, 0, -5);
        root.CreateViewport(*device, *camera, 0, 0, 32, 32, viewport);
    }

    // A card facing the camera with a label of one colour, in a branch of its own.
    rm::Frame* AddCard(std::uint32_t labelColor, std::shared_ptr<rm::Texture>& label,
                       std::shared_ptr<rm::Mesh>& card) {
        builder->CreateMesh(card);
        label = std::make_shared<rm::Texture>(4, 4, std::vector<std::uint32_t>(16, labelColor));
        card->SetGroupTexture(0, label);
        rm::Frame* branch = scene->CreateChild();
        rm::Frame* frame = branch->CreateChild();
        frame->AddVisual(card);
        return frame;
    }

    std::uint32_t CentrePixel() {
        EXPECT_EQ(viewport->Render(*scene), rm::kOk);
        return static_cast<rm::gl::OffscreenDevice&>(*device).ReadPixels()[16 * 32 + 16] & 0xFFFFFF;
    }

    rm::Root root;
    std::unique_ptr<rm::Device> device;
    std::unique_ptr<rm::MeshBuilder> builder;
    std::unique_ptr<rm::Frame> scene = rm::Frame::CreateRoot();
    rm::Frame* camera = scene->CreateChild();
    std::unique_ptr<rm::Viewport> viewport;
};

TEST_F(RmKeptInstancesGLTest, ChangesAfterAFrameShowInTheNext) {
    std::shared_ptr<rm::Texture> label;
    std::shared_ptr<rm::Mesh> card;
    rm::Frame* frame = AddCard(0xFFFF0000u, label, card);
    EXPECT_EQ(CentrePixel(), 0xFF0000u);
    EXPECT_EQ(CentrePixel(), 0xFF0000u) << "nothing changed";

    label->SetPixels(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00u));
    EXPECT_EQ(CentrePixel(), 0x00FF00u) << "new label pixels";
    card->SetGroupColor(0, {0, 0, 1, 1});
    EXPECT_EQ(CentrePixel(), 0x000000u) << "blue group colour times green label";
    card->SetGroupColor(0, {1, 1, 1, 1});
    card->SetGroupTexture(
        0, std::make_shared<rm::Texture>(8, 8, std::vector<std::uint32_t>(64, 0xFF0000FFu)));
    EXPECT_EQ(CentrePixel(), 0x0000FFu) << "another texture of another size";

    frame->SetPosition(nullptr, 50, 0, 0);
    EXPECT_EQ(CentrePixel(), 0u) << "moved out of sight";
    frame->Parent()->SetPosition(nullptr, -50, 0, 0);
    EXPECT_EQ(CentrePixel(), 0x0000FFu) << "its branch moved it back";
    // The scene frame moved; the camera, below it, moved back.
    scene->AddTranslation(rm::Combine::Replace, 0, 1, 0);
    camera->AddTranslation(rm::Combine::After, 0, -1, 0);
    EXPECT_EQ(CentrePixel(), 0u) << "the scene frame moved, not the camera";
    scene->AddTranslation(rm::Combine::Replace, 0, 0, 0);
    camera->AddTranslation(rm::Combine::After, 0, 1, 0);

    // A second branch while the first is kept, then the first one gone.
    std::shared_ptr<rm::Texture> otherLabel;
    std::shared_ptr<rm::Mesh> otherCard;
    rm::Frame* other = AddCard(0xFFFFFF00u, otherLabel, otherCard);
    other->SetPosition(nullptr, 0, 0, -1);
    EXPECT_EQ(CentrePixel(), 0xFFFF00u) << "the nearer new card";
    scene->DeleteChild(other->Parent());
    EXPECT_EQ(CentrePixel(), 0x0000FFu);
    scene->DeleteChild(frame->Parent());
    EXPECT_EQ(CentrePixel(), 0u) << "nothing left";
}

// A branch of many frames (a graph's tree frame) is kept in its own coordinates: turned or
// moved, it is drawn where it now stands, and a change inside it still shows.
TEST_F(RmKeptInstancesGLTest, ALargeBranchTurnedOrMovedShowsWhereItNowStands) {
    rm::Frame* tree = scene->CreateChild();
    std::vector<std::shared_ptr<rm::Mesh>> cards(300);
    std::shared_ptr<rm::Texture> label;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        builder->CreateMesh(cards[i]);
        rm::Frame* frame = tree->CreateChild();
        frame->AddVisual(cards[i]);
        // The first card 50 to the right of the tree's middle, the others further out.
        frame->SetPosition(tree, 50.0f + 2.0f * static_cast<float>(i), 0, 0);
    }
    label = std::make_shared<rm::Texture>(4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000u));
    cards[0]->SetGroupTexture(0, label);
    EXPECT_EQ(CentrePixel(), 0u) << "every card out of sight";
    const rm::gl::Renderer& renderer = static_cast<rm::gl::OffscreenDevice&>(*device).GetRenderer();
    const std::uint64_t built = renderer.BranchesBuilt();
    // Half a turn about the viewing axis, then 50 to the right: the first card in the middle.
    tree->AddRotation(rm::Combine::Replace, 0, 0, 1, 3.14159265f);
    tree->AddTranslation(rm::Combine::After, 50, 0, 0);
    EXPECT_EQ(CentrePixel(), 0xFF0000u) << "turned and moved";
    EXPECT_EQ(renderer.BranchesBuilt(), built) << "turning the branch builds nothing";
    label->SetPixels(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00u));
    EXPECT_EQ(CentrePixel(), 0x00FF00u) << "a new label inside the turned branch";
    tree->AddTranslation(rm::Combine::After, 0, 30, 0);
    EXPECT_EQ(CentrePixel(), 0u) << "moved up out of sight";
    tree->AddTranslation(rm::Combine::After, 0, -30, 0);
    EXPECT_EQ(CentrePixel(), 0x00FF00u) << "and back";
}

// A small branch that moves by itself every frame (the time ruler) is kept the same way once
// it says so: moving it shows it moved and builds nothing.
TEST_F(RmKeptInstancesGLTest, ASmallBranchThatMovesOftenIsKeptInItsOwnCoordinates) {
    std::shared_ptr<rm::Texture> label;
    std::shared_ptr<rm::Mesh> card;
    rm::Frame* frame = AddCard(0xFF0000FFu, label, card);
    rm::Frame* branch = frame->Parent();
    branch->SetMovesOften(true);
    EXPECT_EQ(CentrePixel(), 0x0000FFu);
    const rm::gl::Renderer& renderer = static_cast<rm::gl::OffscreenDevice&>(*device).GetRenderer();
    const std::uint64_t built = renderer.BranchesBuilt();
    branch->AddTranslation(rm::Combine::Replace, 50, 0, 0);
    EXPECT_EQ(CentrePixel(), 0u) << "moved out of sight";
    branch->AddTranslation(rm::Combine::Replace, 0, 0, 0);
    EXPECT_EQ(CentrePixel(), 0x0000FFu) << "and back";
    EXPECT_EQ(renderer.BranchesBuilt(), built) << "moving the branch builds nothing";
}

}  // namespace

namespace {

// A rod far away is thinner than a pixel: drawn as its triangles it would fall between the
// pixels; it is drawn as an unbroken line instead. Near the camera it stays a rod.
TEST(RmRenderGLTest, RodsThinnerThanAPixelAreDrawnAsUnbrokenLines) {
    SmallView view;
    ASSERT_TRUE(view.Open("rod.x"));
    rm::Root& root = view.root;
    rm::Device* device = view.device.get();
    rm::MeshBuilder* builder = view.builder.get();
    builder->SetColorRGB(1, 0, 1);
    auto scene = rm::Frame::CreateRoot();
    scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    rm::Frame* camera = scene->CreateChild();
    std::shared_ptr<rm::Mesh> rod;
    builder->CreateMesh(rod);
    rod->Scale(1, 300, 1);  // 30 long, 0.1 across
    rod->SetLineWhenThin(true);
    rm::Frame* holder = scene->CreateChild();
    holder->AddRotation(rm::Combine::Replace, 0, 0, 1, 1.5707964f);  // lying along x
    holder->AddVisual(rod);
    std::unique_ptr<rm::Viewport> viewport;
    root.CreateViewport(*device, *camera, 0, 0, 64, 64, viewport);
    viewport->SetBack(500.0f);
    const auto litAcross = [&](float distance, bool alongRow) {
        camera->SetPosition(nullptr, 0, 0, -distance);
        EXPECT_EQ(viewport->Render(*scene), rm::kOk);
        const std::vector<std::uint32_t> pixels =
            static_cast<rm::gl::OffscreenDevice&>(*device).ReadPixels();
        int lit = 0;
        for (int i = 0; i < 64; ++i) {
            // Along the middle row (the rod's length) or down the middle column (across it).
            const std::uint32_t pixel =
                alongRow ? pixels[32 * 64 + i] | pixels[31 * 64 + i] : pixels[i * 64 + 32];
            lit += (pixel & 0xFFFFFF) != 0 ? 1 : 0;
        }
        return lit;
    };
    // At 50 the view is 50 wide: the rod is 38 pixels long and a tenth of a pixel across.
    EXPECT_GE(litAcross(50, true), 36) << "an unbroken line";
    // At 1.5 it is 4 pixels across, drawn as the rod it is.
    EXPECT_GE(litAcross(1.5f, false), 3);
    EXPECT_LE(litAcross(1.5f, false), 6);
    rod->SetLineWhenThin(false);
    EXPECT_LT(litAcross(50, true), 36) << "without: the rod falls between the pixels";
}

}  // namespace

namespace {

// 16-bit texels: the same colours on screen as their 32-bit widening, in half the memory.
TEST(RmRenderGLTest, SixteenBitLabelsLookAsTheirFullColours) {
    for (const std::uint16_t texel : {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410, 0x39E7}) {
        EXPECT_EQ(rm::Rgb565FromArgb(rm::ArgbFromRgb565(texel)), texel) << texel;
    }
    EXPECT_EQ(rm::ArgbFromRgb565(0x0841), 0xFF080808u) << "each channel's top bits repeated";

    LabelCard card;
    ASSERT_TRUE(card.Open(32, 8, Stripes(32, 8), 2));
    const std::shared_ptr<rm::Texture>& label = card.label;
    const std::vector<std::uint32_t> packed = card.Render();
    ASSERT_EQ(label->SetPixels(32, 8, label->Argb()), rm::kOk);
    ASSERT_EQ(label->Format(), rm::TexelFormat::Argb32);
    const std::vector<std::uint32_t> full = card.Render();
    int coloured = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        coloured += (full[i] & 0xFFFFFF) != 0 ? 1 : 0;
        for (const int shift : {0, 8, 16}) {
            const int a = static_cast<int>((packed[i] >> shift) & 0xFF);
            const int b = static_cast<int>((full[i] >> shift) & 0xFF);
            ASSERT_LE(std::abs(a - b), 2) << "pixel " << i;
        }
    }
    EXPECT_GT(coloured, 200) << "the card is in view";
}

}  // namespace

namespace {

// Smaller copies made ahead (as the label painter makes them) are drawn as the renderer's
// own would be, and only while the texture's see-through colour is the one they were made
// for.
TEST(RmRenderGLTest, SmallerCopiesMadeAheadStandInForTheRenderersOwn) {
    const std::vector<std::uint16_t> stripes = Stripes(64, 16);
    LabelCard card;
    ASSERT_TRUE(card.Open(64, 16, stripes, 8));  // the 64-texel label a few pixels wide
    const std::shared_ptr<rm::Texture>& label = card.label;
    const std::vector<std::uint32_t> own = card.Render();

    std::vector<std::uint32_t> widened(stripes.size());
    std::transform(stripes.begin(), stripes.end(), widened.begin(), rm::ArgbFromRgb565);
    ASSERT_EQ(label->SetPixels(64, 16, stripes, rm::BuildMipLevels(widened, 64, 16, std::nullopt),
                               std::nullopt),
              rm::kOk);
    EXPECT_EQ(card.Render(), own);
    const std::vector<rm::MipLevel> white =
        rm::BuildMipLevels(std::vector<std::uint32_t>(64 * 16, 0xFFFFFFFFu), 64, 16, std::nullopt);
    ASSERT_EQ(label->SetPixels(64, 16, stripes, white, std::nullopt), rm::kOk);
    EXPECT_NE(card.Render(), own) << "the copies made ahead are drawn";
    ASSERT_EQ(label->SetPixels(64, 16, stripes, white, 0x000000u), rm::kOk);
    EXPECT_EQ(card.Render(), own) << "made for another see-through colour: made again";
}

}  // namespace
