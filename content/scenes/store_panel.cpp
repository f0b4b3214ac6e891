#include "content/scenes/store_panel.hpp"

#include <string>

#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/purchase_meta.hpp"
#include "menus/store_selection.hpp"
#include "mission/show_values.hpp"
#include "monetisation/can_enable.hpp"
#include "monetisation/nec_selection.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color backdrop{0.04f, 0.07f, 0.05f, 1};
const engine::color card{0.15f, 0.2f, 0.15f, 0.95f};
const engine::color strip_tint{0.02f, 0.03f, 0.05f, 1};
const vec2 small_button{180, 60};

// What the store sells: the pack's caption, its size and price, what it is, and the buy
// operation.
struct offer {
    const char* name;
    const char* caption;
    int items;
    int price;
    const char* buy;
    // Read only when shows_count is true; the armour row's coins value is therefore never used.
    game::value_type count;  // the stored count shown beside the offer
    bool shows_count;
};

// The x1 and x3 rows of a kind share one buy operation and differ in items and price. Only the x1
// row shows the owned count, so the number isn't repeated.
constexpr offer offers[] = {
    {"medic_kit_offer", "MEDIC KIT x1", 1, 40, "buy_medic_pack", game::value_type::medic, true},
    {"medic_kits_offer", "MEDIC KIT x3", 3, 100, "buy_medic_pack", game::value_type::medic, false},
    {"air_strike_offer", "AIR STRIKE x1", 1, 60, "buy_air_strike_pack", game::value_type::airstrike, true},
    {"air_strikes_offer", "AIR STRIKE x3", 3, 150, "buy_air_strike_pack", game::value_type::airstrike, false},
    {"armour_offer", "ARMOUR", 1, 80, "buy_armour_pack", game::value_type::coins, false},
};

void build_offer(engine::world& w, object& p, const offer& o, float y, const object& store) {
    object& row = rect(w, p, o.name, centre, {0, y}, {760, 78});
    row.add<engine::image>().tint = card;
    label(w, row, "caption", left, {20, 0}, {300, 60}, o.caption, 30);
    if (o.shows_count) {
        label(w, row, "owned_caption", left, {330, 0}, {90, 50}, "OWNED", 20);
        auto& have = label(w, row, "owned", left, {420, 0}, {60, 50}, "0", 26);
        auto& shown = have.owner().add<game::show_values>();
        shown.type = o.count;
        shown.text = &have;
    }
    auto& price = label(w, row, "price", right, {-190, 0}, {100, 60}, "", 30);
    auto& buy = kit::button(w, row, "buy_btn", right, {-20, 0}, {160, 64}, "BUY");
    auto& meta = buy.owner().add<game::purchase_meta>();
    meta.number_of_items = o.items;
    meta.price = o.price;
    meta.text_label = &price;
    buy.bind(store.self(), o.buy, buy.owner().self());
}

// A panel over the others: an opaque backing below the header strip, so nothing of what it covers
// reads through and the one balance stays in its header place. Without a header in the scene (the
// mission) the panel carries the strip with the balance itself.
object& covering_panel(engine::world& w, object& canvas, std::string name, bool own_header) {
    object& p = panel(w, canvas, std::move(name));
    object& backing = w.create("backing", &p);
    backing.add<engine::rect_transform>().stretch(0, 0, 0, header_height);
    backing.add<engine::image>().tint = backdrop;
    if (own_header) {
        object& strip = rect(w, p, "header_strip", top, {}, {1280, header_height});
        strip.add<engine::image>().tint = strip_tint;
        coin_balance(w, strip);
    }
    return p;
}

engine::handle build_coin_packs(engine::world& w, object& canvas, engine::handle main_menu_panel, engine::handle adv_panel,
                                bool own_header) {
    object& packs = covering_panel(w, canvas, "nec_panel", own_header);
    auto& nec = packs.add<game::nec_selection>();
    nec.main_menu_panel = main_menu_panel;
    nec.adv_panel = adv_panel;
    label(w, packs, "title", top, {0, -110}, {700, 70}, "COIN PACKS", 44);
    static constexpr const char* ops[] = {"buy_coins_pack_one", "buy_coins_pack_two", "buy_coins_pack_three",
                                          "buy_coins_pack_fourth", "buy_coins_pack_fifth"};
    nec.coins_count = {5000, 10000, 25000, 60000, 150000};
    nec.buy_prices = {"FREE", "$0.99", "$1.99", "$3.99", "$7.99"};
    for (int i = 0; i < 5; ++i) {
        object& row = rect(w, packs, "coin_pack_" + std::to_string(i + 1), centre, {0, 150 - 88.0f * i}, {700, 78});
        row.add<engine::image>().tint = card;
        nec.pack_coins_text_fields.emplace_back(&label(w, row, "coins", left, {20, 0}, {260, 60}, "", 32));
        nec.pack_price_text_fields.emplace_back(&label(w, row, "price", right, {-200, 0}, {140, 60}, "", 30));
        auto& buy = kit::button(w, row, "buy_btn", right, {-20, 0}, {160, 64}, i == 0 ? "WATCH" : "BUY", packs.self(), ops[i]);
        if (i == 0) buy.owner().add<game::can_enable>();  // the reward video waits for the release date
        nec.pack_buttons.push_back(buy.owner().self());
    }
    kit::button(w, packs, "ok_btn", bottom_right, {-30, 30}, small_button, "OK", packs.self(), "ok_pressed");
    packs.set_active(false);
    return packs.self();
}

}  // namespace

// The balance reads from just right of its coin, so a long number grows away from the coin (and
// shrinks to its place past seven digits) instead of running under it.
engine::text& coin_balance(engine::world& w, object& strip) {
    picture(w, strip, "coin_icon", right, {-230, 0}, {40, 40}, {1.0f, 0.8f, 0.2f, 1});
    auto& coins = label(w, strip, "total_coins", right, {-80, 0}, {140, 60}, "0", 34);
    coins.align = engine::text_align::left;
    coins.fit_share = 1.0f;
    coins.owner().add<game::show_values>().text = &coins;
    return coins;
}

store_pieces build_item_store(engine::world& w, object& canvas, engine::handle back, engine::handle main_menu_panel,
                              engine::handle adv_panel) {
    store_pieces out;
    const bool own_header = !back;  // the menus' header stays over the store; the mission has none
    object& p = covering_panel(w, canvas, "store_panel", own_header);
    auto& store = p.add<game::store_selection>();
    store.weapon_sel_panel = back;
    label(w, p, "title", top, {0, -110}, {700, 70}, "STORE", 44);
    float y = 150;
    for (const offer& o : offers) {
        build_offer(w, p, o, y, p);
        y -= 88;
    }
    kit::button(w, p, "play_btn", bottom_right, {-30, 30}, small_button, "PLAY", p.self(), "play_btn_pressed");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK", p.self(), "back_pressed");
    p.set_active(false);
    out.nec_panel = build_coin_packs(w, canvas, main_menu_panel, adv_panel, own_header);
    store.nec_panel = out.nec_panel;
    out.store = p.self();
    out.selection = &store;
    return out;
}

}  // namespace content
