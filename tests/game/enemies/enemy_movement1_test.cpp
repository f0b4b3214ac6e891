// The rifleman on the game's own model, state graph and clips: calm walks and look-arounds,
// arrival distances, the alarm, the blocker's fifteen rises, the pillar step-out, a full table
// of firing positions, and death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/templates.hpp"
#include "enemies/dest_positions.hpp"
#include "enemies/enemy_damage.hpp"
#include "enemies/enemy_movement1.hpp"
#include "enemies/position_distributor.hpp"
#include "enemies/target_properties.hpp"
#include "engine/anim/animator.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation.hpp"
#include "mission/InGameGUI.hpp"

namespace {

using namespace engine::literals;
using engine::vec3;

enum class cover { blocker, pillar };

class rifleman_test : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    rifleman_test() : w(3) {
        engine::log_control::clear();
        engine::add_standard_services(w, {});
        engine::object& player = w.create("Player");
        player.set_tag("Player");
        player.set_position({0, 8, -60});
        engine::object& hud = w.create("HUD");
        hud.set_tag("ingamegui");
        hud.add<game::InGameGUI>();
        engine::object& wand = w.create("dest_wand");
        wand.set_tag("dest_wand");
        wandering = &wand.add<game::position_distributor>();
        engine::object& fire = w.create("dest_pos");
        fire.set_tag("dest_pos");
        firing = &fire.add<game::dest_positions>();
    }

    // Flat open ground 80 m across: soldiers walk. Without it they stand where they are put.
    void walkable_ground() {
        engine::nav_geometry g;
        g.add_ground({0, 0, 0}, {80, 80});
        ASSERT_TRUE(w.service<engine::navigation>()->build("flat", g));
    }
    void wandering_point(const vec3& at) {
        wandering->wandering_pos.push_back(kit_point("wand_" + std::to_string(wandering->wandering_pos.size()), at));
    }
    // A firing position; a pillar's step-out spot is `step_out` beside it.
    void firing_point(const vec3& at, cover c, const vec3& step_out = {2.5f, 0, 0}) {
        engine::handle p = kit_point("firing_" + std::to_string(firing->dest_pos.size()), at);
        auto& kind = p->add<game::target_properties>();
        kind.is_blocker = c == cover::blocker;
        kind.is_pillar = c == cover::pillar;
        if (kind.is_pillar) kind.pillar_new_destination = kit_point("step_out", at + step_out);
        firing->dest_pos.push_back(p);
    }
    engine::handle kit_point(const std::string& name, const vec3& at) {
        engine::object& o = w.create(name);
        o.set_position(at);
        return o.self();
    }

    game::enemy_movement1& rifleman(const std::string& name, const vec3& at) {
        engine::object& s = w.create(name);
        s.set_position(at);
        content::build_rifleman(s);
        s.add<game::enemy_damage>();
        return s.add<game::enemy_movement1>();
    }
    // The alarm, with every firing position but the first held for the moment, so the soldier
    // draws the first one.
    void alarm_at_first_position(game::enemy_movement1& s) {
        for (int i = 1; i < static_cast<int>(firing->dest_pos.size()); ++i) firing->pos_free_lock_fired.reserve(i);
        s.owner().send("start_shooting"_n);
        ASSERT_EQ(s.recieve_pos_firing, 0);
        for (int i = 1; i < static_cast<int>(firing->dest_pos.size()); ++i) firing->pos_free_lock_fired.release(i);
    }
    static engine::animator& graph(game::enemy_movement1& m) { return *m.anim.get(); }
    static engine::nav_agent& agent(game::enemy_movement1& m) { return *m.navmesh.get(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    void run_for(float seconds) { steps(static_cast<int>(seconds / frame + 0.5f)); }
    // Steps until `done` holds (at most `seconds`); false when it never did.
    template <class F> bool run_until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            if (done()) return true;
            w.step(frame);
        }
        return done();
    }

    engine::world w;
    game::position_distributor* wandering = nullptr;
    game::dest_positions* firing = nullptr;
};

