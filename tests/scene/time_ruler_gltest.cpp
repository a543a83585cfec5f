// A graph laid out in time on an offscreen device: the ruler's detail follows the camera (the
// centuries' labels from afar, the decades' near), the year under the pointer, and a flight to
// a year's height.
#include <gtest/gtest.h>

#include <cmath>

#include "layout/graph.h"
#include "scene/c3d_scene.h"
#include "scene/offscreen_graph.h"

namespace {

CGraphPerson Card(float x, float y, const char* first) {
    CGraphPerson p;
    p.m_x = x, p.m_y = y;
    p.m_strSex = "F";
    p.m_strFirstName = first;
    p.m_strLastName = "Holm";
    return p;
}

// Three cards in time, height 0 the year 1900: 1800, 1900 and 1950.
Graph TimeGraph(bool inTime) {
    Graph graph;
    graph.settings.m_nGraphType = 2;
    graph.settings.m_years = inTime;
    graph.persons.push_back(Card(0, 0, "Ada"));
    graph.persons.push_back(Card(-3, 4, "Bea"));
    graph.persons.push_back(Card(3, -2, "Cy"));
    if (inTime) {
        graph.yearAtOrigin = 1900;
        graph.lifespans.push_back({0, -3.0f});
    }
    return graph;
}

struct TimeScene {
    explicit TimeScene(bool inTime) {
        OffscreenGraphRequest request;
        request.width = 640;
        request.height = 480;
        OffscreenGraphReport report;
        OpenedGraph opened = OpenOffscreenGraph(
            TimeGraph(inTime), request, [this](const std::string& text) { boxes.push_back(text); },
            report);
        if (opened) {
            scene = std::move(opened.Value());
        } else {
            ADD_FAILURE() << opened.Error().what;
        }
    }
    // The camera `distance` before the card at height `height`, the graph unturned, and a
    // frame drawn there.
    void LookAt(float height, float distance) {
        std::optional<ScenePose> pose = scene->Pose();
        ASSERT_TRUE(pose);
        pose->camera = rm::Matrix();
        pose->camera.SetTranslationPart({0, height, -distance});
        pose->tree = rm::Matrix();
        ASSERT_TRUE(scene->SetPose(*pose));
        ASSERT_EQ(scene->RenderScene(), rm::kOk);
    }
    std::vector<std::string> boxes;
    std::unique_ptr<C3DScene> scene;
};

TEST(TimeRulerGLTest, TheRulersDetailFollowsTheCamera) {
    TimeScene time(true);
    ASSERT_TRUE(time.scene);
    ASSERT_TRUE(time.scene->Ruler().Built());
    EXPECT_EQ(time.scene->YearAtOrigin(), 1900);
    // From afar the centuries alone; the quarter centuries' planes and the decades not.
    time.LookAt(0, 400);
    EXPECT_EQ(time.scene->Ruler().ShownLabels(), (std::vector<int>{1800, 1900, 2000}));
    EXPECT_FALSE(time.scene->Ruler().Detail().decades);
    EXPECT_FALSE(time.scene->Ruler().Detail().quarters);
    // Near, every decade's label, and the quarter centuries' planes very near.
    time.LookAt(0, 30);
    EXPECT_TRUE(time.scene->Ruler().Detail().decades);
    EXPECT_EQ(time.scene->Ruler().ShownLabels().size(), 21u);
    time.LookAt(0, 9);
    EXPECT_TRUE(time.scene->Ruler().Detail().quarters);
    // The graph's left side in view: the ruler stands beside it. Nearer, the graph reaches
    // past the view's left edge: the ruler stands at that edge (96 pixels in, room for the
    // years, where the view's middle row meets the ruler's plane, 1.5 before the cards).
    time.LookAt(0, 200);
    EXPECT_FLOAT_EQ(time.scene->Ruler().Across(), -3 * 2.1f - kTimeRulerSide);
    time.LookAt(0, 60);
    const float halfWidth = (60 - kTimeRulerMargin) * 0.5f / 8;  // field over front plane
    EXPECT_NEAR(time.scene->Ruler().Across(), -(1 - 2 * 96.5f / 640) * halfWidth, 0.01f);
    EXPECT_TRUE(time.boxes.empty());
}

TEST(TimeRulerGLTest, ThePointerNamesItsYearAndAFindFliesToAYear) {
    TimeScene time(true);
    ASSERT_TRUE(time.scene);
    time.LookAt(0, 40);
    // Ada's card at the view's middle: her year; above her, empty space a century up.
    EXPECT_EQ(time.scene->YearAtPixel(320, 240), 1900);
    const float unit = 1.1f * 1.25f;  // the scale of a unit of height
    std::optional<ScenePose> pose = time.scene->Pose();
    ASSERT_TRUE(pose);
    const std::optional<int> above = time.scene->YearAtPixel(320, 40);
    ASSERT_TRUE(above);
    EXPECT_LT(*above, 1900);
    // A flight to 1800: the camera rises four units, looking as it looked.
    ASSERT_TRUE(time.scene->FlyToYear(1800));
    time.scene->RenderFrame(1000);
    time.scene->RenderFrame(3000);
    EXPECT_FALSE(time.scene->Flying());
    const std::optional<ScenePose> after = time.scene->Pose();
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->camera.TranslationPart().y, 4 * unit, 0.01f);  // a pixel's middle
    EXPECT_NEAR(after->camera.TranslationPart().z, -40, 1e-3f);
    EXPECT_EQ(time.scene->YearAtPixel(320, 240), 1800);

