#pragma once
// The language the game's texts are shown in, chosen from the menu's language list. The texts
// themselves follow it where they are translated.

namespace game {

struct language_changer {
    static inline int language_number = 0;
};

}  // namespace game
