// Enemy fire in flight: one frame of N enemy bullets flying at the player over a field of
// scenery, each testing the stretch it covers this frame for the player's body. The player
// stands 1000 m off, so every bullet is still in flight throughout.
#include <benchmark/benchmark.h>

#include <string>

#include "enemies/enemy_bullet_mover.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace {

constexpr float frame = 1.0f / 60;
constexpr int scenery_boxes = 150;  // about an environment's shapes

struct firing_range {
    engine::world w{1};
    engine::object* bullet = nullptr;

    firing_range() {
        engine::add_standard_services(w, {});
        // Adds physics only if the standard services did not bring it, so the world isn't given a
        // second one.
        if (!w.service<engine::physics_world>()) w.add_service<engine::physics_world>(w);
        engine::object& player = w.create("player");
        player.set_tag("Player");
        // A centre at 0.95, half the height of 1.9, puts the foot of the capsule at ground level.
        player.add<engine::capsule_collider>(0.45f, 1.9f, 1, engine::vec3{0, 0.95f, 0}).is_trigger = true;
        for (int i = 0; i < scenery_boxes; ++i) {
            engine::object& box = w.create("box" + std::to_string(i));
            // The boxes stand in 10 rows of 15, with x from -60 to 52 and z from 900 to 990. Box
            // 31 is column 1 of row 2, at x -52 and z 920; the integer division picks the row.
            box.set_position({static_cast<float>(i % 15) * 8 - 60, 1, 900 + static_cast<float>(i / 15) * 10});
            box.add<engine::box_collider>(engine::vec3{3, 2, 3});
        }
        bullet = &w.create_template("enemy bullet");
        bullet->set_tag("enemy_bullet");
        bullet->add<engine::sphere_collider>(0.15f).is_trigger = true;
        auto& rb = bullet->add<engine::rigid_body>(0.1f);
        // Kinematic and without gravity, the body isn't moved by forces, so its flight is left to
        // the mover.
        rb.set_is_kinematic(true);
        rb.set_use_gravity(false);
        bullet->add<game::enemy_bullet_mover>();
        w.step(frame);
    }

    // Makes only the shortfall, counted by tag. With 45 flying and 50 wanted, i runs from 45 to
    // 49, and bullet 45 starts at x -5 and z 1003.
    void top_up(int n) {
        int flying = static_cast<int>(w.find_all_with_tag("enemy_bullet").size());
        for (int i = flying; i < n; ++i) {
            engine::vec3 from{static_cast<float>(i % 20) - 10, 1.5f, 1000 + static_cast<float>(i % 7)};
            engine::object& b = w.instantiate(*bullet, from, engine::quat::identity());
            b.get<game::enemy_bullet_mover>()->target = {static_cast<float>(i % 4), static_cast<float>(i % 3), 0};
        }
    }
};

void BM_bullets_in_flight(benchmark::State& state) {
    firing_range r;
    int n = static_cast<int>(state.range(0));
    r.top_up(n);
    // The first frame of the initial bullets is run before the timing starts.
    r.w.step(frame);
    int frames = 0;
    for (auto _ : state) {
        // Refills every 120 frames, two simulated seconds, with the clock stopped. In between,
        // bullets that are gone are not replaced.
        if (++frames % 120 == 0) {
            state.PauseTiming();
            r.top_up(n);
            state.ResumeTiming();
        }
        r.w.step(frame);
    }
    state.counters["bullets"] = n;
}
BENCHMARK(BM_bullets_in_flight)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
