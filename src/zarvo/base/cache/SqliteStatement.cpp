/*
 * Wraps the SQLite calls behind run(), which resets the statement, binds parameters from index 1
 * and takes a step. Columns may be read only while the last step gave SQLITE_ROW.
 */
#include "zarvo/base/cache/SqliteStatement.h"

#include <sqlite3.h>

namespace zarvo::base::cache {

int SqliteStatement::step() {
    return _handle ? sqlite3_step(_handle.get()) : SQLITE_MISUSE;
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(_handle.get(), column);
}

std::string SqliteStatement::text(int column) const {
    // Null for an SQL NULL, which thus reads as an empty string. The text is fetched before its
    // length because fetching may convert the value and change its size.
    const unsigned char* const text = sqlite3_column_text(_handle.get(), column);
    if (!text) return {};
    // Texts are bound whole, with their length, so a zero byte inside one belongs to it.
    const int length = sqlite3_column_bytes(_handle.get(), column);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)};
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

void SqliteStatement::_reset() {
    // SQLite refuses to bind to a statement in mid-run, so run() calls this first. Earlier
    // bindings survive it.
    sqlite3_reset(_handle.get());
}

void SqliteStatement::_bind(int index, std::int64_t value) {
    if (_handle) sqlite3_bind_int64(_handle.get(), index, value);
}

void SqliteStatement::_bind(int index, const std::string& value) {
    if (!_handle) return;
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive this
    // call.
    sqlite3_bind_text(_handle.get(), index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace zarvo::base::cache
