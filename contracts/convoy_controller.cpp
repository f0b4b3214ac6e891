/*
 * Keeps the convoy's shared health and its two clocks, one releasing the trucks and one timing the
 * rocket volleys. While the mission is under way, update passes the elapsed time to each truck,
 * which decides for itself when to leave, and fires a volley at each interval. Rockets carry a
 * handle back to this object and report their hits as convoy_hit messages. The contract's side
 * reads the outcome through destroyed, got_through and health_share.
 */
#include "contracts/convoy_controller.hpp"

#include <limits>

#include "contracts/convoy_rocket.hpp"
#include "contracts/convoy_truck.hpp"
#include "enemies/bird_movement_1.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

const engine::message_table& convoy_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&convoy_controller::convoy_hit>(msg::convoy_hit),
    };
    return table;
}

void convoy_controller::start() {
    health = max_health;
    // Trucks leave in list order: with a gap of 3 seconds the first three start at 0, 3 and 6.
    for (std::size_t i = 0; i < trucks.size(); ++i)
        if (engine::object* t = trucks[i].get())
            if (auto* truck = t->get<convoy_truck>()) truck->start_after = start_gap * static_cast<float>(i);
}

bool convoy_controller::under_way() const {
    const InGameGUI* hud = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    // The golden bullet's flight counts as a pause, so neither the start clock nor the volley
    // clock advances during it.
    return hud && hud->Mode == InGameGUI::mode_playing && !golden_effect_controller::is_golden_bullet;
}

bool convoy_controller::got_through() const {
    if (destroyed() || trucks.empty()) return false;
    for (const engine::handle& h : trucks) {
        const engine::object* t = h.get();
        const auto* truck = t ? t->get<convoy_truck>() : nullptr;
        // A handle that no longer yields a truck does not hold the convoy back; one truck that has
        // not left does. An empty list never counts as through.
        if (truck && !truck->left) return false;
    }
    return true;
}

void convoy_controller::update() {
    if (destroyed() || !under_way()) return;
    float dt = w().time().delta_time();
    since_start_ += dt;
    for (const engine::handle& h : trucks)
        if (engine::object* t = h.get())
            if (auto* truck = t->get<convoy_truck>()) truck->set_off(since_start_);
    since_volley_ += dt;
    if (since_volley_ < fire_interval) return;
    // The count begins at zero too, so the first volley comes a full interval after play starts,
    // not at once.
    since_volley_ = 0;
    fire_volley();
}

engine::object* convoy_controller::nearest_truck(const engine::object& from) const {
    engine::object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (const engine::handle& h : trucks) {
        engine::object* t = h.get();
        // A truck that has left is set inactive, which takes it out of the soldiers' aim.
        if (!t || !t->active_in_hierarchy()) continue;
        if (float d = engine::distance(t->position(), from.position()); d < best_d) best = t, best_d = d;
    }
    // Range is tested once, on the nearest truck; if that one is too far, so are the others.
    return best_d <= fire_range ? best : nullptr;
}

// Every soldier in reach fires one rocket at his nearest truck; birds do not.
void convoy_controller::fire_volley() {
    const engine::object* original = rocket.get();
    if (!original) return;
    for (auto h : w().find_all_with_tag(tag::enemy_soldier)) {
        engine::object* soldier = h.get();
        if (!soldier || soldier->get<bird_movement_1>()) continue;
        engine::object* truck = nearest_truck(*soldier);
        if (!truck) continue;
        engine::vec3 from = soldier->position() + engine::vec3{0, 1.5f, 0};
        engine::object& r = w().instantiate(*original, from, engine::quat::identity());
        if (auto* flight = r.get<convoy_rocket>()) {
            // The aim point is the truck's position at the moment of firing, raised by 1.2; it is
            // not updated while the rocket flies.
            flight->target = truck->position() + engine::vec3{0, 1.2f, 0};
            flight->convoy = self();
            flight->damage = rocket_damage;
        }
    }
}

void convoy_controller::convoy_hit(float damage) {
    if (destroyed()) return;
    // Health may drop below 0, and health_share clamps it. With the default 100 health and 6
    // damage, 16 hits leave 4 and the 17th destroys the convoy.
    health -= damage;
}

}  // namespace game
