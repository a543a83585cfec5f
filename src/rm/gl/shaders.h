// The renderer's shader programs: their sources, and compiling and linking them.
#pragma once

#include <string>

#include "base/outcome.h"
#include "rm/gl/gl_api.h"

namespace rm::gl {

// Meshes, drawn instanced: each instance its world matrix, group colour, label layer and
// see-through key. Rods thinner than a pixel go as lines: the line shader (with the mesh
// fragment shader) draws them from their ends and colours.
extern const char* const kMeshVertexShader;
extern const char* const kLineVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kLineFragmentShader;
// Decals: textured squares that face the camera.
extern const char* const kDecalVertexShader;
extern const char* const kDecalFragmentShader;

// The program of the two sources, or why one does not compile or they do not link.
Outcome<GLuint> LinkProgram(const Api& api, const char* vertexSource, const char* fragmentSource);

}  // namespace rm::gl
