// Mission start-up: level validation and placement, the first enemies on the spawn points, the
// freeze behind the start panel and the start button.

#include "mission/game_starter.hpp"

#include "mission/array_start_pos.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "engine/core/world_access.hpp"

namespace mission_test {
namespace {

using game::array_start_pos;
using game::game_starter;

// The seed whose first draw of range(0, n) is `wanted`.
std::uint64_t seed_drawing(int n, int wanted) {
    // The search has no upper bound, so `wanted` must be a value that range(0, n) can return; any
    // other value loops forever. The result only helps if the starter's choice of first spawn
    // point is the first draw after build() reseeds the world.
    for (std::uint64_t s = 1;; ++s)
        if (engine::random(s).range(0, n) == wanted) return s;
}

// Fixture for the mission's start-up. A test sets the statics and tagged recorders it needs first,
// then calls build(), which wakes the starter as its last act; what the starter did is read back
// from the world, the log and the recorders.
class start_up : public mission_scene {
protected:
    // A level environment with `points` spawn points 10 units apart along X.
    engine::handle make_env(const std::string& name, int points, std::vector<int> elements, engine::vec3 player_at) {
        engine::object& t = w.create_template(name);
        t.set_tag("env");
        auto& data = t.add<array_start_pos>();
        for (int i = 0; i < points; ++i) {
            engine::object& p = w.create("spawn", &t);
            // Local to the environment, so placing it at x = 100 moves the points along: the
            // second one, at 10, ends up at 110.
            p.set_local_position({10.0f * static_cast<float>(i), 0, 0});
            data.array_enemy_pos.push_back(p.self());
        }
        engine::object& start = w.create("player_start", &t);
        start.set_local_position(player_at);
        data.player_start_pos = start.self();
        data.level_elements = std::move(elements);
        return t.self();
    }

    // Builds the scene: HUD, player, a starter with level environments 1 and 2 (entry 0 unused)
    // and three enemy templates; wakes it all as a scene load does.
    game_starter& build(std::vector<int> level1_elements, int points = 4, std::uint64_t seed = 1) {
        // The starter is added before its arrays are filled, so the batch has to hold back its
        // waking until end_batch; otherwise it would start on empty tables.
        engine::world_access::begin_batch(w);
        make_hud();
        player = &w.create("Player");
        player->set_tag("Player");
        engine::object& o = w.create("starter");
        auto& s = o.add<game_starter>();
        // The tables are indexed by level number itself, which makes 2 the highest level that has
        // an environment here.
        s.env_array = {engine::handle{}, make_env("level1", points, std::move(level1_elements), {1, 2, 3}),
                       make_env("level2", points, {}, {7, 8, 9})};
        engine::object& place = w.create("env_place");
        place.set_position({100, 0, 0});
        s.env_array_pos = {engine::handle{}, place.self(), place.self()};
        for (int i = 0; i < 3; ++i) {
            engine::object& e = w.create_template("enemy" + std::to_string(i));
            e.set_tag("enemy_soldier");
            // Each spawned enemy carries this recorder along from its template, which is how
            // spawn_ids() can see the messages sent to it.
            e.add<recorder>();
            s.enemy_templates.push_back(e.self());
        }
        start_panel = &w.create("start_panel");
        s.start_panel = start_panel->self();
        waiting = &w.create("waits_for_start");
        s.start_objs = {waiting->self()};
        s.level_show_text = &w.create("level_text").add<engine::text>();
        // Reseeded after everything is built and just before waking, so that no draw made during
        // construction shifts the one a test chose with seed_drawing.
        w.rng().reseed(seed);
        engine::world_access::end_batch(w);
        starter = &s;
        return s;
    }

    // The templates carry the same tag, yet the tests expect one position per spawned enemy, in
    // spawn order; they rely on the search leaving templates out and keeping that order.
    std::vector<engine::vec3> enemy_positions() const {
        std::vector<engine::vec3> out;
        for (const auto& h : w.find_all_with_tag("enemy_soldier")) out.push_back(h->position());
        return out;
    }
    std::vector<int> spawn_ids() const {
        std::vector<int> out;
        for (const auto& n : recorder::of("my_spawn_id")) out.push_back(n.value);
        return out;
    }

