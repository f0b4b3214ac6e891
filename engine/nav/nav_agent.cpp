/*
 * Attaches an agent to the navigation service when enabled, and detaches it on disabling,
 * destruction or deletion if a link remains. The other calls forward through that link; without
 * it, queries fall back to neutral values or the object's position, and destinations and warps are
 * refused with a log line.
 */
#include "engine/nav/nav_agent.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"

namespace engine {

nav_agent::~nav_agent() {
    // Covers an agent deleted while still linked, so the service is told before the memory goes.
    if (link_.nav) link_.nav->detach(*this);
}

void nav_agent::on_enable() {
    // A linked agent is not attached twice, and templates stay out of the crowd.
    if (link_.nav || owner().is_template()) return;
    auto* nav = w().service<navigation>();
    if (!nav) {
        log("nav_agent on \"" + owner().name() + "\": no navigation service");
        return;
    }
    nav->attach(*this);
}

void nav_agent::on_disable() {
    if (link_.nav) link_.nav->detach(*this);
}

void nav_agent::on_destroy() {
    if (link_.nav) link_.nav->detach(*this);
}

bool nav_agent::set_destination(const vec3& target) {
    if (!link_.nav) {
        log("nav_agent on \"" + owner().name() + "\": not enabled, destination refused");
        return false;
    }
    return link_.nav->set_destination(*this, target);
}

vec3 nav_agent::destination() const { return link_.has_destination ? link_.destination : next_position(); }

void nav_agent::reset_path() {
    // Cleared even without a link, so destination() falls back to next_position() at once.
    link_.has_destination = false;
    if (link_.nav) link_.nav->reset_path(*this);
}

bool nav_agent::has_path() const { return link_.nav && link_.nav->has_path(*this); }
bool nav_agent::path_pending() const { return link_.nav && link_.nav->path_pending(*this); }
float nav_agent::remaining_distance() const { return link_.nav ? link_.nav->remaining_distance(*this) : 0.0f; }
vec3 nav_agent::velocity() const { return link_.nav ? link_.nav->velocity(*this) : vec3{}; }

void nav_agent::set_velocity(const vec3& v) {
    if (link_.nav) link_.nav->set_velocity(*this, v);
}

vec3 nav_agent::next_position() const {
    if (auto p = link_.nav ? link_.nav->next_position(*this) : std::nullopt) return *p;
    // An object at y 1.5 with base_offset 0.5 stands at mesh height 1.0; without an owner there is
    // no position to use.
    return has_owner() ? owner().position() - vec3{0, base_offset, 0} : vec3{};
}

bool nav_agent::warp(const vec3& p) {
    if (!link_.nav) {
        log("nav_agent on \"" + owner().name() + "\": not enabled, cannot warp");
        return false;
    }
    return link_.nav->warp(*this, p);
}

}  // namespace engine
