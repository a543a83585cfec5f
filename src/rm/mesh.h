// Meshes, the textures on them, and the builder that loads meshes from .x files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rm/frame.h"
#include "rm/mip_levels.h"

namespace rm {

// How a texture keeps its texels: 0xAARRGGBB words, or 16-bit RGB 5-6-5 (no alpha: fully
// opaque), half the memory on the CPU and the device.
enum class TexelFormat { Argb32, Rgb565 };

// One texel from 5-6-5 to 0xAARRGGBB (each channel widened by repeating its top bits, as
// Qt and the graphics devices do) and back (the top bits of each channel).
inline std::uint32_t ArgbFromRgb565(std::uint16_t texel) {
    const std::uint32_t r = (texel >> 11) & 0x1F;
    const std::uint32_t g = (texel >> 5) & 0x3F;
    const std::uint32_t b = texel & 0x1F;
    return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}
inline std::uint16_t Rgb565FromArgb(std::uint32_t texel) {
    return static_cast<std::uint16_t>(((texel >> 8) & 0xF800) | ((texel >> 5) & 0x07E0) |
                                      ((texel >> 3) & 0x001F));
}

inline std::vector<std::uint16_t> Rgb565FromArgb(const std::vector<std::uint32_t>& texels) {
    std::vector<std::uint16_t> packed(texels.size());
    for (std::size_t i = 0; i < texels.size(); ++i) {
        packed[i] = Rgb565FromArgb(texels[i]);
    }
    return packed;
}

// Whether `count` texels make an image of `width` x `height` (both at least 1).
inline bool TexelCountFits(int width, int height, std::size_t count) {
    return width > 0 && height > 0 &&
           count == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// An image for a mesh face or a decal, rows top to bottom.
class Texture : public Visual {
public:
    Texture(int width, int height, std::vector<std::uint32_t> pixels);
    Texture(int width, int height, std::vector<std::uint16_t> rgb565);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TexelFormat Format() const { return m_format; }
    // The texels as kept: 0xAARRGGBB words (Argb32) or 5-6-5 (Rgb565); the other is empty.
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }
    const std::vector<std::uint16_t>& Pixels565() const { return m_pixels565; }
    // The texels as 0xAARRGGBB words, whichever way they are kept.
    std::vector<std::uint32_t> Argb() const;
    // Replaces the image (same size and format or not) and marks the texture changed.
    Result SetPixels(int width, int height, std::vector<std::uint32_t> pixels);
    Result SetPixels(int width, int height, std::vector<std::uint16_t> rgb565);
    // The same with the image's smaller copies made ahead (as BuildMipLevels makes them, with
    // `key` left out of the averages): the renderer takes them while the texture's own
    // transparency has that key, and makes its own otherwise.
    Result SetPixels(int width, int height, std::vector<std::uint16_t> rgb565,
                     std::vector<MipLevel> smaller, std::optional<std::uint32_t> key);
    const std::vector<MipLevel>& SmallerLevels() const { return m_smaller; }
    std::optional<std::uint32_t> SmallerLevelsKey() const { return m_smallerKey; }
    // The change stamp of the last change to the image or its transparency.
    std::uint64_t Revision() const { return m_revision; }

    // With decal transparency on, texels of the transparent colour are not drawn.
    Result SetDecalTransparency(bool on);
    bool DecalTransparency() const { return m_decalTransparency; }
    Result SetDecalTransparentColor(std::uint32_t rgb);
    std::uint32_t DecalTransparentColor() const { return m_transparentColor; }
    // A texture hung on a frame is drawn as a decal: a flat image facing the viewer, this
    // size in world units, with its top left corner at the frame's origin. Unless set, a
    // decal is 0.005 units a texel: about a pixel a texel at 50 units before a camera whose
    // view, 1,280 pixels wide, has the default field and its front plane at 8.
    Result SetDecalSize(float width, float height);
    float DecalWidth() const { return m_decalSizeSet ? m_decalWidth : m_width * 0.005f; }
    float DecalHeight() const { return m_decalSizeSet ? m_decalHeight : m_height * 0.005f; }

private:
    int m_width;
    int m_height;
    TexelFormat m_format = TexelFormat::Argb32;
    std::vector<std::uint32_t> m_pixels;
    std::vector<std::uint16_t> m_pixels565;
    std::vector<MipLevel> m_smaller;
    std::optional<std::uint32_t> m_smallerKey;
    bool m_decalTransparency = false;
    std::uint32_t m_transparentColor = 0;  // black
    float m_decalWidth = 1;
    float m_decalHeight = 1;
    bool m_decalSizeSet = false;
    std::uint64_t m_revision = NextChangeStamp();
};

struct MeshVertex {
    Vector position;
    Vector normal;
    float u = 0;
    float v = 0;
};

// The faces of one material: triangles, clockwise seen from the front.
struct MeshGroupGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The shape a mesh file describes; every mesh made from one load shares it, which lets the
// renderer draw them all in one go.
struct MeshGeometry {
    std::vector<MeshGroupGeometry> groups;
};

// What each mesh has of its own for a group: one colour and at most one texture.
struct MeshGroup {
    Color color;
    std::shared_ptr<Texture> texture;
};

class Mesh : public Visual {
public:
    Mesh(std::shared_ptr<const MeshGeometry> geometry, std::vector<MeshGroup> groups)
        : m_geometry(std::move(geometry)), m_groups(std::move(groups)) {}

