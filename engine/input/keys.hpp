#pragma once
// The keys the game reads on the desktop. The backend maps its own key codes onto these.

#include <cstdint>

namespace engine {

enum class key : std::uint8_t {
    none,
    space, escape, return_key, backquote, tab, backspace,
    left, right, up, down,
    left_shift, right_shift, left_control, right_control,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
    mouse_right,  // the desktop's right button, read like a key
    count
};

inline constexpr std::size_t key_count = static_cast<std::size_t>(key::count);

// 'a'..'z' and '0'..'9' (either case) to their keys; anything else is key::none.
constexpr key key_for_char(char ch) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch >= 'a' && ch <= 'z') return static_cast<key>(static_cast<int>(key::a) + (ch - 'a'));
    if (ch >= '0' && ch <= '9') return static_cast<key>(static_cast<int>(key::digit_0) + (ch - '0'));
    return key::none;
}

}  // namespace engine
