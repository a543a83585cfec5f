/*
 * Checks the path from a mesh file through the builder to finished meshes, then the smaller copies
 * made of an image, and last the shape of the program's own mesh files. A builder loads one file
 * and can then make several meshes, which share one geometry but hold their own scale and group
 * colours. Failures come back as codes, with the text in LastError. The last test runs once for
 * each listed file and works from the box around all its vertices.
 */
#include "rm/mesh.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kSearchPath = {RM_TEST_DATA};

TEST(RmMeshBuilder, LoadsGroupsPositionsAndTextureCoordinatesAsWritten) {
    rm::MeshBuilder builder;
    ASSERT_EQ(builder.Load("two_quads.x", kSearchPath), rm::kOk) << builder.LastError();
    std::shared_ptr<rm::Mesh> mesh;
    ASSERT_EQ(builder.CreateMesh(mesh), rm::kOk);
    // Groups() holds a mesh's own looks and Geometry() the shared shape; one index names the same
    // group in both.
    ASSERT_EQ(mesh->Groups().size(), 2u);
    ASSERT_EQ(mesh->Geometry().groups.size(), 2u);
    const rm::MeshGroupGeometry& label = mesh->Geometry().groups[0];
    ASSERT_EQ(label.indices.size(), 6u);
    EXPECT_EQ(mesh->Groups()[0].color, (rm::Color{1, 1, 1, 1}));
    EXPECT_EQ(mesh->Groups()[1].color, (rm::Color{0.2f, 0.4f, 0.6f, 1}));
    // The first triangle of the label face, in the file's order and coordinates.
    const rm::MeshVertex& a = label.vertices[label.indices[0]];
    const rm::MeshVertex& b = label.vertices[label.indices[1]];
    const rm::MeshVertex& c = label.vertices[label.indices[2]];
    EXPECT_EQ(a.position, (rm::Vector{-1, -0.5f, -0.1f}));
    EXPECT_EQ(b.position, (rm::Vector{-1, 0.5f, -0.1f}));
    EXPECT_EQ(c.position, (rm::Vector{1, 0.5f, -0.1f}));
    EXPECT_EQ(a.u, 0);
    EXPECT_EQ(a.v, 1);
    EXPECT_EQ(c.u, 1);
    EXPECT_EQ(c.v, 0);
    // The normal agrees with the winding: the cross product of b - a and c - a is (0, 0, -2).
    EXPECT_EQ(a.normal, (rm::Vector{0, 0, -1}));
}

TEST(RmMeshBuilder, MeshesShareTheShapeAndKeepTheirOwnLooks) {
    rm::MeshBuilder builder;
    ASSERT_EQ(builder.Load("two_quads.x", kSearchPath), rm::kOk);
    // Called after Load, this overrides the file's colours in the meshes made next, so group 1 is
    // red below and not (0.2, 0.4, 0.6).
    builder.SetColorRGB(1, 0, 0);
    std::shared_ptr<rm::Mesh> first;
    std::shared_ptr<rm::Mesh> second;
    builder.CreateMesh(first);
    builder.CreateMesh(second);
    EXPECT_EQ(first->SharedGeometry(), second->SharedGeometry());
    // Scales multiply by component: (2, -1, 1) and then (1, 3, 1) give (2, -3, 1).
    first->Scale(2, -1, 1);
    first->Scale(1, 3, 1);
    EXPECT_EQ(first->GetScale(), (rm::Vector{2, -3, 1}));
    EXPECT_EQ(second->GetScale(), (rm::Vector{1, 1, 1}));
    first->SetGroupColor(1, {0, 1, 0, 1});
    EXPECT_EQ(second->Groups()[1].color, (rm::Color{1, 0, 0, 1}));
    // With two groups, index 2 is the first one out of range.
    EXPECT_EQ(first->SetGroupTexture(2, nullptr), rm::kBadValue);
}

// One builder meets the failures in turn, so each failed Load must replace the previous LastError.
TEST(RmMeshBuilder, MissingAndBrokenFiles) {
    rm::MeshBuilder builder;
    std::shared_ptr<rm::Mesh> mesh;
    EXPECT_EQ(builder.CreateMesh(mesh), rm::kBadObject);
    EXPECT_EQ(builder.Load("no_such_mesh.x", kSearchPath), rm::kFileNotFound);
    EXPECT_EQ(builder.LastError(), "\"no_such_mesh.x\" was not found");
    EXPECT_EQ(builder.Load("broken.x", kSearchPath), rm::kBadFile);
    EXPECT_NE(builder.LastError().find("broken.x"), std::string::npos) << builder.LastError();
    EXPECT_NE(builder.LastError().find("Line 13: Unexpected end of file"), std::string::npos)
        << builder.LastError();
}

}  // namespace

#include "rm/mip_levels.h"

