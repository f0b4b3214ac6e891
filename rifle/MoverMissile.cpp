/*
 * Steers and ages a rocket: update() homes, notes a lost target and seeks anew, while
 * fixed_update() turns the nose direction into velocity. Since the rocket moves along its forward
 * axis, steering is done by rotation alone. home() may clear Target, and a seeking rocket can then
 * pick another in the same update.
 */
#include "rifle/MoverMissile.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/random/random.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void MoverMissile::awake() {
    timeCount = w().time().time();
    w().destroy(owner(), LifeTime);
}

void MoverMissile::update() {
    // With a LifeTime of 5 the message goes out from 4.5 seconds on, every frame while the rocket
    // exists.
    if (w().time().time() >= timeCount + LifeTime - detonate_before_end) owner().send_optional(msg::Active);
    home();
    if (!Target.get()) locked = false;
    if (!Seeker) return;
    if (timetorock < DurationLock) {
        ++timetorock;
        return;
    }
    if (!locked && !Target.get()) seek();
}

// A target removed in flight leaves the handle empty: the rocket flies on straight.
void MoverMissile::home() {
    const engine::object* target = Target.get();
    if (!target) return;
    engine::object& self = owner();
    engine::vec3 d = target->position() - self.position();
    if (engine::length(d) > 1e-5f) {
        float t = std::min(1.0f, Damping * w().time().delta_time());
        self.set_rotation(engine::slerp(self.rotation(), engine::look_rotation(engine::normalize(d)), t));
    }
    // At the default 0.5 the target is dropped once it lies more than 60 degrees off the nose.
    if (facing(self, *target) < TargetLockDirection) Target = {};
}

void MoverMissile::seek() {
    engine::object& self = owner();
    float nearest = std::numeric_limits<float>::max();
    for (const engine::handle& h : targets(w())) {
        const engine::object* o = h.get();
        if (!o) continue;
        float d = engine::distance(o->position(), self.position());
        if (d <= static_cast<float>(DistanceLock) && d < nearest && facing(self, *o) >= TargetLockDirection) {
            nearest = d;
            Target = h;
            locked = true;
        }
    }
}

void MoverMissile::fixed_update() {
    float step = w().time().delta_time();
    engine::random& rng = w().rng();
    engine::vec3 noise{rng.range(-Noise.x, Noise.x), rng.range(-Noise.y, Noise.y), rng.range(-Noise.z, Noise.z)};
    // The velocity is replaced on each step, so a push or inherited speed from the launcher does
    // not build up.
    if (auto* body = owner().get<engine::rigid_body>()) body->set_velocity(owner().forward() * (Speed * step) + noise);
    if (Speed < SpeedMax) Speed += SpeedMult * step;
}

}  // namespace game
