// Rendering a small scene offscreen through surfaceless EGL and comparing it with a reviewed
// baseline: a textured card with a see-through hole, a thin bar, and a decal.
#include <gtest/gtest.h>

#include "image_compare.h"
#include "rm/device.h"
#include "rm/faults.h"
#include "rm/gl/offscreen_device.h"
#include "rm/mesh.h"

namespace {

// 64 x 32: blue and white squares, with a black (see-through) block in the middle.
std::shared_ptr<rm::Texture> Checkerboard() {
    std::vector<std::uint32_t> pixels(64 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint32_t color = ((x / 8 + y / 8) % 2) ? 0xFF3232FF : 0xFFFFFFFF;
            if (x >= 24 && x < 40 && y >= 8 && y < 24) {
                color = 0xFF000000;
            }
            pixels[static_cast<std::size_t>(y * 64 + x)] = color;
        }
    }
    auto texture = std::make_shared<rm::Texture>(64, 32, std::move(pixels));
    texture->SetDecalTransparency(true);
    return texture;
}

TEST(RmRenderGLTest, CardBarAndDecalMatchTheBaseline) {
    rm::Root root;
    ASSERT_EQ(root.AddSearchPath(RM_TEST_DATA), rm::kOk);
    std::vector<rm::DeviceInfo> devices;
    ASSERT_EQ(root.EnumerateOffscreenDevices(devices), rm::kOk);
    ASSERT_FALSE(devices.empty()) << "no OpenGL 3.3 core renderer";
    std::unique_ptr<rm::Device> device;
    ASSERT_EQ(root.CreateOffscreenDevice(devices[0].identifier, 320, 240, device), rm::kOk);

    auto scene = rm::Frame::CreateRoot();
    scene->SetSceneBackground({0.1f, 0.1f, 0.2f, 1});
    scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    rm::Frame* camera = scene->CreateChild();
    camera->SetPosition(nullptr, 0, 0, -5);

    std::unique_ptr<rm::MeshBuilder> meshes;
    ASSERT_EQ(root.CreateMeshBuilder(meshes), rm::kOk);
    rm::MeshBuilder& builder = *meshes;
    ASSERT_EQ(builder.Load("two_quads.x"), rm::kOk) << builder.LastError();
    std::shared_ptr<rm::Mesh> card;
    builder.CreateMesh(card);
    card->SetGroupTexture(0, Checkerboard());
    rm::Frame* cardFrame = scene->CreateChild();
    cardFrame->AddVisual(card);
    cardFrame->AddRotation(rm::Combine::Replace, 0, 1, 0, 0.3f);

    std::shared_ptr<rm::Mesh> bar;
    builder.SetColorRGB(0.2f, 0.9f, 0.2f);
    builder.CreateMesh(bar);
    bar->Scale(0.1f, 1.5f, 0.5f);
    rm::Frame* barFrame = scene->CreateChild();
    barFrame->AddVisual(bar);
    barFrame->AddRotation(rm::Combine::Replace, 0, 0, 1, 0.5f);
    barFrame->SetPosition(nullptr, -1.5f, -0.5f, 0);

    std::vector<std::uint32_t> decalPixels(16 * 16, 0xFFE03030);
    for (int i = 0; i < 16 * 4; ++i) {
        decalPixels[static_cast<std::size_t>(i)] = 0xFF000000;  // the top rows are see-through
    }
    auto decal = std::make_shared<rm::Texture>(16, 16, std::move(decalPixels));
    decal->SetDecalTransparency(true);
    decal->SetDecalSize(0.5f, 0.5f);
    rm::Frame* decalFrame = scene->CreateChild();
    decalFrame->AddVisual(decal);
    decalFrame->SetPosition(nullptr, 1.2f, 1.2f, 0);

    std::unique_ptr<rm::Viewport> viewport;
    ASSERT_EQ(root.CreateViewport(*device, *camera, 0, 0, 320, 240, viewport), rm::kOk);
    ASSERT_EQ(viewport->SetBack(100.0f), rm::kOk);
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

#include <QImage>

#include <sstream>

#include "cli/render_test_command.h"
#include "test_files.h"

namespace {

TEST(RenderTestCommandGLTest, WritesTheTestScene) {
    TemporaryFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    const std::string path = folder.File("scene.png");
    ASSERT_EQ(RunRenderTestCommand({"render-test", "-o", path, "--size", "320x240"}, out, err), 0)
        << err.str();
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 240);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u) << "black background";
    // The first card's label: blue (50, 50, 255), right of its text.
    const QRgb label = image.pixel(145, 80);
    EXPECT_EQ(qBlue(label), 255) << std::hex << label;
    EXPECT_LT(qRed(label), 80);

    std::ostringstream noOutput;
    EXPECT_EQ(RunRenderTestCommand({"render-test"}, out, noOutput), 2);
    EXPECT_EQ(RunRenderTestCommand({"render-test", "-o", path, "--size", "5x5"}, out, noOutput), 2);
}

}  // namespace
