// The radio voice on a real audio mixer (silent, as headless): takes, the one-deep queue, the
// golden shot that never talks over a line, the mute and the bad inputs that only log.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/GameManager1.hpp"
#include "audio/interactive_sound_player.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace {

using game::interactive_sound_player;
namespace msg = game::msg;

engine::clip_ptr line(const std::string& name, float seconds) {
    auto frames = static_cast<std::size_t>(seconds * engine::audio_mixer::output_rate);
    return std::make_shared<engine::audio_clip>(name, engine::audio_mixer::output_rate, 1, std::vector<float>(frames, 0.1f));
}

class voice : public ::testing::Test {
protected:
    // The mute flag is static and outlives each world, so it is set before the player exists. The
    // single frame at the end lets the new components run once before a message arrives, and the
    // log is then cleared so that spoken() starts empty.
    void SetUp() override {
        game::GameManager1::isSoundMute = false;
        w.add_service<engine::audio_mixer>(w, engine::audio_output::silent);
        engine::object& o = w.create("radio");
        o.add<engine::audio_source>();
        player = &o.add<interactive_sound_player>();
        player->wave_sounds = {line("wave_a", 1.0f)};
        player->golden_bullet = {line("golden", 0.5f)};
        // Three takes here give the random draw something to choose from. The other arrays drawn
        // from hold one take, which makes the logged name certain.
        player->kill_them_all = {line("kill_1", 0.5f), line("kill_2", 0.5f), line("kill_3", 0.5f)};
        player->mans_left = {line("none_left", 0.5f), line("one_left", 0.5f)};
        player->open_fire = line("open_fire", 1.0f);
        player->try_again = line("try_again", 1.0f);
        frames(1);
        engine::log_control::clear();
    }
    // Without this reset the muted test would leave the static flag set for whatever runs next in
    // the process.
    void TearDown() override { game::GameManager1::isSoundMute = false; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(1.0f / 60);
    }
    // The added 0.5 rounds to the nearest frame, because the cast alone truncates: 0.2 s gives
    // 12.5 and so 12 frames, 1.1 s gives about 66.5 and so 66.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    void send(engine::name_id op, const engine::message_arg& a = {}) { w.send(player->owner(), op, a); }
    // The lines started so far, in order.
    static std::vector<std::string> spoken() {
        // Only log lines that begin with "voice: " count, since rfind with position 0 matches at
        // the start alone. substr(7) then drops that 7-character prefix and leaves the clip name.
        std::vector<std::string> out;
        for (const std::string& l : engine::log_control::lines())
            if (l.rfind("voice: ", 0) == 0) out.push_back(l.substr(7));
        return out;
    }
    engine::world w{3};
    // Points to a component that lives in the world, so it is valid only as long as w and the
    // radio object are.
    interactive_sound_player* player = nullptr;
};

using lines = std::vector<std::string>;

// SetUp gives the radio object no tag, so finding it by tag shows that the player set the tag
// itself.
TEST_F(voice, the_player_tags_its_own_object_for_the_senders) {
    EXPECT_EQ(w.find_with_tag(game::tag::interactive_sound), &player->owner());
}

