// The clip soldier's health: the damage messages, a nearby rocket blast, projectiles touching
// it, death with its clip, removal, and the fall of a dead paratrooper.

#include <gtest/gtest.h>

#include "enemies/projectile_damage.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

namespace enemies_test {
namespace {

// A rocket's damage component as the missile launcher gives it.
class rocket_damage : public engine::behaviour_of<rocket_damage>, public game::projectile_damage {
public:
    // The component goes by the type name "Damage" rather than by its class name.
    static constexpr const char* type_name = "Damage";
    explicit rocket_damage(int d = 20) : damage(d) {}
    int damage;
    // The soldier reads the cost of a contact through this interface, so a projectile needs no
    // damage message to hurt it.
    int contact_damage() const override { return damage; }
};

using clip_soldier_test = enemy_scene;

// One message sent to a fresh soldier, with the state expected right after it. The clip also
// serves as the alive or dead flag, so tag, kill count and both death flags are checked from that
// one field.
struct message_case {
    const char* name;
    engine::name_id op;
    engine::message_arg arg;
    int health_after;
    const char* clip;  // the death clip held, or nullptr while alive
};

TEST_F(clip_soldier_test, each_damage_message_takes_its_share) {
    const engine::vec3 at{0, 0, 10};
    // Each soldier starts at 100. "damage_is" takes its argument cut to a whole number, so 49.9
    // costs 49 and leaves 51. "damage" costs 200 whatever the argument. A blast costs 100 up to
    // and including 15.0 units and nothing at 15.1.
    const message_case cases[] = {
        {"rifle body hit", "damage_is"_n, 50.0f, 50, nullptr},
        {"fraction truncated", "damage_is"_n, 49.9f, 51, nullptr},
        {"head shot", "damage_is"_n, 150.0f, -50, "clip4"},
        {"air strike's 1000 to a no-argument receiver", "damage"_n, 1000, -100, "clip4"},
        {"player bullet's 2 still costs 200", "damage"_n, 2, -100, "clip4"},
        {"no argument at all", "damage"_n, {}, -100, "clip4"},
        {"air strike", "die_with_air_strike"_n, {}, -900, "clip4"},
        {"blast at 15.0 units", "explode"_n, at + engine::vec3{15, 0, 0}, 0, "clip6"},
        {"blast at 15.1 units", "explode"_n, at + engine::vec3{0, 0, 15.1f}, 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Soldiers of earlier cases stay in the world, so the notes, the log and the static kill
        // count are cleared to make the counts below belong to this case alone.
        notes().clear();
        engine::log_control::clear();
        game::GameManager::soldier_killed = 0;
        auto& s = clip_soldier(c.name, at);
        steps(1);
        s.owner().send(c.op, c.arg);
        EXPECT_EQ(s.health_value, c.health_after);
        EXPECT_EQ(s.is_dead, c.clip != nullptr);
        EXPECT_EQ(s.is_soldier_dead, c.clip != nullptr);
        EXPECT_EQ(game::GameManager::soldier_killed, c.clip ? 1 : 0);
        EXPECT_EQ(s.owner().tag(), c.clip ? "dead_soldier" : "enemy_soldier");
        EXPECT_EQ(s.current_animation, c.clip ? c.clip : "clip7");  // alive: the starting clip
        if (c.clip) {
            EXPECT_TRUE(s.anim->is_playing(c.clip));
        }
        // Blood appears for any loss of health, fatal or not. Only the blast out of range leaves
        // 100 and so no blood.
        bool touched = c.health_after != 100;
        EXPECT_EQ(count_of("blood: created"), touched ? 1 : 0);
        // The bar's x scale is health / 100 held between 0 and 1: 51 shows 0.51, while -50 and
        // -900 both show an empty bar.
        EXPECT_FLOAT_EQ(filled_part(s.owner()).local_scale().x, std::clamp(c.health_after / 100.0f, 0.0f, 1.0f));
    }
}

TEST_F(clip_soldier_test, damage_writes_its_debug_line_and_air_strike_effect_needs_a_death) {
    auto& s = clip_soldier("soldier", {0, 0, 10});
    // Sent before the soldier's first frame. The 1000 is not used as the amount: 100 - 200 gives
    // the -100 in the log line.
    s.owner().send("damage"_n, 1000);
    EXPECT_TRUE(engine::log_control::contains("damage is called -100"));
    EXPECT_EQ(count_of("air_strike_explosion: created"), 0);  // "damage" is not an air strike

    auto& t = clip_soldier("target", {3, 0, 10});
    // An empty template must not stop the death. The exact count of 1 further down also shows that
    // this soldier produced no effect.
    t.air_strike_explosion = {};
    t.owner().send("die_with_air_strike"_n);  // no template: dies without the effect
    EXPECT_TRUE(t.is_soldier_dead);

    auto& u = clip_soldier("struck", {6, 0, 10});
    u.owner().send("die_with_air_strike"_n);
    // An assertion rather than an expectation, because the next line reads the last note and needs
    // one to exist. That note must be the effect, placed where the soldier stood.
    ASSERT_EQ(count_of("air_strike_explosion: created"), 1);
    EXPECT_EQ(notes().back().where, (engine::vec3{6, 0, 10}));
}

TEST_F(clip_soldier_test, blast_throws_the_body_under_physics) {
    // Also in the frame the soldier was created in, before its first frame.
    auto& s = clip_soldier("soldier", {0, 0, 10});
    // The blast is 10 units away, inside the range of 15, so it kills. Non-kinematic with gravity
    // on means that physics moves the body from here.
    s.owner().send("explode"_n, engine::vec3{0, 0, 20});
    EXPECT_FALSE(s.gameobject_rigid->is_kinematic());
    EXPECT_TRUE(s.gameobject_rigid->use_gravity());
    EXPECT_FLOAT_EQ(s.anim->state("clip6")->speed, 0.8f);
}

TEST_F(clip_soldier_test, dead_soldier_is_counted_once_and_removed_after_four_seconds) {
    auto& s = clip_soldier("victim", {0, 0, 10});
    // With a second soldier alive the count falls from 2 to 1, which tells one death apart from an
    // empty scene.
    clip_soldier("bystander", {5, 0, 10});
    steps(1);
    // The handle turns false once the object is destroyed, so it can be tested after s itself must
    // no longer be used.
    engine::handle body = s.self();
    s.owner().send("damage_is"_n, 150.0f);
    EXPECT_EQ(soldiers_alive(), 1);
    EXPECT_EQ(kill_label(), "1");
    EXPECT_EQ(count_of("voice: play_you_spotted"), 0);  // this family has no voice line

    // All four damage messages reach the dead soldier and must change neither its health of -50
    // nor the kill count.
    s.owner().send("damage_is"_n, 50.0f);
    s.owner().send("damage"_n);
    s.owner().send("explode"_n, engine::vec3{0, 0, 10});
    s.owner().send("die_with_air_strike"_n);
    EXPECT_EQ(s.health_value, -50);
    EXPECT_EQ(game::GameManager::soldier_killed, 1);

    // The two runs bracket the four-second delay: the body is still there at 3.9 s and gone by 4.1
    // s.
    run_for(3.9f);
    EXPECT_TRUE(body);
    run_for(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(clip_soldier_test, dead_paratrooper_drops_its_parachute_and_falls) {
    auto& s = clip_soldier("paratrooper", {0, 30, 10});
    // Set directly on the finished soldier, so it stays at the height of 30 given here and has
    // room to fall.
    s.is_paratrooper = true;
    s.parachute_obj = w.create("parachute", &s.owner()).self();
    steps(1);
    s.owner().send("damage_is"_n, 150.0f);
    float before = s.owner().position().y;
    // Half a second of falling. Under a gravity of 9.8 that is about 1.2 units, so the 0.5 asked
    // for below leaves room for a slow start.
    steps(30);
    EXPECT_FALSE(s.parachute_obj->active_self());
    EXPECT_TRUE(s.gameobject_rigid->use_gravity());
    EXPECT_FALSE(s.gameobject_rigid->is_kinematic());
    EXPECT_LT(s.owner().position().y, before - 0.5f);
}

// Projectiles reach the soldier as trigger contacts through the physics service.
class projectile_contact_test : public enemy_scene {
protected:
    // The box collider gives the projectile's trigger something to touch.
    game::enemy_controller& target() {
        auto& s = clip_soldier("target", {0, 0, 10});
        s.owner().add<engine::box_collider>(engine::vec3{1, 2, 1});
        return s;
    }
    // A "Bullet" trigger placed on the soldier; `damage` < 0: it carries no damage component.
    engine::object& projectile(int damage, const std::string& name = "rocket") {
        // Placed at the soldier's own position, so the two overlap from the start and the contact
        // needs no flight. The spy notes the messages that the soldier sends back to the
        // projectile.
        engine::object& p = w.create(name);
        p.set_tag("Bullet");
        p.set_position({0, 0, 10});
        p.add<engine::sphere_collider>(0.3f).is_trigger = true;
        if (damage >= 0) p.add<rocket_damage>(damage);
        p.add<message_spy>();
        return p;
    }
};

TEST_F(projectile_contact_test, contact_damage_and_the_heavy_rocket_blast) {
    struct contact_case { const char* name; int damage; int health_after; int blasts; };
    // Only a damage above 80 sets off the blast: 81 does and 80 does not. Without a damage
    // component the contact costs a flat 50.
    const contact_case cases[] = {
        {"heavy rocket", 81, 19, 1},
        {"rocket of 80", 80, 20, 0},
        {"light rocket", 20, 80, 0},
        {"projectile without damage", -1, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        auto& s = target();
        // At 40 units this soldier is far outside the blast's range of 15, yet it must get the
        // message: the sender goes by tag, and the distance is judged by the receiver.
        clip_soldier("other soldier", {40, 0, 10});
        engine::object& dead = w.create("dead one");
        dead.set_tag("dead_soldier");
        dead.add<message_spy>();
        projectile(c.damage);
        steps(2);
        // Two frames of overlap must still count as one contact. A second count of the heavy
        // rocket would leave -62 instead of 19.
        EXPECT_EQ(s.health_value, c.health_after);
        EXPECT_EQ(count_of("blood: created"), 1);
        EXPECT_EQ(count_of("other soldier: explode"), c.blasts);
        EXPECT_EQ(count_of("target: explode"), 0);
        EXPECT_EQ(count_of("dead one: explode"), 0);
        if (c.blasts) {
            EXPECT_EQ(notes().back().where, (engine::vec3{0, 0, 10}));
        }
        EXPECT_FALSE(s.is_soldier_dead);
        // The next case puts its target on the same spot, so old soldiers and projectiles must go
        // first. The dead one carries neither tag and is destroyed by itself.
        for (const auto& h : w.find_all_with_tag("enemy_soldier")) w.destroy(h);
        for (const auto& h : w.find_all_with_tag("Bullet")) w.destroy(h);
        w.destroy(dead);
        steps(1);
    }
}

TEST_F(projectile_contact_test, killing_contact_activates_the_projectile_and_the_dead_still_bleed) {
    auto& s = target();
    // 30 - 50 gives -20, so this contact kills, and the soldier sends "Active" to the projectile
    // that did it.
    s.health_value = 30;
    projectile(50, "killer");
    steps(2);
    EXPECT_TRUE(s.is_soldier_dead);
    EXPECT_EQ(s.current_animation, "clip4");
    EXPECT_TRUE(s.anim->is_playing("clip4"));
    EXPECT_EQ(count_of("killer: Active"), 1);
    EXPECT_EQ(game::GameManager::soldier_killed, 1);

    // Contacts still cost a dead soldier health, unlike the damage messages: -20 - 50 gives -70.
    // No second "Active" is sent and the kill is not counted again.
    projectile(-1, "late bullet");
    steps(2);
    EXPECT_EQ(s.health_value, -70);
    EXPECT_FLOAT_EQ(filled_part(s.owner()).local_scale().x, 0.0f);
    EXPECT_EQ(count_of("late bullet: Active"), 0);
    EXPECT_EQ(game::GameManager::soldier_killed, 1);
}

}  // namespace
}  // namespace enemies_test
