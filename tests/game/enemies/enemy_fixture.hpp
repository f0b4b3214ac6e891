#pragma once
// Small enemy scenes built in code on the real engine: the HUD with its kill labels, the voice
// player's tag, soldiers of both families with health bars and effect templates, and spies
// that note what reaches them (named messages, and the calls a soldier makes on its movement
// behaviours, which stand in here under their type names).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_damage.hpp"
#include "enemies/health_bar_controller.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/state_graph_builder.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"

namespace enemies_test {

using namespace engine::literals;

struct note {
    std::string what;  // "object: op"
    engine::vec3 where{};
};

// Every note of the test, in order, from all spies.
inline std::vector<note>& notes() {
    static std::vector<note> n;
    return n;
}
inline int count_of(std::string_view what) {
    int c = 0;
    for (const auto& n : notes()) c += n.what == what;
    return c;
}

// Notes the named messages the enemies send to other objects.
class message_spy : public engine::behaviour_of<message_spy> {
public:
    static constexpr const char* type_name = "message_spy";
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&message_spy::play_you_spotted>("play_you_spotted"),
            engine::receive<&message_spy::active>("Active"),
            engine::receive<&message_spy::explode>("explode"),
        };
        return table;
    }
    void add(std::string op, engine::vec3 at = {}) { notes().push_back({owner().name() + ": " + op, at}); }
    void play_you_spotted() { add("play_you_spotted"); }
    void active() { add("Active"); }
    void explode(const engine::vec3& p) { add("explode", p); }
};

// Stands in for a movement behaviour of the state-graph soldier under its type name, noting
// each operation the soldier's health calls on it.
template <const char* Type>
class movement_spy : public engine::behaviour_of<movement_spy<Type>> {
public:
    static constexpr const char* type_name = Type;
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&movement_spy::start_firing>("start_firing"),
            engine::receive<&movement_spy::start_action>("start_action"),
            engine::receive<&movement_spy::hit_play_2>("hit_play_2"),
            engine::receive<&movement_spy::play_hit_2>("play_hit_2"),
            engine::receive<&movement_spy::stop_movement>("stop_movement"),
            engine::receive<&movement_spy::release_position>("release_position"),
        };
        return table;
    }
    void add(const char* op) { notes().push_back({std::string(Type) + ": " + op, {}}); }
    void start_firing() { add("start_firing"); }
    void start_action() { add("start_action"); }
    void hit_play_2() { add("hit_play_2"); }
    void play_hit_2() { add("play_hit_2"); }
    void stop_movement() { add("stop_movement"); }
    void release_position() { add("release_position"); }
};
inline constexpr char movement1_name[] = "enemy_movement1";
inline constexpr char movement2_name[] = "enemy_movement2";
inline constexpr char attacking_name[] = "enemy_attacking_1";
using movement1_spy = movement_spy<movement1_name>;
using movement2_spy = movement_spy<movement2_name>;
using attacking_spy = movement_spy<attacking_name>;

// Marks an effect template: every copy notes its name and where it appeared.
class effect_marker : public engine::behaviour_of<effect_marker> {
public:
    static constexpr const char* type_name = "effect_marker";
    void awake() override {
        if (!owner().is_template()) notes().push_back({owner().name() + ": created", owner().position()});
    }
};

class enemy_scene : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    enemy_scene() : w(5) {
        notes().clear();
        engine::log_control::clear();
        game::GameManager::soldier_killed = 0;
        engine::add_standard_services(w, {});
        if (!w.service<engine::physics_world>()) w.add_service<engine::physics_world>(w);
        make_hud();
        engine::object& voice = w.create("voice");
        voice.set_tag("interactive_sound");
        voice.add<message_spy>();
        blood = effect("blood");
        air_strike = effect("air_strike_explosion");
        barrel = effect("barrel_explosion");
    }

    engine::handle effect(const std::string& name) {
        engine::object& t = w.create_template(name);
        t.add<effect_marker>();
        return t.self();
    }

    void make_hud() {
        engine::object& o = w.create("HUD");
        o.set_tag("ingamegui");
        gui = &o.add<game::InGameGUI>();
        gui->enemies_killed_count = &w.create("kills", &o).add<engine::text>();
        gui->game_end_enimies_killed_count = &w.create("end kills", &o).add<engine::text>();
    }
    std::string kill_label() const { return gui->enemies_killed_count->get(); }

    // A health bar child: the bar object with its filled part.
    engine::object& health_bar(engine::object& soldier) {
        engine::object& bar = w.create("health bar", &soldier);
        bar.set_local_position({0, 2.2f, 0});
        auto& hb = bar.add<game::health_bar_controller>();
        hb.fg_object = w.create("filled", &bar).self();
        return bar;
    }
    static const engine::object& filled_part(const engine::object& soldier) {
        return *soldier.find_child("health bar/filled");
    }

    // The state-graph soldier: its health, an agent and a body whose graph dies on "died".
    game::enemy_damage& graph_soldier(const std::string& name, const engine::vec3& at) {
        engine::object& s = w.create(name);
        s.set_tag("enemy_soldier");
        s.set_position(at);
        s.add<engine::nav_agent>();
        engine::state_graph_builder b;
        b.add_bool("died").add_bool("scared_run");
        b.state("idle").clip("idle", 1.0f).loop();
        b.state("death").clip("death", 1.0f);
        b.transition_from_any("death").when_true("died");
        w.create("body", &s).add<engine::animator>(b.build());
        auto& d = s.add<game::enemy_damage>();
        d.blood = blood;
        d.air_strike_explosion = air_strike;
        d.barrel_explosion = barrel;
        d.health_dis_contrl = health_bar(s).self();
        return d;
    }

    // The clip soldier with its clips 0..7 ("clip0".. "clip7") and a kinematic body.
    game::enemy_controller& clip_soldier(const std::string& name, const engine::vec3& at) {
        engine::object& s = w.create(name);
        s.set_tag("enemy_soldier");
        s.set_position(at);
        auto& a = s.add<engine::animation>();
        a.play_automatically = false;
        auto& c = s.add<game::enemy_controller>();
        for (int i = 0; i < 8; ++i) {
            c.animations.push_back("clip" + std::to_string(i));
            a.add_clip(engine::make_clip(c.animations.back(), 1.0f, engine::wrap_mode::loop));
        }
        auto& body = s.add<engine::rigid_body>();
        body.set_is_kinematic(true);
        body.set_use_gravity(false);
        c.anim = &a;
        c.blood = blood;
        c.blood_ins_pos = w.create("blood point", &s).self();
        c.air_strike_explosion = air_strike;
        c.health_dis_contrl = health_bar(s).self();
        s.add<message_spy>();
        return c;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    void run_for(float seconds) { steps(static_cast<int>(seconds / frame + 0.5f)); }
    int soldiers_alive() const { return static_cast<int>(w.find_all_with_tag("enemy_soldier").size()); }

    engine::world w;
    game::InGameGUI* gui = nullptr;
    engine::handle blood, air_strike, barrel;
};

}  // namespace enemies_test
