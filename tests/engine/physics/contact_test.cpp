// Contacts after moves and removals: one enter for each side when a pair starts touching, none
// for objects removed or deactivated, triggers with their other collider, and the layer matrix.
#include "physics_scene.hpp"

namespace physics_test {
namespace {

using engine::vec3;

// Deactivates whatever lands on its object, before the other side is told.
struct remover : engine::behaviour_of<remover> {
    static constexpr const char* type_name = "remover";
    void on_collision_enter(const engine::collision& c) override { c.other_object()->set_active(false); }
};

class contact_scene : public physics_scene {
protected:
    engine::object* ground = nullptr;
    contact_spy* ground_spy = nullptr;

    void SetUp() override {
        physics_scene::SetUp();
        ground = &box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        ground->set_tag("ground");
        ground_spy = &ground->add<contact_spy>();
    }
};

TEST_F(contact_scene, AFallingBodyLandsOnceAndBothSidesHearIt) {
    engine::object& b = ball("Ball", {0, 3, 0});
    auto& spy = b.add<contact_spy>();
    frames(120);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"enter Ground"}));
    EXPECT_EQ(ground_spy->events, (std::vector<std::string>{"enter Ball"}));
    EXPECT_NEAR(b.position().y, 0.5f, 0.05f);  // resting on the top face

    const engine::collision& c = spy.collisions.at(0);
    EXPECT_TRUE(c.other_object()->compare_tag("ground"));
    EXPECT_EQ(c.other_collider, ground->get<engine::box_collider>());
    EXPECT_NEAR(c.normal.y, 1.0f, 0.01f);             // from the ground toward the ball
    EXPECT_LT(c.relative_velocity.y, -5.0f);          // it came down fast (about 7 m/s)
    EXPECT_NEAR(c.point.y, 0.0f, 0.1f);
    const engine::collision& g = ground_spy->collisions.at(0);
    EXPECT_EQ(g.other, b.self());
    EXPECT_NEAR(g.normal.y, -1.0f, 0.01f);
    EXPECT_GT(g.relative_velocity.y, 5.0f);
}

TEST_F(contact_scene, AKinematicBodyMovedIntoABoxMakesOneEnterForEach) {
    engine::object& wall = box("Wall", {5, 1, 0}, {1, 2, 4});
    auto& wall_spy = wall.add<contact_spy>();
    engine::object& cart = w.create("Cart");
    cart.set_position({0, 1, 0});
    cart.add<engine::box_collider>();
    cart.add<engine::rigid_body>().set_is_kinematic(true);
    auto& cart_spy = cart.add<contact_spy>();
    for (int i = 0; i < 60; ++i) {
        cart.translate({0.1f, 0, 0});  // into the wall and on through it
        frames(1);
    }
    EXPECT_EQ(cart_spy.events, (std::vector<std::string>{"enter Wall"}));
    EXPECT_EQ(wall_spy.events, (std::vector<std::string>{"enter Cart"}));
    // The cart comes on at 0.1 m a frame: 5 or 10 m/s by the step, as steps and frames fall.
    EXPECT_LT(wall_spy.collisions.at(0).relative_velocity.x, -4.0f);
    EXPECT_GT(wall_spy.collisions.at(0).relative_velocity.x, -11.0f);
    EXPECT_TRUE(ground_spy->events.empty());  // kinematic at rest above it: no touch
}

