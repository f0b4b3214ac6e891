#pragma once
// Launches the golden bullet: the muzzle flash and the barrel stay behind at the rifle while
// the bullet sets off, with its firing and flying sounds.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class golden_bullet_starter : public engine::behaviour_of<golden_bullet_starter> {
public:
    static constexpr const char* type_name = "golden_bullet_starter";

    engine::handle barrel_obj;  // the barrel shown at launch
    engine::handle start_pos, end_pos;  // the glide's ends (start() is the first-frame hook)
    engine::handle muzzle;  // the muzzle flash
    float speed = 20;
    bool reached = false;

    static constexpr float muzzle_life = 1.0f;  // seconds of game time
    static constexpr float barrel_life = 0.5f;

    void on_enable() override;
    void start() override;
    void update() override;

private:
    void launch();
};

}  // namespace game