    // Null until build() has run.
    engine::object* player = nullptr;
    engine::object* start_panel = nullptr;
    engine::object* waiting = nullptr;
    game_starter* starter = nullptr;
};

// `complains` is whether the log reports a number above the highest level; a chosen 0 also falls
// back to level 1, but without that message.
struct level_row { int chosen; int played; bool complains; engine::vec3 player_at; };
class level_choice : public start_up, public ::testing::WithParamInterface<level_row> {};

// Environments exist for levels 1 and 2; level 1 stands at (1, 2, 3), level 2 at (7, 8, 9),
// both placed at x = 100.
TEST_P(level_choice, level_number_is_validated_and_its_environment_placed) {
    const level_row& r = GetParam();
    // Must come before build(), because the level is validated and placed while the starter wakes.
    game::GameManager::level_no = r.chosen;
    build({});
    EXPECT_EQ(starter->level_no, r.played);
    EXPECT_EQ(game::GameManager::level_no, r.played);
    EXPECT_EQ(engine::log_control::contains("level number is greater than what we have made"), r.complains);
    ASSERT_NE(w.find_with_tag("env"), nullptr);
    // The place and the local start add up: 100 + 1 gives x = 101 for level 1, 100 + 7 gives 107
    // for level 2.
    EXPECT_EQ(player->position(), r.player_at);
}
INSTANTIATE_TEST_SUITE_P(levels, level_choice,
                         ::testing::Values(level_row{0, 1, false, {101, 2, 3}}, level_row{2, 2, false, {107, 8, 9}},
                                           level_row{3, 1, true, {101, 2, 3}}, level_row{95, 1, true, {101, 2, 3}}));

TEST_F(start_up, a_negative_level_number_says_so_and_plays_level_1) {
    game::GameManager::level_no = -4;
    build({});
    EXPECT_EQ(starter->level_no, 1);
    EXPECT_TRUE(engine::log_control::contains("level number -4 is below the first level; level 1 is played"));
    EXPECT_FALSE(engine::log_control::contains("greater than what we have made"));
}

TEST_F(start_up, first_enemies_take_spawn_points_in_turn_from_a_random_start) {
    // Four points with a first draw of 3: the enemies take points 3, 0 and 1, wrapping past the
    // last one.
    build({0, 2, 0}, 4, seed_drawing(4, 3));
    // Spawn points of the environment placed at x = 100: 100, 110, 120, 130.
    std::vector<engine::vec3> expected{{130, 0, 0}, {100, 0, 0}, {110, 0, 0}};
    EXPECT_EQ(enemy_positions(), expected);
    // The middle enemy still uses up point 0, so the ids go from 3 to 1.
    EXPECT_EQ(spawn_ids(), (std::vector<int>{3, 1}));  // template 2 gets no spawn index
}

TEST_F(start_up, a_bad_enemy_index_is_skipped_without_using_a_spawn_point) {
    // Entries 9 and -1 lie outside the three templates. The valid ones take points 2, 3 and 0,
    // with no gap for those skipped.
    build({0, 9, 0, -1, 1}, 4, seed_drawing(4, 2));
    EXPECT_TRUE(engine::log_control::contains("see your input regarding generation of the enemies"));
    std::vector<engine::vec3> expected{{120, 0, 0}, {130, 0, 0}, {100, 0, 0}};
    EXPECT_EQ(enemy_positions(), expected);
    // The last enemy, from template 1, stands on point 0 but is sent no index either.
    EXPECT_EQ(spawn_ids(), (std::vector<int>{2, 3}));
}

TEST_F(start_up, the_mission_waits_frozen_behind_the_start_panel) {
    build({});
    steps(3);
    EXPECT_EQ(w.time().time_scale(), 0.0f);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_not_started);
    EXPECT_FALSE(waiting->active_self());
    EXPECT_TRUE(start_panel->active_self());
    EXPECT_EQ(starter->level_show_text->get(), "1");
    EXPECT_FALSE(gui->can_fire);
}

TEST_F(start_up, the_start_button_starts_the_mission_once) {
    tagged_recorder("tutorial", "tut_manager");
    tagged_recorder("voice", "interactive_sound");
    build({});
    steps(2);
    // Drops what start-up logged, so the count below covers the two presses alone.
    engine::log_control::clear();
    starter->owner().send("start_the_game"_n);
    // Called directly rather than sent as a message, so the guard against a second start has to
    // hold inside the method and not in message delivery. The counts of one below show that it
    // does.
    starter->start_the_game();  // a second press
    EXPECT_EQ(engine::log_control::count_containing("ADShowNative"), 1u) << "one native ad, through the bridge";
    EXPECT_EQ(w.time().time_scale(), 1.0f);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_playing);
    EXPECT_TRUE(waiting->active_self());
    EXPECT_FALSE(start_panel->active_self());
    EXPECT_FALSE(starter->enabled());
    EXPECT_EQ(recorder::of("custom_start").size(), 1u);
    EXPECT_EQ(recorder::of("play_kill_them_all").size(), 1u);  // always on level 1
    EXPECT_EQ(recorder::of("play_click_sound").size(), 1u);
}

TEST_F(start_up, missing_tutorial_is_logged_and_play_starts) {
    // No object tagged tut_manager is created, so the lookup at the start finds nothing.
    build({});
    steps(1);
    starter->start_the_game();
    EXPECT_TRUE(engine::log_control::contains("tut_manager not found"));
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_playing);
}

TEST_F(start_up, the_rifle_may_fire_three_tenths_of_a_second_after_start) {
    build({});
    steps(2);
    starter->start_the_game();
    // The two runs end at 0.25 s and 0.35 s, on either side of the 0.3 s delay.
    run_for(0.25f);
    EXPECT_FALSE(gui->can_fire);
    run_for(0.1f);
    EXPECT_TRUE(gui->can_fire);
}

TEST_F(start_up, an_advert_is_asked_for_at_start_only_when_released) {
    // The unreleased pass goes first and expects no request, so the single one expected in the
    // second pass cannot be left over from it.
    for (bool released : {false, true}) {
        SCOPED_TRACE(released);
        reset_mission_statics();
        game::read_date::dev_release = released;
        tagged_recorder("ads", "ads_obj");
        engine::world_access::begin_batch(w);
        // Set inside the batch, so the flag is in place before the starter wakes.
        w.create("starter").add<game_starter>().play_it_is = true;
        engine::world_access::end_batch(w);
        steps(1);
        EXPECT_EQ(recorder::of("start_ad").size(), released ? 1u : 0u);
        // Removes this pass's receiver; otherwise the next pass would have two objects tagged
        // ads_obj.
        for (const auto& h : w.find_all_with_tag("ads_obj")) w.destroy(h);
    }
}

}  // namespace
}  // namespace mission_test
