/*
 * Chooses the next button from whichever panel is active and taps it, at most one tap a call.
 * act() is meant to be called again and again: progress and coins are read from the store each
 * time, so the screen and the saved values decide the step. The one thing remembered between calls
 * is the number of store purchases in this visit. leave_mission() covers the end panel separately,
 * since it depends on the mission HUD.
 */
#include "app/menu_player.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/text.hpp"
#include "mission/InGameGUI.hpp"

namespace app {
namespace {

constexpr int last_level = 90;
constexpr int levels_per_mission = 30;
constexpr int store_purchases_per_visit = 2;

int number_in(const engine::object& label_owner) {
    auto* t = label_owner.get_in_children<engine::text>();
    int v = -1;
    if (!t || t->value.empty()) return -1;
    auto [p, ec] = std::from_chars(t->value.data(), t->value.data() + t->value.size(), v);
    // The whole label must be a number: "250" gives 250, while "1,200" stops at the comma and
    // gives -1, which the buyers treat as no price.
    return ec == std::errc{} && p == t->value.data() + t->value.size() ? v : -1;
}

}  // namespace

int menu_player::next_level() const {
    int unlocked = engine::store_of(world_).get_int("levels_unlocked", 1);
    // A count past the end stays at 90, so the last level is played again.
    return std::clamp(unlocked, 1, last_level);
}

bool menu_player::in_shown(const char* panel) const {
    engine::object* p = world_.find(panel);
    return p && p->active_in_hierarchy();
}

bool menu_player::tap(const std::string& name) {
    engine::object* b = view_.button_named(name);
    return b && finger_.tap(*b);
}

// An upgrade of the shown rifle whose price the balance covers.
bool menu_player::buy_upgrade() {
    int coins = engine::store_of(world_).get_int("total_coins");
    for (const char* track : {"clipsize_upgrade", "zoom_upgrade", "damage_upgrade"}) {
        engine::object* row = world_.find(track);
        if (!row) continue;
        engine::object* price = row->find_child("price");
        engine::object* button = row->find_child("upgrade_btn");
        int cost = price ? number_in(*price) : -1;
        // The first affordable track in list order wins, not the cheapest. Later calls buy further
        // upgrades until none is affordable and act() moves on to the next button.
        if (button && button->active_in_hierarchy() && cost >= 0 && cost <= coins) return finger_.tap(*button);
    }
    return false;
}

// The cheapest packs first, a couple a visit, while the balance covers them.
bool menu_player::buy_in_store() {
    if (store_purchases_ >= store_purchases_per_visit) return false;
    int coins = engine::store_of(world_).get_int("total_coins");
    for (const char* offer : {"medic_kit_offer", "air_strike_offer"}) {
        engine::object* row = world_.find(offer);
        engine::object* price = row ? row->find_child("price") : nullptr;
        engine::object* button = row ? row->find_child("buy_btn") : nullptr;
        int cost = price ? number_in(*price) : -1;
        if (button && cost >= 0 && cost <= coins) {
            // Counted before the tap, so a tap that fails still uses up the allowance and the
            // visit can't go on forever.
            ++store_purchases_;
            return finger_.tap(*button);
        }
    }
    return false;
}

bool menu_player::act() {
    // These three come before the menu panels, so if one is active together with a menu, its
    // button is pressed first.
    if (in_shown("languages_panel")) return tap("english_btn");
    if (in_shown("nec_panel")) return tap("ok_btn");
    if (in_shown("not_enough_coins")) return tap("ok_btn");
    int level = next_level();
    if (in_shown("main_menu_panel")) return tap("play_btn");
    // Levels are global from 1 while the buttons restart in each mission: level 31 is mission_2
    // and level_1, level 90 is mission_3 and level_30.
    if (in_shown("mission_selection_panel")) return tap("mission_" + std::to_string((level - 1) / levels_per_mission + 1));
    if (in_shown("level_selection_panel")) return tap("level_" + std::to_string((level - 1) % levels_per_mission + 1));
    if (in_shown("Weapon_Selection")) {
        // Rifle selection precedes the store, so the purchase count starts afresh for the coming
        // visit.
        store_purchases_ = 0;
        return buy_upgrade() || tap("next_btn");
    }
    if (in_shown("store_panel")) return buy_in_store() || tap("play_btn");
    return false;
}

bool menu_player::leave_mission() {
    game::InGameGUI* hud = view_.hud();
    if (!hud || !hud->is_game_ended) return false;
    return tap(hud->game_status ? "next_btn" : "home_btn");
}

}  // namespace app
