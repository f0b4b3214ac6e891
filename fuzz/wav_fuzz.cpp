// The WAV reader, and the mixer playing whatever it accepted: a clip from any bytes is either
// refused with a reason or plays as finite samples.
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/world.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::wav_result r = engine::decode_wav(std::span(data, size), "fuzz.wav");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    for (float s : r.clip->samples())
        if (!(std::fabs(s) <= 1.0f)) std::abort();  // decoded samples stay in [-1, 1]

    static engine::world w;
    engine::audio_mixer mixer(w);
    mixer.play_one_shot(r.clip, 0.8f);
    std::vector<float> out(2 * 256);
    for (int block = 0; block < 8 && mixer.free_voice_count() > 0; ++block) {
        mixer.mix(out.data(), 256);
        for (float s : out)
            if (!std::isfinite(s)) std::abort();
    }
    return 0;
}
