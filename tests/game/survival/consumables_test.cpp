// The air strike and the medic kit from the HUD's buttons on the real engine: the jet's timing
// over soldiers and a vehicle, a soldier gone before his turn, no jet without a stored strike,
// the jet without a player, and a medic kit that heals and is written back to the store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "survival/air_strike_movement.hpp"
#include "survival/player_damage_controller.hpp"
#include "survival/store_item_controller.hpp"

namespace {

using namespace engine::literals;

// One hit by the strike. For a soldier `who` is the object's name; for a vehicle the damage is
// appended, as in "helicopter 1000".
struct arrival {
    std::string who;
    float at;  // game time
};

// Notes when the strike reaches a soldier or a vehicle.
class strike_spy : public engine::behaviour_of<strike_spy> {
public:
    static constexpr const char* type_name = "strike_spy";
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&strike_spy::die_with_air_strike>("die_with_air_strike"),
            engine::receive<&strike_spy::damage>("damage"),
        };
        return table;
    }
    // Static, so the list outlives the world and the fixture. The constructor clears it, and so
    // does each round of the test that runs two cases in one world.
    static std::vector<arrival>& seen() {
        static std::vector<arrival> s;
        return s;
    }
    void die_with_air_strike() { seen().push_back({owner().name(), w().time().time()}); }
    // With the amount in the text, one comparison checks the target and the damage together.
    void damage(int amount) { seen().push_back({owner().name() + " " + std::to_string(amount), w().time().time()}); }
};

class consumables_test : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    // The services go in before the components, because the first-run item counts are already in
    // the store when this constructor ends. The log and the strike list are cleared first, as both
    // outlive a test.
    consumables_test() {
        engine::log_control::clear();
        strike_spy::seen().clear();
        engine::add_standard_services(w, {});
        engine::object& hud = w.create("ingamegui");
        hud.set_tag("ingamegui");
        gui = &hud.add<game::InGameGUI>();
        hud.add<game::GameManager>();
        gui->air_strike_count = &w.create("air_strike_count", &hud).add<engine::text>();
        gui->medi_kit_count = &w.create("medi_kit_count", &hud).add<engine::text>();
        gui->health_value_count = &w.create("health_value_count", &hud).add<engine::text>();
        engine::object& jet_template = w.create_template("jet");
        jet_template.add<game::air_strike_movement>();
        engine::object& o = w.create("store_item_controller");
        o.set_tag("store_item_controller");
        items = &o.add<game::store_item_controller>();
        // The controller gets a handle to the template, and a strike places a jet made from it.
        items->jet = jet_template.self();
    }

    // Left out of the constructor because one test needs a scene without a player.
    engine::object& player() {
        engine::object& p = w.create("player");
        p.set_tag("Player");
        p.set_position({0, 10, 0});
        return p;
    }
    // Creation order matters to the caller: soldiers are struck in the order they were made.
    engine::object& target(const std::string& name, const char* tag) {
        engine::object& o = w.create(name);
        o.set_tag(tag);
        o.add<strike_spy>();
        return o;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    // The template carries the same component but is not counted: a test expects 0 here while the
    // template exists.
    int jets() const { return static_cast<int>(w.find_all_of_type<game::air_strike_movement>().size()); }
    engine::progress_store& store() { return engine::store_of(w); }

    engine::world w{4};
    game::InGameGUI* gui = nullptr;
    game::store_item_controller* items = nullptr;
};

