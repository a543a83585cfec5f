/*
 * Fills the function table by looking up each listed name with "gl" in front, and stops at the
 * first one missing, which it names in the error.
 */
#include "rm/gl/gl_api.h"

namespace rm::gl {

bool Api::Load(Resolver resolve, void* context, std::string& error) {
#define VELKARO_GL_LOAD(type, name)                              \
    name = reinterpret_cast<type>(resolve("gl" #name, context)); \
    if (!name) {                                                 \
        error = "the OpenGL function gl" #name " is missing";    \
        return false;                                            \
    }
    VELKARO_GL_FUNCTIONS(VELKARO_GL_LOAD)
#undef VELKARO_GL_LOAD
    return true;
}

}  // namespace rm::gl
