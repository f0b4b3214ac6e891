// The golden-bullet kill-cam in the real mission scene: the bullet template the rifle fires, its
// flight in slowed time, the kill on arrival, the camera's way back, the ends of a kill-cam
// whose target is not a soldier or is gone before the bullet gets there, the player's tap that
// skips it, and a pause inside slow motion.

#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/scenes/scene_templates.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "enemies/enemy_effect_controller.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/goBack_to_player.hpp"
#include "rifle/golden_bullet_starter.hpp"
#include "rifle/golden_bullet_trail.hpp"
#include "engine/ui/canvas.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace {

using engine::object;
using game::golden_effect_controller;

// Receives "damage_is" and counts it.
class damage_counter : public engine::behaviour_of<damage_counter> {
public:
    static constexpr const char* type_name = "damage_counter";
    int hits = 0;
    void damage_is(float) { ++hits; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&damage_counter::damage_is>(game::msg::damage_is)};
        return t;
    }
};

class kill_cam : public scene_world {
protected:
    void SetUp() override {
        scene_world::SetUp();
        load("1", 1);
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        frames(30);
    }
    std::vector<engine::handle> soldiers() const { return w->find_all_with_tag(game::tag::enemy_soldier); }
    // Leaves exactly one soldier standing and returns him.
    object& last_soldier() {
        auto all = soldiers();
        for (std::size_t i = 1; i < all.size(); ++i) w->send(all[i], game::msg::damage_is, 10000.0f);
        frames(1);
        EXPECT_EQ(soldiers().size(), 1u);
        return *all[0].get();
    }
    // The rifle's hand-over: the bullet at the rifle, then its target point and object.
    object& fire_golden_bullet(object& target) {
        object* original = w->find_template(content::golden_bullet_template_name);
        EXPECT_NE(original, nullptr);
        object& bullet = w->instantiate(*original, w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 1.5f, 0},
                                        engine::quat::identity());
        bullet.send(game::msg::set_final_target, target.position() + engine::vec3{0, 1.2f, 0});
        bullet.send(game::msg::set_final_gb, target.self());
        return bullet;
    }
    bool camera_out() const { return w->find("cam_object") != nullptr; }
    float scale() const { return w->time().time_scale(); }
    game::InGameGUI& hud() const { return *w->find_with_tag(game::tag::ingamegui)->get<game::InGameGUI>(); }
    bool skip_area_shown() const {
        engine::object* area = w->find(game::kill_cam_skip::area_name);
        return area && area->active_in_hierarchy();
    }
    // The middle of `o` as laid out on the screen now.
    engine::vec2 middle_of(const object& o) const {
        auto r = w->service<engine::ui_system>()->screen_rect_of(o);
        EXPECT_TRUE(r.has_value()) << o.name();
        return r ? engine::vec2{r->x + r->w / 2, r->y + r->h / 2} : engine::vec2{};
    }
    // A finger's tap, down and up a frame apart, at `at` on the screen.
    void tap_at(engine::vec2 at) {
        auto* in = w->service<engine::input>();
        in->inject_touch_down(3, at);
        frames(1);
        in->inject_touch_up(3, at);
        frames(1);
    }
    void press(const char* path) { w->find(path)->get<engine::button>()->click(); }
    // A new world on the same mission, started, for the next row of a table.
    void replay() {
        w.reset();
        SetUp();
    }
};

