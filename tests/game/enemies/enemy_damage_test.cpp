// The state-graph soldier's health: hits, the health bar, hit reactions, death and removal,
// the special deaths, and the messages it passes on to its movement behaviours.

#include <gtest/gtest.h>

#include "tests/game/enemies/enemy_fixture.hpp"

namespace enemies_test {
namespace {

using graph_soldier_test = enemy_scene;

// The hits are sent one after the other with no frame between them, and the expected values hold
// after the last one.
struct hit_case {
    const char* name;
    std::vector<float> hits;
    int health_after;
    bool dies;
};

TEST_F(graph_soldier_test, hits_lower_health_bar_and_kill_at_zero) {
    // Health starts at 100 and exactly 0 is already death, as the two body hits and the single hit
    // of 100 show. Fractions are cut off before subtracting, so 49.9 leaves 51.
    const hit_case cases[] = {
        {"body then body", {50, 50}, 0, true},
        {"one body hit", {50}, 50, false},
        {"fraction truncated", {49.9f}, 51, false},
        {"head shot", {150}, -50, true},
        {"easy level hit", {100}, 0, true},
        {"golden bullet", {10000}, -9900, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        auto& s = graph_soldier(c.name, {1, 0, 2});
        for (float d : c.hits) s.owner().send("damage_is"_n, d);
        EXPECT_EQ(s.health_value, c.health_after);
        EXPECT_EQ(s.is_dead, c.dies);
        // Health may go far below zero, but the bar may not: -9900 is shown as 0.
        float shown = std::clamp(c.health_after / 100.0f, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(filled_part(s.owner()).local_scale().x, shown);
        // Each hit leaves blood, the fatal one included.
        EXPECT_EQ(count_of("blood: created"), static_cast<int>(c.hits.size()));
        EXPECT_EQ(s.owner().tag(), c.dies ? "dead_soldier" : "enemy_soldier");
    }
}

TEST_F(graph_soldier_test, death_is_counted_once_and_shown_in_the_same_frame) {
    steps(1);
    auto& s = graph_soldier("victim", {0, 0, 5});
    graph_soldier("bystander", {3, 0, 5});
    steps(1);
    // Two soldiers must be alive first, or the drop to one checked below would prove nothing.
    ASSERT_EQ(soldiers_alive(), 2);

    s.owner().send("damage_is"_n, 150.0f);
    EXPECT_EQ(soldiers_alive(), 1);  // no frame in between
    EXPECT_EQ(game::GameManager::soldier_killed, 1);
    EXPECT_EQ(kill_label(), "1");
    EXPECT_EQ(count_of("voice: play_you_spotted"), 1);
    // The agent is switched off and the graph told of the death inside the message itself, so a
    // dead soldier does not walk on for another frame.
    EXPECT_FALSE(s.navmesh->enabled());
    EXPECT_TRUE(s.animator->get_bool("died"));

    // Nothing after death counts: no health change, no blood, no second kill.
    for (auto op : {"damage_is"_n, "die_with_air_strike"_n, "die_with_barrel_explosion"_n}) s.owner().send(op, 50.0f);
    // 100 - 150 gives -50, and it stays there: this soldier ignores the hit and both special
    // deaths once it is dead.
    EXPECT_EQ(s.health_value, -50);
    EXPECT_EQ(game::GameManager::soldier_killed, 1);
    EXPECT_EQ(count_of("blood: created"), 1);
    EXPECT_EQ(count_of("voice: play_you_spotted"), 1);
}

TEST_F(graph_soldier_test, body_is_removed_two_seconds_of_game_time_after_death) {
    auto& s = graph_soldier("victim", {0, 0, 5});
    steps(1);
    engine::handle body = s.self();
    s.owner().send("damage_is"_n, 1000.0f);
    // At half speed the two seconds of game time take four of run time. The body must still exist
    // after 3.9 s, which is 1.95 s of game time, and be gone after 4.1 s, which is 2.05 s.
    w.time().set_time_scale(0.5f);  // a slowed game stretches the delay
    run_for(3.9f);
    EXPECT_TRUE(body);
    run_for(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(graph_soldier_test, special_deaths_kill_and_leave_their_effect_even_on_the_dead) {
    struct special { const char* op; const char* effect; };
    for (auto c : {special{"die_with_air_strike", "air_strike_explosion: created"},
                   special{"die_with_barrel_explosion", "barrel_explosion: created"}}) {
        SCOPED_TRACE(c.op);
        notes().clear();
        // The counter is static, and the soldier of the first case has already raised it.
        game::GameManager::soldier_killed = 0;
        auto& s = graph_soldier(c.op, {4, 0, 9});
        // The names are plain strings in the table, so they are turned into message ids at run
        // time.
        s.owner().send(engine::intern(c.op));
        EXPECT_TRUE(s.is_dead);
        // Both special deaths cost 1000: 100 - 1000 gives -900.
        EXPECT_EQ(s.health_value, -900);
        EXPECT_FALSE(s.navmesh->enabled());  // killed before its first frame
        EXPECT_TRUE(s.animator->get_bool("died"));
        // Checked with an assertion because the next line reads the last note. The effect must
        // come after the blood and stand at the soldier's position.
        ASSERT_EQ(count_of(c.effect), 1);
        EXPECT_EQ(notes().back().where, (engine::vec3{4, 0, 9}));
        // A second message to the dead soldier creates the effect again but adds no kill.
        s.owner().send(engine::intern(c.op));
        EXPECT_EQ(count_of(c.effect), 2);
        EXPECT_EQ(game::GameManager::soldier_killed, 1);
    }
}

// The secondary behaviours take hits, death and alarms only while they are active and enabled.
TEST_F(graph_soldier_test, movement_behaviours_in_charge_hear_hits_and_death) {
    auto& s = graph_soldier("soldier", {0, 0, 5});
    auto& m2 = s.owner().add<movement2_spy>();
    auto& att = s.owner().add<attacking_spy>();
    // Both behaviours are on the soldier but only one is enabled, so the first hit must be heard
    // by enemy_movement2 alone.
    att.set_enabled(false);

    s.owner().send("damage_is"_n, 50.0f);
    EXPECT_EQ(count_of("enemy_movement2: hit_play_2"), 1);
    EXPECT_EQ(count_of("enemy_attacking_1: play_hit_2"), 0);

    // enemy_movement2 hands over to enemy_attacking_1.
    m2.set_enabled(false);
    att.set_enabled(true);
    // Health goes from 50 to 30, so the soldier lives and the hit reaction passes to the behaviour
    // now in charge.
    s.owner().send("damage_is"_n, 20.0f);
    s.owner().send("golden_shot_stop_navmesh_agent"_n);
    EXPECT_EQ(count_of("enemy_attacking_1: play_hit_2"), 1);
    EXPECT_EQ(count_of("enemy_attacking_1: stop_movement"), 1);
    EXPECT_EQ(count_of("enemy_movement2: stop_movement"), 0);

    // 30 - 50 gives -20 and kills. Only the enabled behaviour is told to release its position, and
    // the death then disables it.
    s.owner().send("damage_is"_n, 50.0f);
    EXPECT_EQ(count_of("enemy_attacking_1: release_position"), 1);
    EXPECT_EQ(count_of("enemy_movement2: release_position"), 0);
    EXPECT_EQ(count_of("enemy_attacking_1: play_hit_2"), 1);  // the fatal hit has no reaction
    EXPECT_FALSE(att.enabled());
}

TEST_F(graph_soldier_test, alarm_starts_firing_and_the_scared_run) {
    auto& s1 = graph_soldier("wanderer", {0, 0, 5});
    s1.owner().add<movement1_spy>().set_enabled(false);  // present is enough
    auto& s2 = graph_soldier("attacker", {2, 0, 5});
    s2.owner().add<movement2_spy>();
    auto& s3 = graph_soldier("idle", {4, 0, 5});
    // The disabled copy shows that enemy_movement2 must be enabled to react: if it heard the alarm
    // too, start_action would be counted twice below.
    s3.owner().add<movement2_spy>().set_enabled(false);
    steps(1);

    for (auto* s : {&s1, &s2, &s3}) s->owner().send("start_shooting"_n);
    EXPECT_EQ(count_of("enemy_movement1: start_firing"), 1);
    // The scared run belongs to soldiers with enemy_movement1. The attacker gets start_action
    // instead and keeps the flag off.
    EXPECT_TRUE(s1.animator->get_bool("scared_run"));
    EXPECT_FALSE(s2.animator->get_bool("scared_run"));
    EXPECT_EQ(count_of("enemy_movement2: start_action"), 1);
}

TEST_F(graph_soldier_test, spawn_id_is_accepted_and_ignored) {
    auto& s = graph_soldier("soldier", {0, 0, 5});
    // Cleared after the soldier is built, so that any line found afterwards must come from the
    // message.
    engine::log_control::clear();
    s.owner().send("my_spawn_id"_n, 3);
    EXPECT_TRUE(engine::log_control::lines().empty());
    EXPECT_EQ(s.health_value, 100);
}

}  // namespace
}  // namespace enemies_test
