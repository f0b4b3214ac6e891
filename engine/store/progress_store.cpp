/*
 * Keeps typed values in a memory map and writes them through to one SQLite file. Opening checks
 * the folder, then loads the file into the map; the store ends up backed by the file, filled from
 * it with the database closed again, or empty in memory. Whether the database is open is what
 * decides if the store counts as persistent. Reads look at the map alone, while a set goes to the
 * database and then to the map. Grouped sets share one transaction, owned by the outermost call.
 */
#include "engine/store/progress_store.hpp"

#include "engine/core/log.hpp"
#include "engine/store/store_database.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_detail::database;
using store_detail::stored_value;

// SQLite's own companion files; they travel with the database they belong to.
constexpr const char* companion_suffixes[] = {"-wal", "-shm", "-journal"};

std::string quoted(const fs::path& p) {
    std::string text = p.string();
    text.insert(text.begin(), '"');
    text.push_back('"');
    return text;
}

fs::path with_suffix(fs::path p, std::string_view suffix) {
    // += adds no path separator: progress.db with -wal becomes progress.db-wal, the name SQLite
    // looks for.
    p += suffix;
    return p;
}

bool name_taken(const fs::path& p) {
    std::error_code ec;
    if (fs::exists(p, ec)) return true;
    // A leftover companion also takes the name, or SQLite could treat it as belonging to the file
    // moved there.
    for (const char* suffix : companion_suffixes)
        if (fs::exists(with_suffix(p, suffix), ec)) return true;
    return false;
}

// The first "<file>.corrupt-<n>" not yet used, so an earlier aside file is never replaced.
fs::path free_aside_name(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path aside = with_suffix(file, ".corrupt-" + std::to_string(n));
        if (!name_taken(aside)) return aside;
    }
}

// Renames the bad file and its companions; a stale journal must not be replayed into the
// fresh store. Returns an empty text on success, else what went wrong.
std::string move_aside(const fs::path& file, const fs::path& aside) {
    std::error_code ec;
    // The main file goes first, so when this rename fails nothing has moved yet. Companions keep
    // their pairing: progress.db-wal becomes progress.db.corrupt-1-wal.
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : companion_suffixes) {
        const fs::path from = with_suffix(file, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, with_suffix(aside, suffix), ec);
        if (ec) return ec.message();
    }
    return {};
}

std::string make_folder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    // Catches a path that exists but is not a folder, should create_directories report no error
    // for it.
    if (!fs::is_directory(dir, ec)) return "not a folder";
    return {};
}

// Why this process may not change the store's files, or an empty text when it may.
std::string write_refusal(const fs::path& dir, const fs::path& file) {
    // The folder itself must be writable because SQLite creates its journal files beside the
    // database.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "the data folder cannot be written";
    // A missing file is no refusal, since opening will create it.
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return {};
}

}  // namespace

struct progress_store::impl {
    database db;
    store_detail::mirror values;

    template <class T>
    const T* find(std::string_view key) const {
        const auto it = values.find(key);
        // get_if gives null when the key holds another type, so a key set as a float makes get_int
        // return its default.
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }

    // How many write_together calls are running; above zero, a failed write spoils the whole
    // batch.
    int batch_depth = 0;
    // While true, sets skip the disk and change memory only, until finish_batch clears it.
    bool batch_failed = false;
    std::uint64_t revision = 0;

    // Disk first, then memory: the mirror never claims more than the file unless a write failed.
    void set(std::string_view key, stored_value value) {
        // Counts every set, even one that stores the same value again or fails to reach the disk.
        ++revision;
        std::string error;
        // A store in memory stops at the first test, so it logs no failure. The value is moved
        // into the map only after this, because the write still reads it.
        if (db.is_open() && !batch_failed && !db.write(key, value, error)) {
            if (batch_depth > 0) batch_failed = true;
            log("progress store: could not save \"" + std::string(key) + "\" (" + error +
                "); the value is kept for this session only");
        }
        if (const auto it = values.find(key); it != values.end())
            it->second = std::move(value);
        else
            values.emplace(std::string(key), std::move(value));
    }

    void write_together(const std::function<void()>& sets) {
        // A nested call just runs its sets inside the transaction already open, so if the outer
        // call sets one key and the inner another, both are committed when the outer one ends.
        // Without a database there is nothing to group.
        if (batch_depth > 0 || !db.is_open()) {
            ++batch_depth;
            sets();
            --batch_depth;
            return;
        }
        std::string error;
        // When the transaction cannot start, the sets must not be written one by one, so the batch
        // counts as failed from the outset.
        batch_failed = !db.begin(error);
        if (batch_failed) log("progress store: could not start a write (" + error + "); these values are kept for this session only");
        ++batch_depth;
        sets();
        --batch_depth;
        finish_batch();
    }

    // One set failed: none of them stays on disk, so the file never holds half of the batch.
    void finish_batch() {
        std::string error;
        if (!batch_failed && !db.commit(error))
            log("progress store: could not save a batch of values (" + error + "); they are kept for this session only");
        // Ends a transaction left open by a failed write or commit. After a successful commit
        // SQLite is back in autocommit mode and this does nothing.
        db.rollback();
        batch_failed = false;
    }

    void reset() {
        ++revision;
        db.close();
        values.clear();
    }

