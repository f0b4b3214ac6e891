/*
 * Steps a world of randomly moving, copying and vanishing objects 600 times and reduces the
 * outcome to one hash. Equal seeds must give equal hashes, and the two different seeds tried must
 * not. All randomness comes from the world's generator, so the order in which objects update and
 * draw numbers is part of the result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/world.hpp"

namespace {

// Wanders about, spawns and removes copies of itself, all from the world's seeded generator.
class wanderer : public engine::behaviour_of<wanderer> {
public:
    static constexpr const char* type_name = "wanderer";
    const engine::object* tpl = nullptr;
    void update() override {
        auto& rng = w().rng();
        owner().translate(engine::vec3{rng.range(-1.0f, 1.0f), 0, rng.range(-1.0f, 1.0f)} * w().time().delta_time());
        // The draw comes before the count test, so a full world still uses up the same random
        // number.
        if (rng.range(0, 50) == 0 && w().object_count() < 60) w().instantiate(*tpl, owner().position(), {});
        if (rng.range(0, 80) == 0) w().destroy(owner(), rng.range(0.0f, 0.5f));
    }
};

std::uint64_t run(std::uint64_t seed) {
    engine::world w(seed);
    auto& tpl = w.create_template("wanderer");
    tpl.add<wanderer>().tpl = &tpl;
    for (int i = 0; i < 10; ++i) w.instantiate(tpl);
    for (int f = 0; f < 600; ++f) w.step(1.0f / 60);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over every wanderer's position
    for (auto* b : w.find_all_of_type<wanderer>()) {
        engine::vec3 p = b->owner().position();
        unsigned char bytes[sizeof p];
        // Hashing raw bytes makes even a last-bit difference in a float count.
        std::memcpy(bytes, &p, sizeof p);
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    }
    return hash ^ w.object_count();
}

TEST(determinism, a_seeded_run_repeats_exactly) {
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
