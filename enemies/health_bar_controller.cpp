/*
 * Shows health as the length of a bar by setting the local scale and position of fg_object on each
 * change_health message.
 */
#include "enemies/health_bar_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& health_bar_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&health_bar_controller::change_health>(msg::change_health),
    };
    return table;
}

void health_bar_controller::awake() { fg_image_bar = owner().get<engine::image>(); }

void health_bar_controller::change_health(int health) {
    engine::object* bar = fg_object.get();
    if (!bar) {
        engine::log("health_bar_controller on \"" + owner().name() + "\": no fg_object");
        return;
    }
    // The clamp keeps the fill from overhanging or turning inside out. Health 25 gives f = 0.25
    // and a position of -1.125; the fill is then 0.75 wide, with its left end at -1.5.
    float f = std::clamp(static_cast<float>(health) / full_health, 0.0f, 1.0f);
    bar->set_local_scale({f, 1, 1});
    bar->set_local_position({-half_width * (1 - f), 0, 0});
}

}  // namespace game
