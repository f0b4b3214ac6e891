#pragma once
// The aim-sensitivity slider of the settings panel. The store keeps the sensitivity under
// "sen_value" (0.1 to 2); the slider shows half of it.

#include "engine/core/behaviour.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class sensitivity_value : public engine::behaviour_of<sensitivity_value> {
public:
    static constexpr const char* type_name = "sensitivity_value";

    static constexpr const char* key = "sen_value";
    static constexpr float first_run_value = 1.0f;
    static constexpr float lowest = 0.1f, highest = 2.0f;

    engine::ref<engine::slider> sen_slider;

    void on_enable() override;
    void start() override;

    // Shows the stored sensitivity (storing 1 on the first run) and makes it the aim's.
    void set_value();
    // Stores twice the slider's value, within 0.1 to 2.
    void on_slider_change();

    static const engine::message_table& message_table_of();
};

}  // namespace game
