/*
 * Holds the chosen data folder and a cache of the content read from it, and answers from these
 * which level is played and what prevents it from loading.
 */
#include "content/scenes/scene_content.hpp"

#include <map>
#include <string>

#include "content/content_dir.hpp"
#include "content/scenes/contract_scene.hpp"
#include "engine/core/log.hpp"
#include "mission/GameManager.hpp"

namespace content {

namespace {

// A static inside the function, so the default folder is worked out at first use and not during
// program start-up.
std::filesystem::path& chosen_dir() {
    static std::filesystem::path dir = default_content_dir();
    return dir;
}

constexpr std::size_t faults_shown = 10;

}  // namespace

void set_scene_content_dir(const std::filesystem::path& dir) { chosen_dir() = dir; }
const std::filesystem::path& scene_content_dir() { return chosen_dir(); }

const content_set& scene_content() {
    // Keyed by folder, so returning to an earlier folder finds its content still loaded. Map
    // entries do not move, so references handed out stay valid when another folder is added.
    static std::map<std::filesystem::path, content_set> loaded;
    auto it = loaded.find(chosen_dir());
    if (it != loaded.end()) return it->second;
    std::vector<std::string> faults;
    content_set c = load_content(chosen_dir(), faults);
    // With 13 faults, ten are logged in full and the rest as "3 more content faults".
    for (std::size_t i = 0; i < faults.size() && i < faults_shown; ++i) engine::log(faults[i]);
    if (faults.size() > faults_shown)
        engine::log(std::to_string(faults.size() - faults_shown) + " more content faults");
    return loaded.emplace(chosen_dir(), std::move(c)).first->second;
}

int mission_level(const content_set& c) {
    int level = game::GameManager::current_level();
    return c.levels.find(level) ? level : 1;
}

std::vector<std::string> mission_load_failures() {
    // A contract is judged by its own check alone; the level table is consulted when no contract
    // is set.
    if (game::GameManager::contract_no != 0) return contract_failures();
    const content_set& c = scene_content();
    return level_load_failures(c, mission_level(c));
}

}  // namespace content
