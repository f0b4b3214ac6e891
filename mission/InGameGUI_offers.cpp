// InGameGUI at the mission's end: the score and the end panels, the rating and sharing prompt,
// and the offers of the end panels (double coins, coins for sharing, rating, more games, no
// advertising).

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/level_stars.hpp"
#include "monetisation/AdEmpty.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
using mission_util::set_active;
using mission_util::set_label;

void InGameGUI::game_is_ended(bool status) {
    // The end is handled once; a second message would score the mission and pay its coins again.
    if (is_game_ended) return;
    is_game_ended = true;
    // Set before calculate_scores, which branches on it.
    game_status = status;
    // Before the end panel's requests for an interstitial: the scheduler paces them by the result.
    w().send_to_tagged(tag::ads_obj, msg::mission_result, status, true);
    calculate_scores();
    // The two delayed calls run in the opposite order to their lines: the prompt check after 0.25
    // seconds, the ended mode after 1 second.
    invoke("make_game_end_mode"_n, end_mode_delay);
    invoke("check_is_heyzap_avail"_n, prompt_delay);
    set_active(adv_obj, true);
}

void InGameGUI::calculate_scores() {
    soldier_killed = GameManager::soldier_killed;
    infantry_units_killed = GameManager::humvee_destroyed;
    heli_destroyed = GameManager::heli_destroyed;
    int r = w().rng().range(3, 6);
    total_coins = 5 * infantry_units_killed + r * soldier_killed + 10 * heli_destroyed;
    if (!game_status) {
        show_end_panel(level_fail_panel);
        AdEmpty::ADShowNative_Static();
        if (AdEmpty* ads = AdEmpty::Instance.get()) ads->ADShowChaPing();
        return;
    }
    if (GameManager::contract_no != 0) {  // a contract pays and records its own win
        w().send_to_tagged(tag::MainCamera, msg::play_mission_accomplish_sound, {}, true);
        show_end_panel(level_success_panel);
        return;
    }
    int stars = level_stars::earned(player_health, GameManager::shots_missed);
    mission_util::record_win(engine::store_of(w()), level_no, total_coins, stars);
    w().send_to_tagged(tag::MainCamera, msg::play_mission_accomplish_sound, {}, true);
    show_end_panel(level_success_panel);
    engine::log_debug("游戏胜利/失败");
    AdEmpty::ADShowNative_Static();
    set_label(game_end_total_coins, total_coins);
    set_label(game_end_stars, level_stars::glyphs(stars));
}

// Clears the other mission panels before showing the given one, so that the end panel does not
// share the screen with the pause or play display.
void InGameGUI::show_end_panel(const engine::handle& panel) {
    set_active(ingame_penel, false);
    set_active(pause_panel, false);
    set_active(scrath_panel, false);
    set_active(panel, true);
}

// The counter is static and starts at 1, so the first end in a run makes it 2 and the second 3.
// Odd turns go to the rating branch until rate_us_pressed is stored, then to the sharing branch
// until share_us_propmt is stored. Even turns, and odd ones with both stored, hide the two panels
// and ask for an advertisement except on level 1.
void InGameGUI::check_is_heyzap_avail() {
    ++rate_us_iterator;
    bool odd_turn = rate_us_iterator % 2 != 0;
    auto& store = engine::store_of(w());
    if (store.get_int("rate_us_pressed", 0) == 0 && odd_turn) {
        show_ads();
        should_show_rate_us = true;
        return;
    }
    if (store.get_int("share_us_propmt", 0) == 0 && odd_turn) {
        show_ads();
        should_show_rate_us = false;
        set_active(rate_us_panel, false);
        set_active(share_us_panel, false);
        return;
    }
    set_active(rate_us_panel, false);
    set_active(share_us_panel, false);
    if (level_no != 1) show_ads();
}

void InGameGUI::reward_video_add_coins() {
    // After a win calculate_scores has already paid total_coins once, so paying the same amount
    // again doubles it. This has to precede the doubling below: 60 paid, 60 more paid, 120 shown.
    mission_util::add_stored_coins(w(), total_coins);
    set_active(doubled_panel, true);
    total_coins *= 2;
    set_label(double_coins_text, total_coins);
    set_label(game_end_total_coins, total_coins);
}

void InGameGUI::share_add_coins() {
    mission_util::add_stored_coins(w(), 100);
    // The mission's total grows with the stored coins, so the end label matches what was paid.
    total_coins += 100;
    set_label(game_end_total_coins, total_coins);
}

// ---- offers --------------------------------------------------------------------------------

void InGameGUI::rate_us_pressed() {
    AdEmpty::rate_the_game();
    click_sound();
}

void InGameGUI::share_game() {
    engine::store_of(w()).set_int("share_us_propmt", 1);
    AdEmpty::share_the_game();
    share_add_coins();
    set_active(share_us_panel, false);
    set_active(share_added_coins, false);
}

void InGameGUI::simple_share() { AdEmpty::share_the_game(); }
void InGameGUI::share_close_btn() { set_active(share_us_panel, false); }
void InGameGUI::ok_pressed_doubled() { set_active(doubled_panel, false); }

void InGameGUI::ok_pressed_share_added_coins() {
    set_active(share_us_panel, false);
    set_active(share_added_coins, false);
}

void InGameGUI::open_more_games() { AdEmpty::open_more_games(); }

void InGameGUI::remove_ads() {
    // Searches again if the handle is unset, for example because start found no such object; a hit
    // is kept and serves show_ads too.
    if (!ads_obj) ads_obj = mission_util::tagged(w(), tag::ads_obj);
    if (engine::object* ads = ads_obj.get()) ads->send(msg::buy_remove_ads);
}

// Does nothing when ads_obj yields no object; it does not search for one.
void InGameGUI::show_ads() {
    if (engine::object* ads = ads_obj.get()) ads->send(msg::start_ad);
}

}  // namespace game
