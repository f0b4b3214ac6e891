// The phone's JNI host against a Java VM in this process (the suite's stand-in activity): a host
// call from the bridge into Java, with and without a text, and a message back, sent by Java
// through the activity's native method, queued, and delivered to the advertising bridge at the
// bridge's frame start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/platform/java_vm.hpp"
#include "engine/platform/jni_host.hpp"
#include "monetisation/host_methods.hpp"

namespace {

namespace hm = game::host_methods;
const std::string activity(hm::player_class);

struct phone_run {
    engine::world w{1};
    void* vm = engine::java_vm::start(SNIPER_HOST_JAR, {"-Xrs"});
    engine::host_bridge* bridge = nullptr;
    phone_run() {
        engine::log_control::set_enabled(false);
        engine::java_vm::call(vm, activity, "install");
        engine::java_vm::call(vm, activity, "countOnly", {"on"});
        engine::service_options o;
        o.host = std::make_unique<engine::jni_host>(vm, hm::jni_names());
        engine::add_standard_services(w, std::move(o));
        content::register_scenes(w);
        w.scenes().load("main_menu");
        for (int i = 0; i < 3; ++i) w.step(1.0f / 60);
        bridge = w.service<engine::host_bridge>();
    }
    long java_calls() { return std::stol(engine::java_vm::call(vm, activity, "countOnly", {"on"})); }
};

void host_call_into_java(benchmark::State& state) {
    phone_run run;
    if (!run.vm) return state.SkipWithError("no Java VM");
    const long before = run.java_calls();
    for (auto _ : state) run.bridge->call("ADShowNative");
    if (run.java_calls() - before != static_cast<long>(state.iterations())) state.SkipWithError("calls went missing");
}
BENCHMARK(host_call_into_java);

void host_call_into_java_with_a_text(benchmark::State& state) {
    phone_run run;
    if (!run.vm) return state.SkipWithError("no Java VM");
    const std::vector<std::string> award{"Reward"};
    for (auto _ : state) run.bridge->call("ADShowReward", award);
}
BENCHMARK(host_call_into_java_with_a_text);

// Java sends a batch, one frame start delivers it; the counter is the time of one message.
void message_back_at_frame_start(benchmark::State& state) {
    constexpr int batch = 100;
    phone_run run;
    if (!run.vm) return state.SkipWithError("no Java VM");
    for (auto _ : state) {
        engine::java_vm::call(run.vm, activity, "sendMany", {"ReceiveRewardFromAndroid", "Reward", std::to_string(batch)});
        run.bridge->begin_frame();
    }
    state.counters["per_message"] =
        benchmark::Counter(batch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(message_back_at_frame_start);

}  // namespace
