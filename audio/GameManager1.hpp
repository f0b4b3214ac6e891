#pragma once
// The sound player's shared switches: music and sound muted, and the mission-end panel's request
// that the menu open on the weapon selection. The menu writes them; the sound player that plays
// the effects and the music reads them.

namespace game {

struct GameManager1 {
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;
    static inline bool make_weapon_selection = false;
};

}  // namespace game
