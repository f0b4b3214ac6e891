#pragma once
// The sounds of the two scenes: the audio manager that loads the mute switches, the effect
// players on the main camera, the music and the mute followers on every source that a player's
// settings should silence.

#include "engine/core/world.hpp"

namespace game {
class Gun;
class WeaponLauncher;
}

namespace content {

// The menu: the camera's clicks, the calm track and the audio manager.
void add_menu_audio(engine::world& w, engine::object& camera);
// The mission: the camera's clicks and event sounds, the music object's two tracks and the
// audio manager.
void add_mission_audio(engine::world& w, engine::object& camera, engine::object& music);
// A rifle's shot, bolt and reload sounds, its source following the sound switch.
void give_rifle_sounds(game::Gun& gun);
// The launcher's fire and reload clips, on a source that follows the sound setting.
void give_launcher_sounds(game::WeaponLauncher& launcher);
// Makes `panel` pop up each time it is shown; a sound-tied one times its growth to the pop sound.
void pop_up(engine::object& panel, bool sound_tied);
// A source that follows the sound switch (`music` false) or the music switch.
void follow_mute(engine::object& o, bool music);

}  // namespace content
