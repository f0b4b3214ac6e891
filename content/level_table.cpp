/*
 * Turns the level list of a JSON file into a table in which a level's number is its place in the
 * list. Loading walks the list once, giving each entry a nested reader whose label names the
 * level, so faults gather in one list while reading goes on. The loader keeps number and place in
 * step even for bad entries, and the lookups rely on that to index directly instead of searching.
 */
#include "content/level_table.hpp"

#include "content/level_fields.hpp"

namespace content {

const level_entry* level_table::find(int level) const {
    if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
    const level_entry& e = levels[static_cast<std::size_t>(level - 1)];
    // Level 1 is at index 0. A table filled by other means may hold another number in that slot,
    // and then the answer is null rather than the wrong level.
    return e.level == level ? &e : nullptr;
}

std::vector<int> level_table::column(int level_entry::*field) const {
    // One slot longer than the list: with 90 levels the result has 91 entries, and level 90, held
    // in levels[89], lands in out[90].
    std::vector<int> out(levels.size() + 1, 0);
    for (std::size_t i = 0; i < levels.size(); ++i) out[i + 1] = levels[i].*field;
    return out;
}

std::vector<int> level_table::public_seq_array() const {
    std::vector<int> out = column(&level_entry::sky);
    if (!levels.empty()) out[0] = levels[0].sky;
    return out;
}

namespace {

placement read_placement(const entry_reader& r) {
    placement p;
    if (const json* j = r.get_object("placement")) {
        entry_reader pr = r.nested(*j, r.entry() + ": placement");
        p.position = pr.get_position("position");
        p.rotation = pr.get_angles("rotation");
    }
    return p;
}

level_entry read_level(const entry_reader& r, int expected_number) {
    level_entry e;
    e.level = r.get_int("level", expected_number);
    if (e.level != expected_number) {
        r.fault("level", "expected " + std::to_string(expected_number) + " (levels are listed in order)");
        // The place in the list wins after the fault is noted: a third entry numbered 5 is stored
        // as level 3, so find(3) still reaches it.
        e.level = expected_number;
    }
    read_level_fields(r, e);
    return e;
}

}  // namespace

void read_level_fields(const entry_reader& r, level_entry& e) {
    e.environment = r.get_string("environment");
    e.env_placement = read_placement(r);
    e.player_start = r.get_int("player_start");
    e.level_elements = r.get_int_list("level_elements");
    e.wave_template = r.get_int("wave_template");
    e.number_of_waves = r.get_int("number_of_waves");
    e.max_number_of_waves = r.get_int("max_number_of_waves", 2);
    e.min_enemies = r.get_int("min_enemies");
    e.number_of_helis = r.get_int("number_of_helis");
    e.number_of_humvees = r.get_int("number_of_humvees");
    e.sky = r.get_int("sky");
    e.rot_x_limits = r.get_angles("rot_x_limits");
    e.should_not_fog = r.get_bool("should_not_fog");
    e.speed_of_bird = r.get_vec2("speed_of_bird");
    e.speed_of_chasing = r.get_float("speed_of_chasing", 4.0f);
}

level_table load_level_table(const std::filesystem::path& path, const std::string& shown_name,
                             std::vector<std::string>& faults) {
    level_table table;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return table;
    entry_reader top(*doc, shown_name, "", faults);
    const json* list = top.get_array("levels");
    if (!list) return table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        int number = static_cast<int>(i) + 1;
        entry_reader r = top.nested((*list)[i], "level " + std::to_string(number));
        if (!r.ok_object()) {
            // An entry that is not an object still takes its slot, holding default values. If the
            // fourth were dropped, level 5 would land in levels[3] and find(5) would miss it.
            level_entry blank;
            blank.level = number;
            table.levels.push_back(blank);
            continue;
        }
        table.levels.push_back(read_level(r, number));
    }
    // A wrong count is only reported; the levels that were read are still returned.
    if (table.levels.size() != static_cast<std::size_t>(level_count))
        top.fault("levels", "expected " + std::to_string(level_count) + " levels (1 to " + std::to_string(level_count) +
                                "), found " + std::to_string(table.levels.size()));
    return table;
}

}  // namespace content
