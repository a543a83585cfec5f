#include "rm/gl/shaders.h"

#include <string>

namespace rm::gl {

// The inputs both mesh vertex shaders share.
const char* const kMeshInputs = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 world0;
layout(location = 3) in vec4 world1;
layout(location = 4) in vec4 world2;
layout(location = 5) in vec4 world3;
layout(location = 6) in vec4 instanceColor;
layout(location = 7) in vec2 instanceLabel;
layout(location = 8) in vec3 instanceKey;
uniform mat4 viewProjection;
out vec2 textureUv;
flat out vec4 color;
flat out vec2 label;
flat out vec3 key;
)";

// An instance without a label (label.x < 0) whose label.y is 1 is a rod that may go as a
// line. ThinRod gives its longest axis as the segment a-b and whether the part of it in view
// is thinner than a pixel across: then the line pass draws it and the mesh pass leaves it
// out. A rod wholly out of view counts as thin (the line costs least to clip).
const char* const kThinRodTest = R"(
uniform vec3 boxCentre;
uniform vec3 boxHalf;
uniform vec2 halfViewport;
// Pixels across the rod at world point p, for the side axes `side1` and `side2`.
float Across(vec3 p, vec3 side1, vec3 side2) {
    vec4 at = viewProjection * vec4(p, 1.0);
    vec4 s1 = viewProjection * vec4(p + side1, 1.0);
    vec4 s2 = viewProjection * vec4(p + side2, 1.0);
    if (at.w <= 0.0 || s1.w <= 0.0 || s2.w <= 0.0) {
        return 1e9;
    }
    vec2 centre = at.xy / at.w;
    return 2.0 * max(length((s1.xy / s1.w - centre) * halfViewport),
                     length((s2.xy / s2.w - centre) * halfViewport));
}
bool ThinRod(mat4 world, out vec3 a, out vec3 b) {
    vec3 axes[3] = vec3[3]((world * vec4(boxHalf.x, 0.0, 0.0, 0.0)).xyz,
                           (world * vec4(0.0, boxHalf.y, 0.0, 0.0)).xyz,
                           (world * vec4(0.0, 0.0, boxHalf.z, 0.0)).xyz);
    int longest = 0;
    for (int i = 1; i < 3; ++i) {
        if (length(axes[i]) > length(axes[longest])) {
            longest = i;
        }
    }
    vec3 centre = (world * vec4(boxCentre, 1.0)).xyz;
    a = centre - axes[longest];
    b = centre + axes[longest];
    if (!(instanceLabel.x < 0.0 && instanceLabel.y > 0.5)) {
        return false;
    }
    // The part of a-b inside the view volume: clip space, plane by plane.
    vec4 ca = viewProjection * vec4(a, 1.0);
    vec4 cb = viewProjection * vec4(b, 1.0);
    float t0 = 0.0;
    float t1 = 1.0;
    for (int plane = 0; plane < 6; ++plane) {
        int axis = plane / 2;
        float sign = (plane % 2 == 0) ? 1.0 : -1.0;
        float fa = ca.w + sign * ca[axis];
        float fb = cb.w + sign * cb[axis];
        if (fa < 0.0 && fb < 0.0) {
            return true;
        }
        if (fa < 0.0) {
            t0 = max(t0, fa / (fa - fb));
        } else if (fb < 0.0) {
            t1 = min(t1, fa / (fa - fb));
        }
    }
    if (t0 > t1) {
        return true;
    }
    vec3 side1 = axes[(longest + 1) % 3];
    vec3 side2 = axes[(longest + 2) % 3];
    return max(Across(mix(a, b, t0), side1, side2), Across(mix(a, b, t1), side1, side2)) < 1.0;
}
)";

const std::string kMeshVertexShader = std::string(kMeshInputs) + kThinRodTest + R"(
uniform int thinLines;
void main() {
    // Rows of the row-vector matrix, read as columns: the column-vector matrix.
    mat4 world = mat4(world0, world1, world2, world3);
    vec3 a;
    vec3 b;
    if (thinLines == 1 && ThinRod(world, a, b)) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // outside the view: left to the line pass
    } else {
        gl_Position = viewProjection * (world * vec4(position, 1.0));
    }
    textureUv = uv;
    color = instanceColor;
    label = instanceLabel;
    key = instanceKey;
}
)";

// A thin rod as a line: its two ends, one per vertex (no vertex buffer of its own).
const std::string kLineVertexShader = std::string(kMeshInputs) + kThinRodTest + R"(
void main() {
    mat4 world = mat4(world0, world1, world2, world3);
    vec3 a;
    vec3 b;
    if (ThinRod(world, a, b)) {
        gl_Position = viewProjection * vec4(gl_VertexID == 0 ? a : b, 1.0);
    } else {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // outside the view: drawn as a mesh
    }
    textureUv = vec2(0.0);
    color = instanceColor;
    label = vec2(-1.0, 0.0);
    key = instanceKey;
}
)";

const char* const kMeshFragmentShader = R"(#version 330 core
in vec2 textureUv;
flat in vec4 color;
flat in vec2 label;
flat in vec3 key;
uniform vec3 ambient;
uniform int useTexture;
uniform sampler2DArray images;
out vec4 fragment;
void main() {
    vec4 c = color;
    if (useTexture == 1 && label.x >= 0.0) {
        vec4 texel = texture(images, vec3(textureUv, label.x));
        if (label.y > 0.5 && all(lessThan(abs(texel.rgb - key), vec3(1.0 / 64.0)))) {
            discard;
        }
        c *= texel;
    }
    fragment = vec4(c.rgb * ambient, c.a);
}
)";

const char* const kDecalVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 viewProjection;
out vec2 textureUv;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    textureUv = uv;
}
)";

const char* const kDecalFragmentShader = R"(#version 330 core
in vec2 textureUv;
uniform sampler2D image;
uniform int useKey;
uniform vec3 transparent;
out vec4 fragment;
void main() {
    vec4 texel = texture(image, textureUv);
    if (useKey == 1 && all(lessThan(abs(texel.rgb - transparent), vec3(1.0 / 64.0)))) {
        discard;
    }
    fragment = texel;
}
)";

namespace {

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

}  // namespace

GLuint LinkProgram(const Api& api, const char* vertexSource, const char* fragmentSource,
                   std::string& error) {
    const GLuint vertex = Compile(api, GL_VERTEX_SHADER, vertexSource, error);
    const GLuint fragment = vertex ? Compile(api, GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        if (vertex) {
            api.DeleteShader(vertex);
        }
        return 0;
    }
    const GLuint program = api.CreateProgram();
    api.AttachShader(program, vertex);
    api.AttachShader(program, fragment);
    api.LinkProgram(program);
    api.DeleteShader(vertex);
    api.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    api.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        api.GetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        error = std::string("the shaders do not link: ") + log;
        api.DeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace rm::gl
