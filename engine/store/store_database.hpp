#pragma once
// Private to the progress store: the SQLite file behind it and the memory mirror it fills.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store_detail {

// The variant index is the kind stored in the file's "kind" column: 0 int, 1 float, 2 text.
using stored_value = std::variant<int, float, std::string>;

// Lets the mirror be searched with a string_view without building a std::string.
struct key_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};
using mirror = std::unordered_map<std::string, stored_value, key_hash, std::equal_to<>>;

class database {
public:
    enum class status {
        ok,
        bad_file,  // the file is corrupt, foreign or unreadable: move it aside and start afresh
        unusable,  // the folder or the system refuses (no space, locked): stay in memory
        read_only, // the file was read and loaded but cannot be written: go on in memory
    };
    enum class access { read_write, read_only };
    struct open_outcome {
        status result = status::ok;
        std::string reason;
    };

    database() = default;
    ~database();
    database(const database&) = delete;
    database& operator=(const database&) = delete;

    // Opens or creates the file, checks it, and loads every row into `into`. On failure, and
    // whenever the file cannot be written, it is closed untouched.
    open_outcome open(const std::string& path, mirror& into, access mode = access::read_write);
    void close();
    bool is_open() const { return db_ != nullptr; }

    // Writes one key durably; on failure returns false and says why in `error`.
    bool write(std::string_view key, const stored_value& value, std::string& error);
    // A transaction: the writes between begin and commit reach the disk together in one durable
    // commit, or none of them does; rollback drops them.
    bool begin(std::string& error);
    bool commit(std::string& error);
    void rollback();

private:
    void abandon();
    open_outcome failure(int code, std::string_view stage);
    open_outcome check_file(bool& empty);
    open_outcome prepare();
    open_outcome load(mirror& into);
    bool exec(const char* sql);
    bool run(const char* sql, std::string& error);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine::store_detail