TEST_F(kill_cam, a_clip_of_2_9_s_flies_0_2_s_of_game_time_in_slowed_time_and_the_target_dies_on_arrival) {
    object& soldier = last_soldier();
    int started = golden_effect_controller::kill_cams;
    engine::handle bullet = fire_golden_bullet(soldier).self();
    EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(golden_effect_controller::kill_cams, started + 1);

    frames(1);  // the launch: first frame of the bullet
    double game_start = w->time().time_precise(), real_start = w->time().real_time_precise();
    float lowest = scale();
    int guard = 0;
    while (bullet.get() && !bullet.get()->removal_pending() && ++guard < 600) {
        EXPECT_TRUE(soldier.compare_tag(game::tag::enemy_soldier)) << "the soldier dies on arrival, not before";
        frames(1);
        if (bullet.get() && !bullet.get()->removal_pending()) lowest = std::min(lowest, scale());
    }
    double flight = w->time().time_precise() - game_start, real = w->time().real_time_precise() - real_start;
    EXPECT_NEAR(flight, 0.2, 0.01);
    EXPECT_NEAR(real, 0.45, 0.05);
    EXPECT_NEAR(lowest, 0.4f, 0.02f);  // easing toward 0.1, about 0.4 by the end of the flight
    EXPECT_FALSE(soldier.compare_tag(game::tag::enemy_soldier));

    // The camera turns about the hit in slow motion for a moment of real time; then time runs
    // at 1 and the camera flies back, and the kill-cam is over.
    EXPECT_FLOAT_EQ(scale(), game::goBack_to_player::orbit_time_scale);
    EXPECT_TRUE(camera_out());
    const double hold_start = w->time().real_time_precise();
    for (int i = 0; i < 600 && scale() < 1; ++i) frames(1);
    EXPECT_NEAR(w->time().real_time_precise() - hold_start, game::goBack_to_player::orbit_seconds, 0.02);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
    for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
    EXPECT_FALSE(camera_out());
    EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// Over the whole kill-cam only "TAP TO SKIP" shows: the HUD's canvas is put away and comes back
// with the camera. The bullet draws its streak from where it left to where it is; once it has
// struck, the streak thins away in under a second of real time.
TEST_F(kill_cam, only_tap_to_skip_shows_and_the_bullet_leaves_a_trail_from_the_rifle) {
    auto* hud_canvas = w->find_with_tag(game::tag::ingamegui)->get<engine::canvas>();
    ASSERT_NE(hud_canvas, nullptr);
    object& soldier = last_soldier();
    EXPECT_TRUE(hud_canvas->enabled());
    object& fired = fire_golden_bullet(soldier);
    const engine::handle bullet = fired.self();
    const engine::vec3 from = fired.position();
    frames(1);
    object* trail = w->find("Trail");
    ASSERT_NE(trail, nullptr);
    const engine::handle streak = trail->self();
    EXPECT_EQ(trail->parent(), nullptr) << "the streak stays where the bullet has been";
    int flying = 0;
    while (bullet.get() && !bullet.get()->removal_pending() && ++flying < 600) {
        EXPECT_FALSE(hud_canvas->enabled());
        EXPECT_TRUE(skip_area_shown());
        const engine::vec3 at = bullet.get()->position();
        EXPECT_NEAR(trail->local_scale().z, std::max(engine::distance(from, at), 1e-4f), 1e-3f);
        EXPECT_LT(engine::distance(trail->position(), (from + at) * 0.5f), 1e-3f);
        frames(1);
    }
    EXPECT_GT(flying, 10);
    EXPECT_GT(trail->local_scale().z, 50.0f) << "the streak reaches back to the rifle";
    EXPECT_TRUE(w->find("kill_cam_skip_btn/hint") != nullptr);
    const float thin_at_arrival = trail->local_scale().x;
    frames(static_cast<int>(game::golden_bullet_trail{}.fade_seconds * 30));
    ASSERT_NE(streak.get(), nullptr);
    EXPECT_LT(trail->local_scale().x, thin_at_arrival * 0.6f);
    frames(static_cast<int>(game::golden_bullet_trail{}.fade_seconds * 30) + 2);
    EXPECT_EQ(streak.get(), nullptr);
    EXPECT_FALSE(hud_canvas->enabled()) << "the HUD stays away while the camera turns about the hit";
    for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
    frames(1);
    EXPECT_TRUE(hud_canvas->enabled());
    EXPECT_FALSE(skip_area_shown());
}

// A target that is no soldier, or one removed during the flight: the kill-cam plays out, no
// damage is sent, time returns to 1, the flag clears and the mission goes on.
TEST_F(kill_cam, a_vehicle_target_or_one_gone_mid_flight_ends_the_kill_cam_soundly_without_damage) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "target removed mid-flight" : "target tagged Enemy");
        object& target = w->create("vehicle");
        target.set_tag(game::tag::Enemy);
        target.set_position(w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 80});
        auto& counter = target.add<damage_counter>();
        engine::handle bullet = fire_golden_bullet(target).self();
        frames(5);
        if (removed) {
            w->destroy(target);
        } else {
            EXPECT_EQ(counter.hits, 0);
        }
        for (int i = 0; i < 600 && bullet.get(); ++i) frames(1);
        EXPECT_EQ(bullet.get(), nullptr);
        for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
        if (!removed) {
            EXPECT_EQ(counter.hits, 0);
        }
        EXPECT_EQ(w->find_with_tag(game::tag::ingamegui)->get<game::InGameGUI>()->Mode, game::InGameGUI::mode_playing);
        if (!removed) w->destroy(target);
        frames(1);
    }
}

