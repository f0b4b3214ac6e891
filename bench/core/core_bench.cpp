// Message sends, finds by tag and the per-frame loop of the engine core.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

using namespace engine::literals;

namespace {

// Has a message table without "damage_is", so a send of that message finds no handler here.
class bystander : public engine::behaviour_of<bystander> {
public:
    static constexpr const char* type_name = "bystander";
    void other() {}
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&bystander::other>("other"),
                                             engine::receive<&bystander::other>("another")};
        return t;
    }
};

// Adds up what it receives, which gives each delivered message a result the benchmark can observe.
class target : public engine::behaviour_of<target> {
public:
    static constexpr const char* type_name = "target";
    float total = 0;
    void damage_is(float d) { total += d; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&target::damage_is>("damage_is")};
        return t;
    }
};

// The empty update leaves only the engine's own cost of visiting a behaviour each frame.
class idle : public engine::behaviour_of<idle> {
public:
    static constexpr const char* type_name = "idle";
    void update() override {}
};

// The one receiver is third of four, so a send meets two behaviours that don't handle the message
// before it and one after it.
void send_literal_to_four_behaviours(benchmark::State& state) {
    engine::world w;
    auto& o = w.create("soldier");
    o.add<bystander>();
    o.add<bystander>();
    auto& t = o.add<target>();
    o.add<bystander>();
    for (auto _ : state) {
        o.send("damage_is"_n, 1.0f);
        benchmark::DoNotOptimize(t.total);
    }
}
BENCHMARK(send_literal_to_four_behaviours);

void find_all_by_tag_among_2000(benchmark::State& state) {
    engine::world w;
    for (int i = 0; i < 2000; ++i) {
        auto& o = w.create("o" + std::to_string(i));
        // Indices 0, 40, 80 and so on up to 1960 get the soldier tag, which makes 50 matches among
        // 2000 objects.
        o.set_tag(i % 40 == 0 ? "enemy_soldier" : "scenery");
    }
    for (auto _ : state) {
        auto all = w.find_all_with_tag("enemy_soldier"_n);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(find_all_by_tag_among_2000);

void frame_of_2000_empty_behaviours(benchmark::State& state) {
    engine::world w;
    for (int i = 0; i < 2000; ++i) w.create("o").add<idle>();
    // One step before the timing keeps any work done once for new objects out of the figure.
    w.step(1.0f / 60);
    for (auto _ : state) w.step(1.0f / 60);
}
BENCHMARK(frame_of_2000_empty_behaviours)->Unit(benchmark::kMicrosecond);

// The engine's tagged sends against the loops the behaviours wrote by hand before them, in one
// run: one soldier among 2000 objects, and all 50 soldiers.
void tagged_world(engine::world& w) {
    // The four send benchmarks below share this layout, so their figures can be compared. Only the
    // 50 soldiers carry a target, and the very first object is one of them.
    for (int i = 0; i < 2000; ++i) {
        auto& o = w.create("o" + std::to_string(i));
        if (i % 40 == 0) {
            o.set_tag("enemy_soldier");
            o.add<target>();
        } else {
            o.set_tag("scenery");
        }
    }
}

// Finds the soldier anew for each send, and checks the result because a search by tag can come
// back empty.
void hand_made_send_to_tagged(benchmark::State& state) {
    engine::world w;
    tagged_world(w);
    for (auto _ : state)
        if (engine::object* o = w.find_with_tag("enemy_soldier"_n)) o->send("damage_is"_n, 1.0f);
}
BENCHMARK(hand_made_send_to_tagged);

void engine_send_to_tagged(benchmark::State& state) {
    engine::world w;
    tagged_world(w);
    for (auto _ : state) w.send_to_tagged("enemy_soldier"_n, "damage_is"_n, 1.0f);
}
BENCHMARK(engine_send_to_tagged);

// Each iteration builds the list of 50 handles and then sends to them one by one.
void hand_made_send_to_all_tagged(benchmark::State& state) {
    engine::world w;
    tagged_world(w);
    for (auto _ : state)
        for (const engine::handle& h : w.find_all_with_tag("enemy_soldier"_n)) w.send(h, "damage_is"_n, 1.0f, true);
}
BENCHMARK(hand_made_send_to_all_tagged);

// Passes the same tag, message, value and final flag as the hand-made loop, so the two differ only
// in how the receivers are reached.
void engine_send_to_all_tagged(benchmark::State& state) {
    engine::world w;
    tagged_world(w);
    for (auto _ : state) w.send_to_all_tagged("enemy_soldier"_n, "damage_is"_n, 1.0f, true);
}
BENCHMARK(engine_send_to_all_tagged);

}  // namespace
