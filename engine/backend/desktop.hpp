#pragma once
// The desktop frame loop: an SDL2 window with an OpenGL ES 3.0 context, the renderer drawing
// every frame, the mouse's left button as the finger, keys, the wheel and the window size fed
// to the input service. F11 toggles fullscreen; losing focus mutes the sound output (the game
// goes on). With SDL_VIDEODRIVER=offscreen the same code runs without an X server.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class world;
class renderer;
struct draw_list;

struct desktop_options {
    int width = 1280;
    int height = 720;
    std::string title = "Sniper";
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;        // force SDL's offscreen driver (no window on screen)
    float max_frame_time = 0.1f;   // real seconds: a stall is not replayed as one long frame
    const draw_list* canvas = nullptr;  // the interface's draw list, drawn over the 3D view
};

// A driver must not outlive its world.
class desktop_driver {
public:
    desktop_driver(world& w, desktop_options options = {});
    ~desktop_driver();
    desktop_driver(const desktop_driver&) = delete;
    desktop_driver& operator=(const desktop_driver&) = delete;

    // Window, context and renderer (added to the world); false with a log line on failure.
    bool open();
    bool is_open() const;
    engine::renderer* renderer() const;

    // Frames of measured real time until the window closes, the game quits or `stop` says so.
    std::uint64_t run(const std::function<bool()>& stop = {});
    // Exactly `n` frames of `frame_time` seconds each (or fewer on a quit request), presenting
    // each but the last, so the last can still be read back.
    std::uint64_t run_frames(std::uint64_t n, float frame_time);

    // One frame: events, the world's step, and (unless `present` is false) the buffer swap.
    // False when the window was closed.
    bool frame(float real_dt, bool present = true);
    void present();
    void toggle_fullscreen();
    // Draws the world as it stands into the window's back buffer and writes that picture to
    // `png_path`: a screenshot of the open window, in its own context. False (with a log line)
    // when the window is not open or the file not written.
    bool save_screenshot(const std::string& png_path);

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

struct offscreen_options {
    int width = 1280;
    int height = 720;
    std::uint64_t frames = 1;
    float frame_time = 1.0f / 60.0f;
    const draw_list* canvas = nullptr;
};

// Runs the world for the given frames in an offscreen GLES context and writes the last frame
// to `png_path`. False (with a log line) when no context can be made or the file not written.
// Not while a desktop_driver is open: that one's save_screenshot takes the picture.
bool render_offscreen(world& w, const std::string& png_path, const offscreen_options& options = {});

}  // namespace engine