    // Scales the mesh along its axes (negative factors mirror); scales multiply.
    Result Scale(float x, float y, float z);
    Vector GetScale() const { return m_scale; }
    Result SetGroupTexture(int group, std::shared_ptr<Texture> texture);
    Result SetGroupColor(int group, Color color);
    // A rod: while it is thinner than a pixel on screen, its untextured groups are drawn as a
    // line along the mesh's longest axis (a rod's triangles would fall between the pixels
    // and cost as much as a card's).
    void SetLineWhenThin(bool on);
    bool LineWhenThin() const { return m_lineWhenThin; }
    // A small solid: while it is under a few pixels across on screen, it is drawn as a point
    // of `far` (its first group's; nothing for the others) and out of sight it costs nothing.
    void SetPointWhenSmall(bool on, Color far = {});
    bool PointWhenSmall() const { return m_pointWhenSmall; }
    Color FarColor() const { return m_farColor; }
    const std::vector<MeshGroup>& Groups() const { return m_groups; }
    const MeshGeometry& Geometry() const { return *m_geometry; }
    const std::shared_ptr<const MeshGeometry>& SharedGeometry() const { return m_geometry; }
    // The change stamp of the last change to scale, colours or textures.
    std::uint64_t Stamp() const { return m_stamp; }

private:
    std::shared_ptr<const MeshGeometry> m_geometry;
    std::vector<MeshGroup> m_groups;
    Vector m_scale{1, 1, 1};
    bool m_lineWhenThin = false;
    bool m_pointWhenSmall = false;
    Color m_farColor;
    std::uint64_t m_stamp = NextChangeStamp();
};

// Loads a mesh description and hands out meshes made from it.
class MeshBuilder {
public:
    MeshBuilder() = default;
    // A builder that looks for files in these folders too (the root's search path).
    explicit MeshBuilder(std::vector<std::string> searchPath)
        : m_searchPath(std::move(searchPath)) {}

    Result Load(const std::string& name) { return Load(name, m_searchPath); }
    // Reads a text or binary .x file. `searchPath` lists folders for a name without a folder.
    // kFileNotFound when no such file is found, kBadFile when it cannot be read as a mesh;
    // LastError then says why (with the line for text files).
    Result Load(const std::string& name, const std::vector<std::string>& searchPath);
    // Colours every group.
    Result SetColorRGB(float red, float green, float blue);
    // A new mesh each call; kBadObject before a successful Load.
    Result CreateMesh(std::shared_ptr<Mesh>& mesh) const;
    const std::string& LastError() const { return m_lastError; }

private:
    std::vector<std::string> m_searchPath;
    std::shared_ptr<const MeshGeometry> m_geometry;
    std::vector<MeshGroup> m_groups;
    std::string m_lastError;
};

}  // namespace rm
