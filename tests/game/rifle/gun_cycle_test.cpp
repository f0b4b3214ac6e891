// The rifle between shots: fire rate, cool-down, bolt and reload, the clip display, the scope's
// field of view and the rifle holder.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/slider.hpp"
#include "rifle/ShellDrop.hpp"
#include "menus/game_data.hpp"
#include "rifle/GunHanddle.hpp"
#include "rifle/clip_size_manager.hpp"
#include "rifle_scene.hpp"

namespace rifle_test {
namespace {

using game::Gun;

struct clip_panel {
    engine::object* panel;
    game::clip_size_manager* manager;
    std::vector<engine::object*> icons;  // icons[0] is never changed
    engine::object* shot_anim;

    int shown() const {
        int n = 0;
        // Starts at 1 because icons[0] stays on whatever the count; with five rounds shown, icons
        // 1 to 5 are active.
        for (std::size_t i = 1; i < icons.size(); ++i) n += icons[i]->active_self() ? 1 : 0;
        return n;
    }
};

// Creates icon_count + 1 icons, since the manager leaves entry 0 alone: for 5 rounds the loop runs
// from 0 to 5 and adds six.
clip_panel make_clip_panel(rifle_scene& s, int icon_count) {
    clip_panel p;
    p.panel = &s.w.create("clip panel");
    p.manager = &p.panel->add<game::clip_size_manager>();
    for (int i = 0; i <= icon_count; ++i) {
        p.icons.push_back(&s.w.create("icon", p.panel));
        p.manager->bullets.push_back(p.icons.back()->self());
    }
    p.shot_anim = &s.w.create("shot anim", p.panel);
    p.shot_anim->set_active(false);
    p.manager->fired_bullet_anim = p.shot_anim->self();
    return p;
}

TEST(rifle_cycle, five_rounds_then_the_bolt_refills_the_magazine) {
    rifle_scene s(7, 5);
    clip_panel panel = make_clip_panel(s, 5);
    s.gun.clip_size_panel = panel.panel->self();
    std::vector<int> states;

    s.shoot_when_ready(&states);
    EXPECT_EQ(s.gun.AmmoIn, 4);
    EXPECT_EQ(panel.shown(), 4);
    EXPECT_TRUE(panel.shot_anim->active_self());
    // 0.1 s and then 0.5 s more put the later of the two refused shots at about 0.6 s, inside the
    // 0.8 s cool-down.
    s.seconds(0.1f);
    s.gun.Shoot();  // within the fire rate and the cool-down
    EXPECT_EQ(s.gun.AmmoIn, 4);
    s.seconds(0.5f);
    s.gun.Shoot();  // still cooling down
    EXPECT_EQ(s.gun.AmmoIn, 4);

    for (int i = 0; i < 4; ++i) s.shoot_when_ready(&states);
    EXPECT_EQ(s.gun.AmmoIn, 0);
    EXPECT_EQ(panel.shown(), 0);

    bool tried_during_bolt = false;
    // Steps one frame at a time so that no short state is missed; the limit of 300 frames ends the
    // loop if the refill does not come.
    for (int i = 0; i < 300 && !(s.gun.gunState == Gun::state_ready && s.gun.AmmoIn == 5); ++i) {
        s.frames(1);
        note_state(states, s.gun.gunState);
        if (s.gun.gunState == Gun::state_bolt) {
            // A shot during the bolt must be refused. The flag proves that this branch ran, as the
            // check inside it would otherwise be skipped unnoticed.
            s.gun.Shoot();
            tried_during_bolt = true;
            EXPECT_EQ(s.gun.AmmoIn, 0);
        }
    }
    EXPECT_TRUE(tried_during_bolt);
    // Each of the five shots adds 0, 1 (ready, cooling); the last 0 before the 2 is the rifle
    // ready with an empty magazine, and 2 is the bolt.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0}));
    EXPECT_EQ(s.gun.AmmoIn, 5);
    EXPECT_EQ(s.gun.Clip, 29);
    EXPECT_EQ(panel.shown(), 5);
}

// With one round in the magazine, the first shot already leads to the bolt. The shell and its dust
// are templates, which find does not return, so a result by name means a copy was spawned.
TEST(rifle_cycle, the_bolt_ejects_a_case_that_lands_with_its_effect) {
    rifle_scene s(7, 1);
    engine::object& spawn = s.w.create("shell spawn");
    spawn.set_position({0, 0, 1});
    engine::object& effect = s.w.create_template("shell dust");
    engine::object& shell = s.w.create_template("shell");
    shell.add<engine::rigid_body>(0.05f);
    shell.add<engine::box_collider>(engine::vec3{0.1f, 0.1f, 0.1f});
    shell.add<game::ShellDrop>().ParticleHit = effect.self();
    // The box is 2 units high around y = -3, so its top is at -2, two units below the spawn point.
    s.add_box("ground", "", {0, -3, 1});
    s.gun.Shell = shell.self();
    s.gun.ShellSpawn = spawn.self();

    s.shoot_when_ready();
    while (s.gun.gunState != Gun::state_bolt) s.frames(1);
    EXPECT_EQ(s.w.find("shell"), nullptr);
    while (!s.gun.boltout) s.frames(1);
    engine::object* ejected = s.w.find("shell");
    ASSERT_NE(ejected, nullptr);
    EXPECT_EQ(s.w.find("shell dust"), nullptr);
    s.frames(2);
    EXPECT_GT(ejected->get<engine::rigid_body>()->velocity().x, 0.0f);  // pushed along the spawn point's right
    s.seconds(1.5f);
    EXPECT_NE(s.w.find("shell dust"), nullptr);  // it landed
    s.seconds(4);
    EXPECT_EQ(s.w.find("shell"), nullptr);  // gone 5 s after the ejection
}

TEST(rifle_cycle, cool_down_lasts_0_8_seconds) {
    rifle_scene s(7, 5);
    s.shoot_when_ready();
    float shot_at = s.gun.timefire;
    while (s.gun.gunState == Gun::state_cooling) s.frames(1);
    // The state can change only on a frame, so the measured time may run past 0.8 s by up to a
    // frame; one and a half frames of tolerance allow for that.
    EXPECT_NEAR(s.w.time().time() - shot_at, 0.8f, 1.5f * rifle_scene::dt);
}

TEST(rifle_cycle, with_no_refill_left_the_rifle_reloads_then_works_the_bolt) {
    rifle_scene s(7, 1);
    s.frames(1);
    s.gun.Clip = 0;
    s.gun.InfinityAmmo = false;
    std::vector<int> states;
    s.shoot_when_ready(&states);
    // Set by hand so that the check in the loop shows the reload ending the zoom.
    Gun::Zooming = true;
    for (int i = 0; i < 400 && !(s.gun.gunState == Gun::state_ready && s.gun.AmmoIn == 1); ++i) {
        s.frames(1);
        note_state(states, s.gun.gunState);
        if (s.gun.gunState == Gun::state_reloading) {
            EXPECT_FALSE(Gun::Zooming);
        }
    }
    // 0, 1, 0 is the shot, 3 and 4 are the two reload states, and 0, 2, 0 is the bolt. The
    // magazine is still empty after the reload, or the loop would have stopped before the 2.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 3, 4, 0, 2, 0}));
    EXPECT_EQ(s.gun.AmmoPack, 60);
    EXPECT_EQ(s.gun.Clip, 29);
}

TEST(rifle_cycle, without_a_reload_clip_the_rifle_waits_in_reload_wanted) {
    rifle_scene s(7, 1);
    s.frames(1);
    s.gun.Clip = 0;
    // No clip in the scene has this name, so the reload cannot start; the 3 s wait is twice the
    // length of the real Reload clip.
    s.gun.ReloadPose = "Missing";
    s.shoot_when_ready();
    s.seconds(3);
    EXPECT_EQ(s.gun.gunState, Gun::state_reload_wanted);
}

TEST(rifle_cycle, semi_automatic_refills_from_the_clips_at_once) {
    rifle_scene s(7, 3);
    s.gun.SemiAuto = true;
    // The checks follow the shot with no frame between: one of three rounds is gone and replaced
    // within Shoot itself.
    s.shoot_when_ready();
    EXPECT_EQ(s.gun.gunState, Gun::state_ready);
    EXPECT_EQ(s.gun.AmmoIn, 3);
    EXPECT_EQ(s.gun.Clip, 29);
}

TEST(rifle_cycle, animation_names_resolve_with_a_suffix) {
    rifle_scene s;
    s.frames(1);
    // The scene has a clip Shoot_sniper but no Shoot, has Bolt as it stands, and has no Aim, which
    // comes back unchanged.
    EXPECT_EQ(s.gun.GetAnimName("Shoot"), "Shoot_sniper");
    EXPECT_EQ(s.gun.GetAnimName("Bolt"), "Bolt");
    EXPECT_EQ(s.gun.GetAnimName("Aim"), "Aim");
}

TEST(rifle_cycle, clip_display_shows_one_icon_per_round) {
    rifle_scene s(7, 5);
    clip_panel panel = make_clip_panel(s, 5);
    s.frames(1);
    // More rounds than icons lights all five instead of reaching past the list.
    panel.manager->set_bullet_active(9);
    EXPECT_EQ(panel.shown(), 5);
    EXPECT_FALSE(panel.shot_anim->active_self());
    panel.manager->set_bullet_active(0);
    EXPECT_EQ(panel.shown(), 0);
    EXPECT_TRUE(panel.icons[0]->active_self());
    EXPECT_TRUE(panel.shot_anim->active_self());
}

TEST(rifle_cycle, scope_follows_the_slider_and_widens_back) {
    rifle_scene s;
    game::game_data::Instance().zoom = 2;
    engine::object& zoom_panel = s.w.create("zoom panel");
    engine::object& normal_panel = s.w.create("normal panel");
    engine::slider& slider = s.w.create("zoom slider").add<engine::slider>();
    s.gun.zoom_panel = zoom_panel.self();
    s.gun.non_zoom_panel = normal_panel.self();
    s.gun.zoom_slider = &slider;
    s.gun.ZoomFOVLists = {40, 30};
    s.frames(1);
    EXPECT_FALSE(zoom_panel.active_self());

    s.gun.Zoom();
    EXPECT_TRUE(zoom_panel.active_self());
    EXPECT_FALSE(normal_panel.active_self());
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam.field_of_view, 40);
    slider.set_value(1);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam.field_of_view, 15);

