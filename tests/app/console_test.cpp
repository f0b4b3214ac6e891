/*
 * These tests take the console from one line of text to a whole script run against a world. Single
 * lines go through parse_line, which gives either a command with its verb or a reason tied to a
 * line number. Whole scripts go through parse_script first, and what it returns is handed to the
 * console's run, so a script that does not parse has nothing to run. The run tests share one
 * world, one in-memory store and one stub game, whose frame counter shows how far a script got.
 */
#include <gtest/gtest.h>

#include "app/console.hpp"
#include "tests/app/no_game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"

namespace {

struct line_case { const char* line; const char* verb_or_error; };
class console_lines : public ::testing::TestWithParam<line_case> {};

TEST_P(console_lines, parse_or_say_why) {
    app::parse_error error{0, {}};
    // The 4 is an arbitrary line number that has to come back unchanged in the error.
    auto c = app::parse_line(GetParam().line, 4, error);
    std::string got = c ? c->verb : error.why;
    EXPECT_EQ(got, GetParam().verb_or_error);
    // With neither a command nor a reason there is no error whose line number could be checked.
    if (!c && !error.why.empty()) {
        EXPECT_EQ(error.line, 4);
    }
}

// The good lines cover leading spaces, a trailing # remark, verbs of two words and a text argument
// with a space in it. Among the bad ones, "long" is refused as a kind, while 5.5 is refused
// because it does not fit the kind named before it.
INSTANTIATE_TEST_SUITE_P(
    table, console_lines,
    ::testing::Values(line_case{"level 9", "level"}, line_case{"  drag -40 12.5  # look left", "drag"},
                      line_case{"send enemy_soldier damage_is 50", "send"},
                      line_case{"store set total_coins int 40", "store set"},
                      line_case{"expect text level_label Level 3", "expect text"},
                      line_case{"expect count enemy_soldier 0", "expect count"},
                      line_case{"level nine", "level: \"nine\" is not valid here"},
                      line_case{"drag 10", "drag: an argument is missing"},
                      line_case{"fire now", "fire: unexpected \"now\""},
                      line_case{"store set coins long 5", "store set: \"long\" is not valid here"},
                      line_case{"store set coins int 5.5", "store set: \"5.5\" is not an int"},
                      line_case{"frames -1", "frames: the count cannot be negative"},
                      line_case{"teleport 1 2", "\"teleport\" is not a command"}));

TEST(console, a_bad_line_stops_the_whole_script_before_anything_runs) {
    app::parse_error error{0, {}};
    auto script = app::parse_script("# setup\nstore set a int 1\n\nexpect store a 1\nbogus\n", error);
    EXPECT_FALSE(script);
    EXPECT_EQ(error.line, 5);
    EXPECT_EQ(error.why, "\"bogus\" is not a command");
}

TEST(console, expectations_compare_the_store_tags_texts_and_log) {
    engine::world w;
    engine::progress_store store;
    store.open_in_memory();
    test::no_game game;
    app::console con(w, store, game);
    w.create("a").set_tag("enemy_soldier");
    // Emptied first, so that a message left in the log by an earlier test cannot satisfy the log
    // expectation.
    engine::log_control::clear();
    engine::log("tut_manager not found");
    app::parse_error error{0, {}};
    // The frames command comes last on purpose: a failed expectation ends the run, so a count of 3
    // shows that the script got past the checks before it.
    auto script = app::parse_script(
        "store set total_coins int 40\nstore set Music text yes\nstore set sen_value float 0.5\n"
        "expect store total_coins 40\nexpect store Music yes\nexpect store sen_value 0.5\n"
        "expect store missing absent\nexpect count enemy_soldier 1\nexpect text label Level 3\n"
        "expect log tut_manager not found\nframes 3\n",
        error);
    ASSERT_TRUE(script) << error.why;
    EXPECT_EQ(con.run(*script), app::console_result::done);
    EXPECT_EQ(game.frames, 3);

    // Runs on the same console and game, so the counter stands at 3 already; had the second line
    // run it would read 8.
    auto failing = app::parse_script("expect count enemy_soldier 2\nframes 5\n", error);
    testing::internal::CaptureStderr();
    EXPECT_EQ(con.run(*failing), app::console_result::failed_expectation);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 1: expected 2 active objects tagged enemy_soldier, found 1"), std::string::npos) << err;
    EXPECT_EQ(game.frames, 3);  // nothing after the failed line ran
}

}  // namespace
