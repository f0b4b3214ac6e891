#pragma once
// A panel or picture that pops up each time it is shown: it starts at a small uniform scale and
// eases toward its final scale along a curve, also while the game is paused (then by a fixed
// step a frame), optionally timed to a hit sound; at the end it shows its follow-up objects.
// A sound-tied pop-up keeps its clip's timing when sound is muted: it plays nothing, but takes
// the clip's length, so it looks the same heard or not.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class popup_scaling : public engine::behaviour_of<popup_scaling> {
public:
    static constexpr const char* type_name = "popup_scaling";
    static constexpr float paused_time_scale = 0.1f;  // at or below it the game counts as paused
    static constexpr float paused_step = 0.03f;       // progress a frame while paused
    static constexpr float end_effect_at = 0.3f;      // progress of a sound-tied pop-up's end effect

    // The easing curve as points (progress, blend) in rising progress, joined by straight lines.
    std::vector<engine::vec2> curve{{0, 0}, {1, 1}};
    float speed = 1;
    float incrementStep = 0;
    bool QuickSlideOnEnable = true;
    bool first_time = true;
    std::vector<engine::handle> next_obj;
    bool once = false;
    float initial_scale_factor = 0.5f, final_scale_factor = 1;
    bool is_sound_depended = false;
    engine::clip_ptr hit_sound;
    float sound_time = 0;
    engine::handle sound_end_effect;
    float instantiate_z_pos = -22;
    // Kept from the sliding pop-up it grew from; the scaling does not use them.
    engine::vec3 targetToReach, currentPosition, quickSlideDistance{-200, 0, 0}, start_scale, final_scale;

    void on_enable() override;
    void start() override;
    void update() override;

    float curve_at(float progress) const;

private:
    void begin();
    void ease();
    void advance(float dt);
};

}  // namespace game
