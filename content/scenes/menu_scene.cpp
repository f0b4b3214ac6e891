/*
 * Assembles the menu scene in code: cameras and backdrop first, then the canvas with its panels.
 * One main_menu_1 behaviour is the hub: most buttons are bound to it by operation name, and the
 * builders store handles to their panels in its fields. The menu panels made here start hidden, so
 * what the player sees depends on which of those handles is activated later. Build order matters,
 * because later builders are given handles that earlier ones stored, and children added later to
 * the canvas lie over earlier ones. Exhibits have a layer and a camera of their own, apart from
 * the backdrop.
 */
#include "content/scenes/menu_scene.hpp"

#include <string>

#include "content/level_table.hpp"
#include "content/models/model_kit.hpp"
#include "content/scenes/contract_panels.hpp"
#include "content/scenes/environment_builder.hpp"
#include "content/scenes/loading_screen.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_audio.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/sky_materials.hpp"
#include "content/scenes/store_panel.hpp"
#include "content/templates/camera_setup.hpp"
#include "content/templates/scene_layers.hpp"
#include "menus/store_selection.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/directional_light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/level_selection_locking.hpp"
#include "menus/main_menu_1.hpp"
#include "menus/mission_sel_locking.hpp"
#include "mission/level_stars.hpp"
#include "mission/show_values.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/rate_us_panel.hpp"
#include "presentation/exhibit.hpp"
#include "presentation/exhibit_view.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color locked_look{0.22f, 0.22f, 0.24f, 0.96f};
const engine::color open_look{0.25f, 0.5f, 0.22f, 0.92f};
const engine::color shade{0.02f, 0.04f, 0.03f, 0.55f};
const vec2 menu_button{300, 70};
const engine::color star_gold{1.0f, 0.82f, 0.2f, 1};

// A button of the menu bound to one of main_menu_1's operations.
engine::button& menu_btn(engine::world& w, object& parent, std::string name, vec2 anchor, vec2 offset, vec2 size,
                         std::string_view caption, const object& menu, std::string_view op,
                         const engine::message_arg& arg = {}) {
    // The binding holds the menu object's handle and the operation's name, so a handler renamed in
    // main_menu_1 must be renamed in these calls too; the compiler does not link the two.
    auto& b = kit::button(w, parent, std::move(name), anchor, offset, size, caption);
    b.bind(menu.self(), op, arg);
    return b;
}

void build_header(engine::world& w, object& canvas, game::main_menu_1& menu) {
    object& header = rect(w, canvas, "header_panel", top, {0, 0}, {1280, header_height});
    header.add<engine::image>().tint = {0, 0, 0, 0.45f};
    coin_balance(w, header);
    label(w, header, "star_icon", right, {-450, 0}, {50, 60}, game::level_stars::filled_star, 40).tint = star_gold;
    auto& stars = label(w, header, "total_stars", right, {-300, 0}, {160, 60}, "0", 34);
    // The behaviour sits on the label's own object and is told which value to show and which text
    // to write; the "0" above is only the starting text.
    auto& star_total = stars.owner().add<game::show_values>();
    star_total.type = game::value_type::stars;
    star_total.text = &stars;
    menu_btn(w, header, "add_coins_btn", right, {-10, 0}, {60, 50}, "+", menu.owner(), "open_nec_panel");
    header.set_active(false);
    menu.header_panel = header.self();
}

void build_languages(engine::world& w, object& canvas, game::main_menu_1& menu) {
    object& p = panel(w, canvas, "languages_panel", shade);
    label(w, p, "title", centre, {0, 160}, {600, 70}, "LANGUAGE", 48);
    // Both buttons share one operation, and the argument alone tells them apart: 1 for English, 0
    // for Chinese.
    menu_btn(w, p, "english_btn", centre, {0, 30}, menu_button, "English", menu.owner(), "language_selection_panel", 1);
    menu_btn(w, p, "chinese_btn", centre, {0, -60}, menu_button, "中文", menu.owner(), "language_selection_panel", 0);
    p.set_active(false);
    menu.languages_panel = p.self();
}

