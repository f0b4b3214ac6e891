#pragma once
// Materials are plain values: copy one to share its settings, change a renderer's own copy to
// change just that renderer. A material has a main colour, named colour properties (such as
// "_TintColor", which multiplies the colour), a main texture known by name, and may be one of
// the procedural skies.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/names.hpp"

namespace engine {

// The procedural skies the renderer can draw (a gradient dome with a sun or moon glow).
enum class sky_preset : std::int8_t { none = -1, clear_noon, dusk, overcast, night, desert_haze, snow, count };

std::string_view sky_preset_name(sky_preset p);
sky_preset find_sky_preset(std::string_view name);  // none when unknown

class material {
public:
    material() = default;
    explicit material(color c) : color_(c) {}
    static material sky(sky_preset p);
    static material sky(std::string_view preset_name);  // unknown name: a log line, clear noon

    std::string name;

    const color& main_color() const { return color_; }
    void set_main_color(color c) { color_ = c; }

    // "_Color" is the main colour; "_TintColor" multiplies it (white by default). Reading a
    // property never set gives white.
    void set_color(std::string_view property, color c);
    color get_color(std::string_view property) const;
    bool has_property(std::string_view property) const;

    name_id main_texture() const { return texture_; }
    void set_main_texture(std::string_view texture_name) { texture_ = texture_name.empty() ? name_id{} : intern(texture_name); }
    void set_main_texture(name_id texture) { texture_ = texture; }

    sky_preset sky_kind() const { return sky_; }
    bool is_sky() const { return sky_ != sky_preset::none; }

    // What the renderer draws: colour x tint, alpha included.
    color final_color() const;
    bool transparent() const { return final_color().a < 0.999f; }

private:
    color color_ = color::white();
    color tint_ = color::white();
    std::vector<std::pair<name_id, color>> extra_;  // other named colours
    name_id texture_{};
    sky_preset sky_ = sky_preset::none;
};

}  // namespace engine