    // Past the graph, looking away from it: the year where the view's middle is seen just
    // ahead, and a flight that moves the camera only up or down (it went far off before).
    time.LookAt(0, -30);
    EXPECT_EQ(time.scene->YearAtPixel(320, 240), 1900);
    ASSERT_TRUE(time.scene->FlyToYear(1850));
    time.scene->RenderFrame(5000);
    time.scene->RenderFrame(7000);
    const std::optional<ScenePose> past = time.scene->Pose();
    ASSERT_TRUE(past);
    EXPECT_NEAR(past->camera.TranslationPart().y, 2 * unit, 0.01f);
    EXPECT_NEAR(past->camera.TranslationPart().z, 30, 1e-3f);

    // Looking along the graph's plane, a little down: the middle of the view meets that plane
    // far off, but the camera goes only as far as the graph reaches.
    std::optional<ScenePose> along = time.scene->Pose();
    ASSERT_TRUE(along);
    const auto unitOf = [](rm::Vector v) { return v * (1.0f / rm::Length(v)); };
    const rm::Vector ahead = unitOf({1, -0.3f, 1e-4f});
    const rm::Vector right = unitOf(rm::Cross({0, 1, 0}, ahead));
    along->camera = rm::Matrix::FromAxes(right, rm::Cross(ahead, right), ahead);
    along->camera.SetTranslationPart({-40, 0, -40});
    ASSERT_TRUE(time.scene->SetPose(*along));
    ASSERT_TRUE(time.scene->FlyToYear(1900));
    time.scene->RenderFrame(9000);
    time.scene->RenderFrame(11000);
    const std::optional<ScenePose> ended = time.scene->Pose();
    ASSERT_TRUE(ended);
    EXPECT_LT(std::fabs(ended->camera.TranslationPart().y), 40.0f);
}

TEST(TimeRulerGLTest, AGraphOfGenerationsHasNoRuler) {
    TimeScene generations(false);
    ASSERT_TRUE(generations.scene);
    EXPECT_FALSE(generations.scene->Ruler().Built());
    generations.LookAt(0, 40);
    EXPECT_FALSE(generations.scene->YearAtPixel(320, 240));
    EXPECT_FALSE(generations.scene->FlyToYear(1800));
}

}  // namespace
