// store_crash_loop: kills a writer of durable progress sets at random moments and proves after
// every kill that each set it had been told was done is still in the file, and that the file
// opens clean (the store runs its full integrity check at open and moves a damaged file aside).
// With --case, the writer makes one of the game's multi-key writes over and over instead (a
// purchase, a mission end), and after every kill the file holds each of them whole or not at all.
//
//   store_crash_loop [--kills N] [--seed S] [--most-sets-first K] [--max-delay-us U] [--folder DIR]
//                    [--case purchase|mission_end]
//
// Prints one summary line; exits 0 when nothing was lost and no file was damaged, 1 otherwise,
// 2 on a bad argument.

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/store/progress_store.hpp"
#include "tools/store_crash/game_writes.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The writer cycles through this many keys, so the file stays the size of a player's store.
constexpr std::int64_t key_space = 200;

struct settings {
    int kills = 1000;
    std::uint64_t seed = 1;
    int most_sets_first = 40;  // before the delay, the writer finishes up to this many sets
    int max_delay_us = 3000;
    fs::path folder;
    const store_crash::game_write* game = nullptr;  // none: single-key sets
};

// Set number n writes key n % key_space with a value only set n writes, in one of the three kinds.
std::string key_of(std::int64_t n) { return "crash_key_" + std::to_string(n % key_space); }

void write_set(engine::progress_store& store, std::int64_t n) {
    const std::string key = key_of(n);
    switch (n % 3) {
    case 0: store.set_int(key, static_cast<int>(n)); break;
    case 1: store.set_float(key, static_cast<float>(n) * 0.5f); break;
    default: store.set_text(key, "set " + std::to_string(n)); break;
    }
}

bool holds_set(const engine::progress_store& store, std::int64_t n) {
    const std::string key = key_of(n);
    switch (n % 3) {
    case 0: return store.get_int(key, -1) == static_cast<int>(n);
    case 1: return store.get_float(key, -1.0f) == static_cast<float>(n) * 0.5f;
    default: return store.get_text(key) == "set " + std::to_string(n);
    }
}

