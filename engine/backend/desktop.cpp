/*
 * Runs the world inside an SDL window with an OpenGL ES context. open() builds up video, window,
 * context and renderer in that order, and each frame then drains SDL's events into the input
 * service, steps the world and swaps the buffers. run() and run_frames() both loop over that one
 * frame function and differ in where the frame time comes from, while render_offscreen() wraps a
 * short-lived driver around a fixed number of frames. The window, context and flags live in the
 * private impl, whose context pointer decides whether the driver counts as open.
 */
#include "engine/backend/desktop.hpp"

#include <GLES3/gl3.h>

#include <cstring>

#include <algorithm>
#include <unordered_map>

#include "engine/audio/audio_mixer.hpp"
#include "engine/backend/desktop_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace engine {

// The window and context belong to this struct and are released by close(). The renderer belongs
// to the world as one of its services, so it is only detached here.
struct desktop_driver::impl {
    world& w;
    desktop_options options;
    const sdl_functions* sdl = nullptr;  // once open() has found SDL
    SDL_Window* window = nullptr;
    bool offscreen_video = false;
    SDL_GLContext context = nullptr;
    engine::renderer* drawing = nullptr;
    bool video_started = false;
    bool fullscreen = false;
    // Set by a quit event and not cleared again, so every later frame() returns false before
    // stepping the world.
    bool closed = false;
    bool muted_before_focus_loss = false;
    bool focus_lost = false;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL fingers to the game's finger ids
    int next_finger = 1;                             // 0 is the mouse

    impl(world& world_ref, desktop_options o) : w(world_ref), options(std::move(o)) {}
    ~impl() { close(); }

    // Runs from the destructor and from fail(), so each step checks whether open() got that far.
    // The order is the reverse of creation: GPU objects, context, window, then the video
    // subsystem.
    void close() {
        if (drawing) {
            // The renderer stays in the world after this driver is gone, so it must not keep a
            // pointer to the caller's draw list.
            drawing->set_canvas(nullptr);
            drawing->release_gpu();  // while its context is still current
        }
        if (context) sdl->GL_DeleteContext(context);
        if (window) sdl->DestroyWindow(window);
        if (video_started) sdl->QuitSubSystem(SDL_INIT_VIDEO);
        context = nullptr;
        window = nullptr;
        video_started = false;
    }

    // Logs before closing, because the SDL calls in close() could replace the error text. The
    // constant false lets open() return the call directly.
    bool fail(const char* what) {
        log(std::string("desktop: ") + what + ": " + sdl->GetError());
        close();
        return false;
    }

