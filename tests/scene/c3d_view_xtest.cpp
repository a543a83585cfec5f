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
#include "layout/document_data.h"
#include "outcome_testing.h"
#include "rm/gl/widget_device.h"
#include "scene/c3d_view.h"

namespace {

class GraphDocument : public framework::Document, public VelkaroDocData {
public:
    bool OnNewDocument() override {
        Graph graph;
        graph.settings.m_nGraphType = 2;
        CGraphPerson person;
        person.m_strSex = "M";
        person.m_strFirstName = "Johan";
        graph.persons.push_back(person);
        const bool made = framework::Document::OnNewDocument();
        SetGraph(std::move(graph));
        return made;
    }
};

// Ticks the view until its window is on the screen and shows the person's blue label.
bool DrawsThePerson(C3DView* view) {
    auto* device = dynamic_cast<rm::gl::WidgetDevice*>(view->GetScene()->Device());
    if (!device) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QApplication::processEvents();
        if (!view->RenderFrame()) {
            return false;
        }
        if (device->IsReady()) {
            const QImage image = device->grabFramebuffer();
            int blue = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    const QRgb p = image.pixel(x, y);
                    blue += qBlue(p) > 200 && qRed(p) < 90 ? 1 : 0;
                }
            }
            if (blue >= 50) {
                return true;
            }
        }
    }
    return false;
}

class C3DViewXTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
        framework::SetMessageHandler([&](const framework::MessageRequest& request) {
            boxes.push_back(request.text.toStdString());
            return framework::MessageAnswer::Ok;
        });
        main = new framework::MainFrame();
        application.SetMainFrame(main);
        auto graphTemplate = std::make_unique<framework::DocTemplate>(
            131, "\n3DGraph\n3DGraph\n\n\n\n", [] { return std::make_unique<GraphDocument>(); },
            [] { return new C3DView(); });
        graphTemplate->SetMenu({framework::MenuItem::Popup("&3D Options", {})});
        graph = graphTemplate.get();
        application.AddDocTemplate(std::move(graphTemplate));
        main->SetDefaultMenu(graph->GetMenu());
        main->resize(640, 480);
        main->show();
        main->activateWindow();
    }
    void TearDown() override {
        delete main;
        framework::SetMessageHandler({});
    }
    C3DView* OpenView() {
        std::string error;
        EXPECT_NE(ValueOr(graph->OpenDocumentFile(nullptr), nullptr, error), nullptr) << error;
        return dynamic_cast<C3DView*>(main->ActiveView());
    }

    QTemporaryDir settings;
    std::vector<std::string> boxes;
    framework::Application application;
    framework::MainFrame* main = nullptr;
    framework::DocTemplate* graph = nullptr;
};

TEST_F(C3DViewXTest, TheIdleTickDrawsIntoTheWindow) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_NE(dynamic_cast<rm::gl::WidgetDevice*>(view->GetScene()->Device()), nullptr)
        << "a window device";
    EXPECT_TRUE(DrawsThePerson(view));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// At any pixel ratio of the screen (QT_SCALE_FACTOR 1.5 and 2 run this too) the viewport
// covers the whole window and the graph stands in its middle.
TEST_F(C3DViewXTest, TheGraphFillsTheWindowAtAnyPixelRatio) {
    C3DView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(DrawsThePerson(view));
    auto* device = dynamic_cast<rm::gl::WidgetDevice*>(view->GetScene()->Device());
    const QImage image = device->grabFramebuffer();
    const rm::Viewport& viewport = *view->GetScene()->Viewport();
    const qreal ratio = view->devicePixelRatioF();
    EXPECT_EQ(viewport.GetWidth(), qRound(view->width() * ratio));
    EXPECT_EQ(viewport.GetHeight(), qRound(view->height() * ratio));
    EXPECT_GE(image.width(), viewport.GetWidth());
    // The person's blue label stands where it does at a ratio of 1 (about 0.29 of the width
    // from the left); a viewport of widget units would put it at half that.
    long sumX = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90) {  // not the cyan outline
                sumX += x;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 0);
    const double middle = static_cast<double>(sumX) / count / image.width();
    EXPECT_NEAR(middle, 0.29, 0.05) << "ratio " << view->devicePixelRatioF();
}

// Graphs are opened and closed all day: each new window gets a device, and the windows
// already open keep drawing.
TEST_F(C3DViewXTest, WindowsOpenedOneAfterAnotherAndSideBySideAllDraw) {
    C3DView* first = OpenView();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(DrawsThePerson(first));
    C3DView* second = OpenView();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(DrawsThePerson(second));
    main->GetMdiArea()->tileSubWindows();
    EXPECT_TRUE(DrawsThePerson(first)) << "the window beside it";
    EXPECT_TRUE(DrawsThePerson(second));
    second->parentWidget()->close();
    QApplication::processEvents();
    C3DView* third = OpenView();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(DrawsThePerson(third));
    EXPECT_TRUE(DrawsThePerson(first));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
