#pragma once
// Small numbers for C++ types, handed out the first time a type is asked about, and the cast
// table each concrete behaviour class keeps by those numbers: where the part of type T lies in
// a behaviour of that class, or that it has none. The table is filled from the language's own
// cast the first time a class meets a T, so a component lookup afterwards is an indexed load
// and a compare instead of a walk of the class hierarchy by type names. Game thread only.

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class behaviour;

namespace detail {
std::uint32_t next_type_id();
template <class T> std::uint32_t type_number() {
    static const std::uint32_t id = next_type_id();
    return id;
}
}  // namespace detail

// The number of `T` (the same for const T).
template <class T> std::uint32_t type_id() { return detail::type_number<std::remove_cv_t<T>>(); }

// One concrete behaviour class: its offsets, from the behaviour part to the part of each type
// asked for, by type number.
class behaviour_class {
public:
    static constexpr std::int32_t unknown = INT32_MIN;
    static constexpr std::int32_t no_part = INT32_MIN + 1;

    // The class of `b`'s dynamic type, made on first sight.
    static behaviour_class& of(const behaviour& b);

    std::int32_t offset(std::uint32_t id) const { return id < offsets_.size() ? offsets_[id] : unknown; }
    void learn(std::uint32_t id, std::int32_t offset);

private:
    std::vector<std::int32_t> offsets_;
};

}  // namespace engine
