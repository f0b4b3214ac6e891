/*
 * Moves the named target between two states, calm pacing and flight, and flags when he has got
 * away. update paces him until an alarm message or the mission's shot and kill counters set off
 * flee, which does not return to pacing. From then on it only measures the distance to the escape
 * point. Death comes from enemy_damage, and the contract reads both is_dead and escaped to decide
 * its end.
 */
#include "contracts/named_target.hpp"

#include "enemies/enemy_damage.hpp"
#include "enemies/enemy_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& named_target::message_table_of() {
    static const engine::message_table table{
        engine::receive<&named_target::start_shooting>(msg::start_shooting),
        engine::receive<&named_target::golden_shot_stop_navmesh_agent>(msg::golden_shot_stop_navmesh_agent),
    };
    return table;
}

// The spawner's alarm may reach him in the frame he is made, before his first frame.
void named_target::bind() {
    if (!agent_) agent_ = owner().get<engine::nav_agent>();
    if (!anim_) anim_ = owner().get_in_children<engine::animator>();
    if (!damage_) damage_ = owner().get<enemy_damage>();
}

void named_target::start() {
    bind();
    home_ = owner().position();
    if (engine::nav_agent* a = agent_.get()) a->speed = walk_speed;
}

bool named_target::is_dead() const {
    const enemy_damage* d = damage_.get();
    return d && d->is_dead;
}

// A shot that missed, or a soldier down, tells him the mission has begun as well as a hit does.
bool named_target::mission_under_fire() const {
    return GameManager::shots_missed > 0 || GameManager::soldier_killed > 0;
}

void named_target::update() {
    // Either outcome is final here: a dead man cannot escape later, and one who has escaped is no
    // longer moved.
    if (is_dead() || escaped) return;
    const InGameGUI* hud = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    if (!hud || hud->Mode != InGameGUI::mode_playing) return;
    if (!fleeing && mission_under_fire()) flee();
    // flee may have run on the line above, so the flag is tested afresh and the escape check can
    // follow in the same frame.
    if (!fleeing) return pace();
    if (enemy_util::flat_distance(owner().position(), escape_point) > escape_reach) return;
    escaped = true;
    if (engine::nav_agent* a = agent_.get()) a->stop();
}

void named_target::pace() {
    engine::nav_agent* a = agent_.get();
    if (!a) return;
    const engine::vec3& goal = to_far_end_ ? patrol_point : home_;
    // Asks for a route only when there is none and none is being worked out, so a pending request
    // is not restarted every frame.
    if (!a->has_path() && !a->path_pending()) a->set_destination(goal);
    if (enemy_util::flat_distance(owner().position(), goal) > turn_reach) return;
    // The flag starts true, so his first leg leads to patrol_point; each arrival within 0.4 of the
    // goal swaps the ends and sends him back.
    to_far_end_ = !to_far_end_;
    a->set_destination(to_far_end_ ? patrol_point : home_);
}

void named_target::start_shooting() {
    // Repeated alarms are ignored, so the route to the escape point is not requested again.
    if (!fleeing) flee();
}

void named_target::flee() {
    bind();
    // Tested after bind, since is_dead reads the reference that bind fills in and answers false
    // without it.
    if (is_dead()) return;
    fleeing = true;
    if (engine::animator* anim = anim_.get()) anim->set_bool("scared_run", true);
    if (engine::nav_agent* a = agent_.get()) {
        a->speed = run_speed;
        // The agent may have been stopped by the kill-cam message, so it is resumed before it gets
        // the new destination.
        a->resume();
        a->set_destination(escape_point);
    }
}

// The kill-cam's flight holds every soldier where he is; he runs on afterwards.
void named_target::golden_shot_stop_navmesh_agent() {
    if (engine::nav_agent* a = agent_.get()) a->stop();
}

}  // namespace game