// The scope overlay is put away for the kill-cam and comes back when the camera is home if the
// player still looks through the scope; without it shown, nothing is hidden or shown.
TEST_F(kill_cam, the_scope_overlay_is_hidden_during_the_flight_only_when_it_is_shown) {
    game::Gun* gun = w->find_of_type<game::Gun>();
    ASSERT_NE(gun, nullptr);
    object* zoom = gun->zoom_panel.get();
    ASSERT_NE(zoom, nullptr);
    for (bool zoomed : {true, false}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "not zoomed");
        game::Gun::Zooming = zoomed;
        zoom->set_active(zoomed);
        object& target = w->create("vehicle");
        target.set_tag(game::tag::Enemy);
        target.set_position(w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 80});
        engine::handle bullet = fire_golden_bullet(target).self();
        EXPECT_FALSE(zoom->active_self());
        frames(3);
        EXPECT_FALSE(zoom->active_self());
        for (int i = 0; i < 600 && bullet.get(); ++i) frames(1);
        EXPECT_FALSE(zoom->active_self()) << "the scope's dark surround would cover the turn about the hit";
        for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
        EXPECT_EQ(zoom->active_self(), zoomed);
        w->destroy(target);
    }
    game::Gun::Zooming = false;
}

TEST_F(kill_cam, a_mission_begins_outside_the_kill_cam_even_when_the_last_one_ended_inside_it) {
    object& soldier = last_soldier();
    fire_golden_bullet(soldier);
    frames(3);
    ASSERT_TRUE(golden_effect_controller::is_golden_bullet);
    load("1", 1);
    EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
    EXPECT_EQ(golden_effect_controller::kill_cams, 0);
}

// Skipped at any moment, a kill-cam ends at once as it would have: the soldier dies of the one
// kill shot, time runs at 1, the flag clears and the camera is home; nothing of it runs again.
TEST_F(kill_cam, a_skip_at_any_moment_ends_it_with_the_arrivals_result_and_nothing_of_it_runs_twice) {
    enum class moment { launch, flight, way_back };
    for (moment when : {moment::launch, moment::flight, moment::way_back}) {
        SCOPED_TRACE(when == moment::launch ? "on the shot's frame" : when == moment::flight ? "mid-flight" : "on the way back");
        replay();
        object& soldier = last_soldier();
        auto& counter = soldier.add<damage_counter>();
        const engine::handle body = soldier.self();
        int started = golden_effect_controller::kill_cams;
        object& fired = fire_golden_bullet(soldier);
        engine::handle bullet = fired.self();
        const auto* launch = fired.get<game::golden_bullet_starter>();
        ASSERT_NE(launch, nullptr);
        const engine::handle flash = launch->muzzle, barrel = launch->barrel_obj;
        if (when == moment::flight) frames(6);
        if (when == moment::way_back)
            for (int i = 0; i < 600 && bullet.get(); ++i) frames(1);
        ASSERT_TRUE(golden_effect_controller::is_golden_bullet);
        ASSERT_EQ(counter.hits, when == moment::way_back ? 1 : 0);

        EXPECT_TRUE(game::kill_cam_skip::skip_running(*w));
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
        EXPECT_EQ(counter.hits, 1);
        frames(1);
        EXPECT_FALSE(soldier.compare_tag(game::tag::enemy_soldier));
        EXPECT_EQ(bullet.get(), nullptr);
        EXPECT_FALSE(camera_out());
        EXPECT_EQ(flash.get(), nullptr) << "the muzzle flash left at the rifle goes too";
        EXPECT_EQ(barrel.get(), nullptr);

        frames(60);  // within the two seconds a dead soldier lies before he is removed
        ASSERT_NE(body.get(), nullptr);
        EXPECT_EQ(counter.hits, 1) << "the kill shot is sent once";
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
        EXPECT_EQ(golden_effect_controller::kill_cams, started + 1);
        EXPECT_FALSE(game::kill_cam_skip::skip_running(*w)) << "a second skip finds nothing to end";
    }
}

