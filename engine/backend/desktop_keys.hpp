/*
 * Translates SDL key codes into the game's key values, by offset for letters, digits and function
 * keys and by a switch for the rest.
 */
#pragma once
// Private to the desktop backend: SDL key codes to the game's keys.

#include <SDL.h>

#include "engine/input/keys.hpp"

namespace engine {

inline key key_from_sdl(SDL_Keycode k) {
    // SDLK_c lies 2 past SDLK_a and so becomes key::a + 2. This and the next two ranges need the
    // game's enumerators to be consecutive and in SDL's order.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<key>(static_cast<int>(key::a) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<key>(static_cast<int>(key::digit_0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<key>(static_cast<int>(key::f1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return key::space;
        case SDLK_ESCAPE: return key::escape;
        case SDLK_RETURN: return key::return_key;
        case SDLK_BACKQUOTE: return key::backquote;
        case SDLK_TAB: return key::tab;
        case SDLK_BACKSPACE: return key::backspace;
        case SDLK_LEFT: return key::left;
        case SDLK_RIGHT: return key::right;
        case SDLK_UP: return key::up;
        case SDLK_DOWN: return key::down;
        case SDLK_LSHIFT: return key::left_shift;
        case SDLK_RSHIFT: return key::right_shift;
        case SDLK_LCTRL: return key::left_control;
        case SDLK_RCTRL: return key::right_control;
        // Unmapped keys still reach the input service, as key::none.
        default: return key::none;
    }
}

}  // namespace engine
