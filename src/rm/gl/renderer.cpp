#include "rm/gl/renderer.h"

#include <algorithm>
#include <cstddef>

namespace rm::gl {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 worldViewProjection;
out vec2 textureUv;
void main() {
    gl_Position = worldViewProjection * vec4(position, 1.0);
    textureUv = uv;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 textureUv;
uniform vec4 color;
uniform vec3 ambient;
uniform int useTexture;
uniform int decal;
uniform vec3 transparent;
uniform sampler2D image;
out vec4 fragment;
void main() {
    vec4 c = color;
    if (useTexture == 1) {
        vec4 texel = texture(image, textureUv);
        if (decal == 1 && all(lessThan(abs(texel.rgb - transparent), vec3(1.0 / 64.0)))) {
            discard;
        }
        c *= texel;
    }
    fragment = vec4(c.rgb * ambient, c.a);
}
)";

// Matrices are row-vector (p * M) and stored row by row; handed to GL untransposed they
// are the column-vector matrices GL expects.
void SetMatrix(const Api& api, GLint location, const Matrix& matrix) {
    float cells[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            cells[r * 4 + c] = matrix.At(r, c);
        }
    }
    api.UniformMatrix4fv(location, 1, GL_FALSE, cells);
}

GLuint Compile(const Api& api, GLenum type, const char* source, std::string& error) {
    const GLuint shader = api.CreateShader(type);
    api.ShaderSource(shader, 1, &source, nullptr);
    api.CompileShader(shader);
    GLint ok = GL_FALSE;
    api.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        api.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        error = std::string("a shader does not compile: ") + log;
        api.DeleteShader(shader);
        return 0;
    }
    return shader;
}

float Channel(std::uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
}

}  // namespace

struct Renderer::DrawContext {
    Matrix view;
    Matrix projection;
    Vector cameraRight;
    Vector cameraUp;
};

Matrix ProjectionMatrix(const ViewSettings& view, int width, int height) {
    const float shorter = static_cast<float>(std::max(1, std::min(width, height)));
    const float halfWidth = view.field * static_cast<float>(width) / shorter;
    const float halfHeight = view.field * static_cast<float>(height) / shorter;
    const float n = view.front;
    const float f = view.back;
    Matrix p;
    p.At(0, 0) = 1.0f / halfWidth;
    p.At(1, 1) = 1.0f / halfHeight;
    p.At(2, 2) = (f + n) / (f - n);
    p.At(2, 3) = 1.0f;
    p.At(3, 2) = -2.0f * f * n / (f - n);
    p.At(3, 3) = 0.0f;
    return p;
}

Renderer::~Renderer() {
    for (auto& [key, mesh] : m_meshes) {
        FreeMesh(mesh);
    }
    for (auto& [key, texture] : m_textures) {
        m_api.DeleteTextures(1, &texture.name);
    }
    if (m_decalQuad.vertexArray) {
        m_api.DeleteVertexArrays(1, &m_decalQuad.vertexArray);
        m_api.DeleteBuffers(1, &m_decalQuad.vertexBuffer);
    }
    if (m_program) {
        m_api.DeleteProgram(m_program);
    }
}

bool Renderer::Initialize(std::string& error) {
    const GLuint vertex = Compile(m_api, GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = vertex ? Compile(m_api, GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fragment) {
        if (vertex) {
            m_api.DeleteShader(vertex);
        }
        return false;
    }
    m_program = m_api.CreateProgram();
    m_api.AttachShader(m_program, vertex);
    m_api.AttachShader(m_program, fragment);
    m_api.LinkProgram(m_program);
    m_api.DeleteShader(vertex);
    m_api.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    m_api.GetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        m_api.GetProgramInfoLog(m_program, sizeof log - 1, nullptr, log);
        error = std::string("the shaders do not link: ") + log;
        return false;
    }
    m_matrixLocation = m_api.GetUniformLocation(m_program, "worldViewProjection");
    m_colorLocation = m_api.GetUniformLocation(m_program, "color");
    m_ambientLocation = m_api.GetUniformLocation(m_program, "ambient");
    m_useTextureLocation = m_api.GetUniformLocation(m_program, "useTexture");
    m_decalLocation = m_api.GetUniformLocation(m_program, "decal");
    m_transparentLocation = m_api.GetUniformLocation(m_program, "transparent");
    m_imageLocation = m_api.GetUniformLocation(m_program, "image");

    // A unit quad for decals, rebuilt in place for each one.
    m_api.GenVertexArrays(1, &m_decalQuad.vertexArray);
    m_api.GenBuffers(1, &m_decalQuad.vertexBuffer);
    m_api.BindVertexArray(m_decalQuad.vertexArray);
    m_api.BindBuffer(GL_ARRAY_BUFFER, m_decalQuad.vertexBuffer);
    m_api.BufferData(GL_ARRAY_BUFFER, 4 * 5 * sizeof(float), nullptr, GL_STREAM_DRAW);
    m_api.EnableVertexAttribArray(0);
    m_api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    m_api.EnableVertexAttribArray(1);
    m_api.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    m_api.BindVertexArray(0);
    return true;
}

