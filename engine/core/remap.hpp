#pragma once
// While a template is being copied, handles that are copied (inside cloned behaviours) and
// point into the template are redirected to the copy's objects.

#include <cstdint>
#include <unordered_map>

#include "engine/core/handle.hpp"

namespace engine::detail {

using remap_table = std::unordered_map<std::uint64_t, handle>;
inline const remap_table* active_remap = nullptr;

inline std::uint64_t remap_key(const handle& h) { return (std::uint64_t(h.index()) << 32) | h.generation(); }

inline handle remapped(const handle& h) {
    auto it = active_remap->find(remap_key(h));
    if (it == active_remap->end()) return handle(h.index(), h.generation());
    return handle(it->second.index(), it->second.generation());
}

}  // namespace engine::detail