// Arrival counts within 1.0, measured from the soldier's own position, every fifth frame.
TEST_F(rifleman_test, arrives_within_one_but_not_at_one_point_zero_one) {
    struct arrival_case { const char* name; bool alarmed; float distance; bool arrives; };
    const arrival_case cases[] = {
        {"wandering point at 1.0", false, 1.0f, true},
        {"wandering point at 1.01", false, 1.01f, false},
        {"firing point at 1.0", true, 1.0f, true},
        {"firing point at 1.01", true, 1.01f, false},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        x += 20;  // each case well away from the others
        wandering->wandering_pos.clear();
        firing->dest_pos.clear();
        wandering_point({x + (c.alarmed ? 10.0f : c.distance), 0, 0});
        firing_point({x + c.distance, 0, 0}, cover::blocker);
        auto& s = rifleman(c.name, {x, 0, 0});
        steps(1);
        if (c.alarmed) s.owner().send("start_shooting"_n);
        run_for(0.3f);
        bool arrived = c.alarmed ? graph(s).get_bool("crouch") : graph(s).get_bool("look_here_there");
        EXPECT_EQ(arrived, c.arrives);
        w.destroy(s.owner());
        steps(1);
    }
}

// A position marked both blocker and pillar gets both sets of bools in one arrival check: the
// blocker's rise, then the pillar's wait, which takes the crouch back.
TEST_F(rifleman_test, a_position_both_blocker_and_pillar_writes_both_in_one_arrival) {
    wandering_point({30, 0, 30});
    firing_point({0, 0, 0}, cover::pillar);
    firing->dest_pos[0]->get<game::target_properties>()->is_blocker = true;
    auto& s = rifleman("both", {0, 0, 0});
    steps(1);
    s.owner().send("start_shooting"_n);
    ASSERT_TRUE(run_until([&] { return graph(s).get_bool("idle_pillar"); }, 1));
    EXPECT_TRUE(graph(s).get_bool("one_frame"));
    EXPECT_FALSE(graph(s).get_bool("crouch"));
    EXPECT_FALSE(graph(s).get_bool("scared_run"));
}

// At each wandering position a calm soldier looks about, "look_here_there" and "idle_look" in
// turn, then walks to another position.
TEST_F(rifleman_test, a_calm_soldier_walks_between_places_and_alternates_its_looks) {
    walkable_ground();
    for (vec3 p : {vec3{0, 0, 0}, vec3{6, 0, 4}, vec3{-5, 0, 6}, vec3{2, 0, -6}}) wandering_point(p);
    auto& s = rifleman("walker", {0, 0, -2});
    std::vector<std::string> looks;
    std::vector<int> places;
    std::string_view last;
    for (int i = 0; i < 60 * 50 && looks.size() < 4; ++i) {
        w.step(frame);
        std::string_view tag = graph(s).current_state_tag();
        if (tag != last && (tag == "look_here_there_tag" || tag == "idle_look_tag")) {
            looks.emplace_back(tag);
            places.push_back(s.recieve_pos_wand);
            vec3 at = wandering->wandering_pos[static_cast<std::size_t>(s.recieve_pos_wand)]->position();
            EXPECT_LE(engine::distance(s.owner().position(), at), 1.0f) << "look " << looks.size();
        }
        last = tag;
    }
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks, (std::vector<std::string>{"look_here_there_tag", "idle_look_tag", "look_here_there_tag", "idle_look_tag"}));
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_NE(places[i], places[i - 1]) << "a new place each time";
    EXPECT_EQ(wandering->pos_free_lock_wand.free_count(), 3);
    EXPECT_FALSE(s.firing_mode_activated);
}

