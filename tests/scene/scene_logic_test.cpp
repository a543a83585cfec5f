// The 3D graph's pure rules: device choice, line placement, extent and home values, and how
// the overlay writes numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/gcvt_format.h"
#include "graph_lines.h"
#include "layout/document_data.h"
#include "layout/graph_layout.h"
#include "outcome_testing.h"
#include "rm/math.h"
#include "rm/mesh.h"
#include "scene/card_look.h"
#include "scene/device_choice.h"
#include "scene/scene_geometry.h"
#include "scene/scene_memory.h"
#include "scene/shared_labels.h"

namespace {

// The identifier differs from the name by its prefix, so a test can tell which of the two it got.
// By default a device renders at 16, 24 and 32 bits.
rm::DeviceInfo Device(const std::string& name, bool hardware, bool mono = false,
                      std::vector<int> depths = {16, 24, 32}) {
    return {name, "id:" + name, hardware, mono ? rm::ColorModel::Mono : rm::ColorModel::Rgb,
            std::move(depths)};
}

TEST(DeviceChoice, KeepsFiveUsableDevicesAndPrefersHardwareThenMono) {
    // `names` are the devices kept, in the order listed, and `current` is an index into them, or
    // -1 when none is left. In the case of seven devices the limit comes before the choice: f and
    // g are hardware, but they are sixth and seventh, so the software device a stays current.
    struct Case {
        const char* what;
        std::vector<rm::DeviceInfo> devices;
        int displayBits;
        std::vector<std::string> names;
        int current;
    } cases[] = {
        {"names with Ramp or Ref are never offered",
         {Device("Ramp Emulation", false), Device("Reference Rasterizer", true)},
         32,
         {},
         -1},
        {"no device renders at the display's depth",
         {Device("llvmpipe", false, false, {16, 32})},
         24,
         {},
         -1},
        {"a depth of 0 matches nothing", {Device("llvmpipe", false)}, 0, {}, -1},
        {"the first five of seven",
         {Device("a", false), Device("b", false), Device("c", false), Device("d", false),
          Device("e", false), Device("f", true), Device("g", true)},
         16,
         {"a", "b", "c", "d", "e"},
         0},
        {"the second of two hardware devices is mono",
         {Device("hw1", true), Device("hw2", true, true)},
         32,
         {"hw1", "hw2"},
         1},
        {"hardware listed after software wins",
         {Device("sw", false), Device("hw", true)},
         32,
         {"sw", "hw"},
         1},
        {"software after hardware never wins, mono or not",
         {Device("hw", true), Device("sw", false, true)},
         32,
         {"hw", "sw"},
         0},
        {"a mono software device beats an earlier RGB one",
         {Device("sw1", false), Device("sw2", false, true), Device("sw3", false, true)},
         32,
         {"sw1", "sw2", "sw3"},
         1},
    };
    for (const Case& c : cases) {
        const DriverTable table = ChooseDrivers(c.devices, c.displayBits);
        EXPECT_EQ(table.names, c.names) << c.what;
        EXPECT_EQ(table.current, c.current) << c.what;
        // Names and identifiers run in parallel, one of each for a device.
        ASSERT_EQ(table.identifiers.size(), table.names.size()) << c.what;
    }
    // Only the name is cut, so a device with a long name can still be found by its identifier.
    const DriverTable cut = ChooseDrivers({Device(std::string(60, 'x'), false)}, 32);
    EXPECT_EQ(cut.names, (std::vector<std::string>{std::string(49, 'x')})) << "49 bytes kept";
    EXPECT_EQ(cut.identifiers[0], "id:" + std::string(60, 'x')) << "the identifier is whole";
}

// The expected values are products such as 1.1 * 0.5, which floats hold only roughly, so they are
// compared within 1e-4.
void ExpectNear(rm::Vector actual, rm::Vector expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(LinePlacement, FollowsThePlacementTable) {
    struct Case {
        const char* what;
        GraphType graphType;
        CGraphRelationship line;
        LineMesh mesh;
        rm::Vector position;
        rm::Vector scale;
    } cases[] = {
        {"half-turned child line",
         GraphType::AncestorHalfTurned,
         Line('C', 0, 1, 0, 0, 0, 0),
         LineMesh::Child,
         {0, 0.55f, 0},
         {1, 1.0f, 1}},
        {"half-turned child line whose first end lies below: scaled negative as it comes",
         GraphType::AncestorHalfTurned,
         Line('C', 0, 0, 0, 0, 1, 0),
         LineMesh::Child,
         {0, 0.55f, 0},
         {1, -21.0f, 1}},
        {"half-turned marriage line from the third generation up: offset by its z slot",
         GraphType::AncestorHalfTurned,
         Line('M', 0, 3, -1, 0, 3, 0),
         LineMesh::Marriage,
         {0, 2.85f, -1},
         {1, 1, 2.0f}},
        {"half-turned marriage line in generation 2: no offset",
         GraphType::AncestorHalfTurned,
         Line('M', 0, 2, -1, 0, 2, 0),
         LineMesh::Marriage,
         {0, 2.2f, -1},
         {1, 1, 2.0f}},
        {"half-turned lines stand at the first end's unscaled x",
         GraphType::AncestorHalfTurned,
         Line('C', 3, 1, 0, 3, 0, 0),
         LineMesh::Child,
         {3, 0.55f, 0},
         {1, 1.0f, 1}},
        {"descendant sibling line",
         GraphType::Descendant,
         Line('S', 0, -1, 0, 2, -1, 0),
         LineMesh::Sibling,
         {2.1f, -1.1f, 0},
         {22.0f, 1, 1}},
        {"descendant straight child line",
         GraphType::Descendant,
         Line('C', 1, 0, 0, 1, -1, 0),
         LineMesh::Child,
         {2.1f, -0.55f, 0},
         {1, 1.0f, 1}},
        {"ancestor marriage line",
         GraphType::Ancestor,
         Line('M', 0, 1, 1, 0, 1, 0),
         LineMesh::Marriage,
         {-0.4f, 1.6f, 0.25f},
         {1, 1, 4.0f}},
    };
    for (const Case& c : cases) {
        const std::optional<LinePlacement> place =
            PlaceRelationship(c.line, c.graphType, GetSceneScale(c.graphType, 1, 1, 1));
        // A refused line has no placement to look into, so the test stops here.
        ASSERT_TRUE(place) << c.what;
        EXPECT_EQ(place->mesh, c.mesh) << c.what;
        EXPECT_FALSE(place->rotated) << c.what;
        ExpectNear(place->position, c.position, c.what);
        ExpectNear(place->scale, c.scale, c.what);
    }
}

// The layouts write a child line's first end at the child and its second at the parent.
TEST(LinePlacement, SlantedChildLineRisesFromTheChildToTheParent) {
    // The child at (2, -1) stands at (4.2, -1.1) in the scene and the parent at the origin, which
    // puts the middle at (2.1, -0.55).
    const std::optional<LinePlacement> place =
        PlaceRelationship(Line('C', 2, -1, 0, 0, 0, 0), GraphType::Descendant,
                          GetSceneScale(GraphType::Descendant, 1, 1, 1));
    ASSERT_TRUE(place);
    ASSERT_TRUE(place->rotated);
    ExpectNear(place->position, {2.1f, -0.55f, 0}, "the middle of the two ends");
    const float d = std::hypot(4.2f, 0.1f);  // the gap less the allowance of 1 in y
    EXPECT_NEAR(place->scale.y, d * 10, 1e-3f);
    // The angle is measured from the upright: asin(4.2 / d) is about 1.55, so this line lies
    // almost flat.
    EXPECT_NEAR(place->angle, std::asin(4.2f / d), 1e-4f);
    // The child lies to the right and below: the axis rises to the left.
    const rm::Vector axis =
        rm::Matrix::Rotation({0, 0, 1}, place->angle).TransformDirection({0, 1, 0});
    // The sign of the product tells the slant whichever way the axis points along the line:
    // negative means from lower right to upper left.
    EXPECT_LT(axis.x * axis.y, 0) << "axis (" << axis.x << ", " << axis.y << ")";
}

// On the records the descendant and bloodline layouts really write, every slanted child
// line ends at the cards of the two persons it joins (a mirrored line crosses them).
TEST(LinePlacement, SlantedChildLinesOfRealLayoutsJoinParentAndChild) {
    VelkaroDocData document;
    GedcomImportSummary summary;
    std::string error;
    ASSERT_TRUE(
        Succeeded(document.ImportGedcomFile(VELKARO_TEST_DATA "/graph_family.ged", summary), error))
        << error;
    // Counts the lines checked, so that the test cannot pass by finding none.
    int slanted = 0;
    for (const GraphType graphType : {GraphType::Descendant, GraphType::Bloodline}) {
        // Each person is the starting person once for each graph type, which gives the layouts
        // many different shapes to write.
        for (const CPerson& start : document.m_persons) {
            // A reference, so the changes below reach the document's own settings, which
            // GraphLayout reads.
            C3DFilterDialogValue& settings = document.m_settings;
            settings.m_nGraphType = GraphTypeNumber(graphType);
            settings.m_nGenerationsAbove = 2;
            settings.m_nGenerationsBelow = 3;
            settings.m_strStartPerson = start.m_lastName + ",  " + start.m_firstName + "        " +
                                        std::to_string(start.m_number);
            document.SetGraph(GraphLayout(document.m_persons, document.m_settings).Run());
            // A y distance of 3 instead of 1 sets the generations further apart than in the tests
            // above.
            const SceneScale scale = GetSceneScale(graphType, 1, 3, 1);
            for (const CGraphRelationship& r : document.m_graphRelationships) {
                // Ends with the same x make an upright line, which needs no turning and says
                // nothing about the slant.
                if (r.m_kind != CGraphRelationship::kChild || r.m_x1 == r.m_x2) {
                    continue;
                }
                ++slanted;
                const std::optional<LinePlacement> place = PlaceRelationship(r, graphType, scale);
                ASSERT_TRUE(place);
                // The line's mesh runs along y, so turning the y axis by the placement's angle
                // gives the direction of the line.
                const rm::Vector axis =
                    rm::Matrix::Rotation({0, 0, 1}, place->angle).TransformDirection({0, 1, 0});
                // The mesh is 0.1 long before scaling: a scale of 42 makes a line of 4.2, and half
                // of that is 2.1 to each side of the middle.
                const float half = place->scale.y * 0.1f / 2;
                const float ends[2][2] = {
                    {place->position.x - axis.x * half, place->position.y - axis.y * half},
                    {place->position.x + axis.x * half, place->position.y + axis.y * half}};
                // The ends as the layout wrote them, brought to scene units with the same scale
                // that placed the line.
                const float persons[2][2] = {{r.m_x1 * scale.x, r.m_y1 * scale.y},
                                             {r.m_x2 * scale.x, r.m_y2 * scale.y}};
                // Each end within a card's reach (one scene unit) of its own person.
                const auto gap = [](const float* a, const float* b) {
                    return std::hypot(a[0] - b[0], a[1] - b[1]);
                };
                // Either end of the line may be the child's, so both pairings are tried and the
                // closer one counts.
                const float apart = std::min(gap(ends[0], persons[0]) + gap(ends[1], persons[1]),
                                             gap(ends[0], persons[1]) + gap(ends[1], persons[0]));
                // The two gaps are added, hence 2 for one unit at each end. A line slanted the
                // wrong way has the right middle and length, so only its ends give it away.
                EXPECT_LT(apart, 2.0f) << "type " << GraphTypeNumber(graphType) << ", start "
                                       << start.m_number << ": line from (" << r.m_x1 << ", "
                                       << r.m_y1 << ") to (" << r.m_x2 << ", " << r.m_y2 << ")";
            }
        }
    }
    EXPECT_GT(slanted, 10) << "the family has slanted child lines to check";
}

// A refusal is an empty result, not a line of some default kind. The half-turned graph has no
// sibling lines, X is no kind at all, and kinds are told apart by case, so a small c is not a
// child line.
TEST(LinePlacement, KindsWithoutALineAreRefused) {
    EXPECT_FALSE(PlaceRelationship(Line('S', 0, 0, 0, 1, 0, 0), GraphType::AncestorHalfTurned,
                                   GetSceneScale(GraphType::AncestorHalfTurned, 1, 1, 1)));
    EXPECT_FALSE(PlaceRelationship(Line('X', 0, 0, 0, 1, 0, 0), GraphType::Descendant,
                                   GetSceneScale(GraphType::Descendant, 1, 1, 1)));
    EXPECT_FALSE(PlaceRelationship(Line('c', 0, 0, 0, 1, 0, 0), GraphType::Ancestor,
                                   GetSceneScale(GraphType::Ancestor, 1, 1, 1)));
}

TEST(SceneExtentAndHome, ValuesPerGraphType) {
    // Half-turned, distances (1, 1, 1), persons over y 0..3 and z -1..1.
    SceneExtent turned;
    // Both points lie above y 0, yet the extent still begins at 0, because it takes in the origin.
    // The top is 3 * 1.1 = 3.3, and z from -1 to 1 becomes -2 to 2.
    turned.Include(0, 3, -1);
    turned.Include(0, 1, 1);
    turned.Scale(GetSceneScale(GraphType::AncestorHalfTurned, 1, 1, 1));
    EXPECT_FLOAT_EQ(turned.minY, 0) << "the extent starts at the origin";
    EXPECT_NEAR(turned.maxY, 3.3f, 1e-5f);
    EXPECT_FLOAT_EQ(turned.minZ, -2);
    EXPECT_FLOAT_EQ(turned.maxZ, 2);
    const HomeValues home = ComputeHomeValues(GraphType::AncestorHalfTurned, turned);
    // 66.25 is (3.3 + 2) * 12.5. The half-turned graph is looked at along x, so the distance is in
    // homeX and homeZ stays 0.
    EXPECT_NEAR(home.homeX, 66.25f, 1e-4f);
    EXPECT_NEAR(home.homeY, 1.98f, 1e-5f);
    EXPECT_FLOAT_EQ(home.homeZ, 0);
    EXPECT_FALSE(home.hasCenter);

    // An empty graph: only the constant terms.
    const HomeValues emptyTurned = ComputeHomeValues(GraphType::AncestorHalfTurned, SceneExtent{});
    // The same sum without any height: 2 * 12.5 = 25. The descendant graph below has this distance
    // in homeZ.
    EXPECT_FLOAT_EQ(emptyTurned.homeX, 25);
    const HomeValues empty = ComputeHomeValues(GraphType::Descendant, SceneExtent{});
    EXPECT_FLOAT_EQ(empty.homeZ, 25);
    EXPECT_FLOAT_EQ(empty.homeX, 0);
    EXPECT_FLOAT_EQ(empty.centerX, 0);

    // A descendant graph, wide: the horizontal span decides.
    SceneExtent wide;
    // One person is enough, since the origin is the other corner: x runs from 0 to 10 * 2.1 = 21
    // and y from -2.2 to 0.
    wide.Include(10, -2, 0);
    wide.Scale(GetSceneScale(GraphType::Descendant, 1, 1, 1));
    const HomeValues descendant = ComputeHomeValues(GraphType::Descendant, wide);
    // 184 for the width, against (2.2 + 2) * 12.5 = 52.5 for the height by the sum used above, so
    // the width sets the distance.
    EXPECT_NEAR(descendant.homeZ, (21 + 2) * 8.0f, 1e-3f);
    EXPECT_NEAR(descendant.centerX, 10.5f, 1e-5f);
    EXPECT_NEAR(descendant.centerY, -1.1f, 1e-5f);
    // The camera's home is not the centre: 9.45 is 0.45 of the width and -1.43 is 0.65 of the
    // height, while the centre is half of each.
    EXPECT_NEAR(descendant.homeX, 9.45f, 1e-5f);
    EXPECT_NEAR(descendant.homeY, -1.43f, 1e-5f);
}

TEST(GcvtFormat, FourSignificantDigitsAsTheOverlayWritesThem) {
    // The point stays even when no digit follows it, and exponents have at least three digits.
    // Rounding comes before the choice of form: 9999.6 becomes 10000, which has five digits and so
    // takes the exponent form. The halves tell rounding away from zero from rounding to even,
    // which would turn 12345 into 1.234e+004 and 1.0625 into 1.062.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {50, "50."},
        {0, "0."},
        {-3.25, "-3.25"},
        {1.23456, "1.235"},
        {1234, "1234."},
        {12346, "1.235e+004"},
        {10000, "1.e+004"},
        {9999.6, "1.e+004"},
        {0.0001234, "0.0001234"},
        {0.00001234, "1.234e-005"},
        {-0.5, "-0.5"},
        {60.123, "60.12"},
        {1e100, "1.e+100"},
        // Exact halves round away from zero.
        {12345, "1.235e+004"},
        {-12345, "-1.235e+004"},
        {0.03125, "0.03125"},
        {1.0625, "1.063"},
        {9999.5, "1.e+004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGcvt(c.value), c.text) << c.value;
    }
}

}  // namespace

namespace {

// A graph's memory is counted by its labels as well as its cards: a person placed many times
// shows one label.
TEST(SceneMemory, CardsOfOnePersonCostOneLabel) {
    GraphPersonArray persons;
    for (int i = 0; i < 100; ++i) {
        CGraphPerson p;
        // Runs from 1 to 50 and then again, never 0, as a card at x 0 has a label of its own.
        // Cards i and i + 50 share a place and, both being odd or both even, a name.
        p.m_x = static_cast<float>(i % 50 + 1);  // two cards at each place but the origin's
        p.m_strFirstName = "Anna";
        p.m_strLastName = i % 2 == 0 ? "Holm" : "Berg";
        persons.push_back(p);
    }
    EXPECT_EQ(DistinctLabelCount(persons), 2u);
    // Anna Holm is still shown by other cards elsewhere, so her card at the origin adds a third
    // label.
    persons[0].m_x = 0;  // the starting person's card looks different
    EXPECT_EQ(DistinctLabelCount(persons), 3u);
    // Now the same name as card 0 but away from the origin: it shares the label of the other Holm
    // cards, and Berg is still in use, so the count stays at 3.
    persons[1].m_strLastName = "Holm";  // ... even from the same person elsewhere
    persons[1].m_x = 7;
    EXPECT_EQ(DistinctLabelCount(persons), 3u);
    // Lines that only join into one key differently are different labels.
    persons[2].m_strFirstName = "An";
    // "An" and "naHolm" join into the same letters as "Anna" and "Holm", so a key made by plain
    // joining would miss this fourth label.
    persons[2].m_strLastName = "naHolm";
    EXPECT_EQ(DistinctLabelCount(persons), 4u);
    // The arguments are cards, lines and labels: 100 persons, 99 lines and the 4 labels counted
    // above.
    EXPECT_EQ(EstimatedGraphBytes(persons, 99), EstimatedSceneBytes(100, 99, 4));
    EXPECT_LT(EstimatedSceneBytes(1000000, 1000000, 3000), 2000000000u)
        << "royal92's bloodline over 999 generations";
    // The same cards and lines as before with a label for each card: the labels alone take the
    // estimate over the limit.
    EXPECT_GT(EstimatedSceneBytes(1000000, 1000000, 1000000), 2000000000u);
}

TEST(SceneMemory, TheBudgetCanBeSetInTheEnvironment) {
    // Taken before the variable is set, so the test expects to start without it. This is the value
    // that unusable settings must fall back to.
    const std::uint64_t machine = SceneMemoryBudget();
    EXPECT_LE(machine, 2000000000u);
    // The setting is in millions of bytes and may go beyond the 2,000,000,000 that limit the
    // machine's own value, as 3500 does. Zero, a negative number or a number with other text
    // behind it is ignored.
    const struct {
        const char* value;
        std::uint64_t budget;
    } cases[] = {{"1000", 1000000000u}, {"3500", 3500000000u}, {"", machine},
                 {"0", machine},        {"12x", machine},      {"-5", machine}};
    for (const auto& c : cases) {
        // The 1 replaces the value of the round before. Each call of SceneMemoryBudget has to read
        // the variable anew for this loop to work.
        setenv("VELKARO_GRAPH_MEMORY_MB", c.value, 1);
        EXPECT_EQ(SceneMemoryBudget(), c.budget) << '"' << c.value << '"';
    }
    // The environment belongs to the whole process, so a value left behind would change the budget
    // for tests that run later.
    unsetenv("VELKARO_GRAPH_MEMORY_MB");
}

// The card the window draws (its mesh file) is the card of the look table, which the web page
// draws from: a change to one without the other shows here, not only in the browser's test.
TEST(CardLook, TheCardMeshesAreTheCardOfTheLookTable) {
    for (const auto& [file, turned] :
         {std::pair{"individual1.x", false}, std::pair{"individual2.x", true}}) {
        rm::MeshBuilder builder({VELKARO_MESHES});
        ASSERT_EQ(builder.Load(file), rm::kOk) << file << ": " << builder.LastError();
        std::shared_ptr<rm::Mesh> mesh;
        ASSERT_EQ(builder.CreateMesh(mesh), rm::kOk);
        // Starts inside out, so the first vertex replaces each of the six limits.
        rm::Vector low{1e9f, 1e9f, 1e9f};
        rm::Vector high{-1e9f, -1e9f, -1e9f};
        for (const rm::MeshGroupGeometry& group : mesh->Geometry().groups) {
            for (const rm::MeshVertex& vertex : group.vertices) {
                low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y),
                       std::min(low.z, vertex.position.z)};
                high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y),
                        std::max(high.z, vertex.position.z)};
            }
        }
        // The half-turned graph's card is the same card turned a quarter about y.
        const float across = turned ? high.z : high.x;
        const float deep = turned ? high.x : high.z;
        EXPECT_FLOAT_EQ(across, kCardLook.halfWidth) << file;
        EXPECT_FLOAT_EQ(high.y, kCardLook.halfHeight) << file;
        EXPECT_FLOAT_EQ(deep, kCardLook.halfDepth) << file;
        // With the top checked above, this shows that the card is centred on y 0 and not merely of
        // the right height.
        EXPECT_FLOAT_EQ(-low.y, kCardLook.halfHeight) << file;
        // Its sides: the group without the label's texture.
        bool side = false;
        for (const rm::MeshGroup& group : mesh->Groups()) {
            const rm::Color& c = group.color;
            // The group with the label's texture is told by its red of nearly 1, so a side colour
            // in the look table must stay below 0.99 * 255, about 252, to be found here.
            if (c.red < 0.99f) {
                side = true;
                // Mesh files hold colours from 0 to 1 and the look table from 0 to 255; half a
                // step is allowed for rounding.
                EXPECT_NEAR(c.red * 255, kCardLook.side.r, 0.5) << file;
                EXPECT_NEAR(c.green * 255, kCardLook.side.g, 0.5) << file;
                EXPECT_NEAR(c.blue * 255, kCardLook.side.b, 0.5) << file;
            }
        }
        // Without this a mesh that had lost its side group would pass, since the loop would
        // compare nothing.
        EXPECT_TRUE(side) << file;
    }
}

}  // namespace
