/*
 * Expands a 64-bit seed into four words of state and takes every result from next_u32. Adding,
 * removing or reordering draws changes all later results for the same seed.
 */
#include "engine/random/random.hpp"

#include <cmath>

namespace engine {
namespace {
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // The mixing gives even small seeds such as 0 a well-spread state. The state must not be all
    // zero, or next_u32 would return 0 forever.
    std::uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t random::next_u32() {
    std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

// Scales the draw by the span and keeps the high half: for [3, 7) a draw of 0x80000000 gives 2, so
// 5. The 64-bit span cannot overflow, and an empty range uses no draw.
int random::range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>((std::uint64_t(next_u32()) * span) >> 32));
}

float random::range(float a, float b) {
    double u = double(next_u32()) / 4294967295.0;  // [0, 1] inclusive
    return static_cast<float>(a + (double(b) - a) * u);
}

vec3 random::inside_unit_sphere() {
    for (;;) {
        vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (dot(p, p) <= 1.0f) return p;
    }
}

vec3 random::on_unit_sphere() {
    for (;;) {
        vec3 p = inside_unit_sphere();
        float l = length(p);
        // A point too near the centre has no reliable direction, so another is drawn.
        if (l > 1e-4f) return p / l;
    }
}

}  // namespace engine
