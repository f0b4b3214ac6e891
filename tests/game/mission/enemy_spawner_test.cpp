// The wave spawner: the rocket allowance, when a wave starts, one soldier per frame on the spawn
// points in turn, the vehicles each wave brings, and the waves-completed flag.

#include "enemies/enemy_spawner.hpp"

#include "enemies/Spawner.hpp"
#include "enemies/class_of_trans.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "mission/array_start_pos.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "engine/core/world_access.hpp"

namespace mission_test {
namespace {

using game::enemy_spawner;

// Scene with one enemy_spawner at level 1. build() fills the spawner's tables, points and
// templates and leaves a pointer in sp. A test then steps frames and reads two things: how many
// objects carry a tag, and which messages the recorders on the spawned enemies took. The templates
// carry those recorders, so enemies placed by hand stay out of the message counts.
class spawner : public mission_scene {
protected:
    // The defaults describe a level whose first wave can start only with no soldier alive, as
    // min_enemies is 0. Tests name just the fields they depend on.
    struct level { int waves = 3; int helis = 1; int humvees = 4; int max_wave = 6; int min_enemies = 0; };

    // The recorder on the template makes each enemy spawned from it log its messages. The tag is
    // what count() searches for, so soldiers need "enemy_soldier" and vehicles "Enemy".
    engine::handle enemy_template(const std::string& name, std::string_view tag) {
        engine::object& t = w.create_template(name);
        t.set_tag(tag);
        t.add<recorder>();
        return t.self();
    }
    // Points lie at x = 0, 1, ... and share one z, which lets a test tell from a note's position
    // what kind of enemy took it: 80 is a helicopter, 0 a soldier.
    void point_list(std::string_view tag, int points, float z) {
        engine::object& o = w.create(std::string(tag));
        o.set_tag(tag);
        auto& list = o.add<game::class_of_trans>();
        for (int i = 0; i < points; ++i) {
            engine::object& p = w.create("point", &o);
            p.set_position({static_cast<float>(i), 0, z});
            list.trasn.push_back(p.self());
        }
    }

    // Level 1 of the tables holds `l`; the environment has three spawn points 10 apart on X.
    enemy_spawner& build(const level& l, int alive_at_start = 0) {
        // Set before the spawner exists, because the rocket allowance is already worked out when
        // build() returns, with no frame stepped.
        game::GameManager::level_no = 1;
        engine::world_access::begin_batch(w);
        make_hud();
        engine::object& env = w.create("env");
        env.set_tag("env");
        auto& data = env.add<game::array_start_pos>();
        for (int i = 0; i < 3; ++i) {
            engine::object& p = w.create("spawn", &env);
            p.set_position({10.0f * static_cast<float>(i), 0, 0});
            data.array_enemy_pos.push_back(p.self());
        }
        point_list("humvee_spawn_pos", 2, 50);
        point_list("heli_spawn_pos", 2, 80);
        // These soldiers are bare tagged objects: they count as alive but record nothing.
        for (int i = 0; i < alive_at_start; ++i) w.create("first").set_tag("enemy_soldier");
        engine::object& o = w.create("spawner");
        o.set_tag("enemy_spawner");
        auto& s = o.add<enemy_spawner>();
        // The tables are indexed by level number, so entry 0 is only a filler and entry 1 holds
        // the values for level 1.
        s.number_of_waves = {0, l.waves};
        s.number_of_helis = {0, l.helis};
        s.number_of_humvees = {0, l.humvees};
        s.max_number_of_waves = {0, l.max_wave};
        s.min_enemies = l.min_enemies;
        s.soldier_template = enemy_template("soldier", "enemy_soldier");
        s.heli_template = enemy_template("heli", "Enemy");
        s.humvee_template = enemy_template("humvee", "Enemy");
        engine::world_access::end_batch(w);
        sp = &s;
        return s;
    }