// The wait is counted from the request, not from the start of the running line. The second request
// comes at 0.2 s and waits 1 s, so it is due at about 1.2 s.
TEST_F(voice, a_line_during_a_line_waits_for_its_whole_length_and_a_third_plays_at_once) {
    send(msg::play_open_fire);
    seconds(0.2f);
    send(msg::play_try_again);  // waits the full second of the first, from now
    EXPECT_TRUE(player->is_queued);
    EXPECT_EQ(spoken(), (lines{"open_fire"}));
    // Now at 1.1 s: open_fire ended at 1.0 s, yet the queued line must still be silent. The next
    // 0.2 s passes the due time.
    seconds(0.9f);
    EXPECT_EQ(spoken(), (lines{"open_fire"}));
    seconds(0.2f);
    EXPECT_FALSE(player->is_queued);
    EXPECT_EQ(spoken(), (lines{"open_fire", "try_again"}));
    EXPECT_EQ(player->current_clip->name(), "try_again");

    // Two during a line: the first waits, the second talks over both at once.
    seconds(2);
    // The two seconds before this let try_again run out, so the next request meets an idle player
    // and an empty queue.
    engine::log_control::clear();
    send(msg::play_wave_sound);
    send(msg::play_open_fire);
    send(msg::play_try_again);
    EXPECT_EQ(spoken(), (lines{"wave_a", "try_again"}));
    EXPECT_EQ(player->current_clip->name(), "try_again");
    // open_fire was queued behind the 1 s wave_a, so it starts just before this point, after the
    // line that talked over both.
    seconds(1.1f);
    EXPECT_EQ(spoken(), (lines{"wave_a", "try_again", "open_fire"}));
    EXPECT_EQ(player->current_clip->name(), "open_fire");
}

// The first golden shot falls inside a 0.5 s line and is dropped. The second comes at 0.6 s, when
// the line is over, and is heard.
TEST_F(voice, a_golden_shot_stays_silent_while_a_line_plays) {
    send(msg::play_kill_them_all);
    send(msg::play_golden_shot);
    EXPECT_EQ(spoken().size(), 1u);
    seconds(0.6f);
    send(msg::play_golden_shot);
    EXPECT_EQ(spoken().back(), "golden");
}

TEST_F(voice, takes_are_drawn_from_every_element_of_the_array) {
    std::vector<std::string> heard;
    // No frame passes between the sends, so apart from the one that is queued they start at once
    // and are logged. That gives about 59 draws from three takes, enough that missing one is very
    // unlikely if they are equally likely.
    for (int i = 0; i < 60; ++i) send(msg::play_kill_them_all);
    for (const std::string& s : spoken())
        if (std::find(heard.begin(), heard.end(), s) == heard.end()) heard.push_back(s);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (lines{"kill_1", "kill_2", "kill_3"}));
}

TEST_F(voice, muted_no_line_plays_and_nothing_is_queued) {
    game::GameManager1::isSoundMute = true;
    send(msg::play_open_fire);
    send(msg::play_try_again);
    send(msg::play_kill_them_all);
    // 1 is a valid index into mans_left, so the silence comes from the mute and not from the range
    // check.
    send(msg::play_mans_left, 1);
    EXPECT_TRUE(spoken().empty());
    EXPECT_FALSE(player->is_queued);
    // Still null because no clip has started since this test's player was created.
    EXPECT_EQ(player->current_clip, nullptr);
}

// Bad input logs and plays nothing; the next good line still plays.
TEST_F(voice, a_number_past_the_men_left_or_an_empty_take_array_is_a_log_line_and_play_goes_on) {
    struct bad_case {
        const char* what;
        engine::name_id op;
        engine::message_arg arg;
        const char* logged;
    };
    player->you_are_spotted.clear();
    // mans_left holds two clips, so 0 and 1 are valid and the cases 2 and -1 lie just outside at
    // either end.
    const bad_case cases[] = {
        {"men left = length", msg::play_mans_left, 2, "check mans left array! there is a problem"},
        {"men left below 0", msg::play_mans_left, -1, "check mans left array! there is a problem"},
        {"empty takes", msg::play_you_spotted, {}, "interactive_sound_player: you_are_spotted has no clips"},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, because the first two expect the same text and the second could
        // otherwise pass on the first one's log line.
        engine::log_control::clear();
        send(c.op, c.arg);
        EXPECT_TRUE(engine::log_control::contains(c.logged));
        EXPECT_TRUE(spoken().empty());
    }
    send(msg::play_mans_left, 1);
    EXPECT_EQ(spoken(), (lines{"one_left"}));
}

}  // namespace
