/*
 * Fills the viewport with one triangle under a fixed light and haze, reading no buffers, textures
 * or uniforms, so the amount of shading follows the viewport size alone. init must succeed before
 * draw. The vertex shader turns ids 0, 1 and 2 into (-1,-1), (3,-1) and (-1,3), whose triangle
 * covers the whole screen.
 */
#include "engine/render/reference_pass.hpp"

namespace engine {

namespace {

// The normal and the distance vary across the screen, so the rasteriser cannot fold them away.
constexpr const char* reference_vertex = R"(#version 300 es
out vec3 v_normal;
out float v_distance;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_normal = vec3(p.x, 1.0, p.y);
    v_distance = 40.0 + 160.0 * (p.y * 0.5 + 0.5);
    gl_Position = vec4(p, 0.5, 1.0);
}
)";

// Haze grows up the screen: at the bottom the distance is 40 and clear is exp(-0.24²) = 0.94, at
// the top it is 200 and clear is 0.24.
constexpr const char* reference_fragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in float v_distance;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    float diffuse = max(dot(n, normalize(vec3(0.3, 0.8, 0.2))), 0.0);
    float f = 0.006 * v_distance;
    float clear = exp(-f * f);
    vec3 lit = vec3(0.55, 0.5, 0.4) * (0.35 + 0.65 * diffuse);
    o_color = vec4(mix(vec3(0.7, 0.75, 0.8), lit, clear), 1.0);
}
)";

}  // namespace

reference_pass::~reference_pass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

bool reference_pass::init() {
    program_ = gl::make_program("reference pass", reference_vertex, reference_fragment);
    // Holds no attributes, since positions come from gl_VertexID.
    glGenVertexArrays(1, &vao_);
    return program_ != 0;
}

void reference_pass::draw(int width, int height) {
    glViewport(0, 0, width, height);
    // Blending, culling and depth testing stay off afterwards, so later drawing must set what it
    // needs.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
