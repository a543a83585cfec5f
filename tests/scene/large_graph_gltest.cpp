// Graphs of families that marry among themselves: deep, wide and of a million cards. Every
// preset view shows them, the clipping planes follow them, closing frees them in one pass,
// and "same person" lines have their own colour.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <sstream>

#include "cli/family_loading.h"
#include "cli/render_command.h"
#include "layout/document_data.h"
#include "layout/graph_layout.h"
#include "outcome_testing.h"
#include "rm/faults.h"
#include "scene/offscreen_graph.h"
#include "test_files.h"

namespace {

// The share of the picture's pixels that are not the background (black).
double DrawnShare(const QImage& image) {
    long drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return static_cast<double>(drawn) / (image.width() * image.height());
}

std::unique_ptr<C3DScene> OpenRoyalBloodline(int generations, std::vector<std::string>& boxes,
                                             C3DScene::ErrorBox& box) {
    VelkaroDocData document;
    std::ostringstream err;
    if (!LoadFamily(TestDataPath("royal92.ged"), document, err)) {
        ADD_FAILURE() << err.str();
        return nullptr;
    }
    document.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    document.m_settings.m_nGenerationsAbove = generations;
    document.m_settings.m_nGenerationsBelow = generations;
    document.m_settings.m_strStartPerson = "        0";
    document.SetGraph(GraphLayout(document.m_persons, document.m_settings).Run());
    box = [&boxes](const std::string& text) { boxes.push_back(text); };
    OffscreenGraphReport report;
    std::string error;
    OffscreenGraphRequest request;
    request.width = 320;
    request.height = 256;
    std::unique_ptr<C3DScene> scene =
        ValueOr(OpenOffscreenGraph(document.SharedGraph(), request, box, report), nullptr, error);
    EXPECT_TRUE(scene) << error;
    return scene;
}

// Royal92's bloodline from person 0 reaches 12 generations up in 21,728 cards and 20 in
// 891,502: the home view stood beyond the back plane (a black picture) and the other presets
// too. Every preset shows the graph now.
class CollapsedFamilyGLTest : public ::testing::TestWithParam<int> {};

TEST_P(CollapsedFamilyGLTest, EveryPresetShowsTheGraph) {
#ifdef VELKARO_SANITIZED_BUILD
    if (GetParam() > 12) {
        GTEST_SKIP() << "891,502 cards take minutes under the sanitizers";
    }
#endif
    std::vector<std::string> boxes;
    C3DScene::ErrorBox box;
    const std::unique_ptr<C3DScene> scene = OpenRoyalBloodline(GetParam(), boxes, box);
    ASSERT_TRUE(scene);
    EXPECT_GT(scene->CardCount(), 20000u);
    std::int64_t now = FrameClockNow();
    for (const CameraMotion preset : {CameraMotion::HomeView, CameraMotion::TopView,
                                      CameraMotion::SideView, CameraMotion::FrontView}) {
        scene->Navigation().Set(preset, true);
        scene->RenderFrame(now += 16);
        const double share = DrawnShare(OffscreenGraphImage(*scene));
        // (The side and front views see the graph almost edge on: a band of it.)
        EXPECT_GT(share, 0.002) << "preset " << static_cast<int>(preset);
        EXPECT_GT(scene->Viewport()->GetBack(), 5000.0f) << "the graph reaches beyond 5,000";
        EXPECT_GE(scene->Viewport()->GetFront(), 8.0f);
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

INSTANTIATE_TEST_SUITE_P(Generations, CollapsedFamilyGLTest, ::testing::Values(12, 20));

// Where the planes the window starts with reach past the graph, they stay as they were (and
// every picture with them).
TEST(LargeGraphGLTest, SmallGraphsKeepTheirPlanes) {
    TemporaryFolder folder;
    std::vector<std::string> boxes;
    VelkaroDocData document;
    std::ostringstream err;
    ASSERT_TRUE(LoadFamily(TestDataPath("graph_family.ged"), document, err)) << err.str();
    document.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    document.m_settings.m_strStartPerson = "        4";
    document.SetGraph(GraphLayout(document.m_persons, document.m_settings).Run());
    const C3DScene::ErrorBox box = [&](const std::string& text) { boxes.push_back(text); };
    OffscreenGraphReport report;
    std::string error;
    const std::unique_ptr<C3DScene> scene =
        ValueOr(OpenOffscreenGraph(document.SharedGraph(), OffscreenGraphRequest{}, box, report),
                nullptr, error);
    ASSERT_TRUE(scene) << error;
    EXPECT_EQ(scene->Viewport()->GetBack(), 5000.0f);
    EXPECT_EQ(scene->Viewport()->GetFront(), 8.0f);
    EXPECT_EQ(scene->Viewport()->GetField(), 0.5f);
}

// Closing a window of any size takes one pass over its cards: the tree frame lets all its
// children go at once, not one by one (each of which moved all that followed it).
TEST(LargeGraphGLTest, ClosingFreesTheSceneInOnePass) {
    VelkaroDocData document;
    document.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Descendant);
    Graph built;
    for (int i = 0; i < 3000; ++i) {
        CGraphPerson person;
        person.m_x = static_cast<float>(i % 100);
        person.m_y = static_cast<float>(-(i / 100));
        person.m_strSex = i % 2 ? "F" : "M";
        person.m_strFirstName = "P" + std::to_string(i % 40);
        person.m_strLastName = " ";
        person.m_strDates = " ";
        person.m_number = i;
        built.persons.push_back(person);
    }
    built.settings = document.m_settings;
    document.SetGraph(std::move(built));
    std::vector<std::string> boxes;
    const C3DScene::ErrorBox box = [&](const std::string& text) { boxes.push_back(text); };
    OffscreenGraphReport report;
    std::string error;
    OffscreenGraphRequest request;
    request.width = 64;
    request.height = 48;
    std::unique_ptr<C3DScene> scene =
        ValueOr(OpenOffscreenGraph(document.SharedGraph(), request, box, report), nullptr, error);
    ASSERT_TRUE(scene) << error;
    ASSERT_EQ(scene->TreeFrame()->GetChildren().size(), 3000u);
    rm::CountCalls("Frame::DeleteChild");
    rm::CountCalls("Frame::DeleteChildren");
    scene->OnDestroy();
    EXPECT_EQ(rm::CallsOf("Frame::DeleteChild"), 0);
    EXPECT_EQ(rm::CallsOf("Frame::DeleteChildren"), 1);
    EXPECT_EQ(scene->SceneFrame(), nullptr);
    rm::ClearFaults();
}

// A large graph's build tells its progress and stops when told to, without a box.
TEST(LargeGraphGLTest, TheBuildTellsItsProgressAndStopsWhenCancelled) {
    VelkaroDocData document;
    Graph built;
    for (int i = 0; i < 9000; ++i) {
        CGraphPerson person;
        person.m_x = static_cast<float>(i);
        person.m_strSex = "M";
        person.m_strFirstName = "P";
        person.m_strLastName = " ";
        person.m_strDates = " ";
        built.persons.push_back(person);
    }
    built.settings = document.m_settings;
    document.SetGraph(std::move(built));
    std::vector<std::string> boxes;
    C3DScene scene(document.SharedGraph(), [&](const std::string& text) { boxes.push_back(text); });
    scene.InitializeMembers();
    scene.SetMeshSearchPath();
    ASSERT_TRUE(scene.CreateFrames());
    std::vector<rm::DeviceInfo> devices;
    ASSERT_EQ(scene.GetRoot().EnumerateOffscreenDevices(devices), rm::kOk);
    ASSERT_FALSE(devices.empty());
    ASSERT_EQ(scene.CreateDeviceAndView(devices[0].identifier, 64, 48), rm::kOk);
    std::vector<std::pair<std::size_t, std::size_t>> told;
    scene.SetBuildProgress([&](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return told.size() < 2;  // Cancel at the second report
    });
    EXPECT_FALSE(scene.BuildScene());
    EXPECT_TRUE(scene.BuildCancelled());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], (std::pair<std::size_t, std::size_t>{4096, 9000}));
    EXPECT_LT(scene.CardCount(), 9000u);
}

