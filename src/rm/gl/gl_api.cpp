/*
 * Fills an Api table by asking the caller's resolver for each listed OpenGL function, stopping at
 * the first that comes back null.
 */
#include "rm/gl/gl_api.h"

namespace rm::gl {

Outcome<> Api::Load(Resolver resolve, void* context) {
#define VELKARO_GL_LOAD(type, name)                                \
    name = reinterpret_cast<type>(resolve("gl" #name, context));   \
    if (!name) {                                                   \
        return Fail("the OpenGL function gl" #name " is missing"); \
    }
    VELKARO_GL_FUNCTIONS(VELKARO_GL_LOAD)
#undef VELKARO_GL_LOAD
    return {};
}

}  // namespace rm::gl
