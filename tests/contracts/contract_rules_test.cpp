// The contracts' stars by rule, their clock text, and the progress through them in the store:
// seeded on a first run, opened one after another, kept across a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "contracts/contract_rules.hpp"
#include "engine/store/progress_store.hpp"

namespace {

namespace rules = game::contract_rules;

TEST(contract_rules, stars_by_each_rule) {
    struct row {
        rules::star_rule rule;
        rules::result r;
        int stars;
    };
    const row rows[] = {
        {rules::star_rule::time_left, {0.1f, 0, 100, 1}, 1},
        {rules::star_rule::time_left, {0.3f, 5, 10, 1}, 2},
        {rules::star_rule::time_left, {0.5f, 5, 10, 1}, 3},
        {rules::star_rule::no_misses, {0, 3, 100, 1}, 1},
        {rules::star_rule::no_misses, {0, 2, 100, 1}, 2},
        {rules::star_rule::no_misses, {0, 0, 100, 1}, 3},
        {rules::star_rule::health_left, {1, 0, 50, 1}, 1},
        {rules::star_rule::health_left, {1, 0, 89, 1}, 2},
        {rules::star_rule::health_left, {1, 0, 90, 1}, 3},
        {rules::star_rule::convoy_health, {1, 0, 100, 0.5f}, 1},
        {rules::star_rule::convoy_health, {1, 0, 100, 0.9f}, 3},
    };
    for (const row& r : rows) EXPECT_EQ(rules::stars(r.rule, r.r), r.stars) << static_cast<int>(r.rule);
}

TEST(contract_rules, clock_text_rounds_up_and_stops_at_zero) {
    EXPECT_EQ(rules::clock_text(129), "2:09");
    EXPECT_EQ(rules::clock_text(59.01f), "1:00");
    EXPECT_EQ(rules::clock_text(0.2f), "0:01");
    EXPECT_EQ(rules::clock_text(-3), "0:00");
}

// Contracts open one after another, a replay never shuts one, and the file keeps them.
TEST(contract_rules, progress_survives_a_restart) {
    std::string dir = (std::filesystem::temp_directory_path() / "sniper-contracts-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    {
        engine::progress_store store;
        ASSERT_TRUE(store.open(dir));
        rules::seed(store);
        EXPECT_EQ(rules::unlocked(store), 1);
        rules::record_win(store, 1, 100, 2);
        rules::record_win(store, 2, 50, 1);
        rules::record_win(store, 1, 100, 1);  // a worse replay keeps the stars and the progress
        EXPECT_EQ(rules::unlocked(store), 3);
        EXPECT_EQ(store.get_int("total_coins"), 250);
    }
    engine::progress_store reopened;
    ASSERT_TRUE(reopened.open(dir));
    rules::seed(reopened);  // a restart seeds nothing over what is there
    EXPECT_EQ(rules::unlocked(reopened), 3);
    EXPECT_EQ(rules::stored_stars(reopened, 1), 2);
    EXPECT_EQ(rules::stored_stars(reopened, 2), 1);
    EXPECT_EQ(rules::stored_stars(reopened, 3), 0);
    EXPECT_EQ(reopened.get_int("total_coins"), 250);
    std::filesystem::remove_all(dir);
}

TEST(contract_rules, a_bad_unlocked_count_is_set_right) {
    engine::progress_store store;
    store.open_in_memory();
    store.set_int(rules::unlocked_key, -4);
    rules::seed(store);
    EXPECT_EQ(store.get_int(rules::unlocked_key), 1);
}

}  // namespace
