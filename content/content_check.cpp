#include "content/content_check.hpp"

#include <algorithm>

#include "content/json_fields.hpp"

namespace content {

namespace fs = std::filesystem;

std::string shown(const fs::path& data_dir, const fs::path& relative) { return (data_dir / relative).generic_string(); }

namespace {

sky_table load_skies(const fs::path& dir, std::vector<std::string>& faults) {
    return load_sky_table(dir / "skies.json", shown(dir, "skies.json"), faults);
}

std::vector<enemy_template_info> load_templates(const fs::path& dir, std::vector<std::string>& faults) {
    return load_enemy_templates(dir / "enemy_templates.json", shown(dir, "enemy_templates.json"), faults);
}

level_table load_levels(const fs::path& dir, std::vector<std::string>& faults) {
    return load_level_table(dir / "levels.json", shown(dir, "levels.json"), faults);
}

// Loads and checks environments/<name>.json; its "name" must be the file's own.
environment_data load_checked_environment(const fs::path& dir, const std::string& name,
                                          std::vector<std::string>& faults) {
    fs::path rel = fs::path("environments") / (name + ".json");
    std::string shown_name = shown(dir, rel);
    std::size_t before = faults.size();
    environment_data env = load_environment(dir / rel, shown_name, faults);
    if (faults.size() > before && env.ground.empty()) return env;  // unreadable: nothing to check
    if (env.name != name) faults.push_back(fault_text(shown_name, "environment", "name", "expected \"" + name + "\""));
    check_environment(env, shown_name, faults);
    return env;
}

std::vector<std::string> environment_names(const fs::path& dir, std::vector<std::string>& faults) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir / "environments", ec))
        if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    if (ec) faults.push_back(fault_text(shown(dir, "environments"), "", "", "cannot be read"));
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

const environment_data* content_set::environment(std::string_view name) const {
    for (const auto& e : environments)
        if (e.name == name) return &e;
    return nullptr;
}

content_set load_content(const fs::path& data_dir, std::vector<std::string>& faults) {
    content_set set;
    set.skies = load_skies(data_dir, faults);
    set.enemy_templates = load_templates(data_dir, faults);
    set.levels = load_levels(data_dir, faults);
    for (const std::string& name : environment_names(data_dir, faults)) {
        set.environments.push_back(load_checked_environment(data_dir, name, faults));
        set.environments.back().name = name;  // levels refer to environments by file name
    }
    std::string levels_file = shown(data_dir, "levels.json");
    for (const level_entry& l : set.levels.levels)
        check_level(l, set.environment(l.environment), set.skies, set.enemy_templates, levels_file, faults);
    return set;
}

level_data load_level(const fs::path& data_dir, int level, std::vector<std::string>& faults) {
    level_data out;
    out.skies = load_skies(data_dir, faults);
    out.enemy_templates = load_templates(data_dir, faults);
    level_table table = load_levels(data_dir, faults);
    const level_entry* entry = table.find(level);
    if (!entry) {
        faults.push_back(fault_text(shown(data_dir, "levels.json"), "level " + std::to_string(level), "", "missing"));
        return out;
    }
    out.level = *entry;
    const environment_data* env = nullptr;
    if (!entry->environment.empty() && fs::exists(data_dir / "environments" / (entry->environment + ".json"))) {
        out.environment = load_checked_environment(data_dir, entry->environment, faults);
        env = &out.environment;
    }
    check_level(out.level, env, out.skies, out.enemy_templates, shown(data_dir, "levels.json"), faults);
    return out;
}

std::vector<std::string> content_check(const fs::path& data_dir) {
    std::vector<std::string> faults;
    load_content(data_dir, faults);
    return faults;
}

}  // namespace content
