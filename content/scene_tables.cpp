/*
 * Reads the sky table and the enemy templates from JSON into plain structs. Content problems found
 * here are added to the caller's fault list and loading goes on, so one pass can report several of
 * them. A returned table may therefore hold defaults or rejected values, and callers need to look
 * at the faults before using it.
 */
#include "content/scene_tables.hpp"

#include "content/json_fields.hpp"

namespace content {

// If the document can't be read, the result is a default table without skies.
sky_table load_sky_table(const std::filesystem::path& path, const std::string& shown_name,
                         std::vector<std::string>& faults) {
    sky_table t;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return t;
    entry_reader r(*doc, shown_name, "env_start_meta", faults);
    // The position in this list is cast to the enum, so both must keep the same order:
    // "random_after" is entry 1 and start_effects::random_after is 1.
    t.start_effects_type = static_cast<start_effects>(r.get_choice(
        "start_effects_type", {"random", "random_after", "public_seq", "seq"}, static_cast<int>(start_effects::random_after)));
    t.random_after_no = r.get_int("random_after_no");
    t.fog_value = static_cast<fog_checker>(r.get_choice("fog_value", {"use_fog", "no_fog"}));
    t.fog_intial_value = r.get_float_in("fog_intial_value", 0, 1, 0.002f);
    t.fog_final_value = r.get_float_in("fog_final_value", 0, 1, 0.003f);
    // Equal values pass. A start of 0.003 with an end of 0.002 is reported, though both stay in
    // the table.
    if (t.fog_final_value < t.fog_intial_value) r.fault("fog_final_value", "must not be below fog_intial_value");
    r.for_each("skyboxes", [&](const entry_reader& sr) {
        t.skyboxes.push_back({sr.get_string("name"), sr.get_color("zenith_color"), sr.get_color("horizon_color"),
                              sr.get_color("ground_color")});
    });
    if (const json* list = r.get_array("ambient_color")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Starts as opaque white, afresh for each entry.
            float f[4] = {1, 1, 1, 1};
            if (!read_floats((*list)[i], f, 4))
                r.fault("ambient_color", "entry " + std::to_string(i) + ": expected a colour [r, g, b, a]");
            else if (std::string why = colour_fault(f); !why.empty())
                r.fault("ambient_color", "entry " + std::to_string(i) + ": " + why);
            // Added even when faulty, so later colours keep the index of their sky and the count
            // check below does not report the same mistake again.
            t.ambient_color.push_back({f[0], f[1], f[2], f[3]});
        }
        if (t.ambient_color.size() != t.skyboxes.size())
            r.fault("ambient_color", "expected one colour per sky (" + std::to_string(t.skyboxes.size()) + "), found " +
                                         std::to_string(t.ambient_color.size()));
    }
    if (t.skyboxes.empty()) r.fault("skyboxes", "needs at least one sky");
    return t;
}

// A template's position in the result is its number. An unreadable document or a missing list
// gives an empty result.
std::vector<enemy_template_info> load_enemy_templates(const std::filesystem::path& path, const std::string& shown_name,
                                                      std::vector<std::string>& faults) {
    std::vector<enemy_template_info> out;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return out;
    entry_reader top(*doc, shown_name, "", faults);
    const json* list = top.get_array("enemy_templates");
    if (!list) return out;
    // Levels index this list, so a faulty entry still takes its place.
    for (std::size_t i = 0; i < list->size(); ++i) {
        entry_reader r = top.nested((*list)[i], "enemy_templates[" + std::to_string(i) + "]");
        // Added before the entry is checked, which keeps the numbering. The reference is good for
        // this pass only, as the next emplace_back may move the elements.
        enemy_template_info& e = out.emplace_back();
        // An entry that is not an object stays in the list with its default values.
        if (!r.ok_object()) continue;
        e.name = r.get_string("name");
        // Listed in the order of enemy_family, because the position is cast to the enum.
        e.family = static_cast<enemy_family>(r.get_choice("family", {"state_graph", "clip", "bird"}));
        // The other families have no movement setting, so theirs stays empty.
        if (e.family == enemy_family::state_graph) {
            e.movement = r.get_string("movement");
            if (e.movement != "enemy_movement1" && e.movement != "enemy_movement2")
                r.fault("movement", "expected \"enemy_movement1\" or \"enemy_movement2\"");
        }
        if (e.family == enemy_family::clip) e.paratrooper = r.get_bool("paratrooper");
        e.uses_positions = r.get_bool("uses_positions");
        if (e.family != enemy_family::bird) {
            // Counting the faults first avoids a double report. If get_string has already
            // complained, the count has grown and the empty result is not reported again; an empty
            // string in the file leaves the count unchanged and is reported here.
            std::size_t before = r.faults().size();
            e.muzzle = r.get_string("muzzle");
            if (e.muzzle.empty() && r.faults().size() == before) r.fault("muzzle", "expected the path of the muzzle point");
        }
    }
    // Reached with an empty array; faulty entries still count as templates.
    if (out.empty()) top.fault("enemy_templates", "needs at least one template");
    return out;
}

}  // namespace content
