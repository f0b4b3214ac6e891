#include "content/scenes/menu_scene.hpp"

#include <string>

#include "content/level_table.hpp"
#include "content/scenes/loading_screen.hpp"
#include "content/scenes/menu_play_button.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "mission/show_values.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color locked_look{0.3f, 0.3f, 0.3f, 0.9f};
const engine::color open_look{0.25f, 0.55f, 0.25f, 0.9f};
const vec2 menu_button{300, 70};

// A locked and an open look under a selection button; the locking behaviours switch them.
void add_lock_looks(engine::world& w, object& button, vec2 size) {
    picture(w, button, "locked", centre, {}, size, locked_look);
    picture(w, button, "unlocked", centre, {}, size, open_look).set_active(false);
}

void build_header(engine::world& w, object& canvas) {
    object& header = rect(w, canvas, "header_panel", top, {0, 0}, {1280, 80});
    label(w, header, "coins_caption", right, {-200, 0}, {120, 60}, "COINS", 30);
    auto& coins = label(w, header, "total_coins", right, {-60, 0}, {140, 60}, "0", 34);
    coins.owner().add<game::show_values>().text = &coins;
}

void build_languages(engine::world& w, object& canvas) {
    object& p = panel(w, canvas, "languages_panel", menu_backdrop);
    label(w, p, "title", centre, {0, 160}, {600, 70}, "LANGUAGE", 48);
    kit::button(w, p, "english_btn", centre, {0, 30}, menu_button, "English");
    kit::button(w, p, "chinese_btn", centre, {0, -60}, menu_button, "中文");
    p.set_active(false);
}

void build_main(engine::world& w, object& canvas, const object& play) {
    object& p = panel(w, canvas, "main_menu_panel");
    label(w, p, "title", top, {0, -140}, {900, 100}, "SNIPER", 80);
    kit::button(w, p, "play_btn", centre, {0, 40}, {340, 90}, "PLAY").bind(play.self(), "play_level", 0);
    kit::button(w, p, "setting_btn", centre, {0, -60}, menu_button, "SETTINGS");
    kit::button(w, p, "language_btn", centre, {0, -140}, menu_button, "LANGUAGE");
    kit::button(w, p, "rate_us_btn", bottom_left, {30, 30}, {180, 60}, "RATE US");
    kit::button(w, p, "more_games_btn", bottom_left, {230, 30}, {180, 60}, "MORE GAMES");
    kit::button(w, p, "share_btn", bottom_left, {430, 30}, {180, 60}, "SHARE");
    kit::button(w, p, "coins_btn", bottom_right, {-230, 30}, {180, 60}, "COINS");
    kit::button(w, p, "exit_btn", bottom_right, {-30, 30}, {180, 60}, "EXIT");
    object& adv = rect(w, canvas, "adv_panel", right, {-30, 60}, {240, 320});
    label(w, adv, "caption", centre, {}, {220, 60}, "MORE GAMES", 26);
}

void build_missions(engine::world& w, object& canvas) {
    object& p = panel(w, canvas, "mission_selection_panel", menu_backdrop);
    label(w, p, "title", top, {0, -80}, {700, 70}, "SELECT MISSION", 48);
    for (int m = 0; m < mission_count; ++m) {
        vec2 size{300, 300};
        auto& b = kit::button(w, p, "mission_" + std::to_string(m + 1), centre, {(m - 1) * 360.0f, -20}, size,
                              "MISSION " + std::to_string(m + 1));
        add_lock_looks(w, b.owner(), size);
    }
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, {180, 60}, "BACK");
    p.set_active(false);
}

void build_levels(engine::world& w, object& canvas, const object& play) {
    object& p = panel(w, canvas, "level_selection_panel", menu_backdrop);
    label(w, p, "title", top, {0, -70}, {700, 70}, "SELECT LEVEL", 48);
    constexpr int columns = 10;
    vec2 size{96, 96};
    for (int n = 1; n <= levels_per_mission; ++n) {
        int col = (n - 1) % columns, row = (n - 1) / columns;
        vec2 at{(col - (columns - 1) * 0.5f) * 112.0f, 110.0f - row * 120.0f};
        auto& b = kit::button(w, p, "level_" + std::to_string(n), centre, at, size, "");
        add_lock_looks(w, b.owner(), size);
        label(w, b.owner(), "number", centre, {}, size, std::to_string(n), 36);
        // Mission 1 until the level selection knows the chosen mission.
        b.bind(play.self(), "play_level", n);
    }
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, {180, 60}, "BACK");
    p.set_active(false);
}

// Holders found by tag by the advertising bridge; their "loadingPanel" child covers the menu
// while a panel change waits for an advertisement.
void build_loading_holders(engine::world& w, object& canvas) {
    for (int i = 1; i <= 2; ++i) {
        object& holder = panel(w, canvas, "loading_holder_" + std::to_string(i));
        holder.set_tag("loadingPanel" + std::to_string(i));
        object& cover = panel(w, holder, "loadingPanel", {0, 0, 0, 0.85f});
        label(w, cover, "caption", centre, {}, {500, 60}, "LOADING...", 40);
        cover.set_active(false);
    }
}

}  // namespace

void build_menu_scene(engine::world& w) {
    object& cam = w.create("Main Camera");
    cam.set_tag(game::tag::MainCamera);
    cam.add<engine::camera>();

    object& canvas = kit::canvas(w, "Canvas");
    object& play = w.create("menu_flow");
    play.add<menu_play_button>();
    panel(w, canvas, "background", menu_backdrop).get<engine::image>()->raycast_target = false;
    build_header(w, canvas);
    build_main(w, canvas, play);
    build_languages(w, canvas);
    build_missions(w, canvas);
    build_levels(w, canvas, play);
    build_weapon_selection(w, canvas);
    build_item_store(w, canvas);
    build_settings(w, canvas);
    build_loading_holders(w, canvas);
    play.get<menu_play_button>()->loading_panel = build_loading_screen(w, canvas, "loading_panel").self();
    build_ad_dialogs(w);
}

}  // namespace content
