/*
 * Maps texts to small ids and back through one process-wide table. Ids are positions in the text
 * list and entries are not removed, so an id keeps its meaning and the first new name gets 1.
 */
#include "engine/core/names.hpp"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct name_table {
    std::deque<std::string> texts{std::string{}};  // stable storage; index = id
    // The empty text is entered beforehand, so interning it yields id 0.
    std::unordered_map<std::string_view, std::uint32_t> ids{{std::string_view{}, 0u}};
};

name_table& table() {
    static name_table t;
    return t;
}

}  // namespace

name_id intern(std::string_view text) {
    auto& t = table();
    if (auto it = t.ids.find(text); it != t.ids.end()) return {it->second};
    t.texts.emplace_back(text);
    auto id = static_cast<std::uint32_t>(t.texts.size() - 1);
    // The key must view the stored copy, because the caller's text may not outlive the call.
    t.ids.emplace(t.texts.back(), id);
    return {id};
}

name_id find_name(std::string_view text) {
    auto& t = table();
    auto it = t.ids.find(text);
    return it == t.ids.end() ? name_id{} : name_id{it->second};
}

// An id beyond the table reads as the empty text.
std::string_view name_of(name_id id) {
    auto& t = table();
    return id.value < t.texts.size() ? std::string_view{t.texts[id.value]} : std::string_view{};
}

}  // namespace engine
