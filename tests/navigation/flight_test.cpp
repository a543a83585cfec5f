// Flying through a graph as a user does: a tap makes a step and a slow frame a small one, a
// drag moves the graph with the pointer, and the first view shows the starting person. On the
// navigator with a clock the test sets, and on the published page's scene, which moves its
// camera with the 3D window's own code, for real families (the picture is projected with the
// renderer's own matrix; nothing is timed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "family/family_data.h"
#include "family/gedcom_import.h"
#include "kinship/graph_request.h"
#include "layout/graph_settings.h"
#include "navigation/camera_navigator.h"
#include "outcome_testing.h"
#include "publish/published_graph.h"
#include "rm/frame.h"
#include "test_files.h"
#include "web/web_scene.h"

namespace {

// ---- Keys, on the navigator ------------------------------------------------------------------

class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        scene = rm::Frame::CreateRoot();
        camera = scene->CreateChild();
        tree = scene->CreateChild();
        camera->SetPosition(scene.get(), 0, 0, -100);
        // A graph far wider than any step, so that no limit stops a motion.
        navigator.Motions().SetBounds(SceneExtent{-1000, -1000, -10, 1000, 1000, 10}, {});
    }
    rm::Vector Camera() const {
        rm::Vector pos;
        camera->GetPosition(scene.get(), pos);
        return pos;
    }
    // One frame tick of `dt` seconds.
    void Tick(float dt) {
        navigator.MotionStep(
            {scene.get(), camera, tree, false}, dt, Camera(), 5000,
            [](const std::string& text, std::optional<rm::Result>) { ADD_FAILURE() << text; });
    }

    std::unique_ptr<rm::Frame> scene;
    rm::Frame* camera = nullptr;
    rm::Frame* tree = nullptr;
    CameraNavigator navigator;
};

// Moving left at 100 units from the graph goes 0.0625 * 100 units a second.
constexpr float kLeftSpeed = 6.25f;

TEST_F(Keys, ATapBetweenTwoTicksMakesOneStep) {
    navigator.KeyDown(CameraMotion::MoveLeft);
    navigator.KeyUp(CameraMotion::MoveLeft);
    EXPECT_TRUE(navigator.Motions().IsOn(CameraMotion::MoveLeft)) << "the tap is still owed";
    for (int tick = 0; tick < 20; ++tick) {
        Tick(0.016f);
    }
    EXPECT_FALSE(navigator.Motions().IsOn(CameraMotion::MoveLeft));
    EXPECT_NEAR(Camera().x, kLeftSpeed * CameraNavigator::kTapSeconds, 1e-4f);

    // Each tap is a step of its own: four taps, four steps.
    for (int tap = 0; tap < 3; ++tap) {
        navigator.KeyDown(CameraMotion::MoveLeft);
        Tick(0.016f);
        navigator.KeyUp(CameraMotion::MoveLeft);
        for (int tick = 0; tick < 20; ++tick) {
            Tick(0.016f);
        }
    }
    EXPECT_NEAR(Camera().x, 4 * kLeftSpeed * CameraNavigator::kTapSeconds, 1e-3f);
}

TEST_F(Keys, AHeldKeyMovesSteadilyAndStopsWhenReleased) {
    navigator.KeyDown(CameraMotion::MoveLeft);
    for (int tick = 0; tick < 50; ++tick) {
        Tick(0.02f);
        // The keyboard's auto-repeat: the key stays held, its run goes on.
        navigator.KeyDown(CameraMotion::MoveLeft, true);
    }
    navigator.KeyUp(CameraMotion::MoveLeft);
    EXPECT_FALSE(navigator.Motions().IsOn(CameraMotion::MoveLeft)) << "held longer than a tap";
    EXPECT_NEAR(Camera().x, kLeftSpeed * 1.0f, 1e-3f);
    Tick(0.02f);
    EXPECT_NEAR(Camera().x, kLeftSpeed * 1.0f, 1e-3f);
}

