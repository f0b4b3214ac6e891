/*
 * Turns a camera's view into instanced draw calls. collect culls the mesh renderers, picks a level
 * of detail and fills a sorted opaque and a sorted transparent list; draw_prepared writes both
 * into one instance buffer and draws them with the sky in between. prepare also returns a
 * signature of the view, so a caller can skip draw_prepared when nothing has changed. The lists
 * are members that the next collect overwrites, so draw_prepared must follow the collect or
 * prepare made for the same camera. init has to succeed before the rest is used.
 */
#include "engine/render/scene_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu_textures.hpp"
#include "engine/render/kept_picture.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_mesh.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shaders.hpp"

namespace engine {

namespace {

// 16 for the matrix and 4 for the colour, sent as five attributes of four floats, 3 to 7. The
// mesh's own attributes take 0 to 2, 8 and 9, so the two sets don't meet.
constexpr int floats_per_instance = 20;  // model matrix, colour
constexpr GLuint first_instance_attribute = 3;
constexpr float coarse_below = 0.05f;  // of the half screen's height: under ~18 px across a round shape has fewer sides
constexpr float tiny_below = 0.008f;   // under ~3 px across any mesh is drawn as the box of its bounds
constexpr GLsizei box_indices = 36;
constexpr float backdrop_radius = 100;  // metres: the ground's slabs and the horizon
constexpr float fog_end = 2.35f;  // fog density x distance where exp(-(d x density)^2) falls under 1/255

// The layout of the vertex buffer, 40 bytes a vertex; upload hands GL the offsets of these fields,
// so a field added here needs its own attribute there.
struct vertex {
    float position[3], normal[3], uv[2];
    std::uint8_t color[4];
    float occlusion;
};
constexpr GLuint color_attribute = 8, occlusion_attribute = 9;

// Clamped first, so a value outside 0 to 1 can't wrap round in the byte; 0.5 gives 128.
std::uint8_t byte_of(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// How much the matrix stretches its local axis c (0: x, 1: y, 2: z).
float axis_scale(const mat4& m, int c) {
    return std::sqrt(m.m[c][0] * m.m[c][0] + m.m[c][1] * m.m[c][1] + m.m[c][2] * m.m[c][2]);
}

float max_axis_scale(const mat4& m) { return std::max({axis_scale(m, 0), axis_scale(m, 1), axis_scale(m, 2)}); }

// How wide a primitive looks, as a radius: a round one's sides are judged by its girth, not
// its length (a tree's trunk is tall and a few pixels thick).
float apparent_radius(const mesh_renderer& r, const mat4& model, float bounding) {
    if (!r.mesh_name.empty()) return bounding;
    switch (r.shape) {
        case primitive::cylinder:
        case primitive::capsule: return 0.5f * std::max(axis_scale(model, 0), axis_scale(model, 2));
        case primitive::sphere: return 0.5f * max_axis_scale(model);
        default: return bounding;
    }
}

// Whether a sphere (view space) may be seen by a camera looking down +Z.
bool in_frustum(const vec3& c, float r, float tan_x, float tan_y, float near_plane, float far_plane) {
    if (c.z + r < near_plane || c.z - r > far_plane) return false;
    // The side planes lean, so a sphere reaches across them by r times the secant, measured along
    // x or y. With tan_x 1, z 10 and r 1, a centre passes up to x 11.41. Near the corners this
    // lets through some spheres that are out of sight, which costs a draw but loses nothing
    // visible.
    float sec_x = std::sqrt(1 + tan_x * tan_x), sec_y = std::sqrt(1 + tan_y * tan_y);
    return std::fabs(c.x) - r * sec_x <= c.z * tan_x && std::fabs(c.y) - r * sec_y <= c.z * tan_y;
}

}  // namespace

// GL ignores the name 0 in these delete calls, so meshes that were not uploaded, or an init that
// stopped early, need no test.
scene_pass::~scene_pass() {
    auto release = [](gpu_mesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    };
    for (auto& g : primitives_) release(g);
    for (auto& g : coarse_primitives_) release(g);
    for (auto& [k, g] : named_) release(g);
    glDeleteBuffers(1, &instance_vbo_);
    glDeleteProgram(plain_.id);
    glDeleteProgram(textured_.id);
}

// Both programs share the vertex shader. A uniform that a program lacks gets location -1, which
// the glUniform calls ignore, so one set of fields serves both.
bool scene_pass::make_mesh_program(mesh_program& p, const char* label, const char* fragment) {
    p.id = gl::make_program(label, shaders::mesh_vertex, fragment);
    if (!p.id) return false;
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.view_proj = u("u_view_proj");
    p.camera_pos = u("u_camera_pos");
    p.light_dir = u("u_light_dir");
    p.light_color = u("u_light_color");
    p.ambient = u("u_ambient");
    p.fog = u("u_fog");
    p.texture = u("u_texture");
    p.mesh_span = u("u_mesh_span");
    p.foot_shade = u("u_foot_shade");
    p.uv_tile = u("u_uv_tile");
    return true;
}

bool scene_pass::init() {
    if (!make_mesh_program(plain_, "mesh", shaders::mesh_fragment) ||
        !make_mesh_program(textured_, "textured mesh", shaders::textured_mesh_fragment) || !sky_.init())
        return false;
    glGenBuffers(1, &instance_vbo_);
    primitives_.resize(static_cast<std::size_t>(primitive::count));
    coarse_primitives_.resize(primitives_.size());
    for (std::size_t i = 0; i < primitives_.size(); ++i) {
        auto p = static_cast<primitive>(i);
        upload(primitives_[i], build_primitive_mesh(p));
        if (has_coarse_mesh(p)) upload(coarse_primitives_[i], build_coarse_primitive_mesh(p));
    }
    return true;
}

// Expects one normal per position, which add_mesh checks for named meshes. The GL names are made
// once and reused, so a replaced mesh changes in place and pointers to g stay good.
void scene_pass::upload(gpu_mesh& g, const mesh_data& m) {
    std::vector<vertex> vertices(m.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const vec3 &p = m.positions[i], &n = m.normals[i];
        vec2 uv = i < m.uvs.size() ? m.uvs[i] : vec2{};
        color c = i < m.colors.size() ? m.colors[i] : color::white();
        float open = i < m.occlusion.size() ? m.occlusion[i] : 1.0f;
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {byte_of(c.r), byte_of(c.g), byte_of(c.b), byte_of(c.a)}, open};
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertex)), vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is kept by the vertex array, so the array must be bound before this
    // and let go before another index buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, uv)));
    glEnableVertexAttribArray(color_attribute);
    glVertexAttribPointer(color_attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(vertex, color)));
    glEnableVertexAttribArray(occlusion_attribute);
    glVertexAttribPointer(occlusion_attribute, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, occlusion)));
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    // Divisor 1 moves these on once per instance. Their pointers are left to bind_instances,
    // because the offset differs from run to run.
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(first_instance_attribute + a);
        glVertexAttribDivisor(first_instance_attribute + a, 1);
    }
    glBindVertexArray(0);
    g.index_count = static_cast<GLsizei>(m.indices.size());
    g.radius = bounding_radius(m);
    vec3 lo = m.positions.empty() ? vec3{} : m.positions[0], hi = lo;
    for (const vec3& p : m.positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    g.bottom = lo.y;
    g.height = std::max(hi.y - lo.y, 1e-4f);
    // Maps a unit box centred on the origin onto the mesh's extent, for collect to draw a box in
    // its place.
    g.bounds = trs((lo + hi) * 0.5f, quat::identity(), hi - lo);
    g.version = m.version;
    g.baked = m.baked();
    // Along an axis the three parts of a unit normal add up to 1; a slanted one such as (0.71,
    // 0.71, 0) adds up to 1.42. One such normal marks the mesh as round, so a slanted flat face
    // counts too.
    g.round = std::any_of(m.normals.begin(), m.normals.end(), [](const vec3& n) {
        return std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z) > 1.01f;
    });
}

