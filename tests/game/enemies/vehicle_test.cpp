// Helicopters and humvees on the real engine: their health and destruction (counted once),
// the hover point a spawn index selects, the helicopter's arrival test, and the humvee's stop
// short of its end point on a real navigation mesh.

#include "enemies/class_of_trans.hpp"
#include "enemies/heli_controller.hpp"
#include "enemies/humvee_controller.hpp"
#include "engine/nav/navigation.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

namespace enemies_test {
namespace {

// Notes "start_firing" on a vehicle's weapon.
class weapon_spy : public engine::behaviour_of<weapon_spy> {
public:
    static constexpr const char* type_name = "weapon_spy";
    // Links the message name to the method, so that a sent "start_firing" arrives here. The table
    // is built on the first call and shared by all spies.
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{engine::receive<&weapon_spy::start_firing>("start_firing")};
        return table;
    }
    int fired = 0;
    void start_firing() { ++fired; }
};

class vehicle_scene : public enemy_scene {
protected:
    vehicle_scene() {
        // The counters are static and would otherwise carry over from the test before.
        game::GameManager::heli_destroyed = 0;
        game::GameManager::humvee_destroyed = 0;
        engine::object& p = w.create("player");
        p.set_tag("Player");
        p.set_position({0, 0, -200});
        wreck = effect("humvee_wreck");
    }

    // A point list on an object tagged `tag`, with the points given.
    void points(const char* tag, const std::vector<engine::vec3>& at) {
        // The points are stored in the order given, so index n in a test means the n-th entry of
        // its list, counted from zero.
        engine::object& o = w.create(tag);
        o.set_tag(tag);
        auto& list = o.add<game::class_of_trans>();
        for (const engine::vec3& p : at) {
            engine::object& point = w.create("point", &o);
            point.set_position(p);
            list.trasn.push_back(point.self());
        }
    }

    // The spawn id is sent before the first frame. Each call points spy at the newest vehicle's
    // gun, so a test that reads it must build the vehicle it watches last.
    game::heli_controller& heli(int spawn_id, const engine::vec3& at = {}) {
        engine::object& o = w.create("helicopter");
        o.set_tag("Enemy");
        o.set_position(at);
        auto& h = o.add<game::heli_controller>();
        h.air_strike_explosion = air_strike;
        engine::object& gun = w.create("Weapon", &o);
        spy = &gun.add<weapon_spy>();
        h.weapon = gun.self();
        o.send("my_spawn_id"_n, spawn_id);
        return h;
    }

    // Without an agent the humvee can be damaged and destroyed but has nothing to drive it, which
    // spares those tests a navigation mesh. Unlike the helicopter, it gets no spawn id here; the
    // test sends one.
    game::humvee_controller& humvee(const engine::vec3& at, bool with_agent) {
        engine::object& o = w.create("humvee");
        o.set_tag("Enemy");
        o.set_position(at);
        if (with_agent) o.add<engine::nav_agent>().acceleration = 40;
        auto& h = o.add<game::humvee_controller>();
        h.destroyed_car = wreck;
        h.air_strike_explosion = air_strike;
        engine::object& gun = w.create("Weapon", &o);
        spy = &gun.add<weapon_spy>();
        h.weapon = gun.self();
        return h;
    }

