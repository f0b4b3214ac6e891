#pragma once
// Private to the renderer: a camera's picture kept between frames. A still view of still things
// (a menu's backdrop) draws the same pixels every frame; on a software rasteriser those pixels
// are the frame's cost, so once the same view has been asked for twice running it is drawn into
// a framebuffer of its own and copied out while nothing it depends on changes.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/gl_program.hpp"

namespace engine {

// What a picture depends on, folded into one number (FNV-1a, a word at a time).
class picture_signature {
public:
    // Eight bytes a step: a frame signs every mesh it draws.
    void add_bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            mix(word);
        }
        for (; i < size; ++i) mix(p[i]);
    }
    template <class T>
    void add(const T& v) {
        add_bytes(&v, sizeof v);
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t v) { value_ = (value_ ^ v) * 1099511628211ull; }
    std::uint64_t value_ = 14695981039346656037ull;
};

class kept_picture {
public:
    kept_picture() = default;
    kept_picture(const kept_picture&) = delete;
    kept_picture& operator=(const kept_picture&) = delete;
    ~kept_picture();

    // The kept copy is this picture at this size.
    bool holds(std::uint64_t signature, int width, int height) const {
        return kept_valid_ && signature == kept_ && width == width_ && height == height_;
    }
    // Whether the frame before asked for the same picture (then it is worth keeping).
    bool asked_again(std::uint64_t signature) {
        bool again = asked_valid_ && signature == asked_;
        asked_ = signature;
        asked_valid_ = true;
        return again;
    }
    // Draws go to the kept framebuffer from here (made or resized as needed); false when the
    // window's framebuffer cannot take a copy of it (multisampled), and drawing stays there.
    bool begin(int width, int height);
    // Back to the window's framebuffer, with the kept picture copied onto it.
    void finish(std::uint64_t signature);
    // The kept picture copied onto the window's framebuffer (bound now).
    void show() const;
    void forget() { kept_valid_ = false; }

private:
    void release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLint window_framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    std::uint64_t kept_ = 0, asked_ = 0;
    bool kept_valid_ = false, asked_valid_ = false;
};

}  // namespace engine
