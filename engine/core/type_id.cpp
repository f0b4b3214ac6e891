/*
 * Hands out type numbers from zero upward and keeps one offset table per dynamic behaviour type,
 * made on first request and shared by all behaviours of it.
 */
#include "engine/core/type_id.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/behaviour.hpp"

namespace engine {

std::uint32_t detail::next_type_id() {
    static std::uint32_t last = 0;
    return last++;
}

behaviour_class& behaviour_class::of(const behaviour& b) {
    static std::unordered_map<std::type_index, std::unique_ptr<behaviour_class>> classes;
    auto& c = classes[std::type_index(typeid(b))];
    if (!c) c = std::make_unique<behaviour_class>();
    return *c;
}

void behaviour_class::learn(std::uint32_t id, std::int32_t offset) {
    // Numbers skipped by the growth read as unknown.
    if (id >= offsets_.size()) offsets_.resize(id + 1, unknown);
    offsets_[id] = offset;
}

}  // namespace engine