// The writer: opens the store and sets from `first` on, acknowledging each once it returned.
[[noreturn]] void run_writer(const settings& s, std::int64_t first, int ack_fd) {
    engine::progress_store store;
    if (!store.open(s.folder.string())) _exit(2);
    for (std::int64_t n = first;; ++n) {
        if (s.game != nullptr) s.game->perform(store, n);
        else write_set(store, n);
        if (write(ack_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

// The writer's acknowledgements, one set number each.
class acknowledgements {
public:
    explicit acknowledgements(int fd) : fd_(fd) {}
    // The next one, or nothing once the writer is gone.
    std::optional<std::int64_t> next() {
        std::int64_t n = 0;
        std::size_t got = 0;
        char* out = reinterpret_cast<char*>(&n);
        while (got < sizeof n) {
            const ssize_t r = read(fd_, out + got, sizeof n - got);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return std::nullopt;
            got += static_cast<std::size_t>(r);
        }
        return n;
    }

private:
    int fd_;
};

class crash_loop {
public:
    explicit crash_loop(const settings& s) : settings_(s), random_(s.seed) {}

    int run() {
        for (int round = 0; round < settings_.kills; ++round)
            if (!one_kill()) return finish(round);
        return finish(settings_.kills);
    }

private:
    // One writer, killed after a random delay; then the file is opened and checked whole.
    bool one_kill() {
        int fds[2];
        if (pipe(fds) != 0) return broken("no pipe");
        const pid_t child = fork();
        if (child < 0) return broken("cannot fork");
        if (child == 0) {
            close(fds[0]);
            run_writer(settings_, next_, fds[1]);
        }
        close(fds[1]);
        // Some sets first (none: the kill may land while the store opens), then a moment more, so
        // the kill falls anywhere in a set however slow the disk is.
        acknowledgements acks(fds[0]);
        std::int64_t last = next_ - 1;
        for (int wanted = random_.range(0, settings_.most_sets_first); wanted > 0; --wanted) {
            const auto n = acks.next();
            if (!n) break;
            last = *n;
        }
        usleep(static_cast<useconds_t>(random_.range(0, settings_.max_delay_us)));
        kill(child, SIGKILL);
        while (const auto n = acks.next()) last = *n;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) return broken("the writer stopped on its own (status " + std::to_string(status) + ")");
        ++kills_;
        acknowledged_ += last - (next_ - 1);
        if (settings_.game != nullptr) return check_game_write(last);
        for (std::int64_t n = next_; n <= last; ++n) latest_[static_cast<std::size_t>(n % key_space)] = n;
        check(last + 1);
        next_ = last + 2;  // the set in flight at the kill may or may not have landed: never reuse it
        return true;
    }

    // The file holds the state after the last acknowledged write or after the one in flight,
    // whole; the next writer goes on from the one that landed.
    bool check_game_write(std::int64_t last) {
        const engine::progress_store store = open_for_check();
        const store_crash::game_write& game = *settings_.game;
        if (game.holds(store, last + 1)) {
            next_ = last + 2;
            return true;
        }
        if (game.holds(store, last)) {
            next_ = last + 1;
            return true;
        }
        ++lost_;
        return broken("kill " + std::to_string(kills_) + ": the file holds neither " + std::string(game.name) + " " +
                      std::to_string(last) + " nor " + std::to_string(last + 1) + " whole");
    }

    engine::progress_store open_for_check() {
        engine::log_control::clear();
        engine::progress_store store;
        const bool opened = store.open(settings_.folder.string());
        if (!opened || !engine::log_control::lines().empty()) {
            ++damaged_;
            for (const auto& line : engine::log_control::lines()) std::fprintf(stderr, "%s\n", line.c_str());
        }
        return store;
    }

    // Every key holds its last acknowledged set, or the one in flight when the writer died.
    void check(std::int64_t in_flight) {
        const engine::progress_store store = open_for_check();
        for (std::int64_t k = 0; k < key_space; ++k) {
            std::optional<std::int64_t>& expected = latest_[static_cast<std::size_t>(k)];
            if (in_flight % key_space == k && holds_set(store, in_flight)) {
                expected = in_flight;
                continue;
            }
            if (expected && !holds_set(store, *expected)) {
                ++lost_;
                std::fprintf(stderr, "kill %d: set %lld (%s) is lost\n", kills_, static_cast<long long>(*expected),
                             key_of(*expected).c_str());
                expected = std::nullopt;  // report each loss once
            }
        }
    }

    bool broken(const std::string& why) {
        problem_ = why;
        return false;
    }

    int finish(int rounds) {
        const std::string what = settings_.game != nullptr ? std::string(settings_.game->name) + "s" : "sets";
        std::printf("store crash loop: %d kills, %lld acknowledged %s, %lld lost, %d damaged files (seed %llu)\n",
                    rounds, static_cast<long long>(acknowledged_), what.c_str(), static_cast<long long>(lost_), damaged_,
                    static_cast<unsigned long long>(settings_.seed));
        if (!problem_.empty()) std::fprintf(stderr, "store crash loop: %s\n", problem_.c_str());
        return problem_.empty() && lost_ == 0 && damaged_ == 0 ? 0 : 1;
    }

    settings settings_;
    engine::random random_;
    std::vector<std::optional<std::int64_t>> latest_ = std::vector<std::optional<std::int64_t>>(key_space);
    std::int64_t next_ = 0;
    std::int64_t acknowledged_ = 0;
    std::int64_t lost_ = 0;
    int kills_ = 0;
    int damaged_ = 0;
    std::string problem_;
};

std::optional<long long> number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0) return std::nullopt;
    return v;
}

std::optional<settings> parse(int argc, char** argv) {
    settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (flag == "--folder") {
            s.folder = value;
            continue;
        }
        if (flag == "--case") {
            const std::string name = value;
            for (const store_crash::game_write* game : {&store_crash::purchase, &store_crash::mission_end})
                if (name == game->name) s.game = game;
            if (s.game == nullptr) return std::nullopt;
            continue;
        }
        const auto n = number(value);
        if (!n) return std::nullopt;
        if (flag == "--kills" && *n <= 1'000'000) s.kills = static_cast<int>(*n);
        else if (flag == "--seed") s.seed = static_cast<std::uint64_t>(*n);
        else if (flag == "--max-delay-us" && *n >= 1 && *n <= 10'000'000) s.max_delay_us = static_cast<int>(*n);
        else if (flag == "--most-sets-first" && *n >= 1 && *n <= 1'000'000) s.most_sets_first = static_cast<int>(*n);
        else return std::nullopt;
    }
    return s;
}

// A fresh folder under the temp directory, removed at the end.
fs::path fresh_folder() {
    std::string pattern = (fs::temp_directory_path() / "sniper-crash-loop-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

}  // namespace

int main(int argc, char** argv) {
    auto s = parse(argc, argv);
    if (!s) {
        std::fprintf(stderr, "usage: store_crash_loop [--kills N] [--seed S] [--most-sets-first K] [--max-delay-us U] [--folder DIR] "
                             "[--case purchase|mission_end]\n");
        return 2;
    }
    const bool own_folder = s->folder.empty();
    if (own_folder) s->folder = fresh_folder();
    if (s->folder.empty()) {
        std::fprintf(stderr, "store_crash_loop: cannot make a folder under %s\n", fs::temp_directory_path().c_str());
        return 1;
    }
    const int code = crash_loop(*s).run();
    std::error_code ec;
    if (own_folder) fs::remove_all(s->folder, ec);
    return code;
}
