/*
 * Turns one environment's JSON file into an environment_data. load_environment opens the document
 * and passes a single entry_reader to the section readers, each of which fills its own part of the
 * same structure. A fault does not stop the reading: the field takes a fallback and the next one
 * is read, so one pass reports the faults of all sections. The result may therefore be only partly
 * usable, and the fault list tells whether it is.
 */
#include "content/environment_data.hpp"

#include "content/json_fields.hpp"
#include "content/templates/template_names.hpp"
#include "mission/vocabulary.hpp"

namespace content {
namespace {

void read_geometry(const entry_reader& r, environment_data& env) {
    r.for_each("geometry", [&](const entry_reader& er) {
        static_shape s;
        s.name = er.get_string("name");
        // The index of the matched name becomes the enum value, so the names must stand in the
        // order of shape_kind: "box" is 0, "cylinder" is 1.
        s.kind = static_cast<shape_kind>(er.get_choice("shape", {"box", "cylinder"}));
        s.size = er.get_extent("size");
        s.position = er.get_position("position");
        s.rotation = er.get_angles("rotation");
        s.colour = er.get_color("color");
        s.tag = er.get_string("tag");
        // An unknown tag is reported but the shape is still added, so the shapes after it keep
        // their places in the list.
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
        g.position = er.get_position("position");
        g.size = er.get_extent("size");
        g.yaw = er.get_angle("yaw");
        g.colour = er.get_color("color");
        env.ground.push_back(std::move(g));
    });
    // An empty array is a valid array to for_each, so it has to be caught here.
    if (env.ground.empty()) r.fault("ground", "needs at least one walkable slab");
}

void read_places(const entry_reader& r, environment_data& env) {
    r.for_each("player_starts", [&](const entry_reader& er) {
        env.player_starts.push_back({er.get_position("position"), er.get_angle("yaw")});
    });
    env.array_enemy_pos = r.get_point_list("array_enemy_pos");
    env.wandering_positions = r.get_point_list("wandering_positions");
    r.for_each("firing_positions", [&](const entry_reader& er) {
        firing_position f;
        f.position = er.get_position("position");
        // The names follow the order of cover_kind. The fallback 1 is blocker, so a faulty cover
        // does not also demand a pillar_new_destination.
        f.cover = static_cast<cover_kind>(er.get_choice("cover", {"pillar", "blocker"}, 1));
        if (f.is_pillar()) f.pillar_new_destination = er.get_position("pillar_new_destination");
        env.firing_positions.push_back(f);
    });
    env.humvee_spawn_pos = r.get_point_list("humvee_spawn_pos");
    env.humvee_end_pos = r.get_point_list("humvee_end_pos");
    env.heli_spawn_pos = r.get_point_list("heli_spawn_pos");
    env.heli_dest_pos = r.get_point_list("heli_dest_pos");
    // Asked first because get_object reports a missing field, while an environment may leave its
    // birds out.
    if (!r.has("bird_moving_container")) return;
    if (const json* b = r.get_object("bird_moving_container")) {
        env.birds.present = true;
        entry_reader br = r.nested(*b, "bird_moving_container");
        env.birds.position = br.get_position("position");
        env.birds.way_points = br.get_point_list("way_points");
    }
}

// Each barrel names the template its blast leaves behind.
void read_barrels(const entry_reader& r, environment_data& env) {
    r.for_each("barrels", [&](const entry_reader& er) {
        // barrels and barrel_explosions run in step, entry i of one belonging to entry i of the
        // other, so each barrel must add to both.
        env.barrels.push_back(er.get_position("position"));
        namespace n = template_names;
        constexpr std::string_view blasts[] = {n::barrel_explosion, n::explosion, n::air_strike_explosion};
        // The same array supplies the accepted names and turns the index back into a name, so the
        // two cannot drift apart.
        int i = er.get_choice("explosion_template", {blasts[0], blasts[1], blasts[2]});
        env.barrel_explosions.emplace_back(blasts[i]);
    });
}

}  // namespace

environment_data load_environment(const std::filesystem::path& path, const std::string& shown_name,
                                  std::vector<std::string>& faults) {
    environment_data env;
    auto doc = read_json_file(path, shown_name, faults);
    // Without a document there is nothing to read, and the caller gets an empty environment.
    if (!doc) return env;
    entry_reader r(*doc, shown_name, "environment", faults);
    env.name = r.get_string("name");
    env.title = r.get_string("title");
    if (const json* a = r.get_object("atmosphere")) {
        entry_reader ar = r.nested(*a, "atmosphere");
        env.air.skies = ar.get_int_list("skies");
        env.air.light_color = ar.get_color("light_color");
        env.air.light_direction = ar.get_vec3("light_direction");
        // A missing or malformed direction also reads as zero, so it draws this fault besides its
        // own.
        if (env.air.light_direction == engine::vec3{}) ar.fault("light_direction", "must not be zero");
    }
    read_geometry(r, env);
    read_ground(r, env);
    read_places(r, env);
    read_barrels(r, env);
    return env;
}

}  // namespace content
