/*
 * Sells packs and armour for stored coins, both in the menu and over a mission. is_game_play, set
 * in start, decides whether time stops, which panel comes back and how play goes on. A purchase
 * runs from a buy method through pay_for to menu_util::pay, which takes the coins and runs the
 * item's own store writes together. After a success get_count_of_items reads the totals again and
 * refreshes the displays.
 */
#include "menus/store_selection.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"
#include "menus/purchase_meta.hpp"
#include "mission/GameManager.hpp"
#include "monetisation/AdEmpty.hpp"
#include "mission/mission_util.hpp"
#include "mission/show_values.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using mission_util::set_active;

const engine::message_table& store_selection::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&store_selection::buy_medic_pack>("buy_medic_pack"),
        receive<&store_selection::buy_air_strike_pack>("buy_air_strike_pack"),
        receive<&store_selection::buy_armour_pack>("buy_armour_pack"),
        receive<&store_selection::play_btn_pressed>("play_btn_pressed"),
        receive<&store_selection::back_pressed>("back_pressed"),
        receive<&store_selection::set_prev_panel>(msg::set_prev_panel),
        receive<&store_selection::get_count_of_items>("get_count_of_items"),
    };
    return table;
}

void store_selection::start() {
    // A Player in the world means a mission is on. on_enable stops time only once this is known,
    // so start stops it as well.
    is_game_play = w().find_with_tag(tag::Player) != nullptr;
    get_count_of_items();
    if (is_game_play) w().time().set_time_scale(0);
}

void store_selection::on_enable() {
    if (is_game_play) w().time().set_time_scale(0);
    get_count_of_items();
}

// Every way out hides this object, so time runs again without the buttons having to see to it.
void store_selection::on_disable() { w().time().set_time_scale(1); }

void store_selection::get_count_of_items() {
    auto& store = engine::store_of(w());
    total_coins = store.get_int("total_coins");
    total_medi_pack = store.get_int("medic_pack_count");
    total_air_strike_pack = store.get_int("air_strike_count");
    for (show_values* v : w().find_all_of_type<show_values>()) v->show();
    if (is_game_play) w().send_to_tagged(tag::store_item_controller, msg::calculate_variable_values, {}, true);
}

bool store_selection::pay_for(engine::handle button, const std::function<void(int items_in_pack)>& give) {
    engine::object* b = button.get();
    purchase_meta* meta = b ? b->get<purchase_meta>() : nullptr;
    // A button without purchase_meta ends here, before any coins are touched and without opening
    // nec_panel.
    if (!meta) {
        engine::log("store_selection: the pressed button carries no purchase_meta; nothing is bought");
        return false;
    }
    if (!menu_util::pay(w(), meta->price, [&] { give(meta->number_of_items); })) {
        set_active(nec_panel, true);
        // The panel is told to come back to this one, through the same message this class takes
        // for its own prev_panel.
        if (engine::object* packs = nec_panel.get()) packs->send(msg::set_prev_panel, owner().self());
        return false;
    }
    return true;
}

void store_selection::buy_pack(engine::handle button, const char* key) {
    auto& store = engine::store_of(w());
    // The pack is added to the stored count, not to the copy in the fields: 2 held and a pack of 5
    // store 7. The fields follow through get_count_of_items.
    if (pay_for(button, [&](int items) { store.set_int(key, store.get_int(key) + items); })) get_count_of_items();
    menu_util::click(w());
}

void store_selection::buy_medic_pack(engine::handle button) { buy_pack(button, "medic_pack_count"); }

void store_selection::buy_air_strike_pack(engine::handle button) { buy_pack(button, "air_strike_count"); }

void store_selection::buy_armour_pack(engine::handle button) {
    auto& store = engine::store_of(w());
    // Armour has no count, so the pack size is ignored and the two values are simply set; buying
    // it again stores the same state.
    const auto equip = [&](int) {
        store.set_int("armour_selected", 0);
        store.set_int("armour_equipped", 1);
    };
    if (pay_for(button, equip)) get_count_of_items();
    menu_util::click(w());
}

void store_selection::play_btn_pressed() {
    AdEmpty::ADShowNative_Static();
    engine::object* loading = loading_panel.get();
    GameManager* manager = w().find_of_type<GameManager>();
    // From the menu scene "1" is loaded, after an ended mission the active scene is loaded again,
    // and a running mission just gets its previous panel back.
    if (!is_game_play || (manager && manager->is_game_ended())) {
        if (!loading) engine::log("store_selection: no loading panel set; the mission cannot start");
        owner().set_active(false);
        if (loading) {
            // Shown before the message goes out, because loading_text clears its loaded flag when
            // enabled and must do so before its load begins.
            loading->set_active(true);
            if (is_game_play) loading->send(msg::start_loading_loaded);
            else loading->send(msg::start_loading, std::string_view("1"));
        }
    } else {
        set_active(prev_panel, true);
        owner().set_active(false);
    }
    menu_util::click(w());
}

void store_selection::set_prev_panel(engine::handle panel) { prev_panel = panel; }

void store_selection::back_pressed() {
    // In a mission the way back is whatever panel set_prev_panel last named, so the opener has to
    // send it first; in the menu it is the weapon selection.
    const engine::handle& back = is_game_play ? prev_panel : weapon_sel_panel;
    if (!back) engine::log("store_selection: no panel to go back to");
    set_active(back, true);
    owner().set_active(false);
    menu_util::click(w());
}

}  // namespace game