// The tap that skips lands on the skip area over the HUD, even right on the fire button: the
// rifle neither fires nor counts a shot; once the kill-cam is over the same tap fires.
TEST_F(kill_cam, a_tap_on_the_fire_button_during_a_kill_cam_skips_it_and_fires_nothing) {
    game::Gun* gun = w->find_of_type<game::Gun>();
    ASSERT_NE(gun, nullptr);
    object* fire = w->find("ingame_penel/fire_btn");
    ASSERT_NE(fire, nullptr);
    object& soldier = last_soldier();
    EXPECT_FALSE(skip_area_shown());
    const engine::vec2 on_fire = middle_of(*fire);  // where the button shows out of a kill-cam
    fire_golden_bullet(soldier);
    frames(2);
    ASSERT_TRUE(skip_area_shown());
    EXPECT_TRUE(hud().can_fire);
    const int rounds = gun->AmmoIn, missed = gun->bullet_missed;
    const float fired_at = gun->timefire;

    tap_at(on_fire);
    EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(soldier.compare_tag(game::tag::enemy_soldier));
    EXPECT_EQ(gun->AmmoIn, rounds);
    EXPECT_EQ(gun->bullet_missed, missed);
    EXPECT_EQ(gun->timefire, fired_at);
    frames(1);
    EXPECT_FALSE(skip_area_shown());

    tap_at(on_fire);
    EXPECT_EQ(gun->AmmoIn, rounds - 1) << "out of a kill-cam the fire button fires";
}

// Without a kill-cam, or with the game paused inside one, a skip does nothing at all.
TEST_F(kill_cam, a_skip_without_a_kill_cam_or_while_paused_changes_nothing) {
    EXPECT_FALSE(game::kill_cam_skip::skip_running(*w));
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(hud().Mode, game::InGameGUI::mode_playing);

    object& soldier = last_soldier();
    engine::handle bullet = fire_golden_bullet(soldier).self();
    frames(4);
    press("ingame_penel/pause_btn");
    frames(1);
    EXPECT_FALSE(game::kill_cam_skip::skip_running(*w));
    EXPECT_FALSE(skip_area_shown());
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
    EXPECT_NE(bullet.get(), nullptr);
    EXPECT_TRUE(soldier.compare_tag(game::tag::enemy_soldier));
}

// A pause freezes the game whatever speed it ran at; resume gives back that speed: the bird's
// slow motion and the kill-cam's stay slow rather than jumping to normal time.
TEST_F(kill_cam, resume_gives_back_the_speed_the_pause_froze) {
    enum class slowed { not_at_all, bird, golden_bullet };
    for (slowed by : {slowed::not_at_all, slowed::bird, slowed::golden_bullet}) {
        SCOPED_TRACE(by == slowed::not_at_all ? "plain play" : by == slowed::bird ? "a bird attack" : "a kill-cam");
        replay();
        if (by == slowed::bird) {
            object& bird = w->create("bird");
            bird.set_position(w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 1, 3});
            w->send_to_tagged(game::tag::enemy_effect_controller, game::msg::start_the_effect, &bird.add<engine::animation>());
            EXPECT_FLOAT_EQ(scale(), 0.2f);
        }
        if (by == slowed::golden_bullet) {
            fire_golden_bullet(last_soldier());
            frames(6);
        }
        const float before = scale();
        press("ingame_penel/pause_btn");
        EXPECT_FLOAT_EQ(scale(), 0.0f);
        frames(10);
        press("pause_panel/resume_btn");
        EXPECT_FLOAT_EQ(scale(), before);
        EXPECT_EQ(hud().Mode, game::InGameGUI::mode_playing);
    }
}

}  // namespace
