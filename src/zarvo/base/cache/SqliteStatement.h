#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3_stmt;

namespace zarvo::base::cache {

/// Owns a prepared statement, or none if preparing failed. Used under its database's lock.
class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* handle = nullptr) : _handle(handle) {}

    explicit operator bool() const { return _handle != nullptr; }

    /// Starts over with these parameters and takes the first step. Gives SQLite's result code.
    template <class... Parameters>
    int run(const Parameters&... parameters) {
        _reset();
        [[maybe_unused]] int index = 0;
        (_bind(++index, parameters), ...);
        return step();
    }
    int step();

    /// Columns of the current row.
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] std::string text(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    void _reset();
    void _bind(int index, std::int64_t value);
    void _bind(int index, const std::string& value);

    std::unique_ptr<sqlite3_stmt, Finalizer> _handle;
};

}  // namespace zarvo::base::cache
