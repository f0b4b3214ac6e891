// WAV files in and out, the errors for bad files, and the sound library built on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"

namespace {

namespace fs = std::filesystem;
using engine::audio_clip;

// Checks reading and writing of WAV files against real files in a temporary folder that each test
// gets for itself. Clips built in code go out through write_wav and come back through load_wav,
// open_wav or the library, while faulty files are made by cutting or altering good bytes, or
// written raw. One test skips the disk and hands its bytes straight to decode_wav. Where a test
// looks for a log line, it clears the log beforehand, so that an earlier message cannot satisfy
// it.
class wav_test : public ::testing::Test {
protected:
    // The test's own name is part of the path, so two tests run with the same seed do not share a
    // folder.
    fs::path dir = fs::temp_directory_path() / ("sniper_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before the next call reads them. Opening it also empties a file already there, which
        // lets a test replace a good file with a bad one.
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::vector<std::uint8_t> read_bytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(wav_test, round_trip_keeps_rate_channels_and_samples) {
    for (int channels : {1, 2}) {
        std::vector<float> s;
        // The values run from -1.0 to 0.99: i = 0 gives -1.0 and i = 1 gives (37 - 100) / 100 =
        // -0.63. Neighbouring samples differ, so swapped channels or shifted frames would show.
        for (int i = 0; i < 300 * channels; ++i) s.push_back(((i * 37) % 200 - 100) / 100.0f);
        audio_clip clip("tone", 22050, channels, s);
        ASSERT_EQ(engine::write_wav(path("tone.wav"), clip), "");
        auto r = engine::load_wav(path("tone.wav"));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.clip->name(), "tone");
        EXPECT_EQ(r.clip->sample_rate(), 22050);
        EXPECT_EQ(r.clip->channels(), channels);
        EXPECT_EQ(r.clip->frames(), 300u);
        EXPECT_FLOAT_EQ(r.clip->length(), 300.0f / 22050);
        // Samples are stored in 16 bits, so they come back rounded; the tolerance is about two
        // steps of 1/32768.
        for (std::size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(r.clip->samples()[i], s[i], 1.0f / 16000) << i;
    }
}

TEST_F(wav_test, bad_files_give_an_error_naming_the_file_and_the_fault) {
    audio_clip clip("ok", 44100, 1, std::vector<float>(1000, 0.1f));
    ASSERT_EQ(engine::write_wav(path("good.wav"), clip), "");
    const auto good = read_bytes("good.wav");
    auto cut = good;
    // The header takes 44 bytes, so 500 - 44 = 456 bytes of sound remain of the 2000 that 1000
    // mono 16-bit samples need.
    cut.resize(500);
    auto header_only = good;
    header_only.resize(36);  // RIFF, WAVE and the format chunk, no data chunk
    auto adpcm = good;
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of chunk header.
    // 1 there means plain PCM.
    adpcm[20] = 2;
    std::vector<std::uint8_t> garbage(200, 0x5a);

    struct bad_case { std::string name; std::vector<std::uint8_t> bytes; std::string reason; };
    const std::vector<bad_case> cases{
        {"cut.wav", cut, "data chunk is cut short (456 of 2000 bytes)"},
        {"header_only.wav", header_only, "no data chunk"},
        {"adpcm.wav", adpcm, "unsupported encoding (format 2"},
        {"garbage.wav", garbage, "not a WAV file"},
        {"empty.wav", {}, "not a WAV file"},
    };
    for (const auto& c : cases) {
        write_bytes(c.name, c.bytes);
        auto r = engine::load_wav(path(c.name));
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error.find(path(c.name) + ": "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
    auto missing = engine::load_wav(path("nowhere.wav"));
    EXPECT_EQ(missing.error, path("nowhere.wav") + ": cannot be opened");
}

TEST_F(wav_test, reads_odd_chunks_and_other_sample_widths) {
    // 8-bit stereo with an odd-sized chunk (padded) before the data.
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 8, 0,
                                'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0,
                                'd', 'a', 't', 'a', 4, 0, 0, 0, 128, 255, 0, 192};
    // The RIFF size field is zero here, and the decoder must still find the chunks.
    auto r = engine::decode_wav(b, "eight_bit.wav");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.clip->sample_rate(), 8000);
    EXPECT_EQ(r.clip->frames(), 2u);
    // 8-bit samples are unsigned with silence at 128: 128 gives 0, 0 gives -128/128 = -1, and 192
    // gives 64/128 = 0.5. The arguments are frame, then channel.
    EXPECT_FLOAT_EQ(r.clip->sample(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(r.clip->sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(r.clip->sample(1, 1), 0.5f);
}

// A file opened for the library is checked at once and decoded when first played: its length
// is known before, and one spoiled in between plays as silence of that length.
TEST_F(wav_test, an_opened_file_decodes_when_first_played) {
    std::vector<float> s(2 * 441, 0.5f);
    ASSERT_EQ(engine::write_wav(path("shot.wav"), audio_clip("shot", 44100, 2, s)), "");
    ASSERT_EQ(engine::write_wav(path("spoiled.wav"), audio_clip("spoiled", 44100, 2, s)), "");
    auto shot = engine::open_wav(path("shot.wav"));
    auto spoiled = engine::open_wav(path("spoiled.wav"));
    ASSERT_TRUE(shot.ok() && spoiled.ok());
    EXPECT_EQ(engine::open_wav(path("nowhere.wav")).error, path("nowhere.wav") + ": cannot be opened");
    // This must come after open_wav, which would otherwise refuse the file, and before anything
    // asks for its samples.
    write_bytes("spoiled.wav", {'R', 'I', 'F', 'F'});
    EXPECT_FLOAT_EQ(spoiled.clip->length(), 0.01f);
    EXPECT_EQ(shot.clip->channels(), 2);
    EXPECT_NEAR(shot.clip->sample(440, 1), 0.5f, 1.0f / 16000);
    engine::log_control::clear();
    // Asking for the samples sets off the decoding, which fails and leaves 882 zeros, as many as
    // the file first promised.
    ASSERT_EQ(spoiled.clip->samples().size(), s.size());
    EXPECT_EQ(spoiled.clip->sample(440, 1), 0.0f);
    EXPECT_TRUE(engine::log_control::contains("sound not decoded: " + path("spoiled.wav")));
}

TEST_F(wav_test, library_loads_a_folder_and_stands_in_silence_for_missing_sounds) {
    audio_clip clip("x", 44100, 1, std::vector<float>(441, 0.2f));
    // Number 3 is left out on purpose, to make the gap that takes() must stop at.
    for (const char* name : {"gun_fire.wav", "kill_them_all_1.wav", "kill_them_all_2.wav", "kill_them_all_4.wav"})
        ASSERT_EQ(engine::write_wav(path(name), clip), "");
    write_bytes("broken.wav", {'R', 'I', 'F', 'F'});
    write_bytes("notes.txt", {'h', 'i'});
    engine::log_control::clear();
    engine::audio_library lib;
    // Four of the six files count: the broken one is logged and passed over, and the text file is
    // not a sound.
    EXPECT_EQ(lib.load_folder(dir.string()), 4);
    EXPECT_TRUE(engine::log_control::contains("sound not loaded: " + path("broken.wav")));
    EXPECT_TRUE(lib.contains("gun_fire"));
    EXPECT_FLOAT_EQ(lib.get("gun_fire")->length(), 0.01f);
    EXPECT_EQ(lib.takes("kill_them_all").size(), 2u);  // stops at the first gap
    // A name without numbered files still gives one take, the plain sound itself.
    EXPECT_EQ(lib.takes("gun_fire").size(), 1u);

    auto missing = lib.get("helicopter_loop");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());
    EXPECT_TRUE(engine::log_control::contains("sound \"helicopter_loop\" is missing"));
    engine::log_control::clear();
    lib.get("helicopter_loop");
    EXPECT_FALSE(engine::log_control::contains("helicopter_loop"));  // logged once only

    // The result counts what this call loaded, so it is 0 although the library already holds four
    // sounds.
    EXPECT_EQ(lib.load_folder(path("no_such_folder")), 0);
    EXPECT_TRUE(engine::log_control::contains("cannot be read"));
}

}  // namespace