    s.gun.Zoom();
    EXPECT_FALSE(zoom_panel.active_self());
    EXPECT_TRUE(normal_panel.active_self());
    s.frames(1);
    // One frame closes a tenth of the gap to the normal 60: 15 + 45 / 10 = 19.5.
    EXPECT_FLOAT_EQ(s.cam.field_of_view, 15 + (60 - 15) / 10.0f);
}

TEST(rifle_cycle, holder_picks_the_stored_rifle_number_as_index) {
    rifle_scene s;
    s.gun.owner().set_name("rifle 1");
    engine::object& second = s.w.create("rifle 2", &s.player);
    second.add<engine::animation>();
    Gun& gun2 = second.add<Gun>();
    game::GunHanddle& holder = s.player.add<game::GunHanddle>();
    holder.FPScamera = &s.cam;
    s.frames(1);

    ASSERT_EQ(holder.Guns.size(), 3u);  // entry 0 unused, then rifles 1 and 2
    EXPECT_EQ(holder.CurrentGun.get(), &s.gun);  // a first run selects rifle 1: the first rifle
    EXPECT_TRUE(s.rifle.active_self());
    EXPECT_FALSE(second.active_self());
    EXPECT_EQ(gun2.NormalCamera.get(), &s.cam);

    holder.SwitchGun(2);
    EXPECT_EQ(holder.CurrentGun.get(), &gun2);
    EXPECT_TRUE(second.active_self());
    EXPECT_FALSE(s.rifle.active_self());

    holder.SwitchGun(3);  // one past the last rifle
    EXPECT_FALSE(second.active_self());
    EXPECT_FALSE(s.rifle.active_self());
    EXPECT_EQ(holder.CurrentGun.get(), &gun2);

    // From one past the end, a call without an index comes round to rifle 1.
    holder.SwitchGun();
    EXPECT_TRUE(s.rifle.active_self());
    EXPECT_EQ(holder.GunIndex, 1);

    Gun::Zooming = true;
    s.player.send(engine::intern("hide_gun"));
    EXPECT_FALSE(Gun::Zooming);
    EXPECT_FALSE(s.rifle.active_self());
}

}  // namespace
}  // namespace rifle_test
