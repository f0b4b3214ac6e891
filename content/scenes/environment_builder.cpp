#include "content/scenes/environment_builder.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#include <numbers>

#include "content/scenes/building_detail.hpp"
#include "content/scenes/horizon_ring.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/static_scenery.hpp"
#include "content/scenes/surface_textures.hpp"
#include "content/scenes/template_copy.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/cylinder_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "enemies/class_of_trans.hpp"
#include "enemies/dest_positions.hpp"
#include "enemies/position_distributor.hpp"
#include "enemies/target_properties.hpp"
#include "mission/array_start_pos.hpp"
#include "rifle/Gun.hpp"
#include "rifle/impact_surface.hpp"
#include "survival/on_barrel_explode.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec3;

// Names the barrel template may have been registered under.
constexpr std::string_view barrel_templates[] = {"explosive_barrel"};
const engine::color barrel_red{0.7f, 0.12f, 0.08f, 1};
constexpr float cylinder_sides = 8;
constexpr float see_through_alpha = 0.45f;
constexpr float slab_lift = 0.03f;  // metres
constexpr float foot_shade = 0.35f;  // of the ambient light, lost at the foot of every shape
constexpr float big_shape = 150;  // metres: boxes this wide are drawn tiled, so haze follows the distance

// A primitive of `size` with a collider of its own shape, so a shot stops where the eye sees it.
object& solid(engine::world& w, object& parent, const std::string& name, engine::primitive shape,
              const vec3& size, const vec3& position, const engine::quat& rotation, const engine::color& c) {
    object& o = w.create(name, &parent);
    o.set_local_position(position);
    o.set_local_rotation(rotation);
    // Worked out before shape can change below; it decides both the scale and the kind of
    // collider.
    bool round = shape == engine::primitive::cylinder;
    // Only the width in x or z counts, not the height. The collider stays a plain box either way.
    if (shape == engine::primitive::box && std::max(size.x, size.z) > big_shape) shape = engine::primitive::tiled_box;
    // The built-in cylinder is 2 high and 1 across; the box is 1 each way.
    o.set_local_scale(round ? vec3{size.x, size.y * 0.5f, size.z} : size);
    o.add<engine::mesh_renderer>(shape, engine::material(c));
    // Collider sizes are in the object's own units and rely on the scale set above. A cylinder 1.2
    // m high is scaled by 0.6 in y, and its collider height of 2.0 times 0.6 gives 1.2 again.
    if (round)
        o.add<engine::cylinder_collider>(0.5f, 2.0f);
    else
        o.add<engine::box_collider>(vec3{1, 1, 1});
    return o;
}

// The pattern of what the shape is made of, laid on its own colour, and what a shot throws up
// from it.
void add_surface(object& o, std::string_view name) {
    surface kind = surface_of(name);
    if (auto* r = o.get<engine::mesh_renderer>()) r->material().set_main_texture(surface_texture(kind));
    o.add<game::impact_surface>().metal = kind == surface::metal || kind == surface::container;
}

// Slabs laid on one another (a runway on the grass) share a top face: each stands a hair over
// the highest earlier one whose footprint it may cover (their footprints' circles meet), so the
// eye sees the one laid last instead of a flicker of both. A slab over no other at its height (a
// roof above the street) keeps its own, so soldiers' feet stay on it.
std::vector<float> slab_lifts(const std::vector<ground_slab>& ground) {
    auto reach = [](const ground_slab& g) { return 0.5f * std::hypot(g.size.x, g.size.z); };
    std::vector<float> lifts(ground.size(), 0.0f);
    for (std::size_t k = 0; k < ground.size(); ++k)
        for (std::size_t j = 0; j < k; ++j) {
            const ground_slab &a = ground[k], &b = ground[j];
            bool same_top = std::fabs(a.top() - b.top()) < 0.01f;
            bool near = std::hypot(a.position.x - b.position.x, a.position.z - b.position.z) < reach(a) + reach(b);
            if (same_top && near) lifts[k] = std::max(lifts[k], lifts[j] + slab_lift);
        }
    return lifts;
}

