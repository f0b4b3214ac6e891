// The scenery's shade as the game draws it: a building's wall is darker at its foot than half
// way up, and the ground right beside it darker than open ground seen the same way.
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <cmath>

#include "content/scenes/environment_builder.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "mission/vocabulary.hpp"

namespace {

using engine::vec3;

constexpr int patch = 6;  // pixels each way about a point: the surface pattern averages out

class scenery_shade : public offscreen_mission {
protected:
    engine::object* geometry() {
        for (const engine::handle& h : w->find_all_with_tag(game::tag::env))
            if (engine::object* part = h.get()->find_child(content::env_parts::geometry)) return part;
        return nullptr;
    }
    std::vector<std::uint8_t> view(const vec3& eye, const vec3& at) { return plain_view(eye, at, 50); }
    // Mean luminance of the pixels about where `p` is drawn.
    static float luminance_at(const std::vector<std::uint8_t>& rgba, const vec3& p) {
        vec3 s = engine::camera::main()->world_to_screen_point(p);
        int cx = static_cast<int>(s.x), cy = height - 1 - static_cast<int>(s.y);
        float sum = 0;
        int n = 0;
        for (int y = std::max(cy - patch, 0); y <= std::min(cy + patch, height - 1); ++y)
            for (int x = std::max(cx - patch, 0); x <= std::min(cx + patch, width - 1); ++x, ++n) {
                const std::uint8_t* px = pixel(rgba, x, y);
                sum += (0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f;
            }
        return n ? sum / static_cast<float>(n) : 0;
    }
    // The median luminance of nine points along a wall (its windows are dark whatever the shade).
    static float along_wall(const std::vector<std::uint8_t>& rgba, const vec3& centre, const vec3& along, float half) {
        std::vector<float> l;
        for (int i = -4; i <= 4; ++i) l.push_back(luminance_at(rgba, centre + along * (half * 0.8f * static_cast<float>(i) / 4)));
        std::nth_element(l.begin(), l.begin() + 4, l.end());
        return l[4];
    }
    // Whether nothing of the scenery stands within `clear` metres of `p` on the ground.
    bool open_ground(const vec3& p, float clear) {
        for (engine::object* o : geometry()->children()) {
            vec3 c = o->position(), half = o->lossy_scale() * 0.5f;
            float r = std::max(half.x, half.z) + clear;
            if (std::fabs(p.x - c.x) < r && std::fabs(p.z - c.z) < r) return false;
        }
        return true;
    }
};

TEST_F(scenery_shade, a_wall_darkens_toward_its_foot_and_the_ground_beside_it_is_darker_than_open_ground) {
    start_level(1);
    ASSERT_NE(geometry(), nullptr);
    // The desert village's houses and walls, boxes standing on the sand. Each wall looked at
    // square on from 8 m, and the ground at its foot and 20 m further out from 4 m above it.
    int walls = 0, darker_feet = 0, darker_ground = 0;
    for (engine::object* house : geometry()->children()) {
        vec3 s = house->lossy_scale(), c = house->position();
        auto* r = house->get<engine::mesh_renderer>();
        if (!r || r->shape != engine::primitive::box || house->name().starts_with("vantage") || s.y < 2.5f ||
            std::fabs(c.y - s.y * 0.5f) > 0.3f)
            continue;
        for (vec3 axis : {vec3::right(), -vec3::right(), vec3::forward(), -vec3::forward()}) {
            float half = std::fabs(axis.x) > 0 ? s.x * 0.5f : s.z * 0.5f, span = std::fabs(axis.x) > 0 ? s.z : s.x;
            vec3 out = house->rotation() * axis;
            vec3 face = c + out * half;
            face.y = 0;
            vec3 open = face + out * 20.0f;
            if (!open_ground(face + out * 8.0f, 1.0f) || !open_ground(open, 6.0f)) continue;
            ++walls;
            auto wall = view(face + out * 8.0f + vec3{0, s.y * 0.5f, 0}, face + vec3{0, s.y * 0.5f, 0});
            vec3 along = engine::cross(vec3::up(), out);
            float foot = along_wall(wall, face + out * 0.02f + vec3{0, 0.15f, 0}, along, span * 0.5f);
            float middle = along_wall(wall, face + out * 0.02f + vec3{0, s.y * 0.5f, 0}, along, span * 0.5f);
            darker_feet += foot < middle * 0.9f;
            vec3 beside = face + out * 0.4f, from = vec3{0, 4, 0} + out * 3.0f;
            float near_wall = luminance_at(view(beside + from, beside), beside);
            float far_off = luminance_at(view(open + from, open), open);
            darker_ground += near_wall < far_off * 0.9f;
            if (walls == 4) break;
        }
        if (walls >= 4) break;
    }
    ASSERT_GE(walls, 4) << "too few house walls with open ground before them";
    EXPECT_EQ(darker_feet, walls) << "walls whose foot is not darker than their middle";
    EXPECT_EQ(darker_ground, walls) << "walls with the ground at their foot as light as open ground";
}

}  // namespace
