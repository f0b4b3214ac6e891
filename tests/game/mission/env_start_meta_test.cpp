// Sky, ambient light and fog at the start of a mission, by mode and level.

#include "mission/env_start_meta.hpp"

#include "engine/render/render_settings.hpp"
#include "mission/array_start_pos.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "engine/core/world_access.hpp"

namespace mission_test {
namespace {

using game::env_start_meta;
using game::start_effects;

// Both markers are negative, so they cannot be mistaken for a sky index, which runs from 0 to 3.
constexpr int random_sky = -1;  // the first draw decides
constexpr int unchanged = -2;   // the scene's own settings stay

// `sky` is the expected index into the skyboxes and ambient colours, or one of the two markers
// above.
struct sky_row { start_effects mode; int level; int sky; };

// Builds an env_start_meta with four skies, each paired with its own shade of green, so the
// ambient colour alone shows which index was picked. The parameter gives mode, level and expected
// sky; the work under test happens in the first frame.
class sky_modes : public mission_scene, public ::testing::WithParamInterface<sky_row> {
protected:
    env_start_meta& build(const sky_row& r, bool env_without_fog = false) {
        settings = &engine::render_settings::of(w);
        game::GameManager::level_no = r.level;
        engine::world_access::begin_batch(w);
        // The env object is made only for the fog tests; the sky tests run without one.
        if (env_without_fog) {
            engine::object& env = w.create("env");
            env.set_tag("env");
            env.add<game::array_start_pos>().should_not_fog = true;
        }
        engine::object& o = w.create("env_meta");
        auto& m = o.add<env_start_meta>();
        for (int i = 0; i < 4; ++i) {
            float f = 0.1f * static_cast<float>(i + 1);
            m.skyboxes.push_back(engine::material::sky(static_cast<engine::sky_preset>(i)));
            m.ambient_color.push_back({0, f, 0, 1});
        }
        // Indexed by level number, with -1 meaning a random sky. Level 3 gives sky 3, level 2
        // gives a random one, and level 12 is past the eight entries and is random too.
        m.public_seq_array = {-1, 2, -1, 3, 1, 2, 0, 3};
        // random_after follows the array up to and including level 5, which gives sky 2; from
        // level 6 on the sky is random.
        m.random_after_no = 5;
        m.start_effects_type = r.mode;
        light = &w.create("sun").add<engine::directional_light>();
        m.dir_light = light;
        // Reseeded last, so that the sky is the first draw from the world's generator.
        w.rng().reseed(7);
        engine::world_access::end_batch(w);
        return m;
    }
    // Repeats that draw on a separate generator with the same seed, 7. Another draw made before
    // the sky, or a different range, would break the match.
    int expected_sky(int row_sky) const { return row_sky == random_sky ? engine::random(7).range(0, 4) : row_sky; }

    engine::render_settings* settings = nullptr;
    engine::directional_light* light = nullptr;
};

TEST_P(sky_modes, pick_the_sky_and_its_ambient_colour) {
    const sky_row& r = GetParam();
    env_start_meta& m = build(r);
    // Copies, not references, because the step below overwrites the settings.
    engine::color before_ambient = settings->ambient_light;
    engine::color before_light = light->light_color;
    steps(1);
    // The seq mode must leave both the ambient light and the empty skybox alone, so the checks on
    // a chosen sky do not apply.
    if (r.sky == unchanged) {
        EXPECT_EQ(settings->ambient_light, before_ambient);
        EXPECT_FALSE(settings->skybox.has_value());
        return;
    }
    int i = expected_sky(r.sky);
    auto idx = static_cast<std::size_t>(i);
    EXPECT_EQ(settings->ambient_light, m.ambient_color[idx]);
    ASSERT_TRUE(settings->skybox.has_value());
    EXPECT_EQ(settings->skybox->sky_kind(), m.skyboxes[idx]->sky_kind());
    EXPECT_EQ(settings->fog_color, m.ambient_color[idx]);
    EXPECT_GE(settings->fog_density, m.fog_intial_value);
    EXPECT_LE(settings->fog_density, m.fog_final_value);
    // Only random_after colours the sun.
    EXPECT_EQ(light->light_color, r.mode == start_effects::random_after ? m.ambient_color[idx] : before_light);
}

// The random_after rows at levels 5 and 6 stand on the two sides of random_after_no.
INSTANTIATE_TEST_SUITE_P(
    modes, sky_modes,
    ::testing::Values(sky_row{start_effects::random, 1, random_sky}, sky_row{start_effects::random_after, 1, 2},
                      sky_row{start_effects::random_after, 5, 2}, sky_row{start_effects::random_after, 6, random_sky},
                      sky_row{start_effects::public_seq, 3, 3}, sky_row{start_effects::public_seq, 2, random_sky},
                      sky_row{start_effects::public_seq, 12, random_sky}, sky_row{start_effects::seq, 1, unchanged}));

// A class of its own gives this test its own rows; on sky_modes it would also run with all the sky
// rows.
class fog_of_levels : public sky_modes {};

TEST_P(fog_of_levels, a_level_without_fog_keeps_the_lowest_density_in_the_random_modes) {
    const sky_row& r = GetParam();
    env_start_meta& m = build(r, true);
    // The limits are widened after build() but before the first frame, which sets the density, so
    // lowest and higher values are easy to tell apart.
    m.fog_intial_value = 0.001f;
    m.fog_final_value = 0.5f;
    steps(1);
    // public_seq does not heed should_not_fog: its density must still rise above the minimum.
    if (r.mode == start_effects::public_seq) EXPECT_GT(settings->fog_density, m.fog_intial_value);
    else EXPECT_EQ(settings->fog_density, m.fog_intial_value);
}

// This test does not read the sky column, so the zeros carry no expectation.
INSTANTIATE_TEST_SUITE_P(modes, fog_of_levels,
                         ::testing::Values(sky_row{start_effects::random, 1, 0}, sky_row{start_effects::random_after, 7, 0},
                                           sky_row{start_effects::public_seq, 3, 0}));

}  // namespace
}  // namespace mission_test
