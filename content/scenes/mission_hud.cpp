#include "content/scenes/mission_hud.hpp"

#include <string>

#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/clip_size_manager.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color dim{0, 0, 0, 0.6f};
const engine::color scope_black{0, 0, 0, 0.92f};
const engine::color crosshair{0.1f, 1.0f, 0.2f, 0.9f};
const engine::color gold{1.0f, 0.82f, 0.2f, 1};
const vec2 wide_button{220, 64};
const vec2 round_button{120, 120};

// Buttons of the HUD call InGameGUI's handlers on the "ingamegui" object.
engine::button& hud_button(engine::world& w, object& parent, std::string name, vec2 anchor, vec2 offset,
                           vec2 size, std::string_view caption, const object& gui, std::string_view op) {
    return kit::button(w, parent, std::move(name), anchor, offset, size, caption, gui.self(), op);
}

void build_start_panel(engine::world& w, mission_hud& hud, engine::handle starter) {
    object& p = panel(w, *hud.root, "start_panel", dim);
    label(w, p, "title", centre, {0, 140}, {600, 60}, "MISSION", 48);
    hud.level_show_text = &label(w, p, "level_show_text", centre, {0, 60}, {400, 60}, "1", 56);
    kit::button(w, p, "start_btn", centre, {0, -80}, {280, 80}, "START", starter, "start_the_game");
    hud.start_panel = &p;
}

void build_status(engine::world& w, object& p, game::InGameGUI& gui) {
    picture(w, p, "health_icon", top_left, {24, -24}, {48, 48}, {0.9f, 0.15f, 0.15f, 1});
    gui.health_value_count = &label(w, p, "health_value_count", top_left, {84, -24}, {120, 48}, "100", 34);
    object& armour = rect(w, p, "armour_label", top_left, {24, -84}, {200, 48});
    picture(w, armour, "armour_icon", left, {}, {48, 48}, {0.3f, 0.5f, 0.95f, 1});
    gui.armour_value_count = &label(w, armour, "armour_value_count", left, {60, 0}, {120, 48}, "0", 34);
    armour.set_active(false);
    gui.armour_label = armour.self();
    label(w, p, "kills_caption", top, {-70, -24}, {140, 48}, "KILLS", 30);
    gui.enemies_killed_count = &label(w, p, "enemies_killed_count", top, {60, -24}, {100, 48}, "0", 34);
}

void build_consumables(engine::world& w, object& p, object& gui_obj, game::InGameGUI& gui) {
    auto& air = hud_button(w, p, "air_strike_btn", left, {24, 120}, {110, 90}, "AIR", gui_obj, "air_strike_pressed");
    gui.air_strike_count = &label(w, air.owner(), "air_strike_count", top_right, {-4, -4}, {40, 30}, "0", 24);
    auto& medic = hud_button(w, p, "medi_kit_btn", left, {24, 10}, {110, 90}, "MEDIC", gui_obj, "medi_kit_pressed");
    gui.medi_kit_count = &label(w, medic.owner(), "medi_kit_count", top_right, {-4, -4}, {40, 30}, "0", 24);
    hud_button(w, p, "pause_btn", top_right, {-24, -24}, {80, 80}, "II", gui_obj, "paused_btn_pressed");
}

void build_controls(engine::world& w, mission_hud& hud, object& p, engine::handle player) {
    kit::button(w, p, "fire_btn", bottom_right, {-40, 40}, {160, 160}, "FIRE", player, "shoot_pressed");
    kit::button(w, p, "zoom_btn", bottom_right, {-230, 40}, round_button, "ZOOM", player, "zoom_pressed");
    // The zoom slider stands upright along the right edge; its rectangle is its touch area.
    hud.zoom_slider = &slider(w, p, "zoom_slider", right, {-60, 60}, {60, 300},
                              engine::slider_direction::bottom_to_top, 0, 1, 0);
    hud.zoom_slider_area = &hud.zoom_slider->owner();
}