TEST_F(Keys, ASlowFrameMovesNoMoreThanTheBound) {
    navigator.KeyDown(CameraMotion::MoveLeft);
    Tick(2.0f);
    EXPECT_NEAR(Camera().x, kLeftSpeed * CameraNavigator::kLongestStep, 1e-4f);
    navigator.KeyUp(CameraMotion::MoveLeft);

    // A tap in a slow graph: its step comes in bounded parts and adds up to one tap.
    navigator.KeyDown(CameraMotion::RotateLeft);
    navigator.KeyUp(CameraMotion::RotateLeft);
    Tick(2.0f);
    EXPECT_TRUE(navigator.Motions().IsOn(CameraMotion::RotateLeft));
    Tick(2.0f);
    EXPECT_FALSE(navigator.Motions().IsOn(CameraMotion::RotateLeft));
    const rm::Vector turned = tree->WorldTransform().TransformDirection({1, 0, 0});
    EXPECT_NEAR(std::atan2(-turned.z, turned.x), 0.7854f * CameraNavigator::kTapSeconds, 1e-4f);

    // A preset ends what a tap still owed.
    navigator.KeyDown(CameraMotion::MoveUp);
    navigator.KeyUp(CameraMotion::MoveUp);
    navigator.StopAll();
    const rm::Vector before = Camera();
    Tick(0.05f);
    EXPECT_EQ(Camera().y, before.y);
}

// A key held while a menu opens is released over the menu: the window never hears of it. The
// motion ends when the window loses the keyboard; one the toolbar started goes on.
TEST_F(Keys, LosingTheKeyboardReleasesTheKeysHeld) {
    navigator.KeyDown(CameraMotion::MoveLeft);
    for (int tick = 0; tick < 10; ++tick) {
        Tick(0.05f);
    }
    navigator.Motions().Set(CameraMotion::RotateUp, true);  // the toolbar's button
    navigator.ReleaseKeys();
    const float x = Camera().x;
    Tick(0.05f);
    EXPECT_EQ(Camera().x, x);
    EXPECT_FALSE(navigator.Motions().IsOn(CameraMotion::MoveLeft));
    EXPECT_TRUE(navigator.Motions().IsOn(CameraMotion::RotateUp));

    // A key that had only been tapped still makes its step.
    navigator.KeyDown(CameraMotion::MoveLeft);
    navigator.ReleaseKeys();
    for (int tick = 0; tick < 20; ++tick) {
        Tick(0.016f);
    }
    EXPECT_NEAR(Camera().x, x + kLeftSpeed * CameraNavigator::kTapSeconds, 1e-3f);
}

// ---- The page's scene, for real families -------------------------------------------------------

const PersonArray& Family(const std::string& file) {
    static std::map<std::string, PersonArray> families;
    auto found = families.find(file);
    if (found == families.end()) {
        FamilyData family;
        GedcomImportSummary summary;
        std::string error;
        EXPECT_TRUE(Succeeded(family.ImportGedcomFile(file, summary), error)) << error;
        found = families.emplace(file, std::move(family.m_persons)).first;
    }
    return found->second;
}

const PersonArray& Tellwyns() {
    return Family(VELKARO_SAMPLE_FAMILY);
}

const PersonArray& Royals() {
    return Family(TestDataPath("royal92.ged"));
}

// The person whose given names (as imported, with the blanks the file had) begin with `first`.
std::int32_t PersonNamed(const PersonArray& persons, const std::string& first,
                         const std::string& last) {
    for (const auto& person : persons) {
        if (person.m_firstName.starts_with(first) && person.m_lastName == last) {
            return person.m_number;
        }
    }
    ADD_FAILURE() << "nobody named " << first << " " << last;
    return 0;
}

struct PageRequest {
    const PersonArray* persons;
    std::int32_t start;
    GraphType type;
    int generations;
    bool eachPersonOnce;
    std::optional<std::int32_t> relatedTo;
};

PageRequest Request(const PersonArray& persons, std::int32_t start, GraphType type, int generations,
                    bool eachPersonOnce = false,
                    std::optional<std::int32_t> relatedTo = std::nullopt) {
    return {&persons, start, type, generations, eachPersonOnce, relatedTo};
}

std::unique_ptr<WebScene> OpenPage(const PageRequest& request, int width, int height) {
    C3DFilterDialogValue settings;
    settings.m_nGraphType = GraphTypeNumber(request.type);
    settings.m_nGenerationsAbove = request.generations;
    settings.m_nGenerationsBelow = request.generations;
    settings.m_eachPersonOnce = request.eachPersonOnce;
    const CPerson& start = (*request.persons)[static_cast<std::size_t>(request.start)];
    settings.m_strStartPerson =
        StartPersonEntry(start.m_lastName, start.m_firstName, request.start);
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    if (request.relatedTo) {
        relationship = std::pair{request.start, *request.relatedTo};
    }
    std::size_t hidden = 0;
    GraphRequest asked;
    asked.persons = request.persons;
    asked.settings = settings;
    asked.startPerson = request.start;
    asked.relationship = relationship;
    const PublishedGraph page = PageOfGraph(*request.persons, *LayOutGraph(asked), {}, hidden);
    auto scene = std::make_unique<WebScene>();
    std::string error;
    EXPECT_TRUE(Succeeded(scene->Load(WritePublishedGraph(page)), error)) << error;
    scene->Resize(width, height);
    scene->Step(0);
    return scene;
}

