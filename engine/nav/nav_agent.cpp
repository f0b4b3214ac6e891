#include "engine/nav/nav_agent.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"

namespace engine {

nav_agent::nav_agent(const nav_agent& o)
    : behaviour_of<nav_agent>(o),
      speed(o.speed),
      acceleration(o.acceleration),
      angular_speed(o.angular_speed),
      stopping_distance(o.stopping_distance),
      radius(o.radius),
      height(o.height),
      base_offset(o.base_offset),
      is_stopped(o.is_stopped),
      update_position(o.update_position),
      update_rotation(o.update_rotation) {}

nav_agent::~nav_agent() {
    if (nav_) nav_->detach(*this);
}

void nav_agent::on_enable() {
    if (nav_ || owner().is_template()) return;
    auto* nav = w().service<navigation>();
    if (!nav) {
        log("nav_agent on \"" + owner().name() + "\": no navigation service");
        return;
    }
    nav->attach(*this);
}

void nav_agent::on_disable() {
    if (nav_) nav_->detach(*this);
}

void nav_agent::on_destroy() {
    if (nav_) nav_->detach(*this);
}

bool nav_agent::set_destination(const vec3& target) {
    if (!nav_) {
        log("nav_agent on \"" + owner().name() + "\": not enabled, destination refused");
        return false;
    }
    return nav_->set_destination(*this, target);
}

vec3 nav_agent::destination() const { return has_destination_ ? destination_ : next_position(); }

void nav_agent::reset_path() {
    has_destination_ = false;
    if (nav_) nav_->reset_path(*this);
}

bool nav_agent::has_path() const { return nav_ && nav_->has_path(*this); }
bool nav_agent::path_pending() const { return nav_ && nav_->path_pending(*this); }
float nav_agent::remaining_distance() const { return nav_ ? nav_->remaining_distance(*this) : 0.0f; }
vec3 nav_agent::velocity() const { return nav_ ? nav_->velocity(*this) : vec3{}; }

void nav_agent::set_velocity(const vec3& v) {
    if (nav_) nav_->set_velocity(*this, v);
}

vec3 nav_agent::next_position() const {
    if (auto p = nav_ ? nav_->next_position(*this) : std::nullopt) return *p;
    return has_owner() ? owner().position() - vec3{0, base_offset, 0} : vec3{};
}

bool nav_agent::warp(const vec3& p) {
    if (!nav_) {
        log("nav_agent on \"" + owner().name() + "\": not enabled, cannot warp");
        return false;
    }
    return nav_->warp(*this, p);
}

}  // namespace engine
