// Draws a retained-mode scene with OpenGL 3.3 core into whatever framebuffer is bound.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rm/frame.h"
#include "rm/gl/gl_api.h"
#include "rm/mesh.h"

namespace rm::gl {

// What the viewport adds to the camera: clipping distances and the field (the half size of
// the view at distance 1 along the shorter side of the image).
struct ViewSettings {
    float front = 1.0f;
    float back = 100.0f;
    float field = 0.5f;
};

class Renderer {
public:
    explicit Renderer(const Api& api) : m_api(api) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders; false with `error` on failure. Needs a current context.
    bool Initialize(std::string& error);
    // Clears to the scene frame's background and draws everything below it as the camera
    // sees it, into a `width` x `height` framebuffer.
    Result Render(const Frame& scene, const Frame& camera, const ViewSettings& view, int width,
                  int height);
    // Frees GPU copies of meshes and textures that nobody holds any more.
    void ReleaseUnused();

private:
    struct GpuGroup {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        unsigned revision = 0;
        std::vector<GpuGroup> groups;
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        unsigned revision = 0;
    };
    struct DrawContext;

    void DrawFrame(const Frame& frame, const Matrix& parentWorld, DrawContext& context);
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Matrix& world,
                  DrawContext& context);
    void DrawDecal(const std::shared_ptr<const Texture>& texture, const Matrix& world,
                   DrawContext& context);
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    GLuint Upload(const std::shared_ptr<const Texture>& texture);
    void FreeMesh(GpuMesh& mesh);

    const Api& m_api;
    GLuint m_program = 0;
    GLint m_matrixLocation = -1;
    GLint m_colorLocation = -1;
    GLint m_ambientLocation = -1;
    GLint m_useTextureLocation = -1;
    GLint m_decalLocation = -1;
    GLint m_transparentLocation = -1;
    GLint m_imageLocation = -1;
    GpuGroup m_decalQuad;
    std::map<const Mesh*, GpuMesh> m_meshes;
    std::map<const Texture*, GpuTexture> m_textures;
};

// The projection for a left-handed view into OpenGL's clip space (row-vector form).
Matrix ProjectionMatrix(const ViewSettings& view, int width, int height);

}  // namespace rm::gl
