#pragma once
// A slider: a value between min and max, dragged by touch. While a finger that pressed the
// slider moves, the value follows the finger along the slider's own rectangle (a touch at the
// start edge is the minimum, at the far edge the maximum). A change of value sends each bound
// message, with the bound argument if the scene set one and with the new value (a float)
// otherwise, then runs the code callbacks. The optional fill and handle rectangles follow the
// value (the fill stretches from the start edge, the handle sits at the value).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/messages/binding.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

enum class slider_direction : std::uint8_t { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class slider : public behaviour_of<slider> {
public:
    static constexpr const char* type_name = "slider";

    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    slider_direction direction = slider_direction::left_to_right;
    bool interactable = true;
    std::vector<binding> on_value_changed;
    std::vector<std::function<void(float)>> callbacks;
    ref<rect_transform> fill_rect;
    ref<rect_transform> handle_rect;

    void bind(handle target, std::string_view operation) { on_value_changed.emplace_back(target, operation); }
    void bind(handle target, std::string_view operation, const message_arg& arg) { on_value_changed.emplace_back(target, operation, arg); }
    void add_callback(std::function<void(float)> f) { callbacks.push_back(std::move(f)); }

    float value() const { return value_; }
    // Clamped to [min, max] (and rounded for whole numbers); notifies only on a change.
    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized_value() const;
    void set_normalized_value(float t) { set_value(lerp(min_value, max_value, clamp01(t))); }

    // The interface pass: the value under `point` (draw-list pixels) within `area`.
    void drag_to(const screen_rect& area, vec2 point);
    void sync_visuals();

private:
    float constrain(float v) const;
    void notify();

    float value_ = 0;
};

}  // namespace engine
