// The console's table of commands: the README lists exactly its rows, `help` prints them, and
// the limits a script is held to when it is read.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/console.hpp"
#include "app/console_commands.hpp"
#include "tests/app/no_game.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"

namespace {

// The "### Console commands" table of the README: usage -> help line.
std::map<std::string, std::string> readme_commands() {
    // SNIPER_SOURCE_DIR must be a string literal, since it is joined to the path at compile time.
    // If the file can't be opened the loop body never runs and the map comes back empty, which
    // shows up as a mismatch with the command table.
    std::ifstream in(SNIPER_SOURCE_DIR "/README.md");
    std::map<std::string, std::string> out;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // Whatever line begins with # sets the flag afresh, so the next heading of any level ends
        // the section.
        if (line.rfind("#", 0) == 0) inside = line == "### Console commands";
        // The column titles and the dashes under them do not begin with a pipe, a space and a
        // backquote, so they drop out here.
        if (!inside || line.rfind("| `", 0) != 0) continue;
        // For "| `fire` | Shoots |" close is 7: the usage is the 4 characters from index 3,
        // "fire", and the help starts at index 11, just past the four-character separator.
        auto close = line.find("` | ");
        if (close == std::string::npos || line.size() < close + 6) continue;
        std::string help = line.substr(close + 4);
        // Cutting at the last " |" takes off the closing bar of the row and keeps a bar that
        // stands inside the help text.
        help = help.substr(0, help.rfind(" |"));
        out[line.substr(3, close - 3)] = help;
    }
    return out;
}

TEST(console_commands, the_readme_lists_every_row_with_its_help_line) {
    std::map<std::string, std::string> table;
    std::string rows_as_markdown;
    // The map compares without regard to order and a repeated usage would collapse into one entry;
    // the markdown string keeps the order of the rows, ready to paste into the README when the
    // test fails.
    for (const app::command_row& row : app::command_rows()) {
        table[app::usage(row)] = row.help;
        rows_as_markdown += "| `" + app::usage(row) + "` | " + row.help + " |\n";
    }
    EXPECT_EQ(readme_commands(), table) << "the README's console table should read:\n" << rows_as_markdown;
}

TEST(console_commands, help_lists_the_rows_or_tells_one) {
    engine::world w;
    engine::progress_store store;
    store.open_in_memory();
    test::no_game game;
    app::console con(w, store, game);
    std::string all = con.run_interactive("help");
    for (const app::command_row& row : app::command_rows())
        EXPECT_NE(all.find(app::usage(row) + " - " + row.help), std::string::npos) << row.words;
    // Help for one command takes its words without quotes, even a two-word name, and ends in a
    // newline; the refusal below has none.
    EXPECT_EQ(con.run_interactive("help store set"),
              "store set KEY KIND VALUE - writes VALUE under KEY in the progress store as KIND: int, float or text\n");
    EXPECT_EQ(con.run_interactive("help teleport"), "help: \"teleport\" is not a command");
}

struct limit_case {
    // Becomes the second line of a two-line script.
    const char* line;
    const char* error;  // empty: the line is a command
};
class script_limits : public ::testing::TestWithParam<limit_case> {};

TEST_P(script_limits, a_wait_or_drag_must_be_finite_and_of_a_sane_length) {
    app::parse_error error{0, {}};
    auto script = app::parse_script(std::string("level 1\n") + GetParam().line + "\n", error);
    if (*GetParam().error == 0) {
        EXPECT_TRUE(script) << error.why;
        return;
    }
    EXPECT_FALSE(script);
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.why, GetParam().error);
}

// The rows sit on both sides of each limit: 3600 passes and 3600.5 does not, and a drag is bounded
// by size whatever its sign. 1e39 is past the largest float, about 3.4e38, and is refused in the
// same words as inf, while 5e10 fits a float and so meets the drag's own bound.
INSTANTIATE_TEST_SUITE_P(
    table, script_limits,
    ::testing::Values(limit_case{"wait 3600", ""}, limit_case{"wait 0.5", ""},
                      limit_case{"wait inf", "wait: \"inf\" is not valid here"},
                      limit_case{"wait nan", "wait: \"nan\" is not valid here"},
                      limit_case{"wait 1e39", "wait: \"1e39\" is not valid here"},
                      limit_case{"wait 3600.5", "wait: \"3600.5\" seconds is more than an hour of game time"},
                      limit_case{"wait -1", "wait: the time cannot be negative"},
                      limit_case{"drag 100000 -100000", ""},
                      limit_case{"drag 5e10 0", "drag: \"5e10\" pixels is more than a drag can be"},
                      limit_case{"drag 0 -100001", "drag: \"-100001\" pixels is more than a drag can be"},
                      limit_case{"drag -inf 0", "drag: \"-inf\" is not valid here"},
                      limit_case{"slider nan", "slider: \"nan\" is not valid here"}));

TEST(console_commands, the_frame_limit_stops_a_script_after_the_command_that_reached_it) {
    engine::world w;
    engine::progress_store store;
    store.open_in_memory();
    test::no_game game;
    game.frame_limit = 10;
    app::console con(w, store, game);
    app::parse_error error{0, {}};
    auto script = app::parse_script("frames 4\nframes 6\nexpect count nobody 3\n", error);
    ASSERT_TRUE(script);
    testing::internal::CaptureStderr();
    EXPECT_EQ(con.run(*script), app::console_result::done);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("frame limit is reached during line 2"), std::string::npos) << err;
    EXPECT_EQ(game.frames, 10);
}

}  // namespace
