// The shipped level tables: every level's soldiers fit its positions, and the difficulty rises.
#include <algorithm>

#include <gtest/gtest.h>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"

namespace {

// Loads the tables on the first call and hands the same read-only set to every later caller. The
// faults found while loading are dropped here, so a test that uses the set has to check what it
// relies on.
const content::content_set& shipped() {
    static const content::content_set set = [] {
        std::vector<std::string> faults;
        return content::load_content(content::default_content_dir(), faults);
    }();
    return set;
}

// Everything a level throws at the player, roughly weighted.
int threat(const content::level_entry& l) {
    // Takes a wave's size as one less than max_number_of_waves, held between 2 and 10. Three waves
    // with a maximum of 5 count 3 * 4 = 12; with a maximum of 40 they count 3 * 10 = 30.
    int waves = l.number_of_waves * std::min(10, std::max(2, l.max_number_of_waves - 1));
    // A vehicle weighs as much as six soldiers: 4 soldiers at the start, 12 in waves and one
    // helicopter give 22.
    return static_cast<int>(l.level_elements.size()) + waves + 6 * (l.number_of_helis + l.number_of_humvees);
}

// The enemies at a level's start that hurt: every family but the plain rifleman (template 0).
int hurting(const content::level_entry& l) {
    return static_cast<int>(std::count_if(l.level_elements.begin(), l.level_elements.end(), [](int e) { return e != 0; }));
}

// Waves of riflemen (template 0), then of patrols (1), then of gunners (2): each harder.
int wave_family(const content::level_entry& l) { return l.wave_template; }

int vehicles(const content::level_entry& l) { return l.number_of_helis + l.number_of_humvees; }

int waves(const content::level_entry& l) { return l.number_of_waves; }

}  // namespace

// Through each mission every count the curve is made of rises or holds, level after level, and
// no level has ten soldiers up at once (birds counted): that many bring the player's air strike
// in at once, and the level plays easier than the one before it.
TEST(level_table, the_curve_rises_through_each_mission) {
    const auto& levels = shipped().levels;
    const std::pair<const char*, int (*)(const content::level_entry&)> columns[] = {
        {"families that hurt at the start", hurting},
        {"waves", waves},
        {"wave family", wave_family},
        {"vehicles", vehicles},
    };
    for (const auto& [name, value] : columns)
        for (int m = 0; m < content::mission_count; ++m)
            for (int l = 2; l <= 30; ++l) {
                const auto& level = *levels.find(m * 30 + l);
                EXPECT_GE(value(level), value(*levels.find(m * 30 + l - 1))) << name << ", level " << level.level;
            }
    for (const auto& l : levels.levels) {
        EXPECT_LE(l.level_elements.size(), 9u) << "level " << l.level;
        EXPECT_LE(l.min_enemies + std::clamp(l.max_number_of_waves - 1, 2, 10), 9) << "level " << l.level;
    }
    // After the first five, every level opens with a gunner firing from his spawn point.
    for (int n = 6; n <= 90; ++n) {
        const auto& e = levels.find(n)->level_elements;
        EXPECT_NE(std::find(e.begin(), e.end(), 2), e.end()) << "level " << n;
    }
}

TEST(level_table, every_level_has_positions_for_its_soldiers_alive_at_once) {
    const auto& set = shipped();
    ASSERT_EQ(set.levels.levels.size(), 90u);
    for (const auto& l : set.levels.levels) {
        const auto* env = set.environment(l.environment);
        ASSERT_NE(env, nullptr) << "level " << l.level;
        // The same peak is held against both lists, since either kind of position may be wanted by
        // all the soldiers at once.
        int peak = content::peak_position_users(l, set.enemy_templates);
        EXPECT_LE(peak, static_cast<int>(env->wandering_positions.size())) << "level " << l.level;
        EXPECT_LE(peak, static_cast<int>(env->firing_positions.size())) << "level " << l.level;
        EXPECT_GE(static_cast<int>(env->array_enemy_pos.size()), 1) << "level " << l.level;
    }
}

