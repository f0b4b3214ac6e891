/*
 * Pins down when objects and behaviours wake, start, update and go away. Probes write each hook to
 * a shared journal as label:hook, and the tests compare the whole journal, so order and count both
 * matter. Creation and waking take effect inside the call, start and update wait for a step, and
 * removal waits for the end of a step. Handles, template copies and the singleton are tested
 * against these same rules.
 */
#include <gtest/gtest.h>

#include "engine/core/singleton.hpp"
#include "tests/engine/core/probe.hpp"

using namespace engine::literals;
using test::journal;
using test::probe;

namespace {

class lifecycle : public ::testing::Test {
protected:
    // The journal outlives each test's world, so entries of the test before must be dropped.
    void SetUp() override { journal().clear(); }
    engine::world w;
};

// Spawns a copy of a template from inside its own per-frame hook, once.
class spawner : public engine::behaviour_of<spawner> {
public:
    static constexpr const char* type_name = "spawner";
    const engine::object* tpl = nullptr;
    bool done = false;
    void update() override {
        if (done) return;
        done = true;
        auto& copy = w().instantiate(*tpl);
        // The note lands in the journal after instantiate returns, which shows that the copy's
        // awake and enable ran inside the call.
        copy.get<probe>()->note("returned");
    }
};

TEST_F(lifecycle, hooks_run_in_frame_order) {
    auto& o = w.create("a");
    // The first two entries carry the default label p, since both hooks run inside add(), before
    // the assignment.
    o.add<probe>().label = "a";  // added to an active object: it wakes at once, before the setting
    EXPECT_EQ(journal(), (std::vector<std::string>{"p:awake", "p:enable"}));
    w.step(1.0f / 60);
    w.step(1.0f / 60);
    o.set_active(false);
    // The object is already inactive, so disable is not written a second time, and destroy follows
    // in the next step.
    w.destroy(o.self());
    w.step(1.0f / 60);
    EXPECT_EQ(journal(), (std::vector<std::string>{"p:awake", "p:enable", "a:start", "a:update", "a:update",
                                                    "a:disable", "a:destroy"}));
}

TEST_F(lifecycle, inactive_object_wakes_when_activated_and_disabled_behaviour_keeps_still) {
    auto& o = w.create("a");
    o.set_active(false);
    auto& p = o.add<probe>();
    p.label = "a";
    w.step(0.02f);
    EXPECT_TRUE(journal().empty());
    // Activation runs the awake and enable held back so far. Disabling before the next step means
    // that start and update never come.
    o.set_active(true);
    p.set_enabled(false);
    w.step(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "a:enable", "a:disable"}));
}

TEST_F(lifecycle, copy_made_during_a_frame_is_awake_before_return_and_starts_next_frame) {
    auto& tpl = w.create_template("thing");
    tpl.add<probe>().label = "copy";
    w.create("spawner").add<spawner>().tpl = &tpl;
    EXPECT_TRUE(journal().empty());  // templates never wake
    // The spawner makes the copy during this step's updates, and the copy is not started within
    // the same step. Its start and first update come with the second one.
    w.step(0.02f);
    w.step(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"copy:awake", "copy:enable", "copy:returned", "copy:start",
                                                    "copy:update"}));
}

TEST_F(lifecycle, copies_point_at_their_own_objects) {
    auto& tpl = w.create_template("soldier");
    auto& head = w.create("head", &tpl);
    head.set_tag("head");
    auto& p = tpl.add<probe>();
    // A handle to an object inside the template is redirected in each copy to that copy's own
    // child, so two soldiers never share a head.
    p.partner = head.self();
    auto outside = w.create("outside").self();
    head.add<probe>().partner = outside;

    auto& a = w.instantiate(tpl, {1, 2, 3}, engine::quat{});
    auto& b = w.instantiate(tpl);
    engine::object* a_head = a.find_child("head");
    ASSERT_NE(a_head, nullptr);
    EXPECT_EQ(a.get<probe>()->partner.get(), a_head);
    EXPECT_EQ(b.get<probe>()->partner.get(), b.find_child("head"));
    EXPECT_EQ(a_head->get<probe>()->partner, outside);  // references outside the template stay
    EXPECT_EQ(a.position(), (engine::vec3{1, 2, 3}));
    EXPECT_EQ(w.find_all_with_tag("head").size(), 2u);  // the template itself is never found
}

