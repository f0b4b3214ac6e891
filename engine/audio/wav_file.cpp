/*
 * Turns WAV bytes into clips of float samples and clips back into 16-bit WAV files. The decoder
 * checks the RIFF/WAVE header, then walks the chunks in order: the format chunk fills a
 * wav_format, and the data chunk, which must come later, is decoded with it and ends the walk.
 * Loading from disk reads the whole file and hands it to that same decoder. Failures come back as
 * text in the result, without exceptions of this code's own. Writing builds the complete file
 * image in memory before the output file is opened.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

// Assembles little-endian bytes whatever the host's byte order. The top byte is widened to
// unsigned first, because a value of 128 or more shifted by 24 does not fit a signed int.
std::uint32_t read_u32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

wav_result fail(const std::string& label, const std::string& reason) { return {nullptr, label + ": " + reason}; }

// Returns an empty string when the format can be decoded, else the reason. The caller has already
// checked that `size` bytes are present, so only the chunk's own length needs testing here.
std::string parse_format(const std::uint8_t* p, std::uint32_t size, wav_format& f) {
    if (size < 16) return "format chunk is too short";
    f.tag = read_u16(p);
    f.channels = read_u16(p + 2);
    // A rate of 2^31 or more turns negative in this cast and is then refused by the range test
    // below.
    f.sample_rate = static_cast<int>(read_u32(p + 4));
    f.bits = read_u16(p + 14);
    if (f.tag == format_extensible && size >= 26) f.tag = read_u16(p + 24);  // the sub-format's tag
    bool pcm_ok = f.tag == format_pcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool float_ok = f.tag == format_float && f.bits == 32;
    if (!pcm_ok && !float_ok)
        return "unsupported encoding (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) + " bits)";
    if (f.channels < 1 || f.channels > 8) return "unsupported channel count " + std::to_string(f.channels);
    if (f.sample_rate < 1000 || f.sample_rate > 384000) return "unsupported sample rate " + std::to_string(f.sample_rate);
    return {};
}

// Scales one sample to the range -1 to 1. It relies on parse_format having admitted only 8, 16, 24
// and 32 bits, so the default case is 32-bit integer or float.
float decode_sample(const std::uint8_t* p, const wav_format& f) {
    switch (f.bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(read_u16(p)) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that the shift back down copies the sign.
        // Bytes 00 00 80 become 0x80000000, then -8388608, which gives -1.
        std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24)) >> 8;
        return v / 8388608.0f;
    }
    default:
        if (f.tag == format_float) {
            float v;
            std::uint32_t u = read_u32(p);
            std::memcpy(&v, &u, sizeof v);
            // An infinity or NaN becomes silence, so it cannot spread through later mixing.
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

wav_result decode_wav(std::span<const std::uint8_t> bytes, const std::string& label) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(label, "not a WAV file (no RIFF/WAVE header)");
    wav_format f;
    bool have_format = false;
    std::size_t pos = 12;
    // A chunk header takes 8 bytes; fewer left over end the walk. An unknown chunk that claims
    // more than the file holds moves `pos` past the end and ends it too.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::uint32_t size = read_u32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) return fail(label, "format chunk is cut short");
            if (std::string why = parse_format(chunk + 8, size, f); !why.empty()) return fail(label, why);
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!have_format) return fail(label, "data comes before the format chunk");
            if (size > available)
                return fail(label, "data chunk is cut short (" + std::to_string(available) + " of " +
                                       std::to_string(size) + " bytes)");
            const int width = f.bits / 8;
            // The division drops a trailing partial sample: 7 bytes of 16-bit data give 3 samples.
            // `width` is at least 1 because the format was accepted first.
            const std::size_t count = size / width;
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i) samples[i] = decode_sample(chunk + 8 + i * width, f);
            return {std::make_shared<const audio_clip>(stem_of(label), f.sample_rate, f.channels, std::move(samples)), {}};
        }
        // With `pos` 12 and a size of 5, the body starts at 20 and the next chunk at 26, not 25.
        pos = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail(label, have_format ? "no data chunk (the file is truncated)" : "no format chunk (the file is truncated)");
}

wav_result load_wav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, "cannot be opened");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail(path, "read error");
    wav_result r = decode_wav(bytes, path);
    return r;
}

std::string write_wav(const std::string& path, const audio_clip& clip) {
    const auto& s = clip.samples();
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sample_rate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, format_pcm);
    put_u16(out, channels);
    put_u32(out, rate);
    put_u32(out, rate * channels * 2);
    put_u16(out, static_cast<std::uint16_t>(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float v : s) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767 and -1 gives -32767.
        // Without the clamp, louder samples would wrap around in the cast.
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
