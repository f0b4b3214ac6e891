/*
 * Sends named messages with an argument and checks which member functions run and what they get.
 * The behaviours here list their receivers in static tables and record each call, and the tests
 * send through the world, an object, a binding or a tag, then compare the records. The
 * parameterised cases go through the argument kinds one by one, with number conversions and
 * unknown names. The log is shared between tests, so a test that checks for a line clears the log
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/messages/binding.hpp"

using namespace engine::literals;

namespace {

// Receivers of every argument kind, each recording what it got.
class receiver : public engine::behaviour_of<receiver> {
public:
    static constexpr const char* type_name = "receiver";
    // Calls append instead of overwriting, so a message delivered twice changes the text and fails
    // the comparison.
    std::string got;
    void none() { got += "none;"; }
    void integer(int v) { got += "int " + std::to_string(v) + ";"; }
    // The cast to int drops the decimals and keeps the expected text simple: 2.5f is recorded as
    // "float 2;".
    void real(float v) { got += "float " + std::to_string(static_cast<int>(v)) + ";"; }
    void flag(bool v) { got += std::string("bool ") + (v ? "1" : "0") + ";"; }
    void point(const engine::vec3& v) { got += "vec " + std::to_string(static_cast<int>(v.x)) + ";"; }
    void words(std::string_view t) { got += "text " + std::string(t) + ";"; }
    // The handle is tested before name() is reached through it, so an empty handle records "none".
    void target(engine::handle h) { got += "object " + (h ? h->name() : std::string("none")) + ";"; }
    void component(receiver* r) { got += std::string("component ") + (r ? "yes" : "no") + ";"; }

    // The static local is built on the first call and then shared by all receiver objects. It
    // pairs names with member functions and holds nothing that belongs to one instance.
    static const engine::message_table& message_table_of() {
        // The function none() is entered twice, as "none" and as "damage". The second name lets
        // one message reach a function without parameters here and one taking an int in the class
        // second.
        static const engine::message_table t{
            engine::receive<&receiver::none>("none"),        engine::receive<&receiver::integer>("integer"),
            engine::receive<&receiver::real>("real"),        engine::receive<&receiver::flag>("flag"),
            engine::receive<&receiver::point>("point"),      engine::receive<&receiver::words>("words"),
            engine::receive<&receiver::target>("target"),    engine::receive<&receiver::component>("component"),
            engine::receive<&receiver::none>("damage"),
        };
        return t;
    }
};

class second : public engine::behaviour_of<second> {
public:
    static constexpr const char* type_name = "second";
    // A running sum, so a second delivery of the same message would show as a doubled value.
    int damage_taken = 0;
    void damage(int d) { damage_taken += d; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&second::damage>("damage")};
        return t;
    }
};

// Has no message table. The delivery test adds it ahead of the receiver, so a send has to get past
// a behaviour that receives nothing.
class silent : public engine::behaviour_of<silent> {
public:
    static constexpr const char* type_name = "silent";
};

// One send and its outcome. The name is both the message sent and the key by which the test body
// spots the two cases that need a live object.
struct delivery_case {
    const char* name;
    // Left empty for "target" and "component", since a handle or a component pointer exists only
    // after the test has made its world.
    engine::message_arg arg;
    bool optional;
    std::string received;
    bool logged;
};

class delivery : public ::testing::TestWithParam<delivery_case> {
protected:
    // A line left by an earlier case would otherwise satisfy the search for "has no receiver".
    void SetUp() override { engine::log_control::clear(); }
};

TEST_P(delivery, follows_the_rules) {
    engine::world w;
    auto& o = w.create("target");
    o.add<silent>();
    auto& r = o.add<receiver>();
    // A second object, so that "object other;" proves the handle came from the argument and not
    // from the object the message was sent to.
    auto& other = w.create("other");
    const auto& c = GetParam();
    engine::message_arg arg = c.arg;
    if (std::string(c.name) == "target") arg = engine::message_arg(other.self());
    // The argument is passed as a pointer to the base class while the receiver takes receiver*, so
    // delivery has to find its way back to the derived type.
    if (std::string(c.name) == "component") arg = engine::message_arg(static_cast<engine::behaviour*>(&r));
    w.send(o, engine::intern(c.name), arg, c.optional);
    EXPECT_EQ(r.got, c.received);
    EXPECT_EQ(engine::log_control::contains("has no receiver"), c.logged) << c.name;
}

// The 1e30f row lies far outside int and is expected to give the largest int. The last two rows
// send the same unknown name and differ only in the optional flag, which keeps the log quiet.
INSTANTIATE_TEST_SUITE_P(
    kinds, delivery,
    ::testing::Values(
        delivery_case{"none", {}, false, "none;", false},
        delivery_case{"none", engine::message_arg(1000), false, "none;", false},  // argument ignored
        delivery_case{"integer", engine::message_arg(7), false, "int 7;", false},
        delivery_case{"real", engine::message_arg(2.5f), false, "float 2;", false},
        delivery_case{"real", engine::message_arg(50), false, "float 50;", false},  // int widens
        delivery_case{"integer", engine::message_arg(49.9f), false, "int 49;", false},  // float truncates
        delivery_case{"integer", engine::message_arg(-2.7f), false, "int -2;", false},  // toward zero
        delivery_case{"integer", engine::message_arg(1e30f), false, "int 2147483647;", false},
        delivery_case{"flag", engine::message_arg(true), false, "bool 1;", false},
        delivery_case{"point", engine::message_arg(engine::vec3{4, 0, 0}), false, "vec 4;", false},
        delivery_case{"words", engine::message_arg("main_menu"), false, "text main_menu;", false},
        delivery_case{"target", {}, false, "object other;", false},
        delivery_case{"component", {}, false, "component yes;", false},
        delivery_case{"nobody_has_this", {}, false, "", true},
        delivery_case{"nobody_has_this", {}, true, "", false}));

// The results are read straight after the send, with no world step between, so delivery has to
// happen inside the call.
TEST(messages, every_receiver_on_the_target_runs_before_send_returns) {
    engine::world w;
    auto& o = w.create("heli");
    auto& a = o.add<receiver>();
    auto& b = o.add<second>();
    o.send("damage"_n, 1000);
    EXPECT_EQ(a.got, "none;");  // no-parameter receiver ignores the argument
    EXPECT_EQ(b.damage_taken, 1000);
}

// Numbers convert into each other, as the delivery cases show, but text does not become a number.
// The receiver is not called at all, and the log line names both kinds.
TEST(messages, wrong_argument_kind_is_logged_and_skipped) {
    engine::world w;
    engine::log_control::clear();
    auto& o = w.create("t");
    auto& r = o.add<receiver>();
    o.send("integer"_n, "text");
    EXPECT_EQ(r.got, "");
    EXPECT_TRUE(engine::log_control::contains("takes int, not text"));
}

// A message to an inactive object is dropped, not queued: two are sent, and after reactivation the
// record holds a single "none;".
TEST(messages, inactive_targets_receive_nothing) {
    engine::world w;
    engine::log_control::clear();
    auto& panel = w.create("panel");
    auto& r = panel.add<receiver>();
    panel.set_active(false);
    panel.send("none"_n);
    EXPECT_EQ(r.got, "");
    panel.set_active(true);
    panel.send("none"_n);
    EXPECT_EQ(r.got, "none;");
}

TEST(messages, binding_fires_with_its_stored_argument_and_survives_a_missing_target) {
    engine::world w;
    engine::log_control::clear();
    auto& o = w.create("t");
    auto& r = o.add<receiver>();
    std::string text = "1";
    engine::binding b(o.self(), "words", engine::message_arg(text));
    // Changing the variable after the binding is made shows that the binding keeps its own text
    // and not a view of this string.
    text = "changed";
    b.fire();
    EXPECT_EQ(r.got, "text 1;");
    w.destroy(o);
    // The step completes the destruction, so the second fire finds a handle that leads nowhere and
    // must log instead of calling.
    w.step(0.02f);
    b.fire();
    EXPECT_TRUE(engine::log_control::contains("has no target"));
}

TEST(messages, literal_names_intern_once) {
    auto a = "play_head_shot"_n;
    auto b = "play_head_shot"_n;
    EXPECT_EQ(a, b);
    EXPECT_EQ(engine::name_of(a), "play_head_shot");
    // A lookup does not add the name: unknown text gives the default id. The text must stay unused
    // by other tests in the same program.
    EXPECT_EQ(engine::find_name("never_sent_anywhere"), engine::name_id{});
}

// A soldier of a tagged set: counts "hit"; the first one hit calls in a reinforcement.
class soldier : public engine::behaviour_of<soldier> {
public:
    static constexpr const char* type_name = "soldier";
    int hits = 0;
    bool calls_reinforcement = false;
    void hit(int d) {
        hits += d;
        // Adds an object to the tagged set while a send to that set may still be running, which is
        // the case the tagged test is after.
        if (calls_reinforcement) w().create("reinforcement").set_tag("squad"_n);
    }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&soldier::hit>("hit")};
        return t;
    }
};

// Three objects carry the tag and one is inactive. The single send gives 1 hit in total, the send
// to all adds 10 to each active soldier, so the sum becomes 1 + 2 * 10 = 21.
TEST(messages, tagged_sends_reach_active_objects_with_the_tag) {
    engine::world w;
    engine::log_control::clear();
    auto& resting = w.create("resting");
    resting.set_tag("squad");
    resting.set_active(false);
    auto& a = w.create("a");
    a.set_tag("squad");
    auto& b = w.create("b");
    b.set_tag("squad");
    auto& first = a.add<soldier>();
    auto& second_one = b.add<soldier>();
    auto& third = resting.add<soldier>();

    w.send_to_tagged("squad"_n, "hit"_n, 1);
    EXPECT_EQ(first.hits + second_one.hits, 1);  // one of them, never the inactive one
    EXPECT_EQ(third.hits, 0);

    first.calls_reinforcement = true;
    w.send_to_all_tagged("squad"_n, "hit"_n, 10);
    EXPECT_EQ(first.hits + second_one.hits, 21);
    EXPECT_EQ(third.hits, 0);
    // Reinforcements called in by a receiver are not in the snapshot; they have no receiver
    // and would have logged.
    EXPECT_FALSE(engine::log_control::contains("has no receiver"));
    // The three are a, b and the new reinforcement. The inactive object has the tag as well but is
    // not counted.
    EXPECT_EQ(w.find_all_with_tag("squad"_n).size(), 3u);

    // Nobody with the tag: nothing happens and nothing is logged.
    w.send_to_tagged("nobody"_n, "hit"_n, 1);
    w.send_to_all_tagged("nobody"_n, "hit"_n, 1);
    EXPECT_FALSE(engine::log_control::contains("has no receiver"));
    // The optional flag holds as for a plain send.
    w.send_to_all_tagged("squad"_n, "unknown"_n, {}, true);
    EXPECT_FALSE(engine::log_control::contains("has no receiver"));
    // The same send without the flag must log. The reinforcement has joined the set by now and
    // holds no behaviour, so its name appears in the line.
    w.send_to_all_tagged("squad"_n, "unknown"_n);
    EXPECT_TRUE(engine::log_control::contains("has no receiver on \"reinforcement\""));
}

// The text is a template argument, so it can be checked at compile time, while its id has to equal
// the one the literal gives at run time.
TEST(messages, name_constants_are_the_interned_names) {
    constexpr engine::name_constant<"play_head_shot"> head_shot{};
    static_assert(head_shot.text() == "play_head_shot");
    EXPECT_EQ(head_shot.id(), "play_head_shot"_n);
    engine::world w;
    auto& o = w.create("o");
    // The tag is set through a constant and looked up through plain text, so both routes must end
    // at the same id.
    o.set_tag(engine::name_constant<"Player">{});
    EXPECT_TRUE(o.compare_tag("Player"));
    EXPECT_EQ(w.find_with_tag("Player"), &o);
}

}  // namespace
