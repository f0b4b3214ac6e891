/*
 * Switches its object off in two independent cases: on Android before the release gate opens, and
 * on any platform once ads are removed. Nothing here switches the object back on.
 */
#include "monetisation/can_enable.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/store/store_service.hpp"
#include "monetisation/ads_calling.hpp"
#include "monetisation/read_date.hpp"

namespace game {

const engine::message_table& can_enable::message_table_of() {
    static const engine::message_table table{engine::receive<&can_enable::disable_obj>("disable_obj")};
    return table;
}

void can_enable::guard() {
    auto* app = w().service<engine::application>();
    bool android = app && app->platform() == engine::platform_kind::android;
    if (android && !is_remove_button && !read_date::dev_release) owner().set_active(false);
    disable_obj();
}

void can_enable::disable_obj() {
    // The class-wide flag is tested first, so the store is read only while that flag is false; a
    // missing key counts as 0.
    if (ads_calling::ads_removed || engine::store_of(w()).get_int("ads_removed", 0) == 1) owner().set_active(false);
}

}  // namespace game
