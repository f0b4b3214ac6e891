/*
 * Builds a GL program from two shader sources in steps that each report failure as 0 with a logged
 * message. Shaders and programs that fail are deleted on the way out, so the caller owns only the
 * program returned.
 */
#include "engine/render/gl_program.hpp"

#include "engine/core/log.hpp"

namespace engine::gl {

namespace {

std::string info_log(GLuint object, bool is_program) {
    GLint length = 0;
    if (is_program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the terminating zero; at least one byte is kept so there is a buffer
    // even for an empty log.
    std::string text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (is_program) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text;
}

GLuint compile(const char* label, GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log(std::string("shader ") + label + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
            " does not compile: " + info_log(s, false));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint make_program(const char* label, const char* vertex_source, const char* fragment_source) {
    GLuint vs = compile(label, GL_VERTEX_SHADER, vertex_source);
    GLuint fs = compile(label, GL_FRAGMENT_SHADER, fragment_source);
    // Checked only after both stages have compiled, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        log(std::string("shader ") + label + " does not link: " + info_log(p, true));
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace engine::gl
