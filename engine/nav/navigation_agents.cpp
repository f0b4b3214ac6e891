// The navigation service's side of its agents: joining and leaving the crowd, destinations,
// and moving the agents' objects after each crowd update.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/nav/navigation_state.hpp"

namespace engine {

using nav_detail::raw;
using nav_detail::to_vec3;

namespace {

constexpr unsigned char crowd_flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                      DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr float infinite = std::numeric_limits<float>::infinity();

std::string describe(const nav_agent& a) { return "nav_agent on \"" + a.owner().name() + "\""; }
std::string describe(const vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

vec3 ground_point(const nav_agent& a) { return a.owner().position() - vec3{0, a.base_offset, 0}; }

// Settings outside the usable range are clamped here, not refused. The radius stops at
// max_agent_radius because place() asks for the crowd with that limit. Both ranges grow with the
// radius: 0.5 gives a collision query range of 6 and a path optimization range of 15.
dtCrowdAgentParams make_params(const nav_agent& a, float max_speed) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.05f, navigation::max_agent_radius);
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = max_speed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = crowd_flags;
    return p;
}

// Comparing four fields is enough: make_params() derives the two ranges from the radius and sets
// the rest to constants. A new field that can vary must be added here, or steer() will not pass
// its changes on.
bool same_params(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed;
}

bool pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// While a replan is pending the agent still walks its earlier corridor, so it counts as following
// a path; a first request has nothing to follow yet.
bool following_path(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_VALID || (pending(ag) && ag.targetReplan);
}

// Path length left when the crowd's corners reach the end of the path; infinite otherwise.
float length_to_end_from_corners(const dtCrowdAgent& ag) {
    vec3 pos = to_vec3(ag.npos);
    if (ag.ncorners == 0) return distance(pos, to_vec3(ag.corridor.getTarget()));
    // The crowd keeps just the next few corners. Unless the last of them is the end of the path,
    // their length would fall short of the real distance, so the answer is infinite.
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return infinite;
    return nav_detail::polyline_length(pos, ag.cornerVerts, ag.ncorners);
}

// Full speed until the braking distance, then slow down to rest at the stopping distance.
float allowed_speed(const nav_agent& a, const dtCrowdAgent& ag) {
    float top = std::max(a.speed, 0.0f);
    if (a.is_stopped) return 0;
    if (!following_path(ag)) return top;
    float left = length_to_end_from_corners(ag) - std::max(a.stopping_distance, 0.0f);
    if (left <= 0) return 0;
    // The speed from which the agent can still brake to rest within `left`, from v² = 2·a·d. With
    // acceleration 8 and 0.25 left it is 2; with 4 left it is 8, and a top speed of 3.5 applies
    // instead.
    return std::min(top, std::sqrt(2.0f * std::max(a.acceleration, 0.0f) * left));
}

// Null stands for "not in a crowd", which the callers turn into their own neutral answer: no path,
// zero distance, zero velocity or no position.
dtCrowdAgent* crowd_agent(dtCrowd* crowd, int slot) {
    return crowd && slot >= 0 ? crowd->getEditableAgent(slot) : nullptr;
}

}  // namespace

void navigation::attach(nav_agent& a) {
    a.link_.nav = this;
    // Listed before placing, so an agent that finds no mesh or no room stays known and gets
    // another try in rehome_agents().
    s_->agents.push_back(&a);
    place(a, ground_point(a));
}

// Leaving the crowd drops the path: an agent enabled again waits for a new destination.
void navigation::detach(nav_agent& a) {
    // Must come before `nav` is cleared and the agent leaves the list, while its slot still names
    // its entry in the active crowd.
    unplace(a);
    a.link_.has_destination = false;
    std::erase(s_->agents, &a);
    a.link_.nav = nullptr;
}

// Expects an agent without a slot: a slot still held would be overwritten and its entry left
// behind in the crowd. On failure the slot stays -1, and advance() passes the agent over.
bool navigation::place(nav_agent& a, const vec3& near) {
    if (!s_->active) {
        log(describe(a) + ": no navigation mesh yet");
        return false;
    }
    dtCrowd* crowd = s_->active->crowd(s_->max_agents, max_agent_radius);
    auto spot = s_->active->nearest(near, search_extent);
    if (!crowd) return false;
    if (!spot) {
        log(describe(a) + ": " + describe(near) + " is not near the navigation mesh");
        return false;
    }
    // Starts with the full speed; steer() lowers it before the next crowd update if the agent is
    // stopped or near its goal.
    dtCrowdAgentParams params = make_params(a, std::max(a.speed, 0.0f));
    int slot = crowd->addAgent(raw(spot->position), &params);
    if (slot < 0) {
        log(describe(a) + ": the crowd is full");
        return false;
    }
    a.link_.slot = slot;
    if (a.update_position) a.owner().set_position(spot->position + vec3{0, a.base_offset, 0});
    return true;
}

void navigation::unplace(nav_agent& a) {
    if (a.link_.slot < 0) return;
    if (dtCrowd* crowd = s_->crowd()) crowd->removeAgent(a.link_.slot);
    // Cleared even when there is no crowd, since a slot number means nothing in another mesh's
    // crowd.
    a.link_.slot = -1;
}

