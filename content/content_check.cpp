/*
 * Reads the content folder's JSON files, either whole into a content_set or for a single level,
 * and appends what is wrong to the caller's list of faults instead of stopping at the first.
 * load_content goes from the shared tables to the environments and then to the levels and
 * contracts, because the later checks look things up in what was loaded before. Shared tables and
 * environments that gave nothing usable also leave their faults in the set, where
 * level_load_failures later finds why a level cannot be played. load_level goes through the same
 * loaders but builds no set.
 */
#include "content/content_check.hpp"

#include <algorithm>

#include "content/contract_check.hpp"
#include "content/json_fields.hpp"

namespace content {

namespace fs = std::filesystem;

// generic_string writes forward slashes on every platform, so fault lines read the same
// everywhere.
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
    // The list may already hold other files' faults, so only its growth tells whether this load
    // went wrong.
    std::size_t before = faults.size();
    environment_data env = load_environment(dir / rel, shown_name, faults);
    // Both conditions count: an environment that has faults but also ground is still checked, so
    // one run reports as much as possible.
    if (faults.size() > before && env.ground.empty()) return env;  // unreadable: nothing to check
    if (env.name != name) faults.push_back(fault_text(shown_name, "environment", "name", "expected \"" + name + "\""));
    check_environment(env, shown_name, faults);
    return env;
}

std::vector<std::string> environment_names(const fs::path& dir, std::vector<std::string>& faults) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing folder does not throw: the iterator equals the end, the loop
    // is skipped and ec is reported below.
    for (const auto& f : fs::directory_iterator(dir / "environments", ec))
        if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    if (ec) faults.push_back(fault_text(shown(dir, "environments"), "", "", "cannot be read"));
    // Directory order is unspecified; sorting keeps the environments, and the order of their
    // faults, the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Loads one file with its own faults, passed on; when it gave nothing usable they are its failures too.
template <class Load, class Usable>
auto load_noting_failure(Load load, Usable usable, std::vector<std::string>& faults, std::vector<std::string>& failures) {
    // A separate list keeps this file's faults apart from earlier ones. A table with faults that
    // is still usable adds to `faults` only, so it blocks nothing.
    std::vector<std::string> own;
    auto loaded = load(own);
    if (!usable(loaded)) failures.insert(failures.end(), own.begin(), own.end());
    faults.insert(faults.end(), own.begin(), own.end());
    return loaded;
}

}  // namespace

// The pointer leads into `environments` and holds only until that vector changes; load_content
// asks for it after the last push_back. An unknown name gives nullptr.
const environment_data* content_set::environment(std::string_view name) const {
    for (const auto& e : environments)
        if (e.name == name) return &e;
    return nullptr;
}

content_set load_content(const fs::path& data_dir, std::vector<std::string>& faults) {
    content_set set;
    auto& failed = set.shared_failures;
    set.levels_file = shown(data_dir, "levels.json");
    // One skybox is enough to count as usable, and likewise one template or one level in the next
    // two loads.
    set.skies = load_noting_failure([&](auto& f) { return load_skies(data_dir, f); },
                                    [](const sky_table& t) { return !t.skyboxes.empty(); }, faults, failed);
    set.enemy_templates = load_noting_failure([&](auto& f) { return load_templates(data_dir, f); },
                                              [](const auto& t) { return !t.empty(); }, faults, failed);
    set.levels = load_noting_failure([&](auto& f) { return load_levels(data_dir, f); },
                                     [](const level_table& t) { return !t.levels.empty(); }, faults, failed);
    // Captions, voices and subtitles bypass load_noting_failure, so their faults are reported but
    // never land in shared_failures. Captions come before subtitles and contracts, which need the
    // language list.
    set.captions = load_caption_table(data_dir / "captions.json", shown(data_dir, "captions.json"), faults);
    set.voices = load_voice_table(data_dir / "voice_lines.json", shown(data_dir, "voice_lines.json"), faults);
    const std::string subtitles_file = shown(data_dir, "subtitles.json");
    const std::size_t before_subtitles = faults.size();
    set.subtitles = load_subtitle_table(data_dir / "subtitles.json", subtitles_file, set.captions.languages, faults);
    // A file that could not be read is one fault, not one for every voice clip.
    if (!set.subtitles.lines.empty() || faults.size() == before_subtitles)
        check_subtitles(set.subtitles, set.voices, subtitles_file, faults);
    for (const std::string& name : environment_names(data_dir, faults)) {
        std::vector<std::string> own;
        environment_data env = load_noting_failure([&](auto& f) { return load_checked_environment(data_dir, name, f); },
                                                   [](const environment_data& e) { return !e.ground.empty(); }, faults,
                                                   own);
        // `own` is filled only when the environment has no ground. Such an environment is kept out
        // of `environments`, and its faults are stored under its name for level_load_failures.
        if (!own.empty()) {
            set.unusable_environments.emplace(name, std::move(own));
            continue;
        }
        env.name = name;  // levels refer to environments by file name
        set.environments.push_back(std::move(env));
    }
    // An environment that is unknown or unusable reaches check_level as nullptr.
    for (const level_entry& l : set.levels.levels)
        check_level(l, set.environment(l.environment), set.skies, set.enemy_templates, set.levels_file, faults);
    set.contracts_file = shown(data_dir, "contracts.json");
    set.contracts = load_contract_table(data_dir / "contracts.json", set.contracts_file, set.captions.languages, faults);
    for (const contract_entry& k : set.contracts.contracts) check_contract(k, set, set.contracts_file, faults);
    return set;
}

// Faults from check_level are not looked at here: a level with a bad field but a loaded
// environment still gives an empty list. A shared failure is returned for every level, even one
// that does not exist.
std::vector<std::string> level_load_failures(const content_set& c, int level) {
    if (!c.shared_failures.empty()) return c.shared_failures;
    const std::string entry = "level " + std::to_string(level);
    const level_entry* l = c.levels.find(level);
    if (!l) return {fault_text(c.levels_file, entry, "", "missing")};
    // This must come before the lookup below, or a broken file would be reported as an unknown
    // environment.
    if (auto it = c.unusable_environments.find(l->environment); it != c.unusable_environments.end()) return it->second;
    if (!c.environment(l->environment))
        return {fault_text(c.levels_file, entry, "environment", "unknown environment \"" + l->environment + "\"")};
    return {};
}

level_data load_level(const fs::path& data_dir, int level, std::vector<std::string>& faults) {
    level_data out;
    out.skies = load_skies(data_dir, faults);
    out.enemy_templates = load_templates(data_dir, faults);
    level_table table = load_levels(data_dir, faults);
    const level_entry* entry = table.find(level);
    // The shared tables are already in `out` at this point; the level and the environment stay as
    // default-constructed.
    if (!entry) {
        faults.push_back(fault_text(shown(data_dir, "levels.json"), "level " + std::to_string(level), "", "missing"));
        return out;
    }
    // `entry` points into the local table, so the level is copied out before the function returns.
    out.level = *entry;
    const environment_data* env = nullptr;
    // Without the file, env stays null and check_level is called with that, so no attempt is made
    // to read a missing file.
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
