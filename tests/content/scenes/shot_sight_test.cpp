// What the eye sees is what the shot hits: every place a soldier is made at, strolls to or fights
// from must show some part of a standing soldier to the rifle from every player start. The
// rifle's own ray is cast from the eye over each start to the head, chest and hips of a soldier
// standing on the place, through the real scenery of each environment; a place with all three
// cut off names what stops each ray.
#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/content_check.hpp"
#include "content/models/soldier_model.hpp"
#include "content/scenes/scene_content.hpp"
#include "engine/core/object.hpp"
#include "rifle/Gun.hpp"
#include "rifle/rifle_physics.hpp"

namespace {

using engine::vec3;

// A ray that stops within a body's half-width of the aimed point reaches the soldier.
constexpr float body_half_width = 0.3f;

struct body_point {
    const char* name;
    float height;
};
constexpr body_point body_points[] = {
    {"head", content::head_height}, {"chest", content::chest_height}, {"hips", content::soldier_size::hip_height}};

struct place {
    std::string entry;       // e.g. "wandering_positions[3]"
    vec3 feet;
    std::string own_cover;   // scenery meant to hide the soldier here (a pillar he steps out from)
};

// The pillar a pillar position waits behind: the pillar shape nearest to it.
std::string own_pillar(const content::environment_data& env, const vec3& at) {
    std::string name;
    float best = 1e9f;
    for (const auto& s : env.geometry)
        if (s.name.rfind("pillar", 0) == 0 && engine::distance(s.position, at) < best) {
            best = engine::distance(s.position, at);
            name = s.name;
        }
    return name;
}

std::vector<place> soldier_places(const content::environment_data& env) {
    std::vector<place> out;
    auto add = [&](const std::string& list, const std::vector<vec3>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) out.push_back({list + "[" + std::to_string(i) + "]", points[i], {}});
    };
    add("array_enemy_pos", env.array_enemy_pos);
    add("wandering_positions", env.wandering_positions);
    for (std::size_t i = 0; i < env.firing_positions.size(); ++i) {
        const auto& f = env.firing_positions[i];
        std::string entry = "firing_positions[" + std::to_string(i) + "]";
        // Behind a pillar the soldier waits in its shadow and steps out beside it to fire.
        out.push_back({entry, f.position, f.is_pillar() ? own_pillar(env, f.position) : ""});
        if (f.is_pillar()) out.push_back({entry + ".pillar_new_destination", f.pillar_new_destination, {}});
    }
    return out;
}

// What the shot from `eye` toward `target` meets short of it, or "" when it gets there.
std::string shot_blocker(engine::world& w, const vec3& eye, const vec3& target) {
    vec3 d = target - eye;
    float reach = engine::length(d);
    game::rifle_physics::shot_hit hit;
    if (!game::rifle_physics::cast_shot(w, {eye, engine::normalize(d)}, game::Gun::shot_range, game::Gun::ignored_layer, hit))
        return "";
    if (engine::distance(hit.point, eye) >= reach - body_half_width) return "";
    engine::object* o = hit.object.get();
    return o ? o->name() : "an unnamed collider";
}

// Empty when some body point is reached; otherwise what stops each of them.
std::string why_hidden(engine::world& w, const vec3& eye, const place& p) {
    std::string why;
    for (const body_point& b : body_points) {
        std::string blocker = shot_blocker(w, eye, p.feet + vec3{0, b.height, 0});
        if (blocker.empty()) return "";
        if (!p.own_cover.empty() && blocker == p.own_cover) return "";
        why += std::string(why.empty() ? "" : ", ") + b.name + " by \"" + blocker + "\"";
    }
    return why;
}

// The first level of each environment, with the environment's data.
std::vector<std::pair<int, const content::environment_data*>> one_level_per_environment() {
    const auto& c = content::scene_content();
    std::vector<std::pair<int, const content::environment_data*>> out;
    for (const auto& env : c.environments)
        for (const auto& l : c.levels.levels)
            if (l.environment == env.name) {
                out.emplace_back(l.level, &env);
                break;
            }
    return out;
}

}  // namespace

using shot_sight = scene_world;

TEST_F(shot_sight, every_soldier_place_shows_part_of_a_standing_soldier_to_the_rifle_from_every_start) {
    auto levels = one_level_per_environment();
    ASSERT_EQ(levels.size(), 8u);
    for (const auto& [level, env] : levels) {
        engine::object* root = content::place_level(*w, level);
        ASSERT_NE(root, nullptr) << env->name;
        frames(1);
        std::vector<place> places = soldier_places(*env);
        ASSERT_FALSE(places.empty()) << env->name;
        for (std::size_t s = 0; s < env->player_starts.size(); ++s) {
            vec3 eye = root->transform_point(env->player_starts[s].position + vec3{0, content::eye_height, 0});
            for (const place& p : places) {
                place seen = p;
                seen.feet = root->transform_point(p.feet);
                std::string why = why_hidden(*w, eye, seen);
                EXPECT_EQ(why, "") << env->name << ": " << p.entry << " (" << p.feet.x << ", " << p.feet.y << ", "
                                   << p.feet.z << ") is hidden from player start " << s << ": " << why;
            }
        }
        w->destroy(*root);
        frames(1);
    }
}

// A shot that passes a round pillar just outside its drawn side, across the corner of the box
// around it, reaches the soldier behind; a hair inside the side, the pillar stops it.
TEST_F(shot_sight, a_shot_beside_a_pillars_drawn_side_reaches_the_soldier_behind_it) {
    engine::object* root = content::place_level(*w, 1);
    ASSERT_NE(root, nullptr);
    frames(1);
    engine::object* pillar = nullptr;
    for (engine::object* o : root->find_child("geometry")->children())
        if (o->name().rfind("pillar", 0) == 0) pillar = o;
    ASSERT_NE(pillar, nullptr);
    const engine::object* rifleman = w->find_template("rifleman");
    ASSERT_NE(rifleman, nullptr);

    const float radius = pillar->lossy_scale().x * 0.5f;
    const vec3 base = pillar->position() - vec3{0, pillar->lossy_scale().y, 0};
    // Diagonal to the pillar's own axes, so the line crosses the box's corner beside the curve.
    const vec3 along = pillar->transform_direction(engine::normalize(vec3{1, 0, 1}));
    const vec3 across = pillar->transform_direction(engine::normalize(vec3{-1, 0, 1}));
    struct pass_case {
        float beside;  // metres from the pillar's axis to the line
        bool reaches;
    };
    const pass_case cases[] = {{radius + 0.08f, true}, {radius - 0.08f, false}};
    for (const pass_case& c : cases) {
        vec3 feet = base + along * 2.5f + across * c.beside;
        engine::object& soldier = w->instantiate(*rifleman, feet, engine::look_rotation(-along));
        frames(1);
        vec3 chest = feet + vec3{0, content::chest_height, 0};
        vec3 eye = chest - along * 8.0f;
        game::rifle_physics::shot_hit hit;
        ASSERT_TRUE(game::rifle_physics::cast_shot(*w, {eye, along}, game::Gun::shot_range, game::Gun::ignored_layer, hit));
        engine::object* met = hit.object.get();
        ASSERT_NE(met, nullptr);
        EXPECT_EQ(met == &soldier || met->is_descendant_of(soldier), c.reaches)
            << c.beside << " m beside the axis of a " << radius << " m pillar, the shot met \"" << met->name() << "\"";
        if (!c.reaches) {
            EXPECT_EQ(met, pillar);
        }
        w->destroy(soldier);
        frames(1);
    }
}
