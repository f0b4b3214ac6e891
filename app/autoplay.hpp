#pragma once
// The built-in player: aims at the soldier in sight nearest the middle of the view through the
// same touch path as a person (drags on the view, the zoom button, the slider) and fires until
// the mission ends, letting the fire button go only while the rifle's ray meets him; through the
// scope it holds its breath (the HOLD BREATH button) as the crosshair comes onto him.
// Against a vehicle in sight it raises the rocket launcher (the weapon-change button), holds
// the sight on it and fires with the fire button; it spends a medic kit when badly hurt and an
// air strike when the fight turns against it (autoplay_support.cpp).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/finger.hpp"
#include "app/mission_view.hpp"
#include "engine/core/handle.hpp"

namespace game {
class FPSController;
class Gun;
class InGameGUI;
}

namespace app {

class autoplay {
public:
    explicit autoplay(engine::world& w) : world_(w), view_(w), finger_(w, [] {}) {}
    // Injects this frame's touches; call once before each frame.
    void act();
    // One frame of turning toward `target` by drags, without firing; true once the rifle's
    // shot would meet him. `lift` ends the drag.
    bool aim_at(engine::object& target);
    void lift() { finger_.lift(); }
    // A point of `target` the rifle's shot from the eye reaches with nothing in between: his
    // chest, hips or head, best first.
    bool sees(engine::object& target, engine::vec3& point) const;
    // The same, or a point that only shows beside his cover.
    bool glimpses(engine::object& target, engine::vec3& point) const;

private:
    // What the eye makes of one soldier, kept from frame to frame: each frame he is asked about
    // costs one ray, at the next of his points in turn, and every choice of that frame shares it.
    struct sight {
        std::uint64_t frame = ~0ull;  // when he was last looked at
        int clear = -1;               // his best point the shot was seen to reach, -1 none
        int probe = 0;                // the point the next look goes to
    };
    // The index of `target`'s best point in `points` (his aimed points, then his glimpsed ones)
    // as far as the eye knows this frame; -1 when none shows.
    int clear_point(engine::object& target, const std::vector<engine::vec3>& points) const;
    bool sees_point(engine::object& target, bool glimpsed_too, engine::vec3& point) const;
    bool release_pending_button();
    void finish_fire();
    void press(const engine::object& button);
    bool set_up_zoom();
    struct sighting {
        engine::object* who = nullptr;
        engine::vec3 point{};  // where he is aimed at
        int rank = -1;         // 2 a soldier in sight, 1 a bird in sight, 0 hidden
    };
    engine::object* pick_target();
    engine::object* follow_or_switch(engine::object& kept);
    engine::object* contract_target() const;
    sighting nearest_in_sight() const;
    engine::object* settle_on(const sighting& s);
    engine::object* nearest_diving_bird() const;
    engine::object* barrel_worth_a_shot() const;
    engine::object* take_target(engine::object& target);
    bool crosshair_on(const engine::object& target) const;
    game::Gun* active_gun() const;
    void aim_and_fire(engine::object& target);
    bool hold_breath(const engine::object& target);
    game::FPSController* view_controller();
    void steer(const engine::vec3& point);
    engine::vec3 aim_point(const engine::object& target);
    // autoplay_support.cpp
    bool use_consumables(const game::InGameGUI& hud);
    bool fight_vehicles(const game::InGameGUI& hud);
    engine::object* pick_vehicle();
    bool rocket_in_flight() const;
    bool press_named(const char* name);

    engine::world& world_;
    mission_view view_;
    finger finger_;
    engine::handle target_;
    engine::vec3 target_offset_{};  // the point aimed at, from the target's feet: it walks with him
    engine::vec3 last_seen_at_{};   // the target's feet a frame ago
    engine::vec2 pressed_at_{};
    bool button_down_ = false;
    bool fire_down_ = false;      // the fire button is held: it is let go on a clear ray only
    int hidden_frames_ = 0;       // frames the held target has not been seen
    int zoom_stage_ = 0;
    int jitter_ = 1;
    engine::vec2 correction_{};  // degrees added to the look angles
    engine::handle vehicle_;     // the vehicle the launcher is held on
    int vehicle_frames_ = 0;     // frames spent on it
    int consumable_wait_ = 0;    // frames before the next medic kit or air strike
    mutable std::unordered_map<std::uint64_t, sight> sights_;  // by the soldier's handle
    engine::handle view_controller_;
    mutable game::Gun* gun_ = nullptr;  // the rifle in hand in frame gun_frame_
    mutable std::uint64_t gun_frame_ = ~0ull;
};

}  // namespace app