void navigation::rehome_agents() {
    // An agent that cannot be placed keeps its destination for a later mesh. One that is placed
    // but whose destination is off the new mesh loses it.
    for (nav_agent* a : s_->agents)
        if (place(*a, ground_point(*a)) && a->link_.has_destination && !set_destination(*a, a->link_.destination))
            a->link_.has_destination = false;
}

bool navigation::set_destination(nav_agent& a, const vec3& p) {
    dtCrowd* crowd = s_->crowd();
    if (!crowd || a.link_.slot < 0) {
        log(describe(a) + ": not on a navigation mesh, destination refused");
        return false;
    }
    auto spot = s_->active->nearest(p, search_extent);
    if (!spot) {
        log(describe(a) + ": destination " + describe(p) + " is not near the navigation mesh");
        return false;
    }
    crowd->requestMoveTarget(a.link_.slot, spot->ref, raw(spot->position));
    // Stores the point found on the mesh, not the one asked for, so rehome_agents() later repeats
    // the request from there. A refused destination leaves the earlier one in force.
    a.link_.destination = spot->position;
    a.link_.has_destination = true;
    return true;
}

void navigation::reset_path(nav_agent& a) {
    // Cleared even outside a crowd, or rehome_agents() would bring the dropped destination back.
    a.link_.has_destination = false;
    if (dtCrowd* crowd = s_->crowd(); crowd && a.link_.slot >= 0) crowd->resetMoveTarget(a.link_.slot);
}

bool navigation::has_path(const nav_agent& a) const {
    const dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    return ag && following_path(*ag);
}

// True just for a first path to a target. Replans count under has_path(), so the two are never
// true together.
bool navigation::path_pending(const nav_agent& a) const {
    const dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    return ag && pending(*ag) && !ag->targetReplan;
}

float navigation::remaining_distance(const nav_agent& a) const {
    const dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    if (!ag) return 0;
    // Infinite rather than 0, so that an agent still waiting for its path does not look as if it
    // had arrived.
    if (pending(*ag) && !ag->targetReplan) return infinite;
    if (!following_path(*ag)) return 0;
    float left = length_to_end_from_corners(*ag);
    if (left != infinite) return left;
    const dtPathCorridor& c = ag->corridor;
    // The corners stop short of the goal here, so the length is worked out over the corridor's
    // polygons instead.
    return s_->active->straight_length(to_vec3(ag->npos), to_vec3(c.getTarget()), c.getPath(), c.getPathCount());
}

vec3 navigation::velocity(const nav_agent& a) const {
    const dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    return ag ? to_vec3(ag->vel) : vec3{};
}

void navigation::set_velocity(nav_agent& a, const vec3& v) {
    dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    if (!ag) return;
    // Current, avoidance-adjusted and desired velocity are set together, so the crowd holds no
    // older value that disagrees with the new one.
    for (float* f : {ag->vel, ag->nvel, ag->dvel}) {
        f[0] = v.x;
        f[1] = v.y;
        f[2] = v.z;
    }
}

std::optional<vec3> navigation::next_position(const nav_agent& a) const {
    const dtCrowdAgent* ag = crowd_agent(s_->crowd(), a.link_.slot);
    if (!ag) return std::nullopt;
    return to_vec3(ag->npos);
}

bool navigation::warp(nav_agent& a, const vec3& p) {
    // Leaving and joining again gives the agent a fresh corridor at the new spot. If place() then
    // fails, the agent is out of the crowd and its destination is gone.
    unplace(a);
    a.link_.has_destination = false;
    if (!place(a, p)) return false;
    // Moves the object even when update_position is off, a case in which place() leaves it where
    // it was.
    a.owner().set_position(to_vec3(s_->crowd()->getAgent(a.link_.slot)->npos) + vec3{0, a.base_offset, 0});
    return true;
}

// Needs a crowd and a valid slot, both checked by advance(). It runs before the crowd update so
// that the new speed limit counts in the same frame.
void navigation::steer(nav_agent& a) {
    dtCrowd* crowd = s_->crowd();
    const dtCrowdAgent* ag = crowd->getAgent(a.link_.slot);
    dtCrowdAgentParams p = make_params(a, allowed_speed(a, *ag));
    if (!same_params(p, ag->params)) crowd->updateAgentParameters(a.link_.slot, &p);
}

void navigation::follow(nav_agent& a, float dt) {
    const dtCrowdAgent* ag = s_->crowd()->getAgent(a.link_.slot);
    object& o = a.owner();
    if (a.update_position) o.set_position(to_vec3(ag->npos) + vec3{0, a.base_offset, 0});
    // Vertical speed is dropped so that slopes do not tilt the object. Below a speed of 0.01
    // (squared, 1e-4) the direction is too unsteady to turn toward.
    vec3 flat{ag->vel[0], 0, ag->vel[2]};
    if (a.update_rotation && dot(flat, flat) > 1e-4f)
        o.set_rotation(rotate_towards(o.rotation(), look_rotation(flat), std::max(a.angular_speed, 0.0f) * dt));
}

}  // namespace engine
