/*
 * Puts a hint marker at the camera for each tagged soldier and hands every marker its target.
 * Messages drive it: custom_start and send_hint_effect both place markers, and stop_help switches
 * the whole object off.
 */
#include "menus/tut_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& tut_manager::message_table_of() {
    using engine::receive;
    static const engine::message_table t{
        receive<&tut_manager::custom_start>(msg::custom_start),
        receive<&tut_manager::send_hint_effect>(msg::send_hint_effect),
        receive<&tut_manager::stop_help>(msg::stop_help),
    };
    return t;
}

// Senders find the hints by their tag, whatever the scene named the object.
void tut_manager::awake() { owner().set_tag(tag::tut_manager); }

void tut_manager::send_hint_effect() {
    engine::object* camera = main_camera_obj.get();
    // The camera set on the object wins; the tagged main camera is the fallback.
    if (!camera) camera = w().find_with_tag(tag::MainCamera);
    engine::object* hint = enemy_hint_obj.get();
    if (!camera || !hint) {
        engine::log("tut_manager: no camera or no hint marker, no hints");
        return;
    }
    // The limit is inclusive: level 3 still gets markers, level 4 none.
    if (GameManager::current_level() > last_level_with_hints) return;
    // Works on the soldiers present at this moment; one that appears later gets no marker from
    // this call.
    for (const engine::handle& enemy : w().find_all_with_tag(tag::enemy_soldier)) {
        engine::object& marker = w().instantiate(*hint, camera->position(), engine::quat::identity());
        // The copy knows nothing of its soldier until this message, so each new marker needs its
        // own.
        marker.send(msg::get_enemy_obj, enemy);
    }
}

void tut_manager::stop_help() {
    should_show_help = false;
    owner().set_active(false);
}

}  // namespace game
