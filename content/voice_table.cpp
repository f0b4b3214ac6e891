/*
 * Reads the voice clip names from a JSON file into a table and can flatten that table into one
 * list. Problems are added to the caller's fault list while loading carries on with the other
 * fields. If the document or its main entry can't be read, the caller gets a table with default
 * volume and no names.
 */
#include "content/voice_table.hpp"

#include "content/json_fields.hpp"

namespace content {

// A field with three takes gives three pairs. A clip field stored with an empty name is listed
// too.
std::vector<std::pair<std::string, std::string>> voice_table::every_clip() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [field, names] : takes)
        for (const std::string& n : names) out.emplace_back(field, n);
    for (const auto& [field, name] : clips) out.emplace_back(field, name);
    return out;
}

namespace {

std::vector<std::string> read_takes(const entry_reader& r, std::string_view field) {
    std::vector<std::string> names;
    const json* list = r.get_array(field);
    if (!list) return names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // A bad entry is dropped and the rest kept: ["a", "", "b"] reports entry 1, counting from
        // zero, and yields a and b.
        if (!e.is_string() || e.get<std::string>().empty())
            r.fault(field, "entry " + std::to_string(i) + ": expected the name of a sound");
        else
            names.push_back(e.get<std::string>());
    }
    // A line with no take has nothing to draw from.
    if (list->empty()) r.fault(field, "needs at least one clip");
    return names;
}

}  // namespace

voice_table load_voice_table(const std::filesystem::path& path, const std::string& shown_name,
                             std::vector<std::string>& faults) {
    voice_table t;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return t;
    entry_reader top(*doc, shown_name, "", faults);
    const json* player = top.get_object(voice_entry);
    if (!player) return t;
    entry_reader r = top.nested(*player, std::string(voice_entry));
    t.generic_vol = r.get_float_in("generic_vol", 0, 1, 0.3f);
    for (std::string_view field : voice_take_fields) t.takes.emplace(std::string(field), read_takes(r, field));
    for (std::string_view field : voice_clip_fields) {
        // Counting first shows whether get_string reported a fault itself, so an empty name isn't
        // reported twice.
        std::size_t before = r.faults().size();
        std::string name = r.get_string(field);
        if (name.empty() && r.faults().size() == before) r.fault(field, "expected the name of a sound");
        t.clips.emplace(std::string(field), name);
    }
    return t;
}

}  // namespace content