void build_main(engine::world& w, object& canvas, game::main_menu_1& menu) {
    const object& m = menu.owner();
    object& p = panel(w, canvas, "main_menu_panel");
    label(w, p, "title", top, {0, -150}, {900, 110}, "SNIPER", 96);
    // The operation name is spelled with three s's, and the binding goes by this exact text, so
    // change it only together with the handler's name.
    menu_btn(w, p, "play_btn", centre, {0, 20}, {340, 90}, "PLAY", m, "play_btn_presssed");
    menu_btn(w, p, "setting_btn", centre, {0, -80}, menu_button, "SETTINGS", m, "setting_btn_pressed");
    menu_btn(w, p, "language_btn", centre, {0, -160}, menu_button, "LANGUAGE", m, "language_change");
    // The small buttons stand in the corners, one over another, clear of the ad strip's place.
    menu_btn(w, p, "rate_us_btn", bottom_left, {30, 30}, {180, 60}, "RATE US", m, "rate_us_btn_pressed");
    // Offsets rise by 80 for buttons 60 high (30, 110, 190), which leaves a gap of 20 between
    // neighbours.
    menu_btn(w, p, "more_games_btn", bottom_left, {30, 110}, {180, 60}, "MORE GAMES", m, "more_game_pressed");
    menu_btn(w, p, "share_btn", bottom_left, {30, 190}, {180, 60}, "SHARE", m, "share_game");
    menu_btn(w, p, "coins_btn", bottom_right, {-30, 110}, {180, 60}, "COINS", m, "open_nec_panel");
    menu_btn(w, p, "exit_btn", bottom_right, {-30, 30}, {180, 60}, "EXIT", m, "exit");
    p.set_active(false);
    menu.main_menu_panel = p.self();
    // A child of the canvas, not of the main panel, so it is shown and hidden separately; the
    // store builder is handed its handle as well.
    object& adv = rect(w, canvas, "adv_panel", right, {-30, 40}, {240, 300});
    adv.add<engine::image>().tint = shade;
    label(w, adv, "caption", top, {0, -40}, {220, 50}, "MORE GAMES", 26);
    menu_btn(w, adv, "more_games_btn", centre, {0, -30}, {180, 60}, "PLAY", m, "more_game_pressed");
    adv.set_active(false);
    menu.adv_panel = adv.self();
}

// A slot of a selection grid: the open look is the button; the locked look is drawn over it and
// takes its taps.
struct lock_slot {
    // Both pointers refer to objects that live in the world and serve only during the build; the
    // locking behaviours keep handles instead.
    object* open;
    object* locked;
};

// Builds both looks at the same place and size under one slot object and returns them for the
// caller to register. The argument is passed to the operation unchanged, so its numbering is the
// caller's choice: missions count from 0, levels from 1.
lock_slot add_slot(engine::world& w, object& parent, const std::string& name, vec2 at, vec2 size, std::string_view caption,
                   const object& menu, std::string_view op, int arg, float font) {
    object& slot = rect(w, parent, name + "_slot", centre, at, size);
    auto& b = menu_btn(w, slot, name, centre, {}, size, caption, menu, op, arg);
    b.owner().get<engine::image>()->tint = open_look;
    object& locked = picture(w, slot, name + "_locked", centre, {}, size, locked_look);
    label(w, locked, "caption", centre, {0, 12}, size, caption, font * 0.8f).owner();
    // The word's drop scales with the slot: 90 below the centre for a mission 300 high, about 29
    // for a level 96 high.
    label(w, locked, "lock", centre, {0, -size.y * 0.3f}, {size.x, 30}, "LOCKED", 20);
    // A slot starts locked: the open button is off and the locked picture on. Opening it means
    // switching both, since the picture would otherwise still cover the button.
    b.owner().set_active(false);
    return {&b.owner(), &locked};
}

// The row of stars under the level number on a level button.
engine::text& add_stars(engine::world& w, object& level_button) {
    // The number moves up by 12 to make room for the stars at -26; a button without a "Text" child
    // just keeps its layout.
    if (object* number = level_button.find_child("Text"))
        if (auto* at = number->get<engine::rect_transform>()) at->anchored_position = {0, 12};
    auto& stars = label(w, level_button, "stars", centre, {0, -26}, {96, 30}, game::level_stars::glyphs(0), 24);
    stars.tint = star_gold;
    stars.outline = {0, 0, 0, 0.8f};
    return stars;
}

void build_missions(engine::world& w, object& canvas, game::main_menu_1& menu) {
    object& p = panel(w, canvas, "mission_selection_panel", shade);
    label(w, p, "title", top, {0, -100}, {700, 70}, "SELECT MISSION", 48);
    auto& locks = p.add<game::mission_sel_locking>();
    for (int m = 0; m < mission_count; ++m) {
        // Columns 0, 1 and 2 land at x = -360, 0 and 360, so the row is centred for three
        // missions; another count needs a different offset. Names and captions show m + 1, while
        // the operation receives m.
        lock_slot s = add_slot(w, p, "mission_" + std::to_string(m + 1), {(m - 1) * 360.0f, -20}, {300, 300},
                               "MISSION " + std::to_string(m + 1), menu.owner(), "mission_btn_pressed", m, 40);
        locks.mission_unlocked.push_back(s.open->self());
        locks.mission_locked.push_back(s.locked->self());
    }
    menu_btn(w, p, "back_btn", bottom_left, {30, 30}, {180, 60}, "BACK", menu.owner(), "back_of_mission_pressed");
    p.set_active(false);
    menu.mission_selection_panel = p.self();
}