// Null when a named mesh isn't in the assets, or there are no assets; the caller skips it. Named
// meshes are uploaded here on first use and after a version change. An unordered_map keeps its
// elements in place as it grows, so the returned pointer survives later insertions.
const scene_pass::gpu_mesh* scene_pass::mesh_for(const mesh_renderer& r, const render_assets* assets) {
    if (r.mesh_name.empty()) return &primitives_[std::min(static_cast<std::size_t>(r.shape), primitives_.size() - 1)];
    const mesh_data* m = assets ? assets->mesh(r.mesh_name) : nullptr;
    if (!m) return nullptr;
    gpu_mesh& g = named_[r.mesh_name.value];
    if (!g.vao || g.version != m->version) upload(g, *m);
    return &g;
}

void scene_pass::draw_sky(const camera& cam, const material& sky, const scene_lighting& light) {
    sky_.draw(cam, sky.sky_kind(), light.fog_color, light.fog ? light.fog_density : 0.0f);
}

void scene_pass::collect(const camera& cam, const std::vector<mesh_renderer*>& renderers, const scene_lighting& light,
                         const render_assets* assets, gpu_textures& textures, render_stats& stats) {
    opaque_.clear();
    transparent_.clear();
    const mat4 view = cam.view_matrix();
    // tan_y is half the view's height at distance 1: 90 degrees gives 1, and an aspect of 1.5 then
    // makes tan_x 1.5.
    const float tan_y = std::tan(cam.field_of_view * deg_to_rad * 0.5f), tan_x = tan_y * cam.aspect();
    // Past where the fog lets less than a 255th of a colour through, a shape is fog colour
    // whatever it is: it is not drawn.
    const float far_plane = light.fog && light.fog_density > 0 ? std::min(cam.far_clip, fog_end / light.fog_density) : cam.far_clip;
    for (mesh_renderer* r : renderers) {
        const object& o = r->owner();
        // The layer is masked to 0 to 31, since shifting a 32-bit value by 32 or more is
        // undefined.
        if (!(cam.culling_mask & (1u << (static_cast<unsigned>(o.layer()) & 31u)))) continue;
        const gpu_mesh* g = mesh_for(*r, assets);
        if (!g || g->index_count == 0) continue;
        mat4 model = o.local_to_world();
        vec3 centre = view.transform_point({model.m[3][0], model.m[3][1], model.m[3][2]});
        // The largest stretch is used for all directions, so the sphere still covers a mesh scaled
        // unevenly.
        const float radius = g->radius * max_axis_scale(model);
        if (!in_frustum(centre, radius, tan_x, tan_y, cam.near_clip, far_plane)) {
            ++stats.culled;
            continue;
        }
        const float across = apparent_radius(*r, model, radius);
        // With z 20 and tan_y 0.5 the view reaches 10 above and below its centre, so boxes take
        // over under a radius of 0.08 and coarse shapes under 0.5. Baked meshes stay as they are,
        // since their colours are per vertex, and a mesh of 36 indices or fewer would gain
        // nothing.
        if (across < tiny_below * centre.z * tan_y && g->index_count > box_indices && !g->baked) {
            // A few pixels across, a limb, a head or a far trunk is its box: a tenth of the triangles.
            model = model * g->bounds;
            g = &primitives_[static_cast<std::size_t>(primitive::box)];
        } else if (r->mesh_name.empty() && across < coarse_below * centre.z * tan_y) {
            const gpu_mesh& coarse = coarse_primitives_[std::min(static_cast<std::size_t>(r->shape), coarse_primitives_.size() - 1)];
            if (coarse.vao) g = &coarse;
        }
        const material& m = r->material();
        GLuint tex = m.main_texture().empty() ? 0 : textures.get(assets, m.main_texture());
        const texture_data* td = tex ? assets->texture(m.main_texture()) : nullptr;
        draw_order order = g->baked ? draw_order::merged : (radius > backdrop_radius ? draw_order::backdrop : draw_order::batched);
        item it{g, tex, td ? td->world_tile : 0.0f, td ? td->version : 0u, centre.z, model, m.final_color(), order};
        (m.transparent() ? transparent_ : opaque_).push_back(it);
    }
    // The merged scenery first, near to far (it hides most of what lies behind it, the ground
    // under its shade included), then one run per mesh and texture, inside a run near to far:
    // hidden pixels fail the depth test before they are shaded.
    // The ground and the horizon go last, shaded only where nothing stands in front.
    std::sort(opaque_.begin(), opaque_.end(), [](const item& a, const item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.order != draw_order::batched) return a.depth < b.depth;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.texture != b.texture ? a.texture < b.texture : a.depth < b.depth;
    });
    // Blending needs what lies behind to be drawn already, so depth alone decides, even at the
    // price of shorter runs.
    std::sort(transparent_.begin(), transparent_.end(), [](const item& a, const item& b) { return a.depth > b.depth; });
}

