// The position distributors: wandering and firing places handed out at random with a
// reservation each, the attacking places served at once or through the per-frame routine, and
// what a request does when every place is taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/dest_positions.hpp"
#include "enemies/enemy_movement1.hpp"
#include "enemies/position_distributor.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace {

// A soldier that takes its place itself, as the patrol rifleman's behaviours do; it notes what
// it was given and in which frame.
class taker_spy : public engine::behaviour_of<taker_spy>, public game::position_taker {
public:
    static constexpr const char* type_name = "taker_spy";
    void next_pos_is(const engine::handle&, int index) override {
        given.push_back(index);
    }
    std::vector<int> given;
};

class distributor_test : public ::testing::Test {
protected:
    distributor_test() : w(7) { engine::log_control::clear(); }

    // "dest_pos" with `firing` places and "dest_wand" with `wandering` places.
    void make_tables(int wandering, int firing) {
        engine::object& fire = w.create("dest_pos");
        fire.set_tag("dest_pos");
        dest = &fire.add<game::dest_positions>();
        for (int i = 0; i < firing; ++i) dest->dest_pos.push_back(w.create("firing_" + std::to_string(i), &fire).self());
        engine::object& wand = w.create("dest_wand");
        wand.set_tag("dest_wand");
        dist = &wand.add<game::position_distributor>();
        for (int i = 0; i < wandering; ++i) dist->wandering_pos.push_back(w.create("wand_" + std::to_string(i), &wand).self());
        w.step(frame);  // their first frame makes the tables
    }
    game::enemy_movement1& rifleman(const std::string& name) { return w.create(name).add<game::enemy_movement1>(); }
    taker_spy& taker(const std::string& name) { return w.create(name).add<taker_spy>(); }

    static constexpr float frame = 1.0f / 60;
    engine::world w;
    game::dest_positions* dest = nullptr;
    game::position_distributor* dist = nullptr;
};

TEST_F(distributor_test, with_two_wandering_positions_the_next_one_is_always_the_other) {
    make_tables(2, 2);
    auto& s = rifleman("walker");
    int held = dist->get_random_position(s, -1);
    ASSERT_GE(held, 0);
    for (int round = 0; round < 20; ++round) {
        int next = dist->get_random_position(s, held);
        ASSERT_EQ(next, 1 - held) << "round " << round;
        EXPECT_EQ(s.recieve_pos_wand, next);
        EXPECT_TRUE(dist->pos_free_lock_wand.is_reserved(next));
        EXPECT_FALSE(dist->pos_free_lock_wand.is_reserved(held));
        held = next;
    }
}

TEST_F(distributor_test, an_alarmed_rifleman_reserves_a_wandering_place_without_taking_it) {
    make_tables(3, 1);
    auto& s = rifleman("alarmed");
    s.firing_mode_activated = true;
    int got = dist->get_random_position(s, -1);
    ASSERT_GE(got, 0);
    EXPECT_TRUE(dist->pos_free_lock_wand.is_reserved(got));
    EXPECT_EQ(s.recieve_pos_wand, -1);
}

// Every place taken: the request ends at once, refused, and nothing changes; once a place is
// freed the next request gets exactly that one.
TEST_F(distributor_test, a_request_with_every_place_taken_is_refused_and_changes_nothing) {
    make_tables(2, 2);
    auto& a = rifleman("a");
    auto& b = rifleman("b");
    auto& late = rifleman("late");
    int wa = dist->get_random_position(a, -1), wb = dist->get_random_position(b, -1);
    ASSERT_TRUE(dest->get_random_position_for_firing(a, -1));
    ASSERT_TRUE(dest->get_random_position_for_firing(b, -1));

    EXPECT_EQ(dist->get_random_position(late, -1), -1);
    EXPECT_FALSE(dest->get_random_position_for_firing(late, -1));
    // The holder asking for another keeps his own.
    EXPECT_EQ(dist->get_random_position(a, wa), -1);
    EXPECT_FALSE(dest->get_random_position_for_firing(a, 0));
    EXPECT_EQ(dist->pos_free_lock_wand.free_count(), 0);
    EXPECT_EQ(dest->pos_free_lock_fired.free_count(), 0);

    dist->release_wand_pos(wb);
    dest->release_fired_pos(1);
    EXPECT_EQ(dist->get_random_position(late, -1), wb);
    ASSERT_TRUE(dest->get_random_position_for_firing(late, -1));
    EXPECT_EQ(late.recieve_pos_firing, 1);
}

TEST_F(distributor_test, releases_outside_the_tables_are_ignored) {
    make_tables(2, 2);
    auto& a = rifleman("a");
    int held = dist->get_random_position(a, -1);
    for (int bad : {-1, 2, 1000}) {
        dist->release_wand_pos(bad);
        dist->release_attacking_pos(bad);
        dest->release_fired_pos(bad);
    }
    EXPECT_TRUE(dist->pos_free_lock_wand.is_reserved(held));
    EXPECT_EQ(dist->pos_free_lock_wand.free_count(), 1);
    EXPECT_EQ(dist->attacking_free_poses.free_count(), 2);
    EXPECT_EQ(dest->pos_free_lock_fired.free_count(), 2);
}