    // Without a display SDL falls back to a driver that shows nothing; only a run that asked for
    // one (the offscreen option, SDL_VIDEODRIVER) may play there.
    bool screen_or_asked_for() const {
        const char* video = sdl->GetCurrentVideoDriver();
        const bool invisible = video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0);
        if (!invisible || options.offscreen) return true;
        // The variable has to name the very driver that is running; unset or different, the
        // invisible driver counts as an unwanted fallback.
        const char* asked = sdl->getenv("SDL_VIDEODRIVER");
        if (asked && std::strcmp(asked, video) == 0) return true;
        // Sets SDL's own error so that fail(), which logs GetError(), prints this reason.
        sdl->SetError("the video driver fell back to \"%s\"; is DISPLAY set?", video);
        return false;
    }

    bool open() {
        if (!sdl) sdl = engine::sdl();
        if (!sdl) {
            log(std::string("desktop: no display could be opened: ") + sdl_error());
            return false;
        }
        // Has to come before InitSubSystem, which picks the video driver.
        if (options.offscreen) sdl->SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display could be opened");
        video_started = true;
        if (!screen_or_asked_for()) return fail("no display could be opened");
        // The GL attributes are read when the window and context are created, so they must be set
        // before both.
        sdl->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        sdl->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        sdl->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        sdl->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        sdl->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        const char* video = sdl->GetCurrentVideoDriver();
        offscreen_video = video && std::strcmp(video, "offscreen") == 0;
        if (!window) return fail("no window");
        context = sdl->GL_CreateContext(window);
        if (!context) return fail("no OpenGL ES 3.0 context");
        sdl->GL_SetSwapInterval(options.vsync ? 1 : 0);
        fullscreen = options.fullscreen;
        int dw = options.width, dh = options.height;
        sdl->GL_GetDrawableSize(window, &dw, &dh);
        // A world that had a driver before still owns its renderer, whose GPU objects went with
        // the old context. It is given the new size and rebuilds them in the current context;
        // otherwise a new renderer is added.
        drawing = w.service<engine::renderer>();
        if (drawing) {
            drawing->set_viewport_size(dw, dh);
            drawing->restore_gpu();
        } else {
            drawing = &w.add_service<engine::renderer>(w, dw, dh);
        }
        if (!drawing->ready()) return fail("renderer not ready");
        if (options.canvas) drawing->set_canvas(options.canvas);
        resized(dw, dh);
        // Comes last, so rendering is switched on only once the context and renderer are ready.
        w.set_rendering(true);
        return true;
    }

    void resized(int width, int height) {
        if (drawing) drawing->set_viewport_size(width, height);
        if (auto* in = w.service<input>()) in->set_screen_size(width, height);
    }

    // Window coordinates to drawable pixels (they differ on high-density screens).
    vec2 to_pixels(float x, float y) const {
        // Example: a 1280 wide window with a 2560 pixel drawable turns x = 100 into 200. The max
        // keeps a zero window size from dividing by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        sdl->GetWindowSize(window, &ww, &wh);
        sdl->GL_GetDrawableSize(window, &dw, &dh);
        return {x * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)), y * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1))};
    }

    // Acts only on a change of focus. A second loss in a row would otherwise store the driver's
    // own mute as the earlier setting, and the sound would stay off when focus returns.
    void set_focus(bool has_focus) {
        auto* mixer = w.service<audio_mixer>();
        if (!mixer) return;
        if (!has_focus && !focus_lost) {
            muted_before_focus_loss = mixer->output_muted();
            mixer->set_output_muted(true);
        } else if (has_focus && focus_lost) {
            mixer->set_output_muted(muted_before_focus_loss);
        }
        focus_lost = !has_focus;
    }

    // Gives an unknown finger the next number and forgets it on release. Numbers are not reused:
    // two fingers get 1 and 2, and if the first lifts and touches again it becomes 3.
    int finger_id(SDL_FingerID f, bool release) {
        auto it = fingers.find(f);
        int id = it != fingers.end() ? it->second : (fingers[f] = next_finger++);
        if (release) fingers.erase(f);
        return id;
    }

    void finger_event(const SDL_TouchFingerEvent& e, input& in) {
        int dw = 1, dh = 1;
        sdl->GL_GetDrawableSize(window, &dw, &dh);
        // SDL reports touches as fractions of the window, so 0.5 on a 1280 pixel wide drawable is
        // 640.
        vec2 p{e.x * static_cast<float>(dw), e.y * static_cast<float>(dh)};
        if (e.type == SDL_FINGERDOWN) in.inject_touch_down(finger_id(e.fingerId, false), p);
        else if (e.type == SDL_FINGERMOTION) in.inject_touch_move(finger_id(e.fingerId, false), p);
        else in.inject_touch_up(finger_id(e.fingerId, true), p);
    }

    void handle(const SDL_Event& e, input* in) {
        switch (e.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int dw = 1, dh = 1;
                    // The event carries window coordinates, so the size in pixels is asked for
                    // separately.
                    sdl->GL_GetDrawableSize(window, &dw, &dh);
                    resized(dw, dh);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    set_focus(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    set_focus(true);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Drops the repeats of a held key, so holding F11 toggles once and the input
                // service gets one press.
                if (e.key.repeat) break;
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) toggle_fullscreen();
                if (in) in->inject_key(key_from_sdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The right button travels as a key and so carries no position.
                if (in && e.button.button == SDL_BUTTON_RIGHT) in->inject_key(key::mouse_right, e.type == SDL_MOUSEBUTTONDOWN);
                // SDL also turns touches into mouse events. Those are skipped here and in the
                // motion case, since finger_event() already reports the touch.
                if (in && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    in->inject_mouse_button(e.type == SDL_MOUSEBUTTONDOWN, to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (in && e.motion.which != SDL_TOUCH_MOUSEID)
                    in->inject_mouse_motion(to_pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_TEXTINPUT:
                if (in) in->inject_text(e.text.text);
                break;
            case SDL_MOUSEWHEEL:
                if (in) in->inject_wheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (in) finger_event(e.tfinger, *in);
                break;
            default: break;
        }
    }

    void toggle_fullscreen() {
        fullscreen = !fullscreen;
        sdl->SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // Events go first so that the step sees this frame's input. With present_now false the picture
    // stays in the back buffer, where it can still be read.
    bool frame(float real_dt, bool present_now) {
        input* in = w.service<input>();
        SDL_Event e;
        while (sdl->PollEvent(&e)) handle(e, in);
        if (closed) return false;
        w.step(real_dt);
        if (present_now) sdl->GL_SwapWindow(window);
        // The offscreen driver's swap shows nothing and never waits for the GPU: without this the
        // software renderer queues frame after frame in memory.
        if (offscreen_video) glFinish();
        return true;
    }
};

desktop_driver::desktop_driver(world& w, desktop_options options) : impl_(std::make_unique<impl>(w, std::move(options))) {}
desktop_driver::~desktop_driver() = default;

bool desktop_driver::open() { return is_open() || impl_->open(); }
// The context is the last thing SDL creates in open() and close() nulls it, so a failed open()
// reads as not open.
bool desktop_driver::is_open() const { return impl_->context != nullptr; }
renderer* desktop_driver::renderer() const { return impl_->drawing; }
void desktop_driver::present() {
    if (impl_->window) impl_->sdl->GL_SwapWindow(impl_->window);
    if (impl_->offscreen_video) glFinish();  // as a frame does: the picture is drawn before it returns
}
void desktop_driver::toggle_fullscreen() {
    if (impl_->window) impl_->toggle_fullscreen();
}

bool desktop_driver::save_screenshot(const std::string& png_path) {
    if (!is_open() || !impl_->drawing) {
        log("screenshot not written: no window is open");
        return false;
    }
    // Draws again because the back buffer's contents are undefined after a swap.
    impl_->drawing->draw_frame();
    return impl_->drawing->save_screenshot(png_path);
}

bool desktop_driver::frame(float real_dt, bool present_now) {
    return is_open() && impl_->frame(real_dt, present_now);
}

std::uint64_t desktop_driver::run(const std::function<bool()>& stop) {
    if (!open()) return 0;
    std::uint64_t frames = 0;
    // Read after open(), so the time spent creating the window is not counted in the first frame.
    Uint64 last = impl_->sdl->GetPerformanceCounter();
    const double ticks_per_second = static_cast<double>(impl_->sdl->GetPerformanceFrequency());
    while (!impl_->w.quit_requested()) {
        Uint64 now = impl_->sdl->GetPerformanceCounter();
        // Subtracts as integers and divides as double before narrowing, since a raw counter value
        // can be too large for a float to hold exactly.
        float dt = static_cast<float>(static_cast<double>(now - last) / ticks_per_second);
        last = now;
        // With the default limit of 0.1, a stall of half a second advances the world by 0.1
        // seconds.
        if (!frame(std::clamp(dt, 0.0f, impl_->options.max_frame_time))) break;
        ++frames;
        // Asked after the frame is counted, so the returned total includes the frame that made it
        // stop.
        if (stop && stop()) break;
    }
    return frames;
}

std::uint64_t desktop_driver::run_frames(std::uint64_t n, float frame_time) {
    if (!open()) return 0;
    std::uint64_t frames = 0;
    while (frames < n && !impl_->w.quit_requested()) {
        // With n = 3 the first two frames are swapped; the third starts with frames at 2, so it is
        // left in the back buffer.
        bool last = frames + 1 == n;
        if (!frame(frame_time, !last)) break;
        ++frames;
    }
    return frames;
}

// The driver is local, so its context is gone on return while the renderer stays in the world. A
// request for 0 frames is raised to 1, and if no frame ran, the driver's own save_screenshot()
// draws the picture first.
bool render_offscreen(world& w, const std::string& png_path, const offscreen_options& options) {
    desktop_options d;
    d.width = options.width;
    d.height = options.height;
    d.vsync = false;
    d.offscreen = true;
    d.canvas = options.canvas;
    desktop_driver driver(w, d);
    if (!driver.open()) return false;
    // A world that has been asked to quit runs no more frames, but its picture is still wanted.
    if (driver.run_frames(std::max<std::uint64_t>(options.frames, 1), options.frame_time) == 0)
        return driver.save_screenshot(png_path);
    // The last frame was not swapped, so it is read back without drawing again.
    return driver.renderer()->save_screenshot(png_path);
}

}  // namespace engine
