#pragma once
// Private to the audio device: a single-producer single-consumer ring of stereo frames. The
// game thread writes, the sound callback reads; neither ever waits for the other.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine::audio_detail {

class audio_ring {
public:
    explicit audio_ring(std::size_t frames) : data_(2 * frames), capacity_(frames) {}

    std::size_t buffered() const {
        return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
    }
    // Writes up to `frames` frames, no more than `limit` in the ring; returns how many fit.
    std::size_t push(const float* stereo, std::size_t frames, std::size_t limit) {
        const std::size_t w = write_.load(std::memory_order_relaxed);
        const std::size_t r = read_.load(std::memory_order_acquire);
        const std::size_t cap = std::min(capacity_, limit), used = w - r;
        const std::size_t room = used >= cap ? 0 : cap - used;
        const std::size_t n = std::min(frames, room);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = 2 * ((w + i) % capacity_);
            data_[at] = stereo[2 * i];
            data_[at + 1] = stereo[2 * i + 1];
        }
        write_.store(w + n, std::memory_order_release);
        return n;
    }
    // Reads `frames` frames; what the ring lacks is filled with silence. Returns frames read.
    std::size_t pop(float* stereo, std::size_t frames) {
        const std::size_t r = read_.load(std::memory_order_relaxed);
        const std::size_t w = write_.load(std::memory_order_acquire);
        const std::size_t n = std::min(frames, w - r);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = 2 * ((r + i) % capacity_);
            stereo[2 * i] = data_[at];
            stereo[2 * i + 1] = data_[at + 1];
        }
        for (std::size_t i = 2 * n; i < 2 * frames; ++i) stereo[i] = 0;
        read_.store(r + n, std::memory_order_release);
        return n;
    }

private:
    std::vector<float> data_;
    std::size_t capacity_;
    std::atomic<std::size_t> write_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace engine::audio_detail
