/*
 * Paints a sky behind the finished meshes: a baked dome, then a sun disc and stars. The dome and
 * stars are built once in init, which must succeed before the first draw. Each draw compares the
 * preset and haze with those of the last bake; on a change, bake repaints the picture, works out
 * the disc's colour and places its square. The dome then samples that picture, so its vertex
 * coordinates and the bake shader must share one mapping. The disc and stars are drawn live over
 * it, which keeps them sharp at any zoom.
 */
#include "engine/render/sky_pass.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/gpu_textures.hpp"
#include "engine/render/shaders.hpp"
#include "engine/render/sky_presets.hpp"

namespace engine {

namespace {

constexpr int picture_side = 1024;  // about a quarter of a degree a texel: finer than the plain view's pixels
// Must stay under -1/6, where the bake shader's ground blend (-e * 6) reaches 1; otherwise the rim
// would hold a colour still changing with elevation and smear it down to the nadir.
constexpr float lowest_sine = -0.2f;  // below about 11 degrees under the horizon the sky is ground colour
// Rings every 3.75 degrees down to 15 below the horizon; under that the sky is ground colour
// all the way down, one band to the nadir.
constexpr int dome_rings = 29, dome_segments = 64;
// Ring 28 lands exactly on the lowest ring: 90 - 28 * 3.75 = -15 degrees. Its sine, -0.26, is
// already past lowest_sine, so it sits on the picture's rim.
constexpr float ring_step = pi / 48, lowest_ring = -pi / 12;
constexpr int star_candidates = 4000;
// In radii. The disc shader fades to nothing at 1.05, so a smaller margin than that would cut the
// edge off square.
constexpr float disc_margin = 1.1f;  // the disc's square reaches past its soft edge

// The layout upload describes to GL as attributes 0 and 1, shared by all three shapes; what uv
// means depends on the shape.
struct sky_vertex {
    float position[3];
    float uv[2];
};

sky_vertex at(const vec3& p, float u, float v) { return {{p.x, p.y, p.z}, {u, v}}; }

// Where a direction lies in the baked picture (the inverse of sky_bake_fragment's mapping).
vec2 picture_place(float elevation, float azimuth) {
    // The zenith gives r = 0, the middle; the horizon gives sqrt(1 / 1.2), about 0.91; anything
    // under lowest_sine is clamped to r = 1. Sine goes with x and cosine with z, as in the dome's
    // positions and the shader's direction.
    const float r = std::sqrt((1 - std::max(std::sin(elevation), lowest_sine)) / (1 - lowest_sine));
    return {0.5f + 0.5f * r * std::sin(azimuth), 0.5f + 0.5f * r * std::cos(azimuth)};
}

// A fixed pattern, the same on every start: which of the candidate points are stars.
float star_hash(float i) {
    float v = std::sin(i * 12.9898f + 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

// Creates the objects on the first call and refills the same ones later, so the disc can move
// without leaking buffers. An index buffer is made only if that first call brings indices; a shape
// has to keep to the choice it began with.
void upload(GLuint& vao, GLuint& vbo, GLuint& ibo, const std::vector<sky_vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (!vao) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        if (!indices.empty()) glGenBuffers(1, &ibo);
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(sky_vertex)), vertices.data(), GL_STATIC_DRAW);
    if (!indices.empty()) {
        // The vertex array records this binding, so it has to be made while vao is bound; draw
        // then binds the vao alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    }
    const auto stride = static_cast<GLsizei>(sizeof(sky_vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(sky_vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(sky_vertex, uv)));
    glBindVertexArray(0);
}

// How much of a colour at the sky's distance the haze lets through, at an elevation's sine.
float sky_clearness(float density, float elevation_sine) {
    // The same formula as in sky_bake_fragment; the two must change together or the disc will not
    // match the haze around it. With density 0.001 the horizon gets d = 0.3 and clearness 0.91,
    // the zenith d = 0.09 and 0.99.
    float d = std::min(density * 300.0f * (1 - 0.7f * std::clamp(elevation_sine, 0.0f, 1.0f)), 10.0f);
    return std::clamp(std::exp(-d * d), 0.0f, 1.0f);
}

}  // namespace

// Needs the GL context to be current still. GL ignores the name 0, so the stars' absent index
// buffer needs no test.
sky_pass::~sky_pass() {
    for (shape* s : {&dome_, &disc_, &stars_}) {
        glDeleteVertexArrays(1, &s->vao);
        glDeleteBuffers(1, &s->vbo);
        glDeleteBuffers(1, &s->ibo);
    }
    for (GLuint p : {dome_program_.id, disc_program_.id, star_program_.id, bake_program_}) glDeleteProgram(p);
    glDeleteFramebuffers(1, &picture_fbo_);
    glDeleteTextures(1, &picture_);
    glDeleteTextures(1, &clouds_);
    glDeleteVertexArrays(1, &empty_vao_);
}

// The extra uniform is the one value that differs between the disc and star programs; with a null
// name p.extra is left untouched.
bool sky_pass::make_program(program& p, const char* label, const char* fragment, const char* extra) {
    p.id = gl::make_program(label, shaders::sky_vertex, fragment);
    if (!p.id) return false;
    p.view_proj = glGetUniformLocation(p.id, "u_view_proj");
    p.point_size = glGetUniformLocation(p.id, "u_point_size");
    if (extra) p.extra = glGetUniformLocation(p.id, extra);
    return true;
}

// Returns false as soon as a program fails to build, before any texture or shape exists. An
// incomplete framebuffer is reported at the very end instead.
bool sky_pass::init() {
    bake_program_ = gl::make_program("sky picture", shaders::fullscreen_vertex, shaders::sky_bake_fragment);
    if (!bake_program_ || !make_program(dome_program_, "sky", shaders::sky_fragment, nullptr) ||
        !make_program(disc_program_, "sky disc", shaders::sky_disc_fragment, "u_disc_color") ||
        !make_program(star_program_, "sky stars", shaders::sky_star_fragment, "u_star_level"))
        return false;
    auto u = [&](const char* n) { return glGetUniformLocation(bake_program_, n); };
    bake_u_ = {u("u_size"), u("u_lowest"), u("u_zenith"), u("u_horizon"), u("u_ground"), u("u_sun"),
               u("u_sun_toward"), u("u_sun_size"), u("u_fog"), u("u_cover"), u("u_clouds")};
    // A sampler's unit is stored in the program, so setting it once here is enough for every draw.
    glUseProgram(dome_program_.id);
    glUniform1i(glGetUniformLocation(dome_program_.id, "u_sky"), 0);
    glGenVertexArrays(1, &empty_vao_);
    make_cloud_texture();
    glGenTextures(1, &picture_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    // Storage only; the first bake fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture_side, picture_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The picture has no mipmaps, and GL's default minifying filter would treat it as incomplete
    // without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &picture_fbo_);
    // The caller's target may not be framebuffer 0, so it is remembered and put back.
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
    make_dome();
    make_stars();
    return complete;
}

void sky_pass::make_cloud_texture() {
    constexpr int side = 256;
    std::vector<std::uint8_t> pixels = cloud_pixels(side);
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    upload_with_mipmaps(pixels.data(), side, side, 1);  // the layer toward the horizon would shimmer without
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The bake shader's coordinates run well past 0..1, toward 0.3 / 0.12 = 2.5 near the horizon,
    // so the clouds have to tile.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Rings from the zenith to the nadir, each vertex with its place in the picture.
void sky_pass::make_dome() {
    std::vector<sky_vertex> vertices;
    for (int i = 0; i <= dome_rings; ++i) {
        const float e = i < dome_rings ? std::max(pi / 2 - ring_step * static_cast<float>(i), lowest_ring) : -pi / 2;
        // The last column repeats the first at a full turn, so the index arithmetic needs no
        // wrap-around.
        for (int j = 0; j <= dome_segments; ++j) {
            const float a = 2 * pi * static_cast<float>(j) / dome_segments;
            const vec2 uv = picture_place(e, a);
            vertices.push_back(at({std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)}, uv.x, uv.y));
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < dome_rings; ++i)
        for (std::uint32_t j = 0; j < dome_segments; ++j) {
            // c lies one ring below a, since a ring holds dome_segments + 1 vertices. Winding does
            // not matter because draw turns culling off.
            const std::uint32_t a = i * (dome_segments + 1) + j, c = a + dome_segments + 1;
            indices.insert(indices.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    upload(dome_.vao, dome_.vbo, dome_.ibo, vertices, indices);
    dome_.count = static_cast<GLsizei>(indices.size());
}

// Points spread evenly over the upper sky (a golden-angle spiral), a fixed few of them lit:
// a star is a point of light at every zoom.
void sky_pass::make_stars() {
    std::vector<sky_vertex> vertices;
    const float golden = pi * (3 - std::sqrt(5.0f));
    for (int i = 0; i < star_candidates; ++i) {
        // Equal steps in height cover equal areas of a sphere, which is what spreads the points
        // evenly. Starting at 0.05 keeps them clear of the horizon.
        const float y = 0.05f + 0.95f * (static_cast<float>(i) + 0.5f) / star_candidates;
        // Keeps roughly one candidate in eight. The half-step offset below draws a second number
        // from the same hash, so brightness is not tied to this choice.
        if (star_hash(static_cast<float>(i)) < 0.88f) continue;
        const float flat = std::sqrt(1 - y * y), a = golden * static_cast<float>(i);
        // The factor y dims stars toward the horizon; the result travels in uv.x, where the star
        // shader reads it.
        const float glow = y * (0.6f + 0.4f * star_hash(static_cast<float>(i) + 0.5f));
        vertices.push_back(at({flat * std::sin(a), y, flat * std::cos(a)}, glow, 0));
    }
    upload(stars_.vao, stars_.vbo, stars_.ibo, vertices, {});
    stars_.count = static_cast<GLsizei>(vertices.size());
}

void sky_pass::place_disc(const sky_colors& s) {
    const vec3 sun = normalize(s.sun_toward);
    // Crossing with up collapses to nearly zero when the sun stands almost overhead or underfoot,
    // so forward takes its place there.
    const vec3 side = normalize(std::fabs(sun.y) > 0.99f ? cross(vec3::forward(), sun) : cross(vec3::up(), sun));
    const vec3 up = cross(sun, side);
    // disc_degrees is the disc's angular radius, seen from a square one unit away: 1 degree gives
    // 0.0175, or 0.0192 with the margin. The corners are equally far from the origin, so the
    // vertex shader's normalize scales them alike and keeps the disc round.
    const float h = std::tan(s.disc_degrees * deg_to_rad) * disc_margin;
    std::vector<sky_vertex> vertices;
    for (auto [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        vertices.push_back(at(sun + side * (a * h) + up * (b * h), a * disc_margin, b * disc_margin));
    upload(disc_.vao, disc_.vbo, disc_.ibo, vertices, {0, 1, 2, 0, 2, 3});
    disc_.count = 6;
}

// Draws the sky's still part into the picture, per pixel, leaving the frame's target as it was.
void sky_pass::bake(const sky_colors& s, const color& fog, float density) {
    GLint draw_before = 0, read_before = 0, viewport[4] = {};
    // Binding GL_FRAMEBUFFER replaces both the draw and the read target, so each is saved
    // separately.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_before);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_before);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_fbo_);
    glViewport(0, 0, picture_side, picture_side);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    // A scissor left on by the caller would clip the picture. Depth test, blending and culling are
    // not restored, as draw sets them itself right after.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(bake_program_);
    glUniform2f(bake_u_.size, picture_side, picture_side);
    gl::set(bake_u_.lowest, 1 - lowest_sine);
    gl::set_rgb(bake_u_.zenith, s.zenith);
    gl::set_rgb(bake_u_.horizon, s.horizon);
    gl::set_rgb(bake_u_.ground, s.ground);
    gl::set_rgb(bake_u_.sun, s.sun);
    gl::set(bake_u_.sun_toward, normalize(s.sun_toward));
    gl::set(bake_u_.sun_size, s.sun_size);
    glUniform4f(bake_u_.fog, fog.r, fog.g, fog.b, density);
    gl::set(bake_u_.cover, s.clouds);
    glUniform1i(bake_u_.clouds, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    // The triangle's corners come from gl_VertexID, so no attributes are needed.
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_before));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_before));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    const float clear = sky_clearness(density, normalize(s.sun_toward).y);
    // Brightens the sun, then fades it into the fog: fog 0.5, sun 1 and clearness 0.5 give 0.5 +
    // (1.4 - 0.5) * 0.5 = 0.95.
    auto mixed = [&](float f, float sun) { return f + (sun * 1.3f + 0.1f - f) * clear; };
    disc_color_ = {mixed(fog.r, s.sun.r), mixed(fog.g, s.sun.g), mixed(fog.b, s.sun.b), 1};
    if (s.disc_degrees > 0) place_disc(s);
}

void sky_pass::draw(const camera& cam, sky_preset kind, const color& fog_color, float fog_density) {
    const sky_colors s = sky_preset_colors(kind);
    const bake_key key{kind, fog_color, fog_density};
    // One picture is kept, so a different preset or haze replaces it.
    if (!(key == baked_)) {
        bake(s, fog_color, fog_density);
        baked_ = key;
    }
    mat4 rotation_only = cam.view_matrix();
    // Dropping the translation keeps the sky centred on the camera, so moving never brings it
    // nearer.
    rotation_only.m[3][0] = rotation_only.m[3][1] = rotation_only.m[3][2] = 0;
    const mat4 view_proj = cam.projection_matrix() * rotation_only;
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);  // at the far plane: only where no mesh was drawn
    // The vertex shader puts the sky at depth exactly 1, equal to a cleared buffer; GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(dome_program_.id);
    gl::set(dome_program_.view_proj, view_proj);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glBindVertexArray(dome_.vao);
    glDrawElements(GL_TRIANGLES, dome_.count, GL_UNSIGNED_INT, nullptr);
    glEnable(GL_BLEND);
    if (s.disc_degrees > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(disc_program_.id);
        gl::set(disc_program_.view_proj, view_proj);
        gl::set_rgb(disc_program_.extra, disc_color_);
        glBindVertexArray(disc_.vao);
        glDrawElements(GL_TRIANGLES, disc_.count, GL_UNSIGNED_INT, nullptr);
    }
    if (s.stars > 0) {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Star light is added to what is there, so the sky shows through and overlapping stars
        // need no order.
        glBlendFunc(GL_ONE, GL_ONE);
        glUseProgram(star_program_.id);
        gl::set(star_program_.view_proj, view_proj);
        // Two pixels at a height of 720 and three at 1080, but at least one in small views.
        gl::set(star_program_.point_size, std::max(1.0f, std::round(2.0f * static_cast<float>(viewport[3]) / 720.0f)));
        // 90000 is 300 squared, the haze distance used for the sky, without the thinning toward
        // the zenith: density 0.002 leaves exp(-0.36), about 0.70.
        gl::set(star_program_.extra, s.stars * std::exp(-fog_density * fog_density * 90000.0f));
        glBindVertexArray(stars_.vao);
        glDrawArrays(GL_POINTS, 0, stars_.count);
    }
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth writes must come back on, since glClear obeys this mask too.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
