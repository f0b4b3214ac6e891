#pragma once
// The golden bullet's flight: the kill-cam that plays the shot at the last soldier. The game
// slows to half speed and eases toward a tenth while the bullet crosses from the rifle to the
// hit point with its camera; on arrival the target dies, time returns to normal and the camera
// flies back to the player. The class-wide flag is true while a kill-cam runs: enemies read it
// to hold still and hold their fire.

#include "engine/anim/animation.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class golden_effect_controller : public engine::behaviour_of<golden_effect_controller> {
public:
    static constexpr const char* type_name = "golden_effect_controller";

    static inline bool is_golden_bullet = false;
    // Kill-cams started since the mission began (the mission's report counts them).
    static inline int kill_cams = 0;

    engine::handle cam_object;  // the effect camera, a child of the bullet with the clip "cam_anim1"
    float speed_of_bullet = 200;
    engine::vec3 final_target{};
    engine::handle final_gb;
    float bullet_damage_value = 10;
    bool start_movement = false;
    engine::handle zoom_panel;
    engine::ref<engine::animation> cam_anim;
    float speed_lerper = 0;
    float time_of_lerper = 0.25f;  // seconds of game time
    engine::vec3 start_position{};
    bool arrived = false;  // the end of the flight has run

    static constexpr const char* cam_clip = "cam_anim1";
    static constexpr float clip_to_flight = 14.5f;  // clip seconds per second of flight
    static constexpr float cam_clip_speed = 2.5f;
    static constexpr float launch_scale = 0.5f;
    static constexpr float slowest_scale = 0.1f;
    static constexpr float easing_rate = 0.5f;  // time scale per second of game time
    static constexpr float kill_damage = 10000;

    void awake() override;
    void start() override;
    void update() override;

    void set_final_target(engine::vec3 target);
    void set_final_gb(engine::handle target);
    void start_moving();
    // The player skips the flight: it ends now as it would on arrival, at most once.
    void skip();

    static const engine::message_table& message_table_of();

private:
    void arrive();
};

}  // namespace game