void build_levels(engine::world& w, object& canvas, game::main_menu_1& menu) {
    object& p = panel(w, canvas, "level_selection_panel", shade);
    label(w, p, "title", top, {0, -80}, {700, 70}, "SELECT LEVEL", 48);
    auto& locks = p.add<game::level_selection_locking>();
    // An empty entry at index 0 in each list lets the level number serve as the index: level 1 is
    // at [1]. The three lists must grow together in the loop below.
    locks.unlocked_levels.assign(1, {});
    locks.locked_levels.assign(1, {});
    locks.stars_labels.assign(1, {});
    constexpr int columns = 10;
    for (int n = 1; n <= levels_per_mission; ++n) {
        int col = (n - 1) % columns, row = (n - 1) / columns;
        // Ten columns 112 apart are centred on x = 0, and rows go down by 120. Level 1 (column 0,
        // row 0) is at (-504, 110), level 10 at (504, 110), and level 11 starts the next row at
        // (-504, -10).
        vec2 at{(col - (columns - 1) * 0.5f) * 112.0f, 110.0f - row * 120.0f};
        lock_slot s = add_slot(w, p, "level_" + std::to_string(n), at, {96, 96}, std::to_string(n), menu.owner(),
                               "level_btn_pressed", n, 36);
        locks.unlocked_levels.push_back(s.open->self());
        locks.locked_levels.push_back(s.locked->self());
        // The stars are children of the open button, so they are hidden with it while the level is
        // locked.
        locks.stars_labels.push_back(&add_stars(w, *s.open));
    }
    menu_btn(w, p, "back_btn", bottom_left, {30, 30}, {180, 60}, "BACK", menu.owner(), "back_of_level_selection_pressed");
    p.set_active(false);
    menu.level_selection_panel = p.self();
}

// The tagged holders of the advertising bridge's loading overlay: their "loadingPanel" child
// covers the menu while a panel changes.
void build_loading_holders(engine::world& w, object& canvas) {
    for (int i = 1; i <= 2; ++i) {
        object& holder = panel(w, canvas, "loading_holder_" + std::to_string(i));
        holder.set_tag(i == 1 ? game::tag::loadingPanel1.text() : game::tag::loadingPanel2.text());
        // The child takes its name from the bridge's own constant, so the two cannot drift apart.
        // Only this cover is switched off; the tagged holder stays active.
        object& cover = panel(w, holder, game::AdEmpty::overlay_child, {0, 0, 0, 0.85f});
        label(w, cover, "caption", centre, {}, {500, 60}, "LOADING...", 40);
        cover.set_active(false);
    }
}

// Behind the menu: the first level's environment under its sky, seen from its vantage point.
void build_backdrop(engine::world& w, object& cam, game::main_menu_1& menu) {
    const content_set& c = scene_content();
    const level_entry* l = c.levels.find(1);
    const environment_data* env = l ? c.environment(l->environment) : nullptr;
    // A missing level, environment or player start ends the build here: the camera is not moved,
    // no sky or light is set, and env_obj stays empty. Past this line l is valid too, since env is
    // only set when l was found, and the modulo below cannot divide by zero.
    if (!env || env->player_starts.empty()) return;
    engine::object& original = drawn_environment(w, *env);
    engine::quat turn = placement_rotation(l->env_placement);
    object& backdrop = w.instantiate(original, l->env_placement.position, turn);
    backdrop.set_active(false);
    menu.env_obj = backdrop.self();
    // The start number wraps round the list: with 3 starts, number 4 picks index 1.
    const vantage_point& v = env->player_starts[static_cast<std::size_t>(l->player_start) % env->player_starts.size()];
    // The vantage point is local to the environment, so it is turned and then shifted by the
    // placement. The 1.7 is added after the turn and stays straight up in the world.
    cam.set_position(l->env_placement.position + turn * v.position + engine::vec3{0, 1.7f, 0});
    cam.set_rotation(turn * engine::euler({4, v.yaw, 0}));
    if (!c.skies.skyboxes.empty()) engine::render_settings::of(w).set_skybox(sky_from_data(c.skies.skyboxes.front()));
    // The light stands apart from the backdrop object, so switching the backdrop off does not
    // remove it.
    object& light = w.create("Directional Light");
    auto& sun = light.add<engine::directional_light>();
    sun.light_color = env->air.light_color;
    light.set_rotation(engine::look_rotation(engine::normalize(env->air.light_direction)));
}

