// The window device draws the test scene like the offscreen one. Needs a display (Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "image_compare.h"
#include "rm/gl/widget_device.h"
#include "rm/qt_image.h"
#include "rm/test_scene.h"

namespace {

TEST(WidgetDeviceGLTest, DrawsTheTestSceneIntoTheWindow) {
    rm::gl::WidgetDevice device;
    // The size is fixed before the context and the viewport are made, and matches the baseline
    // image.
    device.resize(320, 240);
    device.show();
    device.grabFramebuffer();  // makes the context
    // Activate has to follow the grab above, which makes the context it needs.
    ASSERT_EQ(device.Activate(), rm::kOk) << device.LastError();

    rm::Root root;
    ASSERT_EQ(root.AddSearchPath(RM_TEST_DATA), rm::kOk);
    TestScene built;
    std::string error;
    ASSERT_TRUE(BuildTestScene(root, built, error)) << error;
    std::unique_ptr<rm::Viewport> viewport;
    ASSERT_EQ(root.CreateViewport(device, *built.camera, 0, 0, device.GetWidth(),
                                  device.GetHeight(), viewport),
              rm::kOk);
    ASSERT_EQ(viewport->SetField(2.0f / 3.0f), rm::kOk);  // as the offscreen test
    ASSERT_EQ(viewport->Render(*built.scene), rm::kOk);
    ASSERT_EQ(device.Update(), rm::kOk);

    const QImage image = device.grabFramebuffer();
    // The framebuffer is measured in device pixels, so a screen with a pixel ratio other than 1
    // ends the test here, before pixels of another size are compared as 320 x 240.
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 240);
    const std::vector<std::uint32_t> pixels = rm::PixelsFromImage(image);
    const ImageCompareResult result = CompareWithBaseline("rm_scene.png", 320, 240, pixels);
    EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs its application object before the first widget is made, and the device in the test
    // is a widget.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