void add_scenery(engine::world& w, object& root, const environment_data& env) {
    engine::render_settings::of(w).foot_shade = foot_shade;
    add_surface_textures(w);
    object& group = kit::point(w, root, std::string(env_parts::geometry));
    for (const static_shape& s : env.geometry) {
        auto shape = s.kind == shape_kind::cylinder ? engine::primitive::cylinder : engine::primitive::box;
        // The rifle's shot passes through the see-through layer (foliage, fences, the vantage's
        // rail), so the eye does too: what hides a soldier is what stops the bullet.
        engine::color c = s.colour;
        if (s.layer == game::Gun::ignored_layer) c.a = std::min(c.a, see_through_alpha);
        object& o = solid(w, group, s.name, shape, s.size, s.position, engine::euler(s.rotation), c);
        add_surface(o, s.name);
        if (s.tag != "Untagged") o.set_tag(s.tag);
        o.set_layer(s.layer);
        add_windows(w, o, s);
    }
    object& ground = kit::point(w, root, std::string(env_parts::ground));
    std::vector<float> lifts = slab_lifts(env.ground);
    for (std::size_t i = 0; i < env.ground.size(); ++i) {
        const ground_slab& g = env.ground[i];
        object& slab = solid(w, ground, g.name, engine::primitive::box, g.size, g.position + vec3{0, lifts[i], 0},
                             engine::euler({0, g.yaw, 0}), g.colour);
        add_surface(slab, g.name);
    }
    add_horizon(w, ground, env.name);
}

// Makes a group with one child per point, in the order of `points`. That order is a rule:
// environment_template pairs children with yaws by index, and set_level_values picks a start by
// index. `tagged` reuses the group's name as its tag, and `listed` adds a class_of_trans holding
// the children's handles in the same order.
object& point_list(engine::world& w, object& root, std::string_view name, const std::vector<vec3>& points,
                   bool tagged, bool listed) {
    object& group = kit::point(w, root, std::string(name));
    if (tagged) group.set_tag(name);
    auto* list = listed ? &group.add<game::class_of_trans>() : nullptr;
    for (std::size_t i = 0; i < points.size(); ++i) {
        object& p = kit::point(w, group, std::string(name) + "_" + std::to_string(i), points[i]);
        if (list) list->trasn.push_back(p.self());
    }
    return group;
}

// Each position becomes a child with its cover kind on it, and dest_pos gathers the handles in
// data order. The kind is also written into the child's name, such as "firing_position_3_pillar";
// a position that is not a pillar is named "blocker".
void add_firing_positions(engine::world& w, object& root, const environment_data& env) {
    object& group = kit::point(w, root, std::string(env_parts::firing));
    group.set_tag(env_parts::firing);
    auto& positions = group.add<game::dest_positions>();
    for (std::size_t i = 0; i < env.firing_positions.size(); ++i) {
        const firing_position& f = env.firing_positions[i];
        std::string cover = f.is_pillar() ? "pillar" : "blocker";
        object& p = kit::point(w, group, "firing_position_" + std::to_string(i) + "_" + cover, f.position);
        auto& kind = p.add<game::target_properties>();
        kind.is_pillar = f.is_pillar();
        kind.is_blocker = f.is_blocker();
        // The step-out point hangs under its firing position, so the data's destination is turned
        // into an offset: from (10, 0, 5) to (12, 0, 5) it is stored as (2, 0, 0). Without the
        // subtraction the position would be counted twice.
        if (f.is_pillar())
            kind.pillar_new_destination =
                kit::point(w, p, std::string(env_parts::step_out), f.pillar_new_destination - f.position).self();
        positions.dest_pos.push_back(p.self());
    }
}

// The group stands at the birds' position and the way-points are its children, so they too are
// stored as offsets from it. An environment without birds gets no group at all.
void add_birds(engine::world& w, object& root, const environment_data& env) {
    if (!env.birds.present) return;
    object& group = kit::point(w, root, std::string(env_parts::birds), env.birds.position);
    group.set_tag(env_parts::birds);
    for (std::size_t i = 0; i < env.birds.way_points.size(); ++i)
        kit::point(w, group, "way_point_" + std::to_string(i), env.birds.way_points[i] - env.birds.position);
}

