#pragma once
// A mission of the game's own scene, started and past its opening swing, for tests that play
// the rifle as a player does: the soldiers nearest the eye, the rifle, and one frame of 1/60 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"

namespace live_mission {

struct setting {
    const char* key;
    const char* value;
};

class mission {
public:
    // Level `level` started, with the text settings `settings` stored first.
    explicit mission(int level = 1, std::vector<setting> settings = {}) {
        engine::add_standard_services(w, {});
        for (const setting& s : settings) engine::store_of(w).set_text(s.key, s.value);
        content::register_scenes(w);
        game::GameManager::level_no = level;
        ready = w.scenes().load("1");
        if (!ready) return;
        frames(2);
        auto* starter = w.find_of_type<game::game_starter>();
        ready = starter != nullptr;
        if (!ready) return;
        starter->start_the_game();
        frames(30);
        gun = w.find_of_type<game::Gun>();
        ready = gun != nullptr;
    }

    void frame() { w.step(1.0f / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static engine::camera& cam() { return *engine::camera::main(); }
    static engine::vec3 eye() { return cam().owner().position(); }

    // The living soldiers nearest the eye first; only the first `keep` stay active.
    std::vector<engine::object*> keep_nearest(std::size_t keep) {
        std::vector<engine::object*> soldiers;
        for (auto h : w.find_all_with_tag(game::tag::enemy_soldier))
            if (engine::object* o = h.get()) soldiers.push_back(o);
        engine::vec3 from = eye();
        std::sort(soldiers.begin(), soldiers.end(), [&](auto* a, auto* b) {
            return engine::distance(a->position(), from) < engine::distance(b->position(), from);
        });
        for (std::size_t i = 0; i < soldiers.size(); ++i) soldiers[i]->set_active(i < keep);
        soldiers.resize(std::min(keep, soldiers.size()));
        return soldiers;
    }

    engine::world w{1};
    bool ready = false;
    game::Gun* gun = nullptr;
};

}  // namespace live_mission
