#pragma once
// Where the mixed sound goes: the system's audio output on the desktop, or nowhere (headless
// runs and machines without sound), in which case the mixer only advances playback.

#include <memory>

namespace engine {

class audio_device {
public:
    virtual ~audio_device() = default;
    // A silent device takes no samples; the mixer then advances playback without mixing.
    virtual bool silent() const = 0;
    // Hands over `frames` interleaved stereo float frames (called on the game thread).
    virtual void submit(const float* stereo, int frames) = 0;
};

std::unique_ptr<audio_device> make_silent_audio_device();
// Opens the system output at `rate` Hz stereo; null, with a log line saying why, when it cannot.
std::unique_ptr<audio_device> open_system_audio_device(int rate);

}  // namespace engine
