// A bad database file is kept aside and a fresh store takes over; a folder that cannot be used
// leaves the store in memory. Either way the game goes on, with one log line saying why.

#include "tests/engine/store/store_fixture.hpp"

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace store_test {
namespace {

std::string garbage() {
    std::string bytes;
    while (bytes.size() < 8192) bytes += "this is not a database, just noise ";
    return bytes;
}

void run_sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct bad_file_case {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// A real store with enough rows to span pages, then some of its pages overwritten.
void make_damaged(const fs::path& file) {
    {
        engine::progress_store store;
        ASSERT_TRUE(store.open(file.parent_path().string()));
        for (int i = 0; i < 400; ++i) store.set_text("key_" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = read_bytes(file);
    ASSERT_GT(bytes.size(), 5u * 4096);
    bytes.replace(4096, 2 * 4096, std::string(2 * 4096, '\xa5'));
    write_bytes(file, bytes);
}

// A store killed mid-session leaves its write-ahead log behind; then the main file goes bad. The
// old log must go aside with it, or its pages would be replayed into the fresh store.
void make_garbage_with_log(const fs::path& file) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::progress_store store;
        store.open(file.parent_path().string());
        store.set_text("key_1", "from the old store");
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
    write_bytes(file, garbage());
}

const bad_file_case bad_files[] = {
    {"garbage", [](const fs::path& file) { write_bytes(file, garbage()); }},
    {"damaged_pages", make_damaged},
    {"garbage_with_log", make_garbage_with_log},
    {"foreign_table",
     [](const fs::path& file) {
         run_sql(file, "CREATE TABLE progress(name TEXT, score INTEGER); INSERT INTO progress VALUES('a', 1);");
     }},
};

class store_bad_file : public data_folder_test, public testing::WithParamInterface<bad_file_case> {};

TEST_P(store_bad_file, is_moved_aside_with_one_log_line_and_a_fresh_store_persists) {
    GetParam().make(db_file());
    const std::string original = read_bytes(db_file());
    const fs::path aside = fs::path(db_file()) += ".corrupt-1";
    const bool had_log = fs::exists(fs::path(db_file()) += "-wal");
    engine::log_control::clear();
    {
        engine::progress_store store = reopen();
        EXPECT_TRUE(!had_log || fs::exists(fs::path(aside) += "-wal"));
        ASSERT_EQ(engine::log_control::lines().size(), 1u);
        const std::string line = engine::log_control::lines().front();
        EXPECT_NE(line.find(db_file().string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
        EXPECT_NE(line.find("corrupt"), std::string::npos) << line;
        EXPECT_EQ(read_bytes(aside), original);
        EXPECT_FALSE(store.has("key_1"));
        store.set_int("total_coins", 5);
    }
    EXPECT_EQ(reopen().get_int("total_coins"), 5);
    EXPECT_EQ(engine::log_control::lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(kinds, store_bad_file, testing::ValuesIn(bad_files),
                         [](const auto& test) { return std::string(test.param.name); });

using store_bad_files = data_folder_test;

TEST_F(store_bad_files, a_later_bad_file_never_replaces_an_earlier_aside_file) {
    const fs::path first_aside = fs::path(db_file()) += ".corrupt-1";
    const fs::path second_aside = fs::path(db_file()) += ".corrupt-2";
    write_bytes(db_file(), garbage());
    reopen();
    write_bytes(db_file(), "second noise " + garbage());
    reopen().set_int("levels_unlocked", 2);
    EXPECT_EQ(read_bytes(first_aside), garbage());
    EXPECT_EQ(read_bytes(second_aside), "second noise " + garbage());
    EXPECT_EQ(reopen().get_int("levels_unlocked"), 2);
    EXPECT_TRUE(engine::log_control::contains(second_aside.string()));
}

// Tests may run as root, where permission bits do not stop writes; a regular file in the way does.
TEST_F(store_bad_files, unusable_folder_falls_back_to_memory_for_the_session) {
    const fs::path plain_file = folder() / "plain_file";
    write_bytes(plain_file, "not a folder");
    for (const fs::path& dir : {plain_file, plain_file / "sniper"}) {
        SCOPED_TRACE(dir.string());
        engine::log_control::clear();
        engine::progress_store store;
        EXPECT_FALSE(store.open(dir.string()));
        EXPECT_FALSE(store.persistent());
        ASSERT_EQ(engine::log_control::lines().size(), 1u);
        EXPECT_TRUE(engine::log_control::contains("kept in memory"));
        EXPECT_TRUE(engine::log_control::contains(dir.string()));
        store.set_int("total_coins", 12);
        store.set_float("sen_value", 0.5f);
        EXPECT_EQ(store.get_int("total_coins"), 12);
        EXPECT_EQ(store.get_float("sen_value"), 0.5f);
        EXPECT_EQ(engine::log_control::lines().size(), 1u);
    }
    EXPECT_EQ(read_bytes(plain_file), "not a folder");
}

}  // namespace
}  // namespace store_test