// An unknown name gives an empty handle and a log line instead of stopping the build; the barrel
// is still made.
engine::handle named_template(const engine::world& w, const std::string& name) {
    const object* t = w.find_template(name);
    if (!t) engine::log("no template \"" + name + "\" for a barrel's blast");
    return t ? t->self() : engine::handle{};
}

void add_barrels(engine::world& w, object& root, const environment_data& env) {
    object& group = kit::point(w, root, std::string(env_parts::barrels));
    const object* original = nullptr;
    // The first registered name wins. If none is found, the last lookup leaves `original` null and
    // the loop below makes plain barrels.
    for (std::string_view name : barrel_templates)
        if ((original = w.find_template(name))) break;
    for (std::size_t i = 0; i < env.barrels.size(); ++i) {
        std::string name = "explosion_barrel_" + std::to_string(i);
        if (original) {
            object& b = copy_into_template(w, *original, group);
            b.set_name(name);
            b.set_local_position(env.barrels[i]);
            // barrel_explosions runs parallel to barrels by index and may be shorter: with five
            // barrels and three names, barrels 3 and 4 keep the blast their template came with.
            if (auto* blast = b.get<game::on_barrel_explode>(); blast && i < env.barrel_explosions.size())
                blast->explosion_template = named_template(w, env.barrel_explosions[i]);
            continue;
        }
        // A plain barrel when no barrel template was registered: it still stops and takes shots.
        vec3 size{0.9f, 1.2f, 0.9f};
        // The cylinder is centred on its object, so it is raised by half its height: a point at y
        // = 0 puts the centre at 0.6 and the foot on the ground.
        object& b = solid(w, group, name, engine::primitive::cylinder, size, env.barrels[i] + vec3{0, size.y * 0.5f, 0},
                          engine::quat::identity(), barrel_red);
        b.set_tag(game::tag::explosion_barrel);
    }
}

// Keeps the children's order, so an index into the data is also an index into the result.
std::vector<engine::handle> children_of(const object& group) {
    std::vector<engine::handle> out;
    for (const object* c : group.children()) out.push_back(c->self());
    return out;
}

object* child(const object& root, std::string_view name) { return root.find_child(name); }

}  // namespace

std::string environment_template_name(std::string_view environment) { return "env_" + std::string(environment); }

engine::object& drawn_environment(engine::world& w, const environment_data& env) {
    engine::object& root = environment_template(w, env);
    bake_static_scenery(w, root, env.name);
    return root;
}

engine::quat placement_rotation(const placement& where) { return engine::euler(where.rotation); }

// An existing template is returned untouched: the data of a second call under the same name is not
// read, and the values of the last set_level_values are still in it.
engine::object& environment_template(engine::world& w, const environment_data& env) {
    std::string name = environment_template_name(env.name);
    if (object* existing = w.find_template(name)) return *existing;
    object& root = w.create_template(name);
    root.set_tag(game::tag::env);
    add_scenery(w, root, env);

    std::vector<vec3> starts;
    for (const vantage_point& v : env.player_starts) starts.push_back(v.position);
    object& vantage = point_list(w, root, env_parts::player_starts, starts, false, false);
    // point_list made exactly one child per start, in order, so the index is valid for both. The
    // yaw is set here because point_list handles positions only.
    for (std::size_t i = 0; i < env.player_starts.size(); ++i)
        vantage.children()[i]->set_local_euler_angles({0, env.player_starts[i].yaw, 0});

    object& spawns = point_list(w, root, env_parts::spawn_points, env.array_enemy_pos, false, false);
    object& wandering = point_list(w, root, env_parts::wandering, env.wandering_positions, true, false);
    // The distributor gets its own handles here, which is why the group is made without a
    // class_of_trans list.
    wandering.add<game::position_distributor>().wandering_pos = children_of(wandering);
    add_firing_positions(w, root, env);
    point_list(w, root, env_parts::humvee_spawns, env.humvee_spawn_pos, true, true);
    point_list(w, root, env_parts::humvee_ends, env.humvee_end_pos, true, true);
    point_list(w, root, env_parts::heli_spawns, env.heli_spawn_pos, true, true);
    point_list(w, root, env_parts::heli_hover, env.heli_dest_pos, true, true);
    add_birds(w, root, env);
    add_barrels(w, root, env);

    auto& data = root.add<game::array_start_pos>();
    data.array_enemy_pos = children_of(spawns);
    // The first start is only a default; set_level_values replaces it with the one the level
    // names. With no starts the handle is left as it was made.
    if (!vantage.children().empty()) data.player_start_pos = vantage.children().front()->self();
    return root;
}