// Points the instance attributes of the bound vertex array at first_instance, as ES 3.0 has no
// base-instance draw. instance_vbo_ must be bound to GL_ARRAY_BUFFER. For instance 3 the second
// attribute starts at (60 + 4) * 4 = 256 bytes.
void scene_pass::bind_instances(std::size_t first_instance) {
    const auto stride = static_cast<GLsizei>(floats_per_instance * sizeof(float));
    for (GLuint a = 0; a < 5; ++a) {
        std::size_t offset = (first_instance * floats_per_instance + a * 4) * sizeof(float);
        glVertexAttribPointer(first_instance_attribute + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    }
}

// Items [first, first + count) of the combined list, merged into runs of one mesh and texture.
void scene_pass::draw_runs(std::size_t first, std::size_t count, render_stats& stats) {
    // The index runs through both lists as the instance buffer does: with 5 opaque items, index 5
    // is transparent_[0].
    auto at = [&](std::size_t i) -> const item& { return i < opaque_.size() ? opaque_[i] : transparent_[i - opaque_.size()]; };
    GLuint bound_texture = 0;
    bool texture_state = false, first_run = true;
    for (std::size_t i = first; i < first + count;) {
        const item& head = at(i);
        std::size_t end = i + 1;
        while (end < first + count && at(end).mesh == head.mesh && at(end).texture == head.texture) ++end;
        glBindVertexArray(head.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
        bind_instances(i);
        bool textured = head.texture != 0;
        const mesh_program& program = textured ? textured_ : plain_;
        if (first_run || textured != texture_state) glUseProgram(program.id);
        glUniform2f(program.mesh_span, head.mesh->bottom, head.mesh->height);
        // Merged scenery carries its own shade and texture layout per vertex, so foot shade and
        // world tiling are off for it.
        gl::set(program.foot_shade, head.mesh->baked ? 0.0f : foot_shade_);
        // Repeats per metre: a tile of 2 m gives 0.5, and 0 means no world tiling.
        float tile = head.world_tile > 0 && !head.mesh->baked ? 1 / head.world_tile : 0.0f;
        if (textured) glUniform2f(program.uv_tile, tile, head.mesh->round ? 1.0f : 0.0f);
        if (textured && head.texture != bound_texture) glBindTexture(GL_TEXTURE_2D, bound_texture = head.texture);
        texture_state = textured;
        first_run = false;
        glDrawElementsInstanced(GL_TRIANGLES, head.mesh->index_count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - i));
        ++stats.draw_calls;
        stats.instances += static_cast<int>(end - i);
        stats.triangles += static_cast<int>(end - i) * head.mesh->index_count / 3;
        i = end;
    }
}

// Uniform values belong to one program, so this is called for each of the two. It leaves p in use,
// which is why draw_runs picks its program afresh on its first run.
void scene_pass::set_frame_uniforms(const mesh_program& p, const camera& cam, const scene_lighting& light) {
    glUseProgram(p.id);
    gl::set(p.view_proj, cam.projection_matrix() * cam.view_matrix());
    gl::set(p.camera_pos, cam.owner().position());
    gl::set(p.light_dir, normalize(light.light_dir));
    // Toned so a face in full sun shows its own colour: ambient and sun together never push a
    // bright ground (sand, snow) past white.
    float peak = std::max({light.ambient.r + light.light.r, light.ambient.g + light.light.g, light.ambient.b + light.light.b});
    // One factor for all channels keeps the hue. Ambient 0.45 and sun 1.0 in red make a peak of
    // 1.45, so both are scaled by about 0.69.
    float tone = peak > 1 ? 1 / peak : 1.0f;
    gl::set_rgb(p.light_color, {light.light.r * tone, light.light.g * tone, light.light.b * tone, 1});
    gl::set_rgb(p.ambient, {light.ambient.r * tone, light.ambient.g * tone, light.ambient.b * tone, 1});
    glUniform4f(p.fog, light.fog_color.r, light.fog_color.g, light.fog_color.b, light.fog ? light.fog_density : 0.0f);
    glUniform1i(p.texture, 0);
    gl::set(p.foot_shade, light.foot_shade);
    // Kept for draw_runs, which sets the uniform again for each run.
    foot_shade_ = light.foot_shade;
    glUniform2f(p.uv_tile, 0, 0);
}

void scene_pass::draw(const camera& cam, const std::vector<mesh_renderer*>& renderers, const material* sky,
                      const scene_lighting& light, const render_assets* assets, gpu_textures& textures, render_stats& stats) {
    collect(cam, renderers, light, assets, textures, stats);
    draw_prepared(cam, sky, light, stats);
}

std::uint64_t scene_pass::prepare(const camera& cam, const std::vector<mesh_renderer*>& renderers, const material* sky,
                                  const scene_lighting& light, const render_assets* assets, gpu_textures& textures,
                                  render_stats& stats) {
    collect(cam, renderers, light, assets, textures, stats);
    // Everything draw_prepared reads goes in: a value left out would leave a kept picture stale.
    picture_signature s;
    s.add(cam.view_matrix());
    s.add(cam.projection_matrix());
    s.add(cam.mirror_x);
    for (const color& c : {light.ambient, light.light, light.fog_color}) s.add(c);
    s.add(light.light_dir);
    s.add(light.fog ? light.fog_density : -1.0f);
    s.add(light.foot_shade);
    s.add(sky ? static_cast<int>(sky->sky_kind()) + 1 : 0);
    for (const auto* list : {&opaque_, &transparent_})
        for (const item& it : *list) {
            // The pointer tells meshes apart, and the version catches one that was uploaded again
            // in place. The texture pair works likewise. The world tile needs no entry, as it
            // changes together with the texture's version.
            s.add(it.mesh);
            s.add(it.mesh->version);
            s.add(it.texture);
            s.add(it.texture_version);
            s.add(it.model);
            s.add(it.tint);
        }
    return s.value();
}

void scene_pass::draw_prepared(const camera& cam, const material* sky, const scene_lighting& light, render_stats& stats) {
    if (opaque_.empty() && transparent_.empty()) {
        // With no meshes there is nothing to upload, but the sky must still cover the view, as
        // clear_for leaves the colour uncleared under it.
        if (sky) draw_sky(cam, *sky, light);
        return;
    }
    instance_data_.clear();
    // The order must match the one draw_runs counts in, or instances would get each other's
    // matrices.
    for (const auto* list : {&opaque_, &transparent_})
        for (const item& it : *list) {
            instance_data_.insert(instance_data_.end(), &it.model.m[0][0], &it.model.m[0][0] + 16);
            instance_data_.insert(instance_data_.end(), {it.tint.r, it.tint.g, it.tint.b, it.tint.a});
        }
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_data_.size() * sizeof(float)), instance_data_.data(), GL_STREAM_DRAW);

    set_frame_uniforms(plain_, cam, light);
    set_frame_uniforms(textured_, cam, light);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Left-handed world: outward faces wind clockwise, and the other way round through a mirror.
    glFrontFace(cam.mirror_x ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    draw_runs(0, opaque_.size(), stats);
    // The sky comes after the opaque meshes, so they can hide it in the depth test, and before the
    // transparent ones, so they blend over it.
    if (sky) {
        draw_sky(cam, *sky, light);
        glEnable(GL_CULL_FACE);
    }
    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent shapes test against depth but don't write it, so one can't hide another. The
        // mask goes back on below because depth writes and depth clears obey it.
        glDepthMask(GL_FALSE);
        draw_runs(opaque_.size(), transparent_.size(), stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace engine
