/*
 * Steps the enabled clip players, then the animators, by the frame's game time. Components
 * register through add() and remove(). The lists hold bare pointers, so a component must leave
 * before it dies.
 */
#include "engine/anim/animation_system.hpp"

#include <algorithm>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// A second entry would advance the component twice in one frame.
template <class T> void add_once(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T> void remove_from(std::vector<T*>& list, T& item) {
    // Order is kept so players advance in the order they were enabled.
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

animation_system::animation_system(world& w) : world_(w) {}

animation_system::~animation_system() {
    // detach_from_system() must not call remove(), which would erase from the list being walked.
    for (auto* p : players_) p->detach_from_system();
    for (auto* a : animators_) a->detach_from_system();
}

void animation_system::advance() { advance_by(world_.time().delta_time()); }

void animation_system::advance_by(float dt) {
    // Written as a negated test so that NaN is turned away too.
    if (!(dt > 0)) return;
    for (auto* p : players_) p->advance(dt);
    for (auto* a : animators_) a->advance(dt);
}

void animation_system::add(animation& a) { add_once(players_, a); }
void animation_system::remove(animation& a) { remove_from(players_, a); }
void animation_system::add(animator& a) { add_once(animators_, a); }
void animation_system::remove(animator& a) { remove_from(animators_, a); }

}  // namespace engine
