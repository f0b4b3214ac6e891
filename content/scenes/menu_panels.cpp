// The menu's deeper panels: the weapon selection with its rifles and upgrade tracks, the
// settings, and the advertising bridge with its dialogs.
#include <string>

#include "content/models/rifle_models.hpp"
#include "content/scenes/hud_textures.hpp"
#include "content/scenes/menu_scene.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/render/primitives.hpp"
#include "engine/ui/image.hpp"
#include "menus/game_data.hpp"
#include "menus/guns.hpp"
#include "menus/inventory.hpp"
#include "mission/left_handed_setting.hpp"
#include "menus/main_menu_1.hpp"
#include "menus/setting_switch.hpp"
#include "menus/sprite_switch.hpp"
#include "menus/weapon_selection.hpp"
#include "mission/kill_cam_setting.hpp"
#include "mission/ballistics_setting.hpp"
#include "mission/sway_setting.hpp"
#include "mission/show_values.hpp"
#include "mission/subtitle_display.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/fb_ads_implmentation.hpp"
#include "monetisation/fb_interstital.hpp"
#include "monetisation/purchase_succeeded.hpp"
#include "presentation/hide_after.hpp"
#include "presentation/notice.hpp"
#include "monetisation/Share.hpp"
#include "monetisation/ads_calling.hpp"
#include "monetisation/links.hpp"
#include "monetisation/read_date.hpp"
#include "monetisation/remote_more_games.hpp"
#include "rifle/sensitivity_value.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color card{0.12f, 0.16f, 0.12f, 0.9f};
const engine::color dialog_face{0.1f, 0.13f, 0.1f, 1};  // a dialog over the others hides them
constexpr float notice_seconds = 3;
const engine::color pip_off{0.28f, 0.28f, 0.28f, 1};
const engine::color showcase_board{0.46f, 0.5f, 0.54f, 1};
constexpr float showcase_scale = 0.8f;
const engine::color pip_on{0.95f, 0.75f, 0.2f, 1};
const vec2 small_button{180, 60};

// Rows are found by weapon number minus one: weapon 3 reads rifles[2], the BARRETT at 1200. The
// model is picked by the same number from rifle_kinds, so both tables must keep one order.
struct rifle_row {
    const char* name;
    const char* price;  // read back by the purchase
};
constexpr rifle_row rifles[menu_weapons] = {{"M24", "0"}, {"AWM", "400"}, {"BARRETT", "1200"}, {"DRAGUNOV", "2500"}};

// An upgrade track: its key, caption, levels and the price of reaching each level.
struct track_row {
    const char* key;
    const char* caption;
    int first_level;
    int final_level;
    // Level 1 costs 0 in all three tracks. For "zoom", level 2 costs 60 and level 3 costs 120, so
    // the whole track comes to 180. The list needs final_level + 1 entries: six for a clip size
    // that ends at 5.
    std::vector<int> prices;  // index k: the price of level k
};
const track_row tracks[] = {
    {"clipsize", "CLIP SIZE", game::game_data::first_clip_size, 5, {0, 0, 50, 100, 200, 400}},
    {"damage", "DAMAGE", 1, 3, {0, 0, 80, 160}},
    {"zoom", "ZOOM", 1, 3, {0, 0, 60, 120}},
};

void build_track(engine::world& w, object& parent, const track_row& t, int weapon, float y, engine::handle notice) {
    object& row = rect(w, parent, std::string(t.key) + "_upgrade", right, {-20, y}, {500, 76});
    row.add<engine::image>().tint = card;
    label(w, row, "name", left, {10, 0}, {150, 50}, t.caption, 24);
    auto& track = row.add<game::inventory>();
    track.inventory_name = t.key;
    track.weapon_number = weapon;
    track.initial_value = t.first_level;
    track.final_value = t.final_level;
    track.upgrade_prices = t.prices;
    track.not_enough_coinobj = notice;
    track.blips.push_back({});
    // Name, pips, price and button side by side: the price column starts past the fifth pip.
    for (int i = 1; i <= t.final_level; ++i) {
        float x = 165 + 24.0f * (i - 1);
        picture(w, row, "pip_" + std::to_string(i) + "_off", left, {x, 0}, {18, 18}, pip_off);
        track.blips.push_back(picture(w, row, "pip_" + std::to_string(i), left, {x, 0}, {18, 18}, pip_on).self());
    }
    track.upgrade_price_text = &label(w, row, "price", right, {-136, 0}, {84, 50}, "", 26);
    auto& b = kit::button(w, row, "upgrade_btn", right, {-10, 0}, {120, 56}, "UPGRADE", row.self(), "upgrade_pressed");
    track.upgrade_btn = b.owner().self();
}

