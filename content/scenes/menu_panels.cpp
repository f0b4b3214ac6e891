// The menu's deeper panels: weapon selection with upgrades, the item store and coin packs, the
// settings, and the advertising bridge's dialogs.
#include <string>

#include "content/scenes/menu_scene.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "mission/show_values.hpp"
#include "rifle/sensitivity_value.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color card{0.15f, 0.18f, 0.15f, 0.95f};
const engine::color pip_off{0.3f, 0.3f, 0.3f, 1};
const vec2 small_button{180, 60};

constexpr const char* rifle_names[menu_weapons] = {"M24", "AWM", "BARRETT", "DRAGUNOV"};
constexpr const char* rifle_prices[menu_weapons] = {"0", "2000", "5000", "9000"};
constexpr const char* upgrade_tracks[] = {"clip_size", "damage", "zoom"};
constexpr int upgrade_levels = 5;

void build_upgrade_row(engine::world& w, object& parent, const char* track, float y) {
    object& row = rect(w, parent, std::string(track) + "_upgrade", centre, {260, y}, {460, 70});
    label(w, row, "name", left, {70, 0}, {140, 50}, track, 24);
    for (int i = 1; i <= upgrade_levels; ++i)
        picture(w, row, "pip_" + std::to_string(i), left, {140 + 34.0f * i, 0}, {26, 26}, pip_off);
    kit::button(w, row, "upgrade_btn", right, {-10, 0}, {110, 56}, "UPGRADE");
    label(w, row, "price", right, {-130, 0}, {90, 50}, "500", 24);
}

void build_offer_row(engine::world& w, object& p, const std::string& name, const char* caption, float y, const char* price) {
    object& row = rect(w, p, name, centre, {0, y}, {700, 90});
    row.add<engine::image>().tint = card;
    label(w, row, "caption", left, {160, 0}, {300, 60}, caption, 30);
    label(w, row, "price", right, {-250, 0}, {120, 60}, price, 30);
    kit::button(w, row, "buy_btn", right, {-20, 0}, {160, 64}, "BUY");
}

object& dialog(engine::world& w, object& parent, const std::string& name, const char* question) {
    object& d = rect(w, parent, name, centre, {}, {640, 320});
    d.add<engine::image>().tint = card;
    label(w, d, "Text_Dialog", top, {0, -90}, {580, 120}, question, 30);
    kit::button(w, d, "Button_Yes", bottom, {-140, 40}, small_button, "YES");
    kit::button(w, d, "Button_No", bottom, {140, 40}, small_button, "NO");
    d.set_active(false);
    return d;
}

}  // namespace

void build_weapon_selection(engine::world& w, object& canvas) {
    object& p = panel(w, canvas, "Weapon_Selection", menu_backdrop);
    label(w, p, "title", top, {0, -60}, {700, 70}, "SELECT WEAPON", 48);
    auto& coins = label(w, p, "total_coins", top_right, {-40, -40}, {200, 50}, "0", 32);
    coins.owner().add<game::show_values>().text = &coins;
    object& carousel = rect(w, p, "weapons", centre, {-280, 0}, {520, 380});
    for (int i = 0; i < menu_weapons; ++i) {
        object& rifle = rect(w, carousel, "weapon_" + std::to_string(i + 1), centre, {}, {520, 380});
        rifle.add<engine::image>().tint = card;
        label(w, rifle, "name", top, {0, -40}, {400, 60}, rifle_names[i], 40);
        object& open = rect(w, rifle, "open", bottom, {0, 50}, {400, 70});
        kit::button(w, open, "select_btn", centre, {}, {220, 64}, "SELECT");
        object& locked = rect(w, rifle, "locked", bottom, {0, 50}, {400, 70});
        label(w, locked, "price", left, {100, 0}, {160, 60}, rifle_prices[i], 32);
        kit::button(w, locked, "buy_btn", right, {-80, 0}, {160, 64}, "BUY");
        if (i == 0) locked.set_active(false);
        else open.set_active(false);
        if (i > 0) rifle.set_active(false);
    }
    kit::button(w, p, "prev_btn", centre, {-580, 0}, {70, 120}, "<");
    kit::button(w, p, "next_weapon_btn", centre, {20, 0}, {70, 120}, ">");
    float y = 120;
    for (const char* track : upgrade_tracks) {
        build_upgrade_row(w, p, track, y);
        y -= 100;
    }
    kit::button(w, p, "next_btn", bottom_right, {-30, 30}, small_button, "NEXT");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK");
    p.set_active(false);
}

