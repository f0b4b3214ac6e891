#pragma once
// The clip player on an object: named clips, one of them the default, played, stopped and
// cross-faded by name. It runs in game time (the animation system advances it each frame), so
// a frozen game holds every pose. Clips are shared data; a template's copy shares them and
// keeps each state's speed and wrap.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/pose_blend.hpp"
#include "engine/anim/system_link.hpp"
#include "engine/core/behaviour.hpp"

namespace engine {

class animation : public behaviour_of<animation> {
public:
    static constexpr const char* type_name = "animation";

    animation() = default;
    explicit animation(std::vector<anim_clip_ptr> clips);
    animation(const animation& o);
    ~animation() override;

    // Settings.
    std::string default_clip;       // played by play(); the first clip added when left empty
    bool play_automatically = true;  // play the default clip when enabled
    bool animate_when_off_screen = false;  // the headless build animates everything anyway

    // Adds `clip` under its own name or `name`; a clip already under that name is replaced.
    void add_clip(anim_clip_ptr clip);
    void add_clip(anim_clip_ptr clip, std::string name);
    bool has_clip(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> clip_names() const;  // in the order they were added
    std::size_t clip_count() const { return states_.size(); }

    // Plays the clip at full weight and stops every other; a clip already playing goes on from
    // where it is. Unknown names are logged and change nothing.
    void play(std::string_view name);
    void play();  // the default clip
    // Fades `name` in and every other playing clip out over `fade_time` seconds; clips that
    // faded out stop.
    void cross_fade(std::string_view name, float fade_time = 0.3f);
    void stop();  // every clip; stopping rewinds
    void stop(std::string_view name);
    bool is_playing(std::string_view name) const;
    bool is_playing() const;

    // The state of a clip, or nullptr (logged) when there is none by that name.
    animation_state* state(std::string_view name);
    const animation_state* state(std::string_view name) const;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // The animation system's step: clips advance by `dt` seconds of game time and pose the object.
    void advance(float dt);
    void detach_from_system() { link_.detach(); }

private:
    animation_state* find(std::string_view name) const;
    animation_state* find_logged(std::string_view name, const char* what) const;

    std::vector<std::unique_ptr<animation_state>> states_;
    curve_bindings bindings_;
    pose_blend pose_;
    system_link link_;
};

}  // namespace engine
