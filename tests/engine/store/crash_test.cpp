// A set that has returned is on disk: it survives the process being killed, and a failed write
// keeps the session going.

#include "tests/engine/store/store_fixture.hpp"

#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace store_test {
namespace {

// Set number i writes its own key (cycling through the three kinds) and overwrites "latest".
void perform_set(engine::progress_store& store, int i) {
    // Each number has its own key, so a later set cannot hide the loss of an earlier one; number 4
    // gives 4 % 3 = 1 and stores the float 2.0 under "set_4".
    const std::string key = "set_" + std::to_string(i);
    switch (i % 3) {
    case 0: store.set_int(key, i * 7); break;
    case 1: store.set_float(key, static_cast<float>(i) * 0.5f); break;
    default: store.set_text(key, "value " + std::to_string(i)); break;
    }
    store.set_int("latest", i);
}

// Must mirror perform_set case by case. The numeric fallbacks are negative while stored values
// start at 0, so a missing key cannot pass as a match.
void expect_set_present(const engine::progress_store& store, int i) {
    const std::string key = "set_" + std::to_string(i);
    switch (i % 3) {
    case 0: EXPECT_EQ(store.get_int(key, -1), i * 7) << key; break;
    case 1: EXPECT_EQ(store.get_float(key, -1.0f), static_cast<float>(i) * 0.5f) << key; break;
    default: EXPECT_EQ(store.get_text(key), "value " + std::to_string(i)) << key; break;
    }
}

// A pipe read may return part of an int, so bytes are gathered until it is whole. End of pipe or
// an error gives false, and index may then be partly overwritten.
bool read_index(int fd, int& index) {
    char* out = reinterpret_cast<char*>(&index);
    std::size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = read(fd, out + got, sizeof index - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string integrity_check(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "could not open";
    // Without SQLITE_OPEN_CREATE a missing file fails to open, instead of being created empty and
    // passing the check.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The verdict was copied into the string above because SQLite's text dies with the
        // statement, which must be finalized before the connection can close.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

int wait_for(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

using store_crash = data_folder_test;

TEST_F(store_crash, every_set_that_returned_survives_sigkill) {
    constexpr int kill_after = 150;
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe_fds[0]);
        engine::progress_store store;
        if (!store.open(folder().string())) _exit(2);
        for (int i = 0; i < 1'000'000; ++i) {
            perform_set(store, i);
            // The number goes out only after both sets returned, so each number in the pipe
            // acknowledges sets that must survive.
            if (write(pipe_fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
        _exit(0);
    }
    // With the parent's write end left open, the draining loop below would never see the end of
    // the pipe.
    close(pipe_fds[1]);
    int last = -1;
    for (int index = 0; last < kill_after && read_index(pipe_fds[0], index);) last = index;
    kill(child, SIGKILL);
    // Sets acknowledged before the kill are still in the pipe.
    for (int index = 0; read_index(pipe_fds[0], index);) last = index;
    close(pipe_fds[0]);
    const int status = wait_for(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
    ASSERT_GE(last, kill_after);

    EXPECT_EQ(integrity_check(db_file()), "ok");
    const engine::progress_store store = reopen();
    for (int i = 0; i <= last; ++i) expect_set_present(store, i);
    // The child may die after storing a number but before sending it: with last at 162, "latest"
    // can already be 163.
    EXPECT_GE(store.get_int("latest"), last);
}

// The file may not grow while the limit holds, so the write in between fails as on a full disk.
TEST_F(store_crash, failed_write_is_logged_and_the_value_kept_for_the_session) {
    // The signal setting and the file size limit stay confined to the child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the
        // store can handle.
        signal(SIGXFSZ, SIG_IGN);
        engine::progress_store store;
        if (!store.open(folder().string())) _exit(10);
        store.set_int("before", 1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit no_growth = limit;
        // Only the soft limit drops; the kept hard limit allows raising it again below.
        no_growth.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &no_growth);
        store.set_text("during", "kept in memory");
        if (!engine::log_control::contains("could not save \"during\"")) _exit(11);
        if (store.get_text("during") != "kept in memory") _exit(12);
        setrlimit(RLIMIT_FSIZE, &limit);
        store.set_int("after", 3);
        if (engine::log_control::lines().size() != 1) _exit(13);
        _exit(0);
    }
    const int status = wait_for(child);
    ASSERT_TRUE(WIFEXITED(status));
    // 10: open failed, 11: no log line, 12: value lost, 13: the later set failed too.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const engine::progress_store store = reopen();
    EXPECT_EQ(store.get_int("before"), 1);
    EXPECT_EQ(store.get_int("after"), 3);
    // The later successful set does not bring the failed value to disk with it.
    EXPECT_FALSE(store.has("during"));
}

// A disk that is full when the game starts: the file is intact, so its progress is what the
// player sees, in memory, with one line that says nothing more will be kept.
TEST_F(store_crash, a_full_disk_at_start_still_shows_the_stored_progress) {
    {
        engine::progress_store store = reopen();
        store.set_int("total_coins", 1234);
        store.set_int("levels_unlocked", 7);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit no_growth{};
        getrlimit(RLIMIT_FSIZE, &no_growth);
        no_growth.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &no_growth);
        engine::log_control::clear();
        engine::progress_store store;
        store.open(folder().string());
        if (store.get_int("total_coins") != 1234 || store.get_int("levels_unlocked") != 7) _exit(10);
        if (store.persistent()) _exit(11);
        if (engine::log_control::lines().size() != 1 || !engine::log_control::contains("its progress is loaded")) _exit(12);
        store.set_int("total_coins", 1300);  // a win of this run: kept in memory, said once already
        if (store.get_int("total_coins") != 1300 || engine::log_control::lines().size() != 1) _exit(13);
        _exit(0);
    }
    const int status = wait_for(child);
    ASSERT_TRUE(WIFEXITED(status));
    // 10: the stored progress is not shown, 11: claims to save, 12: not one line, 13: the win is lost.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(reopen().get_int("total_coins"), 1234);
}

}  // namespace
}  // namespace store_test
