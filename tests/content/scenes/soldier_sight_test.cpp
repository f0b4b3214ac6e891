// Soldiers read at sniping range: in every environment a soldier standing on the spawn point
// farthest from the player, seen through the scope at its opening view, is at least 60 pixels
// tall at 1280x720. The soldier is drawn in a marker colour and his pixels are counted in the
// picture the game's renderer makes.
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "content/content_check.hpp"
#include "content/scenes/scene_content.hpp"
#include "engine/core/object.hpp"
#include "menus/hint_mover.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/primitives.hpp"
#include "rifle/scope_optics.hpp"

namespace {

using engine::vec3;

const engine::color marker{1, 0, 1, 1};

// The first level of each environment.
std::map<std::string, int> one_level_per_environment() {
    std::map<std::string, int> out;
    for (const auto& l : content::scene_content().levels.levels) out.try_emplace(l.environment, l.level);
    return out;
}

bool is_marker(const std::uint8_t* px) {
    int r = px[0], g = px[1], b = px[2];
    return r - g > 60 && b - g > 60;
}

class soldier_sight : public offscreen_mission {
protected:
    // Rows from the first to the last that hold a marker pixel.
    static int marker_height(const std::vector<std::uint8_t>& rgba) {
        int top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (is_marker(pixel(rgba, x, y))) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    break;
                }
        return bottom < 0 ? 0 : bottom - top + 1;
    }

    // Places a marked soldier at the spawn point farthest from the eye, points the camera at him
    // through the scope's opening view and returns his height in pixels.
    int farthest_soldier_pixels(const content::environment_data& env, float& distance) {
        engine::camera* cam = engine::camera::main();
        if (!cam) return 0;
        vec3 eye = cam->owner().position();
        vec3 far = env.array_enemy_pos.front();
        for (const vec3& p : env.array_enemy_pos)
            if (engine::distance(p, eye) > engine::distance(far, eye)) far = p;
        distance = engine::distance(far, eye);
        const engine::object* t = w->find_template("rifleman");
        if (!t) return 0;
        vec3 toward{eye.x - far.x, 0, eye.z - far.z};
        engine::object& soldier = w->instantiate(*t, far, engine::look_rotation(engine::normalize(toward)));
        frames(1);
        // The first levels' tutorial markers fly from the camera and would stand in front.
        for (game::hint_mover* hint : w->find_all_of_type<game::hint_mover>()) w->destroy(hint->owner());
        frames(1);
        if (engine::object* body = soldier.find_child("Body")) engine::set_model_color(*body, marker);
        for (engine::camera* c : w->find_all_of_type<engine::camera>())
            if (c != cam) c->set_enabled(false);
        namespace optics = game::scope_optics;
        cam->field_of_view =
            optics::field_of_view(optics::slider_start, optics::zoom_threshold(optics::default_zoom_level));
        cam->owner().set_rotation(engine::look_rotation(engine::normalize(soldier.position() + vec3{0, 0.9f, 0} - eye)));
        return marker_height(picture());
    }
};

TEST_F(soldier_sight, the_farthest_soldier_stands_sixty_pixels_tall_in_the_scope_in_every_environment) {
    const auto& c = content::scene_content();
    for (const auto& [env_name, level] : one_level_per_environment()) {
        start_level(level);
        const content::environment_data* env = c.environment(env_name);
        ASSERT_TRUE(env && !env->array_enemy_pos.empty()) << env_name;
        float distance = 0;
        int pixels = farthest_soldier_pixels(*env, distance);
        EXPECT_GE(pixels, content::soldier_min_pixels) << env_name << ", level " << level << ", " << distance << " m away";
    }
}

}  // namespace
