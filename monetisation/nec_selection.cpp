#include "monetisation/nec_selection.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "menus/language_changer.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"

namespace game {

const engine::message_table& nec_selection::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&nec_selection::buy_coins_pack_one>("buy_coins_pack_one"),
        receive<&nec_selection::buy_coins_pack_two>("buy_coins_pack_two"),
        receive<&nec_selection::buy_coins_pack_three>("buy_coins_pack_three"),
        receive<&nec_selection::buy_coins_pack_fourth>("buy_coins_pack_fourth"),
        receive<&nec_selection::buy_coins_pack_fifth>("buy_coins_pack_fifth"),
        receive<&nec_selection::ok_pressed>("ok_pressed"),
        receive<&nec_selection::set_prev_panel>(msg::set_prev_panel),
    };
    return table;
}

bool nec_selection::purchases_available() const {
    auto* bridge = w().service<engine::host_bridge>();
    return bridge && bridge->host().sells();
}

// Pack one is a reward video; the paid packs need a purchase service, and without one they read
// as not available and take no tap.
void nec_selection::show_packs() {
    const bool sold = purchases_available();
    for (std::size_t i = 0; i < pack_coins_text_fields.size() && i < coins_count.size(); ++i)
        mission_util::set_label(pack_coins_text_fields[i], coins_count[i]);
    for (std::size_t i = 0; i < pack_price_text_fields.size() && i < buy_prices.size(); ++i)
        mission_util::set_label(pack_price_text_fields[i],
                                language_changer::in_language(i == 0 || sold ? buy_prices[i] : not_sold));
    for (std::size_t i = 1; i < pack_buttons.size(); ++i) mission_util::set_active(pack_buttons[i], sold);
    if (!ads_obj) ads_obj = mission_util::tagged(w(), tag::ads_obj);
    // Only a purchase layer outside the game answers it, where there is one: no line for its absence.
    if (engine::object* ads = ads_obj.get()) ads->send_optional(msg::get_values_of_coins);
}

void nec_selection::start() {
    show_packs();
    // This lookup is unconditional, unlike the one in show_packs(): a handle set beforehand gives
    // way to whatever carries the tag at the first frame, and purchases are sent there.
    ads_obj = mission_util::tagged(w(), tag::ads_obj);
}

// The reward is granted through the panel's handle: a panel gone by the time the video ends
// still pays the coins, it only has no display to refresh.
void nec_selection::buy_coins_pack_one() {
    engine::world* world = &w();
    engine::ref<game::show_values> display = show_values;
    AdEmpty::offer_reward(pack_one_offer, [world, display] {
        engine::log_debug("加金币");
        engine::log_debug("pack one");
        mission_util::add_stored_coins(*world, pack_one_coins);
        if (game::show_values* shown = display.get()) shown->show();
    });
}

void nec_selection::ask_for_pack(const char* log_line, engine::name_id purchase) {
    engine::log_debug(log_line);
    if (!purchases_available()) return;
    if (engine::object* ads = ads_obj.get()) {
        ads->send(msg::get_callback_gameobject, owner().self());
        ads->send(purchase);
    }
}

void nec_selection::buy_coins_pack_two() { ask_for_pack("pack two", msg::buy_cash_pack_2); }
void nec_selection::buy_coins_pack_three() { ask_for_pack("pack three", msg::buy_cash_pack_3); }
void nec_selection::buy_coins_pack_fourth() { ask_for_pack("pack fourth", msg::buy_cash_pack_4); }
void nec_selection::buy_coins_pack_fifth() { ask_for_pack("pack fifth", msg::buy_cash_pack_5); }

void nec_selection::ok_pressed() {
    engine::object* menu = main_menu_panel.get();
    // adv_panel comes back only over a main menu that is really visible; when the panel was opened
    // from elsewhere, it just closes.
    if (menu && menu->active_in_hierarchy()) mission_util::set_active(adv_panel, true);
    owner().set_active(false);
}

void nec_selection::set_prev_panel(engine::handle panel) { prev_panel = panel; }

}  // namespace game
