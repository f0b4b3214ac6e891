#pragma once
// Private to the renderer: the GL header and shader-program helpers.

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/math.hpp"

namespace engine::gl {

// Compiles and links; on failure logs the compiler's message with `label` and returns 0.
GLuint make_program(const char* label, const char* vertex_source, const char* fragment_source);

inline void set(GLint loc, const mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, &m.m[0][0]); }
inline void set(GLint loc, const vec3& v) { glUniform3f(loc, v.x, v.y, v.z); }
inline void set(GLint loc, const color& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }
inline void set_rgb(GLint loc, const color& c) { glUniform3f(loc, c.r, c.g, c.b); }
inline void set(GLint loc, float v) { glUniform1f(loc, v); }

}  // namespace engine::gl
