// A launcher that fires no rockets, in the real mission scene: the player's launcher set to fire
// the scene's straight bullet. The bullet flies at 200 units a second to the point under the
// screen centre and is gone on arrival, two seconds after the shot at the latest, or on the
// first "Enemy" it meets, which takes 2 damage.

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/templates/rig_paths.hpp"
#include "content/templates/template_names.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/WeaponLauncher.hpp"
#include "rifle/player_bullet_mover.hpp"
#include "tests/game/rifle/message_spy.hpp"

namespace {

using engine::object;

using rifle_test::message_spy;

class launcher_bullet : public scene_world {
protected:
    void SetUp() override {
        scene_world::SetUp();
        load("1", 1);
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        frames(30);
        object* player = w->find_with_tag(game::tag::Player);
        ASSERT_NE(player, nullptr);
        launcher = player->find_child(content::player_paths::launcher)->get<game::WeaponLauncher>();
        ASSERT_NE(launcher, nullptr);
        launcher->is_rocket_launcher = false;
        launcher->player_bullet = w->find_template(content::template_names::player_bullet)->self();
        launcher->InfinityAmmo = true;
    }
    engine::vec3 eye() const { return engine::camera::main()->owner().position(); }
    engine::vec3 ahead() const { return engine::camera::main()->owner().forward(); }
    // A box across the line of sight, `distance` ahead, as wide as a humvee is across.
    object& box_ahead(float distance, std::string_view tag) {
        object& o = w->create("target");
        o.set_tag(tag);
        o.set_position(eye() + ahead() * distance);
        o.set_rotation(engine::camera::main()->owner().rotation());
        o.add<engine::box_collider>(engine::vec3{4, 4, 2.4f});
        o.add<message_spy>();
        frames(1);
        return o;
    }
    // Fires once; the bullet in flight.
    engine::handle fire() {
        frames(30);  // past the fire interval
        launcher->Shoot();
        auto bullets = w->find_all_of_type<game::player_bullet_mover>();
        for (auto* b : bullets)
            if (!b->owner().is_template()) return b->owner().self();
        return {};
    }
    // Frames until the bullet is gone (at most `limit`).
    int frames_to_live(engine::handle bullet, int limit = 400) {
        int n = 0;
        while (bullet.get() && !bullet.get()->removal_pending() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    game::WeaponLauncher* launcher = nullptr;
};

TEST_F(launcher_bullet, the_bullet_flies_to_the_aim_and_hurts_the_first_enemy_on_its_way) {
    object& vehicle = box_ahead(60, game::tag::Enemy.text());
    engine::handle bullet = fire();
    ASSERT_TRUE(bullet.get()) << "the shot made a bullet";
    const engine::vec3 from = bullet.get()->position();
    frames(6);
    ASSERT_TRUE(bullet.get());
    // Six frames of 1/60 s at 200 units a second.
    EXPECT_NEAR(engine::distance(from, bullet.get()->position()), 20.0f, 0.5f);
    EXPECT_EQ(vehicle.get<message_spy>()->count("damage"), 0);
    const int lived = frames_to_live(bullet);
    EXPECT_NEAR(lived, 12, 3);  // the rest of the way, about 40 units
    const auto hits = vehicle.get<message_spy>()->args("damage");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].i, 2);
}

TEST_F(launcher_bullet, it_is_gone_on_arrival_or_after_two_seconds_and_hurts_nothing_else) {
    struct row {
        const char* what;
        float wall;    // a box that is not an enemy this far ahead; 0: nothing under the aim
        float seconds;  // the bullet's life
    };
    const row rows[] = {
        {"nothing under the aim: 150 units ahead", 0, 0.75f},
        {"a wall 100 units ahead", 100, 0.5f},
        {"a wall 600 units ahead: out of its life first", 600, 2.0f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        object* wall = r.wall > 0 ? &box_ahead(r.wall, "wall") : nullptr;
        engine::handle bullet = fire();
        ASSERT_TRUE(bullet.get());
        const float lived = static_cast<float>(frames_to_live(bullet)) / 60.0f;
        EXPECT_NEAR(lived, r.seconds, 0.06f);
        if (wall) {
            EXPECT_EQ(wall->get<message_spy>()->count("damage"), 0);
            w->destroy(*wall);
        }
        frames(1);
    }
}

TEST_F(launcher_bullet, a_bullet_never_aimed_is_gone_on_its_first_frame) {
    object& bullet = w->instantiate(*w->find_template(content::template_names::player_bullet), eye(), engine::quat::identity());
    engine::handle h = bullet.self();
    frames(1);
    EXPECT_FALSE(h.get() && !h.get()->removal_pending());
}

}  // namespace
