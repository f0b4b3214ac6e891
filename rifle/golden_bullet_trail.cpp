#include "rifle/golden_bullet_trail.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void golden_bullet_trail::awake() {
    if (engine::object* parent = owner().parent()) bullet_ = parent->self();
    fade_left_ = fade_seconds;
}

void golden_bullet_trail::start() {
    engine::object* bullet = bullet_.get();
    from_ = bullet ? bullet->position() : owner().position();
    owner().set_parent(nullptr);  // it stays where the bullet has been
    stretch(from_, 0);
}

void golden_bullet_trail::update() {
    if (engine::object* bullet = bullet_.get()) {
        stretch(bullet->position(), width);
        return;
    }
    fade_left_ -= w().time().unscaled_delta_time();
    if (fade_left_ <= 0) {
        w().destroy(owner());
        return;
    }
    owner().set_local_scale({width * fade_left_ / fade_seconds, width * fade_left_ / fade_seconds,
                             owner().local_scale().z});
}

// The streak is a unit box: the object sits half-way along the line and is scaled along it.
void golden_bullet_trail::stretch(const engine::vec3& to, float across) {
    engine::vec3 line = to - from_;
    float length = engine::length(line);
    owner().set_position(from_ + line * 0.5f);
    if (length > 1e-4f) owner().set_rotation(engine::look_rotation(line / length));
    owner().set_local_scale({across, across, std::max(length, 1e-4f)});
}

}  // namespace game