Result Renderer::Render(const Frame& scene, const Frame& camera, const ViewSettings& view,
                        int width, int height) {
    if (!m_program || width <= 0 || height <= 0 || !(view.back > view.front) || !(view.front > 0)) {
        return kBadValue;
    }
    const Color background = scene.SceneBackground();
    m_api.Viewport(0, 0, width, height);
    m_api.ClearColor(background.red, background.green, background.blue, background.alpha);
    m_api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_api.Enable(GL_DEPTH_TEST);
    m_api.DepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen, as the mesh files are written.
    m_api.Enable(GL_CULL_FACE);
    m_api.FrontFace(GL_CW);
    m_api.CullFace(GL_BACK);
    m_api.UseProgram(m_program);
    m_api.Uniform1i(m_imageLocation, 0);

    Color ambient{0, 0, 0, 1};
    std::vector<const Frame*> pending{&scene};
    while (!pending.empty()) {
        const Frame* frame = pending.back();
        pending.pop_back();
        for (const auto& light : frame->GetLights()) {
            if (const auto* a = dynamic_cast<const AmbientLight*>(light.get())) {
                ambient.red += a->GetColor().red;
                ambient.green += a->GetColor().green;
                ambient.blue += a->GetColor().blue;
            }
        }
        for (Frame* child : frame->GetChildren()) {
            pending.push_back(child);
        }
    }
    m_api.Uniform3f(m_ambientLocation, std::min(ambient.red, 1.0f), std::min(ambient.green, 1.0f),
                    std::min(ambient.blue, 1.0f));

    DrawContext context;
    const Matrix cameraWorld = camera.WorldTransform();
    context.view = cameraWorld.RigidInverse();
    context.projection = ProjectionMatrix(view, width, height);
    context.cameraRight = cameraWorld.RotationPart().Row(0);
    context.cameraUp = cameraWorld.RotationPart().Row(1);
    DrawFrame(scene, Matrix(), context);
    m_api.BindVertexArray(0);
    m_api.UseProgram(0);
    return m_api.GetError() == GL_NO_ERROR ? kOk : kGeneric;
}

void Renderer::DrawFrame(const Frame& frame, const Matrix& parentWorld, DrawContext& context) {
    const Matrix world = frame.Transform() * parentWorld;
    for (const auto& visual : frame.GetVisuals()) {
        if (auto mesh = std::dynamic_pointer_cast<const Mesh>(visual)) {
            DrawMesh(mesh, world, context);
        } else if (auto texture = std::dynamic_pointer_cast<const Texture>(visual)) {
            DrawDecal(texture, world, context);
        }
    }
    for (const Frame* child : frame.GetChildren()) {
        DrawFrame(*child, world, context);
    }
}

