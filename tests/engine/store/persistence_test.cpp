// Values, kinds and defaults, in memory and across a restart of the store.

#include "tests/engine/store/store_fixture.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <variant>
#include <vector>

namespace store_test {
namespace {

using value = std::variant<int, float, std::string>;

// One write of a table: the alternative the variant holds decides which typed setter runs. Float
// entries need their f suffix, because a double fits neither the int nor the float alternative
// unambiguously and would not compile.
struct write_step {
    std::string key;
    value v;
};

// A variant holds one alternative at a time, so of the three get_if calls one gives a pointer and
// the others give null, and a single setter runs for each step.
void write(engine::progress_store& store, const write_step& step) {
    if (const int* i = std::get_if<int>(&step.v)) store.set_int(step.key, *i);
    if (const float* f = std::get_if<float>(&step.v)) store.set_float(step.key, *f);
    if (const std::string* s = std::get_if<std::string>(&step.v)) store.set_text(step.key, *s);
}

// The typed read of the key's own kind gives the value; reads of the other kinds give the default.
void expect_holds(const engine::progress_store& store, const std::string& key, const value& v) {
    // The callers loop over whole tables, so the trace puts the key into any failure message
    // below; without it a failed comparison would not tell which entry it belongs to.
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.has(key));
    const int* i = std::get_if<int>(&v);
    const float* f = std::get_if<float>(&v);
    const std::string* s = std::get_if<std::string>(&v);
    // The fallbacks -99, -9.5 and "default" occur nowhere in the tables, so a fallback can't be
    // mistaken for a stored value. For "Music" holding "yes", the int read must give -99, the
    // float read -9.5 and the text read "yes".
    EXPECT_EQ(store.get_int(key, -99), i != nullptr ? *i : -99);
    // NaN compares unequal even to itself, so an equality check would fail on a correctly stored
    // NaN; isnan is asked instead.
    if (f != nullptr && std::isnan(*f))
        EXPECT_TRUE(std::isnan(store.get_float(key, -9.5f)));
    else
        EXPECT_EQ(store.get_float(key, -9.5f), f != nullptr ? *f : -9.5f);
    EXPECT_EQ(store.get_text(key, "default"), s != nullptr ? *s : "default");
}

// Order matters here, because some keys appear twice and the later entry must win, also when it
// changes the kind, as kind_changes does from 7 to text. The static vector lives until the program
// ends, so its address can serve as a test parameter.
const std::vector<write_step>& game_writes() {
    static const std::vector<write_step> steps = {
        {"total_coins", 5},
        {"total_coins", 5120},  // overwritten: the last write counts
        {"armour_selected", -1},
        {"int_lowest", INT_MIN},
        {"int_highest", INT_MAX},
        {"sen_value", 1.25f},
        {"float_smallest", FLT_MIN},
        {"float_largest", -FLT_MAX},
        {"float_infinite", std::numeric_limits<float>::infinity()},
        {"float_nan", std::numeric_limits<float>::quiet_NaN()},
        {"Music", std::string("yes")},
        {"stars_value1", std::string()},
        {"kind_changes", 7},
        {"kind_changes", std::string("now text")},
        {"kind_changes_back", std::string("text first")},
        {"kind_changes_back", 0.5f},
        {"shield_" + std::to_string(0), 0},
    };
    return steps;
}

// Keys and values that would break a store pasting them into SQL, plus odd but legal texts.
const std::vector<write_step>& hostile_writes() {
    // The strings with a zero byte are built with an explicit length, 10 and 3 characters; built
    // from the bare literal they would end at the zero and test nothing special.
    static const std::vector<write_step> steps = {
        {"x'); DROP TABLE progress; --", std::string("x'); DROP TABLE progress; --")},
        {"quote\"d 'key'", std::string("it's \"quoted\"; DELETE FROM progress;")},
        {"?1 ?2 :name @v $x", std::string("%s %n ?")},
        {"", 9},
        {"语言", std::string("狙击手")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long_value", std::string(100000, 'z')},
    };
    return steps;
}

// Reduces a table to what the store should hold at the end. insert_or_assign replaces an earlier
// entry, so total_coins ends as 5120, while a plain insert would keep the 5.
std::map<std::string, value> last_values(const std::vector<write_step>& steps) {
    std::map<std::string, value> last;
    for (const auto& step : steps) last.insert_or_assign(step.key, step.v);
    return last;
}

// The parameter is a pointer to a table, so the test framework copies an address and not the
// entries, one of which is 100000 characters long.
class store_persistence : public data_folder_test,
                          public testing::WithParamInterface<const std::vector<write_step>*> {};

TEST_P(store_persistence, values_and_kinds_hold_before_and_after_reopening) {
    const auto& steps = *GetParam();
    {
        // The inner block ends this store's life before the second one opens, so what the second
        // one reads must come from the folder and not from memory.
        engine::progress_store store = reopen();
        for (const auto& step : steps) write(store, step);
        // Reads start after the last write, since a key written twice holds its first value just
        // for a while.
        for (const auto& [key, v] : last_values(steps)) expect_holds(store, key, v);
    }
    const engine::progress_store store = reopen();
    for (const auto& [key, v] : last_values(steps)) expect_holds(store, key, v);
    // The fixture clears the log when the test starts, so a line found here would come from these
    // two openings, the writes or the reads.
    EXPECT_TRUE(engine::log_control::lines().empty());
}

INSTANTIATE_TEST_SUITE_P(tables, store_persistence, testing::Values(&game_writes(), &hostile_writes()));

using store_keys = data_folder_test;

// Keys are matched as whole text: the built key is "weapon_3_clipsize", and neither a zero-padded
// number nor a mere prefix of it may find the value.
TEST_F(store_keys, composite_keys_are_plain_text) {
    {
        engine::progress_store store = reopen();
        store.set_int("weapon_" + std::to_string(3) + "_clipsize", 4);
    }
    const engine::progress_store store = reopen();
    EXPECT_EQ(store.get_int("weapon_3_clipsize"), 4);
    EXPECT_FALSE(store.has("weapon_03_clipsize"));
    EXPECT_FALSE(store.has("weapon_3"));
}

TEST_F(store_keys, an_empty_view_is_the_empty_key) {
    // The temporary store is destroyed at the end of this statement, so the next one has to find
    // the 9 on disk. A default-made string_view has a null data pointer, unlike the "" used for
    // reading, yet both must name the same key.
    reopen().set_int(std::string_view{}, 9);
    EXPECT_EQ(reopen().get_int(""), 9);
    EXPECT_TRUE(engine::log_control::lines().empty());
}

TEST_F(store_keys, absent_keys_read_as_defaults_on_disk_and_in_memory) {
    engine::progress_store on_disk = reopen();
    engine::progress_store in_memory;
    in_memory.open_in_memory();
    // Both modes run through the same checks. Where the caller passes no default, the result is 0,
    // 0.0 or empty text.
    for (const engine::progress_store* store : {&on_disk, &in_memory}) {
        EXPECT_FALSE(store->has("share_us_propmt"));
        EXPECT_EQ(store->get_int("share_us_propmt"), 0);
        EXPECT_EQ(store->get_int("share_us_propmt", 42), 42);
        EXPECT_EQ(store->get_float("sen_value"), 0.0f);
        EXPECT_EQ(store->get_float("sen_value", 1.0f), 1.0f);
        EXPECT_EQ(store->get_text("Music"), "");
        EXPECT_EQ(store->get_text("Music", "no"), "no");
    }
}

TEST_F(store_keys, opening_another_folder_forgets_the_previous_one) {
    engine::progress_store store = reopen();
    store.set_int("total_coins", 77);
    const fs::path other = folder() / "other";
    // The subfolder does not exist yet, so open must succeed on a new path. The assertion stops
    // the test if it doesn't, as the checks after it would then say nothing about switching
    // folders.
    ASSERT_TRUE(store.open(other.string()));
    EXPECT_FALSE(store.has("total_coins"));
    store.open_in_memory();
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(store.has("total_coins"));
    // The first object is still alive but now works in memory; a second one on the old folder must
    // still find 77, so moving away loses no written value.
    EXPECT_EQ(reopen().get_int("total_coins"), 77);
}

TEST_F(store_keys, in_memory_store_keeps_values_for_the_session_only) {
    engine::progress_store store;
    store.open_in_memory();
    store.set_text("Audio", "yes");
    EXPECT_EQ(store.get_text("Audio"), "yes");
    EXPECT_FALSE(store.persistent());
    // The folder itself exists from the fixture on, so this checks that a write in memory mode
    // leaves no database file there.
    EXPECT_FALSE(fs::exists(db_file()));
}

}  // namespace
}  // namespace store_test
