/*
 * Keeps no on/off flag of its own: the flip and the look both ask the store, so they follow
 * whatever was last written under the key.
 */
#include "menus/setting_switch.hpp"

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"

namespace game {

const engine::message_table& setting_switch::message_table_of() {
    static const engine::message_table t{engine::receive<&setting_switch::flip_setting>("flip_setting")};
    return t;
}

bool setting_switch::on() const {
    const engine::progress_store& store = engine::store_of(w());
    // Just 1 or the exact text "yes" counts as on; a stored 2 or "Yes" reads as off, and the next
    // flip turns it on.
    return as_number ? store.get_int(key, 0) == 1 : store.get_text(key, first_run) == "yes";
}

void setting_switch::flip_setting() {
    menu_util::click(w());
    engine::progress_store& store = engine::store_of(w());
    bool now_on = !on();
    if (as_number)
        store.set_int(key, now_on ? 1 : 0);
    else
        store.set_text(key, now_on ? "yes" : "no");
    // Must follow the write, since show() reads the store again.
    show();
}

void setting_switch::show() {
    if (auto* face = owner().get<engine::image>()) face->set_texture(on() ? image_1 : image_2);
}

}  // namespace game
