/*
 * The sensitivity passes from the store through the slider to the static MouseLook::sensitivity,
 * and a slider change is stored first, then comes back through set_value, the same path enabling
 * and starting take.
 */
#include "rifle/sensitivity_value.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "mission/stored_values.hpp"
#include "rifle/MouseLook.hpp"

namespace game {

void sensitivity_value::on_enable() { set_value(); }

void sensitivity_value::start() { set_value(); }

void sensitivity_value::set_value() {
    engine::progress_store& store = engine::store_of(w());
    const float stored = stored_values::decimal(store, "sensitivity_value", key, first_run_value, lowest, highest);
    engine::slider* s = sen_slider.get();
    if (!s) {
        MouseLook::sensitivity = stored;
        return;
    }
    // Shown without notifying, so showing the value never writes it back.
    s->set_value_without_notify(stored / 2.0f);
    // Read back from the slider, so the aim matches what it holds: a stored 1 shows as 0.5 and
    // gives 1.
    MouseLook::sensitivity = 2.0f * s->value();
}

void sensitivity_value::on_slider_change() {
    engine::slider* s = sen_slider.get();
    if (!s) return;
    // A slider at 0 stores 0.1, and set_value then sets the slider to 0.05.
    engine::store_of(w()).set_float(key, std::clamp(2.0f * s->value(), lowest, highest));
    set_value();
}

const engine::message_table& sensitivity_value::message_table_of() {
    static const engine::message_table t{
        engine::receive<&sensitivity_value::set_value>("set_value"),
        engine::receive<&sensitivity_value::on_slider_change>("on_slider_change"),
    };
    return t;
}

}  // namespace game