// The rifle itself, held still nearly broadside in front of the menu camera, left of the upgrade
// tracks, at one scale for every rifle: the longest stays inside its board, clear of the arrows,
// whatever is bought (a turning rifle grew to its full length broadside and spilled out).
void build_showcase(engine::world& w, object& entry, const object& cam, int weapon) {
    rifle_kind kind = rifle_kinds[static_cast<std::size_t>(weapon - 1)];
    object& stand = w.create("showcase_" + std::string(rifle_object_name(kind)), &entry);
    stand.set_position(cam.position() + cam.rotation() * engine::vec3{-0.6f, -0.08f, 1.6f});
    stand.set_rotation(cam.rotation() * engine::euler({0, 80, 0}));
    stand.set_local_scale(engine::vec3{showcase_scale, showcase_scale, showcase_scale});
    // A mid-grey board behind it: the black rifles and the wooden ones both read against it.
    object& board = w.create("showcase_board", &entry);
    board.set_position(cam.position() + cam.rotation() * engine::vec3{-1.45f, -0.12f, 3.2f});
    board.set_rotation(cam.rotation());
    engine::add_primitive(board, engine::primitive::box, {}, {3.4f, 1.7f, 0.05f}, showcase_board);
    object& model = w.create("model", &stand);
    model.set_local_position({0, 0, -0.3f});  // the rifle's middle over the stand
    build_rifle_model(model, kind);
    show_as_exhibit(stand);
    show_as_exhibit(board);
}

// The page of one weapon has two faces, "open" with the tracks and "locked" with the price. The
// name and the rifle hang on the entry itself, so they do not depend on which face is on.
object& build_entry(engine::world& w, object& carousel, const object& cam, int weapon, game::weapon_selection& sel,
                    engine::handle notice) {
    object& entry = rect(w, carousel, "weapon_" + std::to_string(weapon), centre, {}, {1280, 720});
    auto& gun = entry.add<game::guns>();
    gun.this_weapon_no = weapon;
    const rifle_row& r = rifles[weapon - 1];
    label(w, entry, "name", left, {160, 150}, {400, 70}, r.name, 52);
    build_showcase(w, entry, cam, weapon);
    object& open = rect(w, entry, "open", centre, {}, {1280, 720});
    // The tracks stand at 150, 60 and -30; the step of 90 leaves 14 between rows 76 high.
    float y = 150;
    for (const track_row& t : tracks) {
        build_track(w, open, t, weapon, y, notice);
        y -= 90;
    }
    kit::button(w, open, "next_btn", bottom_right, {-30, 30}, small_button, "NEXT", sel.self(), "next_pressed");
    object& locked = rect(w, entry, "locked", left, {130, -150}, {460, 90});
    locked.add<engine::image>().tint = card;
    picture(w, locked, "coin_icon", left, {40, 0}, {36, 36}, pip_on);
    auto& price = label(w, locked, "price", left, {150, 0}, {160, 60}, r.price, 36);
    // BUY sends the price label's object and not a number, so the text on that label is part of
    // the purchase: adding a currency sign or a separator there changes what is read back.
    kit::button(w, locked, "buy_btn", right, {-20, 0}, {160, 64}, "BUY").bind(sel.self(), "buy_weapon", price.owner().self());
    // Both faces start hidden and guns receives their handles, so the choice between them is left
    // to it.
    open.set_active(false);
    locked.set_active(false);
    gun.unlocked_obj = open.self();
    gun.locked_obj = locked.self();
    entry.set_active(false);
    return entry;
}

object& build_notice(engine::world& w, object& parent) {
    object& notice = rect(w, parent, "not_enough_coins", centre, {0, 0}, {520, 200});
    notice.add<engine::image>().tint = {0.3f, 0.05f, 0.05f, 0.95f};
    label(w, notice, "caption", top, {0, -50}, {480, 60}, "NOT ENOUGH COINS", 34);
    auto& ok = kit::button(w, notice, "ok_btn", bottom, {0, 25}, {140, 56}, "OK");
    // A handle is captured by value and looked up at each press, so the callback copes with a
    // notice that no longer exists.
    ok.add_callback([h = notice.self()] {
        if (object* n = h.get()) n->set_active(false);
    });
    notice.set_active(false);
    return notice;
}

}  // namespace

// The weapon panel and the store refer to each other: the store is built from the weapon panel's
// handle, so the link back has to be set afterwards. Default-made pieces have no selection, and
// the call then does nothing.
void menu_pieces::set_store(engine::handle store) {
    if (selection) selection->store_panel = store;
}

