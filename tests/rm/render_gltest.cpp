// Rendering a small scene offscreen through surfaceless EGL and comparing it with a reviewed
// baseline: a textured card with a see-through hole, a thin bar, and a decal.
#include <gtest/gtest.h>

#include "image_compare.h"
#include "rm/gl/offscreen.h"
#include "rm/gl/renderer.h"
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
    rm::gl::OffscreenContext context;
    std::string error;
    ASSERT_TRUE(context.Create(error)) << error;
    rm::gl::Renderer renderer(context.GetApi());
    ASSERT_TRUE(renderer.Initialize(error)) << error;
    rm::gl::OffscreenTarget target(context.GetApi());
    ASSERT_TRUE(target.Create(320, 240, error)) << error;

    auto scene = rm::Frame::CreateRoot();
    scene->SetSceneBackground({0.1f, 0.1f, 0.2f, 1});
    scene->AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    rm::Frame* camera = scene->CreateChild();
    camera->SetPosition(nullptr, 0, 0, -5);

    rm::MeshBuilder builder;
    ASSERT_EQ(builder.Load("two_quads.x", {RM_TEST_DATA}), rm::kOk) << builder.LastError();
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

    target.Bind();
    ASSERT_EQ(renderer.Render(*scene, *camera, {1.0f, 100.0f, 0.5f}, 320, 240), rm::kOk);
    const std::vector<std::uint32_t> pixels = target.ReadPixels();

    // Spot checks that do not depend on the baseline: the background in a corner, the
    // background through the see-through hole in the middle of the card.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x1A1A33u);
    EXPECT_EQ(pixels[120 * 320 + 160] & 0xFFFFFF, 0x1A1A33u);

    const ImageCompareResult result = CompareWithBaseline("rm_scene.png", 320, 240, pixels);
    EXPECT_TRUE(result.ok) << result.message;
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
