// A mission's worth of animated bodies: soldiers on state graphs and clip players blending two
// walk cycles, each moving four limbs, advanced one 60 Hz frame at a time.
#include <benchmark/benchmark.h>

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/state_graph_builder.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace {

// These names serve both as the child objects made in body() and as the tracks written in swing(),
// so a clip finds its limbs only while both use this list.
constexpr const char* limbs[] = {"LeftLeg", "RightLeg", "LeftArm", "RightArm"};

engine::anim_clip_ptr swing(const char* name, float amplitude) {
    engine::anim_clip c{name, 1.0f, engine::wrap_mode::loop, {}};
    // The first and last keys are equal, so the loop closes without a jump: amplitude 30 goes from
    // -30 at 0 s to 30 at 0.5 s and back to -30 at 1 s.
    for (const char* limb : limbs)
        c.euler_rotation(limb, {{0, {-amplitude, 0, 0}}, {0.5f, {amplitude, 0, 0}}, {1, {-amplitude, 0, 0}}});
    return engine::make_clip(std::move(c));
}

engine::object& body(engine::world& w) {
    engine::object& o = w.create("soldier");
    for (const char* limb : limbs) w.create(limb, &o);
    return o;
}

void BM_state_graph_soldiers(benchmark::State& st) {
    engine::world w{1};
    auto& system = w.add_service<engine::animation_system>(w);
    engine::state_graph_builder b;
    b.add_float("mover_speed", 0.1f).add_bool("died");
    b.state("idle", "idle_tag").clip(swing("idle", 5));
    b.state("walk", "walk_tag").clip(swing("walk", 30));
    // The threshold of 0.15 lies between the two speeds the loop sets, 0.1 and 0.2, so each change
    // of speed sets off one of these two transitions.
    b.transition("idle", "walk").when_greater("mover_speed", 0.15f).duration(0.2f);
    b.transition("walk", "idle").when_less("mover_speed", 0.15f).duration(0.2f);
    b.transition_from_any("death").when_true("died");
    b.state("death", "dead_tag").clip("die", 1.0f);
    auto graph = b.build();
    std::vector<engine::animator*> soldiers;
    for (int i = 0; i < st.range(0); ++i) soldiers.push_back(&body(w).add<engine::animator>(graph));
    int frame = 0;
    for (auto _ : st) {
        // Twice a simulated second the speed flips: frame 30 gives 1 and sets 0.2, frame 60 gives
        // 2 and sets 0.1. The 0.2 s blend takes about 12 of the 30 frames, so both blended and
        // plain frames are measured.
        if (++frame % 30 == 0)
            for (auto* s : soldiers) s->set_float("mover_speed", (frame / 30) % 2 ? 0.2f : 0.1f);
        system.advance_by(1.0f / 60);
    }
    // One item is one soldier advanced by one frame.
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_state_graph_soldiers)->Arg(100);

void BM_clip_players_cross_fading(benchmark::State& st) {
    engine::world w{1};
    auto& system = w.add_service<engine::animation_system>(w);
    auto walk = swing("walk", 30), run = swing("run", 45);
    std::vector<engine::animation*> players;
    for (int i = 0; i < st.range(0); ++i) players.push_back(&body(w).add<engine::animation>(std::vector{walk, run}));
    int frame = 0;
    for (auto _ : st) {
        // Frame 30 fades to "run" and frame 60 back to "walk". A 0.3 s fade lasts about 18 of the
        // 30 frames, so the rest play a single clip.
        if (++frame % 30 == 0)
            for (auto* p : players) p->cross_fade((frame / 30) % 2 ? "run" : "walk", 0.3f);
        system.advance_by(1.0f / 60);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_clip_players_cross_fading)->Arg(100);

}  // namespace
