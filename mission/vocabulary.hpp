#pragma once
// The game's vocabulary: every tag and every message name one subsystem uses to reach another,
// spelled once here. Senders, receivers and the scenes use these constants, so a search for one
// finds every party to it. The spellings are the game's own and stay as they are (including
// "play_dont_waste_bulet" and the lower-case "enemy" the kill-cam tests).
//
// A constant converts to the interned name (engine::name_id); .text() gives its spelling.

#include "engine/core/names.hpp"

namespace game {

namespace tag {
// Well-known objects, found one at a time.
inline constexpr engine::name_constant<"Player"> Player{};
inline constexpr engine::name_constant<"ingamegui"> ingamegui{};
inline constexpr engine::name_constant<"interactive_sound"> interactive_sound{};
// The HUD's subtitle of the voice lines.
inline constexpr engine::name_constant<"subtitle"> subtitle{};
inline constexpr engine::name_constant<"env"> env{};
inline constexpr engine::name_constant<"enemy_spawner"> enemy_spawner{};
inline constexpr engine::name_constant<"store_item_controller"> store_item_controller{};
inline constexpr engine::name_constant<"tut_manager"> tut_manager{};
inline constexpr engine::name_constant<"ads_obj"> ads_obj{};
inline constexpr engine::name_constant<"dest_pos"> dest_pos{};
inline constexpr engine::name_constant<"dest_wand"> dest_wand{};
inline constexpr engine::name_constant<"humvee_spawn_pos"> humvee_spawn_pos{};
inline constexpr engine::name_constant<"humvee_end_pos"> humvee_end_pos{};
inline constexpr engine::name_constant<"heli_spawn_pos"> heli_spawn_pos{};
inline constexpr engine::name_constant<"heli_dest_pos"> heli_dest_pos{};
inline constexpr engine::name_constant<"enemy_effect_controller"> enemy_effect_controller{};
inline constexpr engine::name_constant<"bird_moving_container"> bird_moving_container{};
inline constexpr engine::name_constant<"zoom_panel"> zoom_panel{};
inline constexpr engine::name_constant<"ingame_music"> ingame_music{};
inline constexpr engine::name_constant<"MainCamera"> MainCamera{};
inline constexpr engine::name_constant<"weapon_controller"> weapon_controller{};
inline constexpr engine::name_constant<"CustomCanvas"> CustomCanvas{};
inline constexpr engine::name_constant<"loadingPanel1"> loadingPanel1{};
inline constexpr engine::name_constant<"loadingPanel2"> loadingPanel2{};
// Sets, found as a whole (a snapshot at the call).
inline constexpr engine::name_constant<"enemy_soldier"> enemy_soldier{};
inline constexpr engine::name_constant<"Enemy"> Enemy{};
// Tested on what a shot, a projectile or a contact touches.
inline constexpr engine::name_constant<"head"> head{};
inline constexpr engine::name_constant<"blocker"> blocker{};
inline constexpr engine::name_constant<"explosion_barrel"> explosion_barrel{};
inline constexpr engine::name_constant<"Bullet"> Bullet{};
inline constexpr engine::name_constant<"wall"> wall{};
inline constexpr engine::name_constant<"building_blocker"> building_blocker{};
inline constexpr engine::name_constant<"Particle"> Particle{};
inline constexpr engine::name_constant<"enemy"> enemy{};
// Put on a soldier when it dies, so it leaves "enemy_soldier".
inline constexpr engine::name_constant<"dead_soldier"> dead_soldier{};
// An unarmed walker of a contract: a shot that hits one fails the contract.
inline constexpr engine::name_constant<"civilian"> civilian{};
// A truck of a contract's friendly convoy.
inline constexpr engine::name_constant<"convoy"> convoy{};
// The scenes' own classes of object: enemy fire (never "Bullet": soldiers take those as hits)
// and the birds.
inline constexpr engine::name_constant<"enemy_bullet"> enemy_bullet{};
inline constexpr engine::name_constant<"bird"> bird{};
// What a kill-cam's launch leaves at the rifle for a moment (the muzzle flash, the barrel): a
// skipped kill-cam removes them at once.
inline constexpr engine::name_constant<"kill_cam_leftover"> kill_cam_leftover{};
}  // namespace tag

namespace msg {
// Mission flow, HUD and menus.
inline constexpr engine::name_constant<"game_is_ended"> game_is_ended{};
// A contract's success panel goes on to the next contract.
inline constexpr engine::name_constant<"next_contract"> next_contract{};
// The rifle's shot hit a civilian; the civilian tells the contract.
inline constexpr engine::name_constant<"civilian_hit"> civilian_hit{};
// A soldier's rocket struck a contract's convoy, with its damage.
inline constexpr engine::name_constant<"convoy_hit"> convoy_hit{};
inline constexpr engine::name_constant<"player_dead"> player_dead{};
inline constexpr engine::name_constant<"health_changes"> health_changes{};
inline constexpr engine::name_constant<"refresh_values"> refresh_values{};
inline constexpr engine::name_constant<"start_play"> start_play{};
inline constexpr engine::name_constant<"custom_start"> custom_start{};
inline constexpr engine::name_constant<"start_loading"> start_loading{};
inline constexpr engine::name_constant<"start_loading_loaded"> start_loading_loaded{};
inline constexpr engine::name_constant<"set_prev_panel"> set_prev_panel{};
inline constexpr engine::name_constant<"show_total_coins"> show_total_coins{};
inline constexpr engine::name_constant<"sprite_swap"> sprite_swap{};
inline constexpr engine::name_constant<"sprite_swap2"> sprite_swap2{};
inline constexpr engine::name_constant<"start_ad"> start_ad{};
// To "ads_obj", for the interstitials' pacing: a mission's start button, and its end (won: true).
inline constexpr engine::name_constant<"mission_begun"> mission_begun{};
inline constexpr engine::name_constant<"mission_result"> mission_result{};

// Player.
inline constexpr engine::name_constant<"make_damage"> make_damage{};
inline constexpr engine::name_constant<"kill_the_player"> kill_the_player{};
inline constexpr engine::name_constant<"use_medic_kit"> use_medic_kit{};
inline constexpr engine::name_constant<"hide_gun"> hide_gun{};
inline constexpr engine::name_constant<"show_gun"> show_gun{};

// Enemies.
inline constexpr engine::name_constant<"my_spawn_id"> my_spawn_id{};
inline constexpr engine::name_constant<"set_spawn_id"> set_spawn_id{};
inline constexpr engine::name_constant<"start_shooting"> start_shooting{};
inline constexpr engine::name_constant<"damage_is"> damage_is{};
inline constexpr engine::name_constant<"damage"> damage{};
inline constexpr engine::name_constant<"die_with_air_strike"> die_with_air_strike{};
inline constexpr engine::name_constant<"die_with_barrel_explosion"> die_with_barrel_explosion{};
inline constexpr engine::name_constant<"explode"> explode{};
inline constexpr engine::name_constant<"golden_shot_stop_navmesh_agent"> golden_shot_stop_navmesh_agent{};
inline constexpr engine::name_constant<"start_firing"> start_firing{};
inline constexpr engine::name_constant<"change_health"> change_health{};
inline constexpr engine::name_constant<"start_the_effect"> start_the_effect{};
inline constexpr engine::name_constant<"start_killing_player"> start_killing_player{};
// A bird brought down takes its screen effect back (the player survives the dive).
inline constexpr engine::name_constant<"stop_the_effect"> stop_the_effect{};
inline constexpr engine::name_constant<"Active"> Active{};
inline constexpr engine::name_constant<"show_explosion"> show_explosion{};
// The riflemen and their places.
inline constexpr engine::name_constant<"release_position"> release_position{};
inline constexpr engine::name_constant<"release_wand_pos"> release_wand_pos{};
inline constexpr engine::name_constant<"release_attacking_pos"> release_attacking_pos{};
inline constexpr engine::name_constant<"release_fired_pos"> release_fired_pos{};
inline constexpr engine::name_constant<"move_next_target"> move_next_target{};
inline constexpr engine::name_constant<"move_firing_positions"> move_firing_positions{};
inline constexpr engine::name_constant<"ask_for_firing_position"> ask_for_firing_position{};
inline constexpr engine::name_constant<"get_destination_position_script"> get_destination_position_script{};

// Rifle, kill-cam and presentation.
inline constexpr engine::name_constant<"explode_barrel"> explode_barrel{};
inline constexpr engine::name_constant<"set_bullet_active"> set_bullet_active{};
inline constexpr engine::name_constant<"set_final_target"> set_final_target{};
inline constexpr engine::name_constant<"set_final_gb"> set_final_gb{};
inline constexpr engine::name_constant<"start_moving"> start_moving{};
inline constexpr engine::name_constant<"fade_out"> fade_out{};
inline constexpr engine::name_constant<"start_backing"> start_backing{};
inline constexpr engine::name_constant<"play_fire_sound"> play_fire_sound{};
inline constexpr engine::name_constant<"play_moving_sound"> play_moving_sound{};
inline constexpr engine::name_constant<"play_hit_sound"> play_hit_sound{};
inline constexpr engine::name_constant<"set_repeating"> set_repeating{};
inline constexpr engine::name_constant<"get_enemy_obj"> get_enemy_obj{};
inline constexpr engine::name_constant<"change_tex"> change_tex{};

// Voice lines (to "interactive_sound").
inline constexpr engine::name_constant<"play_kill_them_all"> play_kill_them_all{};
inline constexpr engine::name_constant<"play_wave_sound"> play_wave_sound{};
inline constexpr engine::name_constant<"play_you_spotted"> play_you_spotted{};
inline constexpr engine::name_constant<"play_head_shot"> play_head_shot{};
inline constexpr engine::name_constant<"play_dont_waste_bulet"> play_dont_waste_bulet{};
inline constexpr engine::name_constant<"play_golden_shot"> play_golden_shot{};
inline constexpr engine::name_constant<"play_request_air_support"> play_request_air_support{};
inline constexpr engine::name_constant<"barrel_shot_sound"> barrel_shot_sound{};
inline constexpr engine::name_constant<"play_mission_accomplished"> play_mission_accomplished{};
inline constexpr engine::name_constant<"play_generic_mission_fail"> play_generic_mission_fail{};
// A voice clip started playing (text: the clip's name), to "subtitle": its words are shown.
inline constexpr engine::name_constant<"show_subtitle"> show_subtitle{};
// How many men are left (int): the number indexes the voice player's announcements.
inline constexpr engine::name_constant<"play_mans_left"> play_mans_left{};
// The rest of the voice player's lines: it answers them, nothing in the game asks for them.
inline constexpr engine::name_constant<"play_kill_em_all"> play_kill_em_all{};
inline constexpr engine::name_constant<"play_looser"> play_looser{};
inline constexpr engine::name_constant<"play_open_fire"> play_open_fire{};
inline constexpr engine::name_constant<"play_random_military_sound"> play_random_military_sound{};
inline constexpr engine::name_constant<"play_under_heavyfire"> play_under_heavyfire{};
inline constexpr engine::name_constant<"play_spotted_sound"> play_spotted_sound{};
inline constexpr engine::name_constant<"play_youare_notforjob"> play_youare_notforjob{};
inline constexpr engine::name_constant<"play_youare_notgood"> play_youare_notgood{};
inline constexpr engine::name_constant<"play_shoot_for_head"> play_shoot_for_head{};
inline constexpr engine::name_constant<"play_try_again"> play_try_again{};
inline constexpr engine::name_constant<"try_some_othertime"> try_some_othertime{};

// Effects and music (to the main camera, "ingame_music").
inline constexpr engine::name_constant<"play_click_sound"> play_click_sound{};
inline constexpr engine::name_constant<"Click"> Click{};
inline constexpr engine::name_constant<"play_mission_accomplish_sound"> play_mission_accomplish_sound{};
inline constexpr engine::name_constant<"play_player_killed_sound"> play_player_killed_sound{};
inline constexpr engine::name_constant<"play_request_air_strike"> play_request_air_strike{};
inline constexpr engine::name_constant<"play_under_heavy_fire"> play_under_heavy_fire{};
inline constexpr engine::name_constant<"change_music"> change_music{};
// The rest of the effect player's sounds: it answers them, nothing in the game asks for them.
inline constexpr engine::name_constant<"play_btn_pressed"> play_btn_pressed{};
inline constexpr engine::name_constant<"play_air_strike_sound"> play_air_strike_sound{};
inline constexpr engine::name_constant<"play_open_fire_sound"> play_open_fire_sound{};

// Settings: a caption re-read in the current language, the tutorial hints.
inline constexpr engine::name_constant<"change_runtime"> change_runtime{};
inline constexpr engine::name_constant<"send_hint_effect"> send_hint_effect{};
inline constexpr engine::name_constant<"stop_help"> stop_help{};

// Consumables (from the HUD to "store_item_controller").
inline constexpr engine::name_constant<"calculate_variable_values"> calculate_variable_values{};
inline constexpr engine::name_constant<"bombard_enemies"> bombard_enemies{};

// Sent with no receiver in the game: they must stay harmless.
inline constexpr engine::name_constant<"buy_remove_ads"> buy_remove_ads{};
inline constexpr engine::name_constant<"buy_cash_pack_2"> buy_cash_pack_2{};
inline constexpr engine::name_constant<"buy_cash_pack_3"> buy_cash_pack_3{};
inline constexpr engine::name_constant<"buy_cash_pack_4"> buy_cash_pack_4{};
inline constexpr engine::name_constant<"buy_cash_pack_5"> buy_cash_pack_5{};
inline constexpr engine::name_constant<"get_values_of_coins"> get_values_of_coins{};
inline constexpr engine::name_constant<"get_callback_gameobject"> get_callback_gameobject{};
inline constexpr engine::name_constant<"coins_increased"> coins_increased{};

// From the host application, through the bridge to its receiver object.
inline constexpr engine::name_constant<"ReceiveRewardFromAndroid"> ReceiveRewardFromAndroid{};
inline constexpr engine::name_constant<"SetAdTagToTrue"> SetAdTagToTrue{};
}  // namespace msg

}  // namespace game
