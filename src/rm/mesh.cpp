/*
 * Keeps textures and meshes changeable while they are in use, and turns mesh files into shared
 * geometry. A load finds the file, has Assimp read it, gathers the triangles by material and then
 * replaces the builder's geometry and group colours. Each mesh made from the builder shares that
 * geometry but has its own copy of the groups. Setters that alter a texture's image or
 * transparency, or how a mesh is drawn, take a new change stamp, by which a reader can tell that
 * its copy is stale.
 */
#include "rm/mesh.h"

#include "rm/faults.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace rm {

Texture::Texture(int width, int height, std::vector<std::uint32_t> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

// The format is set here because the member's default is Argb32. The caller must pass width *
// height texels.
Texture::Texture(int width, int height, std::vector<std::uint16_t> rgb565)
    : m_width(width),
      m_height(height),
      m_format(TexelFormat::Rgb565),
      m_pixels565(std::move(rgb565)) {}

std::vector<std::uint32_t> Texture::Argb() const {
    if (m_format == TexelFormat::Argb32) {
        return m_pixels;
    }
    // Converts into a new vector and leaves the kept texels alone, so each call costs a full pass
    // over a 5-6-5 image. A pure red 0xF800 comes out as 0xFFFF0000.
    std::vector<std::uint32_t> argb(m_pixels565.size());
    std::transform(m_pixels565.begin(), m_pixels565.end(), argb.begin(), ArgbFromRgb565);
    return argb;
}

Result Texture::SetDecalTransparency(bool on) {
    RM_RETURN_IF_FAULT("Texture::SetDecalTransparency");
    m_decalTransparency = on;
    m_revision = NextChangeStamp();
    return kOk;
}

Result Texture::SetDecalTransparentColor(std::uint32_t rgb) {
    // Drops the top byte, so 0xFF00FF00 and 0x0000FF00 set the same colour: transparency is a
    // matter of RGB alone.
    m_transparentColor = rgb & 0xFFFFFF;
    m_revision = NextChangeStamp();
    return kOk;
}

Result Texture::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    // Checked before any member changes, so a refused call leaves the old image whole. A 4 x 2
    // image needs exactly 8 texels.
    if (!TexelCountFits(width, height, pixels.size())) {
        return kBadValue;
    }
    m_width = width;
    m_height = height;
    m_format = TexelFormat::Argb32;
    m_pixels = std::move(pixels);
    // Only the vector that matches m_format may hold texels. The smaller levels go too, since they
    // were averaged from the old image.
    m_pixels565 = {};
    m_smaller = {};
    m_revision = NextChangeStamp();
    return kOk;
}

Result Texture::SetPixels(int width, int height, std::vector<std::uint16_t> rgb565) {
    if (!TexelCountFits(width, height, rgb565.size())) {
        return kBadValue;
    }
    m_width = width;
    m_height = height;
    m_format = TexelFormat::Rgb565;
    m_pixels = {};
    m_pixels565 = std::move(rgb565);
    m_smaller = {};
    m_revision = NextChangeStamp();
    return kOk;
}

Result Texture::SetPixels(int width, int height, std::vector<std::uint16_t> rgb565,
                          std::vector<MipLevel> smaller, std::optional<std::uint32_t> key) {
    // Has to come first: the plain overload empties m_smaller, so levels stored before it would be
    // lost. When it fails, the old image, levels and key all stay.
    if (const Result r = SetPixels(width, height, std::move(rgb565)); Failed(r)) {
        return r;
    }
    m_smaller = std::move(smaller);
    m_smallerKey = key;
    return kOk;
}

Result Texture::SetDecalSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) {
        return kBadValue;
    }
    m_decalWidth = width;
    m_decalHeight = height;
    // Switches DecalWidth and DecalHeight from the size derived from the texels to this one. The
    // revision stays as it is, because it covers only the image and its transparency.
    m_decalSizeSet = true;
    return kOk;
}

void Mesh::SetLineWhenThin(bool on) {
    m_lineWhenThin = on;
    m_stamp = NextChangeStamp();
}

void Mesh::SetPointWhenSmall(bool on, Color far) {
    m_pointWhenSmall = on;
    m_farColor = far;
    m_stamp = NextChangeStamp();
}

Result Mesh::Scale(float x, float y, float z) {
    RM_RETURN_IF_FAULT("Mesh::Scale");
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return kBadValue;
    }
    // Factors build up over calls: 2 and then 3 gives 6. A factor of 0 is accepted and sticks, as
    // no later factor can bring that axis back.
    m_scale = {m_scale.x * x, m_scale.y * y, m_scale.z * z};
    m_stamp = NextChangeStamp();
    return kOk;
}

Result Mesh::SetGroupTexture(int group, std::shared_ptr<Texture> texture) {
    RM_RETURN_IF_FAULT("Mesh::SetGroupTexture");
    // The negative test comes before the cast, which would turn -1 into a huge index. A null
    // texture is accepted and leaves the group without one.
    if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size()) {
        return kBadValue;
    }
    m_groups[static_cast<std::size_t>(group)].texture = std::move(texture);
    m_stamp = NextChangeStamp();
    return kOk;
}

Result Mesh::SetGroupColor(int group, Color color) {
    if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size()) {
        return kBadValue;
    }
    m_groups[static_cast<std::size_t>(group)].color = color;
    m_stamp = NextChangeStamp();
    return kOk;
}

