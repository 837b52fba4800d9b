#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// The little of SQLite that document files need. A failure throws a `FileError`: a file that was opened for writing
/// is unwritable, one that was opened for reading is damaged.
namespace Sqlite {

class Connection {
public:
    enum class Access { kRead, kWrite };

    /// The file must exist.
    Connection(const std::filesystem::path& path, Access access);

    void Execute(const std::string& sql);

private:
    friend class Statement;

    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    Access access_;
};

class Statement {
public:
    Statement(Connection& connection, const char* sql);

    /// Runs a statement that gives no rows, with integers and byte strings for its parameters.
    void Run(const auto&... parameters) {
        int index = 0;
        (Bind(++index, parameters), ...);
        RunBound();
    }

    /// Moves to the next row; false after the last.
    bool Next();
    int64_t Integer(int column) const;
    /// Valid until the next row.
    std::string_view Bytes(int column) const;

private:
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view bytes);
    void RunBound();

    const Connection& connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace Sqlite