void Renderer::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Matrix& world,
                        DrawContext& context) {
    GpuMesh& gpu = Upload(mesh);
    SetMatrix(m_api, m_matrixLocation, world * context.view * context.projection);
    m_api.Uniform1i(m_decalLocation, 0);
    for (std::size_t g = 0; g < gpu.groups.size(); ++g) {
        const MeshGroup& group = mesh->Groups()[g];
        m_api.Uniform4f(m_colorLocation, group.color.red, group.color.green, group.color.blue,
                        group.color.alpha);
        GLuint texture = 0;
        if (group.texture) {
            texture = Upload(group.texture);
            m_api.ActiveTexture(GL_TEXTURE0);
            m_api.BindTexture(GL_TEXTURE_2D, texture);
            m_api.Uniform1i(m_decalLocation, group.texture->DecalTransparency() ? 1 : 0);
            const std::uint32_t key = group.texture->DecalTransparentColor();
            m_api.Uniform3f(m_transparentLocation, Channel(key, 16), Channel(key, 8),
                            Channel(key, 0));
        }
        m_api.Uniform1i(m_useTextureLocation, texture ? 1 : 0);
        m_api.BindVertexArray(gpu.groups[g].vertexArray);
        m_api.DrawElements(GL_TRIANGLES, gpu.groups[g].indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

void Renderer::DrawDecal(const std::shared_ptr<const Texture>& texture, const Matrix& world,
                         DrawContext& context) {
    const Vector origin = world.TranslationPart();
    const Vector right = context.cameraRight * texture->DecalWidth();
    const Vector down = context.cameraUp * -texture->DecalHeight();
    const Vector corners[4] = {origin, origin + right, origin + right + down, origin + down};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float vertices[4 * 5];
    for (int i = 0; i < 4; ++i) {
        vertices[i * 5 + 0] = corners[i].x;
        vertices[i * 5 + 1] = corners[i].y;
        vertices[i * 5 + 2] = corners[i].z;
        vertices[i * 5 + 3] = uvs[i][0];
        vertices[i * 5 + 4] = uvs[i][1];
    }
    m_api.BindVertexArray(m_decalQuad.vertexArray);
    m_api.BindBuffer(GL_ARRAY_BUFFER, m_decalQuad.vertexBuffer);
    m_api.BufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    SetMatrix(m_api, m_matrixLocation, context.view * context.projection);
    m_api.Uniform4f(m_colorLocation, 1, 1, 1, 1);
    m_api.Uniform3f(m_ambientLocation, 1, 1, 1);  // decals are not lit
    m_api.ActiveTexture(GL_TEXTURE0);
    m_api.BindTexture(GL_TEXTURE_2D, Upload(texture));
    m_api.Uniform1i(m_useTextureLocation, 1);
    m_api.Uniform1i(m_decalLocation, texture->DecalTransparency() ? 1 : 0);
    const std::uint32_t key = texture->DecalTransparentColor();
    m_api.Uniform3f(m_transparentLocation, Channel(key, 16), Channel(key, 8), Channel(key, 0));
    m_api.Disable(GL_CULL_FACE);
    m_api.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    m_api.Enable(GL_CULL_FACE);
}

Renderer::GpuMesh& Renderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& gpu = m_meshes[mesh.get()];
    if (!gpu.groups.empty() && gpu.source.lock() == mesh && gpu.revision == mesh->Revision()) {
        return gpu;
    }
    FreeMesh(gpu);
    gpu.source = mesh;
    gpu.revision = mesh->Revision();
    for (const MeshGroup& group : mesh->Groups()) {
        GpuGroup g;
        std::vector<float> data;
        data.reserve(group.vertices.size() * 5);
        for (const MeshVertex& v : group.vertices) {
            data.insert(data.end(), {v.position.x, v.position.y, v.position.z, v.u, v.v});
        }
        m_api.GenVertexArrays(1, &g.vertexArray);
        m_api.BindVertexArray(g.vertexArray);
        m_api.GenBuffers(1, &g.vertexBuffer);
        m_api.BindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        m_api.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                         data.data(), GL_STATIC_DRAW);
        m_api.EnableVertexAttribArray(0);
        m_api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        m_api.EnableVertexAttribArray(1);
        m_api.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
        m_api.GenBuffers(1, &g.indexBuffer);
        m_api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
        m_api.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(group.indices.size() * sizeof(std::uint32_t)),
                         group.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(group.indices.size());
        gpu.groups.push_back(g);
    }
    m_api.BindVertexArray(0);
    return gpu;
}

GLuint Renderer::Upload(const std::shared_ptr<const Texture>& texture) {
    GpuTexture& gpu = m_textures[texture.get()];
    const bool fresh = gpu.name == 0 || gpu.source.lock() != texture;
    if (!fresh && gpu.revision == texture->Revision()) {
        return gpu.name;
    }
    if (gpu.name == 0) {
        m_api.GenTextures(1, &gpu.name);
    }
    gpu.source = texture;
    gpu.revision = texture->Revision();
    // 0xAARRGGBB words are B, G, R, A bytes in memory on this little-endian machine.
    m_api.BindTexture(GL_TEXTURE_2D, gpu.name);
    m_api.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, texture->Pixels().data());
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gpu.name;
}

void Renderer::FreeMesh(GpuMesh& mesh) {
    for (GpuGroup& g : mesh.groups) {
        m_api.DeleteVertexArrays(1, &g.vertexArray);
        m_api.DeleteBuffers(1, &g.vertexBuffer);
        m_api.DeleteBuffers(1, &g.indexBuffer);
    }
    mesh.groups.clear();
}

void Renderer::ReleaseUnused() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.source.expired()) {
            FreeMesh(it->second);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.source.expired()) {
            m_api.DeleteTextures(1, &it->second.name);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rm::gl
