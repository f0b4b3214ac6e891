#pragma once
// Object handles: a slot index plus a generation. A handle reads as empty once its object has
// been removed, and a reused slot does not revive it. Handles inside a template are remapped to
// the copy's own objects while the copy is being made (see world::instantiate).

#include <cstdint>

namespace engine {

class object;

class handle {
public:
    handle() = default;
    handle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    handle(const handle& other);
    handle& operator=(const handle& other);

    object* get() const;  // nullptr when empty or removed
    object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    bool is_null() const { return index_ == 0; }

private:
    std::uint32_t index_ = 0;  // slot 0 is never used: the null handle
    std::uint32_t generation_ = 0;
};

}  // namespace engine
