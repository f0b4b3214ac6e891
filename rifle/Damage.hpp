#pragma once
// What a projectile does when it lands: on contact (or when its fuse runs out) it detonates,
// hurting what it hit or, when explosive, everything in its blast; a vehicle it touches is
// sent "explode", and a heavy one (more than 80) blasts the soldiers near it. Enemy rockets
// use the same component through their own "show_explosion" and "Active".

#include <vector>

#include "enemies/projectile_damage.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/names.hpp"
#include "engine/messages/message.hpp"
#include "mission/vocabulary.hpp"

namespace game {

class DamageManager;

// The settings every projectile's damage shares.
struct DamageBase {
    engine::handle Effect;  // explosion template
    engine::handle Owner;
    int Damage = 20;
    std::vector<engine::name_id> TargetTag{tag::Enemy.id()};
};

class Damage : public engine::behaviour_of<Damage>, public DamageBase, public projectile_damage {
public:
    static constexpr const char* type_name = "Damage";

    bool should_show_effect = false;
    bool Explosive = false;
    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    bool HitedActive = true;  // detonate on contact
    float TimeActive = 0;     // fuse, seconds
    float timetemp = 0;       // fuse start
    bool is_rocket = false;

    void start() override;
    void update() override;
    void on_collision_enter(const engine::collision& c) override;

    // Detonates (with the blast effect, once) and removes the projectile.
    void Active();
    // The explosion effect at the projectile, gone 3 s later.
    void show_explosion();

    int contact_damage() const override { return DamageBase::Damage; }

    static const engine::message_table& message_table_of();

    static constexpr int heavy_damage = 80;  // more than this blasts the soldiers
    static constexpr float effect_life = 3.0f;
    static constexpr float upwards_modifier = 3.0f;

private:
    void hit(engine::object& other);
    void explosion_damage();
    bool detonated_ = false;
    bool effect_shown_ = false;
};

// A projectile's damage on `target`'s hit points (a DamageManager with HP 0 or more).
void apply_damage(DamageManager* target, int damage);

}  // namespace game
