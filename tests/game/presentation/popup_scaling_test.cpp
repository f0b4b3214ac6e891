// A pop-up as a player sees it: how long it grows running and paused, what it shows at its end,
// its sound-tied timing heard and muted, and a second showing starting over.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/GameManager1.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "presentation/popup_scaling.hpp"

namespace {

constexpr float frame = 1.0f / 60;

class popup : public ::testing::Test {
protected:
    void SetUp() override {
        w.add_service<engine::audio_mixer>(w);
        panel = &w.create("panel");
        panel->add<engine::audio_source>();
        pop = &panel->add<game::popup_scaling>();
        pop->initial_scale_factor = 0.2f;
        follow_up = &w.create("follow_up");
        pop->next_obj.push_back(follow_up->self());
        effect = &w.create_template("end_effect");
        game::GameManager1::isSoundMute = false;
    }
    void TearDown() override { game::GameManager1::isSoundMute = false; }
    // Frames until the pop-up has reached its end.
    int frames_to_end(int limit = 1000) {
        int n = 0;
        while (pop->incrementStep < 1 && n < limit) {
            w.step(frame);
            ++n;
        }
        return n;
    }
    // A sound-tied pop-up on a clip of `seconds`.
    void tie_to_sound(float seconds) {
        pop->is_sound_depended = true;
        pop->hit_sound = std::make_shared<const engine::audio_clip>(
            "pop", 100, 1, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.5f));
        pop->sound_end_effect = effect->self();
    }
    std::size_t effects() const {
        std::size_t n = 0;
        w.for_each_object([&](const engine::object& o) { n += o.name() == "end_effect"; });
        return n;
    }
    engine::world w;
    engine::object* panel = nullptr;
    engine::object* follow_up = nullptr;
    engine::object* effect = nullptr;
    game::popup_scaling* pop = nullptr;
};

TEST_F(popup, grows_for_a_second_running_and_34_frames_paused_then_shows_what_follows) {
    struct row {
        float time_scale;
        int frames;
    } rows[] = {{1, 60}, {0, 34}, {0.1f, 32}};  // paused: 0.03 a frame, and at 0.1 the frame time too
    for (const row& r : rows) {
        SCOPED_TRACE(r.time_scale);
        SetUp();
        w.time().set_time_scale(r.time_scale);
        w.step(frame);  // the first frame begins the pop-up
        EXPECT_FALSE(follow_up->active_self());
        EXPECT_LT(panel->local_scale().x, 0.5f);
        EXPECT_NEAR(frames_to_end() + 1, r.frames, 1);
        w.step(frame);
        EXPECT_TRUE(follow_up->active_self());
        EXPECT_NEAR(panel->local_scale().x, 1.0f, 0.05f);
    }
}

TEST_F(popup, a_sound_tied_pop_up_plays_its_sound_spawns_its_effect_and_shows_no_follow_up) {
    tie_to_sound(0.5f);
    w.step(frame);
    EXPECT_GT(w.service<engine::audio_mixer>()->audible_gain("pop"), 0.0f);
    EXPECT_NEAR(frames_to_end(), 30, 1);  // the clip's half second
    EXPECT_EQ(effects(), 1u);
    w.step(frame);
    EXPECT_FALSE(follow_up->active_self());
}

TEST_F(popup, muted_it_plays_nothing_and_keeps_the_clips_timing) {
    game::GameManager1::isSoundMute = true;
    tie_to_sound(0.5f);
    w.step(frame);
    EXPECT_EQ(w.service<engine::audio_mixer>()->audible_gain("pop"), 0.0f);
    EXPECT_NEAR(frames_to_end(), 30, 1);
    EXPECT_EQ(effects(), 1u);
}

TEST_F(popup, showing_it_again_starts_over_small_with_the_follow_up_hidden) {
    w.step(frame);
    frames_to_end();
    w.step(frame);
    ASSERT_TRUE(follow_up->active_self());
    panel->set_active(false);
    panel->set_active(true);
    EXPECT_FLOAT_EQ(panel->local_scale().x, 0.2f);
    EXPECT_EQ(pop->incrementStep, 0.0f);
    EXPECT_FALSE(follow_up->active_self());
}

}  // namespace