// Must match the object names given in build_menu_scene and add_menu_cameras; after a rename, the
// lookup in show_as_exhibit finds nothing.
constexpr const char* exhibit_camera_path = "Main Camera/exhibit_camera";

// The menu camera sees the backdrop; a camera riding on it draws the exhibits over it while one
// is shown.
void add_menu_cameras(engine::world& w, object& cam) {
    // The masks of the two cameras complement each other: this one skips the rifle_view layer and
    // the exhibit camera draws nothing else, so no object is drawn twice.
    cam.add<engine::camera>().culling_mask = engine::camera::all_layers & ~layers::bit(layers::rifle_view);
    object& exhibits = w.create("exhibit_camera", &cam);
    exhibits.set_layer(layers::rifle_view);
    // Clearing only depth keeps the backdrop's picture but forgets its distances, so nearer
    // scenery cannot hide an exhibit.
    add_camera(exhibits, {60, 0.05f, 10, 1, engine::camera_clear::depth_only, layers::bit(layers::rifle_view)})
        .set_enabled(false);
    exhibits.add<game::exhibit_view>();
}

}  // namespace

void show_as_exhibit(engine::object& exhibit) {
    // Reaches only the children present now; a part attached later keeps its own layer and is
    // drawn with the backdrop instead.
    set_layer_recursive(exhibit, layers::rifle_view);
    // The cameras must already exist at this call; otherwise the exhibit gets an empty handle.
    const engine::object* view = exhibit.w().find(exhibit_camera_path);
    exhibit.add<game::exhibit>(view ? view->self() : engine::handle{});
}

// Each step may rely on fields set by earlier ones, so check what a builder is given before moving
// its call.
void build_menu_scene(engine::world& w) {
    object& cam = w.create("Main Camera");
    cam.set_tag(game::tag::MainCamera);
    add_menu_cameras(w, cam);
    add_menu_audio(w, cam);

    object& controller = w.create("main_menu");
    auto& menu = controller.add<game::main_menu_1>();
    build_backdrop(w, cam, menu);
    object& canvas = kit::canvas(w, "Canvas");
    build_header(w, canvas, menu);
    build_main(w, canvas, menu);
    build_languages(w, canvas, menu);
    build_missions(w, canvas, menu);
    build_levels(w, canvas, menu);
    // Needs the level panel's handle, which build_levels has just stored; called earlier, it would
    // pass an empty one.
    menu_pieces pieces = build_weapon_selection(w, canvas, cam, menu.level_selection_panel);
    menu.Weapon_Selection = pieces.weapon_selection;
    build_contract_panels(w, canvas, cam, menu, pieces.weapon_selection);
    build_settings(w, canvas, menu);
    store_pieces store = build_item_store(w, canvas, pieces.weapon_selection, menu.main_menu_panel, menu.adv_panel);
    // The weapon panel and the store refer to each other: the store is built with the weapon
    // panel's handle, and the weapon panel learns of the store only here.
    pieces.set_store(store.store);
    menu.nec_panel = store.nec_panel;
    // The first letter decides the rest of the loop: 'r' gets the rating behaviour with two
    // buttons, and any other name is treated as the share panel. A third prompt would need a real
    // case of its own.
    for (const char* name : {"rate_us_panel", "share_panel"}) {
        object& prompt = panel(w, canvas, name, {0, 0, 0, 0.7f});
        card(w, prompt, {0, -40}, {520, 160});
        if (name[0] == 'r') {
            prompt.add<game::rate_us_panel>();
            kit::button(w, prompt, "rate_btn", centre, {-110, -40}, {180, 60}, "RATE", prompt.self(), "rate_us_pressed");
            kit::button(w, prompt, "ok_btn", centre, {110, -40}, {180, 60}, "LATER", prompt.self(), "close_ingame_pressed");
        } else {
            kit::button(w, prompt, "ok_btn", centre, {0, -40}, {180, 60}, "OK");
        }
        prompt.set_active(false);
        (name[0] == 'r' ? menu.rate_us_panel : menu.share_panel) = prompt.self();
    }
    build_loading_holders(w, canvas);
    // The loading screen draws over every panel.
    store.selection->loading_panel = build_loading_screen(w, canvas, "loading_panel").self();
    build_ad_bridge(w);
}

}  // namespace content