// Two colliders that the simulation does not move are tested for touching only while a
// behaviour on either side would hear of it: on a limb's object or on the body's. One that
// starts listening while they touch hears the touch begin; the other side, already heard
// through it, hears nothing new.
TEST_F(contact_scene, ATouchNobodyHearsIsLeftOutUntilSomeoneListens) {
    engine::object& post = box("Post", {0, 1, 0}, {1, 2, 8});
    auto cart = [&](const char* name, float z) -> engine::object& {
        engine::object& c = w.create(name);
        c.set_position({0.8f, 1, z});  // its bed already inside the post
        w.create(std::string(name) + "_bed", &c).add<engine::box_collider>();
        c.add<engine::rigid_body>().set_is_kinematic(true);
        return c;
    };
    engine::object& first = cart("First", -2);
    engine::object& second = cart("Second", 2);
    frames(3);
    auto& first_spy = first.add<contact_spy>();                              // on the body
    auto& second_spy = second.children().front()->add<contact_spy>();        // on the limb
    frames(2);
    EXPECT_EQ(first_spy.events, (std::vector<std::string>{"enter Post"}));
    EXPECT_EQ(second_spy.events, (std::vector<std::string>{"enter Post"}));
    auto& post_spy = post.add<contact_spy>();
    frames(2);
    EXPECT_TRUE(post_spy.events.empty());
}

TEST_F(contact_scene, RemovedOrDeactivatedObjectsMakeNoContact) {
    struct kind {
        const char* name;
        void (*take_away)(engine::world&, engine::object&);
    };
    const kind cases[] = {
        {"removed", [](engine::world& in, engine::object& o) { in.destroy(o); }},
        {"deactivated", [](engine::world&, engine::object& o) { o.set_active(false); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        engine::object& crate = box("Crate", {0, 0.5f, 0});
        engine::handle crate_handle = crate.self();
        std::vector<std::string> crate_events;
        crate.add<contact_spy>().outlives = &crate_events;
        engine::object& b = ball("Ball", {0, 1.6f, 0});
        auto& spy = b.add<contact_spy>();
        frames(1);
        k.take_away(w, crate);  // before the ball reaches it
        frames(60);
        EXPECT_TRUE(crate_events.empty());
        EXPECT_EQ(spy.events, (std::vector<std::string>{"enter Ground"}));  // fell through to the ground
        w.destroy(b);
        w.destroy(crate_handle);  // empty already when it was removed above
        frames(1);
        ground_spy->events.clear();
    }
}

TEST_F(contact_scene, ARemovalDuringDeliverySkipsTheRestOfThatPair) {
    ground->add<remover>();
    engine::object& b = ball("Ball", {0, 1, 0});
    b.add<engine::sphere_collider>(0.3f);  // a second collider, the same body
    auto& spy = b.add<contact_spy>();
    frames(60);
    EXPECT_EQ(ground_spy->events.size(), 1u);
    EXPECT_TRUE(spy.events.empty());
}

TEST_F(contact_scene, TriggersReportEnterAndExitWithTheOtherCollider) {
    engine::object& zone = box("Zone", {5, 1, 0}, {2, 2, 2}, 0, true);
    auto& zone_spy = zone.add<contact_spy>();
    engine::object& bullet = w.create("Bullet");
    bullet.set_position({0, 1, 0});
    auto& bullet_collider = bullet.add<engine::sphere_collider>(0.2f);
    auto& bullet_spy = bullet.add<contact_spy>();
    // Moved by its script alone (no rigid body), as the game's bullets are.
    for (int i = 0; i < 100; ++i) {
        bullet.translate({0.1f, 0, 0});
        frames(1);
    }
    EXPECT_EQ(zone_spy.events, (std::vector<std::string>{"trigger Bullet", "exit Bullet"}));
    EXPECT_EQ(bullet_spy.events, (std::vector<std::string>{"trigger Zone", "exit Zone"}));
    (void)bullet_collider;
}

TEST_F(contact_scene, LayersSetApartInTheMatrixPassThroughEachOther) {
    ground->set_layer(2);
    physics.set_layer_collision(1, 2, false);
    EXPECT_FALSE(physics.layer_collision(2, 1));
    EXPECT_TRUE(physics.layer_collision(1, 1));
    engine::object& b = ball("Ghost", {0, 2, 0});
    b.set_layer(1);
    auto& spy = b.add<contact_spy>();
    frames(60);
    EXPECT_TRUE(spy.events.empty());
    EXPECT_LT(b.position().y, -1.0f);  // fell through
}

}  // namespace
}  // namespace physics_test