namespace {

// Tries the name as given, then each folder in order, and the first hit wins. A name with a folder
// in it, such as "a/b.x", is not searched for further. An empty result means not found; passing an
// error code keeps file system errors from throwing.
std::string FindFile(const std::string& name, const std::vector<std::string>& searchPath) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_regular_file(name, error)) {
        return name;
    }
    if (fs::path(name).has_parent_path()) {
        return {};
    }
    for (const std::string& folder : searchPath) {
        const fs::path candidate = fs::path(folder) / name;
        if (fs::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    return {};
}

Vector ToVector(const aiVector3D& v) {
    return {v.x, v.y, v.z};
}

struct LoadedGroup {
    MeshGroupGeometry geometry;
    Color color;
};

// Adds the meshes of a node and its children, with the node transforms applied, to the
// groups of their materials.
void CollectNode(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent,
                 std::map<unsigned, LoadedGroup>& groups) {
    const aiMatrix4x4 transform = parent * node.mTransformation;
    aiMatrix3x3 normalTransform(transform);
    // The inverse transpose keeps normals at right angles to their faces when a node scales its
    // axes unequally. It can change their length, hence the Normalize below.
    normalTransform.Inverse().Transpose();
    for (unsigned m = 0; m < node.mNumMeshes; ++m) {
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[m]];
        LoadedGroup& loaded = groups[mesh.mMaterialIndex];
        MeshGroupGeometry& group = loaded.geometry;
        // Meshes with the same material share one vertex list, while each numbers its own vertices
        // from 0. Taken before the vertices are added, this offset corrects the indices: with 24
        // vertices already there, index 2 becomes 26.
        const auto base = static_cast<std::uint32_t>(group.vertices.size());
        for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
            MeshVertex vertex;
            vertex.position = ToVector(transform * mesh.mVertices[v]);
            if (mesh.HasNormals()) {
                aiVector3D normal = normalTransform * mesh.mNormals[v];
                normal.Normalize();
                vertex.normal = ToVector(normal);
            }
            if (mesh.HasTextureCoords(0)) {
                vertex.u = mesh.mTextureCoords[0][v].x;
                vertex.v = mesh.mTextureCoords[0][v].y;
            }
            group.vertices.push_back(vertex);
        }
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            if (face.mNumIndices != 3) {
                continue;  // points and lines are not drawn
            }
            for (unsigned i = 0; i < 3; ++i) {
                group.indices.push_back(base + face.mIndices[i]);
            }
        }
        if (mesh.mMaterialIndex < scene.mNumMaterials) {
            aiColor4D diffuse;
            if (aiGetMaterialColor(scene.mMaterials[mesh.mMaterialIndex], AI_MATKEY_COLOR_DIFFUSE,
                                   &diffuse) == aiReturn_SUCCESS) {
                loaded.color = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
            }
        }
    }
    for (unsigned c = 0; c < node.mNumChildren; ++c) {
        CollectNode(scene, *node.mChildren[c], transform, groups);
    }
}

}  // namespace

Result MeshBuilder::Load(const std::string& name, const std::vector<std::string>& searchPath) {
    RM_RETURN_IF_FAULT("MeshBuilder::Load");
    const std::string path = FindFile(name, searchPath);
    if (path.empty()) {
        m_lastError = "\"" + name + "\" was not found";
        return kFileNotFound;
    }
    // Keeps the file's left-handed coordinates, texture coordinates and winding as written.
    const aiScene* scene =
        aiImportFile(path.c_str(), aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                       aiProcess_ConvertToLeftHanded);
    if (!scene || !scene->mRootNode) {
        m_lastError = "\"" + path + "\": " + aiGetErrorString();
        return kBadFile;
    }
    // Ordered by material index, which fixes the group numbers that Mesh's setters take: if only
    // materials 0 and 2 are used, they become groups 0 and 1.
    std::map<unsigned, LoadedGroup> groups;
    CollectNode(*scene, *scene->mRootNode, aiMatrix4x4(), groups);
    // The scene can go now, as CollectNode has copied all it needs out of it.
    aiReleaseImport(scene);
    if (groups.empty()) {
        m_lastError = "\"" + path + "\" holds no mesh";
        return kBadFile;
    }
    auto geometry = std::make_shared<MeshGeometry>();
    // Reached only once the load has succeeded, so after a failed one CreateMesh still gives the
    // previous shape. The loop fills both lists together, as a group's colour and its geometry are
    // matched by index.
    m_groups.clear();
    for (auto& [material, loaded] : groups) {
        geometry->groups.push_back(std::move(loaded.geometry));
        m_groups.push_back(MeshGroup{loaded.color, nullptr});
    }
    // Replaces the pointer and not the geometry behind it, so meshes made from an earlier load
    // keep their shape.
    m_geometry = std::move(geometry);
    m_lastError.clear();
    return kOk;
}

Result MeshBuilder::SetColorRGB(float red, float green, float blue) {
    RM_RETURN_IF_FAULT("MeshBuilder::SetColorRGB");
    for (MeshGroup& group : m_groups) {
        // Reaches only meshes created afterwards, since existing ones hold their own copies. It
        // also makes the groups opaque, and the next successful Load overwrites these colours with
        // the file's.
        group.color = {red, green, blue, 1.0f};
    }
    return kOk;
}

Result MeshBuilder::CreateMesh(std::shared_ptr<Mesh>& mesh) const {
    RM_RETURN_IF_FAULT("MeshBuilder::CreateMesh");
    if (!m_geometry) {
        return kBadObject;
    }
    mesh = std::make_shared<Mesh>(m_geometry, m_groups);
    return kOk;
}

}  // namespace rm
