#include "content/environment_data.hpp"

#include "content/json_fields.hpp"
#include "mission/vocabulary.hpp"

namespace content {
namespace {

void read_geometry(const entry_reader& r, environment_data& env) {
    r.for_each("geometry", [&](const entry_reader& er) {
        static_shape s;
        s.name = er.get_string("name");
        std::string kind = er.get_string("shape");
        if (kind == "cylinder") s.kind = shape_kind::cylinder;
        else if (kind != "box" && !kind.empty()) er.fault("shape", "expected \"box\" or \"cylinder\"");
        s.size = er.get_extent("size");
        s.position = er.get_vec3("position");
        s.rotation = er.get_vec3("rotation");
        s.colour = er.get_color("color");
        s.tag = er.get_string("tag");
        if (s.tag != game::tag::wall.text() && s.tag != game::tag::blocker.text() && s.tag != game::tag::building_blocker.text() &&
            s.tag != "Untagged")
            er.fault("tag", "expected \"wall\", \"blocker\", \"building_blocker\" or \"Untagged\"");
        s.layer = er.get_int("layer");
        if (s.layer < 0 || s.layer > 31) er.fault("layer", "index " + std::to_string(s.layer) + " out of range 0..31");
        env.geometry.push_back(std::move(s));
    });
}

void read_ground(const entry_reader& r, environment_data& env) {
    r.for_each("ground", [&](const entry_reader& er) {
        ground_slab g;
        g.name = er.get_string("name");
        g.position = er.get_vec3("position");
        g.size = er.get_extent("size");
        g.yaw = er.get_float("yaw");
        g.colour = er.get_color("color");
        env.ground.push_back(std::move(g));
    });
    if (env.ground.empty()) r.fault("ground", "needs at least one walkable slab");
}

void read_places(const entry_reader& r, environment_data& env) {
    r.for_each("player_starts", [&](const entry_reader& er) {
        env.player_starts.push_back({er.get_vec3("position"), er.get_float("yaw")});
    });
    env.array_enemy_pos = r.get_point_list("array_enemy_pos");
    env.wandering_positions = r.get_point_list("wandering_positions");
    r.for_each("firing_positions", [&](const entry_reader& er) {
        firing_position f;
        f.position = er.get_vec3("position");
        std::string cover = er.get_string("cover");
        if (cover == "pillar") {
            f.cover = cover_kind::pillar;
            f.pillar_new_destination = er.get_vec3("pillar_new_destination");
        } else if (cover != "blocker" && !cover.empty()) {
            er.fault("cover", "expected \"pillar\" or \"blocker\"");
        }
        env.firing_positions.push_back(f);
    });
    env.humvee_spawn_pos = r.get_point_list("humvee_spawn_pos");
    env.humvee_end_pos = r.get_point_list("humvee_end_pos");
    env.heli_spawn_pos = r.get_point_list("heli_spawn_pos");
    env.heli_dest_pos = r.get_point_list("heli_dest_pos");
    if (const json* b = r.get_object("bird_moving_container")) {
        entry_reader br = r.nested(*b, "bird_moving_container");
        env.birds.position = br.get_vec3("position");
        env.birds.way_points = br.get_point_list("way_points");
    }
    env.barrels = r.get_point_list("barrels");
}

}  // namespace

environment_data load_environment(const std::filesystem::path& path, const std::string& shown_name,
                                  std::vector<std::string>& faults) {
    environment_data env;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return env;
    entry_reader r(*doc, shown_name, "environment", faults);
    env.name = r.get_string("name");
    env.title = r.get_string("title");
    if (const json* a = r.get_object("atmosphere")) {
        entry_reader ar = r.nested(*a, "atmosphere");
        env.air.skies = ar.get_int_list("skies");
        env.air.light_color = ar.get_color("light_color");
        env.air.light_direction = ar.get_vec3("light_direction");
    }
    read_geometry(r, env);
    read_ground(r, env);
    read_places(r, env);
    return env;
}

}  // namespace content
