/*
 * Paints a mute toggle from the stored text, at start and on each swap message. It never writes
 * the store, so a sender has to store the new value before it sends the swap.
 */
#include "menus/sprite_switch.hpp"

#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& sprite_switch::message_table_of() {
    using engine::receive;
    static const engine::message_table t{
        receive<&sprite_switch::sprite_swap>(msg::sprite_swap),
        receive<&sprite_switch::sprite_swap2>(msg::sprite_swap2),
    };
    return t;
}

void sprite_switch::start() {
    image_com = owner().get<engine::image>();
    set_from("Music");
    set_from(start_key.c_str());
}

void sprite_switch::set_from(const char* key) {
    // Covers an owner without an image, and a swap that arrives before start() has looked the
    // image up.
    if (!image_com) return;
    bool muted = engine::store_of(w()).get_text(key, "no") == "yes";
    image_com->set_texture(muted ? image_2 : image_1);
}

}  // namespace game
