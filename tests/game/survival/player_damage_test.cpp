// The player's health on the real engine with the real HUD: armour from the store, the grace
// period by level, the heavy hit that always gets through, death at 100, the overlay's fade,
// the medic kit, and the scripted death of a bird attack.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"
#include "survival/player_damage_controller.hpp"

namespace {

using game::player_damage_controller;

class player_damage_test : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    // The HUD, the mission's start place and the ragdoll template are made here, but no player:
    // each test first fills the store and then calls player() with its level.
    player_damage_test() {
        engine::log_control::clear();
        engine::add_standard_services(w, {});
        game::GameManager::level_no = 1;
        make_hud();
        make_env();
        engine::object& body = w.create_template("player_ragdoll");
        ragdoll = body.self();
    }
    // level_no is static and outlives the fixture, so it is put back to 0 for the tests that
    // follow.
    ~player_damage_test() override { game::GameManager::level_no = 0; }

    void make_hud() {
        engine::object& o = w.create("ingamegui");
        o.set_tag("ingamegui");
        gui = &o.add<game::InGameGUI>();
        manager = &o.add<game::GameManager>();
        gui->health_value_count = &w.create("health_value_count", &o).add<engine::text>();
        engine::object& armour = w.create("armour_label", &o);
        gui->armour_label = armour.self();
        // A child of the armour label, so hiding the label hides the number with it.
        gui->armour_value_count = &w.create("armour_value_count", &armour).add<engine::text>();
        engine::object& panel = w.create("ingame_penel", &o);
        ingame_panel = panel.self();
        engine::object& marks = w.create("scrath_panel", &o);
        // Starts hidden so that the scripted death can be seen to switch it on.
        marks.set_active(false);
        scratches = marks.self();
        overlay = &w.create("damage_shower_texture", &o).add<engine::image>();
        // A distinctive colour, so the overlay test can tell that the tint is restored after the
        // fade.
        overlay->tint = {0.8f, 0.1f, 0.05f, 1};
    }

    void make_env() {
        engine::object& env = w.create("env");
        env.set_tag("env");
        auto& places = env.add<game::array_start_pos>();
        engine::object& start = w.create("player_start", &env);
        // A distinctive position, so the scripted-death test can tell that the body was put at the
        // mission's start.
        start.set_position({4, 12, -2});
        places.player_start_pos = start.self();
    }

    // The player, as the mission scene equips it, on `level`.
    player_damage_controller& player(int level) {
        // Has to be set before the step below, because the length of the grace period depends on
        // the level.
        game::GameManager::level_no = level;
        engine::object& p = w.create("player");
        p.set_tag("Player");
        auto& c = p.add<player_damage_controller>();
        c.damage_shower_texture = overlay;
        c.scraths = scratches;
        c.ingame_panel = ingame_panel;
        c.ragdol_player = ragdoll;
        // After this frame the chosen armour has been taken from the store and healed_time is set.
        // Anything a test wants in the store must be written before player() is called.
        steps(1);
        return c;
    }

