// The rifle in the real mission scene: rifle number n of the store is the n-th rifle model, and
// the clip display shows the rifle's real rounds from the first frame on; a bird's strike
// ended by an air strike gives the rifle back.

#include <optional>
#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/models/rifle_models.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "menus/game_data.hpp"
#include "rifle/GunHanddle.hpp"
#include "enemies/bird_movement_1.hpp"
#include "mission/vocabulary.hpp"
#include "tests/game/rifle/message_spy.hpp"

namespace {

class player_rifle : public scene_world {
protected:
    game::GunHanddle& holder() const { return *w->find_with_tag("Player")->get<game::GunHanddle>(); }
    int icons_shown() const {
        engine::object* panel = w->find("clip_size_panel");
        if (!panel) return -1;
        int shown = 0;
        for (engine::object* c : panel->children())
            if (c->name().rfind("bullet_", 0) == 0 && c->active_self()) ++shown;
        return shown;
    }
    // A new world, the old one gone first (only one world is current at a time).
    void fresh() {
        w.reset();
        SetUp();
    }
    void start_and_fire() {
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        for (int i = 0; i < 60; ++i) frames(1);  // past the fire rate
        w->find("fire_btn")->get<engine::button>()->click();
        frames(2);
    }
};

TEST_F(player_rifle, rifle_number_n_is_the_nth_rifle_model) {
    for (int n = 1; n <= 4; ++n) {
        fresh();
        engine::store_of(*w).set_int(game::game_data::weapon_key, n);
        load("1", 1);
        game::Gun* gun = holder().CurrentGun.get();
        ASSERT_NE(gun, nullptr) << "rifle " << n;
        EXPECT_EQ(gun->owner().name(), content::rifle_object_name(content::rifle_kinds[static_cast<std::size_t>(n - 1)]));
        EXPECT_TRUE(gun->owner().active_self());
        int active = 0;
        for (const auto& g : holder().Guns)
            if (g && g->owner().active_self()) ++active;
        EXPECT_EQ(active, 1) << "rifle " << n;
    }
}

TEST_F(player_rifle, the_clip_display_shows_the_rifles_real_rounds) {
    // No stored clip-size level: the rifle's first level.
    load("1", 1);
    EXPECT_EQ(holder().CurrentGun->AmmoIn, game::game_data::first_clip_size);
    start_and_fire();
    EXPECT_EQ(holder().CurrentGun->AmmoIn, game::game_data::first_clip_size - 1);
    EXPECT_EQ(icons_shown(), game::game_data::first_clip_size - 1);

    // An upgraded clip: four rounds, all shown before the first shot.
    fresh();
    engine::store_of(*w).set_int(game::game_data::clip_size_key(1), 4);
    load("1", 1);
    EXPECT_EQ(icons_shown(), -1);  // the HUD's playing panel waits for the start
    w->find("start_panel/start_btn")->get<engine::button>()->click();
    frames(1);
    EXPECT_EQ(icons_shown(), 4);
    EXPECT_EQ(holder().CurrentGun->AmmoIn, 4);
}

// One way from the stored clip-size level to the rifle: a level below 1 is level 1, repaired in
// the store with one log line naming the key, so the rifle always fires.
TEST_F(player_rifle, a_stored_clip_size_below_one_is_one_round_and_the_rifle_fires) {
    struct row { std::optional<int> stored; int rounds; bool repaired; };
    const row rows[] = {{0, 1, true}, {-5, 1, true}, {std::nullopt, game::game_data::first_clip_size, false}, {4, 4, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.stored ? std::to_string(*r.stored) : "absent");
        fresh();
        engine::log_control::clear();
        if (r.stored) engine::store_of(*w).set_int(game::game_data::clip_size_key(1), *r.stored);
        load("1", 1);
        EXPECT_EQ(holder().CurrentGun->AmmoIn, r.rounds);
        EXPECT_EQ(engine::log_control::count_containing("\"weapon_1_clipsize\""), r.repaired ? 1u : 0u);
        if (r.repaired) {
            EXPECT_EQ(engine::store_of(*w).get_int(game::game_data::clip_size_key(1)), 1);
        }
        start_and_fire();
        EXPECT_EQ(holder().CurrentGun->AmmoIn, r.rounds - 1) << "the rifle fires";
    }
}

// A bird downed by an air strike while it strikes: the player has his rifle again, and its next
// shot is fired, heard and hits.
TEST_F(player_rifle, a_striking_bird_downed_by_an_air_strike_gives_the_rifle_back) {
    load("1", 21);
    w->find("start_panel/start_btn")->get<engine::button>()->click();
    frames(30);
    engine::object& player = *w->find_with_tag("Player");
    engine::object& bird = w->instantiate(*w->find_template("attack_bird"), player.position() + engine::vec3{0, 2, 8},
                                          engine::quat::identity());
    auto* movement = bird.get<game::bird_movement_1>();
    ASSERT_NE(movement, nullptr);
    frames(1);
    w->find("air_strike_btn")->get<engine::button>()->click();  // the jet comes in as the bird strikes
    bird.send(game::msg::start_shooting);
    game::Gun* gun = holder().CurrentGun.get();
    for (int i = 0; i < 1200 && !movement->kill_the_player; ++i) frames(1);
    ASSERT_TRUE(movement->kill_the_player) << "the bird strikes";
    frames(1);
    ASSERT_FALSE(gun->owner().active_self()) << "the strike puts the rifle away";

    for (int i = 0; i < 600 && !movement->is_shot_down; ++i) frames(1);
    ASSERT_TRUE(movement->is_shot_down) << "the air strike downs the bird";
    EXPECT_TRUE(gun->owner().active_self());
    EXPECT_EQ(holder().CurrentGun.get(), gun);
    EXPECT_FALSE(movement->player_killed);

    frames(60);  // past the fire rate
    // A soldier under the crosshair, to show the shot hits.
    const engine::object& eye = engine::camera::main()->owner();
    engine::object& target = w->create("target");
    target.set_tag(game::tag::enemy_soldier);
    target.set_position(eye.position() + eye.forward() * 25.0f);
    target.add<engine::box_collider>(engine::vec3{2, 2, 2});
    auto& spy = target.add<rifle_test::message_spy>();
    frames(1);
    const int rounds = gun->AmmoIn;
    w->find("fire_btn")->get<engine::button>()->click();
    frames(2);
    EXPECT_EQ(gun->AmmoIn, rounds - 1);
    EXPECT_GT(gun->audiosource->audible_gain("gun_fire"), 0.0f);
    EXPECT_EQ(spy.count("damage_is"), 1) << "the shot hits";
}

}  // namespace
