/*
 * Wraps an SQLite connection and its prepared statements so that handles free themselves and each
 * checked result code that is no success becomes an exception. A Statement is prepared on a
 * Connection, then either stepped row by row with Next or run with bound parameters. It keeps a
 * reference to the Connection, which must outlive it.
 */
#include "database/Sqlite.h"

#include <sqlite3.h>

#include "database/FileError.h"

namespace Sqlite {

Connection::Connection(const std::filesystem::path& path, Access access)
    : handle_(nullptr, sqlite3_close), access_(access) {
    // Without SQLITE_OPEN_CREATE a missing file is an error. SQLITE_OPEN_NOMUTEX leaves it to the
    // callers not to use one connection from two threads at once.
    const int flags = SQLITE_OPEN_NOMUTEX | (access == Access::kRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    sqlite3* handle = nullptr;
    // An absolute path is never taken for a URI or for ":memory:".
    const int result = sqlite3_open_v2(std::filesystem::absolute(path).c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the check
    // may throw.
    handle_.reset(handle);
    Check(result);

    // A file from elsewhere brings its own schema, which must not get to run queries or mislead the reader of pages.
    Check(sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr));
    Execute("PRAGMA trusted_schema = OFF; PRAGMA cell_size_check = ON");
}

void Connection::Execute(const std::string& sql) {
    Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Connection::Check(int result) const {
    // A step reports SQLITE_ROW or SQLITE_DONE when it succeeds, not SQLITE_OK.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    using enum FileError::Reason;
    throw FileError(access_ == Access::kRead ? kDamaged : kUnwritable, sqlite3_errstr(result));
}

Statement::Statement(Connection& connection, const char* sql)
    : connection_(connection), handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    connection.Check(sqlite3_prepare_v2(connection.handle_.get(), sql, -1, &handle, nullptr));
    handle_.reset(handle);
}

bool Statement::Next() {
    const int result = sqlite3_step(handle_.get());
    connection_.Check(result);
    return result == SQLITE_ROW;
}

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(handle_.get(), column); }

// A blob of no bytes comes back as a null pointer with length 0, which makes an empty view.
std::string_view Statement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_.get(), column))};
}

void Statement::Bind(int index, int64_t value) { connection_.Check(sqlite3_bind_int64(handle_.get(), index, value)); }

void Statement::Bind(int index, std::string_view bytes) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must stay alive
    // until the statement has run. Run binds and steps within one call, while its arguments still
    // exist.
    connection_.Check(sqlite3_bind_blob64(handle_.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC));
}

void Statement::RunBound() {
    Next();
    // A statement must be reset before it takes new bindings, so this lets Run be called again.
    sqlite3_reset(handle_.get());
}

}  // namespace Sqlite