void build_clip(engine::world& w, mission_hud& hud, object& p) {
    object& clip = rect(w, p, "clip_size_panel", bottom_left, {24, 24}, {clip_icons * 22.0f + 20, 64});
    auto& manager = clip.add<game::clip_size_manager>();
    manager.bullets.push_back({});  // icon numbers start at 1
    for (int i = 1; i <= clip_icons; ++i)
        manager.bullets.push_back(
            picture(w, clip, "bullet_" + std::to_string(i), left, {10 + 22.0f * (i - 1), 0}, {14, 44}, gold).self());
    object& fired = picture(w, clip, "fired_bullet_anim", right, {-4, 0}, {14, 44}, {1, 1, 1, 0.6f});
    fired.set_active(false);
    manager.fired_bullet_anim = fired.self();
    hud.clip_panel = &clip;
}

void build_scope(engine::world& w, mission_hud& hud, object& p) {
    // The scope view: a dark surround with a reticle; shown while zoomed, under the buttons.
    object& zoom = panel(w, p, "zoom_panel");
    zoom.set_tag("zoom_panel");
    picture(w, zoom, "scope_left", left, {}, {300, 720}, scope_black);
    picture(w, zoom, "scope_right", right, {}, {300, 720}, scope_black);
    picture(w, zoom, "reticle_h", centre, {}, {560, 2}, {0, 0, 0, 1});
    picture(w, zoom, "reticle_v", centre, {}, {2, 560}, {0, 0, 0, 1});
    zoom.set_active(false);
    object& plain = panel(w, p, "non_zoom_panel");
    picture(w, plain, "crosshair_h", centre, {}, {28, 3}, crosshair);
    picture(w, plain, "crosshair_v", centre, {}, {3, 28}, crosshair);
    object& head = label(w, p, "head_shot_obj", centre, {0, 120}, {400, 60}, "HEAD SHOT", 40).owner();
    head.set_active(false);
    hud.zoom_panel = &zoom;
    hud.non_zoom_panel = &plain;
    hud.head_shot = &head;
}

void build_pause(engine::world& w, object& root, object& gui_obj, game::InGameGUI& gui) {
    object& p = panel(w, root, "pause_panel", dim);
    label(w, p, "title", centre, {0, 170}, {500, 70}, "PAUSED", 52);
    hud_button(w, p, "resume_btn", centre, {0, 50}, wide_button, "RESUME", gui_obj, "resume_pressed");
    hud_button(w, p, "restart_btn", centre, {0, -30}, wide_button, "RESTART", gui_obj, "restart_btn_pressed");
    hud_button(w, p, "home_btn", centre, {0, -110}, wide_button, "HOME", gui_obj, "home_btn_pressed");
    p.set_active(false);
    gui.pause_panel = p.self();
}

void build_success(engine::world& w, object& root, object& gui_obj, game::InGameGUI& gui) {
    object& p = panel(w, root, "level_success_panel", dim);
    label(w, p, "title", centre, {0, 220}, {700, 70}, "MISSION ACCOMPLISHED", 48);
    label(w, p, "coins_caption", centre, {-90, 120}, {220, 50}, "COINS", 32);
    gui.game_end_total_coins = &label(w, p, "game_end_total_coins", centre, {90, 120}, {160, 50}, "0", 36);
    label(w, p, "kills_caption", centre, {-90, 60}, {220, 50}, "KILLS", 32);
    gui.game_end_enimies_killed_count = &label(w, p, "game_end_enimies_killed_count", centre, {90, 60}, {160, 50}, "0", 36);
    hud_button(w, p, "next_btn", centre, {0, -40}, wide_button, "NEXT", gui_obj, "next_button_pressed");
    hud_button(w, p, "restart_btn", centre, {-240, -130}, wide_button, "RESTART", gui_obj, "restart_btn_pressed");
    hud_button(w, p, "home_btn", centre, {0, -130}, wide_button, "HOME", gui_obj, "home_btn_pressed");
    // The double-coins offer asks for a reward video; the advertising side answers it.
    kit::button(w, p, "double_coins_btn", centre, {240, -130}, wide_button, "2X COINS");
    hud_button(w, p, "share_btn", centre, {0, -220}, wide_button, "SHARE +100", gui_obj, "share_game");
    hud_button(w, p, "rate_us_btn", centre, {240, -220}, wide_button, "RATE US", gui_obj, "rate_us_pressed");
    p.set_active(false);
    gui.level_success_panel = p.self();

    object& doubled = panel(w, root, "doubled_panel", dim);
    gui.double_coins_text = &label(w, doubled, "double_coins_text", centre, {0, 40}, {300, 60}, "0", 44);
    hud_button(w, doubled, "ok_btn", centre, {0, -60}, wide_button, "OK", gui_obj, "ok_pressed_doubled");
    doubled.set_active(false);
    gui.doubled_panel = doubled.self();
}

