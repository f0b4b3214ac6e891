// Every environment looks made rather than flat: in the picture the game's renderer makes, a
// wall and the ground show a pattern (luminance varies along each row of their pixels several
// times more than on the same face drawn in its flat colour, where only light and haze vary),
// and the view toward the horizon ends in a silhouette rather than in sky or fog alone.
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "content/scenes/environment_builder.hpp"
#include "content/scenes/scene_content.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "mission/vocabulary.hpp"

namespace {

using engine::vec3;

constexpr float min_pattern = 3;          // times the row spread of the flat colour
constexpr float min_horizon_share = 0.1f;  // of the band's pixels that the silhouette changes

float luminance(const std::uint8_t* px) { return (0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f; }

class environment_look : public offscreen_mission {
protected:
    engine::object* env_part(std::string_view name) {
        for (const engine::handle& h : w->find_all_with_tag(game::tag::env))
            if (engine::object* part = h.get()->find_child(name)) return part;
        return nullptr;
    }
    std::vector<std::uint8_t> view(const vec3& eye, const vec3& at, float fov) { return plain_view(eye, at, fov); }
    // The row spread about the centre with `shape` drawn as it is, over the same drawn flat.
    float pattern(engine::object& shape, const vec3& eye, const vec3& at, float fov, int half) {
        auto& m = shape.get<engine::mesh_renderer>()->material();
        engine::name_id texture = m.main_texture();
        float patterned = row_spread(view(eye, at, fov), half);
        m.set_main_texture(engine::name_id{});
        float flat = row_spread(view(eye, at, fov), half);
        m.set_main_texture(texture);
        return patterned / std::max(flat, 1e-4f);
    }
    // The mean over rows of each row's luminance spread, in a square of `half` pixels about the
    // picture's centre.
    static float row_spread(const std::vector<std::uint8_t>& rgba, int half) {
        float total = 0;
        for (int y = height / 2 - half; y < height / 2 + half; ++y) {
            float sum = 0, sum2 = 0;
            for (int x = width / 2 - half; x < width / 2 + half; ++x) {
                float l = luminance(pixel(rgba, x, y));
                sum += l;
                sum2 += l * l;
            }
            float n = 2.0f * static_cast<float>(half), mean = sum / n;
            total += std::sqrt(std::max(0.0f, sum2 / n - mean * mean));
        }
        return total / (2.0f * static_cast<float>(half));
    }
    // The widest wall or tank of the scenery, seen square on from as far as it is wide (2 to
    // 10 m), its windows and neighbours away.
    float wall_pattern(const vec3& eye) {
        engine::object* geometry = env_part(content::env_parts::geometry);
        if (!geometry) return 0;
        engine::object* wall = nullptr;
        auto width_of = [](const engine::object& o) { return std::max(o.lossy_scale().x, o.lossy_scale().z); };
        auto round = [](const engine::object& o) { return o.get<engine::mesh_renderer>()->shape == engine::primitive::cylinder; };
        for (engine::object* o : geometry->children())
            if (o->get<engine::mesh_renderer>() && !o->name().starts_with("vantage") && o->lossy_scale().y > 2.5f &&
                (!wall || width_of(*o) > width_of(*wall)))
                wall = o;
        if (!wall) return 0;
        // The wall drawn on its own instead of inside the merged scenery.
        engine::object* merged = env_part(content::env_parts::static_scenery);
        if (merged) merged->set_active(false);
        wall->get<engine::mesh_renderer>()->set_enabled(true);
        for (engine::object* o : geometry->children()) o->set_active(o == wall);
        for (engine::object* c : wall->children()) c->set_active(false);
        vec3 s = wall->lossy_scale(), out, face;
        if (round(*wall)) {
            out = engine::normalize(vec3{eye.x - wall->position().x, 0, eye.z - wall->position().z});
            face = wall->position() + out * (s.x * 0.5f);
        } else {
            out = s.x > s.z ? wall->rotation() * vec3::forward() : wall->rotation() * vec3::right();
            face = wall->position() + out * ((s.x > s.z ? s.z : s.x) * 0.5f);
        }
        float times = pattern(*wall, face + out * std::clamp(width_of(*wall), 2.0f, 10.0f), face, 30, 60);
        for (engine::object* o : geometry->children()) o->set_active(true);
        wall->get<engine::mesh_renderer>()->set_enabled(false);
        if (merged) merged->set_active(true);
        return times;
    }
    // The ground seen from 8 m above the middle of the widest slab that no later one covers
    // there, with the scenery (merged, with the shade around it) away.
    float ground_pattern() {
        engine::object* geometry = env_part(content::env_parts::geometry);
        engine::object* ground = env_part(content::env_parts::ground);
        if (!ground) return 0;
        std::vector<engine::object*> slabs;
        for (engine::object* o : ground->children())
            if (o->get<engine::mesh_renderer>() && o->name() != "horizon") slabs.push_back(o);
        auto covers = [](const engine::object& o, const vec3& at) {
            vec3 p = o.position(), half = o.lossy_scale() * 0.5f;
            return std::fabs(at.x - p.x) < half.x && std::fabs(at.z - p.z) < half.z;
        };
        engine::object* slab = nullptr;
        for (std::size_t i = 0; i < slabs.size(); ++i) {
            bool covered = false;
            for (std::size_t j = i + 1; j < slabs.size(); ++j) covered = covered || covers(*slabs[j], slabs[i]->position());
            vec3 s = slabs[i]->lossy_scale();
            if (!covered && (!slab || s.x * s.z > slab->lossy_scale().x * slab->lossy_scale().z)) slab = slabs[i];
        }
        if (!slab) return 0;
        engine::object* shade = env_part(content::env_parts::static_scenery);
        for (engine::object* o : {geometry, shade})
            if (o) o->set_active(false);
        vec3 top = slab->position() + vec3{0, slab->lossy_scale().y * 0.5f, 0};
        float times = pattern(*slab, top + vec3{0, 8, -5}, top, 40, 80);
        for (engine::object* o : {geometry, shade})
            if (o) o->set_active(true);
        return times;
    }
    // Of the pixels in a band about the horizon, the share the silhouette ring changes.
    float horizon_share(const vec3& eye) {
        engine::object* ground = env_part(content::env_parts::ground);
        std::vector<engine::object*> ring;  // the ring's sectors
        if (ground)
            for (engine::object* c : ground->children())
                if (c->name() == "horizon") ring.push_back(c);
        engine::object* geometry = env_part(content::env_parts::geometry);
        if (ring.empty() || !geometry) return 0;
        auto show_ring = [&](bool on) {
            for (engine::object* piece : ring) piece->set_active(on);
        };
        geometry->set_active(false);
        vec3 ahead = eye + vec3{0, 0, 100};
        std::vector<std::uint8_t> with = view(eye, ahead, 60);
        show_ring(false);
        std::vector<std::uint8_t> without = view(eye, ahead, 60);
        show_ring(true);
        geometry->set_active(true);
        int changed = 0, all = 0;
        for (int y = height / 2 - 60; y < height / 2 + 30; ++y)
            for (int x = 0; x < width; ++x, ++all) {
                const std::uint8_t *a = pixel(with, x, y), *b = pixel(without, x, y);
                changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
            }
        return static_cast<float>(changed) / static_cast<float>(all);
    }
};

TEST_F(environment_look, walls_and_ground_show_a_pattern_and_the_horizon_a_silhouette_in_every_environment) {
    std::map<std::string, int> first_levels;
    for (const auto& l : content::scene_content().levels.levels) first_levels.try_emplace(l.environment, l.level);
    for (const auto& [env, level] : first_levels) {
        start_level(level);
        vec3 eye = engine::camera::main()->owner().position();
        EXPECT_GT(wall_pattern(eye), min_pattern) << env << ": a wall of one flat colour";
        EXPECT_GT(ground_pattern(), min_pattern) << env << ": ground of one flat colour";
        EXPECT_GT(horizon_share(eye), min_horizon_share) << env << ": the horizon is sky or fog alone";
    }
}

}  // namespace