namespace {

TEST(RmMipLevels, HalveDownToOneTexelAndKeepSeeThroughPartsClean) {
    // 4 x 2: a white and a blue block side by side, one black (see-through) texel.
    const std::vector<std::uint32_t> image = {0xFFFFFFFF, 0xFFFFFFFF, 0xFF0000FF, 0xFF000000,
                                              0xFFFFFFFF, 0xFFFFFFFF, 0xFF0000FF, 0xFF0000FF};
    // The result leaves out the full-size image: 4 x 2 yields 2 x 1 and 1 x 1.
    const std::vector<rm::MipLevel> plain = rm::BuildMipLevels(image, 4, 2, std::nullopt);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].width, 2);
    EXPECT_EQ(plain[0].height, 1);
    EXPECT_EQ(plain[1].width, 1);
    EXPECT_EQ(plain[0].pixels[0], 0xFFFFFFFFu);
    // Three blues of 255 and one 0 average to 191.25, cut to 191, which is 0xBF.
    EXPECT_EQ(plain[0].pixels[1], 0xFF0000BFu) << "the black texel darkens the blue";

    // The key carries no alpha and still matches 0xFF000000. Only the three blue texels are
    // averaged, so the blue stays at 255.
    const std::vector<rm::MipLevel> keyed = rm::BuildMipLevels(image, 4, 2, 0x000000);
    EXPECT_EQ(keyed[0].pixels[1], 0xFF0000FFu) << "the see-through texel is left out";
    // With every texel left out there is nothing to average; the result must keep the key colour,
    // so that it stays see-through.
    const std::vector<rm::MipLevel> allKey =
        rm::BuildMipLevels(std::vector<std::uint32_t>(4, 0xFF000000), 2, 2, 0x000000);
    ASSERT_EQ(allKey.size(), 1u);
    EXPECT_EQ(allKey[0].pixels[0], 0xFF000000u);
}

}  // namespace

namespace {

// The program's own mesh files: convex solids whose every face winds clockwise seen from
// outside (or the renderer culls it), lines 0.1 long along their axis and centred, and a
// person card whose label face (group 0) is the one the camera sees first.
struct MeshFileCase {
    const char* file;
    int axis;  // the line's axis, or -1 for a person
};

class RmProgramMeshFiles : public ::testing::TestWithParam<MeshFileCase> {};

// Any axis other than 0 or 1 yields z, including the -1 of a person, so callers check the axis
// first.
float Coordinate(const rm::Vector& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

TEST_P(RmProgramMeshFiles, AreClosedOutwardFacingAndSizedForTheirJob) {
    const MeshFileCase& c = GetParam();
    rm::MeshBuilder builder;
    ASSERT_EQ(builder.Load(c.file, {VELKARO_MESHES}), rm::kOk) << builder.LastError();
    std::shared_ptr<rm::Mesh> mesh;
    ASSERT_EQ(builder.CreateMesh(mesh), rm::kOk);
    // The box starts inside out, so the first vertex sets both corners.
    rm::Vector low{1e9f, 1e9f, 1e9f};
    rm::Vector high{-1e9f, -1e9f, -1e9f};
    for (const auto& group : mesh->Geometry().groups) {
        for (const auto& v : group.vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
    }
    const rm::Vector centre = (low + high) * 0.5f;
    for (const auto& group : mesh->Geometry().groups) {
        for (std::size_t i = 0; i + 2 < group.indices.size(); i += 3) {
            const rm::Vector a = group.vertices[group.indices[i]].position;
            const rm::Vector b = group.vertices[group.indices[i + 1]].position;
            const rm::Vector d = group.vertices[group.indices[i + 2]].position;
            // Runs from the middle of the whole box to the middle of the triangle. In a convex
            // solid this points out through the face.
            const rm::Vector outward = (a + b + d) * (1.0f / 3) - centre;
            // The sign shows which way the winding faces. A triangle without area has a zero cross
            // product and fails too, as the test is strict.
            EXPECT_GT(rm::Dot(rm::Cross(b - a, d - a), outward), 0)
                << c.file << ": triangle " << i / 3 << " faces inwards";
        }
    }
    if (c.axis >= 0) {
        ASSERT_EQ(mesh->Groups().size(), 1u);
        EXPECT_NEAR(Coordinate(low, c.axis), -0.05f, 1e-6f) << c.file;
        EXPECT_NEAR(Coordinate(high, c.axis), 0.05f, 1e-6f) << c.file;
        for (int other = 0; other < 3; ++other) {
            if (other != c.axis) {
                EXPECT_LT(Coordinate(high, other) - Coordinate(low, other), 0.2f) << c.file;
                EXPECT_NEAR(Coordinate(centre, other), 0, 0.02f) << c.file;
            }
        }
    } else {
        ASSERT_EQ(mesh->Groups().size(), 2u);
        // The label face lies flat on the side the camera looks from, and shows the whole
        // 256 x 64 label the right way up.
        const auto& label = mesh->Geometry().groups[0];
        ASSERT_EQ(label.indices.size(), 6u);
        float minU = 1, maxU = 0, minV = 1, maxV = 0;
        for (const auto& v : label.vertices) {
            const rm::Vector p = v.position;
            // The label is on the lowest z side in individual1.x and on the lowest x side in the
            // other person file. Exact comparison works because low was picked from these same
            // floats.
            EXPECT_EQ(std::string(c.file) == "individual1.x" ? p.z : p.x,
                      std::string(c.file) == "individual1.x" ? low.z : low.x);
            minU = std::min(minU, v.u), maxU = std::max(maxU, v.u);
            minV = std::min(minV, v.v), maxV = std::max(maxV, v.v);
            // Must hold both ways: vertices at the card's top edge have v = 0, and no others do.
            EXPECT_EQ(v.v == 0, p.y == high.y) << "v runs down the label";
        }
        EXPECT_EQ(minU, 0);
        EXPECT_EQ(maxU, 1);
        EXPECT_EQ(minV, 0);
        EXPECT_EQ(maxV, 1);
    }
}

// The three lines cover each axis once. Another person file added here would be expected to have
// its label on the lowest x side.
INSTANTIATE_TEST_SUITE_P(Files, RmProgramMeshFiles,
                         ::testing::Values(MeshFileCase{"individual1.x", -1},
                                           MeshFileCase{"individual2.x", -1},
                                           MeshFileCase{"Child_Line.x", 1},
                                           MeshFileCase{"Marriage_Line.x", 2},
                                           MeshFileCase{"Sibling_Line.x", 0}));

}  // namespace
