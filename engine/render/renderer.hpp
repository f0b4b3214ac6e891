#pragma once
// The OpenGL ES 3.0 forward renderer. In the frame's render step it draws every enabled camera
// in depth order (lower first): the sky or a clear, the opaque meshes batched by mesh and
// drawn instanced, then the transparent ones back to front, with one directional light, the
// ambient light and exponential-squared fog. Over all cameras come the screen overlay and the
// canvas draw list (images with fills, text from a font atlas baked on demand).
//
// It needs a current GLES 3.0 context when it is made and whenever it draws; the desktop
// backend creates one (a window, or SDL's offscreen driver for screenshots).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

class world;
class camera;
class mesh_renderer;
struct draw_list;

struct render_stats {
    int cameras = 0;
    int draw_calls = 0;
    int instances = 0;      // meshes drawn
    int triangles = 0;      // of the meshes drawn
    int culled = 0;         // meshes outside every frustum they were tested against
    int canvas_quads = 0;
};

class renderer : public service {
public:
    renderer(world& w, int width, int height);
    ~renderer() override;
    renderer(const renderer&) = delete;
    renderer& operator=(const renderer&) = delete;

    // Shaders compiled and the font loaded far enough to draw; false: every draw is skipped.
    bool ready() const;

    // Before its context goes away the backend releases the GL objects (drawing stops; text
    // measuring goes on); with a new context current, restore makes them again.
    void release_gpu();
    bool restore_gpu();

    void set_viewport_size(int width, int height);
    int width() const;
    int height() const;

    // The 2D list drawn over the 3D view each frame (the interface's); null: none.
    void set_canvas(const draw_list* list);
    // A still view (the first camera's, the same for two frames running) is drawn once and its
    // picture copied out until something in it changes; off, every frame draws it (the drawing
    // benchmarks, which time the drawing itself).
    void set_keep_still_views(bool keep);

    void render() override;
    void draw_frame();  // what render() does, callable outside the frame
    // The benchmarks' yardstick instead of the world: one lit, fogged full-screen pass.
    void draw_reference_pass();

    // Reads what was drawn last (call before the buffers are swapped).
    std::vector<std::uint8_t> read_pixels() const;        // RGBA rows top to bottom
    color read_pixel(int x, int y_from_top) const;
    bool save_screenshot(const std::string& path) const;  // PNG

    const render_stats& stats() const;

    // Used by cameras and mesh renderers while they are enabled.
    void add(camera& c);
    void remove(camera& c);
    void add(mesh_renderer& r);
    void remove(mesh_renderer& r);

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace engine
