// Ray casts against a level of 500 static boxes spread over 200 m: the engine's raycast next to
// a plain Bullet rayTest of the same boxes, in the same run, and the engine's raycast when each
// box stands as the upright cylinder drawn in its place (round scenery). Run with
// --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/cylinder_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/random/random.hpp"

namespace {

constexpr int box_count = 500;
constexpr int ray_count = 256;
// Boxes reach at most about 146 m from the origin (a 100 m by 100 m corner plus half of a 6 m
// box), so a shot is not cut short by its length before it can meet a box.
constexpr float ray_length = 1500;

// size holds full edge lengths and at is the centre; the Bullet scene halves size itself.
struct placed_box {
    engine::vec3 at, size;
    engine::quat turn;
};
struct ray {
    engine::vec3 from, dir;
};

// The level and the shots, the same for both sides.
struct level {
    std::vector<placed_box> boxes;
    std::vector<ray> rays;

    level() {
        // The fixed seed makes the level the same in each run. Braced initialisers are evaluated
        // left to right, so the draws also have a fixed order; adding or moving one changes all
        // that follow.
        engine::random rng(42);
        for (int i = 0; i < box_count; ++i) {
            engine::vec3 size{rng.range(0.5f, 6.0f), rng.range(0.5f, 8.0f), rng.range(0.5f, 6.0f)};
            // The centre sits at half the height, so a box 8 m tall is placed at y = 4 and stands
            // on y = 0.
            engine::vec3 at{rng.range(-100.0f, 100.0f), size.y * 0.5f, rng.range(-100.0f, 100.0f)};
            boxes.push_back({at, size, engine::euler({0, rng.range(0.0f, 360.0f), 0})});
        }
        for (int i = 0; i < ray_count; ++i) {
            // Shots leave from 1.7 m up with any heading but a pitch of only -2 to 10 degrees,
            // which keeps them close to the level of the boxes.
            engine::vec3 d = engine::euler({rng.range(-2.0f, 10.0f), rng.range(0.0f, 360.0f), 0}) * engine::vec3::forward();
            rays.push_back({{0, 1.7f, 0}, d});
        }
    }
};

const level& the_level() {
    // Built on the first call and shared from then on. The scenes ask for it while they are set
    // up, so the cost stays out of the timed loops.
    static const level l;
    return l;
}

struct engine_scene {
    engine::world w{1};
    // Initialised from w, so it must stay declared after it.
    engine::physics_world& physics = w.add_service<engine::physics_world>(w);
    explicit engine_scene(bool round = false) {
        for (const auto& b : the_level().boxes) {
            engine::object& o = w.create("Box");
            o.set_position(b.at);
            o.set_rotation(b.turn);
            // The radius is half the longer horizontal side: a box 2 m by 6 m becomes a cylinder
            // of radius 3 m. Hit shares can therefore differ between the two shapes.
            if (round)
                o.add<engine::cylinder_collider>(std::max(b.size.x, b.size.z) * 0.5f, b.size.y);
            else
                o.add<engine::box_collider>(b.size);
        }
        w.step(1.0f / 50);
    }
};

// Bullet's world keeps pointers to the four helpers above it, so they are declared first and
// destroyed last. Shapes and bodies go before the world does, which is why the destructor takes
// the bodies out first.
struct bullet_scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    bullet_scene() {
        for (const auto& b : the_level().boxes) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            // Mass 0 makes the body static. With no motion state, its place comes from the start
            // transform set below.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
            info.m_startWorldTransform = btTransform(btQuaternion(b.turn.x, b.turn.y, b.turn.z, b.turn.w),
                                                     btVector3(b.at.x, b.at.y, b.at.z));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            dynamics.addRigidBody(bodies.back().get());
        }
        // With 0 substeps allowed, Bullet takes one step of the given length, 0.02 s.
        dynamics.stepSimulation(1.0f / 50, 0, 1.0f / 50);
    }
    ~bullet_scene() {
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
    }
};

void engine_raycasts(benchmark::State& state, bool round) {
    engine_scene scene(round);
    const auto& rays = the_level().rays;
    std::size_t i = 0, hits = 0;
    engine::raycast_hit hit;
    for (auto _ : state) {
        // Wraps round the shots: iteration 256 uses ray 0 again.
        const ray& r = rays[i++ % rays.size()];
        // Each cast adds 0 or 1, so hit_share lies between 0 and 1 and can be compared with
        // Bullet's.
        hits += scene.physics.raycast(r.from, r.dir, ray_length, engine::all_layers_except(8), hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_engine_raycast(benchmark::State& state) { engine_raycasts(state, false); }
BENCHMARK(BM_engine_raycast);

void BM_engine_raycast_cylinders(benchmark::State& state) { engine_raycasts(state, true); }
BENCHMARK(BM_engine_raycast_cylinders);

void BM_bullet_raytest(benchmark::State& state) {
    bullet_scene scene;
    const auto& rays = the_level().rays;
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const ray& r = rays[i++ % rays.size()];
        btVector3 from(r.from.x, r.from.y, r.from.z);
        btVector3 to = from + btVector3(r.dir.x, r.dir.y, r.dir.z) * ray_length;
        // Made anew for each ray, because the callback keeps the closest hit so far and would
        // reject farther hits on the next ray.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        scene.dynamics.rayTest(from, to, cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_bullet_raytest);

// What the first query of a frame adds: every collider looked at once.
void BM_engine_sync_500(benchmark::State& state) {
    engine_scene scene;
    // Nothing moves between calls, so this is the cost of looking at unchanged colliders.
    for (auto _ : state) scene.physics.sync_transforms();
}
BENCHMARK(BM_engine_sync_500);

// A physics step of the still level (sync, Bullet step, contacts).
void BM_engine_step_500(benchmark::State& state) {
    engine_scene scene;
    for (auto _ : state) scene.physics.physics_step(0.02f);
}
BENCHMARK(BM_engine_step_500);

}  // namespace
