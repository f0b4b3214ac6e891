/*
 * Finds the mission's objects anew on every call and keeps no pointers, so a scene change leaves
 * nothing stale in the view itself. Most lookups start from the object tagged as HUD or as player
 * and go on to its components. When something is absent, the object lookups return null and the
 * reports fall back to "unfinished" or zero. The kill and kill-cam counts are static counters,
 * readable without a HUD.
 */
#include "app/mission_view.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/game_starter.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "rifle/FPSInputController.hpp"
#include "rifle/Gun.hpp"
#include "rifle/MouseLook.hpp"
#include "mission/vocabulary.hpp"
#include "survival/player_damage_controller.hpp"

namespace app {

game::InGameGUI* mission_view::hud() const {
    engine::object* o = world.find_with_tag(game::tag::ingamegui);
    return o ? o->get<game::InGameGUI>() : nullptr;
}

game::MouseLook* mission_view::look() const {
    engine::object* o = world.find_with_tag(game::tag::Player);
    return o ? o->get_in_children<game::MouseLook>() : nullptr;
}

// The player's rig holds the controls and the rifles: searching it alone keeps this cheap
// enough for the built-in player to ask every frame.
game::FPSInputController* mission_view::buttons() const {
    engine::object* player = world.find_with_tag(game::tag::Player);
    return player ? player->get_in_children<game::FPSInputController>() : nullptr;
}

game::Gun* mission_view::active_gun() const {
    engine::object* player = world.find_with_tag(game::tag::Player);
    if (!player) return nullptr;
    // The rig can hold several rifles; the one both active and enabled is in use, and its zoom
    // slider is what zoom_slider() returns.
    for (auto* g : player->get_all_in_children<game::Gun>())
        if (g->is_active_and_enabled()) return g;
    return nullptr;
}

engine::object* mission_view::start_button() const {
    auto* starter = world.find_of_type<game::game_starter>();
    engine::object* panel = starter ? starter->start_panel.get() : nullptr;
    // The starter can exist while its panel is hidden, so the panel's own state decides.
    if (!panel || !panel->active_in_hierarchy()) return nullptr;
    auto* b = panel->get_in_children<engine::button>();
    return b ? &b->owner() : nullptr;
}

// The controller's own button settings, else the HUD's buttons by their names.
engine::object* mission_view::fire_button() const {
    auto* c = buttons();
    engine::object* b = c ? c->shoot_btn.get() : nullptr;
    // A button from the controller's settings is returned even if inactive, so callers must check
    // that before tapping; the search by name yields only active, enabled ones.
    return b ? b : button_named("fire_btn");
}

engine::object* mission_view::zoom_button() const {
    auto* c = buttons();
    engine::object* b = c ? c->zoom_btn.get() : nullptr;
    return b ? b : button_named("zoom_btn");
}

engine::slider* mission_view::zoom_slider() const {
    auto* g = active_gun();
    return g ? g->zoom_slider.get() : nullptr;
}

engine::object* mission_view::button_named(const std::string& name) const {
    if (name.find('/') != std::string::npos) {  // a path ending at the button: "armour_offer/buy_btn"
        engine::object* o = world.find(name);
        // The button must sit on the object at the path's end; one on a child doesn't count.
        auto* b = o ? o->get<engine::button>() : nullptr;
        return b && b->is_active_and_enabled() ? o : nullptr;
    }
    // Several objects may share a name, so hidden or disabled matches are passed over and the
    // first usable one is taken.
    for (auto* b : world.find_all_of_type<engine::button>())
        if (b->owner().name() == name && b->is_active_and_enabled()) return &b->owner();
    return nullptr;
}

bool mission_view::ended() const {
    auto* h = hud();
    return h && h->is_game_ended;
}

std::string mission_view::result() const {
    auto* h = hud();
    // The win flag is read only once the game has ended; before that it would make a running
    // mission look lost.
    if (!h || !h->is_game_ended) return "unfinished";
    return h->game_status ? "won" : "lost";
}

int mission_view::kills() const { return game::GameManager::soldier_killed; }
int mission_view::kill_cams() const { return game::golden_effect_controller::kill_cams; }

int mission_view::coins() const {
    auto* h = hud();
    // The conditions bind tighter than the ?:, so the HUD's total counts only after a finished
    // win; a loss or a running mission gives 0.
    return h && h->is_game_ended && h->game_status ? h->total_coins : 0;
}

game::player_damage_controller* mission_view::player_health() const {
    engine::object* o = world.find_with_tag(game::tag::Player);
    // Looked up on the player object itself, unlike the look and the rifles, which are searched
    // for among its children.
    return o ? o->get<game::player_damage_controller>() : nullptr;
}

float mission_view::damage() const {
    const auto* h = player_health();
    // No health component gives 0, the same as an unhurt player.
    return h ? h->overall_damage : 0;
}

}  // namespace app
