// The silent device and the system output (SDL2 audio, pulled by SDL's callback thread).
#include "engine/audio/audio_device.hpp"

#include <algorithm>
#include <string>

#include "engine/audio/alsa_chatter.hpp"
#include "engine/audio/audio_ring.hpp"
#include "engine/core/log.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace engine {

namespace {

class silent_device final : public audio_device {
public:
    bool silent() const override { return true; }
    void submit(const float*, int) override {}
};

// The game thread produces a frame's worth at a time; the ring holds a little more than that
// so the callback never starves, and no more than `max_latency` so sound stays in step.
constexpr std::size_t ring_frames = 16384;
constexpr int callback_frames = 1024;

class sdl_device final : public audio_device {
public:
    sdl_device(const sdl_functions& sdl, int rate)
        : sdl_(sdl), ring_(ring_frames), max_latency_(static_cast<std::size_t>(rate) / 10) {
        // A cushion of silence so the first callbacks do not starve while the game warms up.
        std::vector<float> cushion(2 * callback_frames, 0.0f);
        ring_.push(cushion.data(), callback_frames, max_latency_);
        SDL_AudioSpec want{};
        want.freq = rate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = callback_frames;
        want.callback = &sdl_device::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No allowed changes: SDL converts to whatever the hardware wants.
        id_ = sdl_.OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (id_ != 0) sdl_.PauseAudioDevice(id_, 0);
    }
    ~sdl_device() override {
        if (id_ != 0) sdl_.CloseAudioDevice(id_);
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }
    sdl_device(const sdl_device&) = delete;
    sdl_device& operator=(const sdl_device&) = delete;

    bool opened() const { return id_ != 0; }
    bool silent() const override { return false; }
    void submit(const float* stereo, int frames) override {
        // Samples that do not fit are dropped: better a gap than sound lagging behind the game.
        ring_.push(stereo, static_cast<std::size_t>(frames), max_latency_);
    }

    static void callback(void* self, Uint8* stream, int bytes) {
        auto* d = static_cast<sdl_device*>(self);
        float* out = reinterpret_cast<float*>(stream);
        const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
        d->ring_.pop(out, frames);
        for (std::size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

private:
    const sdl_functions& sdl_;
    SDL_AudioDeviceID id_ = 0;
    audio_detail::audio_ring ring_;
    std::size_t max_latency_;
};

}  // namespace

std::unique_ptr<audio_device> make_silent_audio_device() { return std::make_unique<silent_device>(); }

std::unique_ptr<audio_device> open_system_audio_device(int rate) {
    const sdl_functions* sdl = engine::sdl();
    if (!sdl) {
        log(std::string("sound output unavailable, playing silently: ") + sdl_error());
        return nullptr;
    }
    audio_detail::quiet_alsa_unless_verbose();
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("sound output unavailable, playing silently: ") + sdl->GetError());
        return nullptr;
    }
    auto device = std::make_unique<sdl_device>(*sdl, rate);
    if (!device->opened()) {
        log(std::string("sound output could not be opened, playing silently: ") + sdl->GetError());
        return nullptr;  // the device's destructor releases the subsystem
    }
    return device;
}

}  // namespace engine
