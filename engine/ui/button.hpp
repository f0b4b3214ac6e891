#pragma once
// A button: a tap that begins on it and is released on it clicks it. A click sends each bound
// message (target object, operation name, optional argument set in the scene) and then runs
// the code callbacks. While a finger holds it, its image is tinted with the pressed colour.
// A button that is not interactable swallows taps and shows the disabled colour.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/binding.hpp"

namespace engine {

class button : public behaviour_of<button> {
public:
    static constexpr const char* type_name = "button";

    bool interactable = true;
    std::vector<binding> on_click;
    std::vector<std::function<void()>> callbacks;
    color normal_color = color::white();
    color pressed_color{0.78f, 0.78f, 0.78f, 1.0f};
    color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

    void bind(handle target, std::string_view operation) { on_click.emplace_back(target, operation); }
    void bind(handle target, std::string_view operation, const message_arg& arg) { on_click.emplace_back(target, operation, arg); }
    void add_callback(std::function<void()> f) { callbacks.push_back(std::move(f)); }

    // Runs the click (bindings, then callbacks) if the button is interactable and live.
    void click();

    bool pressed() const { return pressed_; }
    void set_pressed(bool on) { pressed_ = on; }  // the interface pass keeps this
    // Multiplies the colour of the button's own image.
    color current_tint() const;

private:
    bool pressed_ = false;
};

}  // namespace engine