TEST_F(consumables_test, SoldiersDieOneByOneAfterTheWaitAndThenTheVehiclesAreHit) {
    struct strike_case {
        const char* name;
        bool remove_second;  // the second soldier is gone before his turn
        std::vector<std::string> order;
    };
    for (const strike_case& c :
         {strike_case{"all there", false, {"soldier 1", "soldier 2", "soldier 3", "helicopter 1000"}},
          strike_case{"one gone", true, {"soldier 1", "soldier 3", "helicopter 1000"}}}) {
        SCOPED_TRACE(c.name);
        strike_spy::seen().clear();
        // Both cases run in one world, so targets left from the previous round are removed by tag.
        // The player is kept and made only once.
        for (auto h : w.find_all_with_tag("enemy_soldier")) w.destroy(h);
        for (auto h : w.find_all_with_tag("Enemy")) w.destroy(h);
        if (!w.find_with_tag("Player")) player();
        target("soldier 1", "enemy_soldier");
        engine::object& second = target("soldier 2", "enemy_soldier");
        target("soldier 3", "enemy_soldier");
        target("helicopter", "Enemy");
        // Set again for each case, since the previous round spent the strike. refresh_values then
        // brings the stored count into the HUD, where the button press finds it.
        store().set_int("air_strike_count", 1);
        gui->refresh_values();
        steps(1);
        ASSERT_EQ(gui->total_air_strikes, 1);
        gui->air_strike_pressed();
        steps(1);  // the jet's first frame
        // Base for the times below; they are compared as offsets from this frame, not from the
        // button press.
        float first_frame = w.time().time();
        EXPECT_EQ(jets(), 1);
        EXPECT_EQ(store().get_int("air_strike_count"), 0);
        EXPECT_EQ(gui->air_strike_count->get(), "0");
        // Between the snapshot (when the first soldier dies) and the second one's turn.
        while (strike_spy::seen().empty() && w.time().time() < first_frame + 3) steps(1);
        // By now the first soldier has died and the list of targets is taken, so the second is
        // missing at his turn rather than absent from the list.
        if (c.remove_second) w.destroy(second);
        steps(static_cast<int>(3.0f / frame));
        // Must stop the test on a mismatch, because the loop below indexes the list by the
        // expected order.
        ASSERT_EQ(strike_spy::seen().size(), c.order.size());
        // Found in creation order, the soldiers die at 0.0, 0.1 and 0.2 s after the flight
        // begins (1.5 s after the first frame); the vehicles at 0.3 s, the wait for a soldier
        // who is gone included.
        std::vector<float> expected_at{1.5f, 1.6f, 1.7f, 1.8f};
        // The 1.6 slot drops out while the third soldier stays at 1.7: the turn of the missing one
        // is still waited out.
        if (c.remove_second) expected_at = {1.5f, 1.7f, 1.8f};
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(strike_spy::seen()[i].who, c.order[i]);
            // One and a half frames is 0.025 s, well under the 0.1 s between turns, so a skipped
            // or doubled wait cannot pass.
            EXPECT_NEAR(strike_spy::seen()[i].at - first_frame, expected_at[i], 1.5f * frame) << c.order[i];
        }
        // About 1.5 + 3 + 5.5 = 10 s have passed since the first frame, beyond the 8 s at which
        // the jet goes.
        steps(static_cast<int>(5.5f / frame));
        EXPECT_EQ(jets(), 0) << "removed 8 s after its first frame";
    }
}

TEST_F(consumables_test, NoStoredStrikePlacesNoJet) {
    player();
    // Overrides the first-run value of 1. The count must then stay at 0 and not fall to -1.
    store().set_int("air_strike_count", 0);
    steps(1);
    items->bombard_enemies();
    steps(2);
    EXPECT_EQ(jets(), 0);
    EXPECT_EQ(store().get_int("air_strike_count"), 0);
}

TEST_F(consumables_test, WithoutAPlayerTheJetOnlyWaitsToBeRemoved) {
    target("soldier", "enemy_soldier");
    store().set_int("air_strike_count", 2);
    steps(1);
    // Calls the controller directly instead of going through the HUD button.
    items->bombard_enemies();
    steps(static_cast<int>(3.0f / frame));
    EXPECT_TRUE(engine::log_control::contains("Player not found"));
    EXPECT_TRUE(strike_spy::seen().empty());
    EXPECT_EQ(store().get_int("air_strike_count"), 1) << "spent all the same";
    // Together with the 3 s above this makes about 8.5 s, just past the jet's 8 s.
    steps(static_cast<int>(5.5f / frame));
    EXPECT_EQ(jets(), 0);
}

TEST_F(consumables_test, MedicKitHealsAndIsWrittenBack) {
    auto& health = player().add<game::player_damage_controller>();
    store().set_int("medic_pack_count", 2);
    steps(1);
    // Damage counts up from 0, so 60 means 40 health left. No step follows the press: healing,
    // label and store must all change within the call.
    health.overall_damage = 60;
    gui->medi_kit_pressed();
    EXPECT_EQ(health.overall_damage, 0);
    EXPECT_EQ(gui->health_value_count->get(), "100");
    EXPECT_EQ(store().get_int("medic_pack_count"), 1);
    EXPECT_EQ(gui->medi_kit_count->get(), "1");
}

TEST_F(consumables_test, FirstRunValuesAreWrittenOnlyWhenAbsent) {
    // The fallback of -1 tells a missing key from a stored one, which matters most for
    // shield_count, whose stored value is 0.
    EXPECT_EQ(store().get_int("air_strike_count", -1), 1);
    EXPECT_EQ(store().get_int("medic_pack_count", -1), 1);
    EXPECT_EQ(store().get_int("shield_count", -1), 0);
    // Sets a value other than the first-run 1, so a second set_player_prefs that overwrote it
    // would show.
    store().set_int("medic_pack_count", 5);
    items->set_player_prefs();
    EXPECT_EQ(store().get_int("medic_pack_count"), 5);
}

}  // namespace
