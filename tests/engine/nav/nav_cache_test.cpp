// Navigation meshes kept on disk: written by the first build, read by the next start, built
// again when what they were built from changes or the file is bad, and built in memory when the
// folder cannot be written.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/engine/nav/nav_scene.hpp"

namespace {

namespace fs = std::filesystem;

struct kept_meshes : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("sniper-nav-cache-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(folder);
        engine::log_control::clear();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A fresh start: a world whose navigation keeps its meshes in `where`, building the yard.
    struct start {
        int builds = 0, loads = 0;
        bool usable = false;  // the mesh answers as the yard's
    };
    start start_with(const fs::path& where, const engine::nav_build_settings& settings = {}) {
        engine::world w{7};
        auto& nav = w.add_service<engine::navigation>(w);
        nav.set_cache_folder(where);
        start s;
        s.usable = nav.build("yard/north@1,0", test::yard_geometry(), settings) && nav.on_mesh({-15, 0, 0}, 0.1f) &&
                   !nav.on_mesh({0, 0, 0}, 0.1f);
        s.builds = nav.build_count();
        s.loads = nav.load_count();
        return s;
    }
    fs::path kept_file() const {
        for (const auto& e : fs::directory_iterator(folder)) return e.path();
        return {};
    }
};

TEST_F(kept_meshes, the_first_start_builds_and_writes_the_next_reads) {
    auto first = start_with(folder);
    EXPECT_EQ(first.builds, 1);
    EXPECT_TRUE(first.usable);
    ASSERT_FALSE(kept_file().empty());
    EXPECT_EQ(kept_file().parent_path(), folder);  // the key's '/' does not make a folder
    auto second = start_with(folder);
    EXPECT_EQ(second.builds, 0);
    EXPECT_EQ(second.loads, 1);
    EXPECT_TRUE(second.usable);
}

TEST_F(kept_meshes, a_stale_or_bad_file_is_built_again_and_written_over) {
    struct bad_case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        engine::nav_build_settings settings;
        const char* logged;
        bool warned;  // on standard error without --verbose: a spoilt file, not a routine update
    };
    engine::nav_build_settings finer;
    finer.cell_size = 0.25f;
    const bad_case cases[] = {
        {"other settings", [](const fs::path&) {}, finer, "built from other geometry", false},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, {}, "cut short", true},
        {"a byte changed",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) - 20));
             io.put('\x5a');
         },
         {}, "damaged", true},
        {"not ours", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "hello"; }, {}, "not a navigation file", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        ASSERT_EQ(start_with(folder).builds, 1);
        c.spoil(kept_file());
        engine::log_control::clear();
        engine::log_control::set_echo(true);
        testing::internal::CaptureStderr();
        auto again = start_with(folder, c.settings);
        const std::string printed = testing::internal::GetCapturedStderr();
        engine::log_control::set_echo(false);
        EXPECT_EQ(printed.find(c.logged) != std::string::npos, c.warned) << printed;
        EXPECT_EQ(again.builds, 1);
        EXPECT_TRUE(again.usable);
        EXPECT_TRUE(engine::log_control::contains(c.logged));
        auto after = start_with(folder, c.settings);  // written over: good again
        EXPECT_EQ(after.loads, 1);
        EXPECT_TRUE(after.usable);
    }
}

TEST_F(kept_meshes, a_folder_that_cannot_be_written_builds_in_memory) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "in the way";
    const fs::path unwritable = folder / "file" / "navigation";  // below a plain file
    auto s = start_with(unwritable);
    EXPECT_EQ(s.builds, 1);
    EXPECT_TRUE(s.usable);
    EXPECT_TRUE(engine::log_control::contains("they are built in memory"));
    EXPECT_EQ(start_with(unwritable).builds, 1);
}

}  // namespace
