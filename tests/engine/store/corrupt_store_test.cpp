// Every way a store file can be found damaged or out of reach, and what the game makes of it:
// the file moved aside for a fresh store, the progress kept in memory for the session, or the
// file opened as it is. Nothing is lost that the file still held, and a file is never changed
// unless the store opened it as its own.

#include "tests/engine/store/store_fixture.hpp"

#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace store_test {
namespace {

enum class outcome { moved_aside, in_memory, opened };

// A store a player has used: enough keys to fill several pages, closed cleanly.
constexpr int stored_keys = 300;
std::string key_name(int i) { return "big" + std::to_string(i); }

void fill(engine::progress_store& store) {
    for (int i = 0; i < stored_keys; ++i) store.set_text(key_name(i), "value of " + key_name(i));
    store.set_int("total_coins", 77);
}

void fill_store(const fs::path& folder) {
    engine::progress_store store;
    store.open(folder.string());
    fill(store);
}

// The same store, its writer killed before it could close: the progress is in the log beside it.
void fill_store_and_die(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        engine::progress_store store;
        store.open(folder.string());
        fill(store);
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

void flip_byte(const fs::path& file, std::size_t at, char mask = '\x20') {
    std::string bytes = read_bytes(file);
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ mask);
    write_bytes(file, bytes);
}

void truncate_to(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

// A byte of one key's text in its row on disk: the key, the kind (2, text), then the value.
std::size_t key_byte(const fs::path& file, const std::string& key, std::size_t offset) {
    const std::string bytes = read_bytes(file);
    const std::size_t at = bytes.find(key + "\x02value of " + key);
    return at == std::string::npos ? 0 : at + offset;
}

void make_foreign(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 12);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void garbage_companion(const fs::path& file, const char* suffix) {
    fill_store(file.parent_path());
    std::string noise;
    while (noise.size() < 40000) noise += "stray bytes of a companion file ";
    write_bytes(fs::path(file) += suffix, noise);
}

struct corrupt_case {
    const char* name;
    std::function<void(const fs::path& file)> make;
    outcome expected;
    bool keeps_progress = false;  // the player's keys are still there after the open
    bool unprivileged = false;    // run as a user the permission bits apply to (tests may run as root)
};

const corrupt_case corrupt_cases[] = {
    {"zero_length", [](const fs::path& f) { write_bytes(f, ""); }, outcome::opened},
    {"truncated_inside_header", [](const fs::path& f) { fill_store(f.parent_path()); truncate_to(f, 60); },
     outcome::moved_aside},
    {"truncated_to_first_page", [](const fs::path& f) { fill_store(f.parent_path()); truncate_to(f, 4096); },
     outcome::moved_aside},
    {"truncated_in_half",
     [](const fs::path& f) { fill_store(f.parent_path()); truncate_to(f, fs::file_size(f) / 2); },
     outcome::moved_aside},
    {"header_magic_flipped", [](const fs::path& f) { fill_store(f.parent_path()); flip_byte(f, 3); },
     outcome::moved_aside},
    {"header_page_size_flipped", [](const fs::path& f) { fill_store(f.parent_path()); flip_byte(f, 16, '\x01'); },
     outcome::moved_aside},
    // "big226" read back as "big2f6": the rows are out of key order, which only the full check sees.
    {"body_key_flipped",
     [](const fs::path& f) {
         fill_store(f.parent_path());
         flip_byte(f, key_byte(f, "big226", 4), '\x54');
     },
     outcome::moved_aside},
    {"body_page_header_flipped",
     [](const fs::path& f) {
         fill_store(f.parent_path());
         flip_byte(f, 2 * 4096 + 3, '\x7f');
     },
     outcome::moved_aside},
    {"directory_in_its_place", [](const fs::path& f) { fs::create_directory(f); }, outcome::moved_aside},
    {"foreign_database", make_foreign, outcome::moved_aside},
    {"read_only_file",
     [](const fs::path& f) {
         fill_store(f.parent_path());
         fs::permissions(f.parent_path(), fs::perms::all);
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     outcome::in_memory, true, true},
    {"read_only_folder",
     [](const fs::path& f) {
         fill_store(f.parent_path());
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(f.parent_path(), fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write |
                                                              fs::perms::owner_write));
     },
     outcome::in_memory, true, true},
    {"read_only_folder_with_log",
     [](const fs::path& f) {
         fill_store_and_die(f.parent_path());
         for (const char* suffix : {"", "-wal", "-shm"})
             fs::permissions(fs::path(f) += suffix, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(f.parent_path(), fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write |
                                                              fs::perms::owner_write));
     },
     outcome::in_memory, true, true},
    // A file format newer than this build writes: SQLite reads it but will not write it.
    {"written_by_a_newer_format", [](const fs::path& f) { fill_store(f.parent_path()); flip_byte(f, 18, '\x01'); },
     outcome::in_memory, true},
    {"garbage_log_file", [](const fs::path& f) { garbage_companion(f, "-wal"); }, outcome::opened, true},
    {"garbage_shared_memory_file", [](const fs::path& f) { garbage_companion(f, "-shm"); }, outcome::opened, true},
    {"garbage_journal_file", [](const fs::path& f) { garbage_companion(f, "-journal"); }, outcome::opened, true},
};

void PrintTo(const corrupt_case& c, std::ostream* os) { *os << c.name; }

// What went wrong, one text a problem, so the same check runs here or in a child process.
class findings {
public:
    void expect(bool ok, const std::string& what) {
        if (!ok) problems_.push_back(what);
    }
    const std::vector<std::string>& problems() const { return problems_; }
    std::string joined() const {
        std::string all;
        for (const auto& p : problems_) all += p + "\n";
        return all;
    }

private:
    std::vector<std::string> problems_;
};

bool holds_progress(const engine::progress_store& store) {
    for (int i = 0; i < stored_keys; ++i)
        if (store.get_text(key_name(i)) != "value of " + key_name(i)) return false;
    return store.get_int("total_coins") == 77;
}

std::string log_text() {
    std::string all;
    for (const auto& line : engine::log_control::lines()) all += line + "\n";
    return all;
}

void check_open(const corrupt_case& c, const fs::path& folder, findings& found) {
    const fs::path file = folder / engine::progress_store::file_name;
    const fs::path aside = fs::path(file) += ".corrupt-1";
    const bool was_folder = fs::is_directory(file);
    const std::string original = was_folder ? std::string() : read_bytes(file);
    engine::log_control::clear();
    engine::progress_store store;
    const bool on_disk = store.open(folder.string());
    const std::string log = log_text();
    found.expect(on_disk == (c.expected != outcome::in_memory), "open() said " + std::string(on_disk ? "true" : "false"));
    found.expect(store.persistent() == on_disk, "persistent() disagrees with open()");
    found.expect(holds_progress(store) == c.keeps_progress, "the player's progress is " +
                                                                std::string(c.keeps_progress ? "lost" : "still there"));
    const std::size_t lines = engine::log_control::lines().size();
    switch (c.expected) {
    case outcome::opened: found.expect(lines == 0, "unexpected log:\n" + log); break;
    case outcome::moved_aside:
        found.expect(lines == 1 && log.find("moved it aside to \"" + aside.string() + "\"") != std::string::npos,
                     "expected one line about the file moved aside, got:\n" + log);
        found.expect(fs::is_directory(aside) == was_folder, "the aside copy is not what was found");
        if (!was_folder) found.expect(read_bytes(aside) == original, "the aside copy was changed");
        break;
    case outcome::in_memory:
        found.expect(lines == 1 && log.find("nothing will be kept after this session") != std::string::npos,
                     "expected one line saying progress will not be kept, got:\n" + log);
        found.expect(read_bytes(file) == original, "the read-only file was changed");
        break;
    }
    store.set_int("levels_unlocked", 4);
    found.expect(store.get_int("levels_unlocked") == 4, "a set after the open was not kept for the session");
    found.expect(engine::log_control::lines().size() == lines, "a set after the open logged:\n" + log_text());
    if (c.expected == outcome::in_memory) return;
    engine::progress_store again;
    found.expect(again.open(folder.string()) && again.get_int("levels_unlocked") == 4,
                 "a set after the open did not reach the disk");
}

// Runs the check as the unprivileged "nobody" when the tests run as root, so permission bits bite.
std::string check_unprivileged(const corrupt_case& c, const fs::path& folder) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        findings found;
        check_open(c, folder, found);
        const std::string text = found.joined();
        const bool sent = write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(sent ? 0 : 3);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "the unprivileged check did not finish\n";
    return text;
}

class corrupt_store : public data_folder_test, public testing::WithParamInterface<corrupt_case> {};

TEST_P(corrupt_store, outcome_is_the_expected_one_and_nothing_held_is_lost) {
    const corrupt_case& c = GetParam();
    c.make(db_file());
    if (c.unprivileged) {
        EXPECT_EQ(check_unprivileged(c, folder()), "");
        return;
    }
    findings found;
    check_open(c, folder(), found);
    EXPECT_EQ(found.joined(), "");
}

INSTANTIATE_TEST_SUITE_P(cases, corrupt_store, testing::ValuesIn(corrupt_cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace store_test
