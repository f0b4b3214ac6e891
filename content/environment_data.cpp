#include "content/environment_data.hpp"

#include "content/json_fields.hpp"

namespace content {
namespace {

std::string indexed(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Calls read(reader, index) for each element of the array `field`.
template <class F>
void for_each_entry(const entry_reader& r, std::string_view field, F&& read) {
    const json* list = r.get_array(field);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        entry_reader er = r.nested((*list)[i], indexed(field, i));
        if (er.ok_object()) read(er);
    }
}

void read_geometry(const entry_reader& r, environment_data& env) {
    for_each_entry(r, "geometry", [&](const entry_reader& er) {
        static_shape s;
        s.name = er.get_string("name");
        std::string kind = er.get_string("shape");
        if (kind == "cylinder") s.kind = shape_kind::cylinder;
        else if (kind != "box" && !kind.empty()) er.fault("shape", "expected \"box\" or \"cylinder\"");
        s.size = er.get_vec3("size");
        if (s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) er.fault("size", "every extent must be above 0");
        s.position = er.get_vec3("position");
        s.rotation = er.get_vec3("rotation");
        s.colour = er.get_color("color");
        s.tag = er.get_string("tag");
        if (s.tag != "wall" && s.tag != "blocker" && s.tag != "building_blocker" && s.tag != "Untagged")
            er.fault("tag", "expected \"wall\", \"blocker\", \"building_blocker\" or \"Untagged\"");
        s.layer = er.get_int("layer");
        if (s.layer < 0 || s.layer > 31) er.fault("layer", "index " + std::to_string(s.layer) + " out of range 0..31");
        env.geometry.push_back(std::move(s));
    });
}

void read_ground(const entry_reader& r, environment_data& env) {
    for_each_entry(r, "ground", [&](const entry_reader& er) {
        ground_slab g;
        g.name = er.get_string("name");
        g.position = er.get_vec3("position");
        g.size = er.get_vec3("size");
        if (g.size.x <= 0 || g.size.y <= 0 || g.size.z <= 0) er.fault("size", "every extent must be above 0");
        g.yaw = er.get_float("yaw");
        g.colour = er.get_color("color");
        env.ground.push_back(std::move(g));
    });
    if (env.ground.empty()) r.fault("ground", "needs at least one walkable slab");
}

void read_places(const entry_reader& r, environment_data& env) {
    for_each_entry(r, "player_starts", [&](const entry_reader& er) {
        env.player_starts.push_back({er.get_vec3("position"), er.get_float("yaw")});
    });
    env.array_enemy_pos = r.get_point_list("array_enemy_pos");
    env.wandering_positions = r.get_point_list("wandering_positions");
    for_each_entry(r, "firing_positions", [&](const entry_reader& er) {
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
    if (!r.ok_object()) return env;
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
