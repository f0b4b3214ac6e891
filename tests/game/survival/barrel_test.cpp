// The explosive barrel on the real engine with state-graph soldiers of their own health: who
// dies, who is wounded and who is only alerted, when the blast strikes, the voice and music it
// calls, a second shot at a spent barrel, and a barrel without its explosion template.

#include <gtest/gtest.h>

#include <string>

#include "survival/on_barrel_explode.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

namespace {

using enemies_test::count_of;
using enemies_test::notes;
using namespace engine::literals;

// Notes the barrel's calls on the voice player and the music.
class sound_spy : public engine::behaviour_of<sound_spy> {
public:
    // Both the voice player and the music object carry this one class, so their calls land in the
    // shared notes list and are told apart only by the message text.
    static constexpr const char* type_name = "sound_spy";
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&sound_spy::barrel_shot_sound>("barrel_shot_sound"),
            engine::receive<&sound_spy::change_music>("change_music"),
        };
        return table;
    }
    void barrel_shot_sound() { notes().push_back({"barrel_shot_sound", {}}); }
    // The track number becomes part of the note, so a test that counts "change_music 2" also fails
    // when another track is chosen.
    void change_music(int track) { notes().push_back({"change_music " + std::to_string(track), {}}); }
};

// Notes each alarm the soldier's calm phase would take.
class barrel_test : public enemies_test::enemy_scene {
protected:
    // The scene must already hold an object tagged "interactive_sound", since the lookup is
    // dereferenced unchecked. The music object and the barrel are made here, with the barrel at z
    // = 50, the depth at which the tests also place their soldiers.
    barrel_test() {
        engine::object& voice = *w.find_with_tag("interactive_sound");
        voice.add<sound_spy>();
        engine::object& music = w.create("music");
        music.set_tag("ingame_music");
        music.add<sound_spy>();
        engine::object& b = w.create("barrel");
        b.set_tag("explosion_barrel");
        b.set_position({0, 0, 50});
        barrel = &b.add<game::on_barrel_explode>();
        barrel->explosion_template = blast;
    }

    // Member initialisers run before the constructor body, so this handle is ready when the body
    // gives it to the barrel.
    engine::handle blast = effect("blast");
    game::on_barrel_explode* barrel = nullptr;
};

// Soldiers share the barrel's y and z, so `away` is their exact distance from it. Starting from
// 100 health, the lethal zone takes 1000 and leaves -900, and the outer zone takes 50. The pairs
// 5.9 and 6, 14.9 and 15 pin both limits as exclusive: at exactly 6 a soldier is only wounded, at
// exactly 15 he is unhurt.
TEST_F(barrel_test, kills_inside_six_wounds_inside_fifteen_and_alerts_everyone) {
    struct soldier_case {
        const char* name;
        float away;
        int health_after;
    };
    const soldier_case cases[] = {
        {"at 0", 0, -900}, {"at 5.9", 5.9f, -900}, {"at 6", 6, 50}, {"at 14.9", 14.9f, 50},
        {"at 15", 15, 100}, {"at 40", 40, 100},
    };
    std::vector<game::enemy_damage*> soldiers;
    for (const soldier_case& c : cases) {
        soldiers.push_back(&graph_soldier(c.name, {c.away, 0, 50}));
        // The spy sits on the soldier's own object to note the start_action that marks him as
        // alerted.
        soldiers.back()->owner().add<enemies_test::movement2_spy>();
    }
    steps(1);
    w.find("barrel")->send("explode_barrel"_n);
    EXPECT_EQ(count_of("blast: created"), 1) << "the blast shows at once";
    // This must be checked before the next step: the blast effect is already there, but no soldier
    // has been alerted yet.
    EXPECT_EQ(count_of("enemy_movement2: start_action"), 0) << "the blast strikes a frame later";
    steps(1);
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(soldiers[i]->health_value, cases[i].health_after);
        EXPECT_EQ(soldiers[i]->is_dead, cases[i].health_after <= 0);
    }
    EXPECT_EQ(count_of("barrel_explosion: created"), 2) << "each soldier killed shows the barrel death";
    // The dead are alerted too, but a dead soldier's calm phase has let go.
    EXPECT_EQ(count_of("enemy_movement2: start_action"), 4);
    EXPECT_EQ(count_of("barrel_shot_sound"), 1);
    EXPECT_EQ(count_of("change_music 2"), 1);
    // The barrel outlives the frame of the blast, so its removal is checked only after one more
    // step.
    steps(1);
    EXPECT_EQ(w.find("barrel"), nullptr) << "the barrel is gone";
}

TEST_F(barrel_test, a_second_shot_at_a_spent_barrel_changes_nothing) {
    // At 8 the soldier is in the wounding zone, where a repeat would show: one blast leaves 100 -
    // 50 = 50, two would leave 0.
    game::enemy_damage& near = graph_soldier("near", {8, 0, 50});
    steps(1);
    w.find("barrel")->send("explode_barrel"_n);
    // This shot comes in the same frame as the first, before the delayed blast has struck.
    w.find("barrel")->send("explode_barrel"_n);
    steps(1);
    // The barrel may be gone by now, so the third shot is sent only if it is still found.
    if (engine::object* b = w.find("barrel")) b->send("explode_barrel"_n);
    // Several steps give a wrongly repeated blast time to strike before the counts are read.
    steps(3);
    EXPECT_EQ(count_of("blast: created"), 1);
    EXPECT_EQ(near.health_value, 50) << "wounded once, not twice";
    EXPECT_EQ(count_of("barrel_shot_sound"), 1);
}

TEST_F(barrel_test, with_no_soldier_left_it_still_sounds_switches_the_music_and_goes) {
    steps(1);
    w.find("barrel")->send("explode_barrel"_n);
    steps(2);
    EXPECT_EQ(count_of("barrel_shot_sound"), 1);
    EXPECT_EQ(count_of("change_music 2"), 1) << "the combat music, though nobody is left to fight";
    EXPECT_EQ(w.find("barrel"), nullptr);
}

TEST_F(barrel_test, without_its_explosion_template_it_says_so_and_the_blast_still_strikes) {
    // The fixture has already assigned a template, so the test clears it before the shot.
    barrel->explosion_template = {};
    game::enemy_damage& near = graph_soldier("near", {1, 0, 50});
    steps(1);
    w.find("barrel")->send("explode_barrel"_n);
    steps(2);
    EXPECT_TRUE(engine::log_control::contains("on_barrel_explode on \"barrel\": no explosion_template"));
    EXPECT_TRUE(near.is_dead);
    EXPECT_EQ(w.find("barrel"), nullptr);
}

TEST_F(barrel_test, a_clip_soldier_in_the_lethal_radius_dies_too) {
    // This soldier comes from the clip-driven helper, and his death is read from enemy_controller
    // instead of enemy_damage.
    game::enemy_controller& gunner = clip_soldier("gunner", {2, 0, 50});
    steps(1);
    w.find("barrel")->send("explode_barrel"_n);
    steps(2);
    EXPECT_TRUE(gunner.is_dead);
}

}  // namespace