// An alarm during a look-around ends it: the place held is freed, another is reserved but not
// walked to, and 0.1 s after the alarm the soldier runs for cover.
TEST_F(rifleman_test, an_alarm_during_a_look_around_frees_the_place_and_sends_him_to_cover) {
    walkable_ground();
    for (vec3 p : {vec3{0, 0, 0}, vec3{6, 0, 4}, vec3{-5, 0, 6}}) wandering_point(p);
    firing_point({10, 0, -8}, cover::blocker);
    auto& s = rifleman("looker", {0, 0, -2});
    ASSERT_TRUE(run_until([&] { return s.seeing_around; }, 30));
    int held = s.recieve_pos_wand;
    s.owner().send("start_shooting"_n);
    float alarmed_at = w.time().time(), ran_at = -1;
    ASSERT_TRUE(run_until([&] {
        if (ran_at < 0 && engine::distance(s.target_point_firing, {10, 0, -8}) < 1e-4f) ran_at = w.time().time();
        return !s.seeing_around && ran_at >= 0;
    }, 1));
    EXPECT_NEAR(ran_at - alarmed_at, 0.1f, 1.0f / 60 + 1e-3f);
    EXPECT_LT(engine::distance(agent(s).destination(), {10, 0, -8}), 0.5f);
    EXPECT_FALSE(wandering->pos_free_lock_wand.is_reserved(held));
    EXPECT_EQ(wandering->pos_free_lock_wand.free_count(), 2) << "one other place is reserved";
    EXPECT_EQ(s.recieve_pos_wand, held) << "but not taken";
}

// Behind a blocker the soldier crouches and rises to fire; after the fifteenth rise it runs on
// to another firing position, faster. A second alarm asks for no other position.
TEST_F(rifleman_test, leaves_a_blocker_after_its_fifteenth_rise_at_speed_four) {
    wandering_point({30, 0, 30});
    wandering_point({-30, 0, 30});
    firing_point({0, 0, 0}, cover::blocker);
    firing_point({20, 0, 0}, cover::blocker);
    auto& s = rifleman("gunner", {0, 0, 0});
    steps(1);
    alarm_at_first_position(s);
    int rises = 0;
    bool firing_before = false;
    float speed_at_fourteen = 0;
    int held_at_fourteen = -1;
    ASSERT_TRUE(run_until([&] {
        bool firing_now = graph(s).is_tag("firing_stand_tag");
        if (firing_before && !firing_now && ++rises == 14) {
            speed_at_fourteen = agent(s).speed;
            held_at_fourteen = s.recieve_pos_firing;
            s.owner().send("start_shooting"_n);  // a second alarm changes no position
        }
        firing_before = firing_now;
        return s.recieve_pos_firing != 0;
    }, 60));
    EXPECT_EQ(rises, 15);
    EXPECT_EQ(held_at_fourteen, 0);
    EXPECT_FLOAT_EQ(speed_at_fourteen, 1.5f);
    EXPECT_FLOAT_EQ(agent(s).speed, 4.0f);
    EXPECT_EQ(s.recieve_pos_firing, 1);
    EXPECT_FALSE(firing->pos_free_lock_fired.is_reserved(0));
    EXPECT_TRUE(engine::log_control::contains("print for fire, for blocker"));
}

// At the first pillar of its life the soldier steps out to the spot beside it, fires standing
// there and runs on to its next firing position.
TEST_F(rifleman_test, steps_out_from_its_first_pillar_fires_and_moves_on) {
    walkable_ground();
    wandering_point({30, 0, 30});
    firing_point({0, 0, 0}, cover::pillar);
    firing_point({15, 0, 5}, cover::blocker);
    auto& s = rifleman("pillar", {0, 0, -3});
    steps(1);
    alarm_at_first_position(s);
    vec3 spot = firing->dest_pos[0]->get<game::target_properties>()->pillar_new_destination->position();
    float nearest = 1e9f;
    bool fired = false;
    ASSERT_TRUE(run_until([&] {
        nearest = std::min(nearest, engine::distance(s.owner().position(), spot));
        fired = fired || graph(s).is_name("fire_pillar");
        return s.recieve_pos_firing == 1;
    }, 40));
    EXPECT_LT(nearest, 2.0f);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(s.one_time);
    EXPECT_FLOAT_EQ(agent(s).speed, 4.0f);
    ASSERT_TRUE(run_until([&] { return graph(s).is_name("crouch_hold") || graph(s).is_name("fire_crouch"); }, 30))
        << "it crouches at the blocker it ran to";
    EXPECT_LE(engine::distance(s.owner().position(), firing->dest_pos[1]->position()), 1.0f);
}

