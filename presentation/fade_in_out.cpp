/*
 * Restarts the fade at every enable and advances it each frame until it is complete; progress runs
 * even when no picture is found.
 */
#include "presentation/fade_in_out.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"

namespace game {

void fade_in_out::on_enable() {
    if (!picture) picture = owner().get<engine::image>();
    incrementStep = 0;
    show();
}

void fade_in_out::update() {
    if (incrementStep >= 1) return;
    // A 0.1 second frame adds 0.2 at the default duration; a duration of zero or less completes at
    // once and avoids the division.
    incrementStep = duration > 0 ? std::min(1.0f, incrementStep + w().time().delta_time() / duration) : 1.0f;
    show();
}

void fade_in_out::show() {
    if (engine::image* p = picture.get()) p->tint.a = max_alpha * incrementStep;
}

}  // namespace game
