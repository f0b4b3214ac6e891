#pragma once
// UTF-8 text, one code point at a time: the renderer's glyphs, the text measure and the Java
// strings of the phone's host all read it the same way.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr std::uint32_t replacement = 0xFFFDu;

// Decodes the code point at s[i] and advances i past it; a broken sequence reads as one
// replacement mark for its first byte.
std::uint32_t next_code_point(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of a code point (a surrogate or one out of range: the replacement mark).
void append(std::string& out, std::uint32_t code_point);

}  // namespace engine::utf8