    // Goes by message, the way other objects reach the player, and takes effect during the call:
    // tests read the result without a step.
    void hit(player_damage_controller& c, float damage) { c.owner().send(engine::intern("make_damage"), damage); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so 1.2 s gives 72 frames even if the
    // division lands just below 72.
    void run_for(float seconds) { steps(static_cast<int>(seconds / frame + 0.5f)); }
    std::string health() const { return gui->health_value_count->get(); }
    // Reads the number only while the label is shown; a hidden label may still hold an old text.
    std::string armour() const {
        return gui->armour_label.get()->active_self() ? gui->armour_value_count->get() : "none";
    }
    engine::progress_store& store() { return engine::store_of(w); }

    engine::world w{3};
    game::InGameGUI* gui = nullptr;
    game::GameManager* manager = nullptr;
    engine::image* overlay = nullptr;
    engine::handle ingame_panel, scratches, ragdoll;
};

TEST_F(player_damage_test, armour_from_the_store_is_used_up_at_the_start_and_shot_away_first) {
    store().set_int("armour_selected", 0);
    store().set_int("shield_0", 2);
    auto& c = player(5);
    // Armour is stored as negative damage: -100 is full health with 100 armour on top.
    EXPECT_EQ(c.overall_damage, -100);
    EXPECT_EQ(store().get_int("armour_selected"), -1);
    EXPECT_EQ(store().get_int("shield_0"), 1);
    EXPECT_EQ(health(), "100");
    EXPECT_EQ(armour(), "100");
    struct step {
        float damage;
        const char* health;
        const char* armour;
    };
    // The first hit moves the damage from -100 to -70, leaving 70 armour and full health. The
    // second moves it to 30, which uses up the armour and takes health to 70.
    for (const step& s : {step{30, "100", "70"}, step{100, "70", "none"}}) {
        // Longer than the longest grace period tested below, 1.15 s at level 1.
        run_for(1.2f);  // past the grace period
        hit(c, s.damage);
        EXPECT_EQ(health(), s.health);
        EXPECT_EQ(armour(), s.armour);
    }
}

TEST_F(player_damage_test, armour_of_a_higher_index_is_worth_more_and_an_empty_stock_stays_at_zero) {
    store().set_int("armour_selected", 2);
    auto& c = player(5);
    EXPECT_EQ(c.overall_damage, -140);
    EXPECT_EQ(armour(), "140");
    // The fallback of -5 would come back for a missing key, so 0 here is a stored count and not a
    // default.
    EXPECT_EQ(store().get_int("shield_2", -5), 0);
    EXPECT_EQ(store().get_int("armour_selected"), -1);
}

TEST_F(player_damage_test, no_armour_chosen_starts_at_full_health) {
    auto& c = player(5);  // a fresh store has no "armour_selected" at all
    EXPECT_EQ(c.overall_damage, 0);
    EXPECT_EQ(health(), "100");
    EXPECT_EQ(armour(), "none");
}

TEST_F(player_damage_test, the_grace_period_shortens_with_the_level_and_a_heavy_hit_gets_through) {
    struct grace_case {
        int level;
        float grace;
    };
    // These values fit 1.2 - 0.05 * level with a floor of 0.3: level 10 gives 0.7 and level 18
    // gives 0.3, while level 20 would give 0.2 and is held at 0.3.
    for (const auto& g : {grace_case{1, 1.15f}, grace_case{10, 0.7f}, grace_case{18, 0.3f}, grace_case{20, 0.3f}}) {
        SCOPED_TRACE(g.level);
        auto& c = player(g.level);
        EXPECT_FLOAT_EQ(c.healed_time, g.grace);
        hit(c, 5);
        run_for(g.grace - 0.1f);
        hit(c, 5);  // protected: ignored
        EXPECT_EQ(c.overall_damage, 5);
        hit(c, 12);  // always gets through, and protects anew
        EXPECT_EQ(c.overall_damage, 17);
        // At level 1 this is 1.05 + 1.1 = 2.15 s after the first hit, long past its protection.
        // The hit below is ignored only because the heavy hit started a new period.
        run_for(g.grace - 0.05f);
        hit(c, 5);
        EXPECT_EQ(c.overall_damage, 17) << "the grace period runs from the last applied hit";
        // Now 0.05 s past the end of the period that the heavy hit began, so the next 5 counts: 17
        // + 5 = 22.
        run_for(0.1f);
        hit(c, 5);
        EXPECT_EQ(c.overall_damage, 22);
        // Each round makes its own player, so the old one is removed and given a frame to go.
        w.destroy(c.owner());
        steps(1);
    }
}

TEST_F(player_damage_test, health_one_at_99_point_5_and_half_a_point_more_kills) {
    auto& c = player(20);
    // Adds up to 99.5. The 0.4 s after each hit outlasts the 0.3 s grace at level 20, so the final
    // half point is not ignored either.
    for (float d : {50.0f, 49.5f}) {
        hit(c, d);
        run_for(0.4f);
    }
    // The remaining half point is shown as 1, so the HUD does not read 0 while the player lives.
    EXPECT_EQ(health(), "1");
    EXPECT_FALSE(c.is_player_dead);
    hit(c, 0.5f);
    EXPECT_TRUE(c.is_player_dead);
    EXPECT_EQ(health(), "0");
    EXPECT_TRUE(manager->is_game_ended());
    // Outlasts the grace period, so the next hit is refused because the player is dead and not
    // because he is protected.
    run_for(1);
    hit(c, 50);
    EXPECT_EQ(c.overall_damage, 100) << "hits after death are ignored";
}

TEST_F(player_damage_test, the_overlay_shows_a_hit_fades_each_frame_and_clears_when_frozen) {
    auto& c = player(1);
    EXPECT_FALSE(overlay->enabled());
    hit(c, 5);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_EQ(overlay->tint.a, 1);
    steps(10);
    // The alpha is multiplied by 0.95 each frame; ten frames leave about 0.6.
    EXPECT_NEAR(overlay->tint.a, std::pow(0.95f, 10.0f), 1e-4f);
    // With time stopped, a single frame takes the alpha straight to 0 instead of fading it
    // further.
    w.time().set_time_scale(0);
    steps(1);
    EXPECT_EQ(overlay->tint.a, 0);
    w.time().set_time_scale(1);
    // Past the 1.15 s grace of level 1, when the overlay is switched off and its tint is back at
    // full alpha for the next hit.
    run_for(1.2f);
    EXPECT_FALSE(overlay->enabled());
    EXPECT_EQ(overlay->tint.r, 0.8f);
    EXPECT_EQ(overlay->tint.a, 1);
}

TEST_F(player_damage_test, a_medic_kit_heals_fully_and_takes_the_armour_too) {
    store().set_int("armour_selected", 0);
    auto& c = player(5);
    hit(c, 30);
    // Sent with the damage at -70. The kit sets it to 0 rather than lowering it, so the 70 armour
    // left is lost.
    c.owner().send(engine::intern("use_medic_kit"));
    EXPECT_EQ(c.overall_damage, 0);
    EXPECT_EQ(health(), "100");
    EXPECT_EQ(armour(), "none");
    EXPECT_FALSE(c.can_damage) << "the grace period is left as it was";
}

TEST_F(player_damage_test, the_scripted_death_kills_in_1_45_seconds_even_while_protected) {
    auto& c = player(1);
    // A turn of the player that the body must take over, checked below.
    c.owner().set_euler_angles({0, 30, 0});
    hit(c, 5);  // protected from here on
    c.owner().send(engine::intern("kill_the_player"));
    EXPECT_TRUE(scratches.get()->active_self());
    EXPECT_FALSE(ingame_panel.get()->active_self());
    run_for(0.3f);
    const engine::object* body = w.find("player_ragdoll");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->position(), (engine::vec3{4, 12, -2}));
    EXPECT_NEAR(body->euler_angles_world().y, 30, 1e-3f);
    // 1.4 s after the message, just short of the 1.45 s at which death comes; the next 0.1 s
    // crosses it.
    run_for(1.1f);
    EXPECT_FALSE(c.is_player_dead);
    run_for(0.1f);
    EXPECT_TRUE(c.is_player_dead);
    // The 5 from the ordinary hit plus 1000 from the script, which the grace period did not stop.
    EXPECT_EQ(c.overall_damage, 1005);
    EXPECT_TRUE(manager->is_game_ended());
}

}  // namespace
