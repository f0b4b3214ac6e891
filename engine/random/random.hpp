#pragma once
// The one seeded generator every random draw goes through (xoshiro128**, so a seed gives the
// same sequence on every platform). Integers come from [a, b), floats from [a, b].

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class random {
public:
    explicit random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Integer in [a, b); a when b <= a.
    int range(int a, int b);
    // Float in [a, b], both ends possible.
    float range(float a, float b);
    float value() { return range(0.0f, 1.0f); }
    vec3 inside_unit_sphere();
    vec3 on_unit_sphere();
    std::uint32_t next_u32();

private:
    std::uint32_t s_[4]{};
    std::uint64_t seed_ = 1;
};

}  // namespace engine
