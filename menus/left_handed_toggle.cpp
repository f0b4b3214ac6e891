/*
 * Flips the stored setting on each click and shows the matching picture. The state is kept in the
 * store alone, so a click works out the new value from there.
 */
#include "menus/left_handed_toggle.hpp"

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"

namespace game {

const engine::message_table& left_handed_toggle::message_table_of() {
    using engine::receive;
    static const engine::message_table t{
        receive<&left_handed_toggle::left_handed_clicked>(clicked_op),
    };
    return t;
}

void left_handed_toggle::start() {
    image_com = owner().get<engine::image>();
    show(chosen(engine::store_of(w())));
}

void left_handed_toggle::left_handed_clicked() {
    menu_util::click(w());
    engine::progress_store& store = engine::store_of(w());
    // Only 1 counts as on, so a stored 2 reads as off and the next click makes it 1.
    bool on = !chosen(store);
    store.set_int(key, on ? 1 : 0);
    show(on);
}

void left_handed_toggle::show(bool on) {
    if (image_com) image_com->set_texture(on ? image_on : image_off);
}

}  // namespace game
