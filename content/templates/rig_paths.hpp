#pragma once
// Child paths inside the player rig and the kill-cam bullet, from their roots.

namespace content {

namespace player_paths {
inline constexpr const char* view = "FPSView";                           // carries FPSController
inline constexpr const char* main_camera = "FPSView/MainCamera";         // tagged "MainCamera"
inline constexpr const char* gun_camera = "FPSView/MainCamera/GunCamera";  // draws the rifle layer only
inline constexpr const char* rifle_holder = "FPSView/MainCamera/GunCamera/Rifles";
inline constexpr const char* golden_bullet_pos = "FPSView/MainCamera/golden_bullet_pos";
// The second weapon: its holder (tagged "weapon_controller") and the rocket launcher.
inline constexpr const char* weapon_holder = "FPSView/MainCamera/GunCamera/Weapons";
inline constexpr const char* launcher = "FPSView/MainCamera/GunCamera/Launcher";
inline constexpr const char* launcher_model = "FPSView/MainCamera/GunCamera/Launcher/Model";
inline constexpr const char* launcher_muzzle = "FPSView/MainCamera/GunCamera/Launcher/Muzzle";
}  // namespace player_paths

namespace golden_bullet_paths {
inline constexpr const char* model = "Model";
inline constexpr const char* camera = "cam_object";  // effect camera, clip "cam_anim1"
inline constexpr const char* barrel = "Barrel";      // barrel_obj
inline constexpr const char* muzzle = "Muzzle";      // muzzle flash, shown at launch
inline constexpr const char* audio = "AudioPlayer";  // audio_player
inline constexpr const char* start = "Start";
inline constexpr const char* end = "End";
inline constexpr const char* trail = "Trail";        // the streak the bullet leaves behind
}  // namespace golden_bullet_paths

}  // namespace content