// With every firing position reserved an alarmed soldier stands and asks again; when the holder
// dies its places are freed and the one who waited runs there. The dead never move again.
TEST_F(rifleman_test, a_soldier_without_a_free_firing_position_waits_for_one_that_a_death_frees) {
    walkable_ground();
    for (vec3 p : {vec3{20, 0, 20}, vec3{-20, 0, 20}, vec3{0, 0, 25}}) wandering_point(p);
    firing_point({0, 0, 10}, cover::blocker);
    auto& first = rifleman("first", {0, 0, 8});
    auto& second = rifleman("second", {6, 0, 0});
    steps(1);
    first.owner().send("start_shooting"_n);
    second.owner().send("start_shooting"_n);
    EXPECT_EQ(first.recieve_pos_firing, 0);
    EXPECT_EQ(second.recieve_pos_firing, -1);
    EXPECT_TRUE(engine::log_control::contains("every firing position is reserved"));
    vec3 waiting_at = second.owner().position();
    run_for(3);
    EXPECT_LT(engine::distance(second.owner().position(), waiting_at), 0.5f) << "it waits where it stands";
    EXPECT_EQ(second.recieve_pos_firing, -1);

    first.owner().send("damage_is"_n, 1000.0f);
    EXPECT_EQ(wandering->pos_free_lock_wand.free_count(), 2) << "the dead soldier's wandering place is free";
    vec3 died_at = first.owner().position();
    run_for(1.2f);
    EXPECT_EQ(second.recieve_pos_firing, 0);
    EXPECT_FALSE(first.enabled());
    EXPECT_FALSE(agent(first).enabled());
    run_for(0.7f);
    EXPECT_LT(engine::distance(first.owner().position(), died_at), 1e-4f);
    ASSERT_TRUE(run_until([&] { return engine::distance(second.owner().position(), {0, 0, 10}) <= 1.0f; }, 20));
}

// A soldier's creation frame: the alarm comes before its first frame and finds what it needs.
TEST_F(rifleman_test, an_alarm_before_the_first_frame_sends_the_new_soldier_to_cover) {
    walkable_ground();
    wandering_point({20, 0, 20});
    firing_point({5, 0, 5}, cover::blocker);
    steps(1);
    auto& s = rifleman("new", {0, 0, 0});
    s.owner().send("start_shooting"_n);
    EXPECT_EQ(s.recieve_pos_firing, 0);
    ASSERT_TRUE(run_until([&] { return engine::distance(s.owner().position(), {5, 0, 5}) <= 1.0f; }, 20));
    EXPECT_EQ(s.recieve_pos_wand, -1) << "an alarmed soldier does not take a wandering place";
    EXPECT_EQ(wandering->pos_free_lock_wand.free_count(), 0) << "but it keeps the one reserved";
}

// A soldier without its agent and state graph, on a level without places: log lines, and the
// alarm, the frames and its death go on.
TEST_F(rifleman_test, a_soldier_missing_agent_graph_and_places_says_so_and_play_goes_on) {
    w.destroy(wandering->owner());
    w.destroy(firing->owner());
    steps(1);
    engine::object& bare = w.create("bare");
    auto& damage = bare.add<game::enemy_damage>();
    auto& m = bare.add<game::enemy_movement1>();
    steps(1);
    bare.send("start_shooting"_n);
    run_for(2);
    for (const char* line : {"no state graph", "no navigation agent", "no position_distributor on \"dest_wand\"",
                             "no dest_positions on \"dest_pos\""})
        EXPECT_TRUE(engine::log_control::contains(line)) << line;
    bare.send("damage_is"_n, 1000.0f);
    steps(2);
    EXPECT_TRUE(damage.is_dead);
    EXPECT_FALSE(m.enabled());
}

}  // namespace