void build_failure(engine::world& w, object& root, object& gui_obj, game::InGameGUI& gui) {
    object& p = panel(w, root, "level_fail_panel", dim);
    label(w, p, "title", centre, {0, 200}, {700, 70}, "MISSION FAILED", 48);
    hud_button(w, p, "restart_btn", centre, {0, 40}, wide_button, "RESTART", gui_obj, "restart_btn_pressed");
    hud_button(w, p, "buy_btn", centre, {0, -40}, wide_button, "STORE", gui_obj, "buy_button_pressed");
    hud_button(w, p, "home_btn", centre, {0, -120}, wide_button, "HOME", gui_obj, "home_btn_pressed");
    p.set_active(false);
    gui.level_fail_panel = p.self();
}

void build_prompts(engine::world& w, object& root, object& gui_obj, game::InGameGUI& gui) {
    object& rate = panel(w, root, "rate_us_panel", dim);
    hud_button(w, rate, "rate_btn", centre, {0, 0}, wide_button, "RATE US", gui_obj, "rate_us_pressed");
    rate.set_active(false);
    gui.rate_us_panel = rate.self();
    object& share = panel(w, root, "share_us_panel", dim);
    hud_button(w, share, "share_btn", centre, {0, 40}, wide_button, "SHARE +100", gui_obj, "share_game");
    hud_button(w, share, "close_btn", centre, {0, -40}, wide_button, "CLOSE", gui_obj, "share_close_btn");
    share.set_active(false);
    gui.share_us_panel = share.self();
    object& added = panel(w, root, "share_added_coins", dim);
    label(w, added, "caption", centre, {0, 40}, {500, 60}, "+100 COINS", 44);
    hud_button(w, added, "ok_btn", centre, {0, -60}, wide_button, "OK", gui_obj, "ok_pressed_share_added_coins");
    added.set_active(false);
    gui.share_added_coins = added.self();
    object& scratches = panel(w, root, "scrath_panel", {0.5f, 0, 0, 0.25f});
    scratches.get<engine::image>()->raycast_target = false;
    scratches.set_active(false);
    gui.scrath_panel = scratches.self();
}

void build_leaving(engine::world& w, object& root, game::InGameGUI& gui) {
    object& store = panel(w, root, "store_panel", {0.05f, 0.08f, 0.05f, 0.95f});
    label(w, store, "title", top, {0, -60}, {500, 70}, "STORE", 48);
    store.set_active(false);
    gui.store_panel = store.self();
    object& loading = panel(w, root, "loadingPanel", {0, 0, 0, 1});
    label(w, loading, "loading_caption", centre, {0, 0}, {500, 60}, "LOADING...", 40);
    loading.set_active(false);
    gui.loading_obj = loading.self();
}

}  // namespace

mission_hud build_mission_hud(engine::world& w, engine::handle starter, engine::handle player) {
    mission_hud hud;
    object& root = kit::canvas(w, "ingamegui", 10);
    root.set_tag("ingamegui");
    auto& gui = root.add<game::InGameGUI>();
    root.add<game::GameManager>();
    hud.root = &root;

    object& ingame = panel(w, root, "ingame_penel");
    gui.ingame_penel = ingame.self();
    hud.ingame_panel = &ingame;
    build_scope(w, hud, ingame);
    build_status(w, ingame, gui);
    build_consumables(w, ingame, root, gui);
    build_controls(w, hud, ingame, player);
    build_clip(w, hud, ingame);
    build_pause(w, root, root, gui);
    build_success(w, root, root, gui);
    build_failure(w, root, root, gui);
    build_prompts(w, root, root, gui);
    build_start_panel(w, hud, starter);
    build_leaving(w, root, gui);
    return hud;
}

}  // namespace content
