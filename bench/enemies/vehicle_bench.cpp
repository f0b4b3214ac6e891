// Vehicles and rockets in flight, per object: one frame of N helicopters flying in toward far
// hover points (turn, move, arrival test) and of N launcher rockets homing on a moving target
// under physics (turn, velocity, seek), each reported per object per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "enemies/class_of_trans.hpp"
#include "enemies/heli_controller.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "rifle/Damage.hpp"
#include "rifle/MoverMissile.hpp"

namespace {

constexpr float frame = 1.0f / 60;

struct sky {
    engine::world w{1};
    engine::object* target = nullptr;

    sky() {
        engine::add_standard_services(w, {});
        if (!w.service<engine::physics_world>()) w.add_service<engine::physics_world>(w);
        w.create("player").set_tag("Player");
        engine::object& hover = w.create("heli_dest_pos");
        hover.set_tag("heli_dest_pos");
        auto& points = hover.add<game::class_of_trans>();
        for (int i = 0; i < 5; ++i) {
            engine::object& p = w.create("hover", &hover);
            p.set_position({static_cast<float>(i) * 50, 80, 100000});  // never reached
            points.trasn.push_back(p.self());
        }
        target = &w.create("target");
        target->set_tag("Enemy");
        target->set_position({0, 0, 1e5f});
    }

    void helicopters(int n) {
        for (int i = 0; i < n; ++i) {
            engine::object& h = w.create("helicopter" + std::to_string(i));
            h.set_position({static_cast<float>(i) * 10, 60, 0});
            h.add<game::heli_controller>().my_pos_id = i % 5;
        }
        w.step(frame);
    }

    // Rockets a little off the line to the target, so they keep turning toward it.
    // Their life outlasts the benchmark.
    void rockets(int n) {
        engine::object& t = w.create_template("rocket");
        t.set_tag("Bullet");
        t.add<engine::sphere_collider>(0.25f);
        t.add<engine::rigid_body>(5.0f).set_use_gravity(false);
        auto& m = t.add<game::MoverMissile>();
        m.Speed = m.SpeedMax = 6000;
        m.Noise = {0.5f, 0.5f, 0.5f};
        m.LifeTime = 1e6f;
        m.Seeker = true;
        t.add<game::Damage>();
        for (int i = 0; i < n; ++i) {
            engine::vec3 at{static_cast<float>(i % 10) * 3, static_cast<float>(i / 10), 0};
            engine::object& r = w.instantiate(t, at, engine::quat::identity());
            r.get<game::MoverMissile>()->Target = target->self();
        }
        w.step(frame);
    }
};

void BM_helicopter_frame(benchmark::State& state) {
    sky s;
    int n = static_cast<int>(state.range(0));
    s.helicopters(n);
    for (auto _ : state) s.w.step(frame);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["helicopters"] = n;
}
BENCHMARK(BM_helicopter_frame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_homing_rocket_step(benchmark::State& state) {
    sky s;
    int n = static_cast<int>(state.range(0));
    s.rockets(n);
    int frames = 0;
    for (auto _ : state) {
        // The target sways far ahead, so every rocket keeps steering and none arrives.
        s.target->set_position({static_cast<float>(++frames % 200) - 100, 0, 1e5f});
        s.w.step(frame);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["rockets"] = n;
}
BENCHMARK(BM_homing_rocket_step)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
