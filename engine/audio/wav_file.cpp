/*
 * Reads WAV files into clips and writes clips back as 16-bit PCM. scan_wav walks the chunks to
 * check the format and locate the samples, and decode_samples turns those bytes into floats.
 * load_wav does both at once, while open_wav normally checks just the head of the file and gives
 * the clip a function that calls load_wav when the samples are wanted. Helpers report failure as a
 * non-empty string, which fail joins to the file's label in a result without a clip.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_float = 3;
constexpr std::uint16_t format_extensible = 0xFFFE;

struct wav_format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sample_rate = 0;
    int bits = 0;
};

// Bytes are joined lowest first, whatever the host's byte order. The top byte is widened to
// unsigned before its shift, because as an int a value of 128 or more would run into the sign bit.
std::uint32_t read_u32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

wav_result fail(const std::string& label, const std::string& reason) { return {nullptr, label + ": " + reason}; }

// An empty return promises a width of 8, 16, 24 or 32 bits and 1 to 8 channels. decode_sample and
// the divisions by sample width and channel count rely on that.
std::string parse_format(const std::uint8_t* p, std::uint32_t size, wav_format& f) {
    if (size < 16) return "format chunk is too short";
    f.tag = read_u16(p);
    f.channels = read_u16(p + 2);
    // A stored rate too large for int turns negative here and is then refused by the lower limit
    // below.
    f.sample_rate = static_cast<int>(read_u32(p + 4));
    f.bits = read_u16(p + 14);
    // Bytes 24 and 25 are read, hence the size test. A shorter extensible chunk keeps its tag and
    // is refused as unsupported.
    if (f.tag == format_extensible && size >= 26) f.tag = read_u16(p + 24);  // the sub-format's tag
    bool pcm_ok = f.tag == format_pcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool float_ok = f.tag == format_float && f.bits == 32;
    if (!pcm_ok && !float_ok)
        return "unsupported encoding (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) + " bits)";
    if (f.channels < 1 || f.channels > 8) return "unsupported channel count " + std::to_string(f.channels);
    if (f.sample_rate < 1000 || f.sample_rate > 384000) return "unsupported sample rate " + std::to_string(f.sample_rate);
    return {};
}

float decode_sample(const std::uint8_t* p, const wav_format& f) {
    switch (f.bits) {
    // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 192 becomes 0.5; the
    // wider integer formats are signed.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(read_u16(p)) / 32768.0f;
    case 24: {
        // The three bytes go into the top of a 32-bit word, and the shift back down copies the
        // sign: FF FF FF becomes -256, then -1.
        std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24)) >> 8;
        return v / 8388608.0f;
    }
    default:
        if (f.tag == format_float) {
            float v;
            std::uint32_t u = read_u32(p);
            std::memcpy(&v, &u, sizeof v);
            // NaN and infinity become silence, since one such value would spread through
            // everything mixed with it.
            return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
        return static_cast<std::int32_t>(read_u32(p)) / 2147483648.0f;
    }
}

std::string stem_of(const std::string& path) { return std::filesystem::path(path).stem().string(); }

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

namespace {

// Where the samples lie in a checked file, and how they are encoded.
struct wav_layout {
    wav_format format;
    std::size_t data = 0, size = 0;  // offset and bytes of the data chunk's body
};

// `bytes` may be the file's first part only: `total` is its whole length.
std::string scan_wav(std::span<const std::uint8_t> bytes, std::size_t total, wav_layout& out) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return ("not a WAV file (no RIFF/WAVE header)");
    wav_format f;
    bool have_format = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::uint32_t size = read_u32(chunk + 4);
        std::size_t body = pos + 8;
        // Cannot wrap below zero: the loop condition keeps body within bytes, and bytes is never
        // longer than total.
        std::size_t available = total - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The format is read right here, so it must lie inside the bytes in hand. The data
            // chunk is only located, so it is measured against the whole file instead.
            if (size > bytes.size() - body) return ("format chunk is cut short");
            if (std::string why = parse_format(chunk + 8, size, f); !why.empty()) return why;
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!have_format) return ("data comes before the format chunk");
            if (size > available)
                return ("data chunk is cut short (" + std::to_string(available) + " of " +
                                       std::to_string(size) + " bytes)");
            out = {f, body, size};
            return {};
        }
        // A 5-byte chunk at offset 12 has its body at 20 and the next chunk at 26. If that lies
        // beyond the bytes in hand, the loop ends and the scan reports a missing chunk.
        pos = body + size + (size & 1);  // chunks are padded to an even length
    }
    return have_format ? "no data chunk (the file is truncated)" : "no format chunk (the file is truncated)";
}

// Needs the bytes of the whole data chunk, not just the head of the file. A trailing partial
// sample is dropped by the division, and a partial frame by the clip's constructor.
std::vector<float> decode_samples(std::span<const std::uint8_t> bytes, const wav_layout& l) {
    const int width = l.format.bits / 8;
    std::vector<float> samples(l.size / width);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = decode_sample(bytes.data() + l.data + i * width, l.format);
    return samples;
}

// The file's first `most` bytes (all of it by default), its whole length in `total`.
std::string read_file(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t& total,
                      std::size_t most = SIZE_MAX) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be opened";
    // The stream was opened at its end, so the position is the file's length; a failed query gives
    // -1, which is taken as 0. An empty file then reads without error and is refused by scan_wav.
    total = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    bytes.resize(std::min(total, most));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return "read error";
    return {};
}

}  // namespace

// The label serves twice: it opens any error message, and its stem becomes the clip's name.
wav_result decode_wav(std::span<const std::uint8_t> bytes, const std::string& label) {
    wav_layout l;
    if (std::string why = scan_wav(bytes, bytes.size(), l); !why.empty()) return fail(label, why);
    return {std::make_shared<const audio_clip>(stem_of(label), l.format.sample_rate, l.format.channels, decode_samples(bytes, l)), {}};
}



wav_result load_wav(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::size_t total = 0;
    if (std::string why = read_file(path, bytes, total); !why.empty()) return fail(path, why);
    return decode_wav(bytes, path);
}

// Only the file's head is read to check it, unless its chunks before the samples are long.
wav_result open_wav(const std::string& path) {
    constexpr std::size_t head = 4096;
    std::vector<std::uint8_t> bytes;
    std::size_t total = 0;
    if (std::string why = read_file(path, bytes, total, head); !why.empty()) return fail(path, why);
    wav_layout l;
    std::string why = scan_wav(bytes, total, l);
    // A failure in a partial read may only mean that the data chunk starts beyond the head, so the
    // whole file decides. When the head was the whole file, the error is final.
    if (!why.empty()) return total > head ? load_wav(path) : fail(path, why);  // a whole read checks the rest
    // The constructor taking a decode function limits channels to 2 without dropping any samples,
    // so such files must take the path that keeps the first channel.
    if (l.format.channels > 2) return load_wav(path);  // kept as mono: decoded now
    // For 16-bit stereo, 176400 bytes are 88200 samples, or 44100 frames. This rounds down just as
    // the full decode does, so the length given now matches the samples that come later.
    const std::size_t frames = l.size / (l.format.bits / 8) / l.format.channels;
    // The path is captured by value because this runs long after open_wav has returned. If the
    // file can no longer be read, the empty result is padded by the clip, which plays as silence
    // at its original length.
    auto decode = [path]() -> std::vector<float> {
        wav_result r = load_wav(path);
        if (r.ok()) return r.clip->samples();
        log("sound not decoded: " + r.error);
        return {};
    };
    return {std::make_shared<const audio_clip>(stem_of(path), l.format.sample_rate, l.format.channels, frames, decode), {}};
}

// Returns an empty string on success, otherwise the path and a reason. Asking for the samples may
// first decode a clip that has not been played yet.
std::string write_wav(const std::string& path, const audio_clip& clip) {
    const auto& s = clip.samples();
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sample_rate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples. Two bytes per sample keep the data even, so no
    // padding is needed.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, format_pcm);
    put_u16(out, channels);
    put_u32(out, rate);
    // Bytes per second, then bytes per frame below: 44100 Hz stereo gives 176400 and 4.
    put_u32(out, rate * channels * 2);
    put_u16(out, static_cast<std::uint16_t>(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float v : s) {
        // Scaling by 32767 keeps 1.0 within 16 bits, where 32768 would overflow. Reading divides
        // by 32768, so a full-scale sample comes back very slightly quieter.
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return path + ": cannot be written";
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) return path + ": write error";
    return {};
}

}  // namespace engine
