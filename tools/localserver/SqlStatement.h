/*
 * Wraps one SQLite statement: construct it to prepare the SQL, bind the values, call step(), then
 * read the columns of the current row. A failed prepare is logged and leaves a null handle, which
 * step() reports as SQLITE_ERROR.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace localserver {

// A prepared statement that finalizes itself.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "local store: %s\n", sqlite3_errmsg(db));
            statement_ = nullptr;
        }
    }
    ~SqlStatement() { sqlite3_finalize(statement_); }
    // A copy would share the handle and finalize it twice.
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    SqlStatement& bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be gone before
        // step().
        sqlite3_bind_text(statement_, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& bind(int index, int64_t value)
    {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    int step() { return ok() ? sqlite3_step(statement_) : SQLITE_ERROR; }
    int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const
    {
        const unsigned char* value = sqlite3_column_text(statement_, column);
        // SQL NULL reads as "", just like an empty text.
        return value != nullptr ? reinterpret_cast<const char*>(value) : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace localserver