// Where a point of the tree frame shows, in pixels, through the renderer's own matrix; none
// behind the camera.
std::optional<std::array<float, 2>> Project(const WebScene& scene, std::array<float, 3> at,
                                            int width, int height) {
    const std::array<float, 16> m = scene.ViewProjection();
    float clip[4];
    for (int column = 0; column < 4; ++column) {
        clip[column] = at[0] * m[static_cast<std::size_t>(column)] +
                       at[1] * m[static_cast<std::size_t>(4 + column)] +
                       at[2] * m[static_cast<std::size_t>(8 + column)] +
                       m[static_cast<std::size_t>(12 + column)];
    }
    if (clip[3] <= 0) {
        return std::nullopt;
    }
    return std::array<float, 2>{(clip[0] / clip[3] + 1) / 2 * static_cast<float>(width),
                                (1 - clip[1] / clip[3]) / 2 * static_cast<float>(height)};
}

std::array<float, 3> CardAt(const WebScene& scene, std::size_t card) {
    const std::vector<float>& cards = scene.Cards();
    return {cards[card * 4], cards[card * 4 + 1], cards[card * 4 + 2]};
}

// The card's box (1.8 x 0.45 x 0.3, turned a quarter for the half-turned graph) lies whole in
// the window.
bool CardWhole(const WebScene& scene, std::size_t card, int width, int height) {
    const std::array<float, 3> middle = CardAt(scene, card);
    const bool turned = scene.HalfTurned();
    const float half[3] = {turned ? 0.15f : 0.9f, 0.225f, turned ? 0.9f : 0.15f};
    for (int corner = 0; corner < 8; ++corner) {
        const auto at = Project(scene,
                                {middle[0] + (corner & 1 ? half[0] : -half[0]),
                                 middle[1] + (corner & 2 ? half[1] : -half[1]),
                                 middle[2] + (corner & 4 ? half[2] : -half[2])},
                                width, height);
        if (!at || (*at)[0] < 0 || (*at)[0] > static_cast<float>(width) || (*at)[1] < 0 ||
            (*at)[1] > static_cast<float>(height)) {
            return false;
        }
    }
    return true;
}

double ShareOfCardsInWindow(const WebScene& scene, int width, int height) {
    std::size_t inside = 0;
    for (std::size_t card = 0; card < scene.CardCount(); ++card) {
        const auto at = Project(scene, CardAt(scene, card), width, height);
        inside += at && (*at)[0] >= 0 && (*at)[0] <= static_cast<float>(width) && (*at)[1] >= 0 &&
                  (*at)[1] <= static_cast<float>(height);
    }
    return static_cast<double>(inside) / static_cast<double>(scene.CardCount());
}

struct Size {
    int width, height;
};
// A maximised window (where the graphs' own home views cut off the starting person), a tiled
// one, and one taller than wide.
constexpr Size kSizes[] = {{1600, 896}, {526, 418}, {640, 900}};

TEST(PageDrag, TheGraphFollowsThePointer) {
    const PersonArray& tellwyns = Tellwyns();
    const std::int32_t corvel = PersonNamed(tellwyns, "Corvel", "Tellwyn");
    struct Case {
        std::string what;
        PageRequest request;
    } cases[] = {
        {"ancestor", Request(tellwyns, corvel, GraphType::Ancestor, 4)},
        {"descendant", Request(tellwyns, corvel, GraphType::Descendant, 4)},
        {"bloodline", Request(tellwyns, corvel, GraphType::Bloodline, 4)},
        {"royal92 bloodline 20/20", Request(Royals(), 0, GraphType::Bloodline, 20)},
    };
    for (const Case& c : cases) {
        for (const Size size : kSizes) {
            if (c.request.persons == &Royals() && size.width != kSizes[0].width) {
                continue;  // one size is enough for the largest graph
            }
            const std::string what = c.what + " at " + std::to_string(size.width);
            std::unique_ptr<WebScene> scene = OpenPage(c.request, size.width, size.height);
            const std::size_t card = scene->StartCards().at(0);
            const auto before = Project(*scene, CardAt(*scene, card), size.width, size.height);
            ASSERT_TRUE(before) << what;
            // Ten pixels right and then ten down, in moves of one pixel and of ten.
            const int x = size.width / 2;
            const int y = size.height / 2;
            scene->MouseDown(x, y);
            for (int step = 1; step <= 10; ++step) {
                scene->MouseMove(x + step, y);
            }
            scene->MouseMove(x + 10, y + 10);
            scene->MouseUp();
            const auto after = Project(*scene, CardAt(*scene, card), size.width, size.height);
            ASSERT_TRUE(after) << what;
            EXPECT_GE((*after)[0] - (*before)[0], 8) << what;
            EXPECT_LE((*after)[0] - (*before)[0], 12) << what;
            EXPECT_GE((*after)[1] - (*before)[1], 8) << what;
            EXPECT_LE((*after)[1] - (*before)[1], 12) << what;
        }
    }
}

