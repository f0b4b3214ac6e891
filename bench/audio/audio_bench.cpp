// One mixer pass: 16 playing sources (mono and stereo, different pitches, some looping, some
// one-shots) mixed into 10 ms of stereo output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace {

engine::clip_ptr tone(int channels, int rate) {
    std::vector<float> s(static_cast<std::size_t>(rate) * 2 * channels);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>((i * 7919) % 2000) / 1000.0f - 1.0f;
    return std::make_shared<const engine::audio_clip>("tone", rate, channels, std::move(s));
}

void mix_16_sources_10ms(benchmark::State& state) {
    engine::world w;
    auto& mixer = w.add_service<engine::audio_mixer>(w);
    const auto mono = tone(1, 44100), stereo = tone(2, 44100), speech = tone(1, 22050);
    const float pitches[4] = {1.0f, 0.5f, 1.3f, 0.75f};
    for (int i = 0; i < 16; ++i) {
        auto& s = w.create("source").add<engine::audio_source>(i % 3 == 0 ? stereo : i % 3 == 1 ? mono : speech);
        s.pitch = pitches[i % 4];
        s.loop = true;
        s.volume = 0.5f;
        s.play();
    }
    constexpr int frames = engine::audio_mixer::output_rate / 100;
    std::vector<float> out(2 * frames);
    for (auto _ : state) {
        mixer.mix(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["voices"] = 16;
}
BENCHMARK(mix_16_sources_10ms)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A busy mission's worth of sound: 32 sources (music, rifle, vehicles, voices) mixed for one
// second of 48000 stereo frames. The time of one iteration over one second is the share of a
// core the mixer takes ("core_percent").
void mix_32_sources_one_second_of_48k(benchmark::State& state) {
    engine::world w;
    auto& mixer = w.add_service<engine::audio_mixer>(w);
    const auto mono = tone(1, 44100), stereo = tone(2, 48000), speech = tone(1, 22050);
    const float pitches[4] = {1.0f, 0.5f, 1.3f, 0.75f};
    for (int i = 0; i < 32; ++i) {
        auto& s = w.create("source").add<engine::audio_source>(i % 3 == 0 ? stereo : i % 3 == 1 ? mono : speech);
        s.pitch = pitches[i % 4];
        s.loop = true;
        s.volume = 0.5f;
        s.play();
    }
    constexpr int frames = 48000;
    std::vector<float> out(2 * frames);
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        mixer.mix(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["voices"] = 32;
    state.counters["core_percent"] = 100.0 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(mix_32_sources_one_second_of_48k)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
