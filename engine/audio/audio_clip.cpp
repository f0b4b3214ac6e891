/*
 * Builds a clip either from samples in hand, trimmed to whole mono or stereo frames, or from a
 * frame count and a decode function that samples() runs on first use.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>

namespace engine {

namespace {
// Keeps the first channel of frames with more than two channels.
std::vector<float> first_channel(const std::vector<float>& in, int channels) {
    std::vector<float> out;
    out.reserve(in.size() / channels);
    for (std::size_t i = 0; i + channels <= in.size(); i += channels) out.push_back(in[i]);
    return out;
}
}  // namespace

audio_clip::audio_clip(std::string name, int sample_rate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sample_rate_(std::max(1, sample_rate)), channels_(channels) {
    if (channels_ < 1) channels_ = 1;
    if (channels_ > 2) {
        samples = first_channel(samples, channels_);
        channels_ = 1;
    }
    // Drops a trailing partial frame, so the sample count is exactly frames_ times channels_: 7
    // stereo samples leave 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % channels_);
    samples_ = std::move(samples);
    frames_ = samples_.size() / channels_;
}

audio_clip::audio_clip(std::string name, int sample_rate, int channels, std::size_t frames,
                       std::function<std::vector<float>()> decode)
    : name_(std::move(name)), sample_rate_(std::max(1, sample_rate)), channels_(std::clamp(channels, 1, 2)),
      frames_(frames), decode_(std::move(decode)) {}

// Reached through call_once in samples(). Callers may already have used frames_ by then, so the
// decoded data is fitted to it; otherwise indexing by frame could overrun.
void audio_clip::decode_now() const {
    samples_ = decode_();
    samples_.resize(frames_ * channels_);
}

std::shared_ptr<const audio_clip> audio_clip::silent(std::string name) {
    return std::make_shared<const audio_clip>(std::move(name), 44100, 1, std::vector<float>{});
}

}  // namespace engine
