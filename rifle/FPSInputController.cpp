/*
 * Passes the button messages on to the rifle holder found on the same object at creation; without
 * a holder a press does nothing.
 */
#include "rifle/FPSInputController.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void FPSInputController::awake() { gunHanddle = owner().get<GunHanddle>(); }

void FPSInputController::start() {
    engine::object* hud = w().find_with_tag(tag::ingamegui);
    // Without a HUD both references stay unset. The store handle is taken from the HUD once, here,
    // so a later change there is not picked up.
    if (!hud) return;
    gui_script = hud->get<InGameGUI>();
    if (InGameGUI* gui = gui_script.get()) store_script = gui->store_script;
}

void FPSInputController::shoot_pressed() {
    if (GunHanddle* holder = gunHanddle.get()) holder->Shoot();
}

void FPSInputController::zoom_pressed() {
    if (GunHanddle* holder = gunHanddle.get()) holder->Zoom();
}

void FPSInputController::hold_breath_pressed() {
    if (GunHanddle* holder = gunHanddle.get()) holder->hold_breath();
}

const engine::message_table& FPSInputController::message_table_of() {
    static const engine::message_table t{
        engine::receive<&FPSInputController::shoot_pressed>("shoot_pressed"),
        engine::receive<&FPSInputController::zoom_pressed>("zoom_pressed"),
        engine::receive<&FPSInputController::hold_breath_pressed>("hold_breath_pressed"),
    };
    return t;
}

}  // namespace game
