/*
 * Gives mission tests a world with a store, a camera and, on request, a complete HUD, and lets
 * them see what the mission sends. The constructor clears the static state and prepares the world;
 * start_hud then builds the HUD and sets gui and gm, which are null until that call. Tests drive
 * the mission by sending messages, calling the HUD or stepping frames. Messages that reach a
 * recorder land in one static list, which tests read back by name.
 */
#pragma once
// A small mission scene built in code: the HUD object ("ingamegui") with its panels and labels,
// a main camera, and a recorder behaviour that notes the messages the mission sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_access.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/text.hpp"
#include "enemies/enemy_spawner.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_hooks.hpp"
#include "monetisation/read_date.hpp"

namespace mission_test {

using namespace engine::literals;

// One received message. Fields the message has no argument for keep their defaults; where is the
// receiver's position on arrival, and arg_obj is a handle passed as the argument.
struct note {
    std::string op;
    int value = 0;
    std::string text;
    engine::vec3 where{};
    engine::handle arg_obj;
};

// Notes every mission message it receives, in one list shared by all copies.
class recorder : public engine::behaviour_of<recorder> {
public:
    static constexpr const char* type_name = "recorder";
    // Static, so the notes outlive the world that produced them; reset_mission_statics empties the
    // list before the next test.
    static inline std::vector<note> notes;

    // A message is noted only if it is listed here. Its handler passes add the same spelling,
    // which is what lets of() look notes up by message name; a new message needs both.
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&recorder::my_spawn_id>("my_spawn_id"),
            engine::receive<&recorder::set_spawn_id>("set_spawn_id"),
            engine::receive<&recorder::start_shooting>("start_shooting"),
            engine::receive<&recorder::start_loading>("start_loading"),
            engine::receive<&recorder::start_loading_loaded>("start_loading_loaded"),
            engine::receive<&recorder::set_prev_panel>("set_prev_panel"),
            engine::receive<&recorder::play_click_sound>("play_click_sound"),
            engine::receive<&recorder::custom_start>("custom_start"),
            engine::receive<&recorder::play_kill_them_all>("play_kill_them_all"),
            engine::receive<&recorder::play_wave_sound>("play_wave_sound"),
            engine::receive<&recorder::play_mission_accomplished>("play_mission_accomplished"),
            engine::receive<&recorder::play_generic_mission_fail>("play_generic_mission_fail"),
            engine::receive<&recorder::start_ad>("start_ad"),
            engine::receive<&recorder::bombard_enemies>("bombard_enemies"),
        };
        return table;
    }
    // The position is copied at this moment, so moving the object later does not alter the note.
    void add(std::string op, int v = 0, std::string t = {}, engine::handle h = {}) {
        notes.push_back({std::move(op), v, std::move(t), owner().position(), h});
    }
    void my_spawn_id(int i) { add("my_spawn_id", i); }
    void set_spawn_id(int i) { add("set_spawn_id", i); }
    void start_shooting() { add("start_shooting"); }
    // The view is copied into a string because the note is kept after the call, when the sender's
    // text may be gone.
    void start_loading(std::string_view scene) { add("start_loading", 0, std::string(scene)); }
    void start_loading_loaded() { add("start_loading_loaded"); }
    void set_prev_panel(engine::handle h) { add("set_prev_panel", 0, {}, h); }
    void play_click_sound() { add("play_click_sound"); }
    void custom_start() { add("custom_start"); }
    void play_kill_them_all() { add("play_kill_them_all"); }
    void play_wave_sound() { add("play_wave_sound"); }
    void play_mission_accomplished() { add("play_mission_accomplished"); }
    void play_generic_mission_fail() { add("play_generic_mission_fail"); }
    void start_ad() { add("start_ad"); }
    void bombard_enemies() { add("bombard_enemies"); }

    // Returns copies in order of arrival, from all recorders together; a test that must tell
    // receivers apart has to use where or the arguments.
    static std::vector<note> of(std::string_view op) {
        std::vector<note> out;
        for (const auto& n : notes)
            if (n.op == op) out.push_back(n);
        return out;
    }
};

