// The end panel's pop-up sound in the real mission scene: it plays each time the panel shows,
// also when the player went to the store and came back.

#include <string_view>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "mission/vocabulary.hpp"

namespace {

class popup_sound : public scene_world {
protected:
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->get<engine::button>()->click();
    }
    float popup_gain() {
        engine::object* title = w->find("level_fail_panel/title");
        engine::audio_source* source = title ? title->get<engine::audio_source>() : nullptr;
        return source ? source->audible_gain("popup") : -1.0f;
    }
};

TEST_F(popup_sound, plays_each_time_the_end_panel_shows) {
    load("1", 1);
    press("start_panel/start_btn");
    frames(10);
    w->send_to_tagged(game::tag::ingamegui, game::msg::game_is_ended, false);
    frames(2);
    EXPECT_GT(popup_gain(), 0.0f) << "the first showing";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        frames(120);  // the sound is over
        engine::log_control::clear();
        press("level_fail_panel/buy_btn");
        frames(2);
        press("store_panel/back_btn");
        frames(2);
        EXPECT_GT(popup_gain(), 0.0f) << "shown again after the store";
        EXPECT_FALSE(engine::log_control::contains("the audio source is not active"));
    }
}

}  // namespace