// The expected peaks are the 2 soldiers left plus a wave of 2, which is 4; the same 2 plus a wave
// of 10, which is 12; and the 3 starting soldiers alone once the waves hold no positions.
TEST(level_table, peak_counts_the_soldiers_left_when_a_wave_starts) {
    const auto& templates = shipped().enemy_templates;
    content::level_entry l;
    l.level_elements = {0, 0, 0, 2};  // three soldiers holding positions, one stationary gunner
    l.min_enemies = 2;
    l.max_number_of_waves = 2;  // every wave has 2 soldiers
    EXPECT_EQ(content::peak_position_users(l, templates), 4);
    l.max_number_of_waves = 40;  // waves of at most 10
    EXPECT_EQ(content::peak_position_users(l, templates), 12);
    l.wave_template = 2;  // wave soldiers that hold no positions
    EXPECT_EQ(content::peak_position_users(l, templates), 3);
}

TEST(level_table, first_levels_are_gentle_and_each_mission_gets_harder) {
    const auto& levels = shipped().levels;
    const auto& first = *levels.find(1);
    EXPECT_LE(first.level_elements.size(), 4u);
    EXPECT_EQ(first.number_of_helis + first.number_of_humvees, 0);
    for (int m = 0; m < content::mission_count; ++m) {
        // Missions are 30 levels long: for m = 1 the opening is level 31 and the finale level 60.
        const auto& opening = *levels.find(m * 30 + 1);
        const auto& finale = *levels.find(m * 30 + 30);
        EXPECT_GT(threat(finale), threat(opening)) << "mission " << m;
        EXPECT_GT(finale.number_of_helis + finale.number_of_humvees, 0) << "mission " << m;
        if (m > 0) {
            // Compares with the opening of the mission before: m = 1 looks up level 1 and m = 2
            // level 31. Mission 0 has none before it.
            EXPECT_GT(threat(opening), threat(*levels.find(m * 30 - 29))) << "mission " << m;
        }
    }
}

TEST(level_table, columns_are_indexed_by_level_number) {
    const auto& levels = shipped().levels;
    auto waves = levels.column(&content::level_entry::number_of_waves);
    // Ninety levels plus an unused slot 0, so a level's number is its index.
    ASSERT_EQ(waves.size(), 91u);
    EXPECT_EQ(waves[0], 0);
    EXPECT_EQ(waves[12], levels.find(12)->number_of_waves);
    auto seq = levels.public_seq_array();
    ASSERT_EQ(seq.size(), 91u);
    EXPECT_EQ(seq[90], levels.find(90)->sky);
    EXPECT_EQ(levels.find(0), nullptr);
    EXPECT_EQ(levels.find(91), nullptr);
    // Counted from level 1, 44 / 30 gives mission 1, and the remainder 14 plus one gives level 15.
    EXPECT_EQ(levels.find(45)->mission_index(), 1);
    EXPECT_EQ(levels.find(45)->level_in_mission(), 15);
}

TEST(level_table, one_level_loads_with_its_environment) {
    std::vector<std::string> faults;
    auto data = content::load_level(content::default_content_dir(), 33, faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(data.level.level, 33);
    EXPECT_EQ(data.environment.name, data.level.environment);
    EXPECT_FALSE(data.environment.geometry.empty());
    EXPECT_FALSE(data.skies.skyboxes.empty());
    // Reuses the same list, so the count of one below also shows that loading level 33 added
    // nothing.
    content::load_level(content::default_content_dir(), 95, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("levels.json: level 95: missing"), std::string::npos) << faults[0];
}

// The folder may follow the flag as a separate argument or after an equals sign; other arguments
// leave the default in place.
TEST(content_dir, argument_overrides_the_built_in_folder) {
    const char* plain[] = {"sniper", "--headless"};
    EXPECT_EQ(content::content_dir_from_args(2, plain), content::default_content_dir());
    const char* spaced[] = {"sniper", "--content-dir", "/tmp/mine"};
    EXPECT_EQ(content::content_dir_from_args(3, spaced), std::filesystem::path("/tmp/mine"));
    const char* joined[] = {"sniper", "--content-dir=/tmp/other"};
    EXPECT_EQ(content::content_dir_from_args(2, joined), std::filesystem::path("/tmp/other"));
}
