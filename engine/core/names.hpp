#pragma once
// Interned names: message names, tags and other identifiers are turned into small integers
// once, so comparing them is one integer compare and a send with a literal name neither hashes
// nor allocates.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct name_id {
    std::uint32_t value = 0;  // 0 is the empty name
    constexpr bool empty() const { return value == 0; }
    constexpr bool operator==(const name_id&) const = default;
};

// Returns the id of `text`, adding it on first sight.
name_id intern(std::string_view text);
// Returns the id of `text` if it was ever interned, otherwise the empty id (no allocation).
name_id find_name(std::string_view text);
std::string_view name_of(name_id id);

template <std::size_t N>
struct fixed_string {
    char chars[N]{};
    constexpr fixed_string(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

inline namespace literals {
// "damage_is"_n: interned on first use at this literal, a cached integer ever after.
template <fixed_string S>
name_id operator""_n() {
    static const name_id id = intern(S.view());
    return id;
}
}  // namespace literals

// A name fixed at compile time, for a vocabulary of tags and message names: it converts to its
// interned id (cached after first use, as "..."_n) and keeps its text for text lookups.
template <fixed_string S>
struct name_constant {
    operator name_id() const { return operator""_n<S>(); }
    name_id id() const { return *this; }
    static constexpr std::string_view text() { return S.view(); }
};

}  // namespace engine
