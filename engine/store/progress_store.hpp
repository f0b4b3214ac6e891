#pragma once
// The player's persistent progress: a key/value store of ints, floats and texts kept in one
// database file in the data folder. Reads come from a memory mirror loaded at open; every set
// reaches the disk before it returns, then updates the mirror.
//
// Bad files never stop the game: a corrupt, unreadable or foreign database is moved aside (kept,
// never deleted) and a fresh one is started; a folder that cannot be used leaves the store in
// memory for the session, and a file that cannot be written (read-only, or a full disk) is read
// and then kept in memory.
// Each case is one log line, at open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class progress_store {
public:
    progress_store();
    ~progress_store();
    progress_store(progress_store&&) noexcept;
    progress_store& operator=(progress_store&&) noexcept;
    progress_store(const progress_store&) = delete;
    progress_store& operator=(const progress_store&) = delete;

    // The database file's name inside the data folder.
    static constexpr std::string_view file_name = "progress.db";

    // Opens (creating the folder and the file when needed) the store in `data_dir`. Returns
    // false when the store had to fall back to memory; true when it is backed by the file,
    // including a fresh file started after a bad one was moved aside.
    bool open(const std::string& data_dir);
    // A throwaway store that lives in memory only.
    void open_in_memory();
    // True when sets reach a file on disk.
    bool persistent() const;
    // Counts the changes (every set, every open): a display that shows stored values reads them
    // again only when this has moved.
    std::uint64_t revision() const;

    bool has(std::string_view key) const;
    // The kind a key was last written with.
    enum class kind { none, whole_number, decimal, text };
    kind kind_of(std::string_view key) const;
    // Typed reads: the default when the key is absent or was last written with another kind.
    int get_int(std::string_view key, int def = 0) const;
    float get_float(std::string_view key, float def = 0.0f) const;
    std::string get_text(std::string_view key, std::string_view def = {}) const;

    // Each set is durable before it returns; a failed write is logged and the value is kept in
    // memory so the session goes on.
    void set_int(std::string_view key, int v);
    void set_float(std::string_view key, float v);
    void set_text(std::string_view key, std::string_view v);

    // The sets made while `sets` runs reach the disk together in one durable write, or none of
    // them does, whenever the process dies. Reads inside see the new values at once. Calls nest:
    // the outermost one writes. A failed write leaves them all in memory for the session.
    void write_together(const std::function<void()>& sets);

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace engine
