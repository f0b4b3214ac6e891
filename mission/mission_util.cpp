/*
 * Lets mission code switch panels, set labels, find tagged objects and add coins without checking
 * for absent objects itself.
 */
#include "mission/mission_util.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"

namespace game::mission_util {

void set_active(const engine::handle& panel, bool on) {
    if (engine::object* o = panel.get()) o->set_active(on);
}

void set_label(const engine::ref<engine::text>& label, std::string_view value) {
    if (engine::text* t = label.get()) t->set(value);
}

void set_label(const engine::ref<engine::text>& label, int value) { set_label(label, std::to_string(value)); }

engine::handle tagged(engine::world& w, engine::name_id tag) {
    engine::object* o = w.find_with_tag(tag);
    return o ? o->self() : engine::handle{};
}

void add_stored_coins(engine::world& w, int amount) {
    auto& store = engine::store_of(w);
    // Reads the stored total afresh, so the sum builds on the latest stored value and not on a
    // count some label still holds.
    store.set_int("total_coins", store.get_int("total_coins") + amount);
}

}  // namespace game::mission_util