// Changes the shared template itself, not a copy, so the values stay until the next call for this
// environment.
void set_level_values(engine::object& env_template, const level_entry& level) {
    auto* data = env_template.get<game::array_start_pos>();
    if (!data) {
        engine::log("environment " + env_template.name() + " has no array_start_pos");
        return;
    }
    data->level_elements = level.level_elements;
    data->rot_x_limits = level.rot_x_limits;
    data->should_not_fog = level.should_not_fog;
    data->speed_of_bird = level.speed_of_bird;
    data->speed_of_chasing = level.speed_of_chasing;
    const object* starts = child(env_template, env_parts::player_starts);
    // A negative number turns into a huge unsigned one and fails the bounds check below, just like
    // an index past the end. Either way the problem is logged and the start already in the
    // template stays.
    auto index = static_cast<std::size_t>(level.player_start);
    if (starts && index < starts->children().size()) data->player_start_pos = starts->children()[index]->self();
    else engine::log("level " + std::to_string(level.level) + ": no player start " + std::to_string(level.player_start));
}

// ---- navigation ---------------------------------------------------------------------------------

namespace {

constexpr int water_layer = 4;

// Approximates the round foot by eight corners 45 degrees apart, lying on the circle. `centre` is
// already placed in the world, and `turn` is the placement's rotation. The height runs straight up
// and down from the centre, which describes an upright cylinder with size.x as its diameter.
engine::nav_volume cylinder_volume(const static_shape& s, const engine::quat& turn, const vec3& centre) {
    engine::nav_volume v;
    float r = s.size.x * 0.5f;
    for (int i = 0; i < cylinder_sides; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / cylinder_sides;
        vec3 corner = centre + turn * vec3{r * std::cos(a), 0, r * std::sin(a)};
        v.footprint.push_back({corner.x, corner.z});
    }
    v.min_y = centre.y - s.size.y * 0.5f;
    v.max_y = centre.y + s.size.y * 0.5f;
    return v;
}

// The part of the ground soldiers and humvees can use: around every point they stand on, with
// room to walk between them. The rest of the big slabs lies out of reach and is left out of
// the mesh, which keeps building it quick.
struct ground_area {
    // In the environment's own coordinates, before the level's placement is applied.
    float min_x, max_x, min_z, max_z;

    // The slab's part inside the area (centre, size); unturned slabs only are cut.
    std::optional<std::pair<vec3, vec3>> clip(const ground_slab& s) const {
        // The cut below compares edges along x and z, which a turned slab does not have, so such a
        // slab is kept whole.
        if (s.yaw != 0) return std::pair{s.position, s.size};
        // A slab 1000 m wide centred on x = 0, cut to an area from -40 to 60, leaves a piece
        // centred on 10 and 100 wide.
        float x0 = std::max(s.position.x - s.size.x * 0.5f, min_x), x1 = std::min(s.position.x + s.size.x * 0.5f, max_x);
        float z0 = std::max(s.position.z - s.size.z * 0.5f, min_z), z1 = std::min(s.position.z + s.size.z * 0.5f, max_z);
        // Using >= also drops a slab that merely touches the border, which would give a box
        // without width.
        if (x0 >= x1 || z0 >= z1) return std::nullopt;
        return std::pair{vec3{(x0 + x1) * 0.5f, s.position.y, (z0 + z1) * 0.5f}, vec3{x1 - x0, s.size.y, z1 - z0}};
    }
    // Half the diagonal reaches the farthest corner however the shape is turned, so the test can
    // keep a shape lying just outside but does not lose one that reaches in. For a size of (3, 4,
    // 12) the reach is 6.5.
    bool touches(const static_shape& s) const {
        float reach = engine::length(s.size) * 0.5f;
        return s.position.x + reach >= min_x && s.position.x - reach <= max_x && s.position.z + reach >= min_z &&
               s.position.z - reach <= max_z;
    }
};

constexpr float walk_margin = 15.0f;

ground_area soldier_area(const environment_data& env) {
    // Starts inside out, so the first point sets all four borders: a lone point at x = 10 gives -5
    // to 25. If no point is added, min stays above max, which the check at the end looks for.
    ground_area a{1e9f, -1e9f, 1e9f, -1e9f};
    auto add = [&](const vec3& p) {
        a.min_x = std::min(a.min_x, p.x - walk_margin);
        a.max_x = std::max(a.max_x, p.x + walk_margin);
        a.min_z = std::min(a.min_z, p.z - walk_margin);
        a.max_z = std::max(a.max_z, p.z + walk_margin);
    };
    // Player starts and helicopter points are not counted. A new kind of ground user needs its
    // points added here, or the floor under it may be cut away.
    for (const auto* list : {&env.array_enemy_pos, &env.wandering_positions, &env.humvee_spawn_pos, &env.humvee_end_pos, &env.barrels})
        for (const vec3& p : *list) add(p);
    for (const firing_position& f : env.firing_positions) {
        add(f.position);
        if (f.is_pillar()) add(f.pillar_new_destination);
    }
    if (a.min_x > a.max_x) return {-1e9f, 1e9f, -1e9f, 1e9f};  // nothing stands anywhere: keep it all
    return a;
}

}  // namespace