    // Killing here means a change of tag. The objects stay in the world, so a test can still add
    // the dead to the living to get all soldiers made so far.
    void kill_all_soldiers() {
        for (const auto& h : w.find_all_with_tag("enemy_soldier")) h->set_tag("dead_soldier");
    }
    int count(std::string_view tag) const { return static_cast<int>(w.find_all_with_tag(tag).size()); }
    // Counts messages, not objects. Soldiers and helicopters both take "my_spawn_id", while
    // humvees take "set_spawn_id", so the caller must subtract the soldiers to get the
    // helicopters.
    int vehicles(std::string_view id_message) const { return static_cast<int>(recorder::of(id_message).size()); }
    // Steps until the current wave is fully made (its soldiers alive) and finished.
    void run_wave() {
        // The first loop waits for the flag to rise and the second for it to fall. Both stop after
        // 40 frames, so a wave that never starts or ends gives a failed check and not an endless
        // test.
        for (int i = 0; i < 40 && !sp->can_gen_enemies; ++i) steps(1);
        for (int i = 0; i < 40 && sp->can_gen_enemies; ++i) steps(1);
    }

    enemy_spawner* sp = nullptr;
};

// Two helicopters and one humvee give 3 level rockets, and the 2 saved ones raise the allowance to
// 5. The HUD field holds only the level's share.
TEST_F(spawner, rocket_allowance_is_the_level_vehicles_plus_saved_rockets) {
    store().set_int("saved_missiles", 2);
    build({.waves = 1, .helis = 2, .humvees = 1});
    EXPECT_EQ(enemy_spawner::max_rockets, 5);
    EXPECT_EQ(gui->total_level_rockets, 3);
}

// Level 4 lies past the end of two-entry tables, so the fixed allowance of 3 applies. The scene is
// built by hand because build() would set the level back to 1, and it has no HUD, which accounts
// for the second log line.
TEST_F(spawner, a_level_outside_the_vehicle_tables_gets_three_rockets) {
    game::GameManager::level_no = 4;
    engine::world_access::begin_batch(w);
    auto& s = w.create("spawner").add<enemy_spawner>();
    s.number_of_helis = {0, 1};
    s.number_of_humvees = {0, 1};
    engine::world_access::end_batch(w);
    EXPECT_EQ(enemy_spawner::max_rockets, 3);
    EXPECT_TRUE(engine::log_control::contains("problem is with the level number and array in enemy_spawner"));
    EXPECT_TRUE(engine::log_control::contains("enemy spawner::: issue in finding ingamegui script"));
    EXPECT_TRUE(store().has("saved_missiles"));
}

// With a limit of 1, three and then two living soldiers hold the wave back, and the frame after
// the count falls to one lets it start.
TEST_F(spawner, a_wave_waits_until_at_most_min_enemies_are_alive) {
    build({.min_enemies = 1}, 3);
    steps(20);
    EXPECT_FALSE(sp->can_gen_enemies);
    // The list is taken once and keeps its handles after a change of tag, so first[1] is still the
    // second soldier.
    auto first = w.find_all_with_tag("enemy_soldier");
    first[0]->set_tag("dead_soldier");
    steps(1);
    EXPECT_FALSE(sp->can_gen_enemies);  // two alive
    first[1]->set_tag("dead_soldier");
    steps(1);
    EXPECT_TRUE(sp->can_gen_enemies);
}

// Nobody is alive and the limit is 0, so only the frame count can delay this wave.
TEST_F(spawner, the_first_check_waits_for_the_fifth_frame) {
    build({});
    steps(4);
    EXPECT_FALSE(sp->can_gen_enemies);
    steps(1);
    EXPECT_TRUE(sp->can_gen_enemies);
}

TEST_F(spawner, one_soldier_per_frame_on_the_spawn_points_in_turn) {
    // The wave sound goes to the object tagged "interactive_sound"; without this recorder there
    // would be no note of it.
    tagged_recorder("voice", "interactive_sound");
    // A fixed seed gives the same wave size on each run.
    w.rng().reseed(3);
    build({.max_wave = 20});
    steps(5);
    ASSERT_TRUE(sp->can_gen_enemies);
    // Read before the first soldier is made, so the loop below has the full size of the wave to
    // compare with.
    int wave = sp->number_to_generate;
    EXPECT_GE(wave, 2);
    EXPECT_LE(wave, 10);
    EXPECT_EQ(recorder::of("play_wave_sound").size(), 1u);
    for (int i = 1; i <= wave; ++i) {
        steps(1);
        EXPECT_EQ(count("enemy_soldier"), i);
    }
    auto ids = recorder::of("my_spawn_id");
    // Helicopters take "my_spawn_id" too, so equal counts also show that none has been made by the
    // frame of the last soldier.
    ASSERT_EQ(static_cast<int>(ids.size()), wave);
    for (int i = 0; i < wave; ++i) {
        // With three points the index wraps: soldier 3 is back on point 0 and soldier 4 on point
        // 1, at x = 10.
        EXPECT_EQ(ids[static_cast<std::size_t>(i)].value, i % 3);
        EXPECT_EQ(ids[static_cast<std::size_t>(i)].where, (engine::vec3{10.0f * static_cast<float>(i % 3), 0, 0}));
    }
    // "start_shooting" reaches each soldier before its spawn index.
    EXPECT_EQ(recorder::notes[1].op, "start_shooting");
    // Index 0 is the wave sound, sent before the first soldier was made.
    EXPECT_EQ(recorder::notes[2].op, "my_spawn_id");
}

// A soldier who still stands on a spawn point (a stationary gunner placed there at the start)
// is passed over: the wave takes the next free point in turn. Only when every point is taken
// does a soldier go to the point whose turn it is.
struct standing { engine::vec3 at; const char* tag; };
// `ids` lists the expected spawn indexes in the order the soldiers are made.
struct point_case { const char* name; std::vector<standing> soldiers; std::vector<int> ids; };
// GoogleTest finds this overload by argument lookup and prints the case name in a failure, not the
// raw bytes of the struct.
void PrintTo(const point_case& c, std::ostream* os) { *os << c.name; }

class spawn_point_choice : public spawner, public ::testing::WithParamInterface<point_case> {};

TEST_P(spawn_point_choice, wave_soldiers_pass_over_points_a_living_soldier_stands_on) {
    // A bound of 2 gives exactly two soldiers, matching the two ids of each case. The limit of 3
    // lets the wave start although up to three gunners are standing.
    build({.max_wave = 2, .min_enemies = 3});
    // The gunners are placed after build() but before the first frame, so they are in position
    // when the spawner picks its points.
    for (const standing& s : GetParam().soldiers) {
        engine::object& o = w.create("gunner");
        o.set_tag(s.tag);
        o.set_position(s.at);
    }
    run_wave();
    std::vector<int> ids;
    for (const auto& n : recorder::of("my_spawn_id")) {
        if (n.where.z != 0) continue;  // the wave's helicopter
        ids.push_back(n.value);
        // The soldier must stand exactly on the point named by its index, also when a gunner half
        // a metre off made it skip another.
        EXPECT_EQ(n.where, (engine::vec3{10.0f * static_cast<float>(n.value), 0, 0}));
    }
    EXPECT_EQ(ids, GetParam().ids);
}

// With gunners on 0 and 1 the first soldier takes 2. The turn then comes to 0, but all three
// points are now taken, the last by the soldier just made, so the second goes to 0 regardless: {2,
// 0}. The offset cases bracket the reach: about 0.7 m away still blocks a point, 1.5 m or a roof 6
// m above does not.
INSTANTIATE_TEST_SUITE_P(
    spawner, spawn_point_choice,
    ::testing::Values(
        point_case{"all points free", {}, {0, 1}},
        point_case{"a gunner on point 0", {{{0, 0, 0}, "enemy_soldier"}}, {1, 2}},
        point_case{"a gunner half a metre off point 0", {{{0.5f, 0.3f, -0.4f}, "enemy_soldier"}}, {1, 2}},
        point_case{"a soldier a metre and a half away", {{{1.5f, 0, 0}, "enemy_soldier"}}, {0, 1}},
        point_case{"a soldier on the roof above point 0", {{{0, 6, 0}, "enemy_soldier"}}, {0, 1}},
        point_case{"a dead soldier on point 0", {{{0, 0, 0}, "dead_soldier"}}, {0, 1}},
        point_case{"gunners on points 0 and 1", {{{0, 0, 0}, "enemy_soldier"}, {{10, 0, 0}, "enemy_soldier"}}, {2, 0}},
        point_case{"every point taken",
                   {{{0, 0, 0}, "enemy_soldier"}, {{10, 0, 0}, "enemy_soldier"}, {{20, 0, 0}, "enemy_soldier"}},
                   {0, 1}}));

// Two is also the smallest wave, so this bound leaves no room for chance.
TEST_F(spawner, a_wave_bound_of_two_makes_waves_of_two) {
    build({.max_wave = 2});
    run_wave();
    EXPECT_EQ(count("enemy_soldier"), 2);
}

// Wave 1 uses up the only helicopter and brings humvee 1, wave 2 brings humvee 2, and wave 3
// brings humvee 3 with the leftover fourth behind it. Only then is the completed flag set.
TEST_F(spawner, each_wave_brings_a_heli_and_a_humvee_and_the_rest_come_after_the_last) {
    build({.waves = 3, .helis = 1, .humvees = 4});
    struct after { int helis; int humvees; bool completed; };
    for (const after& a : {after{1, 1, false}, after{1, 2, false}, after{1, 4, true}}) {
        run_wave();
        // "my_spawn_id" reaches soldiers and helicopters alike, so taking off the living and dead
        // soldiers leaves the helicopters.
        EXPECT_EQ(vehicles("my_spawn_id") - count("enemy_soldier") - count("dead_soldier"), a.helis);
        EXPECT_EQ(vehicles("set_spawn_id"), a.humvees);
        EXPECT_EQ(game::GameManager::waves_completed, a.completed);
        // With min_enemies at 0 the next wave would not start while one soldier lives.
        kill_all_soldiers();
    }
    int soldiers = count("dead_soldier");
    steps(30);
    EXPECT_EQ(count("enemy_soldier") + count("dead_soldier"), soldiers);  // nothing more
}

TEST_F(spawner, vehicles_start_at_their_points_in_turn) {
    build({.waves = 1, .helis = 3, .humvees = 0});
    // The starting point is drawn at random, so the expected order is built from it: with two
    // points, 1 - first is the other one. Starting at 1, three helicopters go to 1, 0, 1.
    int first = sp->ran_heli_start_pos;
    run_wave();
    std::vector<int> heli_ids;
    for (const auto& n : recorder::of("my_spawn_id"))
        if (n.where.z == 80) heli_ids.push_back(n.value);
    EXPECT_EQ(heli_ids, (std::vector<int>{first, 1 - first, first}));
}

// Completion comes on frame 1, ahead of the fifth-frame check that would start a wave. The default
// helicopter and humvees are not made either, since vehicles are tagged "Enemy".
TEST_F(spawner, no_waves_completes_on_the_first_frame_and_makes_nothing) {
    build({.waves = 0});
    steps(1);
    EXPECT_TRUE(game::GameManager::waves_completed);
    steps(20);
    EXPECT_EQ(count("enemy_soldier") + count("Enemy"), 0);
}

TEST_F(spawner, the_timed_spawner_drops_scaled_enemies_every_interval_up_to_its_count) {
    engine::world_access::begin_batch(w);
    engine::object& o = w.create("drop");
    o.set_position({0, 0, 0});
    auto& marker = o.add<engine::mesh_renderer>();
    auto& s = o.add<game::Spawner>();
    engine::object& t = w.create_template("rock");
    t.set_tag("Enemy");
    s.ObjectSpawn = t.self();
    s.ObjectCount = 2;
    s.Radiun = 3;
    engine::world_access::end_batch(w);
    // The interval is left at its default; the checks on both sides of 20 s pin it down.
    run_for(19.9f);
    EXPECT_FALSE(marker.enabled());  // the marker is hidden in play
    EXPECT_EQ(count("Enemy"), 0);
    run_for(0.2f);
    ASSERT_EQ(count("Enemy"), 1);
    engine::object* made = w.find_with_tag("Enemy");
    // The rock appears 20 above the drop object, within the radius of 3 on x, at a random scale
    // from 5 up to but not including 20.
    EXPECT_EQ(made->position().y, 20.0f);
    EXPECT_GE(made->position().x, -3.0f);
    EXPECT_LT(made->position().x, 3.0f);
    EXPECT_GE(made->local_scale().x, 5.0f);
    EXPECT_LT(made->local_scale().x, 20.0f);
    // Another 60 s holds several more intervals, so it is the count of 2 that stops the spawner.
    run_for(60.0f);
    EXPECT_EQ(count("Enemy"), 2);
}

}  // namespace
}  // namespace mission_test
