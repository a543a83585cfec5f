// The 3D window on a real window device, under a virtual X server: the idle tick draws the
// graph into the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "rm/gl/widget_device.h"
#include "scene/c3d_view.h"

namespace {

class GraphDocument : public framework::Document, public CVelkaroDocData {
public:
    bool OnNewDocument() override {
        m_settings.m_nGraphType = 2;
        CGraphPerson person;
        person.m_strSex = "M";
        person.m_strFirstName = "Johan";
        m_graphPersons.push_back(person);
        return framework::Document::OnNewDocument();
    }
};

TEST(C3DViewXTest, TheIdleTickDrawsIntoTheWindow) {
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    std::vector<std::string> boxes;
    framework::SetMessageHandler([&](const framework::MessageRequest& request) {
        boxes.push_back(request.text.toStdString());
        return framework::MessageAnswer::Ok;
    });
    framework::Application application;
    auto* main = new framework::MainFrame();
    application.SetMainFrame(main);
    auto graphTemplate = std::make_unique<framework::DocTemplate>(
        131, "\n3DGraph\n3DGraph\n\n\n\n", [] { return std::make_unique<GraphDocument>(); },
        [] { return new C3DView(); });
    graphTemplate->SetMenu({framework::MenuItem::Popup("&3D Options", {})});
    framework::DocTemplate* graph = graphTemplate.get();
    application.AddDocTemplate(std::move(graphTemplate));
    main->SetDefaultMenu(graph->GetMenu());
    main->resize(640, 480);
    main->show();
    main->activateWindow();
    std::string error;
    ASSERT_NE(graph->OpenDocumentFile(nullptr, error), nullptr) << error;
    auto* view = dynamic_cast<C3DView*>(main->ActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    auto* device = dynamic_cast<rm::gl::WidgetDevice*>(view->GetScene()->m_pDevice.get());
    ASSERT_NE(device, nullptr) << "a window device";

    // Ticks until the window is on the screen and has drawn the person.
    QElapsedTimer timer;
    timer.start();
    int blue = 0;
    while (timer.elapsed() < 10000 && blue < 50) {
        QApplication::processEvents();
        EXPECT_TRUE(view->RenderFrame());
        if (device->IsReady()) {
            const QImage image = device->grabFramebuffer();
            blue = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    const QRgb p = image.pixel(x, y);
                    blue += qBlue(p) > 200 && qRed(p) < 90 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GE(blue, 50) << "the label's blue cells";
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    delete main;
    framework::SetMessageHandler({});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
