#pragma once
// Private to the renderer: the yardstick the frame benchmarks measure against. One full-screen
// pass, lit and fogged per pixel (a normalised normal, a Lambert term, squared-exponential
// fog): the least a shaded 3D frame costs on this rasteriser. Frame times quoted as a multiple
// of it compare across machines that differ severalfold in speed.

#include "engine/render/gl_program.hpp"

namespace engine {

class reference_pass {
public:
    reference_pass() = default;
    reference_pass(const reference_pass&) = delete;
    reference_pass& operator=(const reference_pass&) = delete;
    ~reference_pass();

    bool init();
    void draw(int width, int height);

private:
    GLuint program_ = 0, vao_ = 0;
};

}  // namespace engine
