/*
 * Holds the GLSL sources as raw strings and turns a vertex and fragment pair into a linked
 * program. LinkProgram passes each source through Compile and then links; a compile or link
 * failure comes back as a failed Outcome carrying the driver's log. Attribute locations and
 * uniform names in the sources are a contract with the drawing code, so both sides must change
 * together.
 */
#include "rm/gl/shaders.h"

#include <string>

namespace rm::gl {

const char* const kMeshVertexShader = R"(#version 330 core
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
void main() {
    // Rows of the row-vector matrix, read as columns: the column-vector matrix.
    mat4 world = mat4(world0, world1, world2, world3);
    gl_Position = viewProjection * (world * vec4(position, 1.0));
    textureUv = uv;
    color = instanceColor;
    label = instanceLabel;
    key = instanceKey;
}
)";

// Thin rods as lines, for the mesh fragment shader: no label.
const char* const kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 lineColor;
uniform mat4 viewProjection;
flat out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = lineColor;
}
)";

// A negative label.x means no label, otherwise it picks the array layer; label.y above 0.5 turns
// on the key test. That test runs before the tint, so it compares the texture's own colour.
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

// Reads only color, the one output of the line vertex shader; an input used here without a
// matching output there would not link.
const char* const kLineFragmentShader = R"(#version 330 core
flat in vec4 color;
uniform vec3 ambient;
out vec4 fragment;
void main() {
    fragment = vec4(color.rgb * ambient, color.a);
}
)";

// Only viewProjection is applied, so positions must arrive already placed in the world.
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

// The key matches within 1/64 per channel: against 255, a value of 252 is discarded (3/255) and
// 251 stays (4/255).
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

Outcome<GLuint> Compile(const Api& api, GLenum type, const char* source) {
    const GLuint shader = api.CreateShader(type);
    // With no lengths given, the source must end in a null character.
    api.ShaderSource(shader, 1, &source, nullptr);
    api.CompileShader(shader);
    GLint ok = GL_FALSE;
    api.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Zeroed, so the message still ends properly if the driver writes no log; a longer log is
        // cut.
        char log[1024] = {};
        api.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        api.DeleteShader(shader);
        return Fail(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

Outcome<GLuint> LinkProgram(const Api& api, const char* vertexSource, const char* fragmentSource) {
    const Outcome<GLuint> vertexShader = Compile(api, GL_VERTEX_SHADER, vertexSource);
    if (!vertexShader) {
        return vertexShader;
    }
    const GLuint vertex = vertexShader.Value();
    const Outcome<GLuint> fragmentShader = Compile(api, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragmentShader) {
        // The vertex shader already exists here and would leak without this.
        api.DeleteShader(vertex);
        return fragmentShader;
    }
    const GLuint fragment = fragmentShader.Value();
    const GLuint program = api.CreateProgram();
    api.AttachShader(program, vertex);
    api.AttachShader(program, fragment);
    api.LinkProgram(program);
    // Attached shaders are only marked for deletion and go with the program, so the failure path
    // below deletes just that.
    api.DeleteShader(vertex);
    api.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    api.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        api.GetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        api.DeleteProgram(program);
        return Fail(std::string("the shaders do not link: ") + log);
    }
    return program;
}

}  // namespace rm::gl
