/*
 * Connects clips from the scene's sound library to the behaviours that play them and ties the
 * sources to the player's mute settings. Menu and mission share the same helpers for the audio
 * manager, the camera's effects and the looping music; the mission adds a second click player and
 * a pair of tracks. Components are reused when an object already has them, so setting up the same
 * object again does not stack sources.
 */
#include "content/scenes/scene_audio.hpp"

#include "audio/AudioPause1.hpp"
#include "audio/GameManager1.hpp"
#include "audio/PlayFX.hpp"
#include "audio/ingame_music.hpp"
#include "audio/play_fx.hpp"
#include "presentation/popup_scaling.hpp"
#include "content/scenes/scene_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "rifle/Gun.hpp"
#include "rifle/WeaponLauncher.hpp"

namespace content {

namespace {

constexpr float music_volume = 0.5f;

template <class T> T& ensure(engine::object& o) {
    if (T* b = o.get<T>()) return *b;
    return o.add<T>();
}

// Creates a new object on each call, so it belongs once in a scene; the menu and mission functions
// each call it once.
void add_audio_manager(engine::world& w) { w.create("audio_manager").add<game::GameManager1>(); }

void add_effect_player(engine::object& camera) {
    engine::audio_library& sounds = scene_sounds();
    ensure<engine::audio_source>(camera);
    auto& fx = ensure<game::PlayFX>(camera);
    fx.click = sounds.get("click");
    fx.play_sound = sounds.get("click");
    fx.air_strike_sound = sounds.get("explosion");
    fx.request_air_strike = sounds.get("request_air_strike");
    fx.open_fire = sounds.get("open_fire");
    fx.mission_accomplish = sounds.get("mission_accomplish");
    fx.under_heavy_fire = sounds.get("under_heavy_fire");
    fx.player_killed = sounds.takes("player_killed");
    follow_mute(camera, false);
}

// Returns the source so the caller can decide how it starts: the menu turns on play_on_awake,
// while the mission leaves that setting alone and adds the ingame_music behaviour.
engine::audio_source& music_source(engine::object& o) {
    auto& source = ensure<engine::audio_source>(o);
    source.set_clip(scene_sounds().get("music_calm"));
    source.loop = true;
    source.volume = music_volume;
    follow_mute(o, true);
    return source;
}

}  // namespace

// An object has one follower, so a second call switches it between music and sound instead of
// adding another.
void follow_mute(engine::object& o, bool music) { ensure<game::AudioPause1>(o).isMusic = music; }

void add_menu_audio(engine::world& w, engine::object& camera) {
    add_audio_manager(w);
    add_effect_player(camera);
    music_source(w.create("menu_music")).play_on_awake = true;
}

void add_mission_audio(engine::world& w, engine::object& camera, engine::object& music) {
    add_audio_manager(w);
    add_effect_player(camera);
    ensure<game::play_fx>(camera).click_sound = scene_sounds().get("click");
    music_source(music);
    auto& tracks = ensure<game::ingame_music>(music);
    // The first track is the same calm clip that music_source has just put on the source.
    tracks.clip1 = scene_sounds().get("music_calm");
    tracks.clip2 = scene_sounds().get("music_action");
}

void pop_up(engine::object& panel, bool sound_tied) {
    // The source first: behaviours are enabled in the order they were added, so the pop-up finds
    // its source already active each time the panel shows.
    if (sound_tied) {
        ensure<engine::audio_source>(panel);
        follow_mute(panel, false);
    }
    auto& pop = ensure<game::popup_scaling>(panel);
    pop.initial_scale_factor = 0.4f;
    pop.curve = {{0, 0.15f}, {0.6f, 0.35f}, {1, 1}};  // quick at first, settling at the end
    pop.speed = 3;
    // A silent pop-up ends here, with no source added and the sound fields left at their defaults.
    if (!sound_tied) return;
    pop.is_sound_depended = true;
    pop.hit_sound = scene_sounds().get("popup");
}

void give_rifle_sounds(game::Gun& gun) {
    engine::audio_library& sounds = scene_sounds();
    gun.SoundGunFire = sounds.get("gun_fire");
    gun.SoundBoltStart = sounds.get("bolt_start");
    gun.SoundBoltEnd = sounds.get("bolt_end");
    gun.SoundReloadStart = sounds.get("reload_start");
    gun.SoundReloadEnd = sounds.get("reload_end");
    // The follower goes on the rifle's own object. Unlike the launcher below, a rifle is not given
    // a source here: the Gun uses the one found on its model.
    follow_mute(gun.owner(), false);
}

void give_launcher_sounds(game::WeaponLauncher& launcher) {
    engine::audio_library& sounds = scene_sounds();
    // The fire sound is a list, here with a single clip; the reload clips are the same two the
    // rifles use.
    launcher.SoundGun = {sounds.get("rocket_fire")};
    launcher.SoundReloading = sounds.get("reload_start");
    launcher.SoundReloaded = sounds.get("reload_end");
    ensure<engine::audio_source>(launcher.owner());
    follow_mute(launcher.owner(), false);
}

}  // namespace content
