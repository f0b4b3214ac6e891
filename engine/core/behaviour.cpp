/*
 * Implements the parts of a behaviour that need its object or world. Timed calls and routines are
 * kept by the world, keyed by the behaviour, so these methods forward there and need an owner.
 */
#include "engine/core/behaviour.hpp"

#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

// A handle whose object is gone gives null, which is how a ref becomes empty.
behaviour* resolve_behaviour(const handle& h, std::uint16_t index) {
    object* o = h.get();
    return o ? o->behaviour_at(index) : nullptr;
}

void wrong_behaviour_type(std::string_view expected, const behaviour& found) {
    std::string where = found.has_owner() ? " on \"" + found.owner().name() + "\"" : std::string{};
    log("a reference to a " + std::string(expected) + " found a " + std::string(found.type_name()) + where);
    std::abort();
}

handle behaviour::self() const { return owner_ ? owner_->self() : handle{}; }
world& behaviour::w() const { return owner_->w(); }

// Without an owner only the flag changes. With one, the flag is already set when the world is
// told, so it sees the new value.
void behaviour::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_) return;
    owner_->note_tree_change();
    owner_->w().behaviour_enabled_changed(*this);
}

bool behaviour::is_active_and_enabled() const {
    return enabled_ && owner_ && owner_->active_in_hierarchy() && !destroyed_;
}

void behaviour::start_routine(routine r) { w().add_routine(*this, std::move(r)); }
void behaviour::stop_all_routines() { w().stop_routines(*this); }
// The rate of -1 marks a single call, where invoke_repeating passes a real interval.
void behaviour::invoke(name_id op, float delay) { w().add_invoke(*this, op, delay, -1.0f); }
void behaviour::invoke_repeating(name_id op, float delay, float rate) { w().add_invoke(*this, op, delay, rate); }
void behaviour::cancel_invoke(name_id op) { w().cancel_invokes(*this, op, false); }
// The final true cancels every operation, so the empty name is not used for matching.
void behaviour::cancel_invoke() { w().cancel_invokes(*this, {}, true); }
bool behaviour::is_invoking(name_id op) const { return w().has_invoke(*this, op); }

}  // namespace engine