TEST(PageDrag, MovesGatheredIntoOneJumpCountWholeAndTheHalfTurnedGraphStays) {
    const PersonArray& tellwyns = Tellwyns();
    const std::int32_t corvel = PersonNamed(tellwyns, "Corvel", "Tellwyn");
    const Size size = kSizes[0];
    std::unique_ptr<WebScene> scene =
        OpenPage(Request(tellwyns, corvel, GraphType::Bloodline, 4), size.width, size.height);
    const std::size_t card = scene->StartCards().at(0);
    const auto before = Project(*scene, CardAt(*scene, card), size.width, size.height);
    scene->MouseDown(600, 400);
    scene->MouseMove(450, 400);  // a slow frame's 150 pixels in one move
    scene->MouseUp();
    const auto after = Project(*scene, CardAt(*scene, card), size.width, size.height);
    EXPECT_NEAR((*after)[0] - (*before)[0], -150, 8);

    std::unique_ptr<WebScene> turned = OpenPage(
        Request(tellwyns, corvel, GraphType::AncestorHalfTurned, 4), size.width, size.height);
    const std::size_t turnedCard = turned->StartCards().at(0);
    const auto still = Project(*turned, CardAt(*turned, turnedCard), size.width, size.height);
    turned->MouseDown(600, 400);
    turned->MouseMove(640, 430);
    turned->MouseUp();
    const auto moved = Project(*turned, CardAt(*turned, turnedCard), size.width, size.height);
    EXPECT_EQ((*still)[0], (*moved)[0]);
    EXPECT_EQ((*still)[1], (*moved)[1]);
}

TEST(FirstView, ShowsTheStartingPersonWholeAndMostOfTheGraph) {
    const PersonArray& tellwyns = Tellwyns();
    const PersonArray& royals = Royals();
    const std::int32_t corvel = PersonNamed(tellwyns, "Corvel", "Tellwyn");
    const std::int32_t linden = PersonNamed(tellwyns, "Linden", "Tellwyn");
    const std::int32_t victoria = PersonNamed(royals, "Victoria", "Hanover");
    const std::int32_t elizabeth = PersonNamed(royals, "Elizabeth_II Alexandra Mary", "Windsor");
    struct Case {
        std::string what;
        PageRequest request;
    } cases[] = {
        {"Corvel, half-turned", Request(tellwyns, corvel, GraphType::AncestorHalfTurned, 4)},
        {"Corvel, ancestor", Request(tellwyns, corvel, GraphType::Ancestor, 4)},
        {"Corvel, descendant", Request(tellwyns, corvel, GraphType::Descendant, 4)},
        {"Corvel, bloodline", Request(tellwyns, corvel, GraphType::Bloodline, 4)},
        {"Linden, bloodline", Request(tellwyns, linden, GraphType::Bloodline, 4)},
        {"Linden, ancestor", Request(tellwyns, linden, GraphType::Ancestor, 4)},
        {"royal92 bloodline 12/12", Request(royals, 0, GraphType::Bloodline, 12)},
        {"royal92 bloodline 999/999, each person once",
         Request(royals, 0, GraphType::Bloodline, 999, true)},
        {"Victoria to Elizabeth II",
         Request(royals, victoria, GraphType::Bloodline, 4, false, elizabeth)},
    };
    for (const Case& c : cases) {
        for (const Size size : kSizes) {
            const std::string what = c.what + " at " + std::to_string(size.width);
            std::unique_ptr<WebScene> scene = OpenPage(c.request, size.width, size.height);
            const std::vector<std::size_t> start = scene->StartCards();
            ASSERT_FALSE(start.empty()) << what;
            EXPECT_TRUE(std::any_of(start.begin(), start.end(), [&](std::size_t card) {
                return CardWhole(*scene, card, size.width, size.height);
            })) << what;
            EXPECT_GE(ShareOfCardsInWindow(*scene, size.width, size.height), 0.5) << what;
        }
    }
}

}  // namespace
