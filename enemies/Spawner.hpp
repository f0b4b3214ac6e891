#pragma once
// Drops a randomly sized copy of its template, tagged "Enemy" by the template, near itself at a
// fixed interval of game time while fewer than a set number of "Enemy" objects exist.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Spawner : public engine::behaviour_of<Spawner> {
public:
    static constexpr const char* type_name = "Spawner";

    engine::handle parent;       // optional parent of every created object
    engine::handle ObjectSpawn;  // the template
    float timeSpawnTemp = 0;     // game time of the last creation
    float TimeSpawn = 20;        // seconds between creations
    float ObjectCount = 0;       // the most "Enemy" objects it keeps
    int Radiun = 0;              // scatter radius

    void start() override;
    void update() override;
};

}  // namespace game
