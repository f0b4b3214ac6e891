/*
 * Keeps working copies of the stored counts and spends from them: each use lowers the field,
 * writes it to the store and refreshes the HUD. awake gives missing keys their first values before
 * start reads them, and calculate_variable_values reloads all three on request. bombard_enemies
 * places the jet and leaves the counting to consume_air_strike. The shield count is only loaded
 * and shown here.
 */
#include "survival/store_item_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {
constexpr const char* air_strike_key = "air_strike_count";
constexpr const char* medic_pack_key = "medic_pack_count";
constexpr const char* shield_key = "shield_count";
}  // namespace

const engine::message_table& store_item_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&store_item_controller::calculate_variable_values>(msg::calculate_variable_values),
        engine::receive<&store_item_controller::set_gui_values>("set_gui_values"),
        engine::receive<&store_item_controller::bombard_enemies>(msg::bombard_enemies),
        engine::receive<&store_item_controller::consume_air_strike>("consume_air_strike"),
        engine::receive<&store_item_controller::use_medic_kit>(msg::use_medic_kit),
    };
    return table;
}

void store_item_controller::awake() { set_player_prefs(); }

void store_item_controller::set_player_prefs() {
    auto& store = engine::store_of(w());
    // Tests for the key, not for a zero: a stored 0 means the item was used up and must not be
    // refilled.
    if (!store.has(air_strike_key)) store.set_int(air_strike_key, 1);
    if (!store.has(medic_pack_key)) store.set_int(medic_pack_key, 1);
    if (!store.has(shield_key)) store.set_int(shield_key, 0);
}

void store_item_controller::start() {
    calculate_variable_values();
    gui_script = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    // The load above ran before gui_script was looked up, so the counters are sent to the HUD
    // here.
    set_gui_values();
    player = mission_util::tagged(w(), tag::Player);
}

void store_item_controller::calculate_variable_values() {
    auto& store = engine::store_of(w());
    air_strike_count = store.get_int(air_strike_key, 0);
    medic_pack_count = store.get_int(medic_pack_key, 0);
    shield_count = store.get_int(shield_key, 0);
    if (gui_script) set_gui_values();
}

void store_item_controller::set_gui_values() {
    if (InGameGUI* gui = gui_script.get()) gui->set_items_gui_values(air_strike_count, medic_pack_count, shield_count);
}

void store_item_controller::use_medic_kit() {
    const engine::object* p = player.get();
    // Without a player the kit is kept, because there is nobody to heal.
    if (!p || medic_pack_count <= 0) return;
    p->send(msg::use_medic_kit);
    --medic_pack_count;
    engine::store_of(w()).set_int(medic_pack_key, medic_pack_count);
    set_gui_values();
}

void store_item_controller::bombard_enemies() {
    if (air_strike_count <= 0) return;
    // The point to fly over is the player's position, else the main camera's, else this default.
    engine::vec3 t{};
    if (const engine::object* p = w().find_with_tag(tag::Player)) t = p->position();
    else if (const engine::camera* cam = engine::camera::main()) t = cam->owner().position();
    if (const engine::object* original = jet.get()) {
        // The offset is along the world's axes: for a player at (100, 2, 50) the jet is placed at
        // (90, 0, 50).
        engine::object& made = w().instantiate(*original, t + engine::vec3{jet_offset_x, jet_offset_y, 0}, engine::quat::identity());
        // More than looks: air_strike_movement::start works out its line of flight from the jet's
        // rotation.
        made.look_at(t);
    } else {
        engine::log("store_item_controller: no jet template; the air strike is spent without a fly-by");
    }
    consume_air_strike();
}

void store_item_controller::consume_air_strike() {
    // Checked again although bombard_enemies has done so, because this method also answers a
    // message of its own. With nothing left the count stays at 0 and the HUD is still refreshed.
    if (air_strike_count > 0) {
        --air_strike_count;
        engine::store_of(w()).set_int(air_strike_key, air_strike_count);
    }
    set_gui_values();
}

}  // namespace game