    engine::handle wreck;
    weapon_spy* spy = nullptr;
};

TEST_F(vehicle_scene, DamageDestroysBelowZeroAndCountsOnce) {
    struct hits {
        const char* vehicle;
        int hit, survived, air_strikes;
    };
    for (const hits& c : {hits{"helicopter", 2, 12, 0}, hits{"humvee", 2, 50, 0}, hits{"helicopter", 1000, 0, 1},
                          hits{"humvee", 1000, 0, 1}}) {
        SCOPED_TRACE(std::string(c.vehicle) + " hit by " + std::to_string(c.hit));
        notes().clear();
        game::GameManager::heli_destroyed = game::GameManager::humvee_destroyed = 0;
        bool is_heli = std::string_view(c.vehicle) == "helicopter";
        engine::object& v = is_heli ? heli(0).owner() : humvee({}, false).owner();
        engine::handle vehicle = v.self();
        steps(1);  // the first frame sets the helicopter's 24
        for (int i = 0; i < c.survived; ++i) v.send("damage"_n, c.hit);
        steps(1);
        ASSERT_TRUE(vehicle.get()) << "still there after " << c.survived << " hits";
        // The destroying hit counts the vehicle and makes its effects; a second destroying hit
        // and an explosion in the same frame add nothing. Checked after each of them.
        const auto destroyed_once = [&](const char* after) {
            SCOPED_TRACE(after);
            EXPECT_EQ(game::GameManager::heli_destroyed, is_heli ? 1 : 0);
            EXPECT_EQ(game::GameManager::humvee_destroyed, is_heli ? 0 : 1);
            EXPECT_EQ(count_of("air_strike_explosion: created"), 1);
            EXPECT_EQ(count_of("humvee_wreck: created"), is_heli ? 0 : 1);
        };
        v.send("damage"_n, c.hit);
        destroyed_once("the destroying hit");
        v.send("damage"_n, c.hit);
        destroyed_once("a second destroying hit");
        v.send("explode"_n);
        destroyed_once("an explosion after it");
        steps(1);
        EXPECT_FALSE(vehicle.get());
        destroyed_once("the frame after");
    }
}

TEST_F(vehicle_scene, RocketExplodesWithoutTheAirStrikeEffectButLeavesTheWreck) {
    // Handles are taken at once, because both vehicles are gone after the step that follows the
    // messages.
    engine::handle h = humvee({}, false).owner().self();
    engine::handle c = heli(0).owner().self();
    steps(1);
    h->send("explode"_n);
    c->send("explode"_n);
    steps(1);
    EXPECT_FALSE(h.get());
    EXPECT_FALSE(c.get());
    EXPECT_EQ(count_of("air_strike_explosion: created"), 0);
    EXPECT_EQ(count_of("humvee_wreck: created"), 1);
    EXPECT_EQ(game::GameManager::heli_destroyed + game::GameManager::humvee_destroyed, 2);
}

TEST_F(vehicle_scene, SpawnIndexSelectsTheHoverPoint) {
    points("heli_dest_pos", {{0, 40, 100}, {50, 40, 100}, {100, 40, 100}, {150, 40, 100}, {200, 40, 100}});
    auto& by_index = heli(2);
    steps(1);
    // Index 2 is the third point, at x 100.
    EXPECT_EQ(by_index.temp_target.get()->position(), (engine::vec3{100, 40, 100}));
    // With five points the valid indices are 0 to 4. So 5 is the first one past the end, 7 lies
    // further out and -1 below; each must still get some point, and without a log line.
    for (int id : {7, 5, -1}) {
        auto& random_pick = heli(id);
        steps(1);
        ASSERT_TRUE(random_pick.temp_target.get()) << "index " << id;
    }
    EXPECT_FALSE(engine::log_control::contains("heli_controller"));
}

TEST_F(vehicle_scene, ArrivalIsTestedFromTheSeventhFrameAndThenItTurnsAndFires) {
    // The point lies along +z while the player stands at z -200, so after arriving the helicopter
    // has to turn right round.
    points("heli_dest_pos", {{0, 0, 1}});  // 1 unit ahead: close enough from the first frame
    auto& h = heli(0);
    steps(1);  // the first frame flies too
    EXPECT_TRUE(h.flying);
    for (int flown = 2; flown <= 6; ++flown) {
        steps(1);
        EXPECT_TRUE(h.flying) << "frame " << flown;
    }
    steps(1);
    EXPECT_FALSE(h.flying);
    EXPECT_EQ(h.counter, 7);
    EXPECT_TRUE(h.need_rotation);
    // The limit of 300 frames makes a helicopter that cannot finish its turn fail the check below
    // instead of looping for ever.
    for (int i = 0; i < 300 && h.need_rotation; ++i) steps(1);
    EXPECT_FALSE(h.need_rotation) << "faces the player";
    EXPECT_EQ(spy->fired, 1);
    // A dot product above 0.99 means within about 8 degrees of the direction to the player.
    EXPECT_GT(engine::dot(h.owner().forward(), engine::vec3{0, 0, -1}), 0.99f);
}

TEST_F(vehicle_scene, MissingHoverPointsLeaveItWhereItIsWithALogLine) {
    heli(0);
    // Ten frames go past the seventh, where the arrival test would begin.
    steps(10);
    EXPECT_TRUE(engine::log_control::contains("heli_controller: no points on \"heli_dest_pos\""));
}

TEST_F(vehicle_scene, HumveeStopsAtItsStoppingDistanceAndOpensFire) {
    // A flat road 200 units long: the humvee drives 60 units down it to its end point.
    engine::nav_geometry g;
    g.add_ground({0, 0, 0}, {40, 200});
    ASSERT_TRUE(w.service<engine::navigation>()->build("road", g));
    points("humvee_spawn_pos", {{0, 0, -30}});
    // The second end point is a decoy 10 units to the side; spawn id 0 has to select the first.
    points("humvee_end_pos", {{0, 0, 30}, {10, 0, 30}});
    auto& h = humvee({0, 0, -30}, true);
    h.owner().send("set_spawn_id"_n, 0);
    steps(1);
    EXPECT_EQ(h.target_point, (engine::vec3{0, 0, 30}));
    // The distance may be anything from 5 to just under 15, so the checks below use the humvee's
    // own value and no fixed number.
    EXPECT_GE(h.stopping_distance, 5);
    EXPECT_LT(h.stopping_distance, 15);
    float at_stop = 0;
    // Allows 1200 frames, 20 s of driving. At 9 units a second even the 55 units to the closest
    // possible stop take little over 6 s, so running out means that it did not stop.
    for (int i = 0; i < 60 * 20 && h.is_moving; ++i) {
        steps(1);
        // Measured after the step, so it includes the move the agent made in the very frame in
        // which the humvee decided to stop.
        at_stop = engine::distance(h.owner().position(), h.target_point);
    }
    ASSERT_FALSE(h.is_moving);
    // With a stopping distance of 10 the humvee must end between 9.1 and 10 units away, since 6 *
    // 9 / 60 is 0.9.
    EXPECT_LE(at_stop, h.stopping_distance);
    // Checked every fifth frame at up to 9 units a second (the agent moves after the check in
    // the frame): at most six frames' drive past the mark.
    EXPECT_GT(at_stop, h.stopping_distance - 6 * 9.0f / 60);
    EXPECT_EQ(spy->fired, 1);
}

}  // namespace
}  // namespace enemies_test
