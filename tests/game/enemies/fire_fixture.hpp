#pragma once
// Enemy fire in a small scene on the real engine: the player with its trigger body where the
// game puts it, the main camera at eye height, the enemy bullet and rocket templates as the
// scene equips them, and a spy on the player that notes every "make_damage".

#include <vector>

#include "enemies/enemy_bullet_mover.hpp"
#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_weapon_controller.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "mission/GameManager.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

namespace enemies_test {

// Notes what reaches the player, the camera and a projectile.
class fire_spy : public engine::behaviour_of<fire_spy> {
public:
    static constexpr const char* type_name = "fire_spy";
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&fire_spy::make_damage>("make_damage"),
            engine::receive<&fire_spy::play_under_heavy_fire>("play_under_heavy_fire"),
            engine::receive<&fire_spy::show_explosion>("show_explosion"),
            engine::receive<&fire_spy::active>("Active"),
        };
        return table;
    }
    std::vector<float> damage;
    void make_damage(float d) { damage.push_back(d); }
    void play_under_heavy_fire() { notes().push_back({"camera: play_under_heavy_fire", {}}); }
    void show_explosion() { notes().push_back({"projectile: show_explosion", owner().position()}); }
    void active() { notes().push_back({"projectile: Active", owner().position()}); }
};

class fire_scene : public enemy_scene {
public:
    static constexpr engine::vec3 player_at{0, 10, 0};
    static constexpr float eye_height = 1.6f;

protected:
    fire_scene() {
        game::GameManager::level_no = 10;
        game::golden_effect_controller::is_golden_bullet = false;
        engine::object& p = w.create("player");
        p.set_tag("Player");
        p.set_position(player_at);
        p.add<engine::capsule_collider>(0.45f, 1.9f, 1, engine::vec3{0, 0.95f, 0}).is_trigger = true;
        player = &p.add<fire_spy>();
        engine::object& cam = w.create("camera", &p);
        cam.set_local_position({0, eye_height, 0});
        cam.set_tag("MainCamera");
        cam.add<fire_spy>();
        bullet = projectile("enemy bullet", false);
        rocket = projectile("enemy rocket", true);
    }
    ~fire_scene() override { game::GameManager::level_no = 0; }

    engine::handle projectile(const std::string& name, bool is_rocket) {
        engine::object& t = w.create_template(name);
        t.set_tag("enemy_bullet");
        t.add<engine::sphere_collider>(0.15f).is_trigger = true;
        auto& rb = t.add<engine::rigid_body>(0.1f);
        rb.set_is_kinematic(true);
        rb.set_use_gravity(false);
        auto& mover = t.add<game::enemy_bullet_mover>();
        mover.is_rocket = is_rocket;
        if (is_rocket) {
            mover.damage = 10;
            t.add<fire_spy>();
        }
        return t.self();
    }

    // A projectile fired from `from` at `aim`, as the shooters do.
    game::enemy_bullet_mover& shoot(const engine::handle& original, const engine::vec3& from, const engine::vec3& aim) {
        engine::object& o = w.instantiate(*original.get(), from, engine::quat::identity());
        auto& m = *o.get<game::enemy_bullet_mover>();
        m.target = aim;
        return m;
    }

    int flying(const engine::handle& original) const {
        int n = 0;
        for (const auto* m : w.find_all_of_type<game::enemy_bullet_mover>())
            n += m->is_rocket == original.get()->get<game::enemy_bullet_mover>()->is_rocket;
        return n;
    }

    fire_spy* player = nullptr;
    engine::handle bullet, rocket;
};

}  // namespace enemies_test