// These values are static and would otherwise carry over from one test to the next in the same
// process. A new static that the mission changes needs a line here too.
inline void reset_mission_statics() {
    game::GameManager::level_no = 0;
    game::GameManager::soldier_killed = 0;
    game::GameManager::heli_destroyed = 0;
    game::GameManager::humvee_destroyed = 0;
    game::GameManager::waves_completed = false;
    game::GameManager::shots_missed = 0;
    // 1, not 0: the rating test relies on this start for which ends are even turns.
    game::InGameGUI::rate_us_iterator = 1;
    game::enemy_spawner::max_rockets = 0;
    game::read_date::dev_release = false;
    game::mission_hooks::set_make_weapon_selection = {};
    recorder::notes.clear();
    engine::log_control::clear();
}

class mission_scene : public ::testing::Test {
protected:
    // At 60 frames a second run_for(0.2f) steps 12 frames. The half added there rounds to the
    // nearest frame, so a quotient a hair under 12 is not cut to 11.
    static constexpr float frame = 1.0f / 60;

    // The statics are cleared before anything is put in the world. The seed is fixed by default,
    // so random draws repeat from run to run.
    explicit mission_scene(std::uint64_t seed = 1) : w(seed) {
        reset_mission_statics();
        w.add_service<engine::store_service>();
        engine::object& cam = w.create("Main Camera");
        cam.set_tag("MainCamera");
        cam.add<recorder>();
    }

    engine::progress_store& store() { return engine::store_of(w); }

    // The tag must be the one the mission looks for, and the object must exist before the message
    // is sent, or nothing is noted.
    engine::object& tagged_recorder(std::string name, std::string_view tag) {
        engine::object& o = w.create(std::move(name));
        o.set_tag(tag);
        o.add<recorder>();
        return o;
    }

    // The HUD object with GameManager beside InGameGUI, every panel and label filled in.
    game::InGameGUI& make_hud() {
        engine::object& o = w.create("HUD");
        o.set_tag("ingamegui");
        auto& g = o.add<game::InGameGUI>();
        for (auto* p : {&g.loading_obj, &g.store_panel, &g.ingame_penel, &g.pause_panel, &g.level_success_panel,
                        &g.level_fail_panel, &g.rate_us_panel, &g.scrath_panel, &g.share_us_panel,
                        &g.share_added_coins, &g.doubled_panel, &g.armour_label})
            *p = w.create("panel", &o).self();
        // The loading and store panels get recorders so that messages sent to them can be checked.
        g.loading_obj->add<recorder>();
        g.store_panel->add<recorder>();
        // Both result panels start hidden, so finding one active shows that the end of the mission
        // turned it on.
        g.level_success_panel->set_active(false);
        g.level_fail_panel->set_active(false);
        for (auto* l : {&g.air_strike_count, &g.medi_kit_count, &g.health_value_count, &g.enemies_killed_count,
                        &g.armour_value_count, &g.double_coins_text, &g.game_end_total_coins,
                        &g.game_end_enimies_killed_count, &g.game_end_stars})
            *l = &w.create("label", &o).add<engine::text>();
        // Added last, when the HUD's panels and labels are already in place.
        gm = &o.add<game::GameManager>();
        gui = &g;
        return g;
    }

    // The HUD made in one batch, then its first frame (the mission counters reset).
    void start_hud() {
        // InGameGUI is added before its panels and labels exist; the batch stays open until
        // make_hud has filled them in.
        engine::world_access::begin_batch(w);
        make_hud();
        engine::world_access::end_batch(w);
        steps(1);
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    // Frames until `seconds` of game time have passed (time scale 1).
    void run_for(float seconds) { steps(static_cast<int>(seconds / frame + 0.5f)); }

    engine::world w;
    // Both pointers refer to behaviours on the HUD object in w and must not be used after that
    // object is destroyed.
    game::InGameGUI* gui = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace mission_test