TEST_F(lifecycle, handles_empty_after_removal_and_reused_slots_do_not_revive) {
    auto h = w.create("gone").self();
    auto child = w.create("child", h.get()).self();
    w.destroy(h);
    // destroy only marks the object; the step below empties the handle, and that of its child too.
    EXPECT_TRUE(h);  // still there until the end of the frame
    w.step(0.02f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(child);
    auto reused = w.create("new").self();
    ASSERT_EQ(reused.index(), h.index());  // the same slot, a new generation
    EXPECT_FALSE(h);
    // The slot is in use again, so this also shows that the message does not go to the new object
    // by mistake.
    w.send(h, "anything"_n);  // sending to an empty handle does nothing
}

TEST_F(lifecycle, delayed_removal_counts_game_time) {
    auto h = w.create("later").self();
    w.destroy(h, 0.5f);
    w.time().set_time_scale(0);
    // 60 steps of 0.02 s would be 1.2 s, well past the delay, but at time scale 0 no game time
    // passes.
    for (int i = 0; i < 60; ++i) w.step(0.02f);
    EXPECT_TRUE(h);
    w.time().set_time_scale(1);
    // 25 steps come to exactly 0.5 s; one more keeps float rounding from deciding the result.
    for (int i = 0; i < 26; ++i) w.step(0.02f);
    EXPECT_FALSE(h);
}

TEST_F(lifecycle, removal_during_a_loop_over_a_snapshot) {
    for (char i = 0; i < 5; ++i) w.create(std::string("s").append(1, static_cast<char>('0' + i))).set_tag("enemy_soldier");
    // The list is a snapshot of handles, so marking objects for removal while walking it does not
    // disturb the loop.
    auto all = w.find_all_with_tag("enemy_soldier");
    int visited = 0;
    for (auto h : all) {
        if (!h) continue;
        ++visited;
        w.destroy(h);
    }
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(w.find_all_with_tag("enemy_soldier").size(), 5u);  // removal takes effect at frame end
    w.step(0.02f);
    EXPECT_TRUE(w.find_all_with_tag("enemy_soldier").empty());
    for (auto h : all) EXPECT_FALSE(h);
}

class lonely : public engine::behaviour_of<lonely> {
public:
    static constexpr const char* type_name = "lonely";
};

TEST_F(lifecycle, singleton_adopts_one_removes_many_and_creates_when_none) {
    auto& only = w.create("whatever");
    only.add<lonely>();
    // An existing behaviour is adopted, not replaced, and its object is renamed to the type's
    // name.
    EXPECT_EQ(&engine::singleton<lonely>::instance(), only.get<lonely>());
    EXPECT_EQ(only.name(), "lonely");

    // The singleton remembers its instance, so it must be cleared for the next call to search the
    // world again.
    engine::singleton<lonely>::set(nullptr);
    w.create("second").add<lonely>();
    engine::log_control::clear();
    // With two in the world the call logs the message, and after the next step only the one it
    // returned is left.
    lonely& made = engine::singleton<lonely>::instance();
    EXPECT_TRUE(engine::log_control::contains(
        "You have more than one lonely in the scene. You only need 1, it's a singleton!"));
    w.step(0.02f);
    EXPECT_EQ(w.find_all_of_type<lonely>().size(), 1u);
    EXPECT_EQ(&engine::singleton<lonely>::instance(), &made);
    // The remembered instance belongs to this test's world, so it is cleared before that world is
    // destroyed.
    engine::singleton<lonely>::set(nullptr);
}

}  // namespace
