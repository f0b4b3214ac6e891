/*
 * Draws a frame by sorting the registered cameras by depth, clearing for each and handing it to
 * the scene pass with the shared light and mesh list, then laying the overlay and the canvas on
 * top. The first camera may take a shorter path: its view is reduced to a signature, and a picture
 * kept from an earlier frame is shown while the signature holds. Cameras and meshes register
 * through add and remove. The GL objects sit together behind one pointer, so they can be dropped
 * and rebuilt while registrations and fonts stay.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas_pass.hpp"
#include "engine/render/directional_light.hpp"
#include "engine/render/gpu_textures.hpp"
#include "engine/render/kept_picture.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/reference_pass.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/scene_pass.hpp"
#include "engine/render/text_fonts.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

namespace {

// The settings give the fallback sun; a directional_light found in the world replaces its colour,
// scaled by intensity, and its direction, while ambient and fog stay. An intensity of 2 on a red
// of 0.6 gives 1.2, and set_frame_uniforms later tones down the excess.
scene_lighting lighting_of(const world& w, const render_settings& s) {
    scene_lighting l{s.ambient_light, s.sun_color, s.sun_direction, s.fog, s.fog_color, s.fog_density, s.foot_shade};
    if (const directional_light* d = directional_light::find(w)) {
        const color& c = d->light_color;
        l.light = {c.r * d->intensity, c.g * d->intensity, c.b * d->intensity, 1};
        l.light_dir = d->direction();
    }
    return l;
}

}  // namespace

struct renderer::impl {
    world& w;
    int width, height;
    // Not owned: the list must live until set_canvas is given another one or null.
    const draw_list* canvas = nullptr;
    bool keep_still_views = true;
    font_atlas fonts;  // outlives the GL objects: layout can measure text without a context
    struct gpu_objects {
        scene_pass scene;
        canvas_pass canvas_drawing;
        gpu_textures textures;
        reference_pass reference;
        kept_picture first_view;  // the first camera's picture, while it stays the same
        // What drawing the kept picture cost, reported again on the frames that merely show it.
        render_stats first_view_stats;
        explicit gpu_objects(font_atlas& f) : canvas_drawing(f) {}
    };
    // Null while there is nothing to draw with. Declared after fonts so it is destroyed first,
    // since canvas_drawing is built on a reference to that atlas.
    std::unique_ptr<gpu_objects> gpu;
    // Bare pointers: a camera or mesh must be removed before it dies, or the next draw would
    // follow a dangling one.
    std::vector<camera*> cameras;
    std::vector<mesh_renderer*> meshes;
    std::vector<camera*> ordered;  // scratch, by depth
    render_stats stats;
    render_settings defaults;      // used while the world has none

    impl(world& world_ref, int w_px, int h_px) : w(world_ref), width(w_px), height(h_px) {}

    // Null also when the camera asks for a sky and the settings have none; clear_for then falls
    // back to the background colour.
    static const material* sky_of(const camera& cam, const render_settings& s) {
        return cam.clear == camera_clear::sky && s.skybox ? &*s.skybox : nullptr;
    }

    // Clears as the camera asks; returns the sky it draws, if any.
    static const material* clear_for(const camera& cam, const render_settings& s) {
        const color& bg = cam.background;
        switch (cam.clear) {
            case camera_clear::sky:
            case camera_clear::solid_color: {
                // The sky's dome covers every pixel the meshes leave: under it only the depth
                // needs clearing.
                const material* sky = sky_of(cam, s);
                glClearColor(bg.r, bg.g, bg.b, 1);
                // glClear leaves depth alone while the depth mask is off, so it is switched on
                // first.
                glDepthMask(GL_TRUE);
                glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                return sky;
            }
            case camera_clear::depth_only:
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case camera_clear::nothing:
                break;
        }
        return nullptr;
    }

    void draw() {
        stats = {};
        glViewport(0, 0, width, height);
        // Clears ignore the viewport: a view drawn smaller than its window touches no pixel
        // outside it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width, height);
        const render_settings& s = w.service<render_settings>() ? *w.service<render_settings>() : defaults;
        const render_assets* assets = w.service<render_assets>();
        scene_lighting light = lighting_of(w, s);
        ordered = cameras;
        // Stable, so cameras of equal depth keep the order in which they were added.
        std::stable_sort(ordered.begin(), ordered.end(), [](const camera* a, const camera* b) { return a->depth < b->depth; });
        if (ordered.empty()) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            ++stats.cameras;
            if (i == 0 && keep_still_views && keepable_first_view()) {
                draw_first_view(s, light, assets);
                continue;
            }
            const material* sky = clear_for(*ordered[i], s);
            gpu->scene.draw(*ordered[i], meshes, sky, light, assets, gpu->textures, stats);
        }
        gpu->canvas_drawing.draw_overlay(s.overlay, width, height);
        if (canvas) gpu->canvas_drawing.draw(*canvas, width, height, assets, gpu->textures, stats);
        glDisable(GL_SCISSOR_TEST);
    }

    // The first camera paints every pixel (it clears the colour) and the ones after it bring their
    // own depth, so its picture alone is what they draw over.
    bool keepable_first_view() const {
        const camera_clear c = ordered[0]->clear;
        if (c != camera_clear::sky && c != camera_clear::solid_color) return false;
        return std::none_of(ordered.begin() + 1, ordered.end(), [](const camera* n) { return n->clear == camera_clear::nothing; });
    }

    // Drawn as ever while its view changes; kept from the second frame alike, and then copied.
    void draw_first_view(const render_settings& s, const scene_lighting& light, const render_assets* assets) {
        const camera& cam = *ordered[0];
        const material* sky = sky_of(cam, s);
        render_stats own;
        picture_signature sig;
        // prepare also fills the item lists that draw_prepared reads below, and its signature
        // covers the scene pass alone. The camera's clear and background are added here because
        // the clearing is done in this struct.
        sig.add(gpu->scene.prepare(cam, meshes, sky, light, assets, gpu->textures, own));
        sig.add(cam.clear);
        sig.add(cam.background);
        kept_picture& kept = gpu->first_view;
        if (kept.holds(sig.value(), width, height)) {
            kept.show();
            add_scene_stats(gpu->first_view_stats);
            return;
        }
        // When a view stops moving, its first frame is drawn plainly, the second is drawn again
        // and kept, and the third is shown from the copy. If begin fails, the view is drawn
        // plainly.
        const bool keep = kept.asked_again(sig.value()) && kept.begin(width, height);
        if (!keep) kept.forget();
        clear_for(cam, s);
        gpu->scene.draw_prepared(cam, sky, light, own);
        if (keep) {
            kept.finish(sig.value());
            gpu->first_view_stats = own;
        }
        add_scene_stats(own);
    }

    void add_scene_stats(const render_stats& own) {
        stats.draw_calls += own.draw_calls;
        stats.instances += own.instances;
        stats.triangles += own.triangles;
        stats.culled += own.culled;
    }

    // All or nothing: if one set of shaders fails the whole group is dropped, so a non-null gpu
    // means each part of it was initialised.
    bool make_gpu_objects() {
        gpu = std::make_unique<gpu_objects>(fonts);
        if (gpu->scene.init() && gpu->canvas_drawing.init() && gpu->reference.init()) return true;
        log("renderer: shaders failed, nothing will be drawn");
        gpu.reset();
        return false;
    }
};

// The constructor completes even when the shaders fail; ready() then reports false and drawing is
// skipped, while registration works as usual.
renderer::renderer(world& w, int width, int height) : impl_(std::make_unique<impl>(w, width, height)) {
    if (load_game_fonts(impl_->fonts)) add_measuring_atlas(impl_->fonts);
    impl_->make_gpu_objects();
    // Adopt what was enabled before the renderer existed.
    for (camera* c : w.find_all_of_type<camera>())
        if (c->enabled()) add(*c);
    for (mesh_renderer* m : w.find_all_of_type<mesh_renderer>())
        if (m->enabled()) add(*m);
}

renderer::~renderer() {
    remove_measuring_atlas(impl_->fonts);
}

bool renderer::ready() const { return impl_->gpu != nullptr; }
void renderer::release_gpu() { impl_->gpu.reset(); }
bool renderer::restore_gpu() { return impl_->gpu || impl_->make_gpu_objects(); }
void renderer::set_viewport_size(int width, int height) {
    // At least one pixel each way, so a window shrunk to nothing can't give a zero-sized view.
    impl_->width = std::max(width, 1);
    impl_->height = std::max(height, 1);
}
int renderer::width() const { return impl_->width; }
int renderer::height() const { return impl_->height; }
void renderer::set_canvas(const draw_list* list) { impl_->canvas = list; }
void renderer::set_keep_still_views(bool keep) { impl_->keep_still_views = keep; }
const render_stats& renderer::stats() const { return impl_->stats; }

void renderer::render() { draw_frame(); }
void renderer::draw_frame() {
    if (impl_->gpu) impl_->draw();
}
void renderer::draw_reference_pass() {
    if (impl_->gpu) impl_->gpu->reference.draw(impl_->width, impl_->height);
}

void renderer::add(camera& c) {
    auto& v = impl_->cameras;
    if (std::find(v.begin(), v.end(), &c) == v.end()) v.push_back(&c);
}
void renderer::remove(camera& c) {
    auto& v = impl_->cameras;
    v.erase(std::remove(v.begin(), v.end(), &c), v.end());
}
void renderer::add(mesh_renderer& r) {
    auto& v = impl_->meshes;
    // The slot alone proves nothing, since it may be stale; it counts only if the pointer stored
    // there is this one.
    if (r.registry_slot < v.size() && v[r.registry_slot] == &r) return;
    r.registry_slot = static_cast<std::uint32_t>(v.size());
    v.push_back(&r);
}
void renderer::remove(mesh_renderer& r) {
    auto& v = impl_->meshes;
    if (r.registry_slot >= v.size() || v[r.registry_slot] != &r) return;
    // The last entry moves into the gap, so removal takes constant time but changes the order:
    // taking B from A, B, C, D leaves A, D, C.
    v[r.registry_slot] = v.back();
    v[r.registry_slot]->registry_slot = r.registry_slot;
    v.pop_back();
    // Comes last because, when r is itself the last entry, the lines above write its old slot back
    // into it.
    r.registry_slot = 0xFFFFFFFFu;
}

std::vector<std::uint8_t> renderer::read_pixels() const {
    const int w = impl_->width, h = impl_->height;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // Half the rows are enough, as each swap settles two: with 5 rows, 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * stride));
    return rows;
}

color renderer::read_pixel(int x, int y_from_top) const {
    if (x < 0 || y_from_top < 0 || x >= impl_->width || y_from_top >= impl_->height) return color::clear();
    std::uint8_t px[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: in a view 600 high, y_from_top 0 reads row 599.
    glReadPixels(x, impl_->height - 1 - y_from_top, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

}  // namespace engine
