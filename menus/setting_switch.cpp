#include "menus/setting_switch.hpp"

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"

namespace game {

const engine::message_table& setting_switch::message_table_of() {
    static const engine::message_table t{engine::receive<&setting_switch::flip_setting>("flip_setting")};
    return t;
}

bool setting_switch::on() const { return engine::store_of(w()).get_text(key, first_run) == "yes"; }

void setting_switch::flip_setting() {
    menu_util::click(w());
    engine::store_of(w()).set_text(key, on() ? "no" : "yes");
    show();
}

void setting_switch::show() {
    if (auto* face = owner().get<engine::image>()) face->set_texture(on() ? image_1 : image_2);
}

}  // namespace game
