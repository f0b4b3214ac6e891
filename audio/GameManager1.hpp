#pragma once
// The game's shared sound switches, music muted and sound muted, with the mission-end panel's
// request that the menu open on the weapon selection. The switches are loaded from the stored
// "Music" and "Audio" ("yes" meaning off, anything else or nothing meaning on) when the audio
// manager object of a scene is created; the menu's toggles change switch and key together.

#include "engine/core/behaviour.hpp"
#include "engine/store/progress_store.hpp"

namespace game {

class GameManager1 : public engine::behaviour_of<GameManager1> {
public:
    static constexpr const char* type_name = "GameManager1";

    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;
    static inline bool make_weapon_selection = false;

    void awake() override;

    // The stored setting under `key` ("Music" or "Audio") as a mute switch.
    static bool stored_mute(const engine::progress_store& store, const char* key);
    static void load(const engine::progress_store& store);
};

}  // namespace game
