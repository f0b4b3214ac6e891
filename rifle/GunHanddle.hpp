#pragma once
// The rifle holder on the player: owns the rifle models, keeps exactly the selected one active
// and is the entry point of the fire, zoom and reload controls.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/render/camera.hpp"
#include "rifle/Gun.hpp"

namespace game {

class GunHanddle : public engine::behaviour_of<GunHanddle> {
public:
    static constexpr const char* type_name = "GunHanddle";

    engine::ref<engine::camera> FPScamera;
    // Indexed by the rifle's number: entry 0 is unused. Filled on the first frame when empty.
    std::vector<engine::ref<Gun>> Guns;
    static constexpr int first_rifle = 1;
    int GunIndex = first_rifle;
    engine::ref<Gun> CurrentGun;
    engine::ref<Gun> hidden_gun;  // put away by a bird's strike, until its effect ends

    void start() override;

    void SwitchGun(int index);
    void SwitchGun();  // the next rifle, wrapping to rifle 1
    void Shoot();
    void Zoom();
    void Reload();
    void ZoomAdjust(int delta);
    void HoldBreath(float noiseMult);
    void hold_breath();  // the HOLD BREATH control, to the active rifle's view
    // A bird's strike puts the rifle away; the end of its effect brings the same one back.
    void hide_gun();
    void show_gun();

    static const engine::message_table& message_table_of();
};

}  // namespace game