// `cam` must already have its final pose, because the rifles are placed from it. The returned
// pointer leads to the component on the panel and does not own it.
menu_pieces build_weapon_selection(engine::world& w, object& canvas, object& cam, engine::handle levels) {
    object& p = panel(w, canvas, "Weapon_Selection");
    auto& sel = p.add<game::weapon_selection>();
    sel.level_sel_panel = levels;
    label(w, p, "title", top, {0, -100}, {700, 70}, "SELECT WEAPON", 44);
    object& carousel = rect(w, p, "weapons", centre, {}, {1280, 720});
    // Made after the carousel, so that it draws over the weapons, and before the entries, because
    // their tracks take its handle.
    object& notice = build_notice(w, p);
    sel.not_enough_coinobj = notice.self();
    // Index 0 is left empty so that guns[i] is the entry whose this_weapon_no is i.
    sel.guns.push_back({});
    for (int i = 1; i <= menu_weapons; ++i) sel.guns.push_back(build_entry(w, carousel, cam, i, sel, notice.self()).self());
    kit::button(w, p, "prev_btn", left, {20, 0}, {70, 120}, "<", p.self(), "prev_weapon_btn_click");
    kit::button(w, p, "next_weapon_btn", centre, {60, 0}, {70, 120}, ">", p.self(), "next_weapon_btn_click");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK", p.self(), "back_pressed");
    p.set_active(false);
    return {p.self(), &sel};
}

// A mute toggle shows its own setting: on or muted.
void toggle_looks(engine::button& toggle, const char* key) {
    object& o = toggle.owner();
    if (auto* face = o.get<engine::image>()) face->tint = engine::color::white();
    auto& looks = o.add<game::sprite_switch>();
    looks.image_1 = std::string(toggle_on_texture);
    looks.image_2 = std::string(toggle_off_texture);
    looks.start_key = key;
}

// A settings row at `at` (its middle): its caption at the left and its toggle, white-faced under
// the looks.
engine::button& toggle_row(engine::world& w, object& p, const std::string& name, const char* caption, vec2 at,
                           float font_size) {
    label(w, p, name + "_caption", centre, {at.x - 160, at.y}, {240, 60}, caption, font_size);
    auto& toggle = kit::button(w, p, name + "_btn", centre, {at.x + 100, at.y}, {120, 60}, "");
    if (auto* face = toggle.owner().get<engine::image>()) face->tint = engine::color::white();
    return toggle;
}

// An on/off switch in the look of the mute toggles: a press flips what is stored under `key`.
game::setting_switch& switch_row(engine::world& w, object& p, const std::string& name, const char* caption, vec2 at,
                                 const char* key, float font_size = 32) {
    auto& toggle = toggle_row(w, p, name, caption, at, font_size);
    toggle.bind(toggle.owner().self(), "flip_setting");
    auto& setting = toggle.owner().add<game::setting_switch>();
    setting.key = key;
    setting.image_1 = std::string(toggle_on_texture);
    setting.image_2 = std::string(toggle_off_texture);
    return setting;
}

// The rows in two columns, sound and touch at the left, play at the right, all above the ad
// strip's place at the bottom.
constexpr float left_column = -250, right_column = 370;
constexpr float row_y[] = {150, 50, -50, -150};

// A mute toggle: a press goes to the menu, which flips the setting.
void mute_row(engine::world& w, object& p, const game::main_menu_1& menu, const char* name, const char* caption, float y,
              const char* op, const char* key) {
    auto& toggle = toggle_row(w, p, name, caption, {left_column, y}, 32);
    toggle.bind(menu.owner().self(), op, toggle.owner().self());
    toggle_looks(toggle, key);
}

void build_sensitivity_row(engine::world& w, object& p, float y) {
    label(w, p, "sensitivity_caption", centre, {left_column - 160, y}, {240, 60}, "SENSITIVITY", 28);
    auto& sensitivity = slider(w, p, "sensitivity_slider", centre, {left_column + 140, y}, {320, 40},
                               engine::slider_direction::left_to_right, 0.05f, 1.0f, 0.5f);
    auto& setting = sensitivity.owner().add<game::sensitivity_value>();
    setting.sen_slider = &sensitivity;
    sensitivity.bind(sensitivity.owner().self(), "on_slider_change");
}

// The subtitles toggle: shown ("yes", the first run's) or off.
void build_subtitles_row(engine::world& w, object& p) {
    switch_row(w, p, "subtitles", "SUBTITLES", {left_column, row_y[3]}, game::subtitle_display::setting_key).first_run =
        game::subtitle_display::first_run_setting;
}

