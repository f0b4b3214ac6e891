// A won level's stars: the rule, the stored text of each mission (raised, never lowered, repaired
// when it is not what the game wrote), the mission end that writes it, and the file it is kept in.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/mission/mission_fixture.hpp"
#include "mission/level_stars.hpp"
#include "mission/show_values.hpp"

namespace mission_test {
namespace {

namespace stars = game::level_stars;

// A mission's text as the game writes it: `head`, then '0' up to level 30.
std::string padded(std::string head) {
    head.resize(31, '0');
    return head;
}

struct rule_case {
    int health;
    int missed;
    int stars;
};

TEST(level_stars, a_win_earns_one_star_more_than_half_health_two_and_no_miss_besides_three) {
    for (rule_case c : {rule_case{100, 0, 3}, {51, 0, 3}, {50, 0, 1}, {100, 1, 2}, {51, 7, 2}, {50, 3, 1}, {1, 0, 1}})
        EXPECT_EQ(stars::earned(c.health, c.missed), c.stars) << "health " << c.health << ", missed " << c.missed;
}

TEST(level_stars, each_mission_has_its_own_text) {
    for (auto [level, key] : {std::pair{1, "stars_value1"}, {30, "stars_value1"}, {31, "stars_value2"},
                              {60, "stars_value2"}, {61, "stars_value3"}, {90, "stars_value3"}, {0, ""}, {91, ""}})
        EXPECT_EQ(stars::key_of(level), key) << "level " << level;
}

struct text_case {
    const char* why;
    std::string before;
    int level;  // within the mission
    int stars;
    std::string after;
};

TEST(level_stars, a_text_is_raised_never_lowered_and_repaired_keeping_its_good_digits) {
    const text_case cases[] = {
        {"nothing stored yet", "", 2, 2, padded("002")},
        {"a better result", "x3212001", 2, 3, padded("x3312001")},
        {"a worse result", "x3212001", 1, 1, padded("x3212001")},
        {"the last level", padded(""), 30, 1, padded(std::string(30, '0') + '1')},
        {"letters and too many stars", "x3a9 2", 4, 1, padded("x30012")},
        {"past level 30 is cut", "x" + std::string(40, '1'), 30, 3, "x" + std::string(29, '1') + '3'},
        {"half a letter in front", "\xC3\xA9" "2", 3, 3, padded("0023")},
        {"no such level", "x1", 31, 3, padded("x1")},
        {"a negative count", "x2", 1, -4, padded("x2")},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string out = stars::raised(c.before, c.level, c.stars);
        EXPECT_EQ(out, c.after);
        EXPECT_EQ(stars::in_text(out, c.level), stars::in_text(c.after, c.level));
    }
}

TEST(level_stars, a_text_reads_zero_where_it_is_short_or_bad_and_the_glyphs_follow) {
    EXPECT_EQ(stars::in_text("x302", 1), 3);
    EXPECT_EQ(stars::in_text("x302", 3), 2);
    EXPECT_EQ(stars::in_text("x302", 4), 0);   // too short
    EXPECT_EQ(stars::in_text("x7a", 1), 0);    // more than three is no star count
    EXPECT_EQ(stars::in_text("x7a", 2), 0);
    EXPECT_EQ(stars::in_text("x3", 0), 0);     // the placeholder is no level
    EXPECT_EQ(stars::glyphs(0), "☆☆☆");
    EXPECT_EQ(stars::glyphs(2), "★★☆");
    EXPECT_EQ(stars::glyphs(3), "★★★");
}

class stars_at_mission_end : public mission_scene {
protected:
    void SetUp() override {
        start_hud();
        store().set_int("levels_unlocked", 40);
    }
    void end(int level, bool won, int health, int missed) {
        gui->is_game_ended = false;
        gui->level_no = level;
        gui->health_changes(100 - health);
        game::GameManager::shots_missed = missed;
        gui->game_is_ended(won);
    }
};

TEST_F(stars_at_mission_end, a_better_result_raises_the_stars_a_worse_one_or_a_loss_keeps_them) {
    end(32, true, 60, 2);
    EXPECT_EQ(store().get_text("stars_value2"), padded("002"));
    EXPECT_EQ(gui->game_end_stars->get(), "★★☆");  // on the success panel
    EXPECT_FALSE(store().has("stars_value1"));
    end(32, true, 20, 0);  // worse
    EXPECT_EQ(stars::stored(store(), 32), 2);
    EXPECT_EQ(gui->game_end_stars->get(), "★☆☆");  // the panel shows this win's own
    end(32, false, 100, 0);  // a loss earns nothing
    EXPECT_EQ(stars::stored(store(), 32), 2);
    end(32, true, 100, 0);  // better
    EXPECT_EQ(stars::stored(store(), 32), 3);
    end(1, true, 40, 0);
    EXPECT_EQ(stars::stored(store(), 1), 1);
    EXPECT_EQ(game::show_values::star_total(store()), 4);
}

TEST_F(stars_at_mission_end, armour_left_counts_as_full_health) {
    end(5, true, 150, 0);
    EXPECT_EQ(stars::stored(store(), 5), 3);
}

TEST_F(stars_at_mission_end, a_loss_writes_nothing) {
    end(3, false, 90, 0);
    for (const char* key : {"stars_value1", "stars_value2", "stars_value3"}) EXPECT_FALSE(store().has(key)) << key;
}

TEST_F(stars_at_mission_end, a_level_number_without_a_place_is_logged_and_stores_nothing) {
    end(95, true, 100, 0);
    EXPECT_TRUE(engine::log_control::contains("level 95 has no place for its stars"));
    EXPECT_FALSE(store().has("stars_value3"));
}

// The stars of a won mission are in the store's file when the game starts again.
TEST(level_stars, a_won_level_keeps_its_stars_across_a_restart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sniper-stars-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    {
        engine::world w(1);
        w.add_service<engine::store_service>(pattern);
        ASSERT_TRUE(engine::store_of(w).persistent());
        engine::store_of(w).set_text("stars_value3", "-1?");  // not what the game writes
        game::level_stars::record(engine::store_of(w), 62, 3);
        game::level_stars::record(engine::store_of(w), 63, 2);
    }
    engine::progress_store reopened;
    ASSERT_TRUE(reopened.open(pattern));
    EXPECT_EQ(reopened.get_text("stars_value3"), padded("-132"));
    EXPECT_EQ(stars::stored(reopened, 61), 1);
    EXPECT_EQ(stars::stored(reopened, 62), 3);
    EXPECT_EQ(game::show_values::star_total(reopened), 6);
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace mission_test