    bool fall_back(const fs::path& dir, const std::string& reason) {
        // Also drops rows that a failed load had already put into the map. The false returned here
        // becomes the result of open().
        reset();
        log("progress store: cannot use the data folder " + quoted(dir) + " (" + reason +
            "); progress is kept in memory for this session only");
        return false;
    }

    // A file this process cannot change still shows its progress; nothing new outlives the session.
    bool keep_read_only(const fs::path& file, const std::string& why) {
        // Only the database is closed; the map keeps what was loaded. With it closed, later sets
        // stay in memory and persistent() is false.
        db.close();
        log("progress store: cannot save to " + quoted(file) + " (" + why +
            "); its progress is loaded, but nothing will be kept after this session");
        return false;
    }

    bool open_file(const fs::path& dir) {
        const fs::path file = dir / progress_store::file_name;
        std::error_code ec;
        const std::string refusal = write_refusal(dir, file);
        // Nothing to read and no way to create it, so memory is all that is left. An existing file
        // goes on and is opened for reading only.
        if (!refusal.empty() && !fs::exists(file, ec)) return fall_back(dir, refusal);
        const auto mode = refusal.empty() ? database::access::read_write : database::access::read_only;
        database::open_outcome outcome = db.open(file.string(), values, mode);
        // Can also happen when the access checks passed, for example for a file format newer than
        // SQLite can write; the reason then comes from the database.
        if (outcome.result == database::status::read_only)
            return keep_read_only(file, refusal.empty() ? outcome.reason : refusal);
        // SQLite's "cannot open" counts as a bad file too, so the file may not exist; then there
        // is nothing to move and the fall back below applies.
        if (outcome.result == database::status::bad_file && fs::exists(file, ec)) {
            // Loading may have stopped partway, and those rows must not mix with the fresh store.
            values.clear();
            const fs::path aside = free_aside_name(file);
            if (std::string error = move_aside(file, aside); !error.empty())
                return fall_back(dir, "could not move the bad file " + quoted(file) + " aside: " + error);
            log("progress store: " + quoted(file) + " is corrupt or unreadable (" + outcome.reason +
                "); moved it aside to " + quoted(aside) + " and started a fresh store");
            outcome = db.open(file.string(), values);
        }
        if (outcome.result == database::status::unusable && mode == database::access::read_write)
            return read_what_cannot_be_written(dir, file, outcome.reason);
        if (outcome.result != database::status::ok) return fall_back(dir, outcome.reason);
        return true;
    }

    // The system refuses to write (a full disk, a lock): an intact file still shows its progress.
    bool read_what_cannot_be_written(const fs::path& dir, const fs::path& file, const std::string& why) {
        std::error_code ec;
        if (!fs::exists(file, ec)) return fall_back(dir, why);
        values.clear();
        // A read-only open never reports ok: a successful load comes back as read_only, so any
        // other status means the file could not be read either.
        const database::open_outcome outcome = db.open(file.string(), values, database::access::read_only);
        if (outcome.result == database::status::read_only) return keep_read_only(file, why);
        return fall_back(dir, why);
    }
};

progress_store::progress_store() : impl_(std::make_unique<impl>()) {}
// Defined here, where impl is complete, as unique_ptr needs that to delete it.
progress_store::~progress_store() = default;
// Leaves the source without an impl, so it may only be destroyed or assigned to afterwards.
progress_store::progress_store(progress_store&&) noexcept = default;
progress_store& progress_store::operator=(progress_store&&) noexcept = default;

bool progress_store::open(const std::string& data_dir) {
    // Closes any earlier database and forgets its values before the new folder is tried, so a
    // failed open never shows old progress.
    impl_->reset();
    const fs::path dir = data_dir.empty() ? fs::path(".") : fs::path(data_dir);
    if (std::string problem = make_folder(dir); !problem.empty()) return impl_->fall_back(dir, problem);
    return impl_->open_file(dir);
}

void progress_store::open_in_memory() { impl_->reset(); }

bool progress_store::persistent() const { return impl_->db.is_open(); }

std::uint64_t progress_store::revision() const { return impl_->revision; }

bool progress_store::has(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

progress_store::kind progress_store::kind_of(std::string_view key) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return kind::none;
    // In the order of the variant's alternatives: 0 int, 1 float, 2 text. The database stores the
    // same index in its kind column, so reordering them would misread existing files.
    constexpr kind kinds[] = {kind::whole_number, kind::decimal, kind::text};
    return kinds[it->second.index()];
}

int progress_store::get_int(std::string_view key, int def) const {
    const int* v = impl_->find<int>(key);
    return v != nullptr ? *v : def;
}

float progress_store::get_float(std::string_view key, float def) const {
    const float* v = impl_->find<float>(key);
    return v != nullptr ? *v : def;
}

std::string progress_store::get_text(std::string_view key, std::string_view def) const {
    const std::string* v = impl_->find<std::string>(key);
    return v != nullptr ? *v : std::string(def);
}

void progress_store::write_together(const std::function<void()>& sets) { impl_->write_together(sets); }

void progress_store::set_int(std::string_view key, int v) { impl_->set(key, stored_value{v}); }
void progress_store::set_float(std::string_view key, float v) { impl_->set(key, stored_value{v}); }
void progress_store::set_text(std::string_view key, std::string_view v) {
    impl_->set(key, stored_value{std::string(v)});
}

}  // namespace engine