void build_item_store(engine::world& w, object& canvas) {
    object& p = panel(w, canvas, "store_panel", menu_backdrop);
    label(w, p, "title", top, {0, -60}, {700, 70}, "STORE", 48);
    build_offer_row(w, p, "medic_kit_offer", "MEDIC KIT x1", 160, "300");
    build_offer_row(w, p, "air_strike_offer", "AIR STRIKE x1", 50, "500");
    build_offer_row(w, p, "armour_offer", "ARMOUR +50", -60, "400");
    kit::button(w, p, "play_btn", bottom_right, {-30, 30}, small_button, "PLAY");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK");
    p.set_active(false);

    object& packs = panel(w, canvas, "nec_panel", menu_backdrop);
    label(w, packs, "title", top, {0, -60}, {700, 70}, "COIN PACKS", 48);
    for (int i = 2; i <= 5; ++i)
        build_offer_row(w, packs, "cash_pack_" + std::to_string(i), ("COINS x" + std::to_string(i * 1000)).c_str(),
                        200 - 110.0f * (i - 2), "$");
    kit::button(w, packs, "reward_video_btn", bottom, {0, 30}, {260, 60}, "FREE COINS");
    kit::button(w, packs, "back_btn", bottom_left, {30, 30}, small_button, "BACK");
    packs.set_active(false);
    for (const char* name : {"rate_us_panel", "share_panel"}) {
        object& prompt = panel(w, canvas, name, {0, 0, 0, 0.7f});
        kit::button(w, prompt, "ok_btn", centre, {0, -40}, small_button, "OK");
        prompt.set_active(false);
    }
}

void build_settings(engine::world& w, object& canvas) {
    object& p = panel(w, canvas, "setting_menu_panel", menu_backdrop);
    label(w, p, "title", top, {0, -60}, {700, 70}, "SETTINGS", 48);
    label(w, p, "music_caption", centre, {-160, 130}, {240, 60}, "MUSIC", 32);
    kit::button(w, p, "music_btn", centre, {100, 130}, {120, 70}, "ON");
    label(w, p, "sound_caption", centre, {-160, 30}, {240, 60}, "SOUND", 32);
    kit::button(w, p, "sound_btn", centre, {100, 30}, {120, 70}, "ON");
    label(w, p, "sensitivity_caption", centre, {-160, -70}, {240, 60}, "SENSITIVITY", 28);
    auto& sensitivity = slider(w, p, "sensitivity_slider", centre, {140, -70}, {320, 40},
                               engine::slider_direction::left_to_right, 0.05f, 1.0f, 0.5f);
    auto& setting = sensitivity.owner().add<game::sensitivity_value>();
    setting.sen_slider = &sensitivity;
    sensitivity.bind(sensitivity.owner().self(), "on_slider_change");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK");
    p.set_active(false);
}

void build_ad_dialogs(engine::world& w) {
    object& bridge = w.create("ad_bridge");
    object& dialogs = kit::canvas(w, "CustomCanvas", 100);
    dialogs.set_parent(&bridge, false);
    dialogs.set_tag(game::tag::CustomCanvas);
    object& p = panel(w, dialogs, "Panel");
    dialog(w, p, "LoopDialog", "Watch a video for a reward?");
    dialog(w, p, "RewardDialog", "Watch a video to get your reward?");
}

}  // namespace content
