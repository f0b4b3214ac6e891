/*
 * Adds the coins of a "set_coins_value" message to the stored total, then sends "coins_increased"
 * towards the display of the active scene. At creation it turns the stored "ads_bought" mark into
 * the class-wide should_show_ads.
 */
#include "monetisation/purchase_succeeded.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& purchase_succeeded::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&purchase_succeeded::set_coins_value>("set_coins_value"),
        receive<&purchase_succeeded::ads_purchased_CB>("ads_purchased_CB"),
        receive<&purchase_succeeded::coins1PurchaseSuccessCb>("coins1PurchaseSuccessCb"),
        receive<&purchase_succeeded::coins2PurchaseSuccessCb>("coins2PurchaseSuccessCb"),
        receive<&purchase_succeeded::coins3PurchaseSuccessCb>("coins3PurchaseSuccessCb"),
        receive<&purchase_succeeded::coins4PurchaseSuccessCb>("coins4PurchaseSuccessCb"),
    };
    return table;
}

void purchase_succeeded::awake() {
    engine::progress_store& store = engine::store_of(w());
    if (!store.has("ads_bought")) store.set_int("ads_bought", 0);
    // Only a stored 1 turns advertising off; the 0 written above on a first run leaves it on.
    should_show_ads = store.get_int("ads_bought") != 1;
}

void purchase_succeeded::set_coins_value(int amount) {
    // Stored before the scene is told, so a listener that rereads the total finds the new one.
    mission_util::add_stored_coins(w(), amount);
    scene_no = w().scenes().active_index();
    // In a scene other than 0 or 1 the coins are still paid, but nobody is told.
    if (scene_no == 1) {
        if (engine::object* hud = w().find_with_tag(tag::ingamegui)) hud->send_optional(msg::coins_increased);
    } else if (scene_no == 0) {
        engine::camera* cam = engine::camera::main();
        if (cam) cam->owner().send_optional(msg::coins_increased);
        else engine::log("Camera not found");
    }
}

}  // namespace game
