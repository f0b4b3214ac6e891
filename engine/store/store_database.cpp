#include "engine/store/store_database.hpp"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine::store_detail {
namespace {

// One row per key; "value" has no declared type so SQLite keeps each value as given.
constexpr const char* create_sql =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* select_sql = "SELECT key, kind, value FROM progress";
// How many entries the file's schema has, and whether our table is one of them.
constexpr const char* schema_sql =
    "SELECT count(*), coalesce(sum(type = 'table' AND name = 'progress'), 0) FROM sqlite_schema";
constexpr const char* upsert_sql =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Codes that mean the file itself cannot be used as a database.
bool is_bad_file_code(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
    }
}

// SQLite reads a NULL pointer as SQL NULL, so an empty view must still point somewhere.
const char* text_data(std::string_view s) { return s.data() != nullptr ? s.data() : ""; }

std::string column_text(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
}

// A float column holding NULL came from a NaN: SQLite stores NaN as NULL.
float column_float(sqlite3_stmt* stmt, int col) {
    if (sqlite3_column_type(stmt, col) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(stmt, col));
}

// Reads one row; a kind this build does not know is skipped (and left alone in the file).
void read_row(sqlite3_stmt* stmt, mirror& into) {
    std::string key = column_text(stmt, 0);
    switch (sqlite3_column_int(stmt, 1)) {
    case 0: into.insert_or_assign(std::move(key), stored_value{sqlite3_column_int(stmt, 2)}); break;
    case 1: into.insert_or_assign(std::move(key), stored_value{column_float(stmt, 2)}); break;
    case 2: into.insert_or_assign(std::move(key), stored_value{column_text(stmt, 2)}); break;
    default: break;
    }
}

// A file to be read only. With no write-ahead log beside it, the main file holds everything, so
// it is read as unchanging: then SQLite needs no lock or shared-memory file in a folder it may
// not write to.
std::string read_only_uri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    // An empty log (left by an attempt to open for writing on a full disk) holds nothing either.
    std::error_code ec;
    const std::string wal = path + "-wal";
    if (!std::filesystem::exists(wal, ec) || std::filesystem::file_size(wal, ec) == 0) uri += "?immutable=1";
    return uri;
}

}  // namespace

database::~database() { close(); }

// Leaves a file that failed its checks exactly as it was found: no checkpoint on close.
void database::abandon() {
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void database::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

database::open_outcome database::failure(int code, std::string_view stage) {
    std::string reason(stage);
    reason += ": ";
    reason += db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return {is_bad_file_code(code) ? status::bad_file : status::unusable, std::move(reason)};
}

bool database::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

database::open_outcome database::open(const std::string& path, mirror& into, access mode) {
    close();
    int code = SQLITE_OK;
    if (mode == access::read_only)
        code = sqlite3_open_v2(read_only_uri(path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    else
        code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        open_outcome outcome = failure(code, "opening");
        close();
        return outcome;
    }
    sqlite3_extended_result_codes(db_, 1);
    bool empty = false;
    open_outcome outcome = check_file(empty);
    // SQLite opens a write-protected file, or one of a newer format than it writes, for reading
    // only without saying so; the second it knows only once the check has read the header.
    const bool writable = mode == access::read_write && sqlite3_db_readonly(db_, "main") == 0;
    if (outcome.result == status::ok && writable) outcome = prepare();
    if (outcome.result == status::ok && !(empty && !writable)) outcome = load(into);
    if (outcome.result == status::ok && !writable) outcome = {status::read_only, "the file cannot be written"};
    if (outcome.result != status::ok) abandon();
    return outcome;
}

// Everything that can reject the file runs before anything writes to it, so a bad file is
// moved aside exactly as it was found. The full integrity check, not the quick one: only it
// sees rows out of key order, which is how a flipped byte in a key shows.
database::open_outcome database::check_file(bool& empty) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    std::string verdict = code == SQLITE_ROW ? column_text(check, 0) : std::string();
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) return failure(code, "checking");
    if (verdict != "ok") return {status::bad_file, "integrity check: " + verdict};

    // Ours: nothing in it yet, or our table. Another program's database is never touched.
    sqlite3_stmt* schema = nullptr;
    code = sqlite3_prepare_v2(db_, schema_sql, -1, &schema, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(schema);
    const int entries = code == SQLITE_ROW ? sqlite3_column_int(schema, 0) : 0;
    const int ours = code == SQLITE_ROW ? sqlite3_column_int(schema, 1) : 0;
    sqlite3_finalize(schema);
    if (code != SQLITE_ROW) return failure(code, "reading the schema");
    if (entries > 0 && ours == 0) return {status::bad_file, "another program's database: it has no progress table"};
    empty = entries == 0;
    return {};
}

// WAL with a full sync on every commit: a set that returned survives a crash or power loss.
database::open_outcome database::prepare() {
    if (!exec(create_sql)) return failure(sqlite3_extended_errcode(db_), "creating the table");
    const int code = sqlite3_prepare_v3(db_, upsert_sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    // A table of that name with another layout is somebody else's file.
    if (code != SQLITE_OK) return {status::bad_file, std::string("unexpected table layout: ") + sqlite3_errmsg(db_)};

    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL"))
        return failure(sqlite3_extended_errcode(db_), "setting up");
    return {};
}

database::open_outcome database::load(mirror& into) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, select_sql, -1, &select, nullptr);
    if (code != SQLITE_OK) return {status::bad_file, std::string("unexpected table layout: ") + sqlite3_errmsg(db_)};
    while ((code = sqlite3_step(select)) == SQLITE_ROW) read_row(select, into);
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) return failure(code, "reading");
    return {};
}

bool database::write(std::string_view key, const stored_value& value, std::string& error) {
    if (upsert_ == nullptr) {
        error = "the database is not open";
        return false;
    }
    sqlite3_bind_text64(upsert_, 1, text_data(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 3, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
    if (const std::string* s = std::get_if<std::string>(&value))
        sqlite3_bind_text64(upsert_, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);

    const int code = sqlite3_step(upsert_);
    if (code != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return code == SQLITE_DONE;
}

bool database::run(const char* sql, std::string& error) {
    if (db_ == nullptr) {
        error = "the database is not open";
        return false;
    }
    if (exec(sql)) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

// Immediate: the write lock is taken at once, so a busy file fails here and not halfway through.
bool database::begin(std::string& error) { return run("BEGIN IMMEDIATE", error); }

bool database::commit(std::string& error) { return run("COMMIT", error); }

void database::rollback() {
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
}

}  // namespace engine::store_detail
