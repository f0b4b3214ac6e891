// The built-in player's second weapon and its consumables, through the HUD's buttons like a
// person: the weapon-change button raises the launcher when a vehicle is in sight, the view is
// turned onto the vehicle by drags, and the fire button sends a rocket once the sight shows red
// on it; one rocket is in the air at a time. A medic kit when badly hurt, an air strike when
// many soldiers are up or a vehicle is left with no rocket for it.

#include <limits>

#include "app/autoplay.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/MoverMissile.hpp"
#include "rifle/WeaponController.hpp"
#include "survival/player_damage_controller.hpp"

namespace app {
namespace {

constexpr float medic_kit_damage = 70;      // hurt this badly, a kit is worth it
constexpr int air_strike_soldiers = 10;     // this many up at once call for the jet
constexpr int pressing_soldiers = 4;        // with this many up and the player hurt, the jet too
constexpr float air_strike_damage = 40;
constexpr int consumable_pause = 180;       // frames between two consumables
constexpr int vehicle_patience = 60 * 20;   // frames on one vehicle before giving it up

// The middle of a vehicle's collider, where the sight is held.
bool vehicle_centre(const engine::object& vehicle, engine::vec3& centre) {
    const auto* body = vehicle.get<engine::collider>();
    if (!body) return false;
    centre = body->bounds().center();
    return true;
}

game::WeaponController* weapons(engine::world& w) {
    engine::object* o = w.find_with_tag(game::tag::weapon_controller);
    return o ? o->get<game::WeaponController>() : nullptr;
}

// What a ray from the eye through `to` meets first is part of `target`.
bool in_sight(engine::world& w, const engine::vec3& eye, const engine::vec3& to, const engine::object& target) {
    auto* physics = w.service<engine::physics_world>();
    engine::raycast_hit hit;
    engine::vec3 d = to - eye;
    if (!physics || engine::length(d) < 1e-3f) return false;
    if (!physics->raycast(eye, engine::normalize(d), 2000.0f, engine::all_layers, hit)) return false;
    engine::object* o = hit.object.get();
    return o && &o->root() == &target;
}

}  // namespace

bool autoplay::press_named(const char* name) {
    engine::object* b = view_.button_named(name);
    if (!b) return false;
    press(*b);
    return true;
}

bool autoplay::use_consumables(const game::InGameGUI& hud) {
    if (consumable_wait_ > 0) {
        --consumable_wait_;
        return false;
    }
    float damage = view_.damage();
    bool heal = damage >= medic_kit_damage && hud.total_medic_packs > 0;
    int soldiers = static_cast<int>(world_.find_all_with_tag(game::tag::enemy_soldier).size());
    bool vehicle_unanswered = hud.rocket_remaining <= 0 && world_.find_with_tag(game::tag::Enemy);
    bool strike = hud.total_air_strikes > 0 &&
                  (soldiers >= air_strike_soldiers || vehicle_unanswered ||
                   (damage >= air_strike_damage && soldiers >= pressing_soldiers));
    if (!heal && !strike) return false;
    consumable_wait_ = consumable_pause;
    return press_named(heal ? "medi_kit_btn" : "air_strike_btn");
}

// The nearest vehicle in plain sight; the one held stays until it goes or patience runs out.
engine::object* autoplay::pick_vehicle() {
    engine::camera* cam = engine::camera::main();
    if (!cam) return nullptr;
    engine::vec3 eye = cam->owner().position();
    engine::vec3 centre;
    if (engine::object* kept = vehicle_.get(); kept && ++vehicle_frames_ < vehicle_patience)
        if (vehicle_centre(*kept, centre) && in_sight(world_, eye, centre, *kept)) return kept;
    engine::object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (const engine::handle& h : world_.find_all_with_tag(game::tag::Enemy)) {
        engine::object* o = h.get();
        if (!o || o == vehicle_.get() || !vehicle_centre(*o, centre) || !in_sight(world_, eye, centre, *o)) continue;
        float d = engine::distance(centre, eye);
        if (d < best_d) best = o, best_d = d;
    }
    if (best != vehicle_.get()) vehicle_frames_ = 0;
    vehicle_ = best ? best->self() : engine::handle{};
    return best;
}

bool autoplay::fight_vehicles(const game::InGameGUI& hud) {
    game::WeaponController* wc = weapons(world_);
    if (!wc) return false;
    engine::object* vehicle = hud.rocket_remaining > 0 ? pick_vehicle() : nullptr;
    bool raised = wc->CurrentWeapon == game::WeaponController::launcher_index;
    if ((vehicle != nullptr) != raised) {
        if (!press_named("change_weapon_btn")) return false;
        zoom_stage_ = 0;  // the scope is set up again when the rifle comes back
        correction_ = {};  // and the other sight sits differently
        return true;
    }
    if (!vehicle) return false;
    engine::vec3 centre;
    vehicle_centre(*vehicle, centre);
    steer(centre);
    if (hud.can_fire && hud.red_cross_hair && !rocket_in_flight()) press_named("fire_btn");
    return true;
}

bool autoplay::rocket_in_flight() const {
    for (const game::MoverMissile* m : world_.find_all_of_type<game::MoverMissile>())
        if (!m->owner().is_template()) return true;
    return false;
}

}  // namespace app
