#pragma once
// Private: what the navigation service keeps between frames.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/navigation.hpp"

namespace engine {

struct navigation::state {
    std::map<std::string, std::unique_ptr<nav_detail::nav_mesh>, std::less<>> meshes;
    nav_detail::nav_mesh* active = nullptr;
    std::string active_key;
    int builds = 0;
    double crowd_seconds = 0;
    int loads = 0;
    std::filesystem::path cache_folder;
    bool told_cache_unwritable = false;
    int max_agents = default_max_agents;
    std::vector<nav_agent*> agents;  // enabled agents, in the crowd or waiting for a mesh

    dtCrowd* crowd() const { return active ? active->existing_crowd() : nullptr; }
};

}  // namespace engine
