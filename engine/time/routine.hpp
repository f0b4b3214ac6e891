#pragma once
// Timed routines as C++20 coroutines, owned by a behaviour:
//     engine::routine blink() { for (;;) { flip(); co_await engine::wait_seconds{0.5f}; } }
//     start_routine(blink());
// A routine runs at once up to its first wait; the world resumes it when the wait is over.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct wait_seconds { float seconds; };   // game time: stops while the time scale is 0
struct wait_realtime { float seconds; };  // unscaled time: keeps running while paused
struct wait_frames { int frames; };       // counts frames, paused or not
struct next_frame {};

class routine {
public:
    enum class wait_mode : std::uint8_t { none, game_time, real_time, frames };

    struct promise_type {
        wait_mode mode = wait_mode::none;
        double amount = 0;  // seconds or frames requested by the last wait

        routine get_return_object() { return routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(wait_seconds w) { return request(wait_mode::game_time, w.seconds); }
        std::suspend_always await_transform(wait_realtime w) { return request(wait_mode::real_time, w.seconds); }
        std::suspend_always await_transform(wait_frames w) { return request(wait_mode::frames, w.frames); }
        std::suspend_always await_transform(next_frame) { return request(wait_mode::frames, 1); }

    private:
        std::suspend_always request(wait_mode m, double a) {
            mode = m;
            amount = a;
            return {};
        }
    };
    using handle_type = std::coroutine_handle<promise_type>;

    routine() = default;
    explicit routine(handle_type h) : h_(h) {}
    routine(routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    routine& operator=(routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    routine(const routine&) = delete;
    routine& operator=(const routine&) = delete;
    ~routine() { reset(); }

    handle_type release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle_type h_{};
};

}  // namespace engine
