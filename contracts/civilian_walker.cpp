/*
 * Keeps a civilian walking between random places until he is shot. Each arrival, noticed in
 * update, draws the next place and hands it to the navigation agent; the alarm only raises the
 * agent's speed. A hit sets is_hit, which stops further walking and speeding up, then tells the
 * HUD and schedules his removal.
 */
#include "contracts/civilian_walker.hpp"

#include "enemies/enemy_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& civilian_walker::message_table_of() {
    static const engine::message_table table{
        engine::receive<&civilian_walker::civilian_hit>(msg::civilian_hit),
        engine::receive<&civilian_walker::start_shooting>(msg::start_shooting),
        engine::receive<&civilian_walker::golden_shot_stop_navmesh_agent>(msg::golden_shot_stop_navmesh_agent),
        engine::receive<&civilian_walker::destroy_me>("destroy_me"),
    };
    return table;
}

// Messages can ask for the agent or animator before start has run, so their handlers call this
// too; references already found are kept.
void civilian_walker::bind() {
    if (!agent_) agent_ = owner().get<engine::nav_agent>();
    if (!anim_) anim_ = owner().get_in_children<engine::animator>();
}

void civilian_walker::start() {
    bind();
    if (engine::nav_agent* a = agent_.get()) a->speed = walk_speed;
    walk_on();
}

void civilian_walker::update() {
    // heading_to_ stays -1 without an agent or with fewer than two places, and must not index the
    // list.
    if (is_hit || heading_to_ < 0) return;
    const engine::vec3& goal = places[static_cast<std::size_t>(heading_to_)];
    if (enemy_util::flat_distance(owner().position(), goal) <= arrival_distance) walk_on();
}

// To another of his places, never the one he stands at.
void civilian_walker::walk_on() {
    engine::nav_agent* a = agent_.get();
    if (!a || places.size() < 2) return;
    int next = w().rng().range(0, static_cast<int>(places.size()) - 1);
    // Draws from the current index upwards move up one, which skips it: at place 1, a draw of 1
    // becomes 2 and 0 stays 0.
    if (next >= heading_to_ && heading_to_ >= 0) ++next;
    heading_to_ = next;
    a->set_destination(places[static_cast<std::size_t>(next)]);
}

void civilian_walker::start_shooting() {
    bind();
    if (engine::nav_agent* a = agent_.get(); a && !is_hit) a->speed = hurry_speed;
}

void civilian_walker::golden_shot_stop_navmesh_agent() {
    if (engine::nav_agent* a = agent_.get()) a->stop();
}

void civilian_walker::civilian_hit() {
    // A second hit must not report to the HUD or schedule the removal again.
    if (is_hit) return;
    is_hit = true;
    bind();
    if (engine::nav_agent* a = agent_.get()) a->set_enabled(false);
    if (engine::animator* anim = anim_.get()) anim->set_bool("died", true);
    owner().set_tag(tag::dead_soldier);
    if (engine::object* hud = w().find_with_tag(tag::ingamegui)) hud->send(msg::civilian_hit);
    invoke("destroy_me"_n, removal_delay);
}

void civilian_walker::destroy_me() { w().destroy(owner()); }

}  // namespace game