// Clipping and the touch test run on unplaced coordinates, because the area's borders follow the
// environment's own axes; only what remains is moved and turned into the world.
engine::nav_geometry navigation_geometry(const environment_data& env, const placement& where) {
    engine::nav_geometry g;
    engine::quat turn = placement_rotation(where);
    auto place = [&](const vec3& p) { return where.position + turn * p; };
    ground_area area = soldier_area(env);
    for (const ground_slab& s : env.ground) {
        auto part = area.clip(s);
        if (!part) continue;
        // add_box takes half sizes. The slab's own yaw is applied first and the placement's turn
        // after it; the other order would differ for a tilted placement.
        g.add_box(place(part->first), part->second * 0.5f, turn * engine::euler({0, s.yaw, 0}), engine::nav_surface::walkable);
    }
    for (const static_shape& s : env.geometry) {
        // A skipped shape leaves no trace in the mesh, so the ground beneath it counts as open.
        if (s.layer == water_layer || !area.touches(s)) continue;
        if (s.kind == shape_kind::cylinder) g.add_volume(cylinder_volume(s, turn, place(s.position)));
        else g.add_box(place(s.position), s.size * 0.5f, turn * engine::euler(s.rotation), engine::nav_surface::obstacle);
    }
    return g;
}

engine::nav_build_settings navigation_settings() {
    engine::nav_build_settings s;
    // Soldiers stand on wide slabs; 0.6 m cells keep the biggest environment quick to build
    // and still leave room beside every pillar and low cover.
    s.cell_size = 0.6f;
    s.cell_height = 0.3f;
    s.agent_radius = 0.3f;
    return s;
}

bool build_navigation(engine::world& w, const environment_data& env, const placement& where) {
    auto* nav = w.service<engine::navigation>();
    if (!nav) {
        engine::log("no navigation service: environment " + env.name + " has no navigation mesh");
        return false;
    }
    bool moved = where.position != vec3{} || where.rotation != vec3{};
    std::string key = env.name;
    if (moved) {
        key.append(1, '@').append(std::to_string(where.position.x)).append(1, ',');
        key.append(std::to_string(where.position.y)).append(1, ',').append(std::to_string(where.position.z));
        key.append(1, '/').append(std::to_string(where.rotation.y));
    }
    if (nav->has_mesh(key)) return nav->use(key);
    // Built on first use and kept beside the generated sounds (on a phone, beside the unpacked
    // assets), so later starts read the mesh instead of building it.
    if (nav->cache_folder().empty()) nav->set_cache_folder(engine::assets::locate("navigation", SNIPER_NAVIGATION_DIR));
    return nav->build(key, navigation_geometry(env, where), navigation_settings());
}

}  // namespace content