// Two pictures drawn side by side (the benchmark's graph and floor, two exports at once):
// closing one leaves the other drawing. Its objects went in the other's context before.
TEST(LargeGraphGLTest, ClosingOneSceneLeavesAnotherDrawing) {
    VelkaroDocData document;
    std::ostringstream err;
    ASSERT_TRUE(LoadFamily(TestDataPath("graph_family.ged"), document, err)) << err.str();
    document.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    document.SetGraph(GraphLayout(document.m_persons, document.m_settings).Run());
    std::vector<std::string> boxes;
    const C3DScene::ErrorBox box = [&](const std::string& text) { boxes.push_back(text); };
    OffscreenGraphReport report;
    std::string error;
    OffscreenGraphRequest request;
    request.width = 160;
    request.height = 120;
    std::unique_ptr<C3DScene> first =
        ValueOr(OpenOffscreenGraph(document.SharedGraph(), request, box, report), nullptr, error);
    const std::unique_ptr<C3DScene> second =
        ValueOr(OpenOffscreenGraph(document.SharedGraph(), request, box, report), nullptr, error);
    ASSERT_TRUE(first && second) << error;
    const QImage before = OffscreenGraphImage(*second);
    first->OnDestroy();
    first.reset();
    second->RequestRedraw();
    EXPECT_EQ(second->RenderScene(), rm::kOk);
    EXPECT_EQ(OffscreenGraphImage(*second), before);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// With each person once, the cousins' child stands once and grey lines run to the cards of
// those met again; no other line is grey.
TEST(LargeGraphGLTest, SamePersonLinesAreGrey) {
    TemporaryFolder folder;
    const std::string output = folder.File("graph.png");
    const auto greyPixels = [&](bool once) {
        std::vector<std::string> args = {"render",  TestDataPath("cousins_family.ged"),
                                         "--type",  "descendant",
                                         "--below", "3",
                                         "-o",      output,
                                         "--size",  "640x480"};
        if (once) {
            args.push_back("--each-person-once");
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunRenderCommand(args, out, err), 0) << err.str();
        const QImage image(QString::fromStdString(output));
        long grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                grey += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) &&
                                qRed(pixel) > 100 && qRed(pixel) < 250
                            ? 1
                            : 0;
            }
        }
        return grey;
    };
    EXPECT_LT(greyPixels(false), 20);
    EXPECT_GT(greyPixels(true), 100);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
