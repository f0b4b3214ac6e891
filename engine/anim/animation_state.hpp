#pragma once
// One clip inside a clip player: where it stands (time and normalised time, wrapped by its
// wrap mode), how fast it runs, how much it counts in the mix, and whether it plays.

#include <string>

#include "engine/anim/anim_clip.hpp"

namespace engine {

class animation_state {
public:
    animation_state(std::string name, anim_clip_ptr clip);

    const std::string& name() const { return name_; }
    const anim_clip& clip() const { return *clip_; }
    const anim_clip_ptr& clip_ptr() const { return clip_; }
    float length() const { return clip_->length; }

    // Seconds into the clip. Loops read within [0, length); ping-pong runs back from the end.
    float time() const;
    void set_time(float seconds);
    // time / length: 0 at the start, 1 at the end.
    float normalized_time() const;
    void set_normalized_time(float t) { set_time(t * length()); }

    float speed = 1;  // 1 plays at the clip's pace; 0 holds; negative plays backwards
    wrap_mode wrap;   // from the clip; may be changed per state

    bool playing() const { return playing_; }
    float weight() const { return weight_; }
    // Sets the weight at once, ending any fade of this state.
    void set_weight(float w);

    // Used by the clip player.
    void start();                 // plays from where it stands
    void stop();                  // stops and rewinds
    void fade_to(float target, float seconds);  // target 0: stops once faded out
    void advance(float dt);
    bool fading() const { return fade_rate_ > 0; }

private:
    void advance_fade(float dt);

    std::string name_;
    anim_clip_ptr clip_;
    float raw_ = 0;  // unwrapped playhead, kept within one wrap period
    float weight_ = 0;
    float target_weight_ = 0;
    float fade_rate_ = 0;  // weight per second; 0: no fade
    bool playing_ = false;
    bool ended_ = false;  // a once clip reached its end this frame; it stops at the next
};

}  // namespace engine
