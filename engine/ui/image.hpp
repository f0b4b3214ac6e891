#pragma once
// A picture on a canvas: a flat colour, or a texture known to the renderer by name, tinted by
// the colour; optionally only partly shown (fill method and amount: health bars, loading bar).

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class image : public behaviour_of<image> {
public:
    static constexpr const char* type_name = "image";

    color tint = color::white();
    name_id texture{};  // empty: a flat colour
    fill_method fill = fill_method::none;
    float fill_amount = 1.0f;  // 0..1
    bool fill_origin_reverse = false;
    bool raycast_target = true;  // takes touches (and hides what lies beneath from them)

    void set_texture(std::string_view name) { texture = name.empty() ? name_id{} : intern(name); }
    void set_fill_amount(float amount) { fill_amount = clamp01(amount); }
};

}  // namespace engine
