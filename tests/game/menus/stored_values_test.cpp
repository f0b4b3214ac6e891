// Garbage in the store (text under a number, NaN, out of range) is repaired to a value the game
// can use, with one log line that names the key; a key never written is seeded without a word.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/progress_store.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/stored_values.hpp"
#include "rifle/sensitivity_value.hpp"

namespace {

// One row of bad data. write puts the value in the store and repaired judges what is left after
// the read; key is spelled out separately because the log line is searched for it.
struct garbage {
    const char* name;
    const char* key;
    std::function<void(engine::progress_store&)> write;
    std::function<bool(const engine::progress_store&)> repaired;
};

// Covers the rows whose keys the main menu seeds. It runs on a store holding just the row's one
// bad value, so the other keys go through the first-run path in the same call.
void seed(engine::progress_store& store) { game::main_menu_1::seed_store(store); }
// The value read is dropped on purpose: the rows look at what the read leaves in the store.
void sensitivity(engine::progress_store& store) {
    game::stored_values::decimal(store, "sensitivity_value", game::sensitivity_value::key,
                                 game::sensitivity_value::first_run_value, game::sensitivity_value::lowest,
                                 game::sensitivity_value::highest);
}

// Pairs a row with the function that reads its key, so one test body serves both the menu's
// seeding and the sensitivity read.
class stored_garbage : public ::testing::TestWithParam<std::pair<garbage, void (*)(engine::progress_store&)>> {};

TEST_P(stored_garbage, is_repaired_with_one_line_naming_the_key) {
    const auto& [g, read] = GetParam();
    engine::progress_store store;
    store.open_in_memory();
    g.write(store);
    // Cleared after the bad value is written, so the counts below cover the read alone.
    engine::log_control::clear();
    read(store);
    EXPECT_TRUE(g.repaired(store));
    // The quotes are part of the search, so a longer key that contains this one does not match.
    EXPECT_EQ(engine::log_control::count_containing("\"" + std::string(g.key) + "\""), 1u);
    engine::log_control::clear();
    read(store);  // repaired for good: a second read is silent
    EXPECT_EQ(engine::log_control::lines().size(), 0u);
}

using std::make_pair;
// NaN compares unequal to 1.0f, so the sensitivity row fails if it is left in the store.
const float nan = std::numeric_limits<float>::quiet_NaN();
// Where a row passes -1 as the fallback, an erased key would read as -1 and fail; the repair has
// to write a real 0.
INSTANTIATE_TEST_SUITE_P(
    keys, stored_garbage,
    ::testing::Values(
        make_pair(garbage{"coins_as_text", "total_coins", [](auto& s) { s.set_text("total_coins", "lots"); },
                          [](const auto& s) { return s.get_int("total_coins", -1) == 0; }}, seed),
        make_pair(garbage{"coins_below_zero", "total_coins", [](auto& s) { s.set_int("total_coins", -50); },
                          [](const auto& s) { return s.get_int("total_coins", -1) == 0; }}, seed),
        make_pair(garbage{"level_as_decimal", "levels_unlocked", [](auto& s) { s.set_float("levels_unlocked", 3.5f); },
                          [](const auto& s) { return s.get_int("levels_unlocked") == 1; }}, seed),
        make_pair(garbage{"medic_kits_below_zero", "medic_pack_count", [](auto& s) { s.set_int("medic_pack_count", -3); },
                          [](const auto& s) { return s.get_int("medic_pack_count", -1) == 0; }}, seed),
        make_pair(garbage{"left_handed_out_of_range", "left_handed", [](auto& s) { s.set_int("left_handed", 7); },
                          [](const auto& s) { return s.get_int("left_handed", -1) == 0; }}, seed),
        make_pair(garbage{"kill_cam_as_number", "kill_cam", [](auto& s) { s.set_int("kill_cam", 1); },
                          [](const auto& s) { return s.kind_of("kill_cam") == engine::progress_store::kind::text; }}, seed),
        make_pair(garbage{"sensitivity_nan", "sen_value", [](auto& s) { s.set_float(game::sensitivity_value::key, nan); },
                          [](const auto& s) { return s.get_float(game::sensitivity_value::key) == 1.0f; }}, sensitivity),
        make_pair(garbage{"sensitivity_as_text", "sen_value", [](auto& s) { s.set_text(game::sensitivity_value::key, "x"); },
                          [](const auto& s) { return s.get_float(game::sensitivity_value::key) == 1.0f; }}, sensitivity)),
    [](const auto& info) { return std::string(info.param.first.name); });

// An unwritten balance becomes 5 coins, while an unreadable or negative one becomes 0 in the rows
// above.
TEST(stored_values, a_new_players_keys_are_seeded_without_a_word) {
    engine::progress_store store;
    store.open_in_memory();
    engine::log_control::clear();
    seed(store);
    sensitivity(store);
    EXPECT_EQ(store.get_int("total_coins"), 5);
    EXPECT_EQ(store.get_int("levels_unlocked"), 1);
    EXPECT_EQ(engine::log_control::lines().size(), 0u);
}

}  // namespace