// The attacking places are a copy of the firing places with reservations of their own: a
// rifleman and a patrol soldier may hold the same cover.
TEST_F(distributor_test, attacking_places_copy_the_firing_places_with_their_own_flags) {
    make_tables(2, 1);
    ASSERT_EQ(dist->attacking_positions.size(), 1u);
    EXPECT_EQ(dist->attacking_positions[0], dest->dest_pos[0]);
    ASSERT_TRUE(dest->get_random_position_for_firing(rifleman("rifleman"), -1));
    auto& patrol = taker("patrol");
    dist->get_random_attacking_pos_2(patrol, -1);
    EXPECT_EQ(patrol.given, std::vector<int>{0});
}

TEST_F(distributor_test, the_first_attacking_requests_are_served_at_once_the_fifth_and_later_a_frame_on) {
    make_tables(2, 40);
    std::vector<taker_spy*> soldiers;
    for (int i = 0; i < 8; ++i) soldiers.push_back(&taker("patrol_" + std::to_string(i)));
    dist->get_random_attacking_pos_2(*soldiers[0], -1);
    ASSERT_EQ(soldiers[0]->given.size(), 1u) << "a fresh distributor's free first draw is served at once";
    for (int i = 1; i < 8; ++i) {
        int tries_before = dist->counter;
        dist->get_random_attacking_pos_2(*soldiers[static_cast<std::size_t>(i)], -1);
        bool at_once = !soldiers[static_cast<std::size_t>(i)]->given.empty();
        EXPECT_EQ(at_once, dist->counter < game::position_distributor::tries_served_at_once) << "request " << i + 1;
        if (tries_before >= game::position_distributor::tries_served_at_once - 1) {
            EXPECT_FALSE(at_once) << "request " << i + 1;
        }
    }
    EXPECT_GE(dist->counter, game::position_distributor::tries_served_at_once);
    w.step(frame);
    for (auto* s : soldiers) {
        ASSERT_EQ(s->given.size(), 1u) << s->owner().name() << " is served by the next frame";
    }
    EXPECT_EQ(dist->attacking_free_poses.free_count(), 40 - 8);
}

TEST_F(distributor_test, an_attacking_request_with_every_place_taken_waits_and_is_served_a_frame_after_a_release) {
    make_tables(2, 1);
    auto& holder = taker("holder");
    auto& waiting = taker("waiting");
    dist->get_random_attacking_pos_2(holder, -1);
    ASSERT_EQ(holder.given, std::vector<int>{0});
    dist->get_random_attacking_pos_2(waiting, -1);
    for (int i = 0; i < 30; ++i) w.step(frame);
    EXPECT_TRUE(waiting.given.empty());

    dist->release_attacking_pos(0);
    w.step(frame);
    EXPECT_EQ(waiting.given, std::vector<int>{0}) << "served in the first frame after the release";
    EXPECT_TRUE(dist->attacking_free_poses.is_reserved(0));
}

// A place goes only to a living, enabled soldier: one removed, disabled or dead while he waited
// takes nothing, and the place stays free for the living.
class waiting_soldier_lost : public distributor_test, public ::testing::WithParamInterface<const char*> {};

TEST_P(waiting_soldier_lost, takes_no_place) {
    make_tables(2, 1);
    dist->get_random_attacking_pos_2(taker("holder"), -1);
    auto& lost = taker("lost");
    dist->get_random_attacking_pos_2(lost, -1);
    const std::string how = GetParam();
    if (how == "removed") w.destroy(lost.owner());
    if (how == "dead") {
        lost.owner().set_tag("dead_soldier");
        lost.set_enabled(false);
    }
    if (how == "disabled") lost.set_enabled(false);
    w.step(frame);
    dist->release_attacking_pos(0);
    w.step(frame);
    w.step(frame);
    EXPECT_FALSE(dist->attacking_free_poses.is_reserved(0));
    if (how != "removed") EXPECT_TRUE(lost.given.empty());
}
INSTANTIATE_TEST_SUITE_P(while_waiting, waiting_soldier_lost, ::testing::Values("removed", "dead", "disabled"));

// The patrol soldier checks its draw itself and may draw the place it holds; with nothing free
// at all the request ends with a log line instead of drawing for ever.
TEST_F(distributor_test, a_patrol_soldier_may_draw_its_own_place_and_is_refused_when_none_is_free) {
    make_tables(1, 1);
    auto& patrol = taker("patrol");
    dist->get_random_pos_2(patrol, -1);
    EXPECT_EQ(patrol.given, std::vector<int>{0});
    dist->pos_free_lock_wand.reserve(0);  // the patrol soldier reserves what it walks to
    dist->get_random_pos_2(patrol, 0);
    EXPECT_EQ(patrol.given, (std::vector<int>{0, 0}));
    dist->pos_free_lock_wand.reserve(0);

    dist->get_random_pos_2(taker("newcomer"), -1);
    EXPECT_TRUE(engine::log_control::contains("every wandering position is reserved"));
}

}  // namespace
