#pragma once
// A sound: PCM frames held as floats in [-1, 1], mono or stereo, at the rate it was recorded.
// Clips never change once made, so sources and one-shots share them. A clip read from a file
// knows its length at once and decodes its samples when they are first asked for (the first
// time it plays), so a start does not decode every sound of the game.

#include <cstddef>
#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class audio_clip {
public:
    // `samples` are interleaved by channel; channels is 1 or 2 (anything else is made mono).
    audio_clip(std::string name, int sample_rate, int channels, std::vector<float> samples);
    // A clip of `frames` frames whose samples `decode` gives when first asked for (in the
    // channels given; a decode that gives the wrong count is cut or padded with silence).
    audio_clip(std::string name, int sample_rate, int channels, std::size_t frames,
               std::function<std::vector<float>()> decode);

    // A clip with no frames: it plays silence and ends at once (a missing file's stand-in).
    static std::shared_ptr<const audio_clip> silent(std::string name);

    const std::string& name() const { return name_; }
    int sample_rate() const { return sample_rate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    bool empty() const { return frames_ == 0; }
    float length() const { return static_cast<float>(static_cast<double>(frames_) / sample_rate_); }
    const std::vector<float>& samples() const {
        if (decode_) std::call_once(decoded_, [this] { decode_now(); });
        return samples_;
    }
    float sample(std::size_t frame, int channel) const { return samples()[frame * channels_ + channel]; }

private:
    std::string name_;
    int sample_rate_;
    int channels_;
    void decode_now() const;

    std::size_t frames_;
    mutable std::vector<float> samples_;
    std::function<std::vector<float>()> decode_;
    mutable std::once_flag decoded_;
};

using clip_ptr = std::shared_ptr<const audio_clip>;

}  // namespace engine