// The kill-cam switch: on ("yes", the first run's) the last soldier's shot plays as the
// kill-cam, off ("no") it is a shot like any other.
void build_kill_cam_row(engine::world& w, object& p) {
    switch_row(w, p, "kill_cam", "KILL-CAM", {right_column, row_y[0]}, game::kill_cam_setting::key).first_run =
        game::kill_cam_setting::first_run;
}

// The left-handed switch keeps its own key, 1 on and 0 off, green when on.
void build_left_handed_row(engine::world& w, object& p) {
    switch_row(w, p, "left_handed", "LEFT-HANDED", {right_column, row_y[1]}, game::left_handed_setting::key, 28).as_number =
        true;
}

// The scope-sway switch: on ("yes", the first run's) the aim drifts through the scope and HOLD
// BREATH steadies it, off ("no") the scope holds still.
void build_sway_row(engine::world& w, object& p) {
    switch_row(w, p, "sway", "SCOPE SWAY", {right_column, row_y[2]}, game::sway_setting::key, 28).first_run =
        game::sway_setting::first_run;
}

// The marksman-ballistics switch: off ("no", the first run's) the shot is the instant straight
// ray; on ("yes") the bullet falls and, from mission 2, drifts in the wind.
void build_ballistics_row(engine::world& w, object& p) {
    switch_row(w, p, "ballistics", "BALLISTICS", {right_column, row_y[3]}, game::ballistics_setting::key, 28).first_run =
        game::ballistics_setting::first_run;
}

void build_settings(engine::world& w, object& canvas, game::main_menu_1& menu) {
    object& p = panel(w, canvas, "setting_menu_panel", {0.02f, 0.04f, 0.03f, 0.7f});
    label(w, p, "title", top, {0, -100}, {700, 70}, "SETTINGS", 48);
    add_toggle_textures(w);
    mute_row(w, p, menu, "music", "MUSIC", row_y[0], "music_clicked", "Music");
    mute_row(w, p, menu, "sound", "SOUND", row_y[1], "sound_clicked", "Audio");
    build_sensitivity_row(w, p, row_y[2]);
    build_subtitles_row(w, p);
    build_left_handed_row(w, p);
    build_kill_cam_row(w, p);
    build_sway_row(w, p);
    build_ballistics_row(w, p);
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK", menu.owner().self(), "back_of_setting_pressed");
    p.set_active(false);
    menu.setting_menu_panel = p.self();
}

void build_ad_bridge(engine::world& w) {
    object& bridge = w.create("ad_bridge");
    object& dialogs = kit::canvas(w, "CustomCanvas", 100);
    dialogs.set_parent(&bridge, false);
    dialogs.set_tag(game::tag::CustomCanvas);
    object& p = panel(w, dialogs, "Panel");
    // The run's notice, a strip over the top of the screen, kept with the bridge.
    auto& say = dialogs.add<game::notice>();
    object& strip = rect(w, dialogs, "notice", top, {0, -90}, {1180, 56});
    strip.add<engine::image>().tint = dialog_face;
    strip.add<game::hide_after>().seconds = notice_seconds;
    say.label = &label(w, strip, "caption", centre, {}, {1160, 50}, "", 26);
    say.strip = strip.self();
    strip.set_active(false);
    // The reward dialog's question is the offer it is shown with, in the chosen language.
    for (auto [name, question] : {std::pair{"LoopDialog", "WATCH A VIDEO FOR A REWARD?"}, std::pair{"RewardDialog", ""}}) {
        object& d = rect(w, p, name, centre, {}, {640, 320});
        d.add<engine::image>().tint = dialog_face;
        label(w, d, "Text_Dialog", top, {0, -90}, {580, 120}, question, 30);
        kit::button(w, d, "Button_Yes", bottom, {-140, 40}, small_button, "YES");
        kit::button(w, d, "Button_No", bottom, {140, 40}, small_button, "NO");
        d.set_active(false);
    }
    bridge.add<game::read_date>();  // decided once a run, as the run starts
    // The interstitial scheduler goes with the bridge that stays: a second one removes itself.
    if (!game::AdEmpty::Instance) {
        object& scheduler = w.create(std::string(game::tag::ads_obj.text()), &bridge);
        scheduler.set_tag(game::tag::ads_obj);
        scheduler.add<game::ads_calling>();
        scheduler.add<game::fb_interstital>();
        scheduler.add<game::fb_ads_implmentation>();
    }
    bridge.add<game::AdEmpty>();
    bridge.add<game::links>();
    bridge.add<game::Share>();
    bridge.add<game::remote_more_games>();
    bridge.add<game::purchase_succeeded>();
}

}  // namespace content
