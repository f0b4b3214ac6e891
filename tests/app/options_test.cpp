/*
 * Runs app::parse_options on one full argument list, reading back the parsed fields, and on
 * several faulty lists, reading the message left in the error string.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace {

TEST(options, flags_and_values) {
    std::string error;
    auto o = app::parse_options({"--headless", "--seed", "7", "--data-dir", "/tmp/x", "--frames", "120", "--level", "4",
                                 "--autoplay", "--asset-dir", "/data/assets"},
                                error);
    // Stops the test here if parsing failed, because the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->data_dir, "/tmp/x");
    EXPECT_EQ(o->frames, 120u);
    EXPECT_EQ(o->level, 4);
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->asset_dir, "/data/assets");
}

TEST(options, bad_arguments_say_why) {
    struct bad { std::vector<std::string> args; const char* why; };
    for (const auto& c : std::vector<bad>{{{"--seed"}, "--seed needs a whole number"},
                                          {{"--frames", "ten"}, "\"ten\" is not a whole number"},
                                          {{"--fly"}, "unknown argument \"--fly\""},
                                          {{"--asset-dir"}, "--asset-dir needs a path"}}) {
        std::string error;
        EXPECT_FALSE(app::parse_options(c.args, error));
        // The reason is looked for as a substring, so the parser may put other words around it; a
        // missing value, a wrong one and an unknown flag each need their own wording.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
